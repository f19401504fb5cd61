"""The board's pictures: chip kinds (ordinary, coin, puzzle piece, bonus
kinds), tile kinds in two sets, chest and chain overlays, border pieces and
plants, the selection strip, and the level backgrounds.

Sizes follow data/settings.dat: cells are 56 pixels apart, chips are a little
smaller than a cell so the tile shows round them.
"""

import math

from PIL import Image, ImageDraw, ImageFilter

from gen import art
from gen.registry import output

CELL = 56
CHIP = 52
S = art.SUPERSAMPLE

# Ordinary kinds: each its own colour and its own shape (data/chips.dat holds the same colours).
ORDINARY = {
    1: ("circle", (214, 58, 48)),
    2: ("star", (250, 200, 40)),
    3: ("diamond", (70, 170, 60)),
    4: ("drop", (60, 130, 225)),
    5: ("hexagon", (140, 70, 170)),
    6: ("triangle", (245, 130, 30)),
    7: ("square", (40, 185, 185)),
    8: ("heart", (240, 110, 170)),
}

# Bonus kinds: family colour and symbol; the power level shows as dots.
BONUS_FAMILIES = {
    "SUCK": ((60, 120, 210), "swirl"),
    "BOMB": ((60, 60, 70), "bomb"),
    "CROSSFIRE": ((220, 80, 40), "cross"),
    "ROTATE": ((60, 160, 90), "arrows"),
    "SHUFFLE": ((150, 90, 180), "shuffle"),
    "HORIZONTAL": ((230, 160, 30), "hlines"),
    "VERTICAL": ((230, 160, 30), "vlines"),
}
BONUS = {
    101: ("SUCK", 1), 102: ("SUCK", 2), 103: ("SUCK", 3),
    104: ("BOMB", 1), 105: ("BOMB", 2), 106: ("BOMB", 3),
    107: ("CROSSFIRE", 1), 108: ("CROSSFIRE", 2), 109: ("CROSSFIRE", 3),
    110: ("ROTATE", 1), 111: ("ROTATE", 2), 112: ("ROTATE", 3),
    113: ("SHUFFLE", 1), 114: ("HORIZONTAL", 1), 115: ("VERTICAL", 1),
}

WOOD = (150, 98, 52)
GOLD = (240, 190, 50)

DISTRICTS = ("oldtown", "castle", "china", "museum", "city")
BACKGROUND_IDS = range(1, 19)


def _big(size):
    return Image.new("RGBA", (size * S, size * S), (0, 0, 0, 0))


def _small(img, size):
    return img.resize((size, size), Image.LANCZOS)


# --- chips --------------------------------------------------------------------

def _symbol(draw, kind, c, r, fill, width):
    """A family symbol centred at (c, c) with radius r on a supersampled canvas."""
    if kind == "swirl":
        pts = []
        for i in range(120):
            t = i / 119
            a = math.radians(t * 600)
            rr = r * (0.15 + 0.85 * t)
            pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
        draw.line(pts, fill=fill, width=width, joint="curve")
    elif kind == "bomb":
        br = r * 0.72
        draw.ellipse((c - br, c - br + r * 0.15, c + br, c + br + r * 0.15), fill=fill)
        draw.line([(c + br * 0.5, c - br * 0.5), (c + r * 0.85, c - r * 0.9)], fill=fill, width=width)
        draw.ellipse((c + r * 0.75 - width, c - r - width, c + r * 0.75 + width * 1.5, c - r + width * 1.5),
                     fill=GOLD + (255,))
    elif kind == "cross":
        w = r * 0.32
        draw.rectangle((c - w, c - r, c + w, c + r), fill=fill)
        draw.rectangle((c - r, c - w, c + r, c + w), fill=fill)
    elif kind in ("arrows", "shuffle"):
        for k in range(2 if kind == "arrows" else 4):
            start = k * (180 if kind == "arrows" else 90)
            span = 130 if kind == "arrows" else 60
            box = (c - r * 0.8, c - r * 0.8, c + r * 0.8, c + r * 0.8)
            draw.arc(box, start, start + span, fill=fill, width=width)
            a = math.radians(start + span)
            tip = (c + r * 0.8 * math.cos(a), c + r * 0.8 * math.sin(a))
            d = math.radians(start + span + 90)
            back = (tip[0] - r * 0.35 * math.cos(d), tip[1] - r * 0.35 * math.sin(d))
            n = (math.cos(d + math.pi / 2) * r * 0.25, math.sin(d + math.pi / 2) * r * 0.25)
            draw.polygon([(tip[0] + (tip[0] - back[0]) * 0.6, tip[1] + (tip[1] - back[1]) * 0.6),
                          (back[0] + n[0], back[1] + n[1]), (back[0] - n[0], back[1] - n[1])], fill=fill)
    elif kind in ("hlines", "vlines"):
        for k in (-1, 0, 1):
            off = k * r * 0.55
            w = r * 0.14
            if kind == "hlines":
                draw.rounded_rectangle((c - r, c + off - w, c + r, c + off + w), w, fill=fill)
            else:
                draw.rounded_rectangle((c + off - w, c - r, c + off + w, c + r), w, fill=fill)


