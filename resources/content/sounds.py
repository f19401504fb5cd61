"""The game's sound effects and music loops (the catalogue is data/globalSnd.dat).

Effects are short and soft, pitched in C major pentatonic so that a cascade of
sounds stays in one key; like actions share a family (breaks, coins, building,
cleaning, air, water). Music loops are 8 to 24 seconds of a chord progression
with a melody, normalised to one loudness, joining without a click.

Run by the data driver (resources/make_data.py). Run on its own, it prints the
catalogue data/globalSnd.dat for the tables below.
"""

import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from gen import synth as S  # noqa: E402

# C major pentatonic from C4: the pitches effects are tuned to.
C4, D4, E4, G4, A4 = 60, 62, 64, 67, 69
C5, D5, E5, G5, A5 = 72, 74, 76, 79, 81
C6, D6, E6, G6, A6 = 84, 86, 88, 91, 93
C7, D7 = 96, 98
hz = S.midi_hz


def _mix(*layers, length=None):
    """layers: (samples, start seconds, gain)."""
    out = S.silence(length or 0.0)
    for samples, at, gain in layers:
        S.add(out, samples, at=at, gain=gain)
    return out


def _finish(x, peak, room=0.0, max_len=0.5):
    if room:
        x = S.reverb(x, mix=room)
    n = int(max_len * S.RATE)
    x = S.fade_out(x[:n], 0.04) if len(x) > n else x
    return S.normalise_peak(S.trim_tail(x), peak)


def _crackle(dur, seed, count, pitch=5000.0):
    rnd = random.Random(seed)
    out = S.silence(dur)
    for _ in range(count):
        tick = S.noise(0.012, rnd.randrange(1 << 30), pitch, pitch * 0.7, attack=0.0005, decay=0.01)
        S.add(out, tick, at=rnd.uniform(0, dur - 0.02), gain=rnd.uniform(0.3, 1.0))
    return out


# --------------------------------------------------------------- effects ----

def click():
    return _finish(_mix((S.mallet(hz(C6), 0.07, 0.05), 0, 1.0),
                        (S.noise(0.01, 11, 6000, 3000, decay=0.008), 0, 0.3)), 0.45)


def build_click():
    return _finish(_mix((S.mallet(hz(G5), 0.09, 0.06), 0, 1.0),
                        (S.noise(0.015, 12, 3000, 1500, decay=0.01), 0, 0.4)), 0.45)


def chip_move():
    return _finish(_mix((S.glide(240, 170, 0.08, decay=0.06), 0, 1.0),
                        (S.noise(0.03, 13, 900, 500, decay=0.02), 0, 0.4)), 0.28)


def chip_move2():
    return _finish(S.pluck(hz(G5), 0.22, bright=0.7, seed=3), 0.42, room=0.15)


def create_bonus():
    notes = [(C6, 0.0), (E6, 0.05), (G6, 0.1), (C7, 0.15)]
    layers = [(S.bell(hz(n), 0.3, 0.25), t, 0.8) for n, t in notes]
    layers.append((S.noise(0.2, 14, 8000, 4000, decay=0.15), 0.0, 0.12))
    return _finish(_mix(*layers), 0.5, room=0.2)


def create_power_up(first, second):
    return _finish(_mix((S.bell(hz(first), 0.3, 0.3), 0, 1.0),
                        (S.bell(hz(second), 0.35, 0.35), 0.09, 1.0)), 0.5, room=0.25)


def torch():
    return _finish(_mix((S.noise(0.45, 15, 300, 2200, attack=0.05, decay=0.35), 0, 1.0),
                        (_crackle(0.45, 16, 9, 4000), 0, 0.35),
                        (S.glide(hz(C4), hz(C5), 0.3, decay=0.25), 0, 0.25)), 0.5)


def lightning(seed, f0, f1, length):
    return _finish(_mix((S.noise(length, seed, 7000, 700, attack=0.001, decay=length * 0.7), 0, 1.0),
                        (S.glide(f0, f1, length, decay=length * 0.6, harm=0.5), 0, 0.5),
                        (_crackle(length, seed + 1, 6, 6000), 0, 0.3)), 0.55)


