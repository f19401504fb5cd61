"""Pictures in the house look: soft gradients, rounded shapes with a light
outline and a highlight, soft drop shadows, one palette.

Everything here is deterministic: no clock, no unseeded randomness, and the
savers write no timestamps, so a script gives the same bytes on every run.
Shapes are drawn at SUPERSAMPLE times their size and scaled down, which gives
smooth edges without relying on antialiasing in the drawing calls.
"""

import math
import random

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from gen.fonts import FONTS

SUPERSAMPLE = 4

# The palette (RGB).
SKY_BLUE = (96, 170, 230)
LEAF_GREEN = (98, 178, 74)
SUN_YELLOW = (250, 200, 60)
BRICK_RED = (196, 72, 52)
PLUM = (128, 70, 140)
CREAM = (250, 240, 214)
DARK_BROWN = (74, 48, 30)
WHITE = (255, 255, 255)
GREY = (150, 150, 150)

# Background tint of each district.
DISTRICT_TINTS = {
    "oldtown": (196, 160, 120),   # warm stone
    "castle": (120, 140, 170),    # grey-blue
    "china": (200, 60, 50),       # red and gold
    "museum": (150, 110, 160),    # marble and plum
    "city": (100, 160, 210),      # glass blue
}

SHAPES = ("circle", "square", "diamond", "triangle", "hexagon", "star", "drop", "heart")


# --- colours --------------------------------------------------------------

def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def lighter(c, t=0.25):
    return mix(c, WHITE, t)


def darker(c, t=0.25):
    return mix(c, (0, 0, 0), t)


def greyed(c):
    g = int(round(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]))
    return mix((g, g, g), (200, 200, 200), 0.35)


# --- fonts and text ---------------------------------------------------------

def font(name, size):
    """One of the game's fonts (see gen.fonts) at a pixel size."""
    return ImageFont.truetype(FONTS[name], size)


def draw_text_centered(img, box, text, fnt, fill, shadow=None, shadow_offset=(1, 1)):
    """Draws text centred in box = (x0, y0, x1, y1) on an RGBA image, with an
    optional shadow. Colours may carry an alpha as a fourth value."""
    left, top, right, bottom = ImageDraw.Draw(img).textbbox((0, 0), text, font=fnt)
    x = (box[0] + box[2] - (right - left)) / 2 - left
    y = (box[1] + box[3] - (bottom - top)) / 2 - top
    layers = [] if shadow is None else [((x + shadow_offset[0], y + shadow_offset[1]), shadow)]
    layers.append(((x, y), fill))
    for pos, colour in layers:
        alpha = colour[3] if len(colour) > 3 else 255
        img.alpha_composite(_translucent(img.size, lambda d: d.text(pos, text, font=fnt, fill=255),
                                         tuple(colour[:3]), alpha))


# --- fills ------------------------------------------------------------------

def vertical_gradient(size, top, bottom, mode="RGB"):
    """An image of `size` fading from colour `top` to colour `bottom`."""
    w, h = size
    column = Image.new(mode, (1, h))
    for y in range(h):
        c = mix(top, bottom, y / max(1, h - 1))
        column.putpixel((0, y), c + ((255,) if mode == "RGBA" and len(c) == 3 else ()))
    return column.resize((w, h), Image.NEAREST)


def _downsample(img, size):
    return img.resize(size, Image.LANCZOS)


def _fill_through(mask, fill_img):
    """`fill_img` seen through `mask`: its colours, with the mask as alpha."""
    out = fill_img.convert("RGBA")
    out.putalpha(mask)
    return out


