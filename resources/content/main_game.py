"""The level screen's pictures: the top and bottom HUD panels, the score bar,
the time glass, the corner backings, the power-up buttons of both heroes and
their plate, the match-type signs and button icons, the stars, the digits and
the panel captions, the chain line piece, the lightning pieces, the chip glows
and the spinning coin's 21 frames.

Sizes follow where the screen draws them: the top panel holds the level
number at x 190, the coin count round x 390 and the score bar from x 545 with
its stars at x 750 and 825; the power-up buttons stand 118 pixels apart from
x 180 at y 675; the match-type icons are exactly 93 x 94.
"""

import math

from PIL import Image, ImageDraw, ImageFilter

from gen import art
from gen.registry import output

S = art.SUPERSAMPLE
GUI = "gfx/gui/mainGame/"
GOLD = (240, 190, 50)
TYPE_COLOURS = {"swap": art.SKY_BLUE, "chain": art.PLUM, "group": art.LEAF_GREEN}
# Power-up slots: colour and symbol (hammer, vanish, crossfire, change, shuffle, lightning).
POWER_UPS = [
    ((196, 72, 52), "hammer"),
    ((128, 70, 140), "vanish"),
    ((230, 120, 30), "cross"),
    ((60, 150, 200), "change"),
    ((98, 178, 74), "shuffle"),
    ((250, 200, 60), "bolt"),
]


def _canvas(w, h):
    return Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))


def _shine(img, draw_fn, alpha, colour=art.WHITE):
    """A translucent touch over the picture (drawing straight on RGBA would
    replace the pixels underneath instead of lighting them)."""
    img.alpha_composite(art._translucent(img.size, draw_fn, colour, alpha))