def break_sound(seed, pitch, body, crunch, length):
    return _finish(_mix((S.noise(length, seed, crunch, crunch * 0.35, attack=0.001, decay=length * 0.6), 0, 1.0),
                        (S.mallet(hz(pitch), length, length * 0.5), 0, 0.5),
                        (S.glide(body, body * 0.6, length * 0.6, decay=length * 0.4), 0, 0.4)), 0.5)


def hammer_break():
    return _finish(_mix((S.glide(170, 70, 0.3, decay=0.22), 0, 1.0),
                        (S.noise(0.3, 21, 2500, 500, attack=0.001, decay=0.2), 0, 0.7),
                        (S.mallet(hz(G4), 0.25, 0.15), 0.01, 0.3)), 0.55)


def chain_break():
    metal = S.partials(hz(E6), 0.4, [(1.0, 1.0, 0.3), (2.41, 0.6, 0.2), (3.93, 0.4, 0.15), (5.6, 0.2, 0.1)],
                       attack=0.001)
    return _finish(_mix((metal, 0, 0.7), (S.noise(0.05, 22, 6000, 2000, decay=0.04), 0, 0.6),
                        (S.partials(hz(G5), 0.3, [(1.0, 1.0, 0.2), (2.7, 0.4, 0.1)]), 0.04, 0.4)), 0.5)


def chip_destroy():
    return _finish(_mix((S.glide(520, 880, 0.09, decay=0.07), 0, 1.0),
                        (S.noise(0.04, 23, 4000, 2000, decay=0.03), 0, 0.25),
                        (S.bell(hz(E6), 0.15, 0.1), 0.02, 0.25)), 0.35)


def puzzle_matched():
    layers = [(S.bell(hz(n), 0.45, 0.4), t, 0.7) for n, t in ((C5, 0), (E5, 0.04), (G5, 0.08), (C6, 0.12))]
    return _finish(_mix(*layers), 0.5, room=0.2)


def puzzle_clicked():
    return _finish(S.mallet(hz(E5), 0.12, 0.08), 0.4)


def bomb(level):
    length = (0.32, 0.4, 0.48)[level - 1]
    return _finish(_mix((S.glide(130 - 15 * level, 42, length, decay=length * 0.8), 0, 1.0),
                        (S.noise(length, 30 + level, 1400 + 300 * level, 160, attack=0.002,
                                 decay=length * 0.7), 0, 0.6 + 0.1 * level),
                        (_crackle(length, 40 + level, 3 * level, 3000), 0.03, 0.2)), 0.5 + 0.05 * level)


# A purchase in the park plays its building or cleaning sound and the coin
# ("Coin 1") at the same moment, and their strokes meet: the building sound is
# kept well under half an effect's level and the cleaning one a little under
# an effect's, so that each pair peaks like one effect.
def building(pitch, seed):
    knock = _mix((S.mallet(hz(pitch - 12), 0.12, 0.06), 0, 1.0),
                 (S.noise(0.05, seed, 1800, 700, decay=0.03), 0, 0.5))
    return _finish(_mix((knock, 0, 1.0), (knock, 0.11, 0.8),
                        (S.bell(hz(pitch + 12), 0.25, 0.25), 0.2, 0.5)), 0.18, room=0.15)


def cleaning(pitch, seed):
    brush = S.noise(0.3, seed, 7000, 3500, attack=0.05, decay=0.25)
    sparkle = _mix((S.bell(hz(pitch + 12), 0.25, 0.2), 0.12, 0.6),
                   (S.bell(hz(pitch + 19), 0.2, 0.15), 0.2, 0.4))
    return _finish(_mix((brush, 0, 0.6), (sparkle, 0, 1.0)), 0.38, room=0.2)


def szu():
    return _finish(S.noise(0.35, 50, 400, 3200, attack=0.12, decay=0.25), 0.4)


