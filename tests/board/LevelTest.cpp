// The level model: layout round the centre, win test, cell queries and the
// hammer lift; and the cell's setters.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/Level.h"
#include "framework/gui/Dim.h"
#include "platform/Headless.h"

using namespace boardtest;

namespace {

// Each test gets a headless backend and a filled board; make() builds levels from literal rows
// through the same reader used for level files.
class LevelTest : public testing::Test {
protected:
    void SetUp() override {
        platform::useHeadlessBackend();
        fillBoard(board);
    }
    TLevelPtr make(const std::vector<std::string>& tiles, const std::vector<std::string>& chips) {
        // The column count comes from the first row's text width, (length + 1) / 2, so "1 1 1" of
        // length 5 gives 3. That holds only for single-digit entries split by single spaces. The
        // available kinds are 1, 2 and 3.
        std::string text = "level {\n\tdata {\n\t\tdims = " + std::to_string(tiles.size()) + ", " +
                           std::to_string(tiles.empty() ? 0 : (tiles[0].size() + 1) / 2) +
                           "\n\t\tavailableChips = \"1 2 3\"\n\t}\n\ttiles {\n";
        for (size_t r = 0; r < tiles.size(); ++r) text += "\t\trow" + std::to_string(r) + " = \"" + tiles[r] + "\"\n";
        text += "\t}\n\tchips {\n";
        for (size_t r = 0; r < chips.size(); ++r) text += "\t\trow" + std::to_string(r) + " = \"" + chips[r] + "\"\n";
        return levelFromText(board, text + "\t}\n}\n");
    }
    TM3Game board;
};

}  // namespace

TEST_F(LevelTest, LayoutRoundTheCentre) {
    struct Case {
        float size;
        int rows, cols;
        float cx, cy;
        int r, c;
        float x, y;
    };
    // The top-left cell sits at the centre minus half the grid. For 60-pixel cells, 10 columns at
    // x 512 give 512 - 10 * 60 / 2 = 212 and 10 rows give y 386 - 300 = 86. [9, 9] lies 9 * 60
    // further on, at 752, 626. With 9 columns x is 512 - 270 = 242.
    const Case cases[] = {
        {60, 10, 10, 512, 386, 0, 0, 212, 86},
        {60, 10, 10, 512, 386, 9, 9, 752, 626},
        {60, 10, 9, 512, 386, 0, 0, 242, 86},
        {60, 10, 9, 512.7f, 386, 0, 0, 242, 86},  // 242.7 truncated
        {44, 1, 1, 100, 100, 0, 0, 78, 78},
        {44, 3, 3, -10, -10, 0, 0, -76, -76},  // truncated toward zero, not down
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.rows << "x" << k.cols << " at " << k.cx << "," << k.cy);
        // A fresh board per case, since fillBoard sets the cell size the layout uses.
        TM3Game b;
        fillBoard(b, k.size);
        auto l = createNewLevel(k.rows, k.cols, &b);
        l->setPosition(k.cx, k.cy);
        auto t = l->getTile(k.r, k.c);
        ASSERT_TRUE(t && t->dim);
        EXPECT_FLOAT_EQ(t->dim->x, k.x);
        EXPECT_FLOAT_EQ(t->dim->y, k.y);
    }
}

TEST_F(LevelTest, SetPositionMovesTheBorderOnceBuilt) {
    auto l = createNewLevel(2, 3, &board);
    l->setPosition(300, 200);
    // 3 columns of 60 put the cells' origin 90 left of the centre.
    EXPECT_FLOAT_EQ(l->sx, 300 - 90);  // no border yet: the cells' origin
    EXPECT_TRUE(l->ramka.empty());
    l->CreateLevelFrames();
    l->setPosition(512, 384);
    // Border cell [i, j] stands where tile (i - 1, j - 1) stands; sx, sy hold the border's origin.
    EXPECT_FLOAT_EQ(l->sx, 512 - 150);
    EXPECT_FLOAT_EQ(l->sy, 384 - 120);
    EXPECT_FLOAT_EQ(l->getFrame(1, 1)->x, l->getTile(0, 0)->dim->x);
    EXPECT_FLOAT_EQ(l->getFrame(1, 1)->y, l->getTile(0, 0)->dim->y);
    // Border cell [3, 4] lies past the grid's last column, one cell width to the right of tile (1,
    // 2).
    EXPECT_FLOAT_EQ(l->getFrame(3, 4)->x, l->getTile(1, 2)->dim->x + 60);
    // Both opposite corners of the border take the alpha.
    l->setFrameAlpha(0.5f);
    EXPECT_FLOAT_EQ(l->getFrame(0, 0)->a, 0.5f);
    EXPECT_FLOAT_EQ(l->getFrame(3, 4)->a, 0.5f);
}

