"""The game's fonts: the names it asks for, and the Debian files behind them.

Zavur is the bold rounded display face (titles, numbers), Bookman the text
face of questions, the mode window and the story: the same rounded family in
a lighter weight, so every screen speaks in one voice. bluehigh is the clean
sans for small print.
"""

FONTS = {
    "Zavur": "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf",                     # fonts-dosis
    "Bookman": "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf",                 # fonts-dosis
    "bluehigh": "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf",        # fonts-cantarell
}


def data_path(name):
    """Where the font lives in the data folder."""
    return f"gfx/fonts/{name}.ttf"