def crossfire(level):
    f0 = (300, 380, 460)[level - 1]
    return _finish(_mix((S.noise(0.35, 51 + level, 600, 4000, attack=0.06, decay=0.25), 0, 0.7),
                        (S.glide(f0, f0 * 3, 0.3, decay=0.25, harm=0.3), 0, 0.6),
                        (S.bell(hz((G5, A5, C6)[level - 1]), 0.2, 0.15), 0.2, 0.3)), 0.5)


def firework():
    return _finish(_mix((S.noise(0.08, 60, 5000, 800, attack=0.001, decay=0.06), 0, 1.0),
                        (S.glide(160, 60, 0.12, decay=0.1), 0, 0.6),
                        (_crackle(0.4, 61, 14, 7000), 0.08, 0.6)), 0.5, room=0.2)


def bad_match():
    return _finish(_mix((S.mallet(hz(E4), 0.14, 0.1), 0, 1.0),
                        (S.mallet(hz(C4), 0.2, 0.14), 0.11, 1.0)), 0.4)


def bad():
    return _finish(_mix((S.pluck(hz(D4), 0.14, bright=0.2, seed=5), 0, 1.0),
                        (S.pluck(hz(A4 - 12), 0.22, bright=0.2, seed=6), 0.1, 1.0)), 0.4)


def arpeggio(notes, step, voice="pluck", seed=0):
    layers = []
    for k, n in enumerate(notes):
        tone = S.pluck(hz(n), 0.25, bright=0.7, seed=seed + k) if voice == "pluck" else S.bell(hz(n), 0.25, 0.2)
        layers.append((tone, k * step, 0.8))
    return _finish(_mix(*layers), 0.45, room=0.15)


def boiling():
    rnd = random.Random(70)
    layers = []
    for _ in range(9):
        f0 = rnd.uniform(250, 450)
        layers.append((S.glide(f0, f0 * rnd.uniform(1.8, 2.6), 0.05, decay=0.04), rnd.uniform(0, 0.42), 0.6))
    layers.append((S.noise(0.5, 71, 500, 400, attack=0.05, decay=0.4), 0, 0.25))
    return _finish(_mix(*layers), 0.4)


def zavur(up):
    notes = [C6, E6, G6, A6, C7] if up else [C7, A6, G6, E6, C6]
    layers = [(S.bell(hz(n), 0.3, 0.25), k * 0.045, 0.7) for k, n in enumerate(notes)]
    layers.append((S.noise(0.4, 72 + up, 6000, 9000, attack=0.1, decay=0.3), 0, 0.08))
    return _finish(_mix(*layers), 0.45, room=0.3)


def level_begin():
    layers = [(S.bell(hz(n), 0.35, 0.35), t, 0.8) for n, t in ((C5, 0), (E5, 0.1), (G5, 0.2))]
    return _finish(_mix(*layers), 0.5, room=0.25)


def coin(first, second, length=0.3):
    return _finish(_mix((S.bell(hz(first), 0.08, 0.06), 0, 0.9),
                        (S.bell(hz(second), length - 0.06, length * 0.6), 0.06, 1.0)), 0.42, room=0.1)


def air(level):
    length = (0.3, 0.38, 0.46)[level - 1]
    return _finish(_mix((S.noise(length, 80 + level, 700 + 200 * level, 3500, attack=length * 0.35,
                                 decay=length * 0.6), 0, 1.0),
                        (S.glide(hz(G4 + 2 * level), hz(G5 + 2 * level), length, decay=length * 0.6), 0, 0.12)),
                   0.4)


def water(level):
    rnd = random.Random(90 + level)
    layers = []
    for k in range(2 + level):
        f0 = rnd.uniform(380, 600)
        layers.append((S.glide(f0, f0 * 2.2, 0.07, decay=0.06), k * 0.09 + rnd.uniform(0, 0.03), 0.8))
    return _finish(_mix(*layers), 0.4, room=0.15)


def zip_sound():
    return _finish(_mix((S.glide(300, 2400, 0.16, decay=0.14, harm=0.2), 0, 0.7),
                        (S.noise(0.16, 95, 1500, 7000, attack=0.02, decay=0.12), 0, 0.4)), 0.42)


