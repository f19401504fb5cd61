"""The park's people: walkers (a man, a woman, a woman with her dog), two
children skipping rope and a boy waving, as short frame cycles.

A walker's frames are 64 x 64 with the feet at (32, 56), the game's handle.
Unmirrored pictures walk to the left: the A set comes towards the viewer (face
seen), the B set goes away (back of the head); the game mirrors both for
walking right. Both sets of a walker hold eight frames of one stride.
Children are 182 x 128 with the feet at (91, 118), the boy 60 x 60 with the
feet at (30, 52).
"""

import math

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

S = art.SUPERSAMPLE
SKIN = (240, 200, 160)
OUTLINE = (60, 40, 30, 255)

# hair, top, legs, long hair
WALKERS = {
    "man": ((92, 60, 36), art.SKY_BLUE, (60, 60, 80), False),
    "woman": ((150, 78, 40), art.PLUM, (90, 60, 100), True),
    "girl-dog": ((230, 190, 90), art.LEAF_GREEN, (70, 110, 60), True),
}


def _c(colour):
    return tuple(colour) + (255,)


def _figure(d, fx, fy, height, hair, top, legs, long_hair, facing, phase, bob=0.0, arm_up=None):
    """A figure standing on (fx, fy) in supersampled units; facing 'front', 'back' or 'side'."""
    u = height / 50.0
    swing = math.sin(phase)
    fy -= abs(math.cos(phase)) * 1.2 * u + bob * u
    hip = (fx, fy - 20 * u)
    # Legs.
    for k in (1, -1):
        foot = (fx + k * swing * 7 * u, fy)
        d.line([hip, foot], fill=_c(art.darker(legs, 0.1 if k > 0 else 0.3)), width=int(5 * u))
        d.ellipse((foot[0] - 3.5 * u, foot[1] - 2 * u, foot[0] + 2.5 * u, foot[1] + 1.5 * u), fill=(50, 40, 36, 255))
    # Body.
    shoulder_y = fy - 38 * u
    d.rounded_rectangle((fx - 8 * u, shoulder_y, fx + 8 * u, fy - 17 * u), 5 * u, fill=_c(top),
                        outline=OUTLINE, width=max(1, int(u)))
    # Arms swing against the legs.
    for k in (1, -1):
        if arm_up is not None and k == 1:
            hand = (fx - 13 * u, shoulder_y - 9 * u + arm_up * 4 * u)
        else:
            hand = (fx - k * swing * 7 * u, fy - 21 * u)
        d.line([(fx, shoulder_y + 3 * u), hand], fill=_c(art.darker(top, 0.2)), width=int(4 * u))
        d.ellipse((hand[0] - 2 * u, hand[1] - 2 * u, hand[0] + 2 * u, hand[1] + 2 * u), fill=_c(SKIN))
    # Head.
    hx, hy, r = fx, shoulder_y - 7 * u, 7 * u
    if long_hair:
        d.rounded_rectangle((hx - r - 1 * u, hy - 2 * u, hx + r + 1 * u, hy + 9 * u), 3 * u, fill=_c(hair))
    d.ellipse((hx - r, hy - r, hx + r, hy + r), fill=_c(SKIN), outline=OUTLINE, width=max(1, int(u)))
    if facing == "back":
        d.ellipse((hx - r, hy - r, hx + r, hy + r * 0.9), fill=_c(hair))
    else:
        d.chord((hx - r, hy - r - 1 * u, hx + r, hy + r * 0.6), 180, 360, fill=_c(hair))
        # Eyes and smile looking left (the game mirrors for the right).
        for ex in (hx - 4.5 * u, hx - 0.5 * u):
            d.ellipse((ex - 1 * u, hy + 0.5 * u, ex + 1 * u, hy + 2.5 * u), fill=(40, 30, 30, 255))
        d.arc((hx - 5 * u, hy + 1 * u, hx, hy + 5 * u), 20, 160, fill=(150, 60, 50, 255), width=max(1, int(u)))


def _dog(d, x, y, u, phase):
    body = (150, 100, 60, 255)
    swing = math.sin(phase)
    for k in (1, -1):
        for lx in (x - 6 * u, x + 5 * u):
            d.line([(lx, y - 5 * u), (lx + k * swing * 2.5 * u, y)], fill=(110, 70, 40, 255), width=int(2.5 * u))
    d.ellipse((x - 9 * u, y - 11 * u, x + 8 * u, y - 4 * u), fill=body, outline=OUTLINE, width=max(1, int(u)))
    d.ellipse((x - 14 * u, y - 15 * u, x - 5 * u, y - 7 * u), fill=body, outline=OUTLINE, width=max(1, int(u)))
    d.ellipse((x - 16 * u, y - 11 * u, x - 12 * u, y - 8 * u), fill=(40, 30, 30, 255))
    d.line([(x + 8 * u, y - 9 * u), (x + 12 * u, y - 13 * u - swing * 2 * u)], fill=body, width=int(2 * u))


def _walker(name, facing, frame):
    hair, top, legs, long_hair = WALKERS[name]
    n = 64 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    phase = 2 * math.pi * frame / 8
    fx = 32 * S if name != "girl-dog" else 40 * S
    if name == "girl-dog":
        # The dog trots ahead on its lead.
        d.line([(fx - 6 * S, 35 * S), (14 * S, 46 * S)], fill=(80, 50, 30, 255), width=S)
        _dog(d, 16 * S, 56 * S, S, phase + 1.0)
    _figure(d, fx, 56 * S, 50 * S, hair, top, legs, long_hair, "front" if facing == "A" else "back", phase)
    return img.resize((64, 64), Image.LANCZOS)


for _name in WALKERS:
    for _set in ("A", "B"):
        for _f in range(8):
            def _make_walker(path, name=_name, facing=_set, f=_f):
                art.save_png(_walker(name, facing, f), path)
            output("gfx/gui/park/anims/%s-%s-%d.png" % (_name, _set, _f + 1))(_make_walker)


def _child(frame):
    w, h = 182, 128
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # The rope turns once over the five frames; the child jumps as it passes under.
    a = 2 * math.pi * frame / 5
    lift = max(0.0, -math.cos(a)) * 8
    fx, fy = 91 * S, 118 * S
    rope_y = fy - 30 * S - 34 * S * math.cos(a)
    hands_y = fy - 30 * S - lift * S
    rope = [(fx + (2 * t / 20 - 1) * 16 * S, hands_y + (rope_y - hands_y) * (1 - (2 * t / 20 - 1) ** 2))
            for t in range(21)]
    d.line(rope, fill=(200, 60, 60, 255), width=2 * S, joint="curve")
    _figure(d, fx, fy, 52 * S, (190, 110, 60), art.SUN_YELLOW, (200, 90, 110), True, "front", 0.0, bob=lift)
    return img.resize((w, h), Image.LANCZOS)


for _f in range(5):
    def _make_child(path, f=_f):
        art.save_png(_child(f), path)
    output("gfx/gui/park/anims/child-%d.png" % (_f + 1))(_make_child)


def _boy(frame):
    img = Image.new("RGBA", (60 * S, 60 * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    _figure(d, 30 * S, 52 * S, 46 * S, (80, 50, 30), art.BRICK_RED, (60, 70, 110), False, "front", 0.0,
            arm_up=math.sin(2 * math.pi * frame / 4))
    return img.resize((60, 60), Image.LANCZOS)


for _f in range(4):
    def _make_boy(path, f=_f):
        art.save_png(_boy(f), path)
    output("gfx/gui/park/anims/boy-%d.png" % (_f + 1))(_make_boy)
