"""The world map's life: the little cars that drive its roads (seven kinds,
fourteen headings each), its clouds, and the birds that cross the map's and
the park's sky.

Cars are seen from above and slightly from the south, 64 x 64 with the car in
the middle (the game draws them about their centre at 0 to 0.7 of their size).
Heading numbers turn counter-clockwise on the screen: 3 down, 7 right, 10 up,
13 left, 0 and 1 down and to the left.

Birds are light grey so that the game's grey tint gives them their shade; they
face right (the game mirrors them for flying left), 92 x 92 about the centre,
six wing beats from up to down and back.
"""

import math
import random

from PIL import Image, ImageDraw, ImageFilter

from gen import art
from gen.registry import output

S = art.SUPERSAMPLE

# Screen angle (degrees, 0 right, 90 down) of each heading number.
HEADINGS = (157.5, 135, 112.5, 90, 67.5, 45, 22.5, 0, -30, -60, -90, -120, -150, 180)
CAR_COLOURS = (art.BRICK_RED, art.SKY_BLUE, art.SUN_YELLOW, art.LEAF_GREEN, (236, 236, 230), art.PLUM,
               (240, 140, 50))
CAR = 64


def _car_right(colour):
    """A car heading right (+x), drawn big, centred on its canvas."""
    n = CAR * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = n / 2
    L, Wd = 46 * S, 24 * S
    x0, y0, x1, y1 = c - L / 2, c - Wd / 2, c + L / 2, c + Wd / 2
    # Wheels peeking out under the body.
    for wx in (x0 + 8 * S, x1 - 14 * S):
        for wy in (y0 - 2 * S, y1 - 4 * S):
            d.rounded_rectangle((wx, wy, wx + 7 * S, wy + 6 * S), 2 * S, fill=(40, 40, 44, 255))
    d.rounded_rectangle((x0, y0, x1, y1), 8 * S, fill=colour + (255,), outline=art.darker(colour, 0.45) + (255,),
                        width=2 * S)
    # Cabin: windscreen in front, rear window, a lighter roof between.
    d.rounded_rectangle((x0 + 12 * S, y0 + 3 * S, x1 - 9 * S, y1 - 3 * S), 6 * S, fill=(70, 96, 120, 255))
    d.rounded_rectangle((x0 + 17 * S, y0 + 4 * S, x1 - 15 * S, y1 - 4 * S), 4 * S,
                        fill=art.lighter(colour, 0.25) + (255,))
    d.line((x0 + 18 * S, y0 + 6 * S, x1 - 17 * S, y0 + 6 * S), fill=art.lighter(colour, 0.6) + (255,), width=2 * S)
    # Headlights at the front, tail lights at the back.
    for hy in (y0 + 3 * S, y1 - 7 * S):
        d.ellipse((x1 - 5 * S, hy, x1 - 1 * S, hy + 4 * S), fill=(255, 244, 170, 255))
        d.rectangle((x0 + 1 * S, hy, x0 + 3 * S, hy + 4 * S), fill=(200, 40, 30, 255))
    return img


def _car(kind, heading):
    body = _car_right(CAR_COLOURS[kind]).rotate(-HEADINGS[heading], resample=Image.BICUBIC)
    # A soft shadow a little to the south, as the map's sun stands high in the north.
    alpha = body.split()[3].filter(ImageFilter.GaussianBlur(3 * S))
    shadow = Image.new("RGBA", body.size, (20, 30, 20, 0))
    shadow.putalpha(alpha.point(lambda a: a * 90 // 255))
    out = Image.new("RGBA", body.size, (0, 0, 0, 0))
    out.alpha_composite(shadow, (0, 3 * S))
    out.alpha_composite(body)
    return out.resize((CAR, CAR), Image.LANCZOS)


for _k in range(7):
    for _f in range(14):
        def _make_car(path, k=_k, f=_f):
            art.save_png(_car(k, f), path)
        output("gfx/gui/mapa/cars/%d_%d.png" % (_k, _f))(_make_car)


# --- clouds ------------------------------------------------------------------------

CLOUD_SIZES = ((300, 130), (260, 120), (220, 96), (180, 80), (240, 100))


def _cloud(n):
    w, h = CLOUD_SIZES[n]
    rng = random.Random(2810 + n)
    big = Image.new("L", (w * S, h * S), 0)
    d = ImageDraw.Draw(big)
    base = h * 0.72
    d.rounded_rectangle((w * 0.12 * S, (base - h * 0.2) * S, w * 0.88 * S, base * S), h * 0.1 * S, fill=255)
    puffs = 6
    for i in range(puffs):
        cx = w * (0.2 + 0.6 * i / (puffs - 1)) + rng.uniform(-6, 6)
        r = h * (0.18 + 0.16 * math.sin(math.pi * (i + 0.5) / puffs)) + rng.uniform(-3, 3)
        cy = base - r * 0.9
        d.ellipse(((cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S), fill=255)
    mask = big.resize((w, h), Image.LANCZOS).filter(ImageFilter.GaussianBlur(1.2))
    # White on top, a blue-grey shade underneath.
    shade = art.vertical_gradient((w, h), (255, 255, 255), (196, 212, 230), mode="RGB")
    img = shade.convert("RGBA")
    img.putalpha(mask.point(lambda a: a * 225 // 255))
    return img


for _n in range(5):
    def _make_cloud(path, n=_n):
        art.save_png(_cloud(n), path)
    output("gfx/gui/mapa/cloud%d.png" % _n)(_make_cloud)


# --- birds -------------------------------------------------------------------------

BIRD = 92
# Wing tip height over the body for each of the six frames: up, down and up again.
WING = (-38, -22, 0, 22, 6, -24)


def _bird(frame):
    n = BIRD * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    c = n / 2
    fill = (236, 236, 236, 255)
    line = (70, 70, 76, 255)
    tip = WING[frame] * S
    # The far wing, a little darker, then the body, then the near wing.
    d.polygon([(c + 4 * S, c - 2 * S), (c - 8 * S, c + tip * 0.85 - 4 * S), (c - 24 * S, c + tip * 0.8 - 2 * S),
               (c - 10 * S, c)], fill=(196, 196, 202, 255), outline=line)
    d.ellipse((c - 22 * S, c - 6 * S, c + 20 * S, c + 8 * S), fill=fill, outline=line, width=2 * S)
    d.polygon([(c - 22 * S, c), (c - 36 * S, c - 8 * S), (c - 34 * S, c + 8 * S)], fill=fill, outline=line)
    d.ellipse((c + 12 * S, c - 12 * S, c + 28 * S, c + 4 * S), fill=fill, outline=line, width=2 * S)
    d.polygon([(c + 27 * S, c - 6 * S), (c + 38 * S, c - 2 * S), (c + 27 * S, c + 1 * S)], fill=(240, 170, 60, 255))
    d.ellipse((c + 20 * S, c - 7 * S, c + 23 * S, c - 4 * S), fill=(30, 30, 30, 255))
    d.polygon([(c + 10 * S, c + 1 * S), (c - 2 * S, c + tip), (c - 20 * S, c + tip + 2 * S), (c - 12 * S, c + 3 * S)],
              fill=fill, outline=line)
    return img.resize((BIRD, BIRD), Image.LANCZOS)


for _n in range(6):
    def _make_bird(path, n=_n):
        art.save_png(_bird(n), path)
    output("gfx/gui/park/anims/bird-%d.png" % (_n + 1))(_make_bird)