def dog(n):
    base = (620, 700, 540, 780)[n - 1]
    barks = (1, 2, 1, 2)[n - 1]
    layers = []
    for k in range(barks):
        f = base * (1.0 - 0.08 * k)
        layers.append((S.glide(f, f * 0.62, 0.12, decay=0.09, harm=0.7), k * 0.16, 1.0))
        layers.append((S.noise(0.1, 100 + n * 3 + k, 1600, 800, decay=0.07), k * 0.16, 0.35))
    return _finish(_mix(*layers), 0.4)


PENTA5 = [C5, D5, E5, G5, A5]

# (id, file under sfx/soundfx/, generator)
EFFECTS = [
    ("click", "click.ogg", click),
    ("createBonus1", "create-bonus.ogg", create_bonus),
    ("torch", "torch.ogg", torch),
    ("createPowerUp", "create-power-up-1.ogg", lambda: create_power_up(C5, G5)),
    ("createPowerUp2", "create-power-up-2.ogg", lambda: create_power_up(D5, A5)),
    ("createPowerUp3", "create-power-up-3.ogg", lambda: create_power_up(E5, C6)),
    ("piorun1", "lightning-1.ogg", lambda: lightning(17, 1300, 140, 0.45)),
    ("piorun2", "lightning-2.ogg", lambda: lightning(18, 1800, 300, 0.3)),
    ("tile-Break", "tile-break.ogg", lambda: break_sound(19, A4, 300, 3200, 0.2)),
    ("hammer-break-1", "hammer-break.ogg", hammer_break),
    ("chain-break", "chain-break.ogg", chain_break),
    ("chipDestroy1", "chip-destroy.ogg", chip_destroy),
    ("puzzle-matched", "puzzle-matched.ogg", puzzle_matched),
    ("puzzle-clicked", "puzzle-clicked.ogg", puzzle_clicked),
    ("bomb1", "bomb-1.ogg", lambda: bomb(1)),
    ("bomb2", "bomb-2.ogg", lambda: bomb(2)),
    ("bomb3", "bomb-3.ogg", lambda: bomb(3)),
] + [
    (f"building {i}", f"building-{i}.ogg", (lambda p, s: lambda: building(p, s))(PENTA5[i - 1], 200 + i))
    for i in range(1, 6)
] + [
    (f"cleaning {i}", f"cleaning-{i}.ogg", (lambda p, s: lambda: cleaning(p, s))(PENTA5[i - 1], 210 + i))
    for i in range(1, 6)
] + [
    # The park's bare "building " and "cleaning " (a number is meant to follow).
    ("building ", "building.ogg", lambda: building(G4, 206)),
    ("cleaning ", "cleaning.ogg", lambda: cleaning(G4, 216)),
    ("szu", "szu.ogg", szu),
    ("chipMove2", "chip-chain.ogg", chip_move2),
    ("crossfire1", "crossfire-1.ogg", lambda: crossfire(1)),
    ("crossfire2", "crossfire-2.ogg", lambda: crossfire(2)),
    ("crossfire3", "crossfire-3.ogg", lambda: crossfire(3)),
    ("fireWork", "firework.ogg", firework),
    ("bad-match", "bad-match.ogg", bad_match),
    ("chipMove", "chip-move.ogg", chip_move),
    ("shuffle", "shuffle.ogg", lambda: arpeggio([C5, D5, E5, G5, A5, C6], 0.05)),
    ("shuffle1", "shuffle-1.ogg", lambda: arpeggio([G4, A4, C5, D5, E5, G5], 0.05, seed=10)),
    ("shuffle2", "shuffle-2.ogg", lambda: arpeggio([A5, G5, E5, D5, C5, A4], 0.05, seed=20)),
    ("boiling", "boiling.ogg", boiling),
    ("zavur1", "magic-1.ogg", lambda: zavur(True)),
    ("zavur2", "magic-2.ogg", lambda: zavur(False)),
    ("level-begin", "level-begin.ogg", level_begin),
    ("coinAppear", "coin-appear.ogg", lambda: coin(G5, C6, 0.35)),
    ("Air 1", "air-1.ogg", lambda: air(1)),
    ("Air 2", "air-2.ogg", lambda: air(2)),
    ("Air 3", "air-3.ogg", lambda: air(3)),
    ("Water 1", "water-1.ogg", lambda: water(1)),
    ("Water 2", "water-2.ogg", lambda: water(2)),
    ("Water 3", "water-3.ogg", lambda: water(3)),
    ("Coin 1", "coin-1.ogg", lambda: coin(C6, E6)),
    ("Coin 2", "coin-2.ogg", lambda: coin(D6, G6)),
    ("Coin 3", "coin-3.ogg", lambda: coin(E6, A6)),
    ("Coin 4", "coin-4.ogg", lambda: coin(G6, C7)),
    ("Coin 5", "coin-5.ogg", lambda: coin(A6, D7)),
    ("zip", "zip.ogg", zip_sound),
    ("dog-1", "dog-1.ogg", lambda: dog(1)),
    ("dog-2", "dog-2.ogg", lambda: dog(2)),
    ("dog-3", "dog-3.ogg", lambda: dog(3)),
    ("dog-4", "dog-4.ogg", lambda: dog(4)),
    ("bad", "bad.ogg", bad),
    ("buildClick", "build-click.ogg", build_click),
]

