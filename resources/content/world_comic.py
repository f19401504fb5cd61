"""The mini-dialogs' pictures and the park's clouds.

Portraits stand on the bottom edge of the screen, 240 x 340: a hero (the same
figures as in the story) in front of a rounded card tinted by the district.
The witch is an old lantern keeper in a plum robe and pointed hat. The speech
bubble is 500 x 280, a white oval with a dark brown outline whose tail points
down and right at the speaker (the game mirrors it for the player's hero),
with a small arrow low in its middle that asks for a click; its handle is
(377, 228). Park clouds are flat, soft clouds 120 to 200 wide.
"""

import math
import random

from PIL import Image, ImageDraw, ImageFilter

from content.story import _hero
from gen import art
from gen.registry import output

S = art.SUPERSAMPLE
PORTRAIT = (240, 340)
DISTRICTS = (("oldTown", "oldtown"), ("castle", "castle"), ("asia", "china"), ("museum", "museum"),
             ("city", "city"))
OUTLINE = art.DARK_BROWN + (255,)


# A portrait stands on the bottom edge of the screen at x 200 (the hero who
# speaks first) or 837, right over the park's Map and Play buttons (tops at
# y 690): the card ends above them, and the picture's foot is left clear.
CLEAR_FOOT = 84


def _card(tint):
    w, h = PORTRAIT
    img = Image.new("RGBA", PORTRAIT, (0, 0, 0, 0))
    card = art.rounded_panel((w - 20, h - 40 - CLEAR_FOOT), fill=art.mix(tint, art.CREAM, 0.45), radius=28)
    img.alpha_composite(card, (10, 40))
    return img


def portrait(tint, figure):
    img = _card(tint)
    fh = PORTRAIT[1] - CLEAR_FOOT - 50
    fw = fh * 200 // 290
    fig = _hero(figure, (fw, fh))
    img.alpha_composite(fig, ((PORTRAIT[0] - fw) // 2, 40 + 6))
    return img


def witch():
    w, h = PORTRAIT
    img = _card((110, 90, 130))
    big = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    u = S
    cx = w * S // 2
    robe = art.PLUM + (255,)
    skin = (236, 214, 180, 255)
    # Robe, sleeves and the lantern she holds.
    foot = h - CLEAR_FOOT - 4
    d.polygon([(cx - 34 * u, 140 * u), (cx + 34 * u, 140 * u), (cx + 70 * u, foot * u), (cx - 70 * u, foot * u)],
              fill=robe, outline=OUTLINE)
    d.line([(cx + 20 * u, 160 * u), (cx + 62 * u, 190 * u)], fill=robe, width=14 * u)
    d.line([(cx + 62 * u, 190 * u), (cx + 62 * u, 204 * u)], fill=OUTLINE, width=2 * u)
    d.rounded_rectangle((cx + 50 * u, 204 * u, cx + 74 * u, 236 * u), 4 * u, fill=art.SUN_YELLOW + (255,),
                        outline=OUTLINE, width=2 * u)
    # Face, grey hair and the pointed hat.
    d.ellipse((cx - 28 * u, 92 * u, cx + 28 * u, 150 * u), fill=skin, outline=OUTLINE, width=2 * u)
    d.chord((cx - 32 * u, 96 * u, cx + 32 * u, 150 * u), 150, 30, fill=(210, 210, 215, 255))
    d.ellipse((cx - 28 * u, 100 * u, cx + 28 * u, 150 * u), fill=skin)
    for side in (-1, 1):
        d.ellipse((cx + side * 11 * u - 3 * u, 116 * u, cx + side * 11 * u + 3 * u, 123 * u),
                  fill=OUTLINE)
    d.arc((cx - 10 * u, 124 * u, cx + 10 * u, 140 * u), 20, 160, fill=OUTLINE, width=2 * u)
    d.ellipse((cx - 56 * u, 88 * u, cx + 56 * u, 106 * u), fill=art.darker(art.PLUM, 0.3) + (255,),
              outline=OUTLINE, width=2 * u)
    d.polygon([(cx - 34 * u, 96 * u), (cx + 34 * u, 96 * u), (cx + 18 * u, 30 * u), (cx + 40 * u, 14 * u)],
              fill=art.darker(art.PLUM, 0.3) + (255,), outline=OUTLINE)
    d.ellipse((cx + 34 * u, 8 * u, cx + 46 * u, 20 * u), fill=art.SUN_YELLOW + (255,))
    img.alpha_composite(big.resize(PORTRAIT, Image.LANCZOS))
    return img


def bubble():
    w, h = 500, 280
    big = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    body = (6 * S, 6 * S, (w - 6) * S, 226 * S)
    tail = [(340 * S, 200 * S), (410 * S, 190 * S), (460 * S, 274 * S)]
    d.polygon(tail, fill=OUTLINE)
    d.ellipse(body, fill=OUTLINE)
    inner = (body[0] + 4 * S, body[1] + 4 * S, body[2] - 4 * S, body[3] - 4 * S)
    d.ellipse(inner, fill=(255, 253, 244, 255))
    d.polygon([(348 * S, 196 * S), (404 * S, 188 * S), (452 * S, 262 * S)], fill=(255, 253, 244, 255))
    # A talk waits for a click, which goes to the talk and nothing else: a
    # small "more" arrow low in the bubble says so (it reads the same
    # mirrored).
    d.polygon([(240 * S, 200 * S), (260 * S, 200 * S), (250 * S, 212 * S)], fill=OUTLINE)
    return big.resize((w, h), Image.LANCZOS)


def park_cloud(n):
    w, h = (200, 80, 170, 120)[n], (70, 34, 60, 46)[n]
    rng = random.Random(4170 + n)
    big = Image.new("L", (w * S, h * S), 0)
    d = ImageDraw.Draw(big)
    base = h * 0.8
    d.rounded_rectangle((w * 0.08 * S, (base - h * 0.25) * S, w * 0.92 * S, base * S), h * 0.12 * S, fill=255)
    for i in range(5):
        cx = w * (0.18 + 0.64 * i / 4) + rng.uniform(-4, 4)
        r = h * (0.2 + 0.2 * math.sin(math.pi * (i + 0.5) / 5))
        cy = base - r * 0.8
        d.ellipse(((cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S), fill=255)
    mask = big.resize((w, h), Image.LANCZOS).filter(ImageFilter.GaussianBlur(1.5))
    img = art.vertical_gradient((w, h), (255, 255, 255), (210, 222, 236), mode="RGB").convert("RGBA")
    img.putalpha(mask.point(lambda a: a * 210 // 255))
    return img


for _stem, _tint in DISTRICTS:
    for _sex, _figure in (("female", "Girl"), ("male", "Boy")):
        def _make_portrait(path, t=_tint, f=_figure):
            art.save_png(portrait(art.DISTRICT_TINTS[t], f), path)
        output("gfx/comic/%s_%s.png" % (_stem, _sex))(_make_portrait)


@output("gfx/comic/witch.png")
def make_witch(path):
    art.save_png(witch(), path)


@output("gfx/comic/comic.png")
def make_bubble(path):
    art.save_png(bubble(), path)


for _n in range(4):
    def _make_cloud(path, n=_n):
        art.save_png(park_cloud(n), path)
    output("gfx/gui/park/cloud%d.png" % _n)(_make_cloud)
