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

Levels are sized for a person: at a person's pace (the paced scripted player
of the tests) a level takes half a minute to two minutes (the castle's eighth,
a group level, nearer two and a half) and some 5 to 35 moves (that one some 60
quick clicks) in the match type its file names, and every level is won in each
of the three types well inside its clock (the table MEASURED below). Each
district brings something new: breakable tiles (old town), chained chips
(castle), chests (china), puzzle pieces and creators in odd places (museum),
shaped boards with holes (city). Boards grow, two-layer cores come in, six
chip kinds in the castle and china, and the clock's margin over a person's
pace grows thinner. Levels with a puzzle piece keep five kinds: the last cell
under a piece goes only with a match round it, and among six kinds that can
wait for minutes.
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
    """A pattern is "plus" (the middle row and column) or a block "HxW" of one
    layer centred on the board, "HxW/hxw" with a core of two layers inside.
    The rim stays plain: a cell on the edge can be matched in few ways, and
    the last tile of a level should not wait for luck."""
    if min(r, c, rows - 1 - r, cols - 1 - c) == 0:
        return 0
    if pattern == "plus":
        return 1 if r == rows // 2 or c == cols // 2 else 0

    def inside(size):
        h, w = (int(v) for v in size.split("x"))
        top, left = (rows - h) // 2, (cols - w) // 2
        return top <= r < top + h and left <= c < left + w

    block, _, core = pattern.partition("/")
    if core and inside(core):
        return 2
    return 1 if inside(block) else 0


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
        (7, 7, rect, "3x4", None, None, 0, 5, S, False),
        (7, 8, rect, "3x5", None, None, 0, 5, S, False),
        (7, 8, rect, "3x5/1x2", None, None, 0, 5, C, False),
        (8, 8, rect, "3x4", None, None, 0, 5, G, False),
        (8, 8, rect, "4x5", None, None, 0, 5, S, False),
        (8, 8, rect, "4x4/1x2", None, None, 0, 5, C, False),
        (8, 8, rect, "plus", None, None, 0, 5, G, True),
        (8, 9, rect, "4x5/2x3", None, None, 0, 5, S, True),
        (8, 9, rect, "3x5/1x3", None, None, 0, 5, C, True),
    ],
    2: [  # castle: chained chips
        (8, 8, rect, "3x4", "row", None, 0, 5, C, False),
        (8, 8, rect, "3x3", "sides", None, 0, 5, G, False),
        (8, 8, rect, "4x4", "sides", None, 0, 5, S, False),
        (8, 8, rect, "3x4/1x2", "diag", None, 0, 5, C, False),
        (8, 9, rect, "3x3", "diag", None, 0, 5, G, False),
        (8, 9, rect, "4x4/1x2", "sides", None, 0, 6, S, False),
        (8, 9, rect, "3x5/1x3", "checker", None, 0, 6, C, True),
        (9, 9, rect, "3x4", "diag", None, 0, 6, G, True),
        (9, 9, rect, "4x5/2x3", "row", None, 0, 6, S, True),
    ],
    3: [  # china: chests
        (8, 8, rect, "3x4", None, "pair", 0, 5, C, False),
        (8, 8, rect, "3x3", None, "corners", 0, 5, G, False),
        (8, 8, rect, "4x4", "row", "middle", 0, 5, S, False),
        (8, 9, rect, "3x4/1x2", None, "double", 0, 5, C, False),
        (8, 9, rect, "3x3", "sides", "pair", 0, 6, G, False),
        (8, 9, rect, "4x4/2x2", None, "ring", 0, 6, S, False),
        (9, 9, rect, "3x4/1x2", "diag", "pair", 0, 6, C, False),
        (9, 9, rect, "3x3", "sides", "corners", 0, 6, G, True),
        (9, 9, rect, "3x5/1x2", "row", "ring", 0, 6, S, True),
        (9, 9, rect, "4x5/2x3", "sides", "middle", 0, 6, C, True),
    ],
    4: [  # museum: puzzle pieces, creators in odd places
        # Another chip draw: with the first a swap game could last ten minutes.
        (8, 8, rect, "3x4", None, None, 1, 5, S, False, 17),
        (8, 8, lambda r, c: valley(r, c, 2), "3x4", None, None, 1, 5, C, False),
        (8, 9, rect, "3x3", "row", None, 1, 5, G, False),
        (9, 8, lambda r, c: notched(r, c, 2), "4x4", "row", None, 1, 5, S, False),
        (9, 9, rect, "3x3", "sides", None, 1, 5, C, False),
        (9, 9, lambda r, c: valley(r, c, 3), "3x3", None, None, 1, 5, G, False),
        (9, 9, rect, "3x3", "diag", "corners", 1, 5, S, False),
        (9, 9, lambda r, c: notched(r, c, 3), "3x4/1x2", "sides", None, 1, 5, C, False),
        (9, 9, rect, "3x3", "sides", "ring", 1, 5, G, False),
        (9, 9, rect, "3x4/1x2", "sides", "double", 1, 5, C, True),
        (9, 10, lambda r, c: valley(r, c, 3), "3x4/1x2", "row", "pair", 1, 5, S, True),
        (9, 9, lambda r, c: valley(r, c, 2), "3x3", "sides", None, 1, 5, G, True),
    ],
    5: [  # city: shaped boards with holes
        (9, 9, diamond, "4x5/2x3", None, None, 0, 6, C, False),
        (9, 9, hourglass, "3x3", "sides", None, 0, 6, G, False),
        (9, 10, lambda r, c: notched(r, c, 3), "4x5/2x2", "sides", None, 0, 6, S, False),
        (9, 9, diamond, "3x4/1x2", "sides", None, 0, 6, C, False),
        (9, 10, hourglass, "3x4", "sides", "corners", 0, 6, G, False),
        (9, 9, lambda r, c: valley(r, c, 3), "3x5/1x2", "cross", None, 1, 5, S, False),
        (9, 10, diamond, "3x4/1x2", "row", "pair", 1, 5, C, False),
        (9, 10, rect, "3x4/1x2", "sides", "double", 0, 6, S, True),
        # Another chip draw: with the first the puzzle piece could wait six
        # minutes for a match round it in the swap type.
        (9, 10, diamond, "3x3", "sides", "corners", 1, 5, G, True, 31),
        (9, 9, hourglass, "3x5/1x3", "sides", None, 0, 6, C, True),
    ],
}