def bonus_chip(family, level):
    colour, symbol = BONUS_FAMILIES[family]
    img = art.chip("circle", colour, CHIP).resize((CHIP * S, CHIP * S), Image.LANCZOS)
    draw = ImageDraw.Draw(img)
    c = CHIP * S / 2
    _symbol(draw, symbol, c, CHIP * S * 0.26, (255, 255, 255, 235), max(3, CHIP * S // 14))
    for k in range(level):
        x = c + (k - (level - 1) / 2) * CHIP * S * 0.16
        y = CHIP * S * 0.86
        rr = CHIP * S * 0.045
        draw.ellipse((x - rr, y - rr, x + rr, y + rr), fill=GOLD + (255,), outline=(120, 80, 20, 255),
                     width=S)
    return _small(img, CHIP)


def coin_chip():
    img = art.chip("circle", GOLD, CHIP).resize((CHIP * S, CHIP * S), Image.LANCZOS)
    draw = ImageDraw.Draw(img)
    c = CHIP * S / 2
    r = CHIP * S * 0.3
    draw.ellipse((c - r, c - r, c + r, c + r), outline=art.darker(GOLD, 0.35) + (255,), width=2 * S)
    pts = []
    for i in range(10):
        rr = r * (0.7 if i % 2 == 0 else 0.32)
        a = math.radians(-90 + 36 * i)
        pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
    draw.polygon(pts, fill=art.lighter(GOLD, 0.45) + (255,), outline=art.darker(GOLD, 0.3) + (255,))
    return _small(img, CHIP)


def puzzle_chip():
    """A jigsaw piece: a square with two knobs out and two sockets in."""
    size = CHIP * S
    mask = Image.new("L", (size, size), 0)
    d = ImageDraw.Draw(mask)
    m = size * 0.2
    d.rounded_rectangle((m, m, size - m, size - m), size * 0.05, fill=255)
    k = size * 0.12
    c = size / 2
    d.ellipse((c - k, m - k * 1.5, c + k, m + k * 0.5), fill=255)              # knob up
    d.ellipse((size - m - k * 0.5, c - k, size - m + k * 1.5, c + k), fill=255)  # knob right
    d.ellipse((c - k, size - m - k * 1.2, c + k, size - m + k * 0.8), fill=0)   # socket down
    d.ellipse((m - k * 0.8, c - k, m + k * 1.2, c + k), fill=0)                 # socket left
    colour = (120, 200, 230)
    body = art._fill_through(mask, art.vertical_gradient((size, size), art.lighter(colour, 0.4),
                                                          art.darker(colour, 0.15)))
    edge = mask.filter(ImageFilter.FIND_EDGES).filter(ImageFilter.MaxFilter(5))
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    out.alpha_composite(body)
    out.alpha_composite(art._fill_through(edge, Image.new("RGB", (size, size), art.darker(colour, 0.55))))
    return _small(out, CHIP)


def _register_chips():
    for kind, (shape, colour) in ORDINARY.items():
        @output(f"gfx/chips/chip_{kind}.png")
        def _chip(path, shape=shape, colour=colour):
            art.save_png(art.chip(shape, colour, CHIP), path)

    @output("gfx/chips/chip_23.png")
    def _puzzle(path):
        art.save_png(puzzle_chip(), path)

    @output("gfx/chips/chip_56.png")
    def _coin(path):
        art.save_png(coin_chip(), path)

    for kind, (family, level) in BONUS.items():
        @output(f"gfx/chips/bonus_{kind}.png")
        def _bonus(path, family=family, level=level):
            art.save_png(bonus_chip(family, level), path)


_register_chips()


# --- tiles, chests and chains ---------------------------------------------------

def tile(colour, rim, cracks=0, stone=False):
    size = CELL * S
    img = _big(CELL)
    m = 2 * S
    box = (m, m, size - m - 1, size - m - 1)
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, 9 * S, fill=255)
    img.alpha_composite(art._fill_through(mask, art.vertical_gradient((size, size), art.lighter(colour, 0.25),
                                                                       art.darker(colour, 0.08))))
    draw = ImageDraw.Draw(img)
    draw.rounded_rectangle(box, 9 * S, outline=rim + (255,), width=(3 if cracks else 2) * S)
    if stone:
        for y in (size * 0.35, size * 0.65):
            draw.line([(m * 3, y), (size - m * 3, y)], fill=art.darker(colour, 0.12) + (255,), width=S)
    for k in range(cracks):
        x0 = size * (0.3 + 0.35 * k)
        pts = [(x0, size * 0.18), (x0 + size * 0.08, size * 0.4), (x0 - size * 0.05, size * 0.58),
               (x0 + size * 0.06, size * 0.8)]
        draw.line(pts, fill=rim + (200,), width=2 * S, joint="curve")
    return _small(img, CELL)


TILE_LOOKS = {
    # kind: (colour, rim, cracks)
    1: (art.CREAM, art.darker(art.CREAM, 0.3), 0),
    2: ((150, 205, 240), (70, 120, 180), 1),
    3: ((110, 150, 220), (50, 70, 150), 2),
}
STONE_LOOKS = {
    1: ((215, 210, 200), (150, 145, 135), 0),
    2: ((190, 200, 215), (110, 120, 140), 1),
    3: ((160, 170, 195), (80, 90, 120), 2),
}


def _register_tiles():
    for folder, looks, stone in (("gfx/tiles", TILE_LOOKS, False), ("gfx/tiles/stone", STONE_LOOKS, True)):
        @output(f"{folder}/tile0.png")
        def _hole(path):
            art.save_png(Image.new("RGBA", (CELL, CELL), (0, 0, 0, 0)), path)

        for kind, (colour, rim, cracks) in looks.items():
            @output(f"{folder}/tile{kind}.png")
            def _tile(path, colour=colour, rim=rim, cracks=cracks, stone=stone):
                art.save_png(tile(colour, rim, cracks, stone), path)


_register_tiles()


def chest(level):
    """Wooden slats over the cell; the second level adds iron bands."""
    size = CELL * S
    img = _big(CELL)
    draw = ImageDraw.Draw(img)
    m = 3 * S
    draw.rounded_rectangle((m, m, size - m, size - m), 6 * S, outline=art.darker(WOOD, 0.3) + (255,),
                           width=5 * S)
    for k in range(3):
        y = size * (0.22 + 0.28 * k)
        draw.rounded_rectangle((m, y - 3 * S, size - m, y + 3 * S), 2 * S, fill=WOOD + (235,),
                               outline=art.darker(WOOD, 0.35) + (255,), width=S)
    if level == 2:
        for x in (size * 0.28, size * 0.72):
            draw.rectangle((x - 3 * S, m, x + 3 * S, size - m), fill=(120, 125, 135, 240),
                           outline=(60, 60, 70, 255), width=S)
            for y in (size * 0.22, size * 0.5, size * 0.78):
                draw.ellipse((x - 2 * S, y - 2 * S, x + 2 * S, y + 2 * S), fill=(210, 210, 220, 255))
    return _small(img, CELL)


def chain(level):
    """Links across the cell: one diagonal chain, or two crossing ones."""
    size = CELL * S
    img = _big(CELL)
    draw = ImageDraw.Draw(img)
    metal = (120, 125, 140)
    diagonals = [((0.08, 0.08), (0.92, 0.92))] + ([((0.92, 0.08), (0.08, 0.92))] if level == 2 else [])
    for (x0, y0), (x1, y1) in diagonals:
        n = 5
        for i in range(n):
            t = (i + 0.5) / n
            cx = size * (x0 + (x1 - x0) * t)
            cy = size * (y0 + (y1 - y0) * t)
            # Links alternate between lying along the chain and across it.
            along = i % 2 == 0
            rx, ry = (size * 0.13, size * 0.075) if along else (size * 0.075, size * 0.13)
            link = Image.new("RGBA", img.size, (0, 0, 0, 0))
            ld = ImageDraw.Draw(link)
            ld.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), outline=art.darker(metal, 0.5) + (255,),
                       width=6 * S)
            ld.ellipse((cx - rx + 2 * S, cy - ry + 2 * S, cx + rx - 2 * S, cy + ry - 2 * S),
                       outline=art.lighter(metal, 0.45) + (255,), width=2 * S)
            angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
            link = link.rotate(-angle, center=(cx, cy), resample=Image.BICUBIC)
            img.alpha_composite(link)
    return _small(img, CELL)


