// Gravity and refills on literal grids, the pointer by match type, and the
// board's bookkeeping passes.
#include <gtest/gtest.h>

#include <climits>

#include "PlayFixture.h"
#include "framework/gui/Dim.h"

using namespace boardtest;

namespace {

// FallTest adds nothing of its own, so every test here runs on the board, level, pointer and hooks
// that PlayFixture sets up.
class FallTest : public PlayFixture {};

using Rows = std::vector<std::string>;

}  // namespace

TEST_F(FallTest, FallsAndSideFallsSettleAsExpected) {
    // A case is a literal grid plus the chip rows expected once everything stops. The grid's
    // groups, as these cases use them, are cell kinds (0 is a hole), chips ('.' for none), chain
    // levels, chest levels and creator cells. Rows are listed top first, so row 0 is the top of
    // the board.
    struct Case {
        const char* name;
        Grid grid;
        Rows want;
    };
    // For example, in "straight down" chip 2 starts in the top cell of a column of three real
    // cells and ends in the bottom one. In "over a hole" the cell under it is kind 0, so it slides
    // to the right column and then falls to row 2.
    const Case cases[] = {
        {"straight down", {{"1", "1", "1"}, {"2", ".", "."}}, {".", ".", "2"}},
        {"a stack over a gap", {{"1", "1", "1", "1"}, {"2", "3", ".", "."}}, {".", ".", "2", "3"}},
        {"bottom row never moves", {{"1 1"}, {"2 3"}}, {"2 3"}},
        {"over a hole: slides to the open side", {{"1 1", "0 1", "1 1"}, {"2 .", ". .", ". ."}}, {". .", ". .", ". 2"}},
        {"a chain holds its chip", {{"1", "1"}, {"2", "."}, {"1", "0"}}, {"2", "."}},
        {"a chest holds its chip", {{"1", "1"}, {"2", "."}, {"0", "0"}, {"1", "0"}}, {"2", "."}},
        {"past a chained chip below",
         {{"1 1", "1 1", "1 1"}, {". 2", ". 3", ". ."}, {"0 0", "0 1", "0 0"}},
         {". .", ". 3", "2 ."}},
        {"waits while the cell beside feeds the gap, then slides twice",
         {{"1 1", "0 1", "1 1"}, {"2 4", ". .", ". ."}},
         {". .", ". .", "2 4"}},
        {"an empty creator beside closes the side",
         {{"1 1", "0 1", "1 1"}, {"2 .", ". .", ". ."}, {}, {}, {{0, 1}}},
         {"2 .", ". .", ". ."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        screen.state = "WIN";  // no refills: the creator case shows only its blocking
        // The random state is read after binding, so any draws made while reading the level do not
        // count against the settle below.
        bind(k.grid);
        const int before = platform::globalRandom().state();
        // settle has to report a positive count, so a case where nothing moves would still fail
        // here.
        EXPECT_GT(settle(), 0);
        EXPECT_EQ(chipRows(), k.want);
        // Only one side was ever open: no random draw.
        EXPECT_EQ(platform::globalRandom().state(), before);
        // Once everything is settled, each chip must point back at the cell that holds it and
        // carry no leftover draw offset in either axis.
        for (int r = 0; r < level->rows; ++r)
            for (int c = 0; c < level->cols; ++c)
                if (auto ch = chip(r, c)) {
                    EXPECT_EQ(ch->tile, cell(r, c));
                    EXPECT_FLOAT_EQ(ch->adY, 0);
                    EXPECT_FLOAT_EQ(ch->adx, 0);
                }
    }
}

// The chest on the centre cell holds chip 3, so chip 2 above it can go left or right, and a random
// draw picks the side.
TEST_F(FallTest, BothSidesOpenDrawsTheDirection) {
    screen.state = "WIN";
    bind({{"1 1 1", "1 1 1", "1 1 1"}, {". 2 .", ". 3 .", ". . ."}, {}, {"0 0 0", "0 1 0", "0 0 0"}});
    // The test predicts the side by making the same Rand(0, 1) draw itself and then restoring the
    // state. The board then repeats that draw, provided it is the first draw the board makes while
    // settling.
    const int s = platform::globalRandom().state();
    const int d = platform::Rand(0, 1) == 1 ? 1 : -1;
    platform::globalRandom().setState(s);
    settle();
    const Rows want = d == 1 ? Rows{". . .", ". 3 .", ". . 2"} : Rows{". . .", ". 3 .", "2 . ."};
    EXPECT_EQ(chipRows(), want);
}

// Column of four real cells with chips in rows 0 and 1 and two empty cells below.
TEST_F(FallTest, StackedChipsStartOneFrameApartAndArrivingChipsFallOn) {
    screen.state = "WIN";
    bind({{"1", "1", "1", "1"}, {"2", "3", ".", "."}});
    frame();
    // A falling chip is already linked to the cell it is falling into: the lower chip shows up at
    // row 2 one frame in, while row 0 still holds the idle upper chip.
    EXPECT_EQ(chip(2, 0)->state, "FALL-DOWN");  // the lower chip starts first
    EXPECT_EQ(chip(0, 0)->state, "");
    frame();
    EXPECT_EQ(chip(1, 0)->state, "FALL-DOWN");
    // The lower chip arrives over an empty real cell and falls on without a bounce.
    std::vector<std::string> seen;
    // Thirty frames give the lower chip time to fall on into row 3 and land. Only frames in which
    // row 3 holds a chip are recorded.
    for (int i = 0; i < 30; ++i) {
        frame();
        if (chip(3, 0)) seen.push_back(chip(3, 0)->state);
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "FALL-DOWN");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "LAND"), seen.end());
}