# Measured with the paced scripted player of the tests (a person's pace: at
# least 2.5 s a swap, 1.5 s a group click, 1 s and 0.3 s a chip a drawn
# chain) on five seeds per level in each of the three match types (the
# by-hand run named in tests/play/QuestLevelsTest.cpp), with the board's
# effects and group refill as the game plays them:
# (stage, level): (median moves and seconds in the level's own type, the
# slowest win in any type in seconds and the lowest final score in any type,
# both over two such runs (the star scores change the random draws, so the
# second run plays other games), and the two star scores read off the first
# run's final scores, the points the win step adds after the last move
# included):
# - second: the median final score in the level's own type, or 50 points
#   under it where the district's own-type games above the line would
#   otherwise fall short of half; about half the paced wins in the level's
#   own type pass it;
# - third: the second-best own-type score (at most one game in five passes
#   it), raised where needed so that no more than three games in five of any
#   other type pass it.
MEASURED = {
    (1, 1): (5, 22, 76, 850, 2050, 2700),
    (1, 2): (4, 22, 89, 1000, 1950, 2250),
    (1, 3): (7, 31, 152, 1350, 2950, 4350),
    (1, 4): (13, 55, 108, 2000, 3600, 4900),
    (1, 5): (20, 44, 94, 1800, 4150, 4200),
    (1, 6): (10, 44, 197, 2200, 4150, 5800),
    (1, 7): (8, 32, 103, 1600, 2250, 6800),
    (1, 8): (12, 26, 73, 1150, 2350, 2400),
    (1, 9): (12, 55, 142, 2200, 5300, 6050),
    (1, 10): (10, 41, 135, 2000, 2700, 6850),
    (2, 1): (12, 46, 149, 1600, 2650, 5200),
    (2, 2): (19, 44, 67, 1050, 3000, 3550),
    (2, 3): (14, 58, 106, 1550, 4100, 4150),
    (2, 4): (12, 50, 103, 2250, 2500, 4300),
    (2, 5): (33, 73, 110, 1700, 5500, 7200),
    (2, 6): (14, 59, 190, 2200, 3150, 3600),
    (2, 7): (15, 57, 176, 2350, 2750, 5000),
    (2, 8): (61, 138, 225, 3450, 10600, 14100),
    (2, 9): (16, 69, 266, 2500, 4450, 10700),
    (3, 1): (8, 31, 133, 1600, 2150, 4700),
    (3, 2): (22, 48, 121, 750, 4100, 4200),
    (3, 3): (9, 46, 128, 1800, 3300, 5400),
    (3, 4): (8, 32, 133, 1650, 2200, 4350),
    (3, 5): (25, 54, 123, 800, 4050, 4300),
    (3, 6): (15, 66, 172, 1650, 5200, 6100),
    (3, 7): (18, 64, 166, 2550, 3550, 6750),
    (3, 8): (21, 47, 145, 1400, 3550, 3850),
    (3, 9): (22, 103, 240, 2150, 7700, 7950),
    (3, 10): (20, 75, 170, 2450, 3900, 6200),
    (4, 1): (10, 55, 79, 2500, 5100, 5300),
    (4, 2): (9, 38, 101, 1950, 2450, 3950),
    (4, 3): (28, 62, 165, 2050, 4550, 8300),
    (4, 4): (12, 57, 211, 1850, 5750, 5950),
    (4, 5): (19, 68, 193, 2200, 3800, 5850),
    (4, 6): (27, 61, 142, 1750, 4850, 5500),
    (4, 7): (16, 72, 279, 3650, 6100, 9700),
    (4, 8): (10, 39, 165, 1500, 2300, 5000),
    (4, 9): (27, 61, 201, 2550, 4400, 9000),
    (4, 10): (9, 42, 148, 1800, 2450, 3000),
    (4, 11): (22, 95, 171, 2150, 6600, 8650),
    (4, 12): (16, 35, 134, 1700, 2850, 3000),
    (5, 1): (17, 62, 182, 2750, 4000, 5450),
    (5, 2): (29, 65, 166, 900, 4800, 5550),
    (5, 3): (14, 57, 116, 2900, 3750, 4900),
    (5, 4): (14, 50, 169, 1700, 2650, 3850),
    (5, 5): (24, 54, 127, 1400, 4350, 5100),
    (5, 6): (23, 98, 272, 1950, 5600, 6850),
    (5, 7): (17, 65, 135, 1800, 3400, 5250),
    (5, 8): (21, 88, 173, 1800, 5550, 6250),
    (5, 9): (25, 56, 110, 1400, 4250, 4350),
    (5, 10): (21, 77, 147, 2000, 4300, 6750),
}