@output("gfx/tiles/chest.png")
def _chest1(path):
    art.save_png(chest(1), path)


@output("gfx/tiles/chest1.png")
def _chest2(path):
    art.save_png(chest(2), path)


@output("gfx/tiles/chain.png")
def _chain1(path):
    art.save_png(chain(1), path)


@output("gfx/tiles/chain2.png")
def _chain2(path):
    art.save_png(chain(2), path)


# --- border pieces and plants ----------------------------------------------------

# id: (dx, dy, type); the direction points from the border cell to the tile.
FRAME_PIECES = {
    1: (1, 0, ""), 2: (0, 1, ""), 3: (-1, 0, ""), 4: (0, -1, ""),
    5: (1, 1, ""), 6: (-1, 1, ""), 7: (-1, -1, ""), 8: (1, -1, ""),
    9: (1, 1, "IN"), 10: (-1, 1, "IN"), 11: (-1, -1, "IN"), 12: (1, -1, "IN"),
}
BAR = 10


def frame_piece(dx, dy, typ):
    size = CELL * S
    img = _big(CELL)
    draw = ImageDraw.Draw(img)
    t = BAR * S
    fill = WOOD + (255,)
    edge = art.darker(WOOD, 0.4) + (255,)
    light = art.lighter(WOOD, 0.35) + (255,)
    if dx == 0 or dy == 0:
        if dx == 1:
            box = (size - t, 0, size - 1, size - 1)
        elif dx == -1:
            box = (0, 0, t - 1, size - 1)
        elif dy == 1:
            box = (0, size - t, size - 1, size - 1)
        else:
            box = (0, 0, size - 1, t - 1)
        draw.rectangle(box, fill=fill)
        if dx != 0:
            x = box[0] + t * 0.35
            draw.line([(x, 0), (x, size)], fill=light, width=S * 2)
            draw.line([(box[2] if dx == -1 else box[0], 0), (box[2] if dx == -1 else box[0], size)], fill=edge,
                      width=S)
        else:
            y = box[1] + t * 0.35
            draw.line([(0, y), (size, y)], fill=light, width=S * 2)
            draw.line([(0, box[3] if dy == -1 else box[1]), (size, box[3] if dy == -1 else box[1])], fill=edge,
                      width=S)
    else:
        cx = size if dx == 1 else 0
        cy = size if dy == 1 else 0
        if typ == "IN":
            # A cap over the meeting point of two sides inside a hole.
            r = t * 1.1
            draw.rounded_rectangle((cx - r, cy - r, cx + r, cy + r), t * 0.4, fill=fill, outline=edge, width=S)
        else:
            # The outer corner: a rounded knob joining the two sides.
            r = t
            draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill, outline=edge, width=S)
            draw.ellipse((cx - r * 0.45, cy - r * 0.45, cx + r * 0.45, cy + r * 0.45), fill=light)
    return _small(img, CELL)