// The creator sits on the top cell of a column of three empty cells, so three refills are needed.
// A coin is made only when a coin is due and the coin draw is above 7.
TEST_F(FallTest, CreatorRefillsFollowTheRandomSequence) {
    for (bool coinDue : {false, true}) {
        SCOPED_TRACE(coinDue ? "coin due" : "no coin due");
        bind({{"1", "1", "1"}, {".", ".", "."}, {}, {}, {{0, 0}}});
        // -1 is a time already passed, so the coin is due; INT_MAX / 2 keeps it out of reach for
        // the whole settle.
        board->nextCoin = coinDue ? -1 : INT_MAX / 2;
        const int start = platform::globalRandom().state();
        // Replay: per refill the coin draw, then either the coin (a chip's three
        // draws, the next coin cell, the next coin time) or a kind and a chip.
        std::vector<int> made;
        // Starting coinGiven as true when no coin is due means the coin branch can never run. When
        // one is due, at most one coin is made per settle.
        bool coinGiven = !coinDue;
        for (int i = 0; i < 3; ++i) {
            const int v = platform::Rand(0, 10);
            if (!coinGiven && v > 7) {
                for (int j = 0; j < 3; ++j) platform::Rand(0, 1);
                platform::Rand(1, 1);
                platform::Rand(0, 8);
                // 56 is the chip code these grids use for a coin, so chipRows prints the coin as
                // 56.
                made.push_back(56);
                coinGiven = true;
            } else {
                made.push_back(platform::Rand(1, 6));
                for (int j = 0; j < 3; ++j) platform::Rand(0, 1);
            }
        }
        // The test keeps the end state of its own replay and rewinds the generator. After
        // settling, the board must land on exactly that state, which shows it made the same draws
        // in the same order and no more.
        const int end = platform::globalRandom().state();
        platform::globalRandom().setState(start);
        EXPECT_GT(settle(), 0);
        // The first chip made lies lowest.
        EXPECT_EQ(chipRows(), (Rows{std::to_string(made[2]), std::to_string(made[1]), std::to_string(made[0])}));
        EXPECT_EQ(platform::globalRandom().state(), end);
        // After settling, the top chip is fully shown (alpha 1).
        EXPECT_EQ(chip(0, 0)->a, 1);
    }
}