TEST_F(LevelTest, NewEditorLevel) {
    auto l = createNewLevel(10, 10, &board);
    EXPECT_EQ(l->matchType, "SWAP");
    EXPECT_EQ(l->czas, 720);
    EXPECT_EQ(l->maxCzas, 720);
    EXPECT_EQ(l->getLevelWidth(), 0);
    EXPECT_EQ(l->getLevelHeight(), 0);
    int plain = 0;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) {
            auto t = l->getTile(r, c);
            // A plain cell is kind 1 with no chip, chain, chest or creator. All 100 must be plain,
            // and each must hold a weak link back to its level.
            plain += (t->kindId() == 1 && !t->chip && t->chain == 0 && t->chest == 0 && t->creator == 0) ? 1 : 0;
            EXPECT_EQ(t->level.lock(), l);
        }
    EXPECT_EQ(plain, 100);
    // No border built yet: the writer still gives every border row, of empty cells.
    EXPECT_TRUE(l->ramka.empty());
    std::string text = writtenText(*l);
    // For 10 rows the border runs row0 to row11, so row11 is written and row12 is not; the
    // expected start of row11 shows its first entry written empty.
    EXPECT_NE(text.find("\t\trow11 = \"\"\"\", "), std::string::npos);
    EXPECT_EQ(text.find("row12"), std::string::npos);
    // Row 10 and column -1 lie outside the grid and give null.
    EXPECT_EQ(l->getTile(10, 0), nullptr);
    EXPECT_EQ(l->getTile(0, -1), nullptr);
}

TEST_F(LevelTest, WinTestAndPuzzleChips) {
    struct Case {
        std::vector<std::string> tiles, chips;
        int broken, noPuzzle, isPuzzle;
    };
    // allTilesAre(7) gives 1 for grids of kind-1 cells and holes only, and 0 once a kind-2 or
    // kind-3 cell stands. Chips do not change it, as the last case with a puzzle chip shows. The
    // other two columns follow whether a 23 chip is on the board.
    const Case cases[] = {
        {{"1 1", "1 0"}, {"1 2", "3 0"}, 1, 1, 0},
        {{"1 2", "1 1"}, {"1 2", "3 1"}, 0, 1, 0},
        {{"3 1", "1 1"}, {"1 23", "3 1"}, 0, 0, 1},
        {{"1 1", "1 1"}, {"1 1", "23 1"}, 1, 0, 1},
    };
    for (const Case& k : cases) {
        auto l = make(k.tiles, k.chips);
        EXPECT_EQ(l->allTilesAre(7), k.broken);
        EXPECT_EQ(l->thereIsNoPuzzleChip(), k.noPuzzle);
        EXPECT_EQ(l->isChip(23), k.isPuzzle);
        // Cleared first, so the value after checkIfPuzzles comes from its scan alone.
        l->saPuzzle = 0;
        l->checkIfPuzzles();
        EXPECT_EQ(l->saPuzzle, k.isPuzzle);
    }
    auto l = make({"1"}, {"1"});
    l->saPuzzle = 1;
    l->checkIfPuzzles();  // never clears
    EXPECT_EQ(l->saPuzzle, 1);
}

TEST_F(LevelTest, TileBelowIsEmpty) {
    auto l = make({"1 1 1", "1 0 1", "1 1 1"}, {"1 1 1", "1 0 1", "1 1 1"});
    struct Case {
        int r, c, want;
    };
    // A cell in the bottom row counts as having an empty cell below, as [2, 0] and [2, 2] show,
    // and so does one above a hole with no chip. [1, 1] is itself the hole and gives 0, since [2,
    // 1] holds a chip.
    const Case cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 1, 0}, {2, 0, 1}, {2, 2, 1}, {1, 2, 0}};
    for (const Case& k : cases) EXPECT_EQ(l->tileBelowIsEmpty(k.r, k.c), k.want) << k.r << "," << k.c;
}

