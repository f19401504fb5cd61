"""Particle pictures: the shared set of data/particles.dat (glows, sparkles,
sparks, rings, cloud puffs, chain links), the firework stars, the score and
number digits, and the caption pictures of each language.

Nearly every particle is drawn tinted and often additive, so the set is white
or grey on transparent: the colour comes from the game. The firework stars are
drawn untinted and carry their own gold. Digits get wide transparent margins
because the game sets them closer than their picture width.
"""

import math

from PIL import Image, ImageDraw, ImageFilter

from gen import art
from gen.registry import output

S = art.SUPERSAMPLE
WHITE = (255, 255, 255)


def _canvas(size):
    return Image.new("RGBA", (size * S, size * S), (0, 0, 0, 0))


def _done(big, size):
    return big.resize((size, size), Image.LANCZOS)


def _radial(size, colour, power=1.6, inner=0.0):
    """A round glow: full at the centre (or flat up to `inner`), fading out."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    c = (size - 1) / 2
    px = img.load()
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - c, y - c) / (size / 2)
            t = 0.0 if d <= inner else (d - inner) / (1 - inner)
            a = max(0.0, 1 - t) ** power if d < 1 else 0.0
            px[x, y] = colour + (int(round(255 * a)),)
    return img


def _glow(size):
    return _radial(size, WHITE, 1.8)


def _sparkle(size, points=4, colour=WHITE, core=True):
    big = _canvas(size)
    layer = Image.new("L", big.size, 0)
    d = ImageDraw.Draw(layer)
    c = size * S / 2
    r = size * S * 0.48
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * (0.16 if points == 4 else 0.45)
        a = math.radians(-90 + 180 / points * i)
        pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
    d.polygon(pts, fill=255)
    layer = layer.filter(ImageFilter.GaussianBlur(S * 0.6))
    big.alpha_composite(art._fill_through(layer, Image.new("RGB", big.size, colour)))
    img = _done(big, size)
    if core:
        img.alpha_composite(_radial(size, art.lighter(colour, 0.6), 2.2, 0.0).resize((size, size)))
    return img


def _streak(size):
    """A soft flame: a glow stretched along one axis."""
    glow = _radial(size, WHITE, 1.4)
    tall = glow.resize((size // 2, size), Image.LANCZOS)
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    img.alpha_composite(tall, (size // 4, 0))
    img.alpha_composite(_radial(size // 2, WHITE, 2.0), (size // 4, size // 4))
    return img


def _bubble(size):
    big = _canvas(size)
    d = ImageDraw.Draw(big)
    m = S * 2
    d.ellipse((m, m, size * S - m, size * S - m), fill=WHITE + (70,), outline=WHITE + (230,), width=S * 2)
    d.ellipse((size * S * 0.28, size * S * 0.22, size * S * 0.46, size * S * 0.4), fill=WHITE + (230,))
    return _done(big, size)


def _clod(size):
    """A lump of earth: an irregular grey blob with a lighter top."""
    big = _canvas(size)
    d = ImageDraw.Draw(big)
    c = size * S / 2
    pts = []
    for i in range(9):
        a = math.radians(40 * i)
        rr = size * S * (0.36 + 0.1 * ((i * 5) % 3) / 2)
        pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
    d.polygon(pts, fill=(200, 200, 200, 255))
    d.ellipse((c - size * S * 0.2, c - size * S * 0.3, c + size * S * 0.1, c - size * S * 0.05), fill=WHITE + (255,))
    return _done(big, size)


def _ring(size, width):
    big = _canvas(size)
    layer = Image.new("L", big.size, 0)
    m = S * 3
    ImageDraw.Draw(layer).ellipse((m, m, size * S - m, size * S - m), outline=255, width=width * S)
    layer = layer.filter(ImageFilter.GaussianBlur(S * 1.5))
    big.alpha_composite(art._fill_through(layer, Image.new("RGB", big.size, WHITE)))
    return _done(big, size)


def _cloud(size, variant):
    """A puff of three to five soft white balls, each variant laid out differently."""
    big = _canvas(size)
    layer = Image.new("L", big.size, 0)
    d = ImageDraw.Draw(layer)
    n = 3 + variant % 3
    for i in range(n):
        a = math.radians(variant * 47 + i * 360 / n)
        rr = size * S * (0.16 + 0.03 * ((i + variant) % 3))
        cx = size * S / 2 + size * S * 0.16 * math.cos(a)
        cy = size * S / 2 + size * S * 0.1 * math.sin(a)
        d.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), fill=220)
    layer = layer.filter(ImageFilter.GaussianBlur(S * 2))
    big.alpha_composite(art._fill_through(layer, Image.new("RGB", big.size, WHITE)))
    return _done(big, size)


def _link(size, variant):
    """A link of a broken chain: grey metal, open or whole, at its own slant."""
    metal = (120, 125, 140)
    big = _canvas(size)
    d = ImageDraw.Draw(big)
    c = size * S / 2
    rx, ry = size * S * 0.4, size * S * 0.22
    box = (c - rx, c - ry, c + rx, c + ry)
    span = 360 if variant < 3 else 300  # the last three are broken open
    d.arc(box, 20, 20 + span, fill=art.darker(metal, 0.5) + (255,), width=int(size * S * 0.16))
    d.arc(box, 20, 20 + span, fill=art.lighter(metal, 0.45) + (255,), width=int(size * S * 0.06))
    return _done(big, size).rotate(variant * 30, resample=Image.BICUBIC)


def _dot(size):
    return _radial(size, WHITE, 0.8, 0.4)


def _diamond(size):
    big = _canvas(size)
    c = size * S / 2
    r = size * S * 0.45
    ImageDraw.Draw(big).polygon([(c, c - r), (c + r, c), (c, c + r), (c - r, c)], fill=WHITE + (255,))
    return _done(big, size)


# The set, by the index a particle carries (see data/particles.dat).
PARTICLES = {
    0: lambda: _glow(32),
    1: lambda: _sparkle(32),
    2: lambda: _streak(32),
    3: lambda: _bubble(24),
    4: lambda: _clod(16),
    5: lambda: _ring(64, 5),
    6: lambda: _dot(16),
    7: lambda: _ring(64, 2),
    8: lambda: _sparkle(32, points=5),
    9: lambda: _cloud(48, 0),
    10: lambda: _cloud(48, 1),
    11: lambda: _cloud(48, 2),
    12: lambda: _cloud(48, 3),
    13: lambda: _cloud(48, 4),
    14: lambda: _diamond(16),
    15: lambda: _link(20, 0),
    16: lambda: _link(20, 1),
    17: lambda: _link(20, 2),
    18: lambda: _link(20, 3),
    19: lambda: _link(20, 4),
    20: lambda: _link(20, 5),
    21: lambda: _streak(24),
}


def _register_particles():
    for k, make in PARTICLES.items():
        @output(f"gfx/particles/{k}.png")
        def _particle(path, make=make):
            art.save_png(make(), path)


_register_particles()

GOLD = (250, 200, 60)


@output("gfx/particles/star.png")
def _star(path):
    art.save_png(_sparkle(32, points=5, colour=GOLD), path)


@output("gfx/particles/star2.png")
def _star2(path):
    art.save_png(_sparkle(32, points=4, colour=art.lighter(GOLD, 0.2)), path)


# --- digits -----------------------------------------------------------------------

DIGIT_W, DIGIT_H = 40, 48


def _glyph(text, fill, outline, size=40):
    img = Image.new("RGBA", (DIGIT_W, DIGIT_H), (0, 0, 0, 0))
    fnt = art.font("Zavur", size)
    d = ImageDraw.Draw(img)
    left, top, right, bottom = d.textbbox((0, 0), text, font=fnt)
    x = (DIGIT_W - (right - left)) / 2 - left
    y = (DIGIT_H - (bottom - top)) / 2 - top
    d.text((x, y), text, font=fnt, fill=fill + (255,), stroke_width=3, stroke_fill=outline + (255,))
    return img


def _register_digits():
    sets = (("gfx/particles/cyfry", art.SUN_YELLOW, art.DARK_BROWN, True),
            ("gfx/particles/cyfry1", art.lighter(art.SKY_BLUE, 0.4), art.darker(art.SKY_BLUE, 0.5), False))
    for folder, fill, outline, plus in sets:
        for k in range(10):
            @output(f"{folder}/{k}.png")
            def _digit(path, k=k, fill=fill, outline=outline):
                art.save_png(_glyph(str(k), fill, outline), path)
        if plus:
            @output(f"{folder}/plus.png")
            def _plus(path, fill=fill, outline=outline):
                art.save_png(_glyph("+", fill, outline), path)


_register_digits()


# --- captions ---------------------------------------------------------------------

CAPTIONS = {
    "en": {
        "excellent": "Excellent!",
        "great": "Great!",
        "spectacular": "Spectacular!",
        "terrific": "Terrific!",
        "go": "Go!",
        "level_complited": "Level complete!",
        "noMatch": "No more moves!",
        "ready": "Ready?",
        "times_up": "Time's up!",
        "matched": "matched!",
    },
}
# The level-complete caption is the big one; the chain caption sits beside digits.
CAPTION_SIZES = {"level_complited": (560, 140, 84), "matched": (220, 64, 40), "noMatch": (440, 96, 60)}
CAPTION_COLOURS = {"noMatch": art.lighter(art.BRICK_RED, 0.2), "times_up": art.lighter(art.BRICK_RED, 0.2),
                   "level_complited": art.SUN_YELLOW}


def caption(text, size, font_size, fill):
    w, h = size
    big = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    # The largest size up to font_size at which the text fits, shadow included.
    while True:
        fnt = art.font("Zavur", font_size * S)
        left, top, right, bottom = d.textbbox((0, 0), text, font=fnt, stroke_width=4 * S)
        if right - left <= (w - 16) * S or font_size <= 12:
            break
        font_size -= 2
    x = (w * S - (right - left)) / 2 - left
    y = (h * S - (bottom - top)) / 2 - top
    shadow = Image.new("L", big.size, 0)
    ImageDraw.Draw(shadow).text((x + 3 * S, y + 4 * S), text, font=fnt, fill=140, stroke_width=4 * S,
                                stroke_fill=140)
    shadow = shadow.filter(ImageFilter.GaussianBlur(2 * S))
    big.alpha_composite(art._fill_through(shadow, Image.new("RGB", big.size, (40, 25, 10))))
    d.text((x, y), text, font=fnt, fill=fill + (255,), stroke_width=4 * S, stroke_fill=art.DARK_BROWN + (255,))
    # A highlight over the upper half of the letters.
    letters = Image.new("L", big.size, 0)
    ImageDraw.Draw(letters).text((x, y), text, font=fnt, fill=255)
    upper = Image.new("L", big.size, 0)
    ImageDraw.Draw(upper).rectangle((0, 0, w * S, y + (bottom - top) * 0.45), fill=70)
    shine = Image.composite(upper, Image.new("L", big.size, 0), letters)
    big.alpha_composite(art._fill_through(shine, Image.new("RGB", big.size, WHITE)))
    return big.resize(size, Image.LANCZOS)


def _register_captions():
    for lang, texts in CAPTIONS.items():
        for name, text in texts.items():
            w, h, fs = CAPTION_SIZES.get(name, (340, 96, 60))
            fill = CAPTION_COLOURS.get(name, art.lighter(art.SUN_YELLOW, 0.1))

            @output(f"gfx/captions/{lang}/{name}.png")
            def _caption(path, text=text, w=w, h=h, fs=fs, fill=fill):
                art.save_png(caption(text, (w, h), fs, fill), path)


_register_captions()