// Two creators over two empty cells.
TEST_F(FallTest, CreatorsRefillOnlyInNormalPlay) {
    bind({{"1 1"}, {". ."}, {}, {}, {{0, 0}, {0, 1}}});
    // While the screen is in BEGIN, five frames make no refill at all.
    screen.state = "BEGIN";
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(chipRows(), Rows{". ."});
    screen.state = "NORMAL";
    frame();
    ASSERT_TRUE(chip(0, 0) && chip(0, 1));
    EXPECT_EQ(chip(0, 0)->state, "FALL-DOWN");  // shown in the same frame, one cell above
    // A new chip starts one cell above its cell and invisible: -60 matches the 60-pixel cell
    // square used in the pointer test.
    EXPECT_FLOAT_EQ(chip(0, 0)->adY, -60);
    EXPECT_FLOAT_EQ(chip(0, 0)->a, 0);
}

// Each case sets the match type, the pointer position, chain and chest levels on cell (0, 0) and
// that cell's chip state, then checks which of the two hover results takes the cell.
TEST_F(FallTest, PointerTakesCellsByMatchType) {
    struct Case {
        const char* type;
        int x, y;  // pointer
        int chain, chest;
        const char* chipState;
        bool over;      // overTile is cell (0, 0)
        bool anyCells;  // overTileAnyWithChips is cell (0, 0)
    };
    // Cell (0, 0) is centred on (452, 324); its square runs 422..482 x 294..354.
    const Case cases[] = {
        {"SWAP", 452, 324, 0, 0, "", true, true},         {"SWAP", 423, 295, 0, 0, "", true, false},
        {"CHAIN", 423, 295, 0, 0, "", false, false},      {"CHAIN", 428, 300, 0, 0, "", true, true},
        {"GROUP", 423, 295, 0, 0, "", true, false},       {"SWAP", 452, 324, 1, 0, "", false, true},
        {"CHAIN", 452, 324, 1, 0, "", true, true},        {"GROUP", 452, 324, 2, 0, "", true, true},
        {"SWAP", 452, 324, 0, 1, "", false, true},        {"SWAP", 452, 324, 0, 0, "FALL-DOWN", false, true},
        {"GROUP", 452, 324, 0, 0, "LAND", true, true},    {"SWAP", 452, 324, 0, 0, "LAND", false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.type << " at " << k.x << "," << k.y << " chain " << k.chain << " chest "
                                        << k.chest << " state " << k.chipState);
        // The third argument picks the match type, so every case rebinds a fresh 2x2 board.
        bind({{"1 1", "1 1"}, {"1 2", "3 4"}}, "1 2 3 4 5 6", k.type);
        cell(0, 0)->chain = k.chain;
        cell(0, 0)->chest = k.chest;
        chip(0, 0)->state = k.chipState;
        pointer.x = k.x;
        pointer.y = k.y;
        // The cells are updated before the hover test runs, after the chain, chest and state
        // edits.
        board->_updateTiles();
        board->_updateTileOver();
        // From the cases: at 1 px inside the corner, SWAP and GROUP still take the cell but CHAIN
        // does not; CHAIN needs 6 px. A chain of 1 or a chest of 1 blocks SWAP, chain 1 does not
        // block CHAIN and chain 2 does not block GROUP. A chip in FALL-DOWN blocks SWAP, and so
        // does one in LAND, which GROUP allows.
        EXPECT_EQ(board->overTile == cell(0, 0), k.over);
        // The any-chips result ignores chains, chests and chip state in these cases. It only
        // rejects the 1-px corner point.
        EXPECT_EQ(board->overTileAnyWithChips == cell(0, 0), k.anyCells);
    }
    // The hovered cell glows at once and fades at 0.08 a frame.
    bind({{"1 1", "1 1"}, {"1 2", "3 4"}});
    pointer.x = 452;
    pointer.y = 324;
    board->_updateTileOver();
    board->_updateTiles();
    EXPECT_FLOAT_EQ(cell(0, 0)->myOverA, 1);
    pointer.x = 0;
    board->_updateTileOver();
    board->_updateTiles();
    // Moving the pointer to x = 0 leaves no cell hovered, and one cell pass takes the glow from 1
    // to 1 - 0.08.
    EXPECT_FLOAT_EQ(cell(0, 0)->myOverA, 0.92f);
}

