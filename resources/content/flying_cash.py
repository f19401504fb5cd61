"""The cash picture that flies from a broken tile plate to the coin counter:
a small folded banknote in gold and green, with a soft edge so that it reads
over any board. Loaded with the default flags, so no pure black is used.
"""

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

S = art.SUPERSAMPLE
SIZE = 32
NOTE = (120, 190, 90)
EDGE = (60, 120, 50)
GOLD = (250, 205, 70)


def cash_picture():
    big = Image.new("RGBA", (SIZE * S, SIZE * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    # The note, slightly tilted by drawing it as a polygon.
    note = [(3 * S, 10 * S), (27 * S, 6 * S), (29 * S, 22 * S), (5 * S, 26 * S)]
    d.polygon(note, fill=NOTE + (255,), outline=EDGE + (255,))
    d.line(note + [note[0]], fill=EDGE + (255,), width=S)
    # A gold coin mark in the middle of the note.
    cx, cy, r = 16 * S, 16 * S, 6 * S
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=GOLD + (255,), outline=art.darker(GOLD, 0.35) + (255,), width=S)
    d.ellipse((cx - r // 2, cy - r // 2, cx + r // 2, cy + r // 2), outline=art.lighter(GOLD, 0.4) + (255,), width=S)
    return big.resize((SIZE, SIZE), Image.LANCZOS)


@output("gfx/cash.png")
def _cash(path):
    art.save_png(cash_picture(), path)
