"""The main menu's pictures: the two house backgrounds (before and after the
park is rebuilt), the branch over the top-left corner, the title and its
ribbon (also shown by the loading screen), and the buttons of its layout."""

import math

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

W, H = 1024, 768
BUTTON = (112, 56)


def _house(img, rebuilt):
    """The workshop house the scene animates: windows at (330, 439),
    (723, 372) and (539, 221), the chimney's top at (693, 174), the cauldron
    at (622, 492), the pond round (140, 608)."""
    d = ImageDraw.Draw(img)
    wall = art.mix(art.CREAM, art.BRICK_RED, 0.25 if rebuilt else 0.45)
    dark = art.DARK_BROWN
    # Grass.
    d.rectangle((0, 560, W, H), fill=art.darker(art.LEAF_GREEN, 0.1 if rebuilt else 0.35))
    # The house: a main block, a tower with the top window, and a roof.
    d.rectangle((290, 300, 820, 600), fill=wall, outline=dark, width=4)
    d.rectangle((500, 190, 640, 300), fill=art.lighter(wall, 0.1), outline=dark, width=4)
    d.polygon([(470, 192), (570, 110), (670, 192)], fill=art.BRICK_RED, outline=dark)
    d.polygon([(260, 302), (360, 230), (760, 230), (850, 302)], fill=art.darker(art.BRICK_RED, 0.15), outline=dark)
    # The chimney, its top under the cover drawn at (621, 154).
    d.rectangle((672, 176, 714, 262), fill=art.darker(art.BRICK_RED, 0.3), outline=dark, width=3)
    # Door, beams and the window frames behind the glowing panes.
    d.rounded_rectangle((430, 470, 500, 600), 30, fill=art.darker(art.DARK_BROWN, 0.1), outline=dark, width=3)
    for x, y in ((330, 439), (723, 372), (539, 221)):
        d.rectangle((x - 6, y - 6, x + 70, y + 84), fill=dark)
        d.rectangle((x, y, x + 64, y + 78), fill=(40, 44, 70))
    # The cauldron on its fire.
    d.ellipse((588, 500, 656, 540), fill=(255, 150, 40))
    d.ellipse((590, 470, 654, 532), fill=(50, 50, 56), outline=(20, 20, 24), width=3)
    d.ellipse((594, 482, 650, 502), fill=(60, 150, 90))
    # The pond.
    d.ellipse((50, 570, 230, 650), fill=(60, 120, 170), outline=art.darker(art.LEAF_GREEN, 0.5), width=4)
    d.ellipse((80, 585, 170, 615), fill=(110, 170, 210))
    if rebuilt:
        for x in range(260, 880, 60):  # the park's flower bed along the wall
            d.ellipse((x, 596, x + 22, 618), fill=art.SUN_YELLOW, outline=dark)


@output("gfx/gui/mainMenu/back.jpg")
def back(path):
    img = art.skyline_background((W, H), art.DISTRICT_TINTS["oldtown"], seed=11)
    _house(img, False)
    art.save_jpeg(img, path)


@output("gfx/gui/mainMenu/back2.jpg")
def back_rebuilt(path):
    img = art.skyline_background((W, H), art.mix(art.DISTRICT_TINTS["oldtown"], art.LEAF_GREEN, 0.4),
                                 seed=11, sky_bottom=art.lighter(art.LEAF_GREEN, 0.6))
    _house(img, True)
    art.save_jpeg(img, path)


def _glow(size, colour, power=1.0):
    w, h = size
    img = Image.new("RGBA", size, (0, 0, 0, 0))
    px = img.load()
    for y in range(h):
        for x in range(w):
            dx, dy = (x - w / 2) / (w / 2), (y - h / 2) / (h / 2)
            t = max(0.0, 1 - math.sqrt(dx * dx + dy * dy))
            px[x, y] = colour + (int(255 * t ** power),)
    return img