def _down(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


def _star_points(cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + 180 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def _star(draw, cx, cy, r, fill=GOLD):
    draw.polygon(_star_points(cx, cy, r, r * 0.45), fill=fill + (255,),
                 outline=art.darker(fill, 0.45) + (255,), width=max(1, S))
    draw.polygon(_star_points(cx - r * 0.08, cy - r * 0.1, r * 0.45, r * 0.2), fill=art.lighter(fill, 0.5) + (255,))


# --- panels -----------------------------------------------------------------------

@output(GUI + "panelup.png")
def panel_up(path):
    art.save_png(art.top_panel_with_gold_sign(), path)


@output(GUI + "panelDown.png")
def panel_down(path):
    # Under the power-up bar only, so the corner backings beside it show.
    art.save_png(art.rounded_panel((780, 100), fill=art.mix(art.CREAM, art.DARK_BROWN, 0.12), radius=22,
                                   shadow=False), path)


@output(GUI + "podprzycisk.png")
def corner_right(path):
    art.save_png(art.rounded_panel((190, 96), fill=art.mix(art.CREAM, art.BRICK_RED, 0.25), radius=26), path)


@output(GUI + "podprzycisk2.png")
def corner_left(path):
    art.save_png(art.rounded_panel((230, 190), fill=art.mix(art.CREAM, art.SKY_BLUE, 0.3), radius=40), path)


@output(GUI + "podklad-bonus.png")
def plate(path):
    art.save_png(art.rounded_panel((48, 40), fill=art.mix(art.CREAM, art.DARK_BROWN, 0.25), radius=10,
                                   highlight=False), path)


@output(GUI + "tick.png")
def tick(path):
    img = _canvas(32, 32)
    d = ImageDraw.Draw(img)
    d.ellipse((S, S, 31 * S, 31 * S), fill=art.LEAF_GREEN + (255,), outline=art.darker(art.LEAF_GREEN, 0.4) + (255,),
              width=2 * S)
    d.line([(8 * S, 16 * S), (14 * S, 23 * S), (24 * S, 9 * S)], fill=art.WHITE + (255,), width=4 * S,
           joint="curve")
    art.save_png(_down(img, 32, 32), path)


# --- score bar ----------------------------------------------------------------------

BAR = (320, 44)


@output(GUI + "pasek0.png")
def bar_bottom(path):
    w, h = BAR[0] + 2, BAR[1] + 2
    img = _canvas(w, h)
    ImageDraw.Draw(img).rounded_rectangle((0, 0, w * S - 1, h * S - 1), 12 * S,
                                          fill=art.darker(art.DARK_BROWN, 0.1) + (230,))
    art.save_png(_down(img, w, h), path)


@output(GUI + "pasek1.png")
def bar_fill(path):
    w, h = BAR
    fill = art.vertical_gradient((w, h), art.lighter(art.SUN_YELLOW, 0.4), art.darker(art.SUN_YELLOW, 0.15), "RGBA")
    mask = Image.new("L", (w * S, h * S), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 2 * S, w * S - 1, h * S - 2 * S - 1), 11 * S, fill=255)
    fill.putalpha(_down(mask, w, h))
    art.save_png(fill, path)


@output(GUI + "pasek2.png")
def bar_frame(path):
    w, h = BAR[0] + 2, BAR[1] + 2
    img = _canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((S, S, w * S - S - 1, h * S - S - 1), 12 * S, outline=art.DARK_BROWN + (255,), width=3 * S)
    # Marks where the first and second stars are won.
    for x in (166, 240):
        d.line([(x * S, 6 * S), (x * S, (h - 6) * S)], fill=art.DARK_BROWN + (150,), width=2 * S)
    _shine(img, lambda m: m.rounded_rectangle((6 * S, 5 * S, (w - 6) * S, 14 * S), 5 * S, fill=255), 60)
    art.save_png(_down(img, w, h), path)


# --- time glass -----------------------------------------------------------------------

GLASS_H = 460


@output(GUI + "time-podklad.png")
def glass_back(path):
    art.save_png(art.rounded_panel((36, GLASS_H + 14), fill=art.mix(art.CREAM, art.DARK_BROWN, 0.2), radius=14,
                                   highlight=False), path)


@output(GUI + "timeLine.png")
def glass_fill(path):
    w, h = 24, GLASS_H
    img = art.vertical_gradient((w, h), art.lighter(art.SKY_BLUE, 0.3), art.darker(art.SKY_BLUE, 0.2), "RGBA")
    art.save_png(img, path)


@output(GUI + "timeBar.png")
def glass_marker(path):
    img = _canvas(26, 8)
    ImageDraw.Draw(img).rounded_rectangle((0, 0, 26 * S - 1, 8 * S - 1), 3 * S, fill=art.WHITE + (220,))
    art.save_png(_down(img, 26, 8), path)


@output(GUI + "glass.png")
def glass_front(path):
    w, h = 24, GLASS_H + 2
    img = _canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w * S - 1, h * S - 1), 10 * S, outline=art.WHITE + (200,), width=2 * S)
    _shine(img, lambda m: m.rounded_rectangle((4 * S, 6 * S, 9 * S, (h - 6) * S), 3 * S, fill=255), 90)
    art.save_png(_down(img, w, h), path)


@output(GUI + "timeOver.png")
def glass_plate(path):
    img = art.rounded_panel((56, 48), fill=art.mix(art.CREAM, art.SKY_BLUE, 0.3), radius=14)
    d = ImageDraw.Draw(img)
    # An hourglass.
    d.polygon([(18, 10), (36, 10), (27, 22), (36, 34), (18, 34), (27, 22)], fill=art.DARK_BROWN + (255,))
    d.polygon([(21, 30), (33, 30), (27, 24)], fill=art.SUN_YELLOW + (255,))
    art.save_png(img, path)


# --- power-up buttons ---------------------------------------------------------------

BUTTON = (104, 86)


