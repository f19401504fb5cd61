"""The park: a town park that the player rebuilds from a run-down, littered
place into a finished garden over nine building phases.

The sky and the lawn with its paths lie behind everything; every park object
is one or more sprites drawn with its top-left corner at a fixed point and a
depth (the sprite's foot line, so things lower on the screen stand in front).
OBJECTS below is the one table of objects: the pictures are drawn from it and
data/parkObjects.dat is written from it (run this file, see the end), so the
sprites, their points and the data always agree. Each offered object gets an
offer button: a cream plaque (a pink one for rubbish to clear) with the
object's picture on it, the price bar standing on its lower part.
"""

import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from gen import art  # noqa: E402

S = 4
GUI = "gfx/gui/park/"
OBJ = GUI + "objects/"
BARK = (112, 78, 48)
LEAF = art.LEAF_GREEN
DEAD = (128, 112, 84)
WOOD = (170, 112, 62)
STONE = (168, 164, 156)
WATER = (92, 160, 214)
RUST = (150, 84, 46)


def _c(c, a=255):
    return tuple(c) + (a,)


class Sprite:
    """A w x h RGBA sprite drawn at S times its size, then scaled down."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        return [(x * S, y * S) for x, y in pts]

    def box(self, x0, y0, x1, y1):
        return (x0 * S, y0 * S, x1 * S, y1 * S)

    def rect(self, x0, y0, x1, y1, fill, outline=True, r=0):
        o = _c(art.darker(fill, 0.4)) if outline else None
        if r:
            self.d.rounded_rectangle(self.box(x0, y0, x1, y1), r * S, fill=_c(fill), outline=o, width=S)
        else:
            self.d.rectangle(self.box(x0, y0, x1, y1), fill=_c(fill), outline=o, width=S)

    def ellipse(self, x0, y0, x1, y1, fill, outline=True, a=255):
        o = _c(art.darker(fill, 0.35), a) if outline else None
        self.d.ellipse(self.box(x0, y0, x1, y1), fill=_c(fill, a), outline=o, width=S)

    def poly(self, pts, fill, outline=True):
        self.d.polygon(self._p(pts), fill=_c(fill), outline=_c(art.darker(fill, 0.4)) if outline else None)

    def line(self, pts, fill, width=2):
        self.d.line(self._p(pts), fill=_c(fill), width=int(width * S), joint="curve")

    def shadow(self, cx, cy, rx, ry):
        self.ellipse(cx - rx, cy - ry, cx + rx, cy + ry, (30, 40, 20), outline=False, a=70)

    def done(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


# --- pieces ------------------------------------------------------------------

def crown(s, cx, cy, r, colour, rng, puffs=7):
    s.ellipse(cx - r, cy - r * 0.8, cx + r, cy + r * 0.8, art.darker(colour, 0.15))
    for _ in range(puffs):
        a = rng.uniform(0, 2 * math.pi)
        px, py, pr = cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.45, r * rng.uniform(0.35, 0.55)
        s.ellipse(px - pr, py - pr, px + pr, py + pr, art.mix(colour, art.WHITE, rng.uniform(0, 0.25)), outline=False)
    s.ellipse(cx - r * 0.45, cy - r * 0.6, cx - r * 0.05, cy - r * 0.25, art.lighter(colour, 0.4), outline=False)


def tree(w, h, colour=LEAF, seed=1, dead=False):
    rng = random.Random(seed)
    s = Sprite(w, h)
    s.shadow(w / 2, h - 6, w * 0.35, 6)
    tw = max(6, w * 0.1)
    s.poly([(w / 2 - tw, h - 6), (w / 2 - tw * 0.6, h * 0.45), (w / 2 + tw * 0.6, h * 0.45), (w / 2 + tw, h - 6)], BARK)
    if dead:
        for k in range(5):
            a = -math.pi / 2 + (k - 2) * 0.45
            x2, y2 = w / 2 + math.cos(a) * h * 0.42, h * 0.5 + math.sin(a) * h * 0.42
            s.line([(w / 2, h * 0.52), (x2, y2)], DEAD, 3.5)
            s.line([(x2, y2), (x2 + rng.uniform(-14, 14), y2 - 12)], DEAD, 2)
    else:
        crown(s, w / 2, h * 0.38, min(w * 0.46, h * 0.36), colour, rng)
    return s.done()


def bench(broken=False):
    s = Sprite(100, 50)
    s.shadow(50, 44, 44, 5)
    seat = DEAD if broken else WOOD
    for x in (14, 80):
        s.rect(x, 26, x + 5, 46, (70, 70, 76))
    if broken:
        s.poly([(6, 28), (60, 20), (62, 25), (8, 33)], seat)
        s.poly([(58, 30), (96, 38), (94, 43), (56, 35)], seat)
        s.rect(10, 8, 50, 13, seat)
    else:
        s.rect(6, 24, 94, 30, seat, r=2)
        s.rect(8, 8, 92, 13, seat, r=2)
        s.rect(8, 15, 92, 20, seat, r=2)
    return s.done()


def bags():
    rng = random.Random(7)
    s = Sprite(90, 60)
    s.shadow(45, 54, 42, 6)
    for k, (x, y, r) in enumerate([(22, 38, 18), (50, 40, 20), (72, 42, 15), (38, 24, 15), (60, 24, 13)]):
        c = art.mix((60, 62, 70), (90, 92, 100), rng.random())
        s.ellipse(x - r, y - r, x + r, y + r, c)
        s.line([(x - 3, y - r), (x, y - r - 5), (x + 3, y - r)], (40, 40, 44), 2)
    s.line([(8, 52), (20, 50)], (200, 190, 150), 2)
    return s.done()


def tyres():
    s = Sprite(70, 50)
    s.shadow(35, 45, 32, 5)
    for x, y in ((20, 34), (48, 34), (34, 18)):
        s.ellipse(x - 16, y - 12, x + 16, y + 12, (38, 38, 40))
        s.ellipse(x - 7, y - 5, x + 7, y + 5, (90, 100, 70), outline=False)
    return s.done()


def scrap():
    rng = random.Random(12)
    s = Sprite(120, 80)
    s.shadow(60, 72, 56, 7)
    for _ in range(9):
        x, y, w, h = rng.uniform(6, 80), rng.uniform(22, 56), rng.uniform(18, 36), rng.uniform(10, 20)
        s.poly([(x, y + h), (x + 4, y), (x + w, y + rng.uniform(-4, 4)), (x + w - 3, y + h)],
               art.mix(RUST, (120, 120, 124), rng.random()))
    s.line([(30, 30), (70, 8)], (110, 110, 116), 3)
    return s.done()


def branches():
    s = Sprite(130, 50)
    s.shadow(65, 42, 60, 6)
    s.line([(8, 38), (120, 28)], BARK, 7)
    for x, dy in ((30, -16), (55, 14), (80, -18), (100, 10)):
        s.line([(x, 35), (x + 14, 35 + dy)], BARK, 3)
        s.ellipse(x + 8, 30 + dy, x + 22, 40 + dy, (150, 140, 70), outline=False)
    return s.done()


def crates():
    s = Sprite(90, 70)
    s.shadow(45, 64, 42, 5)
    for x0, y0, x1, y1 in ((6, 30, 46, 64), (44, 36, 84, 64), (22, 4, 60, 34)):
        s.rect(x0, y0, x1, y1, DEAD)
        s.line([(x0, y0), (x1, y1)], art.darker(DEAD, 0.3), 2)
        s.line([(x1, y0), (x0, y1)], art.darker(DEAD, 0.3), 2)
    return s.done()


def cart():
    s = Sprite(110, 70)
    s.shadow(55, 64, 50, 5)
    s.poly([(10, 22), (96, 30), (90, 52), (16, 50)], RUST)
    s.ellipse(20, 44, 42, 66, (50, 50, 52))
    s.ellipse(68, 48, 84, 64, (50, 50, 52))
    s.line([(96, 30), (108, 14)], (90, 90, 96), 3)
    return s.done()


def weeds():
    rng = random.Random(13)
    s = Sprite(110, 50)
    for _ in range(26):
        x = rng.uniform(6, 104)
        s.line([(x, 46), (x + rng.uniform(-10, 10), rng.uniform(6, 30))], art.mix((120, 130, 50), (90, 110, 40), rng.random()), 2)
    for _ in range(5):
        x = rng.uniform(10, 100)
        s.ellipse(x - 4, 8, x + 4, 16, (170, 150, 60), outline=False)
    return s.done()


def sign(broken=True):
    s = Sprite(60, 80)
    s.shadow(30, 74, 20, 4)
    s.rect(27, 30, 33, 76, BARK)
    if broken:
        s.poly([(4, 12), (52, 22), (48, 42), (2, 32)], DEAD)
        s.line([(12, 24), (40, 34)], (200, 60, 140), 3)
        s.line([(14, 32), (30, 22)], (60, 120, 200), 3)
    return s.done()


def stump():
    s = Sprite(80, 60)
    s.shadow(40, 54, 34, 5)
    s.rect(24, 24, 56, 54, BARK, r=4)
    s.ellipse(24, 18, 56, 30, (190, 160, 110))
    s.line([(56, 40), (74, 22)], DEAD, 3)
    s.line([(24, 36), (8, 16)], DEAD, 3)
    return s.done()


def flowers(w, h, seed):
    rng = random.Random(seed)
    s = Sprite(w, h)
    s.ellipse(2, h * 0.3, w - 2, h - 2, (120, 86, 56))
    s.ellipse(6, h * 0.28, w - 6, h - 8, (86, 150, 64), outline=False)
    for _ in range(int(w * h / 60)):
        x, y = rng.uniform(10, w - 10), rng.uniform(h * 0.3, h - 10)
        c = rng.choice([art.BRICK_RED, art.SUN_YELLOW, art.PLUM, (250, 140, 180), art.WHITE])
        s.ellipse(x - 4, y - 4, x + 4, y + 4, c)
        s.ellipse(x - 1.5, y - 1.5, x + 1.5, y + 1.5, art.SUN_YELLOW, outline=False)
    return s.done()


def lamp(h=120):
    s = Sprite(30, h)
    s.shadow(15, h - 4, 10, 3)
    s.rect(13, 22, 17, h - 4, (50, 60, 70))
    s.rect(8, h - 10, 22, h - 3, (50, 60, 70))
    s.poly([(5, 22), (25, 22), (21, 6), (9, 6)], (250, 230, 150))
    s.poly([(4, 6), (26, 6), (15, 0)], (50, 60, 70))
    return s.done()


def fountain():
    s = Sprite(120, 100)
    s.shadow(60, 90, 56, 8)
    s.ellipse(4, 56, 116, 94, STONE)
    s.ellipse(12, 60, 108, 86, WATER)
    s.rect(54, 30, 66, 72, STONE)
    s.ellipse(36, 26, 84, 40, STONE)
    for dx in (-22, -10, 10, 22):
        s.line([(60, 24), (60 + dx * 0.6, 10), (60 + dx, 60)], (180, 220, 250), 2)
    s.ellipse(55, 4, 65, 24, (200, 230, 255), outline=False)
    return s.done()


def house(w, h, wall, roof, chimney_x, chimney_top):
    s = Sprite(w, h)
    s.shadow(w / 2, h - 5, w * 0.48, 6)
    top = h * 0.42
    s.rect(chimney_x - 6, chimney_top, chimney_x + 6, top + 10, art.BRICK_RED)
    s.rect(8, top, w - 8, h - 6, wall)
    s.poly([(0, top + 4), (w / 2, 6), (w, top + 4)], roof)
    s.rect(w / 2 - 10, h - 36, w / 2 + 10, h - 6, art.darker(WOOD, 0.2))
    for wx in (w * 0.22, w * 0.72):
        s.rect(wx - 9, top + 14, wx + 9, top + 30, (250, 230, 150))
    return s.done()


def kiosk(w, h, awning):
    s = Sprite(w, h)
    s.shadow(w / 2, h - 5, w * 0.48, 6)
    s.rect(8, h * 0.35, w - 8, h - 6, art.CREAM)
    s.rect(14, h * 0.45, w - 14, h * 0.65, (120, 90, 60))
    for k in range(6):
        x0 = 4 + k * (w - 8) / 6
        s.poly([(x0, h * 0.2), (x0 + (w - 8) / 6, h * 0.2), (x0 + (w - 8) / 6, h * 0.38), (x0, h * 0.38)],
               awning if k % 2 == 0 else art.WHITE)
    s.rect(w * 0.52 - 5, 6, w * 0.52 + 5, h * 0.22, (90, 90, 96))
    return s.done()


def swings():
    s = Sprite(120, 90)
    s.shadow(60, 84, 54, 5)
    s.line([(10, 86), (24, 8), (38, 86)], art.BRICK_RED, 4)
    s.line([(82, 86), (96, 8), (110, 86)], art.BRICK_RED, 4)
    s.line([(24, 8), (96, 8)], art.BRICK_RED, 4)
    for x in (46, 74):
        s.line([(x - 6, 8), (x - 6, 60)], (80, 80, 80), 1.5)
        s.line([(x + 6, 8), (x + 6, 60)], (80, 80, 80), 1.5)
        s.rect(x - 9, 60, x + 9, 65, art.SUN_YELLOW)
    return s.done()


def magic_tree():
    s = Sprite(150, 160)
    rng = random.Random(27)
    s.shadow(75, 152, 50, 6)
    s.poly([(66, 154), (70, 70), (80, 70), (86, 154)], BARK)
    crown(s, 75, 62, 60, (150, 110, 200), rng, 9)
    for _ in range(14):
        x, y = rng.uniform(30, 120), rng.uniform(20, 100)
        s.ellipse(x - 3, y - 3, x + 3, y + 3, (255, 240, 160), outline=False)
    return s.done()


def gazebo():
    s = Sprite(140, 130)
    s.shadow(70, 122, 64, 7)
    s.ellipse(10, 100, 130, 126, STONE)
    for x in (20, 52, 88, 120):
        s.rect(x - 3, 50, x + 3, 112, art.WHITE)
    s.poly([(2, 54), (70, 6), (138, 54)], art.PLUM)
    s.ellipse(64, 0, 76, 12, art.SUN_YELLOW)
    return s.done()


def statue():
    s = Sprite(60, 110)
    s.shadow(30, 104, 26, 4)
    s.rect(10, 70, 50, 104, STONE)
    s.ellipse(20, 10, 40, 30, (200, 196, 186))
    s.poly([(18, 70), (22, 30), (38, 30), (42, 70)], (200, 196, 186))
    s.line([(38, 36), (54, 14)], (200, 196, 186), 4)
    return s.done()


def bridge():
    s = Sprite(120, 56)
    s.d.arc(s.box(6, 14, 114, 90), 180, 360, fill=_c(WOOD), width=8 * S)
    for x in range(14, 110, 14):
        s.line([(x, 14 + abs(x - 60) * 0.35), (x, 2 + abs(x - 60) * 0.35)], art.darker(WOOD, 0.2), 2.5)
    s.d.arc(s.box(6, 2, 114, 78), 180, 360, fill=_c(art.darker(WOOD, 0.2)), width=3 * S)
    return s.done()


def sandbox():
    s = Sprite(120, 60)
    s.shadow(60, 54, 56, 5)
    s.rect(6, 16, 114, 54, WOOD)
    s.rect(12, 20, 108, 48, (240, 214, 150), outline=False)
    s.poly([(30, 40), (50, 40), (44, 28)], art.BRICK_RED)
    s.ellipse(70, 30, 86, 44, art.SKY_BLUE)
    return s.done()


def carousel():
    s = Sprite(150, 130)
    s.shadow(75, 122, 70, 7)
    s.ellipse(8, 96, 142, 126, (200, 80, 80))
    s.rect(72, 30, 78, 110, art.SUN_YELLOW)
    for k, x in enumerate((26, 56, 94, 124)):
        s.line([(x, 40), (x, 100)], (220, 220, 220), 2)
        s.ellipse(x - 12, 76, x + 12, 96, [art.WHITE, art.SKY_BLUE, art.SUN_YELLOW, art.PLUM][k])
    s.poly([(4, 44), (75, 4), (146, 44)], art.BRICK_RED)
    for x in range(10, 146, 22):
        s.ellipse(x - 5, 40, x + 5, 50, art.WHITE)
    return s.done()


def cart_ice():
    s = Sprite(90, 80)
    s.shadow(45, 74, 40, 5)
    s.rect(10, 34, 80, 64, (250, 200, 220), r=4)
    s.ellipse(10, 56, 30, 76, (60, 60, 66))
    s.ellipse(60, 56, 80, 76, (60, 60, 66))
    s.rect(43, 6, 47, 36, (90, 90, 96))
    s.poly([(14, 14), (76, 14), (45, 0)], art.SKY_BLUE)
    s.ellipse(36, 38, 54, 56, art.CREAM)
    return s.done()


def bandstand():
    s = Sprite(140, 120)
    s.shadow(70, 112, 64, 6)
    s.rect(6, 86, 134, 112, art.CREAM)
    for x in (16, 50, 90, 124):
        s.rect(x - 3, 40, x + 3, 88, art.WHITE)
    s.poly([(0, 44), (70, 2), (140, 44)], art.LEAF_GREEN)
    s.line([(20, 80), (120, 80)], art.BRICK_RED, 2)
    return s.done()


def arch():
    s = Sprite(90, 100)
    rng = random.Random(38)
    s.shadow(45, 94, 40, 4)
    s.d.arc(s.box(8, 6, 82, 100), 180, 360, fill=_c((90, 140, 60)), width=7 * S)
    s.line([(11, 52), (11, 96)], (90, 140, 60), 7)
    s.line([(79, 52), (79, 96)], (90, 140, 60), 7)
    for _ in range(16):
        a = rng.uniform(math.pi, 2 * math.pi)
        x, y = 45 + math.cos(a) * 37, 53 + math.sin(a) * 47
        s.ellipse(x - 5, y - 5, x + 5, y + 5, rng.choice([(250, 140, 180), art.WHITE, art.BRICK_RED]))
    return s.done()


def duck_house():
    s = Sprite(70, 60)
    s.rect(10, 40, 60, 50, WOOD)
    s.rect(18, 18, 52, 40, art.SUN_YELLOW)
    s.poly([(12, 20), (35, 2), (58, 20)], art.BRICK_RED)
    s.ellipse(28, 24, 42, 36, (60, 40, 20))
    s.ellipse(2, 44, 20, 56, art.WHITE)
    s.ellipse(14, 42, 22, 49, art.WHITE)
    return s.done()


def picnic():
    s = Sprite(110, 60)
    s.shadow(55, 54, 50, 5)
    s.rect(10, 20, 100, 30, WOOD, r=2)
    s.rect(4, 40, 40, 46, WOOD, r=2)
    s.rect(70, 40, 106, 46, WOOD, r=2)
    s.line([(24, 30), (16, 54)], art.darker(WOOD, 0.3), 3)
    s.line([(86, 30), (94, 54)], art.darker(WOOD, 0.3), 3)
    s.rect(40, 12, 70, 20, (250, 250, 250), r=2)
    return s.done()


def birdhouse():
    s = Sprite(40, 100)
    s.rect(18, 30, 22, 98, BARK)
    s.rect(6, 14, 34, 40, art.SKY_BLUE)
    s.poly([(2, 16), (20, 0), (38, 16)], art.BRICK_RED)
    s.ellipse(15, 20, 25, 30, (40, 30, 20))
    return s.done()


def balloons():
    s = Sprite(70, 110)
    rng = random.Random(43)
    s.shadow(35, 104, 24, 4)
    s.rect(20, 80, 50, 104, (250, 220, 120), r=3)
    for k in range(6):
        x, y = rng.uniform(12, 58), rng.uniform(10, 50)
        s.line([(35, 80), (x, y + 10)], (120, 120, 120), 1)
        s.ellipse(x - 10, y - 12, x + 10, y + 12, [art.BRICK_RED, art.SKY_BLUE, art.SUN_YELLOW, art.PLUM,
                                                   art.LEAF_GREEN, (250, 140, 180)][k])
    return s.done()


def lanterns():
    s = Sprite(130, 60)
    s.line([(0, 10), (40, 26), (85, 22), (130, 8)], (70, 60, 50), 1.5)
    for k, (x, y) in enumerate(((20, 20), (50, 26), (80, 23), (110, 15))):
        s.line([(x, y), (x, y + 6)], (70, 60, 50), 1.5)
        s.ellipse(x - 8, y + 6, x + 8, y + 26, [art.SUN_YELLOW, (250, 140, 100), art.PLUM, art.SKY_BLUE][k])
    return s.done()


def wall():
    s = Sprite(300, 50)
    rng = random.Random(4)
    for row in range(3):
        for k in range(13):
            x = k * 24 - (12 if row % 2 else 0)
            if rng.random() < 0.12:
                continue
            s.rect(max(0, x), 8 + row * 14, min(300, x + 23), 21 + row * 14, art.mix(STONE, (140, 130, 120), rng.random()))
    return s.done()


def pond():
    s = Sprite(220, 100)
    s.ellipse(2, 6, 218, 96, (120, 100, 70))
    s.ellipse(10, 12, 210, 88, WATER)
    s.ellipse(40, 26, 120, 42, art.lighter(WATER, 0.35), outline=False)
    for x, y in ((170, 60), (60, 70)):
        s.ellipse(x - 10, y - 5, x + 10, y + 5, (90, 160, 80))
    return s.done()


def gate():
    s = Sprite(140, 90)
    s.rect(4, 20, 22, 88, STONE)
    s.rect(118, 20, 136, 88, STONE)
    s.d.arc(s.box(14, 2, 126, 80), 180, 360, fill=_c((60, 60, 66)), width=4 * S)
    for x in range(30, 116, 12):
        s.line([(x, 30), (x, 88)], (60, 60, 66), 2)
    return s.done()


def bushes(w, h, seed, colour=(80, 150, 66)):
    rng = random.Random(seed)
    s = Sprite(w, h)
    s.shadow(w / 2, h - 5, w * 0.48, 5)
    for k in range(int(w / 22)):
        x = 14 + k * (w - 28) / max(1, int(w / 22) - 1)
        r = rng.uniform(h * 0.3, h * 0.45)
        s.ellipse(x - r, h - 8 - 2 * r, x + r, h - 6, art.mix(colour, art.WHITE, rng.uniform(0, 0.2)))
    return s.done()


def mound():
    s = Sprite(160, 60)
    s.ellipse(4, 14, 156, 58, (110, 170, 80))
    for x, r in ((40, 10), (96, 14), (120, 8)):
        s.ellipse(x - r, 40 - r, x + r, 40 + r * 0.6, STONE)
    return s.done()


def pots():
    s = Sprite(150, 50)
    for k, x in enumerate(range(16, 150, 30)):
        s.poly([(x - 11, 26), (x + 11, 26), (x + 8, 46), (x - 8, 46)], (190, 110, 70))
        s.ellipse(x - 12, 6, x + 12, 28, [art.BRICK_RED, art.SUN_YELLOW, art.PLUM, (250, 140, 180), art.WHITE][k % 5])
    return s.done()


def hedge():
    s = Sprite(160, 50)
    s.rect(4, 10, 156, 46, (70, 140, 60), r=10)
    s.rect(10, 14, 150, 24, (100, 170, 80), outline=False, r=6)
    return s.done()


# --- the objects -----------------------------------------------------------------
# id: (kind, sprites [(make, x, y[, depth])], price, removes, better). The
# depth of a sprite is its foot line, y + height, unless given: flat ground
# (the pond, the mound) lies behind what stands on it, the lanterns hang in front.

R, B = "rubbish", "build"
OBJECTS = {
    1: (B, [(lambda: gate(), 440, 178)], 0, 0, 0),
    2: (B, [(lambda: tree(180, 230, seed=2), 16, 150)], 0, 0, 0),
    3: (B, [(lambda: tree(170, 220, (90, 160, 70), seed=3), 846, 138)], 0, 0, 0),
    4: (B, [(lambda: pond(), 190, 432, 440)], 0, 0, 0),
    5: (B, [(lambda: wall(), 600, 196)], 0, 0, 0),
    11: (B, [(lambda: mound(), 40, 560, 570)], 0, 0, 0),
    17: (B, [(lambda: bushes(160, 60, 17), 250, 200)], 0, 0, 0),
    18: (B, [(lambda: bushes(130, 50, 18, (70, 140, 70)), 880, 600)], 0, 0, 0),
    6: (R, [(lambda: bench(True), 480, 320)], 6, 0, 0),
    7: (R, [(lambda: bags(), 350, 520)], 5, 0, 0),
    8: (R, [(lambda: tyres(), 250, 350)], 7, 0, 0),
    9: (R, [(lambda: branches(), 50, 440)], 4, 0, 0),
    10: (R, [(lambda: crates(), 470, 540)], 5, 0, 0),
    12: (R, [(lambda: scrap(), 730, 290)], 8, 0, 0),
    13: (R, [(lambda: weeds(), 640, 570)], 6, 0, 0),
    14: (R, [(lambda: cart(), 860, 420)], 5, 0, 0),
    15: (R, [(lambda: sign(), 780, 520)], 4, 0, 0),
    16: (R, [(lambda: stump(), 330, 260)], 4, 0, 0),
    26: (B, [(lambda: tree(110, 140, seed=26), 300, 170), (lambda: tree(90, 120, (110, 180, 80), seed=261), 380, 200)],
         8, 0, 0),
    22: (B, [(lambda: house(140, 110, art.CREAM, WOOD, 74, 34), 610, 200)], 10, 0, 35),
    19: (B, [(lambda: flowers(110, 50, 19), 340, 530)], 7, 0, 0),
    20: (B, [(lambda: bench(), 480, 320)], 6, 0, 0),
    23: (B, [(lambda: lamp(), 450, 300), (lambda: lamp(), 700, 330)], 8, 0, 0),
    27: (B, [(lambda: magic_tree(), 862, 270)], 9, 0, 0),
    24: (B, [(lambda: kiosk(110, 90, art.BRICK_RED), 590, 430)], 8, 0, 37),
    25: (B, [(lambda: swings(), 240, 330)], 6, 0, 0),
    21: (B, [(lambda: fountain(), 470, 400)], 7, 0, 0),
    32: (B, [(lambda: pots(), 600, 590)], 9, 0, 0),
    29: (B, [(lambda: statue(), 150, 310)], 5, 0, 0),
    28: (B, [(lambda: gazebo(), 730, 270)], 6, 0, 0),
    31: (B, [(lambda: sandbox(), 40, 450)], 7, 0, 0),
    30: (B, [(lambda: bridge(), 250, 440)], 8, 0, 0),
    42: (B, [(lambda: hedge(), 740, 400)], 6, 0, 0),
    41: (B, [(lambda: birdhouse(), 940, 420)], 7, 0, 0),
    43: (B, [(lambda: balloons(), 800, 500)], 5, 0, 0),
    33: (B, [(lambda: carousel(), 150, 480)], 8, 0, 0),
    44: (B, [(lambda: lanterns(), 0, 150, 900)], 7, 0, 0),
    37: (B, [(lambda: kiosk(150, 110, art.SKY_BLUE), 575, 415)], 9, 24, 0),
    38: (B, [(lambda: arch(), 480, 520)], 5, 0, 0),
    34: (B, [(lambda: cart_ice(), 400, 560)], 8, 0, 0),
    36: (B, [(lambda: bandstand(), 170, 250)], 8, 0, 0),
    39: (B, [(lambda: duck_house(), 330, 460)], 7, 0, 0),
    40: (B, [(lambda: picnic(), 880, 520)], 9, 0, 0),
    35: (B, [(lambda: house(170, 140, (250, 220, 190), art.BRICK_RED, 88, 40), 596, 170)], 12, 22, 0),
}
OFFERED = {7, 6, 8, 12, 9, 10, 14, 13, 16, 15, 26, 22, 19, 20, 23, 27, 24, 25, 21, 32, 29, 28, 31, 30,
           42, 41, 43, 33, 44, 37, 38, 34, 36, 39, 40, 35}


def _sprite_path(oid, j):
    return f"{OBJ}obj-{oid}-{j}.png" if j > 1 else f"{OBJ}obj-{oid}.png"


def _sizes(oid):
    return [sprite[0]().size for sprite in OBJECTS[oid][1]]


def objects_text():
    """data/parkObjects.dat, in the data-file writer's form."""
    ids = sorted(OBJECTS)
    lines = ["objects {", f"\ti = {len(ids)}"]
    for k, oid in enumerate(ids, 1):
        kind, sprites, price, removes, better = OBJECTS[oid]
        lines += [f"\tobj{k} {{", f"\t\tobjects = {len(sprites)}", f"\t\tid = {oid}", f"\t\tprice = {price}",
                  f"\t\tremoves = {removes}",
                  f'\t\tbutton = "{OBJ}btn-{oid}.png"' if oid in OFFERED else '\t\tbutton = ""',
                  f"\t\ttoClean = {1 if kind == R else 0}", f"\t\tbetter = {better}"]
        for j, (sprite, (w, h)) in enumerate(zip(sprites, _sizes(oid)), 1):
            x, y = sprite[1], sprite[2]
            depth = sprite[3] if len(sprite) > 3 else y + h
            lines += [f'\t\tgfx{j} = "{_sprite_path(oid, j)}"', f"\t\tdrawXY{j} = {x}, {y}",
                      f"\t\tposition{j} = {depth}"]
        lines.append("\t}")
    lines += ["}", ""]
    return "\n".join(lines)


