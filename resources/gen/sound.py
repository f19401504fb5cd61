"""Sounds in the house style, made with sox and encoded with oggenc.

Effects are short and soft (a quick attack, a gentle decay); music loops are
chord progressions on a soft pad with a plucked melody, normalised to one
peak level. Everything is repeatable: sox runs with fixed random seeds (-R)
and no dither (-D), and oggenc writes a fixed stream serial (-s 1).
"""

import os
import re
import subprocess
import tempfile

RATE = 44100
PEAK_DB = -3          # every sound is normalised to this peak
OGG_QUALITY = 4

_NOTE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(note):
    """MIDI number of a note name such as "C4", "F#3" or "Bb5" (or a number)."""
    if isinstance(note, int):
        return note
    m = _NOTE.match(note)
    if not m:
        raise ValueError(f"bad note name {note!r}")
    step = _STEPS[m.group(1).upper()] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + step


def hz(note):
    return 440.0 * 2 ** ((midi(note) - 69) / 12)


def _sox(*args):
    subprocess.run(["sox", "-R", "-D", *map(str, args)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def _synth(wav, duration, tones, effects=(), channels=1):
    """Renders `tones` (sox synth arguments, one list per tone) into a mono WAV.

    Each tone is generated on its own channel and the channels are mixed."""
    synth = ["synth", f"{duration:.6f}"]
    for tone in tones:
        synth += list(tone)
    mix = ["remix", "-"] if len(tones) > 1 else []
    _sox("-n", "-r", RATE, "-b", 16, "-c", max(1, len(tones)), wav, *synth, *mix, *effects)


def _silence(wav, duration):
    _sox("-n", "-r", RATE, "-b", 16, "-c", 1, wav, "trim", 0, f"{duration:.6f}")


def encode(wav, path, quality=OGG_QUALITY):
    """Encodes a WAV file as Ogg Vorbis at `path`."""
    subprocess.run(["oggenc", "-Q", "-s", "1", "-q", str(quality), "-o", path, wav],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def _decay(duration, attack=0.003):
    # a logarithmic fade over the whole sound: a fast attack and a soft tail
    return ["fade", "l", attack, f"{duration:.6f}", f"{duration - attack:.6f}"]


def _finish(wav, path, effects=()):
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "out.wav")
        _sox(wav, out, *effects, "gain", "-n", PEAK_DB)
        encode(out, path)


# --- effects -------------------------------------------------------------------

def pluck(path, note, duration=0.35):
    """A plucked string: the brightest, shortest effect."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "a.wav")
        _synth(wav, duration, [["pluck", f"{hz(note):.3f}"]],
               ["lowpass", 5000] + _decay(duration))
        _finish(wav, path)


def bell(path, note, duration=0.45):
    """A soft bell: a few inharmonic partials under one decay."""
    f = hz(note)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "a.wav")
        _sox("-n", "-r", RATE, "-b", 16, "-c", 3, wav,
             "synth", f"{duration:.6f}", "sine", f"{f:.3f}", "sine", f"{f * 2.76:.3f}",
             "sine", f"{f * 5.4:.3f}",
             "remix", "1v0.6,2v0.25,3v0.1", *_decay(duration))
        _finish(wav, path)


def noise_burst(path, duration=0.2, cutoff=2500):
    """A short filtered noise: breaking, whooshing, crumbling."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "a.wav")
        _synth(wav, duration, [["pinknoise"]], ["lowpass", cutoff] + _decay(duration, 0.002))
        _finish(wav, path)


# --- music ---------------------------------------------------------------------

def music_loop(path, chords, melody, beat=0.5, beats_per_chord=4):
    """A stereo loop: each chord (a list of notes) held on a soft pad for
    `beats_per_chord` beats with its root plucked low, and `melody` (one note
    or None per beat) plucked over it. The loop starts and ends at silence,
    so it repeats without a click."""
    total_beats = len(chords) * beats_per_chord
    if len(melody) != total_beats:
        raise ValueError(f"melody needs {total_beats} beats, has {len(melody)}")
    with tempfile.TemporaryDirectory() as tmp:
        pad_parts, mel_parts = [], []
        chord_len = beat * beats_per_chord
        for i, notes in enumerate(chords):
            seg = os.path.join(tmp, f"pad{i:03d}.wav")
            tones = [["sine", f"{hz(n):.3f}"] for n in notes]
            tones.append(["pluck", f"{hz(midi(notes[0]) - 12):.3f}"])
            _synth(seg, chord_len, tones, ["tremolo", 4, 10, "fade", "h", 0.08,
                                           f"{chord_len:.6f}", 0.12])
            pad_parts.append(seg)
        for i, note in enumerate(melody):
            seg = os.path.join(tmp, f"mel{i:03d}.wav")
            if note is None:
                _silence(seg, beat)
            else:
                _synth(seg, beat, [["pluck", f"{hz(note):.3f}"]], _decay(beat))
            mel_parts.append(seg)
        pad = os.path.join(tmp, "pad.wav")
        mel = os.path.join(tmp, "mel.wav")
        _sox(*pad_parts, pad)
        _sox(*mel_parts, mel)
        mixed = os.path.join(tmp, "mix.wav")
        _sox("-M", pad, mel, mixed, "remix", "1v0.6,2v0.4", "1v0.4,2v0.6",
             "lowpass", 6000, "fade", "h", 0.01, f"{total_beats * beat:.6f}", 0.02)
        _finish(mixed, path)
