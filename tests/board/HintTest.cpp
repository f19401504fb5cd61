// Whether a move is left and which is best, on literal grids: the swap search
// and its scoring, ties, locked cells, and the group search; every search
// leaves the board as it found it.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/M3Para.h"
#include "framework/gui/Dim.h"

using namespace boardtest;

namespace {

using Rows = std::vector<std::string>;

class HintTest : public PlayFixture {
protected:
    // Every chip with its cell link and state, to show a search left them alone.
    std::string snapshot() {
        std::string out;
        for (int r = 0; r < level->rows; ++r)
            for (int c = 0; c < level->cols; ++c) {
                auto ch = chip(r, c);
                // Each cell prints its chip's kind, then "!" if the chip's cell link points
                // somewhere else, then the chip's state, or "." for no chip. A trailing "s" marks
                // a cell whose swap flag is set.
                out += ch ? std::to_string(ch->kindId()) + (ch->tile == cell(r, c) ? "" : "!") + ch->state : ".";
                out += cell(r, c)->swap ? "s " : " ";
            }
        return out;
    }
};

}  // namespace

TEST_F(HintTest, TheBestSwapAndItsScore) {
    struct Case {
        const char* name;
        Grid grid;
        int score;
        int r1, c1, r2, c2;  // -1: no move
    };
    const Rows one4 = {"1 1 1 1"};
    // Score is the best maxMatch; the four numbers are the two cells of the best swap. For
    // example, in "3 on one side and 4 on the other", swapping (0, 2) with (1, 2) makes the top
    // row 2 2 2 (3) and the bottom row 3 3 3 3 (4), so the score is 3 + 4 = 7.
    const Case cases[] = {
        {"no move", {{"1 1", "1 1"}, {"2 2", "3 4"}}, 0, -1, -1, -1, -1},
        {"a run of 3 on one side, in the last two columns", {one4, {"2 2 3 2"}}, 3, 0, 2, 0, 3},
        {"3 on one side and 4 on the other", {{"1 1 1 1", "1 1 1 1"}, {"2 2 3 4", "3 3 2 3"}}, 7, 0, 2, 1, 2},
        {"a corner of two runs counts 5 for its side",
         {{"1 1 1 1", "1 1 1 1", "1 1 1 1", "1 1 1 1"}, {"2 . . .", "2 . . .", "3 2 2 .", "2 . . ."}},
         5, 2, 0, 3, 0},
        {"a tie: the right pair before the lower pair",
         {{"1 1 1", "1 1 1", "1 1 1"}, {"3 2 2", "2 . .", "2 . ."}}, 3, 0, 0, 0, 1},
        {"a chained right neighbour: the lower pair, whose run takes the chained chip",
         {{"1 1 1", "1 1 1", "1 1 1"}, {"3 2 2", "2 . .", "2 . ."}, {"0 1 0", "0 0 0", "0 0 0"}}, 3, 0, 0, 1, 0},
        {"a chest is never moved", {one4, {"2 2 3 2"}, {"0 0 0 0"}, {"0 0 0 1"}}, 0, -1, -1, -1, -1},
        {"a coin scores nothing on its side; the other side counts", {one4, {"2 56 2 2"}}, 3, 0, 0, 0, 1},
        {"a puzzle chip scores nothing on its side", {one4, {"23 2 23 23"}}, 0, -1, -1, -1, -1},
        {"a bonus chip alone makes no move", {one4, {"105 2 3 4"}}, 0, -1, -1, -1, -1},
        {"a bonus chip counts only the run it completes", {one4, {"2 105 2 2"}}, 3, 0, 0, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind(k.grid);
        const std::string before = snapshot();
        auto best = board->_noMatchLeft_SWAP();
        ASSERT_TRUE(best);
        EXPECT_EQ(best->maxMatch, k.score);
        // A swap search never fills the selection list; only the group search does.
        EXPECT_TRUE(best->zaznaczone.empty());
        EXPECT_EQ(board->_MatchLeft_SWAP_short(), k.score > 0 ? 1 : 0);
        EXPECT_EQ(board->_MatchLeft_short(), k.score > 0 ? 1 : 0);
        auto pair = board->getMatchPair();
        if (k.r1 < 0) {
            EXPECT_FALSE(best->tile1);
            EXPECT_FALSE(best->tile2);
            EXPECT_FALSE(pair);  // no swap left: no cells to point at
        } else {
            EXPECT_EQ(best->tile1, cell(k.r1, k.c1));
            EXPECT_EQ(best->tile2, cell(k.r2, k.c2));
            ASSERT_TRUE(pair);
            // The pointer pair uses the cell centres cut down to whole numbers. The first chip
            // pointer is left unset.
            EXPECT_EQ(pair->d1->x, static_cast<float>(static_cast<int>(cell(k.r1, k.c1)->dim->x)));
            EXPECT_EQ(pair->d1->y, static_cast<float>(static_cast<int>(cell(k.r1, k.c1)->dim->y)));
            EXPECT_EQ(pair->d2->x, static_cast<float>(static_cast<int>(cell(k.r2, k.c2)->dim->x)));
            EXPECT_FALSE(pair->c1);
        }
        // Each search must leave every chip, cell link, state and swap flag as it found them.
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(HintTest, MovingChipsInTheirSwapStillCountAndSearchesLeaveThemAsTheyWere) {
    bind({{"1 1 1 1"}, {"2 2 3 2"}});
    // The chips are left mid-swap, and the search still finds the 3.
    board->swapChips(cell(0, 0), cell(0, 1));
    const std::string before = snapshot();
    EXPECT_EQ(board->_noMatchLeft_SWAP()->maxMatch, 3);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(HintTest, DispatchByMatchType) {
    bind({{"1 1 1 1", "1 1 1 1"}, {"2 2 3 3", "2 4 3 5"}});
    // Type 3 has no search: the quick check says 0 and the full search returns nothing.
    board->matchType = 3;
    EXPECT_EQ(board->_MatchLeft_short(), 0);
    EXPECT_FALSE(board->_noMatchLeft());
    board->matchType = 2;
    EXPECT_EQ(board->_MatchLeft_short(), 1);
    auto best = board->_noMatchLeft();
    ASSERT_TRUE(best);
    // Two groups of 3: the first in scan order.
    EXPECT_EQ(best->maxMatch, 3);
    // For a group, both cells are the group's first cell, and the selection starts with its chip.
    EXPECT_EQ(best->tile1, cell(0, 0));
    EXPECT_EQ(best->tile2, cell(0, 0));
    EXPECT_EQ(best->zaznaczone.count(), 3);
    EXPECT_EQ(best->zaznaczone.first(), chip(0, 0));
    // The chain type asks the chain finder: the L of 2s traced from its lower chip.
    board->matchType = 1;
    EXPECT_EQ(board->_MatchLeft_short(), 1);
    best = board->_noMatchLeft();
    EXPECT_EQ(best->maxMatch, 7);
    EXPECT_EQ(best->tile1, cell(1, 0));
}

TEST_F(HintTest, TheLargestGroupWinsAndTwoChipsAreNoMove) {
    struct Case {
        const char* name;
        Grid grid;
        int size, r, c;
    };
    // In "largest group" the four 3s beat the three 2s, and the first of them in scan order is (0,
    // 2). In "a hole is skipped" the 2 on the hole does not count, which leaves only two 2s and so
    // no move.
    const Case cases[] = {
        {"largest group", {{"1 1 1", "1 1 1", "1 1 1"}, {"2 2 3", "2 3 3", "4 3 5"}}, 4, 0, 2},
        {"two chips are no move", {{"1 1 1"}, {"2 2 3"}}, 0, -1, -1},
        {"a hole is skipped", {{"0 1 1 1"}, {"2 2 2 3"}}, 0, -1, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind(k.grid, "1 2 3 4 5 6", "GROUP");
        auto best = board->_noMatchLeft_CLICK();
        EXPECT_EQ(best->maxMatch, k.size);
        EXPECT_EQ(board->_MatchLeft_CLICK_short(), k.size ? 1 : 0);
        if (k.r < 0) {
            EXPECT_FALSE(best->tile1);
            EXPECT_TRUE(best->zaznaczone.empty());
        } else {
            EXPECT_EQ(best->tile1, cell(k.r, k.c));
            EXPECT_EQ(best->zaznaczone.count(), k.size);
        }
    }
}
