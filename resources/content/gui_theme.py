"""The skin of framed widgets, gfx/gui/theme/theme.dat: the nine pieces of a
window frame, the menu bar's caps and one-pixel middle, the nine pieces of a
drop-down box, and the slider's arrows, track and thumb.

Frames and boxes are cut from one rounded panel each, so the pieces meet
seamlessly: corners at their natural size, edges one pixel thick (the widgets
stretch them), the centre a single pixel. The bar's middle is one pixel wide
because the bar stretches it by the number of pixels between its caps.
"""

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

FOLDER = "gfx/gui/theme/"
NINE = ("lu", "u", "ru", "r", "rd", "d", "ld", "l", "c")


def nine_pieces(panel, corner):
    """Corners corner x corner, edges one pixel thick, a one-pixel centre."""
    w, h = panel.size
    mx, my = w // 2, h // 2
    boxes = {
        "lu": (0, 0, corner, corner),
        "u": (mx, 0, mx + 1, corner),
        "ru": (w - corner, 0, w, corner),
        "r": (w - corner, my, w, my + 1),
        "rd": (w - corner, h - corner, w, h),
        "d": (mx, h - corner, mx + 1, h),
        "ld": (0, h - corner, corner, h),
        "l": (0, my, corner, my + 1),
        "c": (mx, my, mx + 1, my + 1),
    }
    return [panel.crop(boxes[name]) for name in NINE]


def save_all(pieces, paths):
    for img, path in zip(pieces, paths):
        art.save_png(img, path)


@output(*[FOLDER + "window_" + n + ".png" for n in NINE])
def window(*paths):
    panel = art.rounded_panel((64, 64), fill=art.CREAM, radius=14, highlight=False)
    save_all(nine_pieces(panel, 20), paths)


@output(*[FOLDER + "box_" + n + ".png" for n in NINE])
def menu_box(*paths):
    panel = art.rounded_panel((40, 40), fill=art.lighter(art.CREAM, 0.4), radius=8, highlight=False)
    save_all(nine_pieces(panel, 12), paths)


BAR_HEIGHT = 28


@output(FOLDER + "bar_left.png", FOLDER + "bar_middle.png", FOLDER + "bar_right.png")
def bar(left, middle, right):
    strip = art.rounded_panel((48, BAR_HEIGHT), fill=art.SUN_YELLOW, radius=8, shadow=False, highlight=False)
    art.save_png(strip.crop((0, 0, 10, BAR_HEIGHT)), left)
    art.save_png(strip.crop((24, 0, 25, BAR_HEIGHT)), middle)
    art.save_png(strip.crop((38, 0, 48, BAR_HEIGHT)), right)


def arrow_cell(size, pointing_up, colour, state):
    """One cell of an arrow button: a rounded square with a triangle."""
    w, h = size
    cell = art.button_cell(size, "", colour, state)
    s = art.SUPERSAMPLE
    big = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    cx, top, bottom = w * s // 2, h * s * 3 // 10, h * s * 7 // 10
    half = w * s // 4
    tip, base = (top, bottom) if pointing_up else (bottom, top)
    ImageDraw.Draw(big).polygon([(cx, tip), (cx + half, base), (cx - half, base)], fill=art.WHITE + (255,))
    cell.alpha_composite(big.resize(size, Image.LANCZOS))
    return cell


@output(FOLDER + "slider_up.png", FOLDER + "slider_down.png")
def slider_arrows(up, down):
    # Four cells: normal, pointed at, pressed, inactive.
    for path, pointing_up in ((up, True), (down, False)):
        cells = [arrow_cell((20, 18), pointing_up, art.SKY_BLUE, state) for state in art.BUTTON_STATES]
        art.save_png(art.strip(cells), path)


def three_pieces(column, end):
    """Top end, one-pixel middle row and bottom end of a vertical strip."""
    w, h = column.size
    return (column.crop((0, 0, w, end)), column.crop((0, h // 2, w, h // 2 + 1)), column.crop((0, h - end, w, h)))


@output(FOLDER + "track_top.png", FOLDER + "track_middle.png", FOLDER + "track_bottom.png",
        FOLDER + "thumb_top.png", FOLDER + "thumb_middle.png", FOLDER + "thumb_bottom.png")
def slider_track_and_thumb(*paths):
    track = art.rounded_panel((12, 48), fill=art.darker(art.CREAM, 0.15), radius=6, shadow=False,
                              highlight=False)
    thumb = art.rounded_panel((10, 40), fill=art.SKY_BLUE, radius=5, shadow=False, highlight=False)
    save_all(three_pieces(track, 6) + three_pieces(thumb, 5), paths)
