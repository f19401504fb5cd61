"""The two pointer arrows of the level screen's move hint and of the
tutorial's tips: a fat arrow pointing up, since the game turns it by its
direction plus 90 degrees. The second of a pair is a warmer shade, so the two
arrows of a swap can be told apart.

The game draws each picture centred on its anchor: for a tip's arrow 20
pixels up and 20 left of the cell it points at, for the move hint's pair 40
pixels from a cell's centre toward the other cell. The arrow fills only the
upper part of a taller, otherwise clear picture: its point sits 46 pixels
above the centre, so a tip's arrow rests on its chip and lies on its own cell,
and each of the hint's arrows reaches into the cell it points to."""

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

S = art.SUPERSAMPLE
W, H = 40, 96


def _arrow(colour):
    img = Image.new("RGBA", (W * S, H * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    points = [(20, 2), (38, 24), (27, 24), (27, 54), (13, 54), (13, 24), (2, 24)]
    d.polygon([(x * S, y * S) for x, y in points], fill=colour + (255,),
              outline=art.darker(colour, 0.5) + (255,), width=2 * S)
    inner = [(20, 9), (31, 22), (20, 22)]
    d.polygon([(x * S, y * S) for x, y in inner], fill=art.lighter(colour, 0.45) + (255,))
    return img.resize((W, H), Image.LANCZOS)


@output("gfx/gui/tutorial/arrow.png")
def arrow(path):
    art.save_png(_arrow(art.SUN_YELLOW), path)


@output("gfx/gui/tutorial/arrow2.png")
def arrow2(path):
    art.save_png(_arrow(art.mix(art.SUN_YELLOW, art.BRICK_RED, 0.5)), path)