# id: (addX, addY, look); orn 1 puts the handle at the centre plus the offsets,
# so a plant sits (-addX, -addY) from its border cell's point, on the frame bar.
PLANTS = {
    14: (10, -22, "flower"), 15: (-10, -22, "flower"), 16: (10, 22, "flower"), 17: (-10, 22, "flower"),
    18: (-22, 10, "flower"), 19: (22, 10, "flower"), 20: (22, -10, "flower"), 21: (-22, -10, "flower"),
    22: (0, 22, "leaves"), 23: (0, -22, "leaves"), 24: (22, 0, "leaves"), 25: (-22, 0, "leaves"),
}
PLANT = 24


def plant(look, seed):
    size = PLANT * S
    img = _big(PLANT)
    draw = ImageDraw.Draw(img)
    c = size / 2
    leaf = art.LEAF_GREEN
    for k in range(5):
        a = math.radians(seed * 37 + k * 72)
        lx, ly = c + math.cos(a) * size * 0.22, c + math.sin(a) * size * 0.22
        draw.ellipse((lx - size * 0.2, ly - size * 0.12, lx + size * 0.2, ly + size * 0.12),
                     fill=art.mix(leaf, art.darker(leaf, 0.3), (k % 2) * 0.6) + (255,))
    if look == "flower":
        petal = (art.BRICK_RED, art.SUN_YELLOW, art.PLUM, (240, 130, 170))[seed % 4]
        for k in range(5):
            a = math.radians(k * 72 - 90)
            px, py = c + math.cos(a) * size * 0.16, c + math.sin(a) * size * 0.16
            draw.ellipse((px - size * 0.12, py - size * 0.12, px + size * 0.12, py + size * 0.12),
                         fill=petal + (255,))
        draw.ellipse((c - size * 0.09, c - size * 0.09, c + size * 0.09, c + size * 0.09), fill=art.CREAM + (255,))
    return _small(img, PLANT)


