"""The game's fonts: the names it asks for, and the Debian files behind them.

Zavur is the bold rounded display face (titles, numbers), Bookman the serif
for story and dialog text, bluehigh the clean sans for small print.
"""

FONTS = {
    "Zavur": "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf",                     # fonts-dosis
    "Bookman": "/usr/share/fonts/truetype/gentiumplus/GentiumBookPlus-Regular.ttf",  # fonts-sil-gentiumplus
    "bluehigh": "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf",        # fonts-cantarell
}


def data_path(name):
    """Where the font lives in the data folder."""
    return f"gfx/fonts/{name}.ttf"
