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
    board->settings->swap_bonusMatch = 4;  // as shipped
    bindDemo("SWAP", "1 2 3 4 5 6");
    ASSERT_FALSE(won());
    const int moves = playToWin([&](const TMatchInfo& hint) {
        if (!hint.tile2) return false;
        const int swapsBefore = board->swapsCount;
        dragHint(hint);
        return board->swapsCount == swapsBefore + 1;
    });
    EXPECT_GT(level->log_iloscMatchy, moves / 2);
    expectWon("swap", moves);
}