// Binding a level is expected to clear the per-level log counter, the bonus counter and both swap
// lists. nextCoin and matcheSamoistne carry over unchanged.
TEST_F(FallTest, BindingALevelResetsItsCountersAndDropsOldSwaps) {
    board->nextCoin = 777;
    board->matcheSamoistne = 3;
    board->swapsList.addLast(std::make_shared<TPara>());
    board->listaPar.addLast(std::make_shared<TM3Para>());
    board->log_matches5 = 4;
    board->getBonusChipData(101)->ileRazy = 9;
    // The lower-case "chain" still gives type 1, the same as the "CHAIN" used elsewhere, so the
    // type name is matched without regard to case.
    bind({{"1 1"}, {"1 2"}}, "1 2 3", "chain");
    EXPECT_EQ(board->matchType, 1);
    EXPECT_EQ(board->swapsList.count(), 0);
    EXPECT_EQ(board->listaPar.count(), 0);
    EXPECT_EQ(board->log_matches5, 0);
    EXPECT_EQ(board->getBonusChipData(101)->ileRazy, 0);
    EXPECT_EQ(board->nextCoin, 777);
    EXPECT_EQ(board->matcheSamoistne, 3);
    EXPECT_EQ(board->CreatorsList.count(), 0);
    // An empty type string leaves matchType as it was.
    bind({{"1 1"}, {"1 2"}}, "1 2 3", "");  // an unknown type keeps the previous one
    EXPECT_EQ(board->matchType, 1);
    EXPECT_EQ(board->controlGame(1), 0);
}

