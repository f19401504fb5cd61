// A scripted player wins a demo level in the swap type on the headless
// backend: it waits for the board to rest, asks for the hint, and drags the
// hinted chip onto its partner with the pointer, until every breakable tile is
// broken.
#include <gtest/gtest.h>

#include "TypePlayFixture.h"
#include "board/M3Para.h"
#include "framework/gui/Dim.h"

using namespace boardtest;

namespace {

class SwapPlayTest : public TypePlayFixture {
protected:
    // Press on the hinted cell and pull toward its partner.
    void dragHint(const TMatchInfo& hint) {
        const auto& from = hint.tile1;
        const auto& to = hint.tile2;
        pointer.x = static_cast<int>(from->dim->x);
        pointer.y = static_cast<int>(from->dim->y);
        pointer.leftPressed = 1;
        pointer.leftHolded = 1;
        step();
        pointer.leftPressed = 0;
        pointer.x += 20 * (to->c - from->c);
        pointer.y += 20 * (to->r - from->r);
        step();
        pointer.leftHolded = 0;
        step();
    }
};

}  // namespace

TEST_F(SwapPlayTest, AScriptedPlayerBreaksEveryTileOfADemoLevel) {
    platform::globalRandom().setState(4660);
    board->settings->swap_bonusMatch = 4;  // as shipped
    bind({{"1 1 1 1 1 1", "1 2 2 2 2 1", "1 2 3 3 2 1", "1 2 3 3 2 1", "1 2 2 2 2 1", "1 1 1 1 1 1"},
          {"2 2 5 1 4 3", "4 5 2 5 2 6", "3 4 1 6 1 4", "6 3 4 5 1 6", "3 3 2 5 3 1", "1 5 1 4 1 3"},
          {},
          {},
          {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}});
    board->ResetCoin();
    ASSERT_FALSE(won());
    int moves = 0;
    while (!won()) {
        ASSERT_TRUE(rest()) << "the board never came to rest after move " << moves;
        if (won()) break;
        ASSERT_EQ(board->_MatchLeft_short(), 1) << "no move left after move " << moves;
        auto hint = board->_noMatchLeft();
        ASSERT_TRUE(hint && hint->tile1 && hint->tile2);
        ASSERT_GE(hint->maxMatch, 3);
        const int swapsBefore = board->swapsCount;
        dragHint(*hint);
        ASSERT_EQ(board->swapsCount, swapsBefore + 1) << "the drag made no exchange";
        ASSERT_LT(++moves, 300) << "no win after 300 moves";
    }
    EXPECT_GT(level->log_iloscMatchy, moves / 2);
    EXPECT_GE(level->highestMatch, 3);
    EXPECT_GT(level->score, 0);
    EXPECT_EQ(board->tilesToCollect, 0);
    std::printf("won after %d moves, %d matches, score %d\n", moves, level->log_iloscMatchy, level->score);
}
