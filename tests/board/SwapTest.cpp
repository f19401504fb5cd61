// The swap type on literal grids: drag and click input, the legality rules,
// exchanges that stand, slide back or fire a bonus chip, and the pair
// bookkeeping.
#include <gtest/gtest.h>

#include <climits>

#include "PlayFixture.h"
#include "board/M3Para.h"
#include "framework/gui/Dim.h"

using namespace boardtest;

namespace {

using Rows = std::vector<std::string>;

class SwapTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        platform::globalRandom().setState(4660);
        board->settings->swap_bonusMatch = 4;  // as shipped
    }
    // One frame as the level screen runs it: the board's passes, then its input.
    void step() {
        board->update();
        board->controlGame(0);
        hb->present();
    }
    void pointAt(const TTilePtr& t, int dx = 0, int dy = 0) {
        pointer.x = static_cast<int>(t->dim->x) + dx;
        pointer.y = static_cast<int>(t->dim->y) + dy;
    }
    // Press over a cell (one frame), then hold and move by (dx, dy) (one frame).
    void drag(const TTilePtr& from, int dx, int dy) {
        board->pickedTile = nullptr;  // a press on a picked chip's neighbour would swap by click
        pointAt(from);
        pointer.leftPressed = 1;
        pointer.leftHolded = 1;
        step();
        pointer.leftPressed = 0;
        pointAt(from, dx, dy);
        step();
    }
    void release() {
        pointer.leftPressed = 0;
        pointer.leftHolded = 0;
        step();
    }
    void click(const TTilePtr& t) {
        pointAt(t);
        pointer.leftPressed = 1;
        pointer.leftHolded = 1;
        step();
        release();
    }
    void settleAll() {
        release();
        ASSERT_GT(settle(), 0);
    }
};

}  // namespace

TEST_F(SwapTest, ADragPicksTheNeighbourAlongTheLongerAxis) {
    const Grid g{{"1 1 1", "1 1 1", "1 1 1"}, {"2 3 4", "5 6 7", "8 2 3"}};
    struct Case {
        int dx, dy;
        int r, c;  // the cell the centre chip goes to; -1 for no exchange
        const char* state;
    };
    const Case cases[] = {
        {8, 8, -1, -1, ""},          {8, -8, -1, -1, ""},         {9, 0, 1, 2, "MOVE-RIGHT"},
        {-9, 3, 1, 0, "MOVE-LEFT"},  {3, 9, 2, 1, "MOVE-DOWN"},   {0, -9, 0, 1, "MOVE-UP"},
        {10, 10, 2, 1, "MOVE-DOWN"}, {-10, -10, 0, 1, "MOVE-UP"}, {-12, 12, 2, 1, "MOVE-DOWN"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.dx) + ", " + std::to_string(k.dy));
        bind(g);
        board->matcheSamoistne = board->matcheDzwieki = 5;
        const TChipPtr moved = chip(1, 1);
        drag(cell(1, 1), k.dx, k.dy);
        // Only a dragged exchange restarts the count toward the random bonus.
        EXPECT_EQ(board->matcheSamoistne, k.r < 0 ? 5 : 0);
        EXPECT_EQ(board->matcheDzwieki, k.r < 0 ? 5 : 0);
        if (k.r < 0) {
            EXPECT_EQ(chip(1, 1), moved);
            EXPECT_TRUE(board->swapsList.empty());
            EXPECT_EQ(board->swapsCount, 0);
            EXPECT_TRUE(board->swapDim);  // the drag is still recorded
        } else {
            EXPECT_EQ(chip(k.r, k.c), moved);
            EXPECT_EQ(moved->tile, cell(k.r, k.c));
            EXPECT_EQ(moved->state, k.state);
            EXPECT_EQ(board->swapsList.count(), 1);
            EXPECT_EQ(board->swapsCount, 1);
            EXPECT_EQ(board->overTilePom, cell(k.r, k.c));
            EXPECT_FALSE(board->pickedTile);
            EXPECT_EQ(cell(1, 1)->swap, cell(k.r, k.c));
            EXPECT_EQ(cell(k.r, k.c)->swap, cell(1, 1));
            // The input was flushed: dragging on starts nothing more.
            EXPECT_EQ(pointer.leftHolded, 0);
            pointAt(cell(1, 1), 3 * k.dx, 3 * k.dy);
            step();
            EXPECT_FALSE(board->swapDim);
            EXPECT_EQ(board->swapsCount, 1);
        }
        release();
    }
}

