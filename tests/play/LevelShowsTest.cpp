// The opening and closing shows: which cells fly, in which order, from where
// and when; places without a cell; a grid without rows or columns.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "LevelPlayFixture.h"
#include "framework/gui/Dim.h"
#include "play/MainGame.h"
#include "play/effects/FlyingTile.h"

namespace {

// Each test starts and ends with a fresh flying-tile list. The clock is set to 70000, so the start
// times below read as 70000 plus an offset.
class LevelShows : public boardtest::LevelPlayFixture {
protected:
    void SetUp() override {
        BoardPlayFixture::SetUp();
        newFlyingTiles();
        hb->clockMs = 70000;
    }
    void TearDown() override {
        newFlyingTiles();
        BoardPlayFixture::TearDown();
    }
    // Maps each flying tile, in list order, back to its row and column by scanning the whole grid
    // for its cell.
    std::vector<std::pair<int, int>> order() {
        std::vector<std::pair<int, int>> out;
        for (auto& f : flyingTiles->toVector())
            for (int r = 0; r < level->rows; ++r)
                for (int c = 0; c < level->cols; ++c)
                    if (cell(r, c) == f->tile) out.emplace_back(r, c);
        return out;
    }
};

// The square grows from the top-left corner. After the 2×2 it adds column 2 for rows 0–1, then row
// 2 for columns 0–2. With only three rows, columns 3 and 4 follow whole. Tiles start 5 ms apart,
// so the 15th starts at 70000 + 14 · 5 and begins 60 left of its cell.
TEST_F(LevelShows, GrowingSquareAddsTheNewColumnThenTheNewRow) {
    bind(boardtest::Grid({"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"}, {". . . . .", ". . . . .", ". . . . ."}));
    screen.initBegin_Show1();
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1},
                                                       {2, 2}, {0, 3}, {1, 3}, {2, 3}, {0, 4}, {1, 4}, {2, 4}};
    EXPECT_EQ(order(), expected);
    auto tiles = flyingTiles->toVector();
    EXPECT_EQ(tiles[0]->startTime, 70000);
    EXPECT_EQ(tiles[14]->startTime, 70000 + 14 * 5);
    EXPECT_FLOAT_EQ(tiles[0]->speed, 0.05f);
    EXPECT_FLOAT_EQ(tiles[0]->x1, cell(0, 0)->dim->x - 60);
}

// The holes at (0,1) and (1,2) leave four cells. The ring has a radius of 800 around the screen
// centre (512, 384): the first tile starts at 512 + 800 and the second at 384 + 800 below. Show 3
// starts 100 ms in and spaces tiles 10 ms apart.
TEST_F(LevelShows, PlacesWithoutACellTakeNoPart) {
    bind(boardtest::Grid({"1 . 1", "1 1 ."}, {". . .", ". . ."}));
    screen.initBegin_Show0();
    auto tiles = flyingTiles->toVector();
    ASSERT_EQ(tiles.size(), 4u);
    // The ring: the first cell from angle 0, the others a quarter turn apart.
    EXPECT_FLOAT_EQ(tiles[0]->x1, 1312);
    EXPECT_FLOAT_EQ(tiles[0]->y1, 384);
    EXPECT_NEAR(tiles[1]->x1, 512, 1e-3);
    EXPECT_NEAR(tiles[1]->y1, 1184, 1e-3);
    screen.initBegin_Show3();
    EXPECT_EQ(flyingTiles->count(), 4);
    EXPECT_EQ(flyingTiles->toVector()[3]->startTime, 70000 + 100 + 3 * 10);
    screen.initBegin_Show5();
    EXPECT_EQ(flyingTiles->count(), 4);
}

// Top to bottom in each column, left column first; each tile comes in from the screen's right
// edge.
TEST_F(LevelShows, ColumnSweepGoesDownEachColumn) {
    bind(boardtest::Grid({"1 1", "1 1"}, {". .", ". ."}));
    screen.initBegin_Show4();
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(order(), expected);
    EXPECT_FLOAT_EQ(flyingTiles->first()->x1, 1024);
}

// A one-cell grid gives each of these passes exactly one tile.
TEST_F(LevelShows, SingleCellRunsOnePass) {
    bind(boardtest::Grid({"1"}, {"."}));
    for (int p : {1, 5, 6}) {
        if (p == 1) screen.initBegin_Show1();
        else if (p == 5) screen.initBegin_Show5();
        else screen.initBegin_Show6();
        EXPECT_EQ(flyingTiles->count(), 1) << p;
    }
}

// Cells are taken in reverse from the bottom right, skipping the hole at (1,2). They start 8 ms
// apart from 70010, so the fifth starts at 70042. Each stands at its own place until its start,
// then drops to 800.
TEST_F(LevelShows, ClosingShowDropsFromTheBottomRightWaitingInPlace) {
    bind(boardtest::Grid({"1 1 1", "1 1 ."}, {". . .", ". . ."}));
    screen.initEnd();
    auto tiles = flyingTiles->toVector();
    ASSERT_EQ(tiles.size(), 5u);
    EXPECT_EQ(tiles[0]->tile, cell(1, 1)) << "(1,2) is no cell";
    EXPECT_EQ(tiles[0]->startTime, 70010);
    EXPECT_EQ(tiles[4]->tile, cell(0, 0));
    EXPECT_EQ(tiles[4]->startTime, 70010 + 4 * 8);
    for (auto& f : tiles) {
        EXPECT_EQ(f->drawWhenBeforeTime, 1);
        EXPECT_EQ(f->rotate, 0);
        EXPECT_FLOAT_EQ(f->y2, 800);
        EXPECT_FLOAT_EQ(f->x, f->tile->dim->x) << "stands at its place until it starts";
        EXPECT_FLOAT_EQ(f->speed, 0.03f);
    }
}

// A fresh level without a grid makes no flying tiles for any opening or closing show, even when
// repeated.
TEST_F(LevelShows, GridWithoutRowsOrColumnsHasNoShow) {
    bind(boardtest::Grid({"1 1"}, {". ."}));
    auto empty = std::make_shared<TLevel>();
    screen.level = empty;
    screen.initBegin();
    EXPECT_TRUE(flyingTiles->empty());
    screen.initEnd();
    EXPECT_TRUE(flyingTiles->empty());
    // A level claiming rows its grid does not hold is no grid either.
    empty->rows = 3;
    empty->cols = 3;
    for (int p = 0; p < 7; ++p) {
        screen.initBegin();
        EXPECT_TRUE(flyingTiles->empty());
    }
    screen.initEnd_FlyAway();
    EXPECT_TRUE(flyingTiles->empty());
}

}  // namespace
