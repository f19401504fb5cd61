"""The options window: its panel, the volume bars (background, fill, knob),
the four pointer-style previews and the buttons of its layout.

The bar pictures fit the window's fixed geometry: the background sits at
(310, 276) and (310, 340) and covers the hit boxes x 350..673 with the knob's
travel; the fill, 323 pixels wide, starts at x 352; previews are at most
35 x 48, the size of their hit boxes.
"""

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

PANEL = (720, 480)
SMALL = (40, 40)
WIDE = (170, 52)
TOGGLE = (120, 44)


@output("gfx/gui/options/panel.png")
def panel(path):
    art.save_png(art.rounded_panel(PANEL, fill=art.CREAM, radius=34), path)


@output("gfx/gui/options/soundPanel.png")
def bar_background(path):
    w, h = 410, 46
    s = art.SUPERSAMPLE
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    # The groove the fill runs in: x 40..367 of the picture (352..679 on screen).
    d.rounded_rectangle((36 * s, 7 * s, 372 * s, 37 * s), 15 * s, fill=art.darker(art.CREAM, 0.3) + (255,),
                        outline=art.darker(art.CREAM, 0.55) + (255,), width=2 * s)
    art.save_png(big.resize((w, h), Image.LANCZOS), path)


@output("gfx/gui/options/pasek.png")
def bar_fill(path):
    w, h = 323, 26
    img = art.vertical_gradient((w, h), art.lighter(art.SUN_YELLOW, 0.3), art.darker(art.SUN_YELLOW, 0.1), "RGBA")
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, w - 1, h - 1), h // 2, fill=255)
    img.putalpha(mask)
    art.save_png(img, path)


@output("gfx/gui/options/suwak.png")
def knob(path):
    art.save_png(art.chip("circle", art.BRICK_RED, 34), path)


def _preview(n):
    """Pointer style n on a small card: white arrow, yellow arrow, cream paw, blue paw."""
    w, h = 35, 48
    s = art.SUPERSAMPLE
    fill = [art.WHITE, art.SUN_YELLOW, art.CREAM, art.SKY_BLUE][n]
    outline = art.DARK_BROWN if n < 3 else art.darker(art.SKY_BLUE, 0.6)
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.rounded_rectangle((s, s, (w - 1) * s, (h - 1) * s), 6 * s, fill=art.darker(art.CREAM, 0.15) + (255,),
                        outline=art.darker(art.CREAM, 0.5) + (255,), width=s)
    pts = [(8, 8), (8, 34), (14, 29), (18, 38), (22, 36), (18, 27), (26, 27)]
    pts = [(x * s, y * s) for x, y in pts]
    d.polygon(pts, fill=fill + (255,))
    d.line(pts + [pts[0]], fill=outline + (255,), width=2 * s)
    if n >= 2:
        d.ellipse((19 * s, 30 * s, 30 * s, 41 * s), fill=fill + (255,), outline=outline + (255,), width=2 * s)
    return big.resize((w, h), Image.LANCZOS)


def _preview_output(n):
    @output(f"gfx/gui/options/cursor{n}.png")
    def make(path):
        art.save_png(_preview(n), path)
    return make


for _n in range(4):
    _preview_output(_n)


def _button(name, size, label, colour, **kwargs):
    @output(f"gfx/gui/options/{name}.png")
    def make(path):
        art.save_png(art.button_strip(size, label, colour, **kwargs), path)
    return make


_button("plus", SMALL, "+", art.LEAF_GREEN)
_button("minus", SMALL, "-", art.BRICK_RED)
_button("on", TOGGLE, "On", art.LEAF_GREEN)
_button("off", TOGGLE, "Off", art.GREY)
_button("help", SMALL, "?", art.PLUM)
_button("ok", WIDE, "OK", art.LEAF_GREEN)
_button("credits", WIDE, "Credits", art.SKY_BLUE)
_button("restart", WIDE, "Restart", art.SUN_YELLOW, text_colour=art.DARK_BROWN)
_button("mainmenu", WIDE, "Main menu", art.PLUM)