TEST_F(SwapTest, RefusedDragsAndCellsThatCannotSwap) {
    // A chest can be neither hovered nor a drag target; the board's edge and a hole end a drag.
    bind({{"1 1 1", "0 1 1"}, {"2 3 4", ". 5 6"}, {"0 0 0", "0 0 1"}, {"0 0 1", "0 0 0"}});
    const Rows start = chipRows();
    drag(cell(0, 1), 12, 0);   // toward the chest
    release();
    drag(cell(0, 0), -12, 0);  // off the board
    release();
    drag(cell(0, 0), 0, 12);   // toward a hole
    release();
    drag(cell(1, 1), 12, 0);   // toward a chained chip: a neighbour, but swapChips refuses
    release();
    EXPECT_EQ(chipRows(), start);
    EXPECT_EQ(board->swapsCount, 1);  // the chained drag counted though nothing moved
    EXPECT_EQ(board->_chipsMayBeSwaped(cell(1, 1), cell(1, 2)), 1);
    EXPECT_TRUE(board->swapsList.empty());
    // Not neighbours, or a chip that is not idle.
    EXPECT_EQ(board->_chipsMayBeSwaped(cell(0, 0), cell(1, 1)), 0);
    EXPECT_EQ(board->_chipsMayBeSwaped(cell(0, 0), cell(0, 2)), 0);
    chip(0, 1)->state = "LAND";
    EXPECT_EQ(board->_chipsMayBeSwaped(cell(0, 0), cell(0, 1)), 0);
}

TEST_F(SwapTest, ClicksPickSwapDeselectAndFire) {
    bind({{"1 1 1 1"}, {"2 3 105 4"}});
    click(cell(0, 0));
    EXPECT_EQ(board->pickedTile, cell(0, 0));
    click(cell(0, 0));  // the same ordinary chip again: deselected
    EXPECT_FALSE(board->pickedTile);
    click(cell(0, 0));
    click(cell(0, 3));  // not a neighbour: the pick moves
    EXPECT_EQ(board->pickedTile, cell(0, 3));
    click(cell(0, 3));
    EXPECT_FALSE(board->pickedTile);
    click(cell(0, 2));
    EXPECT_EQ(board->pickedTile, cell(0, 2));
    click(cell(0, 2));  // a picked bonus chip pressed again fires
    EXPECT_FALSE(board->pickedTile);
    ASSERT_TRUE(chip(0, 2));
    EXPECT_EQ(chip(0, 2)->state, "DESTROY");
    ASSERT_GT(settle(), 0);

    bind({{"1 1 1 1"}, {"2 3 4 5"}});
    board->matcheSamoistne = 3;
    board->matcheDzwieki = 3;
    const TChipPtr a = chip(0, 0);
    click(cell(0, 0));
    click(cell(0, 1));  // a neighbour: exchanged, the second cell's chip leading
    EXPECT_EQ(chip(0, 1), a);
    EXPECT_EQ(a->state, "MOVE-RIGHT");
    ASSERT_EQ(board->swapsList.count(), 1);
    EXPECT_EQ(board->swapsList.first()->c2, a);
    EXPECT_FALSE(board->pickedTile);
    // Clicks leave the drag counters alone.
    EXPECT_EQ(board->swapsCount, 0);
    EXPECT_EQ(board->matcheSamoistne, 3);
    EXPECT_EQ(board->matcheDzwieki, 3);
    ASSERT_GT(settle(), 0);
    EXPECT_EQ(chipRows(), Rows({"2 3 4 5"}));  // no match: slid back
}

