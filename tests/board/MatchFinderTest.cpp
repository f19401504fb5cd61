// The run finder of the swap type and the group finder on literal grids: which
// chips, in which order, and what breaks a run or a group.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/MatchFinder.h"

using namespace boardtest;

namespace {

// Runs both finders on grids bound through PlayFixture and prints each result as cell positions,
// so a failed case shows which chips were found and in which order.
class MatchFinderTest : public PlayFixture {
protected:
    // "r,c r,c ..." of a list's chips (their cells), or "null".
    static std::string where(const std::shared_ptr<platform::TList<TChip>>& list) {
        // A null list prints "null" and an empty one "", so the tests can tell these two results
        // apart; a chip with no cell prints "?".
        if (!list) return "null";
        std::string out;
        for (const auto& ch : list->toVector()) {
            if (!out.empty()) out += ' ';
            out += ch->tile ? std::to_string(ch->tile->r) + "," + std::to_string(ch->tile->c) : "?";
        }
        return out;
    }
    std::string runs(int r, int c) { return where(board->getMatchedChipsSwap(cell(r, c))); }
    std::string group(int r, int c) { return where(board->getMatchedChips(cell(r, c))); }
};

using Rows = std::vector<std::string>;
// Every cell is a plain kind-1 tile; each case's chip rows decide the rest, with "." for no chip.
const Rows k5x5 = {"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"};
// All-zero rows for the chain slot, so a case can give chest rows without any chain.
const Rows kFlat = {"0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0"};

}  // namespace