def _register_frames():
    for kind, (dx, dy, typ) in FRAME_PIECES.items():
        @output(f"gfx/frames/piece_{kind}.png")
        def _piece(path, dx=dx, dy=dy, typ=typ):
            art.save_png(frame_piece(dx, dy, typ), path)

    for kind, (_, _, look) in PLANTS.items():
        @output(f"gfx/frames/plant_{kind}.png")
        def _plant(path, look=look, kind=kind):
            art.save_png(plant(look, kind), path)


_register_frames()


# --- selection strip ---------------------------------------------------------------

@output("gfx/select.png")
def _select(path):
    cell = 64
    out = Image.new("RGBA", (cell * 5, cell * 5), (0, 0, 0, 0))
    for n in range(25):
        size = cell * S
        img = _big(cell)
        draw = ImageDraw.Draw(img)
        start = n * (360 / 25)
        for k in range(4):
            a0 = start + k * 90
            draw.arc((4 * S, 4 * S, size - 4 * S, size - 4 * S), a0, a0 + 50, fill=(255, 240, 160, 230), width=4 * S)
        out.paste(_small(img, cell), ((n % 5) * cell, (n // 5) * cell))
    art.save_png(out, path)


# --- backgrounds -------------------------------------------------------------------

def _register_backgrounds():
    for bid in BACKGROUND_IDS:
        district = DISTRICTS[(bid - 1) % len(DISTRICTS)]

        @output(f"gfx/backgrounds/back_{bid}.jpg")
        def _back(path, bid=bid, district=district):
            art.save_jpeg(art.skyline_background((1024, 768), art.DISTRICT_TINTS[district], seed=100 + bid), path)


_register_backgrounds()
