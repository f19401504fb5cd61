"""The world map and the level picker.

The map is a painted town seen from above: five districts, each filled in its
own tint along the outline the game hit-tests (data/*Poly.dat, read here so
picture and outline always agree), a green park in the middle, roads between
the districts, a river and hills under a bright sky strip. The picker is a
cream nine-piece window with wooden edges, cells of a plaque with 0 to 3
stars, an unknown-level plaque and a padlock.
"""

import functools
import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter, ImageOps

from gen import art
from gen.registry import output

W, H = 1024, 768
S = art.SUPERSAMPLE
DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
DISTRICTS = (("oldTownPoly.dat", "oldtown"), ("castlePoly.dat", "castle"), ("chinaPoly.dat", "china"),
             ("museumPoly.dat", "museum"), ("cityPoly.dat", "city"))
GOLD = (250, 200, 60)


def _poly(name):
    pts = {}
    with open(os.path.join(DATA, name), encoding="ascii") as f:
        for line in f:
            line = line.strip()
            if line.startswith("point"):
                key, val = line.split("=")
                x, y = (int(float(v)) for v in val.split(","))
                pts[int(key.strip()[5:])] = (x, y)
    return [pts[k] for k in sorted(pts)]


# The cars' road segments (start, end, control; None for a straight road), in
# the order the routes drive them: the five routes make one loop across the town.
ROAD_SEGMENTS = (
    ((475, 780), (490, 452), None), ((490, 452), (505, 437), (496, 439)), ((505, 437), (664, 363), None),
    ((664, 363), (694, 359), (680, 358)), ((694, 359), (1060, 355), None),
    ((1060, 349), (705, 350), None), ((705, 350), (670, 341), (687, 350)), ((670, 341), (553, 271), None),
    ((553, 271), (557, 243), (545, 263)), ((557, 243), (662, 157), (598, 192)),
    ((646, 162), (536, 245), (593, 188)), ((536, 245), (435, 299), (508, 270)), ((435, 299), (396, 295), (421, 306)),
    ((396, 295), (238, 219), None),
    ((243, 225), (395, 311), None), ((395, 311), (389, 333), (405, 320)), ((389, 333), (343, 366), None),
    ((343, 366), (311, 376), (330, 370)), ((311, 376), (-60, 450), None),
    ((-60, 460), (327, 381), (129, 415)), ((327, 381), (363, 386), (345, 379)), ((363, 386), (458, 433), None),
    ((458, 433), (474, 466), (476, 441)), ((474, 466), (458, 790), None),
)


def _curve(seg, steps=24):
    (x1, y1), (x2, y2), m = seg
    mx, my = m if m else ((x1 + x2) / 2, (y1 + y2) / 2)
    out = []
    for i in range(steps + 1):
        p = i / steps
        out.append((x1 + 2 * p * (mx - x1) + p * p * (x1 - 2 * mx + x2), y1 + 2 * p * (my - y1) + p * p * (y1 - 2 * my + y2)))
    return out


def _star_shape(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def _road_mask():
    mask = Image.new("L", (W, H), 0)
    d = ImageDraw.Draw(mask)
    for seg in ROAD_SEGMENTS:
        d.line(_curve(seg), fill=255, width=30)
    return mask


def _houses(d, poly, tint, rng, count):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).polygon(poly, fill=255)
    # Nothing is built on the road.
    mask.paste(0, (0, 0), _road_mask())
    placed = 0
    tries = 0
    while placed < count and tries < count * 30:
        tries += 1
        x, y = rng.uniform(min(xs) + 20, max(xs) - 40), rng.uniform(min(ys) + 20, max(ys) - 30)
        if mask.getpixel((int(x), int(y))) == 0 or mask.getpixel((int(x + 26), int(y + 22))) == 0:
            continue
        w, h = rng.uniform(18, 30), rng.uniform(14, 22)
        wall = art.lighter(tint, rng.uniform(0.1, 0.4))
        roof = art.darker(tint if rng.random() < 0.5 else art.BRICK_RED, rng.uniform(0.1, 0.3))
        d.rectangle((x * S, y * S, (x + w) * S, (y + h) * S), fill=wall, outline=art.darker(tint, 0.5), width=S)
        d.polygon([((x - 3) * S, y * S), ((x + w / 2) * S, (y - h * 0.6) * S), ((x + w + 3) * S, y * S)],
                  fill=roof, outline=art.darker(roof, 0.4))
        d.rectangle(((x + w / 2 - 3) * S, (y + h - 7) * S, (x + w / 2 + 3) * S, (y + h) * S),
                    fill=art.DARK_BROWN)
        placed += 1