def _middle():
    img = Image.new("RGBA", (1, 26), (0, 0, 0, 0))
    for y in range(5, 26):
        img.putpixel((0, y), art.DARK_BROWN + (255,))
    return img


def offer_button(oid):
    kind, sprites, _, _, _ = OBJECTS[oid]
    plaque = (250, 206, 196) if kind == R else art.CREAM
    img = art.rounded_panel((90, 90), fill=plaque, radius=16)
    pic = sprites[0][0]()
    scale = min(66 / pic.width, 50 / pic.height, 1.6)
    pic = pic.resize((max(1, int(pic.width * scale)), max(1, int(pic.height * scale))), Image.LANCZOS)
    img.alpha_composite(pic, ((86 - pic.width) // 2, 6 + (50 - pic.height) // 2))
    if kind == R:  # a little broom: this offer clears something away
        d = ImageDraw.Draw(img)
        d.line((66, 6, 80, 22), fill=(120, 80, 40, 255), width=3)
        d.polygon([(76, 20), (84, 14), (86, 28), (80, 30)], fill=(230, 190, 80, 255))
    return img


def _register():
    from gen.registry import output

    for oid, (_, sprites, _, _, _) in OBJECTS.items():
        for j, sprite in enumerate(sprites, 1):
            output(_sprite_path(oid, j))((lambda m: lambda path: art.save_png(m(), path))(sprite[0]))
        if oid in OFFERED:
            output(f"{OBJ}btn-{oid}.png")((lambda o: lambda path: art.save_png(offer_button(o), path))(oid))

    @output(GUI + "sky.jpg")
    def sky(path):
        img = art.vertical_gradient((1024, 768), (90, 160, 228), (236, 240, 226))
        art.save_jpeg(img, path)

    @output(GUI + "back.png")
    def back(path):
        w, h = 1024, 640
        big = Image.new("RGBA", (w * 2, h * 2), (0, 0, 0, 0))
        d = ImageDraw.Draw(big)
        rng = random.Random(150)
        # Far hills and the town's roofs behind the park.
        d.ellipse((-200 * 2, 0, 600 * 2, 220 * 2), fill=(150, 196, 130, 255))
        d.ellipse((400 * 2, 10 * 2, 1300 * 2, 240 * 2), fill=(136, 186, 120, 255))
        for k in range(22):
            x = k * 48 + rng.uniform(-8, 8)
            bh = rng.uniform(24, 46)
            c = art.mix(art.BRICK_RED, art.CREAM, rng.uniform(0.2, 0.6))
            d.rectangle((x * 2, (60 - bh) * 2, (x + 40) * 2, 70 * 2), fill=c + (255,))
            d.polygon([(x * 2 - 4, (60 - bh) * 2), ((x + 20) * 2, (40 - bh) * 2), ((x + 40) * 2 + 4, (60 - bh) * 2)],
                      fill=art.darker(art.BRICK_RED, 0.2) + (255,))
        # The lawn, and the paths that cross it.
        lawn = art.vertical_gradient((w * 2, (h - 50) * 2), (132, 192, 96), (96, 160, 70), "RGBA")
        big.alpha_composite(lawn, (0, 50 * 2))
        for _ in range(500):
            x, y = rng.uniform(0, w), rng.uniform(60, h)
            d.line((x * 2, y * 2, (x + rng.uniform(-2, 2)) * 2, (y - 5) * 2), fill=(80, 140, 60, 255), width=2)
        path_c = (226, 204, 160, 255)
        d.line([(0, 420 * 2), (300 * 2, 380 * 2), (520 * 2, 330 * 2), (760 * 2, 360 * 2), (1024 * 2, 330 * 2)],
               fill=path_c, width=34 * 2, joint="curve")
        d.line([(520 * 2, 100 * 2), (520 * 2, 330 * 2), (560 * 2, 640 * 2)], fill=path_c, width=30 * 2,
               joint="curve")
        d.ellipse((440 * 2, 280 * 2, 600 * 2, 380 * 2), fill=path_c)
        art.save_png(big.resize((w, h), Image.LANCZOS), path)

    @output(GUI + "first.png")
    def first(path):
        art.save_png(bushes(260, 90, 151, (60, 130, 56)), path)

    @output(GUI + "panelUp.png")
    def panel_up(path):
        art.save_png(art.top_panel_with_gold_sign(), path)

    @output(GUI + "panelDown.png")
    def panel_down(path):
        art.save_png(art.rounded_panel((470, 110), fill=art.mix(art.CREAM, WOOD, 0.35), radius=24, shadow=False),
                     path)

    @output(GUI + "leaves.png")
    def leaves(path):
        art.save_png(bushes(240, 120, 152, (70, 146, 60)), path)

    @output(GUI + "podprzycisk.png")
    def corner(path):
        art.save_png(bushes(250, 120, 153, (76, 150, 64)), path)

    @output(GUI + "panelik.png")
    def panelik(path):
        art.save_png(art.rounded_panel((180, 84), fill=art.mix(art.CREAM, WOOD, 0.2), radius=20), path)

    @output(GUI + "buyButton.png")
    def buy(path):
        art.save_png(art.button_cell((96, 70), "BUY", art.LEAF_GREEN), path)

    @output(GUI + "used.png")
    def used(path):
        s = Sprite(56, 56)
        s.ellipse(2, 2, 54, 54, art.LEAF_GREEN)
        s.line([(15, 29), (25, 39), (42, 17)], art.WHITE, 6)
        art.save_png(s.done(), path)

    # The price bar: the game hangs the ends and the middle at different
    # heights (left and middle 2 pixels above the bar's point, the right end 3
    # below), so each picture places the bar where the three meet, 21 high.
    def _bar(w, top, shape):
        s = Sprite(w, 26)
        if shape == "left":
            s.ellipse(0, top, 2 * w, top + 21, art.DARK_BROWN, outline=False)
        elif shape == "right":
            s.ellipse(-w, top, w, top + 21, art.DARK_BROWN, outline=False)
        else:
            s.rect(0, top, w, top + 21, art.DARK_BROWN, outline=False)
        return s.done()

    @output(GUI + "cash0.png")
    def cash0(path):
        art.save_png(_bar(12, 5, "left"), path)

    @output(GUI + "cash1.png")
    def cash1(path):
        art.save_png(_middle(), path)

    @output(GUI + "cash2.png")
    def cash2(path):
        art.save_png(_bar(12, 0, "right"), path)

    @output(GUI + "btnPlay.png")
    def btn_play(path):
        art.save_png(art.button_strip((150, 56), "Play", art.LEAF_GREEN), path)

    @output(GUI + "btnMap.png")
    def btn_map(path):
        art.save_png(art.button_strip((150, 56), "Map", art.SKY_BLUE), path)

    @output("sfx/soundfx/ambient1.ogg")
    def ambient(path):
        from gen import synth as sy
        n = sy.noise(12.0, 151, 700, 500, attack=1.5, decay=30.0)
        for k, t in enumerate((1.2, 3.4, 5.1, 7.8, 9.6)):  # birdsong chirps over the breeze
            for i in range(3):
                sy.add(n, sy.glide(2400 + 300 * ((k + i) % 3), 3200, 0.07), at=t + i * 0.11, gain=0.25)
        sy.write_ogg(sy.normalise_loudness(n, 0.05), path, quality=3)


if __name__ == "__main__":
    # resources/data/parkObjects.dat is this text; rerun after a change above.
    sys.stdout.write(objects_text())
else:
    _register()
