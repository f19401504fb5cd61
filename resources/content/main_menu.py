"""The main menu's pictures: the two house backgrounds (before and after the
park is rebuilt), the branch over the top-left corner, the title and its
ribbon (also shown by the loading screen), and the buttons of its layout."""

import math

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

W, H = 1024, 768
BUTTON = (260, 64)


@output("gfx/gui/mainMenu/back.jpg")
def back(path):
    art.save_jpeg(art.skyline_background((W, H), art.DISTRICT_TINTS["oldtown"], seed=11), path)


@output("gfx/gui/mainMenu/back2.jpg")
def back_rebuilt(path):
    art.save_jpeg(art.skyline_background((W, H), art.mix(art.DISTRICT_TINTS["oldtown"], art.LEAF_GREEN, 0.4),
                                         seed=11, sky_bottom=art.lighter(art.LEAF_GREEN, 0.6)), path)


@output("gfx/gui/mainMenu/galazLeft.png")
def branch(path):
    w, h = 320, 220
    s = art.SUPERSAMPLE
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    bark = art.darker(art.DARK_BROWN, 0.1) + (255,)
    # The branch enters at the top-left and bends down to the right, thinning
    # to a rounded tip well inside the picture, so neither the bark nor a
    # leaf meets the picture's right edge.
    points = [(int(t * 262 * s), int((10 + 70 * math.sin(t * 2.2)) * s)) for t in [i / 20 for i in range(21)]]
    for k in range(len(points) - 1):
        width = (14 - 10 * k / (len(points) - 2)) * s
        d.line(points[k:k + 2], fill=bark, width=int(width))
        x, y = points[k + 1]
        r = width / 2
        d.ellipse((x - r, y - r, x + r, y + r), fill=bark)
    for i, (x, y) in enumerate(points[2::2]):
        for side in (-1, 1):
            lx, ly = x + side * 6 * s, y + side * 22 * s
            leaf = art.LEAF_GREEN if (i + side) % 2 else art.darker(art.LEAF_GREEN, 0.2)
            d.ellipse((lx - 18 * s, ly - 10 * s, lx + 18 * s, ly + 10 * s), fill=leaf + (255,),
                      outline=art.darker(leaf, 0.4) + (255,), width=2 * s)
    art.save_png(big.resize((w, h), Image.LANCZOS), path)


@output("gfx/gui/mainMenu/en/title.png")
def title(path):
    w, h = 640, 150
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    art.draw_text_centered(img, (0, 0, w, h - 10), "Emberwick", art.font("Zavur", 120), art.SUN_YELLOW + (255,),
                           shadow=art.BRICK_RED + (255,), shadow_offset=(4, 5))
    art.save_png(img, path)


@output("gfx/gui/mainMenu/en/ribon.png")
def ribbon(path):
    w, h = 460, 70
    s = art.SUPERSAMPLE
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    red, dark = art.BRICK_RED + (255,), art.darker(art.BRICK_RED, 0.35) + (255,)
    # Two folded tails behind the band.
    d.polygon([(0, 18 * s), (60 * s, 18 * s), (60 * s, 66 * s), (0, 66 * s), (22 * s, 42 * s)], fill=dark)
    d.polygon([(w * s, 18 * s), ((w - 60) * s, 18 * s), ((w - 60) * s, 66 * s), (w * s, 66 * s),
               ((w - 22) * s, 42 * s)], fill=dark)
    d.rounded_rectangle((36 * s, 4 * s, (w - 36) * s, 56 * s), 10 * s, fill=red,
                        outline=art.darker(art.BRICK_RED, 0.5) + (255,), width=2 * s)
    img = big.resize((w, h), Image.LANCZOS)
    art.draw_text_centered(img, (36, 4, w - 36, 56), "a puzzle of embers", art.font("Zavur", 32), art.CREAM + (255,),
                           shadow=art.darker(art.BRICK_RED, 0.5) + (255,))
    art.save_png(img, path)


@output("gfx/gui/mainMenu/play.png")
def play(path):
    art.save_png(art.button_strip(BUTTON, "Play", art.LEAF_GREEN), path)


@output("gfx/gui/mainMenu/options.png")
def options(path):
    art.save_png(art.button_strip(BUTTON, "Options", art.SKY_BLUE), path)


@output("gfx/gui/mainMenu/exit.png")
def exit_button(path):
    art.save_png(art.button_strip(BUTTON, "Exit", art.BRICK_RED), path)