// Ids 104 and 105 are both typed BOMB, but only 105 also sets the second bomb flag. The last case
// swaps in a plain chip of kind 2, and every flag must drop back to 0, so one update's flags do
// not carry into the next.
TEST_F(FallTest, BonusFlagsDescribeTheLatestFrame) {
    board->getBonusChipData(104)->typ = "BOMB";
    board->getBonusChipData(105)->typ = "BOMB";
    board->getBonusChipData(107)->typ = "CROSSFIRE";
    screen.state = "WIN";
    bind({{"1 1"}, {"1 1"}});
    struct Case {
        int id;
        int bomb, bomb2, cross, cross2, any;
    };
    const Case cases[] = {{104, 1, 0, 0, 0, 1}, {105, 1, 1, 0, 0, 1}, {107, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        // Each round replaces the chip in cell (0, 1) and runs a full board update, then reads
        // that update's flags.
        cell(0, 1)->setChip(k.id ? createChip(board->getBonusChipData(k.id)) : createChip(board->getChipData(2)));
        board->update();
        EXPECT_EQ(board->isBomb, k.bomb);
        EXPECT_EQ(board->isBomb2, k.bomb2);
        EXPECT_EQ(board->isCrossFire, k.cross);
        EXPECT_EQ(board->isCrossFire2, k.cross2);
        EXPECT_EQ(board->_isAnyBonus, k.any);
    }
}

TEST_F(FallTest, CellPassCountsAndRecordsTheLastBreak) {
    // Cell kinds 2 and 3 must be collected, there is a puzzle chip (23) on (0, 1), and there are
    // chests of levels 2 and 1.
    bind({{"1 2", "3 0"}, {"1 23", "2 ."}, {}, {"0 2", "1 0"}});
    screen.levelTime = 42;  // after the level file, which reads it
    board->_updateTiles();
    // Kind 2 counts 1 and kind 3 counts 2, since it needs two hits, so 1 + 2 = 3.
    EXPECT_EQ(board->tilesToCollect, 3);
    EXPECT_EQ(board->puzzles, 1);
    // Two chest cells give 2 even though their levels add up to 3, so this counts cells, not
    // levels.
    EXPECT_EQ(board->isChest, 2);
    EXPECT_EQ(board->bylOstatniTiles, 0);
    // Turning both collectable cells into kind 1 leaves nothing to collect, so the next pass marks
    // the last tile as gone.
    cell(0, 1)->td = board->getTileData(1);
    cell(1, 0)->td = board->getTileData(1);
    board->_updateTiles();
    EXPECT_EQ(board->tilesToCollect, 0);
    EXPECT_EQ(board->bylOstatniTiles, 1);
    // The break time is copied from screen.levelTime on the pass that finds nothing left.
    EXPECT_EQ(level->log_lastTileBrakeTime, 42);
    screen.levelTime = 50;
    board->_updateTiles();
    EXPECT_EQ(level->log_lastTileBrakeTime, 42);  // once per level
}

TEST_F(FallTest, FlashesAndTheirTimers) {
    bind({{"1 1", "1 1"}, {"1 2", "3 4"}});
    // The first board flash is two pulses of twenty frames up and twenty down.
    board->blyskTime = platform::millisecs() - 1;
    int frames = 0;
    board->_updateBlysk();
    EXPECT_FLOAT_EQ(board->dBlyskA, 1);
    // The loop is capped at 200 frames so a flash that never ends fails the frame count instead of
    // hanging.
    while (!(board->blyski == 2 && board->blyskA == 0) && frames < 200) {
        board->_updateBlysk();
        ++frames;
    }
    // Each pulse: twenty frames up, the last of which already steps down, and
    // nineteen more down.
    EXPECT_EQ(frames, 78);
    // After the second pulse the next flash is set more than 39 s ahead.
    EXPECT_GT(board->blyskTime, platform::millisecs() + 39000);
    // The after-flash wave is skipped while a flash runs and arms the cells by diagonal otherwise.
    board->dBlyskA = 1;
    board->poblyskTime = platform::millisecs() - 1;
    board->_updatePoblysk();
    EXPECT_EQ(cell(1, 1)->startBlysk, 0);
    board->dBlyskA = 0;
    board->blyskA = 0;
    board->poblyskTime = platform::millisecs() - 1;
    board->_updatePoblysk();
    EXPECT_EQ(cell(1, 1)->startBlysk, 1);
    // The wave arms cells one after another: cell (1, 1) starts 200 ms after cell (0, 0).
    EXPECT_EQ(cell(1, 1)->blyskTime - cell(0, 0)->blyskTime, 200);
    // While the wave holds the last cell the board flash waits 5000 ms.
    board->blyskTime = platform::millisecs() - 1;
    board->_updateBlysk();
    EXPECT_FLOAT_EQ(board->dBlyskA, 0);
    EXPECT_EQ(board->blyskTime, platform::millisecs() + 5000);
    // cleanUpFlashes disarms the wave's cells.
    board->cleanUpFlashes();
    EXPECT_EQ(cell(1, 1)->startBlysk, 0);
    // An empty grid has no last cell: the flash starts without touching one.
    auto empty = levelFromText(*board, "level {\n}\n");
    board->setLevel(empty);
    board->blyskTime = platform::millisecs() - 1;
    // The full update and draw must both run on a level with no cells.
    board->update();
    EXPECT_FLOAT_EQ(board->dBlyskA, 1);
    board->draw();
}

TEST_F(FallTest, RestTestWaitsForDebrisAndMovingChips) {
    bind({{"1 1"}, {"1 2"}});
    // An idle bound board counts as at rest (1).
    EXPECT_EQ(board->_nothingIsHappening(), 1);
    chip(0, 0)->setState("LAND");
    // A chip in LAND keeps the board from being at rest.
    EXPECT_EQ(board->_nothingIsHappening(), 0);
    chip(0, 0)->state.clear();
    int pieces = 1;
    // The debris hook reads the local piece count by reference, so changing pieces changes what
    // the next call sees.
    boardLinks.debrisCount = [&] { return pieces; };
    EXPECT_EQ(board->_nothingIsHappening(), 0);
    pieces = 0;
    EXPECT_EQ(board->_nothingIsHappening(), 1);
}

TEST_F(FallTest, SmallQueries) {
    // The order of the first two arguments matters: swapping them turns 5 into 14.
    EXPECT_EQ(board->rawRand(1, 10, 1, 2), 5);
    EXPECT_EQ(board->rawRand(10, 1, 1, 2), 14);
    struct K {
        int x, y, code;
    };
    // The codes run clockwise on screen (y grows downward), from 1 for straight up to 7 for left.
    // Up-left and the zero vector both give 0.
    for (const K& k : {K{-1, -1, 0}, K{0, -1, 1}, K{1, -1, 2}, K{1, 0, 3}, K{1, 1, 4}, K{0, 1, 5}, K{-1, 1, 6},
                       K{-1, 0, 7}, K{0, 0, 0}})
        EXPECT_EQ(board->getKierunek(*createSimpleDim(k.x, k.y)), k.code) << k.x << "," << k.y;
    bind({{"1 1", "1 1"}, {"1 2", "3 4"}});
    // The swap starts on cell (0, 0), with its press point at the cell's centre (452, 324).
    board->swapTile = cell(0, 0);
    board->swapDim = createSimpleDim(452, 324);
    pointer.x = 461;
    pointer.y = 333;
    // A drag of 9 px both right and down is a tie, and it picks the cell below.
    EXPECT_EQ(board->getTileByMousePosition(), cell(1, 0));  // a tie goes down
    pointer.x = 460;
    pointer.y = 324;
    // A drag of 8 px to the right alone picks no cell.
    EXPECT_EQ(board->getTileByMousePosition(), nullptr);
    board->bonusyByType = {"BOMB"};
    // With one bonus type listed, that type is always the pick; with none listed the pick is an
    // empty string.
    EXPECT_EQ(board->getRandomBonusType(), "BOMB");
    board->bonusyByType.clear();
    EXPECT_EQ(board->getRandomBonusType(), "");
    auto three = board->getRandomChips(3);
    EXPECT_EQ(three.count(), 3);
    // Chaining three of the four cells leaves only chip (1, 1) free. Three picks still come back,
    // all of them that chip, so picks can repeat and chained cells are skipped.
    cell(0, 0)->chain = 1;
    cell(0, 1)->chain = 1;
    cell(1, 0)->chain = 1;
    three = board->getRandomChips(3);
    for (const auto& ch : three.toVector()) EXPECT_EQ(ch, chip(1, 1));
    // Starting at 0.98, an update with a time 500 ms ahead sets da to 1 and brings a to 1. The
    // next update, with a time 499 ms ahead, clears da.
    TMatchInfo hint;
    hint.a = 0.98f;
    hint.update(platform::millisecs() + 500);
    EXPECT_FLOAT_EQ(hint.da, 1);
    EXPECT_FLOAT_EQ(hint.a, 1);
    hint.update(platform::millisecs() + 499);
    EXPECT_FLOAT_EQ(hint.da, 0);
}

namespace {

// A board that writes down its passes in the order a frame runs them.
class OrderBoard : public TM3Game {
public:
    // Pass names in the order update() called them.
    std::vector<std::string> seen;
    // Each override records its name and then runs the base pass through the comma operator. The
    // swaps, pairs and group overrides return note's 0 without calling the base, so those passes
    // do nothing on this board.
    std::shared_ptr<TTile> _updateTiles() override { return note("tiles"), TM3Game::_updateTiles(); }
    int _updateTileSwaps() override { return note("swaps"); }
    int _updateTileChip() override { return note("chip events"), TM3Game::_updateTileChip(); }
    int _updateTileOver() override { return note("pointer"), TM3Game::_updateTileOver(); }
    int _updateFrameAlpha() override { return note("border"), TM3Game::_updateFrameAlpha(); }
    int _updateChipFall() override { return note("falls"), TM3Game::_updateChipFall(); }
    int _updateOverAnim() override { return note("selection"), TM3Game::_updateOverAnim(); }
    int _updatePary() override { return note("pairs"); }
    int _updateChipsGroup() override { return note("group"); }
    int _updateChipSIDEFall() override { return note("side falls"), TM3Game::_updateChipSIDEFall(); }
    int _updateBlysk() override { return note("flash"), TM3Game::_updateBlysk(); }
    int _updatePoblysk() override { return note("after-flash"), TM3Game::_updatePoblysk(); }

private:
    // Always returns 0, so it can stand in for a pass's result.
    int note(const char* what) {
        seen.push_back(what);
        return 0;
    }
};

}  // namespace

TEST_F(FallTest, AFrameRunsItsPassesInOrder) {
    auto order = std::make_shared<OrderBoard>();
    // The order board takes the place of the fixture's board for both the fixture and the screen
    // before binding, so bind loads the level into it.
    fillBoard(*order);
    board = order;
    screen.m3Game = board;
    bool ghosts = false;
    // The ghost hook records "ghosts" on the first call and "?" on any later call, so a second
    // call would show up in the list.
    boardLinks.updateChipFantoms = [&] { order->seen.push_back(ghosts ? "?" : "ghosts"), ghosts = true; };
    bind({{"1"}, {"1"}});
    // A one-cell board with nothing to do makes update return no cell.
    EXPECT_EQ(order->update(), nullptr);
    EXPECT_EQ(order->seen, (std::vector<std::string>{"tiles", "swaps", "chip events", "pointer", "border", "falls",
                                                     "selection", "pairs", "group", "side falls", "ghosts", "flash",
                                                     "after-flash"}));
}

TEST_F(FallTest, TilesChestsAndChainsTakeHits) {
    screen.state = "WIN";
    // Kind 3 is at (0, 0). Chests are at (0, 0) level 2, (0, 2) level 1 and (1, 1) level 1. The
    // chain on (1, 2) is level 2.
    bind({{"3 1 1", "1 2 1"}, {"1 2 3", "4 5 6"}, {"0 0 0", "0 0 2"}, {"2 0 1", "0 1 0"}});
    int plates[5] = {}, cash = 0, chainBits = 0;
    // Plates are counted by the type the board reports, so each hit's plate can be checked on its
    // own.
    boardLinks.plateParticles = [&](float, float, float, float, int type) { plates[type] += 1; };
    boardLinks.flyingCash = [&](int, int) { ++cash; };
    boardLinks.chainParticles = [&](float, float) { ++chainBits; };
    // Kind 3 needs two matches to become plain; each step counts and pays.
    cell(0, 0)->matchHere(0);
    EXPECT_EQ(cell(0, 0)->kindId(), 2);
    cell(0, 0)->matchHere(0);
    EXPECT_EQ(cell(0, 0)->kindId(), 1);
    cell(0, 0)->matchHere(0);
    // Once the cell is kind 1, a third hit changes nothing: the tile count and cash stay at 2.
    EXPECT_EQ(cell(0, 0)->kindId(), 1);
    EXPECT_EQ(level->tilesCount, 2);
    EXPECT_EQ(cash, 2);
    EXPECT_EQ(plates[2], 1);
    EXPECT_EQ(plates[1], 1);
    EXPECT_EQ(screen.tileMatched, 1);
    EXPECT_FLOAT_EQ(cell(0, 0)->lastA, 1);
    // A hit with the neighbour flag reaches the chests above, left, right and
    // below, never the diagonals; on a corner only the two inside the board.
    cell(0, 1)->matchHere(1);
    EXPECT_EQ(cell(0, 0)->chest, 1);  // 2 -> 1
    EXPECT_EQ(cell(0, 2)->chest, 0);  // 1 -> 0
    EXPECT_EQ(cell(1, 1)->chest, 0);  // below
    // One plate of type 4 for the chest going from 2 to 1, and two of type 3 for the two chests
    // going from 1 to 0.
    EXPECT_EQ(plates[4], 1);
    EXPECT_EQ(plates[3], 2);
    // From (1, 0), the neighbours are (0, 0) above and (1, 1) to the right. Only (0, 0) still has
    // a chest.
    cell(1, 0)->matchHere(1);
    EXPECT_EQ(cell(0, 0)->chest, 0);
    // Chains drop one level a hit; a free cell reports 0 and shows nothing.
    EXPECT_EQ(cell(1, 2)->destroyChain(), 1);
    EXPECT_EQ(cell(1, 2)->chain, 1);
    EXPECT_EQ(cell(1, 1)->destroyChain(), 0);
    EXPECT_EQ(chainBits, 1);
}

TEST_F(FallTest, PuzzlePiecesLeaveFromTheBottomOrOverAHole) {
    screen.state = "WIN";
    // Cell (1, 1) is a hole, so (0, 1) sits over a hole, (0, 0) sits over a real cell and (1, 0)
    // is in the bottom row.
    bind({{"1 1", "1 0"}, {"23 23", "23 ."}});
    int sent = 0;
    // The hook counts each puzzle chip sent away and returns an empty piece.
    boardLinks.createSpecOdpad = [&](const TTilePtr&) {
        ++sent;
        return std::shared_ptr<TOdpad>();
    };
    screen.levelTime = 12;
    cell(0, 0)->checkIfPuzzle();  // a real cell below: stays
    EXPECT_TRUE(chip(0, 0));
    cell(0, 1)->checkIfPuzzle();  // a hole below
    EXPECT_EQ(chip(0, 1), nullptr);
    cell(1, 0)->checkIfPuzzle();  // the last row
    EXPECT_EQ(chip(1, 0), nullptr);
    EXPECT_EQ(sent, 2);
    // Each departure appends the current levelTime, as text, to the screen's time list.
    EXPECT_EQ(screen.listaCzasow, (std::vector<std::string>{"12", "12"}));
}

TEST_F(FallTest, RandomKindPicks) {
    struct Case {
        const char* kinds;
        const char* profile;
        bool group2;   // getRandomChip2 instead of getRandomChip
        int highest;   // the highest kind that may come
    };
    // With the GROUP profile, lists of seven or eight kinds never give more than 5, while the
    // nine-entry list with 1 repeated gives up to 8. SWAP gives all 7. getRandomChip2 gives up to
    // 3 from three kinds and caps six kinds at 5.
    const Case cases[] = {
        {"1 2 3 4 5 6 7", "GROUP", false, 5}, {"1 2 3 4 5 6 7", "SWAP", false, 7}, {"1 2 3 4 5 6 7 8", "GROUP", false, 5},
        {"1 2 3 4 5 6 7 8 1", "GROUP", false, 8}, {"1 2 3", "", true, 3},          {"1 2 3 4 5 6", "", true, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.kinds << " " << k.profile << (k.group2 ? " group refill" : ""));
        const std::string profile = k.profile;
        // The profile string is captured by value, so the hook still has it after the loop
        // variable changes.
        boardLinks.profileMatchType = [profile] { return profile; };
        bind({{"1"}, {"1"}}, k.kinds);
        int highest = 0;
        for (int i = 0; i < 400; ++i) {
            auto ch = k.group2 ? board->getRandomChip2() : board->getRandomChip();
            ASSERT_TRUE(ch);
            highest = std::max(highest, ch->kindId());
        }
        EXPECT_EQ(highest, k.highest);
    }
    // With an empty kind list, both pickers return no chip.
    bind({{"1"}, {"1"}}, "");
    EXPECT_EQ(board->getRandomChip(), nullptr);
    EXPECT_EQ(board->getRandomChip2(), nullptr);
}
