"""The awards screen: a deep plum hall behind two columns of white award
texts (left column centred on x 256, right on x 768, rows every 70 px from
y 50), and its OK button on the level screen's corner plate."""

import random

from PIL import Image, ImageDraw, ImageFilter

from gen import art
from gen.registry import output

W, H = 1024, 768
# Behind the award rows: a near-black plum.
WELL = (26, 14, 32)


@output("gfx/gui/awards/back.jpg")
def awards_back(path):
    top = art.darker(art.PLUM, 0.55)
    bottom = art.darker(art.PLUM, 0.2)
    img = art.vertical_gradient((W, H), top, bottom).convert("RGBA")
    rng = random.Random(32)
    # A few soft sparkles: a calm field that keeps white text readable.
    glow = Image.new("L", (W, H), 0)
    gd = ImageDraw.Draw(glow)
    for _ in range(70):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(1.5, 3.5)
        gd.ellipse((x - r, y - r, x + r, y + r), fill=int(rng.uniform(60, 140)))
    glow = glow.filter(ImageFilter.GaussianBlur(1.2))
    img.paste(Image.new("RGBA", (W, H), art.SUN_YELLOW + (255,)), (0, 0), glow)
    # The two columns: dark, even wells with a thin gold rim. The owned
    # awards are bright and the others faint white over them, so the wells
    # are as dark and calm as the hall allows (no sparkle shows through), and
    # each reaches well past its last row's description (left: ten rows, the
    # last ending near y 737; right: eight, ending near y 597).
    wells = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    wd = ImageDraw.Draw(wells)
    for x0, bottom in ((16, 762), (528, 622)):
        wd.rounded_rectangle((x0, 42, x0 + 480, bottom), 18,
                             fill=WELL + (255,), outline=(214, 170, 70, 200), width=2)
    img.alpha_composite(wells)
    # Thin separators between the rows of each column.
    d = ImageDraw.Draw(img)
    for col, rows in ((256, 10), (768, 8)):
        for r in range(1, rows):
            y = 50 + 70 * r - 8
            d.line((col - 200, y, col + 200, y), fill=art.mix(WELL, art.PLUM, 0.35) + (255,), width=1)
    art.save_jpeg(img, path, quality=92)


@output("gfx/gui/awards/ok.png")
def awards_ok(path):
    art.save_png(art.button_strip((140, 56), "OK", art.LEAF_GREEN), path)


@output("gfx/gui/awards/popUp.png")
def award_pop_up(path):
    """The award pop-up's backing: a night-plum plaque framed in gold behind
    the heading (y 270), the award's title (y 380) and its description
    (y 480), centred at (512, 395) on the dimmed screen."""
    gold = (214, 170, 70)
    img = art.rounded_panel((880, 330), fill=art.darker(art.PLUM, 0.5), outline=gold, radius=36,
                            highlight=False)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((14, 14, 880 - 26, 330 - 26), 26, outline=gold + (150,), width=2)
    # A gold rule between the heading and the award below it.
    rule_y = 380 - 395 + 165 - 14  # just above the title's top, in the panel's own pixels
    for x0, x1 in ((170, 415), (465, 710)):
        d.line((x0, rule_y, x1, rule_y), fill=gold + (200,), width=2)
    d.polygon([(440, rule_y - 9), (449, rule_y), (440, rule_y + 9), (431, rule_y)], fill=gold + (255,))
    art.save_png(img, path)