@output("gfx/gui/mainMenu/woda.png")
def water_glow(path):
    art.save_png(_glow((200, 100), (120, 220, 255), 1.5), path)


@output("gfx/gui/mainMenu/light.png")
def green_light(path):
    art.save_png(_glow((72, 72), (90, 255, 140), 1.2), path)


@output("gfx/gui/mainMenu/leaves.png")
def leaves_png(path):
    art.save_png(_glow((32, 32), art.LEAF_GREEN, 0.5), path)


@output("gfx/gui/mainMenu/przykrywka.png")
def cover(path):
    img = Image.new("RGBA", (110, 30), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle((46, 14, 98, 29), fill=art.darker(art.BRICK_RED, 0.35) + (255,), outline=art.DARK_BROWN + (255,),
                width=3)
    art.save_png(img, path)


@output("gfx/gui/mainMenu/galaz.png")
def branch_right(path):
    w, h = 320, 220
    s = art.SUPERSAMPLE
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    _branch(ImageDraw.Draw(big), s)
    art.save_png(big.resize((w, h), Image.LANCZOS).transpose(Image.FLIP_LEFT_RIGHT), path)


@output("gfx/gui/mainMenu/pasek.png")
def panel_plank(path):
    art.save_png(art.rounded_panel((60, 470), fill=art.mix(art.CREAM, art.DARK_BROWN, 0.35), radius=22), path)


@output("gfx/gui/mainMenu/pin.png")
def pin_png(path):
    img = Image.new("RGBA", (24, 24), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((0, 0, 23, 23), fill=art.SUN_YELLOW + (255,), outline=art.DARK_BROWN + (255,), width=3)
    art.save_png(img, path)


def _window(path, colour):
    img = Image.new("RGBA", (64, 78), colour + (255,))
    d = ImageDraw.Draw(img)
    d.line((32, 0, 32, 78), fill=art.DARK_BROWN + (255,), width=4)
    d.line((0, 39, 64, 39), fill=art.DARK_BROWN + (255,), width=4)
    art.save_png(img, path)


def _register(path, fn, name):
    fn.__qualname__ = name
    output(path)(fn)


for _n, _c in ((1, (255, 210, 110)), (2, (255, 190, 90)), (3, (255, 226, 140))):
    _register(f"gfx/gui/mainMenu/okno{_n}.png", lambda path, c=_c: _window(path, c), f"window_{_n}")


def _feather(path, n):
    w, h = (40, 90) if n < 3 else (30, 70)
    s = art.SUPERSAMPLE
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    colour = (art.CREAM, art.WHITE, art.lighter(art.SKY_BLUE, 0.5), art.lighter(art.SUN_YELLOW, 0.4),
              art.lighter(art.PLUM, 0.5), art.lighter(art.BRICK_RED, 0.5), art.CREAM)[n]
    d.ellipse((2 * s, 2 * s, (w - 2) * s, (h - 10) * s), fill=colour + (230,))
    d.line(((w // 2) * s, 6 * s, (w // 2) * s, (h - 1) * s), fill=art.darker(colour, 0.4) + (255,), width=2 * s)
    art.save_png(big.resize((w, h), Image.LANCZOS), path)


for _n in range(7):
    _register(f"gfx/gui/mainMenu/feather{_n}.png", lambda path, n=_n: _feather(path, n), f"feather_{_n}")


@output("gfx/gui/mainMenu/galazLeft.png")
def branch(path):
    w, h = 320, 220
    s = art.SUPERSAMPLE
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    _branch(ImageDraw.Draw(big), s)
    art.save_png(big.resize((w, h), Image.LANCZOS), path)


def _branch(d, s):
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


@output("gfx/gui/mainMenu/en/title.png")
def title(path):
    w, h = 420, 110
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    art.draw_text_centered(img, (0, 0, w, h - 6), "Emberwick", art.font("Zavur", 92), art.SUN_YELLOW + (255,),
                           shadow=art.BRICK_RED + (255,), shadow_offset=(4, 5))
    art.save_png(img, path)


@output("gfx/gui/mainMenu/en/ribon.png")
def ribbon(path):
    w, h = 340, 52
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


def _button(label, colour, size=BUTTON):
    return art.button_strip(size, label, colour)


@output("gfx/gui/mainMenu/play.png")
def play(path):
    art.save_png(_button("Play", art.LEAF_GREEN, (124, 70)), path)


@output("gfx/gui/mainMenu/options.png")
def options(path):
    art.save_png(_button("Options", art.SKY_BLUE), path)


@output("gfx/gui/mainMenu/awards.png")
def awards(path):
    art.save_png(_button("Awards", art.SUN_YELLOW), path)


@output("gfx/gui/mainMenu/players.png")
def players(path):
    art.save_png(_button("Players", art.PLUM), path)


@output("gfx/gui/mainMenu/exit.png")
def exit_button(path):
    art.save_png(_button("Exit", art.BRICK_RED), path)


@output("gfx/gui/mainMenu/more.png")
def more(path):
    art.save_png(_button("More", art.DISTRICT_TINTS["castle"], (112, 48)), path)


# --- the quit question, the quest-continue and mode windows -------------------

@output("gfx/gui/popup/panel.png")
def popup_panel(path):
    art.save_png(art.rounded_panel((420, 240), fill=art.CREAM, radius=30), path)


@output("gfx/gui/popup/panel2.png")
def popup_panel_one(path):
    art.save_png(art.rounded_panel((420, 240), fill=art.lighter(art.SUN_YELLOW, 0.6), radius=30), path)


@output("gfx/gui/resume/panel.png")
def resume_panel(path):
    art.save_png(art.rounded_panel((480, 320), fill=art.CREAM, radius=30), path)


@output("gfx/gui/resume/button.png")
def resume_button(path):
    art.save_png(_button("Continue", art.LEAF_GREEN, (200, 56)), path)


@output("gfx/gui/resume/new.png")
def resume_new(path):
    art.save_png(_button("New quest", art.SUN_YELLOW, (200, 56)), path)


@output("gfx/gui/resume/back.png")
def resume_back(path):
    art.save_png(_button("Back", art.BRICK_RED, (140, 48)), path)


@output("gfx/gui/modeSelection/panel.png")
def mode_panel(path):
    art.save_png(art.rounded_panel((520, 340), fill=art.mix(art.CREAM, art.SKY_BLUE, 0.2), radius=34), path)


@output("gfx/gui/modeSelection/timed.png")
def mode_timed(path):
    art.save_png(_button("Timed", art.BRICK_RED, (200, 60)), path)


@output("gfx/gui/modeSelection/relaxed.png")
def mode_relaxed(path):
    art.save_png(_button("Relaxed", art.LEAF_GREEN, (200, 60)), path)


@output("gfx/gui/popup/yes.png")
def popup_yes(path):
    art.save_png(_button("Yes", art.LEAF_GREEN, (130, 52)), path)


@output("gfx/gui/popup/no.png")
def popup_no(path):
    art.save_png(_button("No", art.BRICK_RED, (130, 52)), path)


# --- the hero figures beside the profile line, one per district ------------------

def _figure(path, name, land):
    from content.story import _hero
    img = _hero(name, (110, 170))
    d = ImageDraw.Draw(img)
    tint = art.DISTRICT_TINTS[land]
    d.ellipse((30, 160, 80, 170), fill=art.darker(tint, 0.3) + (160,))  # a shadow in the district's colour
    art.save_png(img, path)


for _land, _key in (("oldTown", "oldtown"), ("castle", "castle"), ("asia", "china"), ("museum", "museum"),
                    ("city", "city")):
    for _name, _sex in (("Girl", "female"), ("Boy", "male")):
        _register(f"gfx/characters/{_land}_{_sex}.png", lambda path, n=_name, k=_key: _figure(path, n, k),
                  f"figure_{_land}_{_sex}")
