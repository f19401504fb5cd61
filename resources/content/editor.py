"""The level editor's pictures: its command buttons (light, so the match-type
buttons can be tinted green), the chip-creator tool and the key help panel drawn
over the whole screen. (The board line it asks for under gfx/gui/maingame/ is
the level screen's: file opens fall back to a match ignoring case.)"""

from PIL import Image, ImageDraw

from gen import art
from gen.registry import output

EDITOR = "gfx/gui/editor/"
BUTTON = (116, 26)
LIGHT = (215, 215, 205)

# Widget id -> caption; the layout file lists the same ids.
BUTTONS = {
    "EXIT": "Exit", "LOAD": "Load", "SAVE": "Save", "NEW": "New",
    "ADDLEFT": "+ left", "ADDRIGHT": "+ right", "ADDUP": "+ up", "ADDDOWN": "+ down",
    "REMOVELEFT": "- left", "REMOVERIGHT": "- right", "REMOVEUP": "- up", "REMOVEDOWN": "- down",
    "SWAP": "Swap", "CHAIN": "Chain", "GROUP": "Group", "RANDOM": "Random",
    "prevback": "< back", "nextback": "back >", "plus": "time +", "minus": "time -",
}


def _button(caption):
    def make(path):
        art.save_png(art.button_strip(BUTTON, caption, LIGHT, font_name="bluehigh", font_size=14,
                                      text_colour=art.DARK_BROWN), path)
    return make


for _id, _caption in BUTTONS.items():
    output(EDITOR + _id.lower() + ".png")(_button(_caption))


@output(EDITOR + "chip-creator.png")
def chip_creator(path):
    s = art.SUPERSAMPLE
    big = Image.new("RGBA", (40 * s, 40 * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.rounded_rectangle((2 * s, 2 * s, 38 * s, 38 * s), 6 * s, fill=(40, 120, 200, 170),
                        outline=(255, 255, 255, 255), width=2 * s)
    d.polygon([(12 * s, 10 * s), (28 * s, 10 * s), (28 * s, 20 * s), (34 * s, 20 * s), (20 * s, 33 * s),
               (6 * s, 20 * s), (12 * s, 20 * s)], fill=(255, 255, 255, 255))
    art.save_png(big.resize((40, 40), Image.LANCZOS), path)


HELP = ["C - palettes", "X - replace mode", "R - random fill", "N - new level",
        "M - match marks", "SPACE - chest", "<- / -> - level files", "right click - peel", "ESC - quit"]


@output("_MATERIALY/pomoc.png")
def help_panel(path):
    img = Image.new("RGBA", (1024, 768), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((6, 600, 186, 762), 8, fill=(20, 20, 30, 170))
    fnt = art.font("bluehigh", 13)
    for i, line in enumerate(HELP):
        d.text((14, 606 + 17 * i), line, font=fnt, fill=(240, 240, 230, 255))
    art.save_png(img, path)