def _translucent(size, draw_fn, colour, alpha):
    """A layer of `colour` at `alpha` wherever draw_fn(ImageDraw) paints.

    ImageDraw replaces pixels rather than blending them, so translucent
    touches are drawn into a mask and composited."""
    mask = Image.new("L", size, 0)
    draw_fn(ImageDraw.Draw(mask))
    return _fill_through(mask.point(lambda v: v * alpha // 255), Image.new("RGB", size, colour))


# --- panels and buttons -------------------------------------------------------

def rounded_panel(size, fill=CREAM, outline=None, radius=18, shadow=True, highlight=True):
    """A rounded panel filling `size`, with outline, highlight and drop shadow.

    The shadow takes a margin of about radius / 3 at the right and bottom.
    """
    w, h = size
    s = SUPERSAMPLE
    margin = max(2, radius // 3) if shadow else 0
    outline = outline or darker(fill, 0.35)
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    box = (0, 0, (w - margin) * s - 1, (h - margin) * s - 1)
    if shadow:
        sh = Image.new("L", big.size, 0)
        ImageDraw.Draw(sh).rounded_rectangle(
            (margin * s, margin * s, w * s - 1, h * s - 1), radius * s, fill=90)
        sh = sh.filter(ImageFilter.GaussianBlur(margin * s / 2))
        big.alpha_composite(_fill_through(sh, Image.new("RGB", big.size, (40, 25, 10))))
    mask = Image.new("L", big.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius * s, fill=255)
    body = _fill_through(mask, vertical_gradient(big.size, lighter(fill, 0.2), fill))
    big.alpha_composite(body)
    if highlight:
        inset = 3 * s
        big.alpha_composite(_translucent(big.size, lambda d: d.rounded_rectangle(
            (box[0] + inset, box[1] + inset, box[2] - inset,
             box[1] + inset + (box[3] - box[1]) // 3),
            max(1, radius * s - inset), fill=255), WHITE, 60))
    ImageDraw.Draw(big).rounded_rectangle(box, radius * s, outline=outline + (255,), width=2 * s)
    return _downsample(big, size)


def top_panel_with_gold_sign():
    """The cream bar across the top of the level screen and the park. Both
    count the gold centred on x 390; the bar carries the count's sign, a gold
    coin, just left of the widest count and clear of the level number."""
    gold = (240, 190, 50)
    img = rounded_panel((1024, 58), fill=CREAM, radius=14)
    cx, cy, r = 340, 28, 13
    s = SUPERSAMPLE
    big = Image.new("RGBA", (img.width * s, img.height * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.ellipse(((cx - r + 1) * s, (cy - r + 2) * s, (cx + r + 1) * s, (cy + r + 2) * s), fill=(60, 40, 20, 90))
    d.ellipse(((cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s), fill=gold + (255,),
              outline=darker(gold, 0.45) + (255,), width=2 * s)
    d.ellipse(((cx - r + 5) * s, (cy - r + 5) * s, (cx + r - 5) * s, (cy + r - 5) * s),
              outline=darker(gold, 0.25) + (255,), width=2 * s)
    d.ellipse(((cx - 7) * s, (cy - 9) * s, (cx - 1) * s, (cy - 5) * s), fill=(255, 250, 220, 200))
    img.alpha_composite(_downsample(big, img.size))
    return img


BUTTON_STATES = ("normal", "hover", "pressed", "inactive")


def button_cell(size, label, colour, state="normal", font_name="Zavur", font_size=None,
                text_colour=WHITE):
    """One cell of a button: a rounded rectangle with its caption."""
    w, h = size
    s = SUPERSAMPLE
    base = {"normal": colour, "hover": lighter(colour, 0.2),
            "pressed": darker(colour, 0.15), "inactive": greyed(colour)}[state]
    shift = s if state == "pressed" else 0
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    box = (s + shift, s + shift, w * s - 2 * s + shift, h * s - 2 * s + shift)
    radius = min(h, w) * s // 3
    mask = Image.new("L", big.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius, fill=255)
    big.alpha_composite(_fill_through(mask, vertical_gradient(big.size, lighter(base, 0.3),
                                                               darker(base, 0.1))))
    big.alpha_composite(_translucent(big.size, lambda d: d.rounded_rectangle(
        (box[0] + 2 * s, box[1] + 2 * s, box[2] - 2 * s, box[1] + (box[3] - box[1]) * 2 // 5),
        max(1, radius - 2 * s), fill=255), WHITE, 70))
    ImageDraw.Draw(big).rounded_rectangle(box, radius, outline=darker(base, 0.4) + (255,),
                                          width=s + s // 2)
    cell = _downsample(big, size)
    if label:
        fnt = font(font_name, font_size or max(8, int(h * 0.5)))
        tc = text_colour if state != "inactive" else (235, 235, 235)
        d = 1 if state == "pressed" else 0
        draw_text_centered(cell, (d, d, w + d, h + d), label, fnt, tc + (255,),
                           shadow=darker(base, 0.5) + (200,))
    return cell


def button_strip(size, label, colour, **kwargs):
    """A button's four cells side by side: normal, hover, pressed, inactive."""
    return strip([button_cell(size, label, colour, state, **kwargs) for state in BUTTON_STATES])


def strip(cells):
    """Cells of equal size side by side, left to right, as one animation strip."""
    w, h = cells[0].size
    if any(c.size != (w, h) for c in cells):
        raise ValueError("every cell of a strip must have the same size")
    out = Image.new("RGBA", (w * len(cells), h), (0, 0, 0, 0))
    for i, c in enumerate(cells):
        out.paste(c.convert("RGBA"), (i * w, 0))
    return out


# --- chips --------------------------------------------------------------------

def shape_mask(shape, size, inset):
    """A square L mask of `size` with `shape` drawn inside a border of `inset`."""
    mask = Image.new("L", (size, size), 0)
    draw = ImageDraw.Draw(mask)
    x0 = y0 = inset
    x1 = y1 = size - 1 - inset
    w = x1 - x0
    cx = cy = (size - 1) / 2
    r = w / 2

    def ring(n, radius, start):
        return [(cx + radius * math.cos(math.radians(start + 360 * i / n)),
                 cy + radius * math.sin(math.radians(start + 360 * i / n))) for i in range(n)]

    if shape == "circle":
        draw.ellipse((x0, y0, x1, y1), fill=255)
    elif shape == "square":
        draw.rounded_rectangle((x0 + w * 0.06, y0 + w * 0.06, x1 - w * 0.06, y1 - w * 0.06),
                               w * 0.18, fill=255)
    elif shape == "diamond":
        draw.polygon([(cx, y0), (x1, cy), (cx, y1), (x0, cy)], fill=255)
    elif shape == "triangle":
        draw.polygon([(cx, y0), (x1, y1 - w * 0.08), (x0, y1 - w * 0.08)], fill=255)
    elif shape == "hexagon":
        draw.polygon(ring(6, r, -90), fill=255)
    elif shape == "star":
        points = []
        for i in range(10):
            radius = r if i % 2 == 0 else r * 0.48
            a = math.radians(-90 + 36 * i)
            points.append((cx + radius * math.cos(a), cy + 0.06 * w + radius * math.sin(a)))
        draw.polygon(points, fill=255)
    elif shape == "drop":
        rr = w * 0.36
        ccy = y1 - rr
        draw.ellipse((cx - rr, ccy - rr, cx + rr, ccy + rr), fill=255)
        draw.polygon([(cx, y0), (cx + rr * 0.94, ccy - rr * 0.34), (cx - rr * 0.94, ccy - rr * 0.34)],
                     fill=255)
    elif shape == "heart":
        rr = w * 0.26
        ly = y0 + rr + w * 0.06
        for lx in (cx - rr * 0.95, cx + rr * 0.95):
            draw.ellipse((lx - rr, ly - rr, lx + rr, ly + rr), fill=255)
        draw.polygon([(x0 + w * 0.02, ly + rr * 0.25), (x1 - w * 0.02, ly + rr * 0.25), (cx, y1)],
                     fill=255)
    else:
        raise ValueError(f"unknown chip shape {shape!r}")
    return mask


def chip(shape, colour, size):
    """A chip: its shape in its colour, a darker rim and a white highlight."""
    s = SUPERSAMPLE
    big = size * s
    outer = shape_mask(shape, big, 2 * s)
    inner = shape_mask(shape, big, 2 * s + max(2, size // 16) * s)
    img = _fill_through(outer, Image.new("RGB", (big, big), darker(colour, 0.4)))
    img.alpha_composite(_fill_through(inner, vertical_gradient((big, big), lighter(colour, 0.35),
                                                                darker(colour, 0.1))))
    shine = Image.new("L", (big, big), 0)
    ImageDraw.Draw(shine).ellipse((big * 0.24, big * 0.14, big * 0.56, big * 0.38), fill=150)
    shine = shine.filter(ImageFilter.GaussianBlur(big / 40))
    shine = Image.composite(shine, Image.new("L", shine.size, 0), inner)
    img.alpha_composite(_fill_through(shine, Image.new("RGB", (big, big), WHITE)))
    return _downsample(img, (size, size))


# --- backgrounds ----------------------------------------------------------------

def skyline_background(size, tint, seed, sky_top=SKY_BLUE, sky_bottom=CREAM):
    """A full-screen picture: a sky gradient with soft clouds over a skyline
    in the district's tint. `seed` fixes the buildings and clouds."""
    w, h = size
    rng = random.Random(seed)
    img = vertical_gradient(size, sky_top, sky_bottom).convert("RGBA")
    clouds = Image.new("L", size, 0)
    cd = ImageDraw.Draw(clouds)
    for _ in range(6):
        cx, cy = rng.uniform(0, w), rng.uniform(h * 0.05, h * 0.4)
        for _ in range(5):
            rx, ry = rng.uniform(w * 0.03, w * 0.07), rng.uniform(h * 0.02, h * 0.04)
            ox, oy = rng.uniform(-w * 0.06, w * 0.06), rng.uniform(-h * 0.015, h * 0.015)
            cd.ellipse((cx + ox - rx, cy + oy - ry, cx + ox + rx, cy + oy + ry), fill=190)
    clouds = clouds.filter(ImageFilter.GaussianBlur(max(2, w // 150)))
    img.paste(Image.new("RGBA", size, WHITE + (255,)), (0, 0), clouds)
    for layer, (shade, base_h) in enumerate(((0.15, 0.45), (0.4, 0.3))):
        draw = ImageDraw.Draw(img)
        colour = darker(tint, shade)
        window = lighter(SUN_YELLOW, 0.3)
        x = -rng.uniform(0, w * 0.05)
        while x < w:
            bw = rng.uniform(w * 0.04, w * 0.1)
            bh = rng.uniform(h * base_h * 0.5, h * base_h)
            top = h - bh
            draw.rectangle((x, top, x + bw, h), fill=colour)
            if rng.random() < 0.3:
                draw.polygon([(x, top), (x + bw / 2, top - bw * 0.4), (x + bw, top)], fill=colour)
            if layer == 1:
                for wy in range(int(top + 10), h - 12, 18):
                    for wx in range(int(x + 6), int(x + bw - 8), 14):
                        if rng.random() < 0.45:
                            draw.rectangle((wx, wy, wx + 6, wy + 8), fill=window)
            x += bw + rng.uniform(0, w * 0.015)
    return img.convert("RGB")


# --- savers -----------------------------------------------------------------------

def save_png(img, path):
    """RGBA PNG, no metadata (and so no timestamp)."""
    img.convert("RGBA").save(path, "PNG", compress_level=9)


def save_jpeg(img, path, quality=90):
    """Baseline JPEG, no metadata."""
    img.convert("RGB").save(path, "JPEG", quality=quality, optimize=False, progressive=False)