# ------------------------------------------------------------------ music ----

MAJ = {"I": [0, 4, 7], "ii": [2, 5, 9], "iii": [4, 7, 11], "IV": [5, 9, 12], "V": [7, 11, 14],
       "vi": [9, 12, 16], "I7": [0, 4, 7, 11], "ii7": [2, 5, 9, 12], "V7": [7, 11, 14, 17],
       "vi7": [9, 12, 16, 19], "IV7": [5, 9, 12, 16]}
MIN = {"i": [0, 3, 7], "iv": [5, 8, 12], "V": [7, 11, 14], "VI": [8, 12, 15], "III": [3, 7, 10],
       "VII": [10, 14, 17], "IV": [5, 9, 12]}


def _prog(table, names):
    return [table[n] for n in names.split()]


def track(seed, root, scale, chords, bpm, lead, bars=8, **extra):
    spec = dict(seed=seed, root=root, scale=scale, chords=chords, bpm=bpm, lead=lead, bars=bars)
    spec.update(extra)
    return spec


# (id, file under sfx/music/, loop, level music, spec). The first nine are
# decoded at start-up, so the tracks heard most come first.
MUSIC = [
    ("main menu", "menu.ogg", 1, 0,
     track(1, 60, "major", _prog(MAJ, "I V vi IV"), 96, "epiano", arp="pluck")),
    ("main-menu", "menu-intro.ogg", 1, 0,
     track(2, 60, "major", _prog(MAJ, "I vi IV V"), 96, "bell", arp="pluck")),
    ("park", "park.ogg", 1, 0,
     track(3, 55, "major", _prog(MAJ, "I IV ii V"), 112, "pluck", arp="mallet", arp_gain=0.07)),
    ("level-completed", "level-completed.ogg", 1, 0,
     track(4, 60, "major", _prog(MAJ, "I IV V I"), 120, "bell", bars=4, arp="pluck", rest=0.0)),
    ("story", "story.ogg", 1, 0,
     track(5, 53, "major", _prog(MAJ, "vi IV I V"), 80, "bell", room=0.4)),
    ("level-music-oldtown-1", "level-oldtown-1.ogg", 1, 1,
     track(6, 60, "major", _prog(MAJ, "I vi ii V"), 104, "pluck", arp="mallet", arp_gain=0.07)),
    ("level-music-oldtown-2", "level-oldtown-2.ogg", 1, 1,
     track(7, 57, "minor", _prog(MIN, "i VI III VII"), 100, "pluck", arp="pluck")),
    ("level-music-neutral-1", "level-neutral-1.ogg", 1, 1,
     track(8, 55, "major", _prog(MAJ, "I V vi IV"), 100, "mallet", arp="pluck")),
    ("level-music-neutral-2", "level-neutral-2.ogg", 1, 1,
     track(9, 62, "major", _prog(MAJ, "I IV vi V"), 98, "bell")),
    ("story-2", "story-2.ogg", 1, 0,
     track(10, 50, "minor", _prog(MIN, "i VI III VII"), 84, "mallet", room=0.4)),
    ("level-music-castle-1", "level-castle-1.ogg", 1, 1,
     track(11, 50, "dorian", _prog(MIN, "i IV i VII"), 92, "bell", arp="pluck")),
    ("level-music-castle-2", "level-castle-2.ogg", 1, 1,
     track(12, 55, "dorian", _prog(MIN, "i VII IV i"), 96, "epiano", arp="mallet", arp_gain=0.07)),
    ("level-music-asia-1", "level-asia-1.ogg", 1, 1,
     track(13, 57, "minpenta", [[0, 7, 12], [10, 17, 22], [8, 15, 20], [7, 14, 19]], 92, "pluck",
           arp="bell", arp_gain=0.06)),
    ("level-music-asia-2", "level-asia-2.ogg", 1, 1,
     track(14, 60, "penta", [[0, 7, 12], [9, 16, 21], [5, 12, 17], [7, 14, 19]], 100, "pluck")),
    ("level-music-museum-1", "level-museum-1.ogg", 1, 1,
     track(15, 52, "minor", _prog(MIN, "i iv VI V"), 80, "epiano", room=0.4)),
    ("level-music-museum-2", "level-museum-2.ogg", 1, 1,
     track(16, 59, "minor", _prog(MIN, "i VI III VII"), 84, "bell", arp="mallet", arp_gain=0.06)),
    ("level-music-city-1", "level-city-1.ogg", 1, 1,
     track(17, 53, "major", _prog(MAJ, "I7 vi7 ii7 V7"), 108, "epiano", arp="mallet", arp_gain=0.06)),
    ("level-music-city-2", "level-city-2.ogg", 1, 1,
     track(18, 58, "major", _prog(MAJ, "ii7 V7 I7 vi7"), 104, "epiano", arp="pluck")),
]


