#!/usr/bin/env python3
"""The campaign's level files and their catalogue, written from the table below.

    python3 resources/make_levels.py

writes resources/data/levels/quest/s<S>-l<L>.lvl for every level but the first
(s1-l1.lvl is kept by hand: the end-to-end runs edit its rows) and
resources/data/stages.dat. The output is committed; run this again only after
changing the table. Chips are drawn from a fixed seed per level, so the same
table always gives the same files. The files were then read and written once
by the game's own level writer (as the editor's Load and Save do), which adds
the border rows (the reader rebuilds them anyway) and lists the creators in
row order; the data-folder test checks that every shipped file is in that form.

Each district brings something new: breakable tiles (old town), chained chips
(castle), chests (china), puzzle pieces and creators in odd places (museum),
shaped boards with holes (city). The board grows, two-layer tiles spread, more
chip kinds come in and the time grows less than the work.
"""

import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "data", "levels", "quest")
STAGES = os.path.join(HERE, "data", "stages.dat")

# Map anchors of the districts' stars (inside each district on the map).
POSITIONS = {1: (160, 560), 2: (300, 200), 3: (520, 560), 4: (740, 200), 5: (880, 560)}

BONUS = "101 104 107 110"


def rect(rows, cols):
    """Every cell a cell: (top, bottom) row of each column."""
    return [(0, rows - 1)] * cols


def notched(rows, cols, depth):
    """Columns at both sides start `depth` rows lower: a tower in the middle."""
    out = []
    for c in range(cols):
        d = max(0, depth - min(c, cols - 1 - c))
        out.append((d, rows - 1))
    return out


def valley(rows, cols, depth):
    """The middle columns start lower: a U whose creators sit half-way down."""
    out = []
    mid = (cols - 1) / 2
    for c in range(cols):
        d = max(0, depth - int(abs(c - mid)))
        out.append((d, rows - 1))
    return out


def diamond(rows, cols):
    """Columns shorter towards both sides, top and bottom."""
    out = []
    mid = (cols - 1) / 2
    for c in range(cols):
        d = int(abs(c - mid) * 0.7)
        out.append((d, rows - 1 - d))
    return out


def hourglass(rows, cols):
    """Short columns in the middle, long ones at the sides (both ends cut)."""
    out = []
    mid = (cols - 1) / 2
    for c in range(cols):
        d = max(0, 2 - int(abs(c - mid)))
        out.append((d, rows - 1 - d))
    return out


# Tile layers by pattern: the layer (0 plain, 1 one layer, 2 two layers) of
# cell (r, c) of a board rows x cols.
def layers(pattern, r, c, rows, cols):
    """The rim stays plain: a cell on the edge can be matched in few ways, and
    the last tile of a level should not wait for luck."""
    cr, cc = (rows - 1) / 2, (cols - 1) / 2
    ring = min(r, c, rows - 1 - r, cols - 1 - c)
    dist = abs(r - cr) + abs(c - cc)
    if ring == 0:
        return 0
    if pattern == "centre":       # one layer in the middle block
        return 1 if ring >= 2 else 0
    if pattern == "all1":
        return 1
    if pattern == "core2":        # two layers at the core, one round it
        return 2 if ring >= 3 else 1 if ring >= 2 else 0
    if pattern == "checker":
        return 2 if (r + c) % 2 == 0 and ring >= 2 else 1
    if pattern == "diamond2":
        return 2 if dist <= min(rows, cols) / 2 - 2.5 else 1 if dist <= min(rows, cols) / 2 else 0
    if pattern == "rows2":        # stripes of two layers
        return 2 if r % 3 == 1 else 1
    if pattern == "cross2":
        return 2 if abs(r - cr) < 1 or abs(c - cc) < 1 else 1 if ring >= 2 else 0
    if pattern == "frame2":       # two layers on the inner frame, one inside
        return 2 if ring == 1 else 1
    if pattern == "all2":
        return 2
    raise ValueError(pattern)


