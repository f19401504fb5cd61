"""The loading screen: its background and its progress picture (an ember
bar: drawn faint in full, and solid from the left as loading goes on).

The title and ribbon it shows over them are the main menu's (main_menu.py).
"""

from PIL import Image, ImageDraw, ImageFilter

from gen import art
from gen.registry import output

W, H = 1024, 768
BAR = (480, 44)


@output("gfx/gui/loading/back.jpg")
def back(path):
    # Dusk over the old town: plum sky warming towards the horizon, a dark
    # skyline, and a cream band at the foot for the caption to sit on.
    img = art.skyline_background((W, H), art.darker(art.DISTRICT_TINTS["oldtown"], 0.35), seed=7,
                                 sky_top=art.darker(art.PLUM, 0.3), sky_bottom=art.lighter(art.SUN_YELLOW, 0.2))
    img = img.convert("RGBA")
    # The band runs on past the bottom edge: the caption below the bar then
    # sits inside it whatever the font's descent, with no lower border to cross.
    band = art.rounded_panel((W - 120, 220), fill=art.darker(art.PLUM, 0.55), radius=30, highlight=False)
    img.alpha_composite(band.crop((0, 0, W - 120, H - 606)), (60, 606))
    art.save_jpeg(img, path)


@output("gfx/gui/loading/dog.png")
def progress_bar(path):
    w, h = BAR
    s = art.SUPERSAMPLE
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    mask = Image.new("L", big.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((s, s, w * s - s, h * s - s), h * s // 2 - s, fill=255)
    fill = Image.new("RGB", big.size)
    # Embers from yellow on the left to red on the right.
    for x in range(big.size[0]):
        c = art.mix(art.SUN_YELLOW, art.BRICK_RED, x / (big.size[0] - 1))
        ImageDraw.Draw(fill).line([(x, 0), (x, big.size[1])], fill=c)
    big.alpha_composite(Image.composite(fill.convert("RGBA"), Image.new("RGBA", big.size, (0, 0, 0, 0)), mask))
    # Sparks along the bar and a highlight on its upper half.
    d = ImageDraw.Draw(big)
    for i in range(12):
        cx = (20 + i * 38) * s
        d.ellipse((cx - 4 * s, h * s // 2 - 4 * s, cx + 4 * s, h * s // 2 + 4 * s),
                  fill=art.lighter(art.SUN_YELLOW, 0.6) + (200,))
    shine = Image.new("L", big.size, 0)
    ImageDraw.Draw(shine).rounded_rectangle((4 * s, 4 * s, w * s - 4 * s, h * s // 2), h * s // 4, fill=90)
    shine = shine.filter(ImageFilter.GaussianBlur(2 * s))
    shine = Image.composite(shine, Image.new("L", big.size, 0), mask)
    big.alpha_composite(Image.merge("RGBA", [Image.new("L", big.size, 255)] * 3 + [shine]))
    d.rounded_rectangle((s, s, w * s - s, h * s - s), h * s // 2 - s, outline=art.DARK_BROWN + (255,), width=2 * s)
    art.save_png(big.resize(BAR, Image.LANCZOS), path)
