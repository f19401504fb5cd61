"""Fonts, copied from Debian font packages under the names the game asks for."""

from gen.fonts import FONTS, data_path
from gen.registry import copy_file

for name, source in FONTS.items():
    copy_file(data_path(name), source)
