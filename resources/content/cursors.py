"""The pointer pictures: four pointer styles the player picks in the options,
and the level screen's four tool pointers in the girl's and the boy's look.

All are 32 x 32 RGBA with the hot spot at (1, 1): every picture's tip or
working point sits in the top-left corner.
"""

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

SIZE = 32
S = art.SUPERSAMPLE


def _canvas():
    return Image.new("RGBA", (SIZE * S, SIZE * S), (0, 0, 0, 0))


def _finish(big):
    return big.resize((SIZE, SIZE), Image.LANCZOS)


def _arrow(fill, outline):
    """The classic arrow with its tip at (1, 1)."""
    big = _canvas()
    d = ImageDraw.Draw(big)
    pts = [(1, 1), (1, 24), (7, 19), (11, 28), (15, 26), (11, 17), (19, 17)]
    pts = [(x * S, y * S) for x, y in pts]
    d.polygon(pts, fill=fill, outline=outline)
    d.line(pts + [pts[0]], fill=outline, width=2 * S)
    # A small highlight along the left edge.
    d.line([(3 * S, 5 * S), (3 * S, 18 * S)], fill=art.lighter(fill, 0.6) + (255,), width=S)
    return big


def _paw(fill, outline):
    """A pointing paw: the arrow's tip with a round pad behind it."""
    big = _arrow(fill, outline)
    d = ImageDraw.Draw(big)
    cx, cy = 20, 22
    d.ellipse(((cx - 6) * S, (cy - 5) * S, (cx + 6) * S, (cy + 6) * S), fill=fill, outline=outline, width=2 * S)
    for tx, ty in ((13, 15), (18, 13), (24, 14), (27, 19)):
        d.ellipse(((tx - 2.5) * S, (ty - 2.5) * S, (tx + 2.5) * S, (ty + 2.5) * S),
                  fill=fill, outline=outline, width=S)
    return big


def _pointer_style(n):
    styles = [
        lambda: _arrow(art.WHITE + (255,), art.DARK_BROWN + (255,)),
        lambda: _arrow(art.SUN_YELLOW + (255,), art.DARK_BROWN + (255,)),
        lambda: _paw(art.CREAM + (255,), art.DARK_BROWN + (255,)),
        lambda: _paw(art.SKY_BLUE + (255,), art.darker(art.SKY_BLUE, 0.6) + (255,)),
    ]
    return _finish(styles[n]())


def _tool(tool, tint):
    """A tool with its working point at (1, 1), on a small coloured badge."""
    big = _canvas()
    d = ImageDraw.Draw(big)
    dark = art.darker(tint, 0.5) + (255,)
    d.ellipse((12 * S, 12 * S, 31 * S - 1, 31 * S - 1), fill=tint + (255,), outline=dark, width=2 * S)
    ink = art.DARK_BROWN + (255,)
    light = art.CREAM + (255,)
    if tool == 0:  # hammer: head at the hot spot, handle down to the badge
        d.line([(6 * S, 6 * S), (22 * S, 22 * S)], fill=ink, width=4 * S)
        d.polygon([(1 * S, 6 * S), (6 * S, 1 * S), (13 * S, 8 * S), (8 * S, 13 * S)], fill=art.GREY + (255,),
                  outline=ink)
    elif tool == 1:  # lightning bolt striking at the hot spot
        d.polygon([(1 * S, 1 * S), (14 * S, 9 * S), (10 * S, 12 * S), (24 * S, 24 * S), (8 * S, 15 * S),
                   (12 * S, 12 * S)], fill=art.SUN_YELLOW + (255,), outline=ink)
    elif tool == 2:  # cross of two beams
        d.line([(1 * S, 1 * S), (22 * S, 22 * S)], fill=art.BRICK_RED + (255,), width=4 * S)
        d.line([(1 * S, 12 * S), (12 * S, 1 * S)], fill=art.BRICK_RED + (255,), width=3 * S)
        d.ellipse((0, 0, 4 * S, 4 * S), fill=light, outline=ink)
    else:  # wand with a star at the tip
        d.line([(4 * S, 4 * S), (22 * S, 22 * S)], fill=ink, width=3 * S)
        star = art.shape_mask("star", 12 * S, 0)
        layer = Image.new("RGBA", star.size, art.SUN_YELLOW + (255,))
        big.paste(layer, (0, 0), star)
    # The badge's mark: one dot per tool number, so the four read apart at a glance.
    for i in range(tool + 1):
        x = 17 + i * 3
        d.ellipse((x * S, 25 * S, (x + 2) * S, 27 * S), fill=light)
    return _finish(big)


# Hero 0 (girl) in plum, hero 1 (boy) in sky blue. The file's first digit is
# 1 - hero, the second the tool.
HERO_TINTS = {0: art.PLUM, 1: art.SKY_BLUE}


def _register():
    for n in range(4):
        @output(f"gfx/gui/cursor{n}.png")
        def style(path, n=n):
            art.save_png(_pointer_style(n), path)

    for hero in (0, 1):
        for tool in range(4):
            @output(f"gfx/gui/cursor-{1 - hero}-{tool}.png")
            def tool_cursor(path, hero=hero, tool=tool):
                art.save_png(_tool(tool, HERO_TINTS[hero]), path)


_register()
