"""The players' window (panel, title plate, its seven buttons), the text entry
window's panel and buttons, and the more-games screen: its background, the
labels under the games, its three buttons and the pictures of the games the
list file names."""

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

W, H = 1024, 768


def _button(label, colour, size):
    return art.button_strip(size, label, colour)


# --- the players' window -------------------------------------------------------

@output("gfx/gui/profileManager/panel.png")
def profile_panel(path):
    """Top-left at (290, 140): the rows lie at x 360 to 660, y 191 to 543,
    the buttons below them."""
    img = art.rounded_panel((444, 560), fill=art.mix(art.CREAM, art.PLUM, 0.15), radius=30)
    d = ImageDraw.Draw(img)
    # A darker well behind the eleven rows.
    d.rounded_rectangle((62, 44, 382, 410), 14, fill=art.darker(art.PLUM, 0.45) + (255,),
                        outline=art.DARK_BROWN + (255,), width=2)
    art.save_png(img, path)


@output("gfx/gui/profileManager/title.png")
def profile_title(path):
    art.save_png(art.rounded_panel((404, 70), fill=art.PLUM, radius=24), path)


_PM_BUTTONS = {
    "new": ("New", art.LEAF_GREEN, (120, 52)),
    "rename": ("Rename", art.SKY_BLUE, (120, 52)),
    "delete": ("Delete", art.BRICK_RED, (120, 52)),
    "ok": ("OK", art.LEAF_GREEN, (140, 56)),
    "cancel": ("Cancel", art.BRICK_RED, (140, 56)),
}

for _name, (_label, _colour, _size) in _PM_BUTTONS.items():
    def _make(path, label=_label, colour=_colour, size=_size):
        art.save_png(_button(label, colour, size), path)
    output("gfx/gui/profileManager/%s.png" % _name)(_make)


def _arrow_strip(up):
    cells = []
    for state in art.BUTTON_STATES:
        cell = art.button_cell((48, 48), "", art.SUN_YELLOW, state=state)
        d = ImageDraw.Draw(cell)
        shift = 1 if state == "pressed" else 0
        if up:
            pts = [(24 + shift, 13 + shift), (36 + shift, 31 + shift), (12 + shift, 31 + shift)]
        else:
            pts = [(12 + shift, 17 + shift), (36 + shift, 17 + shift), (24 + shift, 35 + shift)]
        d.polygon(pts, fill=art.DARK_BROWN + (255,))
        cells.append(cell)
    return art.strip(cells)


@output("gfx/gui/profileManager/up.png")
def profile_up(path):
    art.save_png(_arrow_strip(True), path)


@output("gfx/gui/profileManager/down.png")
def profile_down(path):
    art.save_png(_arrow_strip(False), path)


# --- the text entry window -------------------------------------------------------

@output("gfx/gui/enterText/panel.png")
def enter_panel(path):
    """Centred on (512, 320): the prompt above, the typed line at y 300."""
    img = art.rounded_panel((460, 250), fill=art.mix(art.CREAM, art.PLUM, 0.15), radius=30)
    d = ImageDraw.Draw(img)
    # The well the typed line sits in (y 292 to 342 on the screen).
    d.rounded_rectangle((40, 97, 412, 147), 12, fill=art.darker(art.PLUM, 0.45) + (255,),
                        outline=art.DARK_BROWN + (255,), width=2)
    art.save_png(img, path)


