"""The story scenes' pictures, the hero pick's panel and hero buttons, and the
credits screen's background.

Story scenes are comic panels that fit between the black bands of a story
page (y 95 to 658), so the full-width scenes are 1024 x 563 and are placed by
their centre at (512, 376). Pictures named "-Girl" / "-Boy" are the two hero
variants the story files reach through "#HERO#".

The credits background is a cream scroll down the middle on exact black: the
picture is masked, so the black lets the options window show through, and the
credits' black lines stay readable on the scroll.
"""

import math
import random

from PIL import Image, ImageDraw, ImageFilter

from gen import art
from gen.registry import output

W, H = 1024, 768
SCENE = (1024, 563)
S = art.SUPERSAMPLE

HEROES = {
    # hair, clothes, trousers or skirt
    "Girl": ((150, 78, 40), art.PLUM, art.darker(art.PLUM, 0.3)),
    "Boy": ((92, 60, 36), art.SKY_BLUE, art.darker(art.DARK_BROWN, 0.1)),
}


def _rgba(c, a=255):
    return tuple(c[:3]) + (a,)


def _hero(name, size, cheer=False):
    """A hero standing, toolbox in hand (or both arms up when cheering)."""
    w, h = size
    hair, shirt, legs = HEROES[name]
    skin = (246, 206, 170)
    big = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    cx = w * S // 2
    u = h * S / 100  # one hundredth of the height
    outline = _rgba(art.DARK_BROWN)
    # Legs and shoes.
    for side in (-1, 1):
        x = cx + side * 7 * u
        d.rounded_rectangle((x - 4 * u, 62 * u, x + 4 * u, 93 * u), 2 * u, fill=_rgba(legs), outline=outline,
                            width=S)
        d.ellipse((x - 6 * u, 90 * u, x + 6 * u, 97 * u), fill=_rgba(art.DARK_BROWN))
    # Body: a dress for the girl, a shirt for the boy.
    if name == "Girl":
        d.polygon([(cx - 10 * u, 34 * u), (cx + 10 * u, 34 * u), (cx + 18 * u, 70 * u), (cx - 18 * u, 70 * u)],
                  fill=_rgba(shirt), outline=outline)
    else:
        d.rounded_rectangle((cx - 13 * u, 34 * u, cx + 13 * u, 66 * u), 5 * u, fill=_rgba(shirt), outline=outline,
                            width=S)
    # Arms.
    for side in (-1, 1):
        sx = cx + side * 12 * u
        if cheer:
            ex, ey = cx + side * 24 * u, 14 * u
        else:
            ex, ey = cx + side * 20 * u, 60 * u
        d.line([(sx, 38 * u), (ex, ey)], fill=_rgba(shirt), width=int(6 * u))
        d.ellipse((ex - 3.5 * u, ey - 3.5 * u, ex + 3.5 * u, ey + 3.5 * u), fill=_rgba(skin), outline=outline,
                  width=S)
    if not cheer:
        # The toolbox in the right hand.
        bx, by = cx + 20 * u, 63 * u
        d.rounded_rectangle((bx - 9 * u, by, bx + 9 * u, by + 11 * u), 2 * u, fill=_rgba(art.BRICK_RED),
                            outline=outline, width=S)
        d.arc((bx - 5 * u, by - 5 * u, bx + 5 * u, by + 5 * u), 180, 360, fill=outline, width=int(1.5 * u))
    # Head, hair and face.
    d.ellipse((cx - 11 * u, 8 * u, cx + 11 * u, 32 * u), fill=_rgba(skin), outline=outline, width=S)
    if name == "Girl":
        d.chord((cx - 12 * u, 6 * u, cx + 12 * u, 26 * u), 180, 360, fill=_rgba(hair))
        for side in (-1, 1):  # pigtails
            px = cx + side * 14 * u
            d.ellipse((px - 4 * u, 14 * u, px + 4 * u, 28 * u), fill=_rgba(hair), outline=outline, width=S)
    else:
        d.chord((cx - 12 * u, 5 * u, cx + 12 * u, 24 * u), 180, 360, fill=_rgba(art.LEAF_GREEN))  # cap
        d.rectangle((cx, 13 * u, cx + 16 * u, 16 * u), fill=_rgba(art.darker(art.LEAF_GREEN, 0.2)))
    for side in (-1, 1):
        ex = cx + side * 4.5 * u
        d.ellipse((ex - 1.2 * u, 18 * u, ex + 1.2 * u, 21 * u), fill=_rgba(art.DARK_BROWN))
    d.arc((cx - 5 * u, 19 * u, cx + 5 * u, 27 * u), 20, 160, fill=outline, width=int(1.2 * u))
    return big.resize(size, Image.LANCZOS)


