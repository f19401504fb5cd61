"""A small set of every kind of binary content, for tests that decode real
data-folder files: an RGBA PNG, a JPEG, an Ogg effect and an Ogg music loop."""

from gen import art, sound
from gen.registry import output


@output("gfx/test/chip.png")
def test_chip(path):
    art.save_png(art.chip("star", art.SUN_YELLOW, 64), path)


@output("gfx/test/button.png")
def test_button(path):
    art.save_png(art.button_strip((120, 40), "Play", art.LEAF_GREEN), path)


@output("gfx/test/back.jpg")
def test_background(path):
    art.save_jpeg(art.skyline_background((1024, 768), art.DISTRICT_TINTS["oldtown"], seed=1), path)


@output("sfx/test/pluck.ogg")
def test_effect(path):
    sound.pluck(path, "E5")


@output("sfx/test/loop.ogg")
def test_music(path):
    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]]
    melody = ["E5", None, "G5", "E5", "C5", None, "E5", None,
              "F5", "A5", None, "F5", "D5", None, "B4", None]
    sound.music_loop(path, chords, melody, beat=0.375, beats_per_chord=4)