def catalogue_text():
    """The catalogue file for these sounds, in the data-file writer's form."""
    lines = ["globalSnd {", f"\tmusics = {len(MUSIC)}", f"\tsounds = {len(EFFECTS)}"]
    for i, (ident, name, loop, level, _) in enumerate(MUSIC, 1):
        lines += [f"\tmusic{i} {{", f'\t\tid = "{ident}"', f'\t\turl = "sfx/music/{name}"',
                  f"\t\tlevelMusic = {level}", f"\t\tloop = {loop}", "\t}"]
    for i, (ident, name, _) in enumerate(EFFECTS, 1):
        lines += [f"\tsnd{i} {{", f'\t\tid = "{ident}"', f'\t\turl = "sfx/soundfx/{name}"', "\t}"]
    lines += ["}", ""]
    return "\n".join(lines)


def make_effect(index, path):
    S.write_ogg(EFFECTS[index][2](), path, quality=4)


def make_music(index, path):
    S.write_ogg(S.render_track(MUSIC[index][4]), path, quality=3)


def jobs():
    """(data-folder path, function, index) for every sound file."""
    out = [(f"sfx/soundfx/{name}", make_effect, i) for i, (_, name, _) in enumerate(EFFECTS)]
    out += [(f"sfx/music/{name}", make_music, i) for i, (_, name, _, _, _) in enumerate(MUSIC)]
    return out


def _register():
    try:
        from gen.registry import output
    except ImportError:
        return
    for rel, func, index in jobs():
        output(rel)((lambda f, i: lambda path: f(i, path))(func, index))


_register()


if __name__ == "__main__":
    # The catalogue resources/data/globalSnd.dat is this text; rerun after a change above.
    sys.stdout.write(catalogue_text())