@functools.lru_cache(maxsize=None)
def _ground():
    """The town without its name signs (shared: callers copy before drawing)."""
    rng = random.Random(2801)
    big = Image.new("RGB", (W * S, H * S), (134, 190, 98))
    d = ImageDraw.Draw(big)
    # Meadow texture.
    for _ in range(900):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(2, 7)
        d.ellipse(((x - r) * S, (y - r) * S, (x + r) * S, (y + r) * S),
                  fill=art.mix((134, 190, 98), (104, 168, 80), rng.random()))
    # Sky strip with hills at the top.
    sky = art.vertical_gradient((W * S, 60 * S), art.SKY_BLUE, art.lighter(art.SKY_BLUE, 0.5))
    big.paste(sky, (0, 0))
    for i in range(7):
        cx = i * 170 + rng.uniform(-30, 30)
        d.ellipse(((cx - 130) * S, 30 * S, (cx + 130) * S, 110 * S), fill=art.mix((98, 160, 80), (80, 140, 70), i % 2))
    # River along the middle band.
    river = [(x, 430 + 10 * math.sin(x / 70.0)) for x in range(-10, W + 20, 10)]
    d.line([(x * S, y * S) for x, y in river], fill=(80, 150, 210), width=22 * S)
    d.line([(x * S, (y - 4) * S) for x, y in river], fill=(150, 200, 240), width=4 * S)
    # Districts.
    for name, tint_name in DISTRICTS:
        poly = _poly(name)
        tint = art.DISTRICT_TINTS[tint_name]
        ground = art.mix(tint, art.CREAM, 0.55)
        d.polygon([(x * S, y * S) for x, y in poly], fill=ground)
        d.line([(x * S, y * S) for x, y in poly + poly[:1]], fill=art.darker(tint, 0.35), width=4 * S, joint="curve")
        _houses(d, poly, tint, rng, 26)
    # The loop road the map's cars drive, traced along their route segments.
    road = (214, 196, 160)
    edge = (150, 130, 100)
    for width, colour in ((22, edge), (17, road)):
        for seg in ROAD_SEGMENTS:
            d.line([(x * S, y * S) for x, y in _curve(seg)], fill=colour, width=width * S, joint="curve")
    for seg in ROAD_SEGMENTS:
        pts = _curve(seg)
        for i in range(0, len(pts) - 1, 2):
            d.line([(pts[i][0] * S, pts[i][1] * S), (pts[i + 1][0] * S, pts[i + 1][1] * S)], fill=(246, 240, 220),
                   width=S)
    # Park lawn (the park picture is drawn over it).
    d.rounded_rectangle((372 * S, 256 * S, 638 * S, 424 * S), 30 * S, fill=(110, 176, 84),
                        outline=(70, 120, 50), width=3 * S)
    return big.resize((W, H), Image.LANCZOS).convert("RGBA")


def _map():
    """The town with every district's name sign, as the story pictures it."""
    img = _ground().copy()
    _name_signs(img)
    return img.convert("RGB")


def _stage_positions():
    """The districts' anchors from data/stages.dat, in stage order: the game
    draws each district's stars and star count around its anchor."""
    out = []
    with open(os.path.join(DATA, "stages.dat"), encoding="ascii") as f:
        for line in f:
            line = line.strip()
            if line.startswith("position"):
                x, y = (int(v) for v in line.split("=")[1].split(","))
                out.append((x, y))
    return out