@output("gfx/gui/enterText/okPanel.png")
def enter_ok_panel(path):
    img = Image.new("RGBA", (150, 66), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle((0, 0, 149, 65), 18, fill=art.darker(art.LEAF_GREEN, 0.5) + (150,))
    art.save_png(img, path)


@output("gfx/gui/enterText/ok.png")
def enter_ok(path):
    art.save_png(_button("OK", art.LEAF_GREEN, (130, 52)), path)


@output("gfx/gui/enterText/cancel.png")
def enter_cancel(path):
    art.save_png(_button("Cancel", art.BRICK_RED, (130, 52)), path)


# --- the more-games screen ---------------------------------------------------------
#
# The carousel puts the game in focus at x 210 at full size and the next ones
# 200 px apart at 0.8, 0.64, 0.512 and 0.41 of it, all on the centre line
# y 340, each with its label 160 px (scaled) below the centre; only the
# picture of the game in focus answers the pointer. So the cards are 200 px
# wide (the focus card ends 20 px before the next one begins, and five games
# reach across the screen), and each picture runs on below its card, clear,
# down to the label's bottom edge: the label is part of the picture the
# player clicks.

CARD_W, CARD_H = 200, 300           # the card itself, at the top of the picture
PICTURE_H = 360                      # down to the label's bottom: 340 + 160 + 20 - (340 - 180)
LABEL_W, LABEL_H = 180, 40


@output("gfx/gui/more/back.jpg")
def more_back(path):
    img = art.skyline_background((W, H), art.DISTRICT_TINTS["city"], seed=23,
                                 sky_bottom=art.lighter(art.SKY_BLUE, 0.5))
    d = ImageDraw.Draw(img)
    # A quiet band behind the row of games (centre line y 340, cards from
    # y 160) and their labels (down to y 520).
    d.rectangle((0, 146, W, 548), fill=art.mix(art.CREAM, art.SKY_BLUE, 0.35))
    d.line((0, 146, W, 146), fill=art.DARK_BROWN, width=3)
    d.line((0, 548, W, 548), fill=art.DARK_BROWN, width=3)
    fnt = art.font("Zavur", 56)
    rgba = img.convert("RGBA")
    art.draw_text_centered(rgba, (0, 30, W, 120), "More games", fnt, art.CREAM + (255,),
                           shadow=art.DARK_BROWN + (200,), shadow_offset=(3, 3))
    art.save_jpeg(rgba, path)


@output("gfx/gui/more/read.png")
def more_read(path):
    """Under every game: a soft plinth; it carries no words, since only the
    game in focus can be clicked."""
    img = Image.new("RGBA", (LABEL_W, LABEL_H), (0, 0, 0, 0))
    ImageDraw.Draw(img).ellipse((20, 12, LABEL_W - 20, LABEL_H - 12), fill=art.DARK_BROWN + (60,))
    art.save_png(img, path)


@output("gfx/gui/more/read2.png")
def more_read2(path):
    """Over the plinth of the game under the pointer: the call to click."""
    img = art.rounded_panel((LABEL_W, LABEL_H), fill=art.SUN_YELLOW, radius=14, shadow=False)
    art.draw_text_centered(img, (0, 0, LABEL_W, LABEL_H), "Play now", art.font("Zavur", 24),
                           art.DARK_BROWN + (255,))
    art.save_png(img, path)


@output("gfx/gui/more/prev.png")
def more_prev(path):
    art.save_png(_button("< Prev", art.SKY_BLUE, (140, 56)), path)


@output("gfx/gui/more/next.png")
def more_next(path):
    art.save_png(_button("Next >", art.SKY_BLUE, (140, 56)), path)


@output("gfx/gui/more/exit.png")
def more_exit(path):
    art.save_png(_button("Back", art.BRICK_RED, (140, 56)), path)


# The games data/MORE_GAMES.dat lists: a title and a look of its own each.
_GAMES = (
    ("game1", ("Lantern", "Lane"), art.SUN_YELLOW, "star"),
    ("game2", ("Tidepool", "Tiles"), art.SKY_BLUE, "drop"),
    ("game3", ("Orchard", "Rush"), art.LEAF_GREEN, "heart"),
    ("game4", ("Comet", "Garden"), art.BRICK_RED, "diamond"),
    ("game5", ("Maple", "Mosaic"), art.PLUM, "hexagon"),
)


def _game_picture(title, colour, shape):
    img = Image.new("RGBA", (CARD_W, PICTURE_H), (0, 0, 0, 0))
    card = art.rounded_panel((CARD_W, CARD_H), fill=colour, radius=22)
    for x, y, k in ((52, 70, 0), (100, 56, 1), (148, 70, 2), (76, 122, 3), (124, 122, 4)):
        own = k != 1
        chip = art.chip(shape if own else "circle", art.lighter(colour, 0.1) if own else art.PLUM, 52)
        card.alpha_composite(chip, (x - 26, y - 26))
    fnt = art.font("Zavur", 32)
    # Dark words on the light cards, cream ones on the dark plum card.
    dark_card = colour == art.PLUM
    ink = art.CREAM if dark_card else art.DARK_BROWN
    shade = art.DARK_BROWN if dark_card else art.lighter(colour, 0.6)
    for k, line in enumerate(title):
        art.draw_text_centered(card, (0, 170 + 44 * k, CARD_W - 8, 214 + 44 * k), line, fnt,
                               ink + (255,), shadow=shade + (200,))
    img.alpha_composite(card, (0, 0))
    return img


for _file, _title, _colour, _shape in _GAMES:
    def _make_game(path, title=_title, colour=_colour, shape=_shape):
        art.save_png(_game_picture(title, colour, shape), path)
    output("gfx/gui/more/%s.png" % _file)(_make_game)
