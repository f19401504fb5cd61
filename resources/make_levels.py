#!/usr/bin/env python3
"""The campaign's level files and their catalogue, written from the tables below.

    python3 resources/make_levels.py

writes resources/data/levels/quest/s<S>-l<L>.lvl for every level but the first
(s1-l1.lvl is kept by hand; only its clock is written here) and
resources/data/stages.dat. The output is committed; run this again only after
changing the tables. Chips are drawn from a fixed seed per level, so the same
table always gives the same files. The files are then read and written once
by the game's own level writer (as the editor's Load and Save do), which adds
the border rows (the reader rebuilds them anyway) and lists the creators in
row order; the data-folder test checks that every shipped file is in that form:

    build/tests/test_play --gtest_also_run_disabled_tests \
        --gtest_filter='*WritesLevelFilesInTheWritersForm*'   # EMBERWICK_LEVELS_DIR=resources/data/levels/quest

Levels are sized for a person: a level is one to three minutes and some 10 to
40 moves in the match type its file names. Each district brings something new:
breakable tiles (old town), chained chips (castle), chests (china), puzzle
pieces and creators in odd places (museum), shaped boards with holes (city).
The board grows, two-layer tiles spread, more chip kinds come in and the
clock's margin over a person's pace grows thinner.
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
    ring = min(r, c, rows - 1 - r, cols - 1 - c)
    if ring == 0:
        return 0
    if pattern == "cross1":       # the middle row and column
        return 1 if r == rows // 2 or c == cols // 2 else 0
    if pattern == "box1":         # one layer in the middle block
        return 1 if ring >= 2 else 0
    if pattern == "ring1":        # one layer on the inner frame
        return 1 if ring == 1 else 0
    if pattern == "checker1":
        return 1 if (r + c) % 2 == 0 else 0
    if pattern == "spots2":       # two-layer spots three cells apart
        return 2 if r % 3 == 1 and c % 3 == 1 else 0
    if pattern == "core2":        # two layers at the core, one round it
        return 2 if ring >= 3 else 1 if ring >= 2 else 0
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


# (rows, cols, shape, tile pattern, chains, chests, puzzles, kinds, type, additional[, chip seed])
S = "SWAP"
C = "CHAIN"
G = "GROUP"
CAMPAIGN = {
    1: [  # old town: breakable tiles
        None,  # s1-l1.lvl: kept by hand (7 x 7, one layer on the middle 3 x 3)
        (7, 7, rect, "cross1", None, None, 0, 5, S, False),
        (7, 8, rect, "box1", None, None, 0, 5, S, False),
        (7, 7, rect, "ring1", None, None, 0, 5, S, False),
        (8, 8, rect, "box1", None, None, 0, 5, S, False),
        (8, 8, rect, "core2", None, None, 0, 5, C, False),
        (8, 8, rect, "checker1", None, None, 0, 5, G, False),
        (8, 8, rect, "ring1", None, None, 0, 5, G, True),
        (8, 9, rect, "core2", None, None, 0, 5, C, True),
        (8, 9, rect, "box1", None, None, 0, 5, G, True),
    ],
    2: [  # castle: chained chips
        (7, 8, rect, "cross1", "row", None, 0, 5, C, False),
        (8, 8, rect, "box1", "cross", None, 0, 5, C, False),
        (8, 8, rect, "spots2", "sides", None, 0, 5, C, False),
        (8, 8, rect, "checker1", "diag", None, 0, 5, C, False),
        (8, 8, rect, "ring1", "block2", None, 0, 5, G, False),
        (8, 8, rect, "core2", "sides", None, 0, 6, G, False),
        (8, 9, rect, "box1", "checker", None, 0, 6, C, True),
        (8, 8, rect, "cross1", "diag", None, 0, 5, S, True),
        (8, 9, rect, "ring1", "row", None, 0, 6, G, True),
    ],
    3: [  # china: chests
        (8, 8, rect, "box1", None, "pair", 0, 5, G, False),
        (8, 8, rect, "ring1", None, "corners", 0, 5, G, False),
        (8, 8, rect, "cross1", "row", "middle", 0, 5, S, False),
        (8, 8, rect, "core2", None, "double", 0, 5, G, False),
        (8, 9, rect, "checker1", "sides", "pair", 0, 6, C, False),
        (8, 9, rect, "box1", None, "ring", 0, 6, G, False),
        (8, 9, rect, "spots2", "diag", "pair", 0, 6, C, False),
        (9, 9, rect, "cross1", "cross", "corners", 0, 6, G, True),
        (9, 9, rect, "ring1", "block2", "ring", 0, 6, C, True),
        (9, 9, rect, "box1", "sides", "middle", 0, 6, G, True),
    ],
    4: [  # museum: puzzle pieces, creators in odd places
        (8, 8, rect, "cross1", None, None, 1, 5, S, False),
        (8, 8, lambda r, c: valley(r, c, 2), "box1", None, None, 2, 5, C, False),
        (8, 9, rect, "spots2", "row", None, 2, 5, G, False),
        (9, 8, lambda r, c: notched(r, c, 2), "cross1", "row", None, 1, 5, S, False),
        (9, 9, rect, "checker1", "sides", None, 1, 6, C, False),
        (9, 9, lambda r, c: valley(r, c, 3), "box1", None, None, 2, 6, G, False),
        (9, 9, rect, "ring1", "diag", "corners", 2, 6, G, False),
        (9, 9, lambda r, c: notched(r, c, 3), "core2", "block2", None, 2, 6, C, False),
        (9, 9, rect, "spots2", "checker", "ring", 3, 6, G, False),
        (9, 10, rect, "checker1", "cross", "double", 2, 6, C, True),
        (9, 10, lambda r, c: valley(r, c, 3), "box1", "row", "pair", 3, 6, G, True),
        (9, 9, lambda r, c: valley(r, c, 2), "ring1", "sides", None, 2, 6, C, True),
    ],
    5: [  # city: shaped boards with holes
        (9, 9, diamond, "box1", None, None, 0, 6, C, False),
        (9, 9, hourglass, "cross1", "row", None, 2, 6, G, False),
        (9, 10, lambda r, c: notched(r, c, 3), "box1", "sides", None, 0, 5, S, False),
        (9, 9, diamond, "ring1", "diag", None, 2, 6, C, False),
        (9, 10, hourglass, "spots2", "block2", "corners", 2, 6, G, False),
        (9, 9, lambda r, c: valley(r, c, 3), "checker1", "cross", None, 0, 5, S, False),
        (9, 10, diamond, "core2", "row", "pair", 2, 6, C, False),
        (9, 10, rect, "cross1", "checker", "double", 3, 6, C, True),
        (9, 10, diamond, "checker1", "diag", "corners", 3, 6, G, True),
        (9, 9, hourglass, "ring1", "block2", None, 2, 6, G, True),
    ],
}

# Measured with the paced scripted player of the tests (a person's pace: at
# least 2.5 s a swap, 1.5 s a group click, 1 s and 0.3 s a chip a drawn
# chain) on five seeds per level in each of the three match types:
# (stage, level): (median moves and seconds in the level's own type, the
# slowest win in any type in seconds, the lowest, middle and highest score).
MEASURED = {
}


def tuned(stage, num, index):
    """The level's clock and star thresholds.

    The clock gives the slowest measured win a margin that grows thinner
    through a district and from district to district (2.4 to 1.6 times it),
    between a minute and a half and eight minutes. Any win earns the first
    star (half the lowest score); the second comes at the middle score, the
    third only past the best measured game."""
    moves, secs, slowest, low, middle, high = MEASURED.get((stage, num), (0, 0, 120, 1000, 2000, 3000))
    margin = max(1.6, 2.4 - 0.15 * (stage - 1) - 0.03 * index)
    clock = min(480, max(90, int(slowest * margin + 9) // 10 * 10))
    if (stage, num) in MEASURED and not 1.5 <= clock / slowest <= 2.5:
        raise ValueError(f"s{stage}-l{num}: a clock of {clock} s for a slowest win of {slowest} s")

    def round50(v):
        return int(v) // 50 * 50

    return clock, round50(low * 0.5), round50(middle), round50(high * 1.1 + 50)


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


def level_text(stage, num, spec, secs):
    rows, cols, shape, pattern, chains, chests, puzzles, kinds, mtype = spec[:9]
    spans = shape(rows, cols)
    cells = [[spans[c][0] <= r <= spans[c][1] for c in range(cols)] for r in range(rows)]
    rng = random.Random(stage * 100 + (spec[10] if len(spec) > 10 else num))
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


FIRST = os.path.join(OUT, "s1-l1.lvl")


def set_clock(path, secs):
    """The clock of a level file kept by hand."""
    with open(path) as f:
        text = f.read()
    lines = [f"\t\ttime = {secs}, {secs}" if line.strip().startswith("time = ") else line
             for line in text.split("\n")]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def main():
    os.makedirs(OUT, exist_ok=True)
    cat = ["stages {", f"\ti = {len(CAMPAIGN)}"]
    for stage, specs in CAMPAIGN.items():
        x, y = POSITIONS[stage]
        cat += [f"\tstage{stage} {{", f"\t\tposition = {x}, {y}", f"\t\ttitle = {stage}",
                f"\t\tlevels = {len(specs)}"]
        for num, spec in enumerate(specs, start=1):
            path = f"data/levels/quest/s{stage}-l{num}.lvl"
            secs, s1, s2, s3 = tuned(stage, num, num - 1)
            if spec is None:
                extra = False
                set_clock(FIRST, secs)
            else:
                extra = spec[9]
                with open(os.path.join(OUT, f"s{stage}-l{num}.lvl"), "w") as f:
                    f.write(level_text(stage, num, spec, secs))
            mark = " extra" if extra else ""
            cat.append(f'\t\tlevel{num} = "{path}", "{s1} {s2} {s3}{mark}"')
        cat.append("\t}")
    cat.append("}")
    with open(STAGES, "w") as f:
        f.write("\n".join(cat) + "\n")


if __name__ == "__main__":
    main()