TEST_F(LevelTest, HammerLiftStopsAtHoleChainOrEmptyCell) {
    // One column: chips at rows 0, 2, 3 and 5, a hole at row 1, and an empty cell at row 4.
    auto l = make({"1", "0", "1", "1", "1", "1"}, {"1", "0", "2", "3", "0", "1"});
    // make writes no chain group; this makes sure row 3 is unchained before the lift.
    l->getTile(3, 0)->chain = 0;
    l->moveChipsUp(l->getTile(4, 0));  // the cell above holds a chip; the one above that...
    // Lifting from row 4 marks rows 3 and 2 and stops at the hole in row 1.
    EXPECT_EQ(l->getTile(3, 0)->chip->state, "MOVE-UP-TO-FALL-DOWN");
    EXPECT_FLOAT_EQ(l->getTile(3, 0)->chip->_ay, -7);
    EXPECT_EQ(l->getTile(2, 0)->chip->state, "MOVE-UP-TO-FALL-DOWN");
    EXPECT_EQ(l->getTile(0, 0)->chip->state, "");  // above the hole: untouched
    l->moveChipsUp(l->getTile(5, 0));  // the cell above is empty
    EXPECT_EQ(l->getTile(5, 0)->chip->state, "");
    auto chained = make({"1", "1", "1"}, {"1", "2", "3"});
    // A chained cell directly above stops the lift at once, so neither it nor row 0 moves.
    chained->getTile(1, 0)->chain = 1;
    chained->moveChipsUp(chained->getTile(2, 0));
    EXPECT_EQ(chained->getTile(1, 0)->chip->state, "");
    EXPECT_EQ(chained->getTile(0, 0)->chip->state, "");
    chained->moveChipsUp(chained->getTile(0, 0));  // row 0: nothing above
    EXPECT_EQ(chained->getTile(0, 0)->chip->state, "");
}

TEST_F(LevelTest, CellSetters) {
    auto kind = board.getTileData(2);
    auto cell = createTile(kind);
    EXPECT_EQ(cell->td, kind);
    EXPECT_EQ(cell->dim, nullptr);
    auto chip = createChip(board.getChipData(3));
    cell->setChip(chip);
    // setChip points the chip's back link at the cell.
    EXPECT_EQ(chip->tile, cell);
    cell->setMyAlpha(0.25f);
    // One alpha goes to the cell's ta and tda and to its chip's a.
    EXPECT_FLOAT_EQ(cell->ta, 0.25f);
    EXPECT_FLOAT_EQ(cell->tda, 0.25f);
    EXPECT_FLOAT_EQ(chip->a, 0.25f);
    cell->setChip(nullptr);  // the old chip keeps its back link
    EXPECT_EQ(cell->chip, nullptr);
    EXPECT_EQ(chip->tile, cell);
    cell->shutDown();
    // shutDown takes an ordinary cell's ts and ta to 0, but sets a hole's to 1.
    EXPECT_FLOAT_EQ(cell->ts, 0);
    EXPECT_FLOAT_EQ(cell->ta, 0);
    auto hole = createTile(board.getTileData(0));
    hole->shutDown();
    EXPECT_FLOAT_EQ(hole->ts, 1);
    EXPECT_FLOAT_EQ(hole->ta, 1);
    // Flash fields are set by hand so StopBlysk has something to clear; it also sets blyskTime to
    // at least 500000.
    cell->startBlysk = 1;
    cell->blyskA = 0.7f;
    cell->StopBlysk();
    EXPECT_EQ(cell->startBlysk, 0);
    EXPECT_FLOAT_EQ(cell->blyskA, 0);
    EXPECT_GE(cell->blyskTime, 500000);
}

TEST_F(LevelTest, PowerUpLimitsAndChangeCoolDown) {
    TLevel::SetupPowerUps();
    // The static limits are 21 + 3 * i for power-ups 0 to 5, e.g. 36 for i = 5, and the change
    // cool-down is 60.
    const int want[6] = {21, 24, 27, 30, 33, 36};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TLevel::maxPowerUp[i], want[i]);
    EXPECT_FLOAT_EQ(TLevel::waitForChangeTime, 60.0f);
}
