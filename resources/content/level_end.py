"""The screens at the end of a level: the win screen's panel, its six star
pictures (grey when not earned, gold when earned; the middle one larger), the
coin and coin-heap icons of its summary rows and its OK button; the lose
screen's panel and its two buttons. The three pictures the win screen loads
but never draws are small plain plates."""

import math

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

S = art.SUPERSAMPLE
GOLD = (250, 200, 60)
NIGHT = (46, 40, 86)


def _star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def _star(size, fill):
    big = Image.new("RGBA", (size * S, size * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    c = size * S / 2
    d.polygon(_star_points(c, c * 1.04, c * 0.96, c * 0.44), fill=art.darker(fill, 0.5) + (255,))
    d.polygon(_star_points(c, c, c * 0.88, c * 0.4), fill=fill + (255,))
    d.polygon(_star_points(c * 0.94, c * 0.9, c * 0.42, c * 0.2), fill=art.lighter(fill, 0.55) + (255,))
    return big.resize((size, size), Image.LANCZOS)


def _coin(size):
    big = Image.new("RGBA", (size * S, size * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    r = size * S
    d.ellipse((S, S, r - S, r - S), fill=art.darker(GOLD, 0.3) + (255,))
    d.ellipse((3 * S, 2 * S, r - 3 * S, r - 4 * S), fill=GOLD + (255,))
    d.ellipse((8 * S, 6 * S, r - 8 * S, r - 10 * S), outline=art.lighter(GOLD, 0.5) + (255,), width=2 * S)
    return big.resize((size, size), Image.LANCZOS)


def _coin_heap(w, h):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    coin = _coin(24)
    for x, y in ((2, 16), (12, 16), (22, 16), (7, 8), (17, 8), (12, 0)):
        img.alpha_composite(coin, (x, y))
    return img


# --- the win screen -------------------------------------------------------------

@output("gfx/gui/winScreen/panel.png")
def win_panel(path):
    panel = art.rounded_panel((560, 460), fill=art.mix(NIGHT, art.SKY_BLUE, 0.25), radius=36)
    d = ImageDraw.Draw(panel)
    # A lighter plate behind the summary rows, so the outlined numbers read well.
    d.rounded_rectangle((30, 140, 520, 384), 18, fill=art.mix(NIGHT, art.WHITE, 0.12) + (255,),
                        outline=art.lighter(NIGHT, 0.3) + (255,), width=2)
    art.save_png(panel, path)


def _win_star(path, place, earned):
    size = 96 if place == 2 else 80
    art.save_png(_star(size, GOLD if earned else (120, 120, 136)), path)


def _register(path, fn, name):
    fn.__qualname__ = name
    output(path)(fn)


for _place in range(3):
    for _earned in range(2):
        _register(f"gfx/gui/winScreen/star{_place}_{_earned}.png",
                  lambda path, p=_place, e=_earned: _win_star(path, p, e), f"win_star_{_place}_{_earned}")


@output("gfx/gui/winScreen/coin.png")
def win_coin(path):
    art.save_png(_coin(32), path)


@output("gfx/gui/winScreen/coins.png")
def win_coins(path):
    art.save_png(_coin_heap(48, 40), path)


@output("gfx/gui/winScreen/gold.png")
def win_gold(path):
    art.save_png(art.rounded_panel((120, 40), fill=GOLD, radius=12), path)


@output("gfx/gui/winScreen/zavur.png")
def win_zavur(path):
    art.save_png(art.rounded_panel((120, 40), fill=art.CREAM, radius=12), path)


@output("gfx/gui/winScreen/podkladka.png")
def win_podkladka(path):
    art.save_png(art.rounded_panel((200, 60), fill=art.mix(NIGHT, art.WHITE, 0.2), radius=14), path)


@output("gfx/gui/winScreen/ok.png")
def win_ok(path):
    art.save_png(art.button_strip((140, 52), "OK", art.LEAF_GREEN), path)


# --- the lose screen ------------------------------------------------------------

@output("gfx/gui/loseScreen/panel.png")
def lose_panel(path):
    art.save_png(art.rounded_panel((420, 300), fill=art.mix(art.BRICK_RED, art.DARK_BROWN, 0.45), radius=32), path)


@output("gfx/gui/loseScreen/restart.png")
def lose_restart(path):
    art.save_png(art.button_strip((170, 54), "Restart", art.LEAF_GREEN), path)


@output("gfx/gui/loseScreen/menu.png")
def lose_menu(path):
    art.save_png(art.button_strip((170, 54), "Main menu", art.SKY_BLUE), path)