def _symbol(d, kind, cx, cy, r, colour):
    fill = colour + (255,)
    w = max(2, r // 5)
    if kind == "hammer":
        d.line([(cx - r * 0.6, cy + r * 0.7), (cx + r * 0.3, cy - r * 0.2)], fill=fill, width=w)
        d.rounded_rectangle((cx - r * 0.1, cy - r * 0.9, cx + r * 0.9, cy - r * 0.1), r // 5, fill=fill)
    elif kind == "vanish":
        for k in range(3):
            rr = r * (0.9 - 0.3 * k)
            d.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), outline=fill, width=w)
    elif kind == "cross":
        d.line([(cx - r, cy), (cx + r, cy)], fill=fill, width=w * 2)
        d.line([(cx, cy - r), (cx, cy + r)], fill=fill, width=w * 2)
        d.ellipse((cx - r * 0.3, cy - r * 0.3, cx + r * 0.3, cy + r * 0.3), fill=fill)
    elif kind == "change":
        d.arc((cx - r, cy - r, cx + r, cy + r), 200, 340, fill=fill, width=w)
        d.arc((cx - r, cy - r, cx + r, cy + r), 20, 160, fill=fill, width=w)
        d.polygon([(cx + r * 0.9, cy - r * 0.6), (cx + r * 1.1, cy), (cx + r * 0.5, cy - r * 0.1)], fill=fill)
        d.polygon([(cx - r * 0.9, cy + r * 0.6), (cx - r * 1.1, cy), (cx - r * 0.5, cy + r * 0.1)], fill=fill)
    elif kind == "shuffle":
        for k, dy in enumerate((-0.5, 0, 0.5)):
            x0 = cx - r + (k % 2) * r * 0.3
            d.line([(x0, cy + dy * r), (x0 + r * 1.6, cy + dy * r)], fill=fill, width=w)
            d.polygon([(x0 + r * 1.6, cy + dy * r - w), (x0 + r * 1.9, cy + dy * r), (x0 + r * 1.6, cy + dy * r + w)],
                      fill=fill)
    else:  # bolt
        d.polygon([(cx + r * 0.2, cy - r), (cx - r * 0.5, cy + r * 0.1), (cx, cy + r * 0.1), (cx - r * 0.2, cy + r),
                   (cx + r * 0.5, cy - r * 0.1), (cx, cy - r * 0.1)], fill=fill)