TEST_F(MatchFinderTest, RunsThroughACellVerticalThenHorizontal) {
    struct Case {
        const char* name;
        Grid grid;
        int r, c;
        const char* want;
    };
    // A run lists the start first, then vertical cells alternating above and below by distance,
    // then horizontal ones left and right the same way. A direction is kept only with at least 3
    // chips in line, so a run of 2 adds nothing. The cross from [2, 2] shows the order: 1,2 3,2
    // 0,2, then 2,1 2,3 2,0 2,4.
    const Case cases[] = {
        {"vertical run of exactly 3", {k5x5, {"2 . . . .", "2 . . . .", "2 . . . .", ". . . . .", ". . . . ."}}, 1, 0,
         "1,0 0,0 2,0"},
        {"run of 2 plus a horizontal run of 3 gives the 3",
         {k5x5, {". . . . .", ". 2 . . .", "2 2 2 . .", ". . . . .", ". . . . ."}}, 2, 1, "2,1 2,0 2,2"},
        {"two runs of 2 are no match", {k5x5, {". 2 . . .", "2 2 . . .", ". . . . .", ". . . . .", ". . . . ."}}, 1, 1,
         ""},
        {"an L from its corner: vertical arm, then horizontal, corner once",
         {k5x5, {"3 . . . .", "3 . . . .", "3 3 3 . .", ". . . . .", ". . . . ."}}, 2, 0, "2,0 1,0 0,0 2,1 2,2"},
        {"an L from the far end of one arm gives that arm",
         {k5x5, {"3 . . . .", "3 . . . .", "3 3 3 . .", ". . . . .", ". . . . ."}}, 0, 0, "0,0 1,0 2,0"},
        {"a cross from its centre", {k5x5, {". . 4 . .", ". . 4 . .", "4 4 4 4 4", ". . 4 . .", ". . . . ."}}, 2, 2,
         "2,2 1,2 3,2 0,2 2,1 2,3 2,0 2,4"},
        {"middle of a run of 5: start, above, below, 2 above, 2 below",
         {k5x5, {"5 . . . .", "5 . . . .", "5 . . . .", "5 . . . .", "5 . . . ."}}, 2, 0, "2,0 1,0 3,0 0,0 4,0"},
        {"a chest breaks the run",
         {k5x5, {"2 . . . .", "2 . . . .", "2 . . . .", "2 . . . .", ". . . . ."}, kFlat, {"1 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0"}}, 2, 0,
         "2,0 1,0 3,0"},
        {"a hole breaks the run",
         {{"1 1", "0 1", "1 1", "1 1", "1 1"}, {"2 .", "2 .", "2 .", "2 .", ". ."}}, 3, 0, ""},
        {"a coin breaks the run", {k5x5, {"2 . . . .", "56 . . . .", "2 . . . .", "2 . . . .", ". . . . ."}}, 2, 0, ""},
        {"another kind breaks the run", {k5x5, {"2 2 3 2 2", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}}, 0,
         1, ""},
        {"chained chips stand in runs",
         {k5x5, {"2 2 2 . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}, {"1 0 2 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0"}}, 0, 0,
         "0,0 0,1 0,2"},
        {"a puzzle chip at the start gives an empty list",
         {k5x5, {"23 . . . .", "23 . . . .", "23 . . . .", ". . . . .", ". . . . ."}}, 0, 0, ""},
        {"a coin at the start gives an empty list",
         {k5x5, {"56 56 56 . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}}, 0, 0, ""},
        {"an empty cell gives null", {k5x5, {". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}}, 0, 0,
         "null"},
        {"a chest at the start gives null",
         {k5x5, {"2 2 2 . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}, kFlat, {"1 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0"}}, 0, 0, "null"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind(k.grid);
        // A chest on [0, 0] ends the run there, leaving 1,0 to 3,0. A hole at [1, 0] leaves 2
        // chips below it, so no run. A puzzle chip or coin at the start gives an empty list, while
        // an empty cell or a chest on the start gives null.
        EXPECT_EQ(runs(k.r, k.c), k.want);
    }
}

TEST_F(MatchFinderTest, BusyChipsBreakRunsUnlessTheyAreSwapping) {
    bind({k5x5, {"2 2 2 . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}});
    struct Case {
        const char* state;
        bool partner;
        bool counts;
    };
    // A chip moving left counts only while its cell has a swap partner, and DESTROY never counts,
    // even with one. Falling, landing and chain-breaking chips count without a partner; MOVE-SHOW
    // does not.
    const Case cases[] = {
        {"MOVE-LEFT", true, true},   {"MOVE-LEFT", false, false}, {"DESTROY", true, false},
        {"FALL-DOWN", false, true},  {"LAND", false, true},       {"DESTROY-CHAIN", false, true},
        {"MOVE-SHOW", false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.state) + (k.partner ? " with partner" : ""));
        chip(0, 2)->state = k.state;
        // The partner is the cell's swap field, set or cleared for each case.
        cell(0, 2)->swap = k.partner ? cell(1, 2) : nullptr;
        EXPECT_EQ(runs(0, 0), k.counts ? "0,0 0,1 0,2" : "");
    }
    chip(0, 2)->state.clear();
    // With docelowyChip set, the chip is skipped like an empty cell: the run from [0, 0] loses it,
    // and a search starting on it gives null.
    chip(0, 2)->docelowyChip = board->getChipData(3);  // about to change kind: like no chip
    EXPECT_EQ(runs(0, 0), "");
    EXPECT_EQ(runs(0, 2), "null");
}

TEST_F(MatchFinderTest, GroupsSpreadOrthogonallyInReachOrder) {
    struct Case {
        const char* name;
        Grid grid;
        int r, c;
        const char* want;
    };
    // In these cases the group grows in reach order, each chip adding its unvisited neighbours
    // above, left, right and below. From [1, 1] come 0,1 1,0 1,2 2,1, then [1, 2]'s lower
    // neighbour 2,2. Coins do not join one another, and a puzzle chip at the start gives an empty
    // list.
    const Case cases[] = {
        {"up, left, right, down from each chip",
         {k5x5, {". 2 . . .", "2 2 2 . .", ". 2 2 . .", ". . . . .", ". . . . ."}}, 1, 1, "1,1 0,1 1,0 1,2 2,1 2,2"},
        {"corners do not join", {k5x5, {"2 . . . .", ". 2 . . .", ". . . . .", ". . . . .", ". . . . ."}}, 0, 0, "0,0"},
        {"chained chips join, chests do not",
         {k5x5, {"2 2 2 . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}, {"0 2 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0"}, {"0 0 1 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0", "0 0 0 0 0"}}, 0,
         0, "0,0 0,1"},
        {"a coin at the start is a group of one",
         {k5x5, {"56 56 . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}}, 0, 0, "0,0"},
        {"a puzzle chip at the start gives an empty list",
         {k5x5, {"23 23 . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}}, 0, 0, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind(k.grid);
        EXPECT_EQ(group(k.r, k.c), k.want);
    }
}

TEST_F(MatchFinderTest, ALaterSearchLeavesAnEarlierListAlone) {
    bind({k5x5, {"2 . . . .", "2 . . . .", "2 3 3 3 .", ". . . . .", ". . . . ."}});
    // Each call returns its own list: later run and group searches leave earlier results as they
    // were, and repeating a search gives the same cells. The run from [2, 2] is horizontal only:
    // start, left, right.
    auto first = board->getMatchedChipsSwap(cell(0, 0));
    auto other = board->getMatchedChipsSwap(cell(2, 2));
    EXPECT_EQ(where(first), "0,0 1,0 2,0");
    EXPECT_EQ(where(other), "2,2 2,1 2,3");
    EXPECT_EQ(where(board->getMatchedChipsSwap(cell(0, 0))), where(first));
    auto g = board->getMatchedChips(cell(2, 1));
    board->getMatchedChips(cell(0, 0));
    EXPECT_EQ(where(g), "2,1 2,2 2,3");
}