def _lantern_glow(img, x, y, r, strength=200):
    glow = Image.new("L", img.size, 0)
    ImageDraw.Draw(glow).ellipse((x - r, y - r, x + r, y + r), fill=strength)
    glow = glow.filter(ImageFilter.GaussianBlur(r / 2))
    layer = Image.new("RGBA", img.size, art.SUN_YELLOW + (0,))
    layer.putalpha(glow)
    img.alpha_composite(layer)


def _lantern(d, x, y, u, lit):
    body = art.SUN_YELLOW if lit else art.GREY
    d.line([(x, y - 6 * u), (x, y - 14 * u)], fill=_rgba(art.DARK_BROWN), width=max(1, int(u)))
    d.rounded_rectangle((x - 5 * u, y - 6 * u, x + 5 * u, y + 8 * u), 2 * u, fill=_rgba(body),
                        outline=_rgba(art.DARK_BROWN), width=max(1, int(u // 2)))


def _town(tint, seed, sky_top, sky_bottom, lanterns_lit):
    """A street scene: skyline, a row of lamp posts, lanterns lit or not."""
    img = art.skyline_background(SCENE, tint, seed, sky_top=sky_top, sky_bottom=sky_bottom).convert("RGBA")
    d = ImageDraw.Draw(img)
    d.rectangle((0, SCENE[1] - 40, SCENE[0], SCENE[1]), fill=_rgba(art.darker(tint, 0.45)))
    for i in range(6):
        x = 90 + i * 170
        d.rectangle((x - 3, SCENE[1] - 190, x + 3, SCENE[1] - 40), fill=_rgba(art.DARK_BROWN))
        if lanterns_lit:
            _lantern_glow(img, x, SCENE[1] - 196, 40)
            d = ImageDraw.Draw(img)
        _lantern(d, x, SCENE[1] - 196, 3, lanterns_lit)
    return img


def _comic_frame(img, border=8):
    """A cream comic-panel border around a picture."""
    w, h = img.size
    out = Image.new("RGBA", (w, h), art.CREAM + (255,))
    out.paste(img.crop((border, border, w - border, h - border)), (border, border))
    ImageDraw.Draw(out).rectangle((0, 0, w - 1, h - 1), outline=_rgba(art.DARK_BROWN), width=3)
    return out


def _park(size, state):
    """The old park: 'quiet' (grey, rubbish), 'clean' (green, bare) or
    'rebuilt' (green, benches, fountain, flowers, lanterns)."""
    w, h = size
    rng = random.Random({"quiet": 3, "clean": 5, "rebuilt": 7}[state])
    grey = state == "quiet"
    sky = art.greyed(art.SKY_BLUE) if grey else art.SKY_BLUE
    grass = art.greyed(art.LEAF_GREEN) if grey else art.LEAF_GREEN
    img = art.vertical_gradient(size, art.lighter(sky, 0.2), art.CREAM, "RGBA")
    d = ImageDraw.Draw(img)
    d.rectangle((0, int(h * 0.55), w, h), fill=_rgba(grass))
    # Trees: bare when quiet, leafy otherwise.
    for i in range(4):
        tx = int(w * (0.12 + 0.25 * i))
        ty = int(h * 0.55)
        d.rectangle((tx - 6, ty - 90, tx + 6, ty + 10), fill=_rgba(art.DARK_BROWN))
        if grey:
            for k in (-1, 1):
                d.line([(tx, ty - 70), (tx + k * 30, ty - 110)], fill=_rgba(art.DARK_BROWN), width=5)
        else:
            d.ellipse((tx - 48, ty - 170, tx + 48, ty - 70), fill=_rgba(art.darker(art.LEAF_GREEN, 0.15)),
                      outline=_rgba(art.darker(art.LEAF_GREEN, 0.45)), width=3)
    if grey:
        for _ in range(9):  # rubbish heaps
            x, y = rng.uniform(30, w - 30), rng.uniform(h * 0.65, h * 0.92)
            d.ellipse((x - 22, y - 10, x + 22, y + 10), fill=_rgba(art.darker(art.GREY, 0.3)))
    if state == "rebuilt":
        fx, fy = w // 2, int(h * 0.72)
        d.ellipse((fx - 80, fy - 24, fx + 80, fy + 24), fill=_rgba(art.lighter(art.SKY_BLUE, 0.3)),
                  outline=_rgba(art.GREY), width=5)
        d.rectangle((fx - 8, fy - 70, fx + 8, fy), fill=_rgba(art.GREY))
        for k in range(-2, 3):
            d.arc((fx - 40 + k * 6, fy - 110, fx + 40 + k * 6, fy - 30), 200, 340,
                  fill=_rgba(art.lighter(art.SKY_BLUE, 0.5)), width=3)
        for _ in range(40):  # flowers
            x, y = rng.uniform(10, w - 10), rng.uniform(h * 0.6, h * 0.97)
            c = rng.choice([art.BRICK_RED, art.SUN_YELLOW, art.PLUM, art.WHITE])
            d.ellipse((x - 5, y - 5, x + 5, y + 5), fill=_rgba(c))
        for bx in (int(w * 0.2), int(w * 0.8)):  # benches
            d.rectangle((bx - 50, int(h * 0.8), bx + 50, int(h * 0.8) + 10), fill=_rgba(art.BRICK_RED))
            d.rectangle((bx - 50, int(h * 0.8) - 26, bx + 50, int(h * 0.8) - 18), fill=_rgba(art.BRICK_RED))
    return img


def _festival(size):
    """The finished town at night, strung with lanterns."""
    img = _town(art.DISTRICT_TINTS["oldtown"], 31, (30, 40, 90), (120, 80, 120), True)
    d = ImageDraw.Draw(img)
    w, h = size
    for row in range(2):
        y0 = 80 + row * 60
        pts = [(x, y0 + 30 * math.sin(x / w * math.pi * 3)) for x in range(0, w + 1, 8)]
        d.line(pts, fill=_rgba(art.DARK_BROWN), width=2)
        for i in range(0, len(pts), 8):
            x, y = pts[i]
            c = [art.SUN_YELLOW, art.BRICK_RED, art.PLUM, art.LEAF_GREEN][(i // 8 + row) % 4]
            d.ellipse((x - 9, y, x + 9, y + 22), fill=_rgba(c), outline=_rgba(art.DARK_BROWN))
    return img


# --- story scenes -------------------------------------------------------------

@output("gfx/story/town-dim.jpg")
def town_dim(path):
    art.save_jpeg(_town(art.greyed(art.DISTRICT_TINTS["oldtown"]), 11, (70, 80, 110), (150, 140, 140), False), path)


@output("gfx/story/town-morning.jpg")
def town_morning(path):
    art.save_jpeg(_town(art.DISTRICT_TINTS["oldtown"], 11, art.SKY_BLUE, art.lighter(art.SUN_YELLOW, 0.5), False),
                  path)


@output("gfx/story/park-quiet.png")
def park_quiet(path):
    art.save_png(_comic_frame(_park((460, 300), "quiet")), path)


@output("gfx/story/park-clean.jpg")
def park_clean(path):
    art.save_jpeg(_park(SCENE, "clean"), path)


@output("gfx/story/park-rebuilt.jpg")
def park_rebuilt(path):
    art.save_jpeg(_park(SCENE, "rebuilt"), path)


@output("gfx/story/festival.jpg")
def festival(path):
    art.save_jpeg(_festival(SCENE), path)


@output("gfx/story/lantern.png")
def lantern(path):
    w, h = 180, 240
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    _lantern_glow(img, w // 2, h // 2 + 10, 60, 230)
    d = ImageDraw.Draw(img)
    _lantern(d, w // 2, h // 2, 6, True)
    art.save_png(img, path)


def _hero_output(kind, cheer):
    for name in HEROES:
        def make(path, name=name):
            art.save_png(_hero(name, (260, 400), cheer), path)
        make.__qualname__ = f"hero_{kind}_{name}"
        output(f"gfx/story/hero-{kind}-{name}.png")(make)


_hero_output("stand", False)
_hero_output("cheer", True)


# --- hero pick ------------------------------------------------------------------

@output("gfx/gui/heroPick/back.png")
def hero_pick_back(path):
    art.save_png(art.rounded_panel((700, 600), fill=art.darker(art.PLUM, 0.25), radius=40), path)


def _hero_card(name):
    card = art.rounded_panel((210, 300), fill=art.CREAM, radius=24)
    card.alpha_composite(_hero(name, (170, 262)), (16, 14))
    return card


@output("gfx/gui/heroPick/girl.png")
def hero_pick_girl(path):
    art.save_png(_hero_card("Girl"), path)


@output("gfx/gui/heroPick/boy.png")
def hero_pick_boy(path):
    art.save_png(_hero_card("Boy"), path)


# --- credits ------------------------------------------------------------------------

@output("gfx/gui/credits/back.jpg")
def credits_back(path):
    img = Image.new("RGB", (W, H), (0, 0, 0))
    scroll_w = 560
    x0 = (W - scroll_w) // 2
    paper = art.vertical_gradient((scroll_w, H), art.lighter(art.CREAM, 0.3), art.CREAM)
    mask = Image.new("L", (scroll_w, H), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, -40, scroll_w - 1, H + 40), 30, fill=255)
    img.paste(paper, (x0, 0), mask)
    d = ImageDraw.Draw(img)
    # A brown rim, so the scroll's edge against the masked black reads as an
    # edge and not as the JPEG's ringing.
    d.rounded_rectangle((x0, -40, x0 + scroll_w - 1, H + 40), 30, outline=art.DARK_BROWN, width=4)
    for side in (x0 + 14, x0 + scroll_w - 15):
        d.line([(side, 0), (side, H)], fill=art.darker(art.CREAM, 0.2), width=3)
    art.save_jpeg(img, path, quality=95)