def power_up_button(slot, charged, hero):
    colour, kind = POWER_UPS[slot]
    if not charged:
        colour = art.greyed(colour)
    w, h = BUTTON
    img = _canvas(w, h)
    d = ImageDraw.Draw(img)
    box = (2 * S, 2 * S, (w - 2) * S, (h - 2) * S)
    # The two heroes' sets differ in their frame: round for the heroine, squarer for the hero.
    radius = (h // 2 if hero == 0 else h // 5) * S
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius, fill=255)
    img.alpha_composite(art._fill_through(mask, art.vertical_gradient(img.size, art.lighter(colour, 0.35),
                                                                      art.darker(colour, 0.1))))
    rim = art.darker(colour, 0.45) if charged else (110, 110, 110)
    d.rounded_rectangle(box, radius, outline=rim + (255,), width=3 * S)
    _shine(img, lambda m: m.rounded_rectangle((8 * S, 6 * S, (w - 8) * S, (h // 2 - 4) * S), radius // 2, fill=255),
           60)
    _symbol(d, kind, w * S // 2, h * S // 2, 24 * S, art.WHITE if charged else (235, 235, 235))
    return _down(img, w, h)


def _register_power_ups():
    for p in range(6):
        for v in range(2):
            for hero, prefix in ((0, "fbonus_"), (1, "bonus_")):
                @output(f"{GUI}{prefix}{p}_{v}.png")
                def _button(path, p=p, v=v, hero=hero):
                    art.save_png(power_up_button(p, v == 0, hero), path)


_register_power_ups()


# --- match types ------------------------------------------------------------------------

def _type_symbol(d, kind, cx, cy, r, fill):
    w = max(2, int(r / 5))
    if kind == "swap":
        d.line([(cx - r, cy - r * 0.35), (cx + r * 0.7, cy - r * 0.35)], fill=fill, width=w)
        d.polygon([(cx + r * 0.6, cy - r * 0.75), (cx + r, cy - r * 0.35), (cx + r * 0.6, cy + r * 0.05)], fill=fill)
        d.line([(cx + r, cy + r * 0.35), (cx - r * 0.7, cy + r * 0.35)], fill=fill, width=w)
        d.polygon([(cx - r * 0.6, cy - r * 0.05), (cx - r, cy + r * 0.35), (cx - r * 0.6, cy + r * 0.75)], fill=fill)
    elif kind == "chain":
        pts = [(cx - r * 0.8, cy + r * 0.5), (cx - r * 0.25, cy - r * 0.4), (cx + r * 0.3, cy + r * 0.3),
               (cx + r * 0.8, cy - r * 0.5)]
        d.line(pts, fill=fill, width=w, joint="curve")
        for x, y in pts:
            d.ellipse((x - r * 0.22, y - r * 0.22, x + r * 0.22, y + r * 0.22), fill=fill)
    else:  # group
        for dx, dy in ((-0.45, -0.45), (0.45, -0.45), (-0.45, 0.45), (0.45, 0.45), (0, 0)):
            x, y = cx + dx * r, cy + dy * r
            d.ellipse((x - r * 0.3, y - r * 0.3, x + r * 0.3, y + r * 0.3), fill=fill)


def type_icon(kind, size):
    w, h = size
    colour = TYPE_COLOURS[kind]
    img = _canvas(w, h)
    d = ImageDraw.Draw(img)
    box = (2 * S, 2 * S, (w - 3) * S, (h - 3) * S)
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).ellipse(box, fill=255)
    img.alpha_composite(art._fill_through(mask, art.vertical_gradient(img.size, art.lighter(colour, 0.4),
                                                                      art.darker(colour, 0.15))))
    d.ellipse(box, outline=art.darker(colour, 0.45) + (255,), width=3 * S)
    _shine(img, lambda m: m.ellipse((w * S * 0.2, h * S * 0.08, w * S * 0.8, h * S * 0.42), fill=255), 55)
    _type_symbol(d, kind, w * S / 2, h * S / 2, min(w, h) * S * 0.3, art.WHITE + (255,))
    return _down(img, w, h)


def _register_types():
    for kind in TYPE_COLOURS:
        @output(f"{GUI}type_{kind}.png")
        def _icon(path, kind=kind):
            art.save_png(type_icon(kind, (93, 94)), path)

        @output(f"{GUI}tryb_{kind}.png")
        def _sign(path, kind=kind):
            art.save_png(type_icon(kind, (220, 220)), path)


_register_types()


# --- stars ------------------------------------------------------------------------------

def star_row(count):
    w, h = 34 * count + 8, 40
    img = _canvas(w, h)
    d = ImageDraw.Draw(img)
    for k in range(count):
        _star(d, (21 + 34 * k) * S, 21 * S, 17 * S)
    return _down(img, w, h)


@output(GUI + "stars0.png")
def stars_one(path):
    art.save_png(star_row(1), path)


@output(GUI + "stars1.png")
def stars_two(path):
    art.save_png(star_row(2), path)


@output(GUI + "stars2.png")
def stars_three(path):
    art.save_png(star_row(3), path)


@output(GUI + "star.png")
def star_sprite(path):
    img = _canvas(56, 56)
    _star(ImageDraw.Draw(img), 28 * S, 29 * S, 26 * S)
    art.save_png(_down(img, 56, 56), path)


# --- digits and captions ------------------------------------------------------------------

def digit(d):
    fnt = art.font("Zavur", 26)
    text = str(d)
    left, top, right, bottom = ImageDraw.Draw(Image.new("L", (1, 1))).textbbox((0, 0), text, font=fnt)
    w, h = right - left + 4, 26
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    art.draw_text_centered(img, (0, 0, w - 1, h - 1), text, fnt, art.DARK_BROWN + (255,),
                           shadow=art.CREAM + (255,), shadow_offset=(1, 1))
    return img


def _register_digits():
    for d in range(10):
        @output(f"{GUI}n{d}.png")
        def _digit(path, d=d):
            art.save_png(digit(d), path)


_register_digits()


def caption(text):
    fnt = art.font("Zavur", 24)
    left, top, right, bottom = ImageDraw.Draw(Image.new("L", (1, 1))).textbbox((0, 0), text, font=fnt)
    w, h = right - left + 6, 30
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    art.draw_text_centered(img, (0, 0, w, h), text, fnt, art.BRICK_RED + (255,), shadow=art.CREAM + (255,))
    return img


@output(GUI + "en/score.png")
def caption_score(path):
    art.save_png(caption("Score"), path)


@output(GUI + "en/level.png")
def caption_level(path):
    art.save_png(caption("Level"), path)


# --- board pieces -------------------------------------------------------------------------

@output(GUI + "linia.png")
def chain_line(path):
    # One link of the chain line, drawn unstretched and turned at the middle
    # of two chips: a bar pointing up, as long as most of a cell.
    img = _canvas(12, 40)
    ImageDraw.Draw(img).rounded_rectangle((S, S, 11 * S, 39 * S), radius=5 * S, fill=(255, 245, 190, 230),
                                          outline=GOLD + (255,), width=S)
    art.save_png(_down(img, 12, 40), path)


def bolt_piece(w, h, end):
    img = _canvas(w, h)
    d = ImageDraw.Draw(img)
    c = h * S / 2
    glow = Image.new("L", img.size, 0)
    ImageDraw.Draw(glow).line([(0, c), (w * S, c)], fill=160, width=h * S // 2)
    img.alpha_composite(art._fill_through(glow.filter(ImageFilter.GaussianBlur(h * S / 5)),
                                          Image.new("RGB", img.size, (150, 200, 255))))
    x_end = w * S - (h * S // 2 if end else 0)
    d.line([(0, c), (x_end, c)], fill=(255, 255, 255, 255), width=max(S, h * S // 6))
    if end:
        d.ellipse((x_end - h * S / 3, c - h * S / 3, x_end + h * S / 3, c + h * S / 3), fill=(230, 240, 255, 255))
    return _down(img, w, h)


@output(GUI + "line0.png")
def bolt_end(path):
    art.save_png(bolt_piece(32, 16, True), path)


@output(GUI + "line1.png")
def bolt_middle(path):
    # A segment stretches this piece by its length in pixels: one column wide,
    # or every segment would reach 32 times past its end.
    art.save_png(bolt_piece(32, 16, False).crop((16, 0, 17, 16)), path)


@output(GUI + "line2.png")
def bolt_middle2(path):
    art.save_png(bolt_piece(16, 16, False), path)


def glow(rays):
    size = 128
    img = Image.new("L", (size * S, size * S), 0)
    d = ImageDraw.Draw(img)
    c = size * S / 2
    d.ellipse((c - size * S * 0.3, c - size * S * 0.3, c + size * S * 0.3, c + size * S * 0.3), fill=200)
    for k in range(rays):
        a = math.radians(360 * k / rays)
        b = math.radians(360 * k / rays + 7)
        d.polygon([(c, c), (c + math.cos(a) * c, c + math.sin(a) * c), (c + math.cos(b) * c, c + math.sin(b) * c)],
                  fill=140)
    img = img.filter(ImageFilter.GaussianBlur(6 * S))
    out = art._fill_through(img, Image.new("RGB", img.size, art.WHITE))
    return _down(out, size, size)


@output("gfx/poswiata-1.png")
def glow_one(path):
    art.save_png(glow(8), path)


@output("gfx/poswiata-2.png")
def glow_two(path):
    art.save_png(glow(12), path)


def coin_frame(n):
    """Frame n (1 to 21) of a coin turning once about its upright axis."""
    size = 52
    turn = math.cos(math.pi * 2 * (n - 1) / 21)
    w = max(4, int(round(abs(turn) * (size - 4))))
    face = Image.new("RGBA", (size * S, size * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(face)
    c = size * S / 2
    r = (size - 4) * S / 2
    d.ellipse((c - r, c - r, c + r, c + r), fill=GOLD + (255,), outline=art.darker(GOLD, 0.45) + (255,), width=2 * S)
    d.ellipse((c - r * 0.65, c - r * 0.65, c + r * 0.65, c + r * 0.65), outline=art.darker(GOLD, 0.3) + (255,),
              width=2 * S)
    if turn > 0:
        d.polygon(_star_points(c, c, r * 0.45, r * 0.2), fill=art.lighter(GOLD, 0.45) + (255,))
    _shine(face, lambda m: m.ellipse((c - r * 0.7, c - r * 0.85, c, c - r * 0.3), fill=255), 90)
    squashed = face.resize((w * S, size * S), Image.LANCZOS)
    out = Image.new("RGBA", (size * S, size * S), (0, 0, 0, 0))
    out.alpha_composite(squashed, ((size * S - w * S) // 2, 0))
    return _down(out, size, size)


def _register_coin():
    for n in range(1, 22):
        @output(f"gfx/chips/coin/coin-{n}.png")
        def _coin(path, n=n):
            art.save_png(coin_frame(n), path)


_register_coin()


@output(GUI + "menu.png")
def menu_button(path):
    art.save_png(art.button_strip((120, 44), "Menu", art.BRICK_RED), path)