TEST_F(SwapTest, ExchangesStandSlideBackOrFire) {
    struct Case {
        const char* name;
        Grid grid;
        int r, c, dx, dy;
        Rows want;
    };
    const Case cases[] = {
        {"a run of 3 on one side", {{"1 1 1 1"}, {"2 2 3 2"}}, 0, 3, -12, 0, {". . . 3"}},
        {"no match slides back", {{"1 1 1 1"}, {"2 3 4 5"}}, 0, 0, 12, 0, {"2 3 4 5"}},
        {"two chips of one kind slide back", {{"1 1 1 1"}, {"2 2 4 5"}}, 0, 0, 12, 0, {"2 2 4 5"}},
        {"runs on both sides", {{"1 1 1", "1 1 1"}, {"2 2 3", "3 3 2"}}, 0, 2, 0, 12, {". . .", ". . ."}},
        {"a bonus chip is never sent back and fires", {{"1 1 1 1"}, {"105 3 4 5"}}, 0, 0, 12, 0, {"3 . 4 5"}},
        {"a bonus chip fires whichever side moved it", {{"1 1 1 1"}, {"3 105 4 5"}}, 0, 0, 12, 0, {". 3 4 5"}},
        {"a chip falls into a run after the match",
         {{"1 1 1", "1 1 1", "1 1 1"}, {"4 . .", "2 2 3", "3 3 2"}},
         1, 2, 0, 12, {". . .", ". . .", "4 . ."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind(k.grid);
        board->nextCoin = INT32_MAX;
        drag(cell(k.r, k.c), k.dx, k.dy);
        ASSERT_EQ(board->swapsCount, 1);
        settleAll();
        EXPECT_EQ(chipRows(), k.want);
        EXPECT_TRUE(board->swapsList.empty());
        for (int r = 0; r < level->rows; ++r)
            for (int c = 0; c < level->cols; ++c)
                if (chip(r, c)) {
                    EXPECT_EQ(chip(r, c)->tile, cell(r, c));
                    EXPECT_TRUE(chip(r, c)->state.empty());
                    EXPECT_EQ(chip(r, c)->adx, 0);
                }
    }
}

TEST_F(SwapTest, AChipDestroyedMidSlideDropsItsPair) {
    bind({{"1 1 1 1"}, {"2 3 4 5"}});
    const TChipPtr a = chip(0, 0);
    const TChipPtr b = chip(0, 1);
    drag(cell(0, 0), 12, 0);
    step();
    ASSERT_NE(a->adx, 0);
    a->destroy(0);
    step();
    EXPECT_TRUE(board->swapsList.empty());
    EXPECT_EQ(chip(0, 0), b);
    ASSERT_GT(settle(), 0);
    EXPECT_EQ(chipRows(), Rows({"3 . 4 5"}));
    EXPECT_TRUE(b->state.empty());
}

TEST_F(SwapTest, SeveralExchangesSettleEachOnItsOwn) {
    bind({{"1 1 1 1", "1 1 1 1"}, {"2 2 3 2", "4 6 5 7"}});
    board->nextCoin = INT32_MAX;
    board->swapChips(cell(0, 2), cell(0, 3));  // makes a run
    board->swapChips(cell(1, 0), cell(1, 1));  // makes none
    EXPECT_EQ(board->swapsList.count(), 2);
    ASSERT_GT(settle(), 0);
    EXPECT_EQ(chipRows(), Rows({". . . 3", "4 6 5 7"}));
    EXPECT_EQ(board->log_matchesMore + board->log_matches4, 0);
    EXPECT_EQ(level->log_iloscMatchy, 1);
}

TEST_F(SwapTest, PairBookkeepingAndTheMomentarySwap) {
    bind({{"1 1 1"}, {"2 3 ."}});
    board->swapChips(cell(0, 0), cell(0, 1));
    const TChipPtr a = chip(0, 1);
    const TChipPtr b = chip(0, 0);
    EXPECT_EQ(board->_isSwap(a), 1);
    EXPECT_EQ(board->_isSwap(b), 1);
    EXPECT_EQ(board->_removePair(createChip(nullptr)), 0);
    EXPECT_EQ(board->swapsList.count(), 1);
    board->_removePair(b);  // found as c2 as well as c1
    EXPECT_TRUE(board->swapsList.empty());
    EXPECT_EQ(board->_isSwap(a), 0);

    bind({{"1 1 1"}, {"2 3 ."}});
    const TChipPtr x = chip(0, 1);
    board->_swapForMoment(cell(0, 1), cell(0, 2));
    EXPECT_FALSE(chip(0, 1));
    EXPECT_EQ(chip(0, 2), x);
    EXPECT_EQ(x->tile, cell(0, 2));
    board->_swapForMoment(cell(0, 2), cell(0, 1));
    EXPECT_EQ(chipRows(), Rows({"2 3 ."}));
    EXPECT_EQ(x->tile, cell(0, 1));
    EXPECT_TRUE(x->state.empty());
    EXPECT_FALSE(cell(0, 1)->swap);
    // The looser neighbour test takes any cells in adjacent columns or rows.
    EXPECT_EQ(board->_canSwap(cell(0, 0), cell(0, 1)), 1);
    EXPECT_EQ(board->_canSwap(cell(0, 0), cell(0, 2)), 0);
}
