"""Pictures of the GUI toolkit's sample layout gfx/gui/test/<lang>/test.gui,
which shows every button kind and a text widget (the layout tests load it).

Cell counts follow the button kinds: one picture for SIMPLE_BUTTON and
TEXT_SPEC_BUTTON2, two cells (normal, hover) for BLEND_BUTTON, four (normal,
hover, pressed, inactive) for the two FSTEP kinds, and as many cells as the
highest frame number of the schema for ANIM_BUTTON; the ANIM widget's strip
has one cell per distinct frame of its schema.
"""

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

SIZE = (180, 52)


@output("gfx/gui/test/simple.png")
def simple(path):
    art.save_png(art.button_cell(SIZE, "Simple", art.LEAF_GREEN), path)


@output("gfx/gui/test/blend.png")
def blend(path):
    art.save_png(art.strip([art.button_cell(SIZE, "Blend", art.SKY_BLUE, state)
                            for state in ("normal", "hover")]), path)


@output("gfx/gui/test/fstep.png")
def fstep(path):
    art.save_png(art.button_strip(SIZE, "Four steps", art.PLUM), path)


@output("gfx/gui/test/fstepblend.png")
def fstep_blend(path):
    art.save_png(art.button_strip(SIZE, "Cross-fade", art.BRICK_RED), path)


@output("gfx/gui/test/anim.png")
def anim(path):
    # Six cells: two calm (NORMAL), two bright (OVER), two pressed (ACTIVE).
    cells = []
    for state, shade in (("normal", 0.0), ("normal", 0.12), ("hover", 0.0), ("hover", 0.15),
                         ("pressed", 0.0), ("pressed", 0.1)):
        cells.append(art.button_cell(SIZE, "Animated", art.lighter(art.SUN_YELLOW, shade), state,
                                     text_colour=art.DARK_BROWN))
    art.save_png(art.strip(cells), path)


@output("gfx/gui/test/label.png")
def label(path):
    # A plain cell: TEXT_SPEC_BUTTON2 writes its own caption over it.
    art.save_png(art.button_cell(SIZE, "", art.SKY_BLUE), path)


@output("gfx/gui/test/sparkle.png")
def sparkle(path):
    # Four cells of a twinkle growing and fading.
    size = 48
    cells = []
    for radius, alpha in ((6, 120), (12, 200), (18, 255), (10, 160)):
        s = art.SUPERSAMPLE
        big = Image.new("RGBA", (size * s, size * s), (0, 0, 0, 0))
        d = ImageDraw.Draw(big)
        c = size * s // 2
        r = radius * s
        d.polygon([(c, c - r), (c + r // 4, c - r // 4), (c + r, c), (c + r // 4, c + r // 4),
                   (c, c + r), (c - r // 4, c + r // 4), (c - r, c), (c - r // 4, c - r // 4)],
                  fill=art.SUN_YELLOW + (alpha,))
        cells.append(big.resize((size, size), Image.LANCZOS))
    art.save_png(art.strip(cells), path)