def _district_names():
    with open(os.path.join(DATA, "..", "txt", "en", "stages.txt"), encoding="utf-8") as f:
        return [line.strip() for line in f][:5]


def _sign(title):
    """A district's name on a small wooden sign."""
    fnt = art.font("Zavur", 24)
    tw = int(ImageDraw.Draw(Image.new("L", (1, 1))).textlength(title, font=fnt))
    w, h = tw + 36, 40
    sign = art.rounded_panel((w, h), fill=WOOD, radius=12)
    art.draw_text_centered(sign, (0, 0, w - 4, h - 4), title, fnt, art.CREAM + (255,),
                           shadow=art.darker(WOOD, 0.5) + (255,))
    return sign


def _name_signs(img):
    """Each district's sign, under the stars and the star count the game draws
    at its anchor: centred on the middle of the district's outline across and
    88 pixels below the anchor, where the map draws its own signs."""
    for (name, _), (ax, ay), title in zip(DISTRICTS, _stage_positions(), _district_names()):
        poly = _poly(name)
        cx = (min(p[0] for p in poly) + max(p[0] for p in poly)) // 2
        sign = _sign(title)
        img.alpha_composite(sign, (cx - sign.width // 2, ay + 88 - sign.height // 2))


# The map's background carries no signs: the game draws them over the clouds.
@output("gfx/gui/mapa/back.jpg")
def back(path):
    art.save_jpeg(_ground().convert("RGB"), path)


for _i in range(5):
    def _make_sign(path, i=_i):
        art.save_png(_sign(_district_names()[i]), path)
    output("gfx/gui/mapa/sign%d.png" % (_i + 1))(_make_sign)


def _locked(name):
    """A locked district as the map shows it: its own ground in slate greys,
    cut to its outline, covering the outline's bounding box."""
    poly = _poly(name)
    x0, y0 = min(p[0] for p in poly), min(p[1] for p in poly)
    x1, y1 = max(p[0] for p in poly), max(p[1] for p in poly)
    w, h = x1 - x0 + 1, y1 - y0 + 1
    grey = ImageOps.grayscale(_ground().crop((x0, y0, x1 + 1, y1 + 1)))
    img = ImageOps.colorize(grey, black=(52, 54, 62), white=(178, 180, 188)).convert("RGBA")
    mask = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(mask).polygon([((x - x0) * S, (y - y0) * S) for x, y in poly], fill=255)
    img.putalpha(mask.resize((w, h), Image.LANCZOS))
    return img


for _i, (_file, _) in enumerate(DISTRICTS):
    def _make_locked(path, name=_file):
        art.save_png(_locked(name), path)
    output("gfx/gui/mapa/locked%d.png" % (_i + 1))(_make_locked)


@output("gfx/gui/mapa/lock.png")
def map_lock(path):
    art.save_png(_padlock(1.5), path)


# The story's page about the road through the districts shows the town as the
# map paints it, cut to a story scene (1024 x 563) with both rows of signs.
@output("gfx/story/map.jpg")
def story_map(path):
    img = _map().convert("RGBA")
    # The game draws the park over its lawn; the story's picture paints it.
    d = ImageDraw.Draw(img)
    d.ellipse((455, 300, 560, 370), fill=(110, 170, 220, 255), outline=(70, 120, 50, 255), width=3)
    rng = random.Random(77)
    for _ in range(11):
        x, y, r = rng.uniform(395, 615), rng.uniform(272, 405), rng.uniform(13, 20)
        if 440 < x < 575 and 290 < y < 380:
            continue
        d.ellipse((x - r, y - r, x + r, y + r), fill=(70, 140, 60, 255), outline=(50, 100, 40, 255), width=2)
    scene = img.convert("RGB").crop((0, 110, W, 673)).convert("RGBA")
    # A morning sky over the town, as on the story's other pages, fading into
    # the districts' upper edges.
    sky = art.vertical_gradient((W, 100), art.SKY_BLUE, art.lighter(art.SKY_BLUE, 0.45), "RGBA")
    fade = Image.linear_gradient("L").resize((W, 100)).point(lambda v: 255 if v < 150 else (255 - v) * 255 // 105)
    sky.putalpha(fade)
    scene.alpha_composite(sky, (0, 0))
    art.save_jpeg(scene.convert("RGB"), path)


def _plate():
    return art.rounded_panel((190, 96), fill=(168, 120, 72), radius=26)


@output("gfx/gui/mapa/podprzycisk.png")
def podprzycisk(path):
    art.save_png(_plate(), path)


def _park(size, rebuilt, lit):
    w, h = size
    rng = random.Random(2802 + rebuilt)
    big = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    grass = (120, 190, 90) if rebuilt else (150, 160, 96)
    d.rounded_rectangle((4 * S, 4 * S, (w - 4) * S, (h - 4) * S), 28 * S, fill=grass,
                        outline=(70, 110, 50), width=3 * S)
    d.ellipse((w * 0.35 * S, h * 0.3 * S, w * 0.65 * S, h * 0.7 * S), fill=(90, 160, 220) if rebuilt else (120, 120, 100))
    for _ in range(14):
        x, y = rng.uniform(20, w - 20), rng.uniform(20, h - 20)
        if w * 0.33 < x < w * 0.67 and h * 0.28 < y < h * 0.72:
            continue
        r = rng.uniform(10, 18)
        leaf = (70, 150, 60) if rebuilt else (120, 110, 70)
        d.ellipse(((x - r) * S, (y - r) * S, (x + r) * S, (y + r) * S), fill=leaf, outline=art.darker(leaf, 0.3))
    img = big.resize(size, Image.LANCZOS)
    if lit:
        glow = Image.new("RGBA", size, (255, 250, 200, 70))
        img = Image.composite(Image.alpha_composite(img, glow), img, img.split()[3])
        ImageDraw.Draw(img).rounded_rectangle((2, 2, w - 3, h - 3), 28, outline=GOLD + (255,), width=4)
    return img


for _name, _rebuilt, _lit in (("parkOld0", 0, 0), ("parkNew0", 1, 0), ("parkOld1", 0, 1), ("parkNew1", 1, 1)):
    def _make(path, rebuilt=_rebuilt, lit=_lit):
        art.save_png(_park((272, 174), rebuilt, lit), path)
    output("gfx/gui/mapa/%s.png" % _name)(_make)


@output("gfx/gui/mapa/roofs.png")
def roofs(path):
    # Tree tops along the park's roads, over the park's edge.
    img = Image.new("RGBA", (W * S, 300 * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    rng = random.Random(2803)
    for x in list(range(380, 640, 46)):
        for y in (64, 256):
            r = rng.uniform(12, 16)
            d.ellipse(((x - r) * S, (y - r) * S, (x + r) * S, (y + r) * S), fill=(60, 130, 56, 255),
                      outline=(40, 90, 40, 255), width=S)
    art.save_png(img.resize((W, 300), Image.LANCZOS), path)


@output("gfx/gui/mapa/rainbow.png")
def rainbow(path):
    w, h = 300, 150
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    colours = [(230, 60, 60), (240, 150, 50), (240, 220, 70), (90, 190, 80), (70, 140, 220), (140, 90, 200)]
    for i, c in enumerate(colours):
        r = (140 - i * 9) * S
        d.arc((w * S / 2 - r, h * S - r, w * S / 2 + r, h * S + r), 180, 360, fill=c + (255,), width=9 * S)
    art.save_png(img.resize((w, h), Image.LANCZOS).filter(ImageFilter.GaussianBlur(1.5)), path)


def _star(size, fill):
    w = size
    big = Image.new("RGBA", (w * S, w * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    c = w * S / 2
    d.polygon(_star_shape(c, c * 1.05, c * 0.95, c * 0.42), fill=art.darker(fill, 0.45) + (255,))
    d.polygon(_star_shape(c, c, c * 0.86, c * 0.38), fill=fill + (255,))
    d.polygon(_star_shape(c * 0.92, c * 0.9, c * 0.4, c * 0.18), fill=art.lighter(fill, 0.5) + (255,))
    return big.resize((w, w), Image.LANCZOS)


@output("gfx/gui/mapa/star.png")
def map_star(path):
    art.save_png(_star(48, GOLD), path)


def _plated_button(label, colour, mirrored):
    """The map's corner buttons carry their wooden plate: the map draws its
    plates under the clouds, and the buttons over them cover the plates
    exactly (each button is centred on its plate), so a passing cloud goes
    under plate and button alike."""
    plate = _plate()
    if mirrored:
        plate = ImageOps.mirror(plate)
    cells = []
    for state in art.BUTTON_STATES:
        cell = plate.copy()
        cell.alpha_composite(art.button_cell((160, 56), label, colour, state), (9 if mirrored else 21, 22))
        cells.append(cell)
    return art.strip(cells)


@output("gfx/gui/mapa/btnPlay.png")
def btn_play(path):
    art.save_png(_plated_button("Play", art.LEAF_GREEN, False), path)


@output("gfx/gui/mapa/btnPark.png")
def btn_park(path):
    art.save_png(_plated_button("Park", art.SKY_BLUE, True), path)


# --- the level picker -------------------------------------------------------------

WOOD = (150, 96, 52)
PAPER = (250, 238, 206)
EDGE = 24


def _frame_source():
    """A whole framed panel; the nine pieces are cut from it."""
    n = 3 * EDGE
    big = Image.new("RGBA", (n * S, n * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.rounded_rectangle((0, 0, n * S - 1, n * S - 1), 18 * S, fill=WOOD + (255,))
    d.rounded_rectangle((4 * S, 4 * S, n * S - 4 * S, n * S - 4 * S), 14 * S, outline=art.lighter(WOOD, 0.3) + (255,),
                        width=2 * S)
    d.rectangle((EDGE * S, EDGE * S, 2 * EDGE * S, 2 * EDGE * S), fill=PAPER + (255,))
    d.rectangle(((EDGE - 3) * S, (EDGE - 3) * S, (2 * EDGE + 3) * S, (2 * EDGE + 3) * S),
                outline=art.darker(WOOD, 0.3) + (255,), width=3 * S)
    d.rectangle((EDGE * S, EDGE * S, 2 * EDGE * S, 2 * EDGE * S), fill=PAPER + (255,))
    return big.resize((n, n), Image.LANCZOS)


PIECES = {"ul": (0, 0), "up": (1, 0), "ur": (2, 0), "left": (0, 1), "center": (1, 1), "right": (2, 1),
          "ld": (0, 2), "down": (1, 2), "rd": (2, 2)}

# The centre piece is stretched over the whole inside of the window, whose
# cells fill only its upper rows: at the size of the old town's window (800 x
# 510, the others stretch it by about a tenth) it carries a faint skyline
# along the foot, so the paper below the cells is a picture, not a blank.
CENTRE = (800, 510)


def _centre_piece():
    w, h = CENTRE
    img = Image.new("RGBA", (w * S, h * S), PAPER + (255,))
    d = ImageDraw.Draw(img)
    rng = random.Random(512)
    ink = art.mix(PAPER, WOOD, 0.16)
    far = art.mix(PAPER, WOOD, 0.08)
    for colour, base, low, high, step in ((far, 0.74, 40, 110, (46, 90)), (ink, 0.84, 24, 80, (38, 70))):
        x = -20.0
        while x < w:
            bw = rng.uniform(*step)
            top = h * base - rng.uniform(low, high)
            d.rectangle((x * S, top * S, (x + bw) * S, h * S), fill=colour)
            if rng.random() < 0.45:  # a pointed roof or a small tower
                d.polygon([(x * S, top * S), ((x + bw / 2) * S, (top - bw * 0.45) * S), ((x + bw) * S, top * S)],
                          fill=colour)
            x += bw + rng.uniform(-6, 10)
    # A few windows lit in the near row and lanterns strung above the roofs.
    lamp = art.mix(PAPER, art.SUN_YELLOW, 0.35)
    for _ in range(40):
        x, y = rng.uniform(10, w - 10), rng.uniform(h * 0.8, h - 16)
        d.rectangle((x * S, y * S, (x + 7) * S, (y + 9) * S), fill=lamp)
    pts = [(x, h * 0.6 + 14 * math.sin(x / w * math.pi * 4)) for x in range(0, w + 1, 8)]
    d.line([(x * S, y * S) for x, y in pts], fill=far, width=2 * S)
    for i in range(4, len(pts), 9):
        x, y = pts[i]
        d.ellipse(((x - 6) * S, y * S, (x + 6) * S, (y + 14) * S), fill=lamp)
    return img.resize((w, h), Image.LANCZOS)


@output("gfx/gui/window/center.png")
def centre_piece(path):
    art.save_png(_centre_piece(), path)


for _piece, (_cx, _cy) in PIECES.items():
    if _piece == "center":
        continue

    def _cut(path, cx=_cx, cy=_cy):
        src = _frame_source()
        art.save_png(src.crop((cx * EDGE, cy * EDGE, (cx + 1) * EDGE, (cy + 1) * EDGE)), path)
    output("gfx/gui/window/%s.png" % _piece)(_cut)


@output("gfx/gui/window/buttonpanel.png")
def button_panel(path):
    art.save_png(art.rounded_panel((220, 100), fill=WOOD, radius=22), path)


CELL = (116, 120)  # stage 5 sets its cells 118 apart: the hit boxes must not overlap


def _plaque(fill):
    w, h = 104, 96
    return art.rounded_panel((w, h), fill=fill, radius=16)


for _n in range(5):
    def _level(path, n=_n):
        art.save_png(Image.new("RGBA", CELL, (0, 0, 0, 0)), path)
    output("gfx/gui/stageView/level%d.png" % _n)(_level)


for _n in range(4):
    def _stars(path, n=_n):
        img = _plaque((246, 214, 140))
        for i in range(3):
            st = _star(30, GOLD if i < n else (170, 160, 150))
            img.alpha_composite(st, (10 + i * 29, 30 + (-8 if i == 1 else 0)))
        art.save_png(img, path)
    output("gfx/gui/stageView/star%d.png" % _n)(_stars)


@output("gfx/gui/stageView/unknown.png")
def unknown(path):
    img = _plaque((190, 186, 176))
    art.draw_text_centered(img, (0, 0, img.width - 6, img.height - 6), "?", art.font("Zavur", 54),
                           (110, 104, 96, 255), shadow=(255, 255, 255, 160))
    art.save_png(img, path)


def _padlock(scale):
    """A gold padlock, 44 x 52 at scale 1."""
    w, h = round(44 * scale), round(52 * scale)
    k = S * scale
    big = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.arc((8 * k, 2 * k, 36 * k, 34 * k), 180, 360, fill=(120, 120, 130, 255), width=round(6 * k))
    d.line((10 * k, 18 * k, 10 * k, 24 * k), fill=(120, 120, 130, 255), width=round(6 * k))
    d.line((34 * k, 18 * k, 34 * k, 24 * k), fill=(120, 120, 130, 255), width=round(6 * k))
    d.rounded_rectangle((2 * k, 22 * k, 42 * k, 50 * k), 6 * k, fill=(230, 176, 50, 255),
                        outline=(140, 96, 30, 255), width=round(2 * k))
    d.ellipse((18 * k, 30 * k, 26 * k, 38 * k), fill=(90, 60, 20, 255))
    d.rectangle((20 * k, 36 * k, 24 * k, 44 * k), fill=(90, 60, 20, 255))
    return big.resize((w, h), Image.LANCZOS)


@output("gfx/gui/stageView/lock.png")
def lock(path):
    art.save_png(_padlock(1), path)


@output("gfx/gui/stageView/button.png")
def close_button(path):
    art.save_png(art.button_cell((150, 52), "Close", art.BRICK_RED), path)