def tuned(stage, num, index):
    """The level's clock and star thresholds.

    The clock gives the slowest measured win in any type a margin that grows
    thinner through a district and from district to district (2.4 to 1.6
    times it), never more than 2.5 times it, and lies between a minute and a
    half and eight minutes. Any win earns the first star (half the lowest
    score in any type); the second and third lie where the table puts them:
    about half the paced wins in the level's own type earn the second, at
    most a third the third, and in no type more than two thirds the third."""
    moves, secs, slowest, low, second, third = MEASURED[(stage, num)]
    margin = max(1.6, 2.4 - 0.15 * (stage - 1) - 0.03 * index)
    clock = min(round(slowest * margin / 10) * 10, int(slowest * 2.5) // 10 * 10)
    clock = min(480, max(90, clock))
    if not 1.5 <= clock / slowest <= 2.5:
        raise ValueError(f"s{stage}-l{num}: a clock of {clock} s for a slowest win of {slowest} s")
    first = int(low * 0.5) // 50 * 50
    if not first < second < third:
        raise ValueError(f"s{stage}-l{num}: star scores {first} {second} {third} do not rise")
    return clock, first, second, third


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
    # Puzzle pieces start three cells above the foot of evenly spread
    # columns, with nothing chained or locked below them or beside their way
    # out: the last cell under a piece is cleared only by a match round it.
    placed = 0
    for k in range(puzzles):
        c = int((k + 0.5) * cols / puzzles)
        top, bottom = spans[c]
        r = max(top + 1, bottom - 3)
        chips[r][c] = 23
        for below in range(r, bottom + 1):
            for side in (c - 1, c, c + 1):
                if 0 <= side < cols:
                    chain[below][side] = 0
                    chest[below][side] = 0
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