def chains_of(kind, r, c, rows, cols):
    """Chain level of a cell: 0, 1 or 2."""
    if kind is None:
        return 0
    cr, cc = (rows - 1) / 2, (cols - 1) / 2
    if kind == "row":             # one chained row in the middle
        return 1 if r == rows // 2 else 0
    if kind == "cross":
        return 1 if r == rows // 2 or c == cols // 2 else 0
    if kind == "diag":
        return 1 if r == c or r == cols - 1 - c else 0
    if kind == "block2":          # a doubly chained block at the centre
        return 2 if abs(r - cr) <= 1 and abs(c - cc) <= 1 else 0
    if kind == "sides":
        return 1 if c in (1, cols - 2) and 1 <= r <= rows - 2 else 0
    if kind == "checker":
        return 1 if (r + c) % 3 == 0 and r > 0 else 0
    raise ValueError(kind)


def chests_of(kind, r, c, rows, cols):
    """Chest level of a cell: 0, 1 or 2. Never on the creators' row."""
    if kind is None or r == 0:
        return 0
    cr, cc = (rows - 1) / 2, (cols - 1) / 2
    if kind == "pair":
        return 1 if r == rows // 2 and c in (1, cols - 2) else 0
    if kind == "corners":
        return 1 if (r, c) in ((1, 1), (1, cols - 2), (rows - 2, 1), (rows - 2, cols - 2)) else 0
    if kind == "middle":
        return 1 if r == int(cr) and abs(c - cc) <= 1 else 0
    if kind == "double":
        return 2 if (r, c) in ((rows // 2, 1), (rows // 2, cols - 2)) else 0
    if kind == "ring":
        return 1 if (r, c) in ((2, 2), (2, cols - 3), (rows - 3, 2), (rows - 3, cols - 3)) else 0
    raise ValueError(kind)


# (rows, cols, shape, tile pattern, chains, chests, puzzles, kinds, type, time, additional)
S = "SWAP"
C = "CHAIN"
G = "GROUP"
CAMPAIGN = {
    1: [  # old town: breakable tiles
        None,  # s1-l1.lvl: kept by hand
        (7, 8, rect, "all1", None, None, 0, 5, S, 150, False),
        (7, 7, rect, "core2", None, None, 0, 5, S, 160, False),
        (8, 8, rect, "centre", None, None, 0, 5, S, 170, False),
        (8, 8, rect, "checker", None, None, 0, 5, S, 200, False),
        (8, 8, rect, "diamond2", None, None, 0, 5, C, 200, False),
        (8, 8, rect, "rows2", None, None, 0, 5, G, 220, False),
        (8, 8, rect, "all2", None, None, 0, 5, G, 240, True),
        (9, 8, rect, "frame2", None, None, 0, 5, C, 240, True),
        (9, 8, rect, "checker", None, None, 0, 5, G, 240, True),
    ],
    2: [  # castle: chained chips
        (8, 7, rect, "all1", "row", None, 0, 5, C, 180, False),
        (8, 8, rect, "core2", "cross", None, 0, 5, C, 200, False),
        (8, 8, rect, "checker", "sides", None, 0, 5, C, 210, False),
        (8, 8, rect, "diamond2", "diag", None, 0, 6, C, 230, False),
        (9, 8, rect, "rows2", "block2", None, 0, 6, G, 240, False),
        (9, 8, rect, "core2", "sides", None, 0, 6, G, 240, False),
        (9, 9, rect, "all2", "checker", None, 0, 6, C, 270, True, 6),
        (9, 8, rect, "centre", "diag", None, 0, 6, S, 260, True, 7),
        (9, 9, rect, "rows2", "row", None, 0, 6, G, 270, True),
    ],
    3: [  # china: chests
        (8, 8, rect, "all1", None, "pair", 0, 5, G, 180, False),
        (8, 8, rect, "core2", None, "corners", 0, 5, G, 200, False),
        (8, 9, rect, "checker", "row", "middle", 0, 6, S, 230, False),
        (9, 8, rect, "diamond2", None, "double", 0, 6, G, 240, False),
        (9, 9, rect, "frame2", "sides", "pair", 0, 6, C, 260, False),
        (9, 9, rect, "all2", None, "ring", 0, 6, G, 280, False),
        (9, 9, rect, "diamond2", "diag", "pair", 0, 6, C, 280, False),
        (9, 9, rect, "rows2", "cross", "corners", 0, 6, G, 280, True, 7),
        (9, 9, rect, "checker", "block2", "ring", 0, 6, C, 290, True, 8),
        (9, 9, rect, "core2", "cross", "middle", 0, 6, G, 290, True),
    ],
    4: [  # museum: puzzle pieces, creators in odd places
        (8, 8, rect, "all1", None, None, 0, 5, S, 200, False),
        (8, 8, lambda r, c: valley(r, c, 2), "core2", None, None, 2, 5, C, 210, False),
        (8, 9, rect, "checker", "row", None, 2, 5, G, 230, False),
        (9, 8, lambda r, c: notched(r, c, 2), "centre", "row", None, 0, 5, S, 240, False),
        (9, 9, rect, "checker", "sides", None, 1, 6, C, 260, False),
        (9, 9, lambda r, c: valley(r, c, 3), "all2", None, None, 2, 6, G, 270, False),
        (9, 9, rect, "cross2", "diag", "corners", 3, 6, G, 280, False),
        (9, 9, lambda r, c: notched(r, c, 3), "frame2", "block2", None, 2, 6, C, 290, False),
        (9, 9, rect, "all2", "checker", "ring", 3, 6, G, 300, False),
        (9, 10, rect, "checker", "cross", "double", 2, 6, C, 320, True),
        (9, 10, lambda r, c: valley(r, c, 3), "all2", "row", "pair", 3, 6, G, 330, True),
        (9, 9, lambda r, c: valley(r, c, 2), "checker", "sides", None, 2, 6, C, 330, True),
    ],
    5: [  # city: shaped boards with holes
        (9, 9, diamond, "all1", None, None, 0, 6, C, 220, False),
        (9, 9, hourglass, "core2", "row", None, 2, 6, G, 240, False),
        (9, 10, lambda r, c: notched(r, c, 3), "centre", "sides", None, 0, 5, S, 260, False),
        (9, 9, diamond, "diamond2", "diag", None, 2, 6, C, 280, False),
        (9, 10, hourglass, "rows2", "block2", "corners", 3, 6, G, 300, False),
        (9, 9, lambda r, c: valley(r, c, 3), "diamond2", "cross", None, 0, 5, S, 320, False),
        (9, 10, diamond, "checker", "row", "pair", 2, 6, C, 340, False),
        (9, 10, rect, "cross2", "checker", "double", 3, 6, C, 340, True, 7),
        (9, 10, diamond, "diamond2", "diag", "corners", 3, 6, G, 340, True, 8),
        (9, 9, hourglass, "cross2", "block2", None, 2, 6, G, 350, True),
    ],
}

# Measured with the scripted player of the tests (three or four runs per
# level in its match type): the time is twice its slowest win and 40 seconds
# more (two minutes at least); its middle score sets the stars at 10, 45 and
# 80 percent of it (a quick win scores little: the first star is for any win).
# (stage, level): (seconds, middle score)
TUNED = {
    (1, 1): (120, 3400),
    (1, 2): (130, 4750),
    (1, 3): (130, 2250),
    (1, 4): (130, 3750),
    (1, 5): (200, 6900),
    (1, 6): (120, 4850),
    (1, 7): (180, 17000),
    (1, 8): (160, 14750),
    (1, 9): (240, 7350),  # one run of the tests needed 149 s
    (2, 1): (120, 4550),
    (2, 2): (120, 4150),
    (2, 3): (160, 9700),
    (2, 4): (170, 11600),
    (2, 5): (250, 26000),
    (2, 7): (600, 17550),
    (2, 8): (200, 11750),
    (3, 1): (190, 12600),
    (3, 2): (140, 5650),
    (3, 3): (340, 15550),
    (3, 4): (150, 14250),
    (3, 5): (210, 13000),
    (3, 6): (460, 30050),
    (3, 8): (400, 40250),
    (3, 9): (280, 11500),
    (4, 1): (370, 4500),
    (4, 2): (330, 8400),
    (4, 3): (310, 15300),
    (4, 4): (220, 5250),
    (4, 5): (370, 19600),
    (4, 6): (190, 16350),
    (4, 7): (240, 15600),
    (4, 8): (720, 34100),
    (4, 9): (340, 35900),
    (4, 10): (360, 8750),
    (4, 11): (280, 19300),
    (5, 1): (140, 7250),
    (5, 2): (190, 15650),
    (5, 3): (120, 4350),
    (5, 4): (620, 26900),
    (5, 5): (470, 35300),
    (5, 6): (350, 7900),
    (5, 8): (680, 54250),
    (5, 9): (150, 9650),
    (1, 10): (260, 24050),
    (2, 6): (120, 3850),
    (2, 9): (240, 22150),
    (3, 7): (260, 9850),
    (3, 10): (140, 12100),
    (4, 12): (910, 37750),
    (5, 7): (360, 13750),
    (5, 10): (250, 10500),
}


def make_chips(rng, cells, kinds, rows, cols):
    """Chips without a ready run of three in a row or column."""
    grid = [[0] * cols for _ in range(rows)]
    for r in range(rows):
        for c in range(cols):
            if not cells[r][c]:
                continue
            choices = list(range(1, kinds + 1))
            rng.shuffle(choices)
            for k in choices:
                if c >= 2 and grid[r][c - 1] == k and grid[r][c - 2] == k:
                    continue
                if r >= 2 and grid[r - 1][c] == k and grid[r - 2][c] == k:
                    continue
                grid[r][c] = k
                break
    return grid


def level_text(stage, num, spec):
    rows, cols, shape, pattern, chains, chests, puzzles, kinds, mtype, secs = spec[:10]
    spans = shape(rows, cols)
    cells = [[spans[c][0] <= r <= spans[c][1] for c in range(cols)] for r in range(rows)]
    rng = random.Random(stage * 100 + (spec[11] if len(spec) > 11 else num))
    chips = make_chips(rng, cells, kinds, rows, cols)
    tiles = [[(layers(pattern, r, c, rows, cols) + 1) if cells[r][c] else 0 for c in range(cols)]
             for r in range(rows)]
    chain = [[chains_of(chains, r, c, rows, cols) if cells[r][c] else 0 for c in range(cols)] for r in range(rows)]
    chest = [[chests_of(chests, r, c, rows, cols) if cells[r][c] else 0 for c in range(cols)] for r in range(rows)]
    # A creator's cell and a chest's cell are never chained; chests hold plain chips.
    for c in range(cols):
        top = spans[c][0]
        chain[top][c] = 0
        chest[top][c] = 0
    for r in range(rows):
        for c in range(cols):
            if chest[r][c]:
                chain[r][c] = 0
            # A chained chip on a tile of two layers needs three matches on
            # that one cell: the level's last minutes would wait for luck.
            if chain[r][c] and tiles[r][c] > 2:
                tiles[r][c] = 2
    # Puzzle pieces start two thirds down evenly spread columns, with nothing
    # chained or locked below them on their way out at the foot.
    placed = 0
    for k in range(puzzles):
        c = int((k + 0.5) * cols / puzzles)
        top, bottom = spans[c]
        r = top + (bottom - top) * 2 // 3
        chips[r][c] = 23
        for below in range(r, bottom + 1):
            chain[below][c] = 0
            chest[below][c] = 0
        placed += 1
    backgrounds = [b for b in range(stage, 19, 5)]
    background = backgrounds[(num - 1) % len(backgrounds)]

    def group(name, grid):
        out = [f"\t{name} {{"]
        for r, row in enumerate(grid):
            out.append(f'\t\trow{r} = "' + " ".join(str(v) for v in row) + '"')
        out.append("\t}")
        out.append("")
        return out

    lines = ["level {", "", "\tdata {",
             f"\t\tdims = {rows}, {cols}",
             f"\t\tbackGround = {background}",
             f"\t\ttime = {secs}, {secs}",
             "\t\tscore = 0", "\t\tcollect = 0", "\t\ttilesCount = 0", "\t\tcoinsCollected = 0",
             f'\t\tmatchType = "{mtype}"',
             f'\t\tsaPuzzle = "{1 if placed else 0}"', f'\t\tpuzzles = "{placed}"',
             "\t\tcash = 0", "\t\tstars = 0", "\t\tnextChangeTime = 0"]
    lines += [f"\t\tpowerUp{i} = 0" for i in range(6)]
    lines += [f'\t\tavailableChips = "{" ".join(str(k) for k in range(1, kinds + 1))}"',
              f'\t\tavailableBonus = "{BONUS}"', "\t}", "",
              "\tzasoby {"] + [f"\t\tres{i} = 0" for i in range(4)] + ["\t}", ""]
    lines += group("tiles", tiles)
    lines += group("chips", [[chips[r][c] if cells[r][c] else 0 for c in range(cols)] for r in range(rows)])
    lines += group("chain", chain)
    lines += group("chest", chest)
    creators = [(spans[c][0], c) for c in range(cols)]
    lines += ["\tchipCreators {", f"\t\ti = {len(creators)}"]
    lines += [f"\t\tcc{k + 1} = {r}, {c}" for k, (r, c) in enumerate(creators)]
    lines += ["\t}", "", "}", ""]
    return "\n".join(lines)


# Times raised so that the scripted player wins the level in every match
# type (the game plays a level in the player's current type): 1.3 times its
# slowest of nine wins per type, rounded up to ten seconds; 1500 where a swap
# game needed more than 600 s (the scripted player's swap games of those
# boards vary widely and some needed more than 1500). These override the time
# above. (stage, level): seconds
ALL_TYPES_TIME = {
    (1, 6): 270,
    (1, 7): 300,
    (1, 8): 290,
    (1, 9): 500,
    (2, 1): 190,
    (2, 3): 290,
    (2, 4): 420,
    (2, 5): 1500,
    (2, 7): 1500,
    (2, 9): 1500,
    (3, 3): 530,
    (3, 4): 760,
    (3, 5): 1500,
    (3, 6): 1500,
    (3, 7): 1500,
    (3, 8): 1500,
    (3, 9): 1500,
    (3, 10): 290,
    (4, 2): 1500,
    (4, 3): 1500,
    (4, 5): 1500,
    (4, 6): 1500,
    (4, 7): 1500,
    (4, 8): 1500,
    (4, 9): 1500,
    (4, 10): 1500,
    (4, 11): 1500,
    (4, 12): 1500,
    (5, 1): 1500,
    (5, 2): 1500,
    (5, 4): 1500,
    (5, 5): 1500,
    (5, 7): 1500,
    (5, 8): 1500,
    (5, 9): 1500,
    (5, 10): 1500,
}


def tuned(stage, num, secs):
    """The level's time and star thresholds."""
    secs, middle = TUNED.get((stage, num), (secs, secs * 20))

    def part(f):
        return int(middle * f) // 50 * 50

    # Half as much again: one game in fifty took more than twice the slowest
    # of the measured runs.
    time = max(secs * 3 // 2 // 10 * 10, ALL_TYPES_TIME.get((stage, num), 0))
    return (time, part(0.1), part(0.45), part(0.8))


def main():
    os.makedirs(OUT, exist_ok=True)
    cat = ["stages {", f"\ti = {len(CAMPAIGN)}"]
    for stage, specs in CAMPAIGN.items():
        x, y = POSITIONS[stage]
        cat += [f"\tstage{stage} {{", f"\t\tposition = {x}, {y}", f"\t\ttitle = {stage}",
                f"\t\tlevels = {len(specs)}"]
        for num, spec in enumerate(specs, start=1):
            path = f"data/levels/quest/s{stage}-l{num}.lvl"
            if spec is None:
                secs, extra = 240, False
                _, s1, s2, s3 = tuned(stage, num, secs)
            else:
                secs, s1, s2, s3 = tuned(stage, num, spec[9])
                extra = spec[10]
                spec = spec[:9] + (secs,) + spec[10:]
                with open(os.path.join(OUT, f"s{stage}-l{num}.lvl"), "w") as f:
                    f.write(level_text(stage, num, spec))
            mark = " extra" if extra else ""
            cat.append(f'\t\tlevel{num} = "{path}", "{s1} {s2} {s3}{mark}"')
        cat.append("\t}")
    cat.append("}")
    with open(STAGES, "w") as f:
        f.write("\n".join(cat) + "\n")


if __name__ == "__main__":
    main()
