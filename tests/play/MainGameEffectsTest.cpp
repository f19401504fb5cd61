// The level screen's side of the board effects: the lists it renews for a
// level and a run, the coin it pays out, and a level played headless through
// its own update and draw passes.
#include "BoardEffectsFixture.h"
#include "board/M3Game.h"
#include "play/effects/FlyingChip.h"

using effectstest::BoardEffectsFixture;

namespace {

class MainGameEffectsTest : public BoardEffectsFixture {
protected:
    void SetUp() override {
        BoardEffectsFixture::SetUp();
        flyingChips = std::make_shared<TFlyingChipList>();
    }
    void TearDown() override {
        newFlyingChips();
        BoardEffectsFixture::TearDown();
    }
    // One frame of the level screen without its input steps.
    void frame() {
        tick();
        screen.update();
        screen.draw();
        hb->present();
    }
};

TEST_F(MainGameEffectsTest, CashInFlightWhenARunIsPreparedIsNotCreditedToTheNewRun) {
    bindSmall();
    CreateFlyingCash(100, 100);
    CreateFlyingCoin(600, 300);
    for (int n = 0; n < 10; ++n) {
        tick();
        _updateFlyingCash();
    }
    createChipFantom(chip(0, 0));
    flyingChips->addLast(createFlyingChip(cell(0, 1), 0, 0, 50, 0, 0));
    ASSERT_EQ(flyingCash->count(), 2);

    screen._prepareSelf();
    EXPECT_TRUE(flyingCash->empty());
    EXPECT_TRUE(chipFantoms->empty());
    EXPECT_TRUE(flyingChips->empty());
    EXPECT_FALSE(chip(0, 1)->_flyingChip);  // the dropped flight lets its chip go
    for (int n = 0; n < 100; ++n) {
        tick();
        _updateFlyingCash();
    }
    EXPECT_EQ(level->cashCollected, 0);
    EXPECT_EQ(level->coinsCollected, 0);
}

TEST_F(MainGameEffectsTest, BindingALevelFinishesTheOldDebrisAndCountsAPuzzleInFlightForItsOwnLevel) {
    bind(boardtest::Grid({"1 1", "1 1"}, {"23 1", "2 3"}));
    const TLevelPtr old = level;
    const TChipPtr puzzle = chip(0, 0);
    createSpecOdpad(cell(0, 0), 0);
    cell(0, 0)->chip = nullptr;
    createOdpad3(cell(1, 1), 0);  // hides its chip while it falls
    const TChipPtr hidden = chip(1, 1);
    ASSERT_EQ(hidden->a, 0);
    auto oldFlyingTiles = flyingTiles;

    const TLevelPtr fresh = bind(boardtest::Grid({"1 1", "1 1"}, {"1 2", "3 4"}));
    screen.level = old;
    screen.setLevel(fresh);
    EXPECT_EQ(screen.level, fresh);
    EXPECT_TRUE(odpady->empty());
    EXPECT_NE(flyingTiles, oldFlyingTiles);
    EXPECT_EQ(old->puzzles, 1);
    EXPECT_EQ(fresh->puzzles, 0);
    EXPECT_FALSE(hidden->_odpad);
    EXPECT_EQ(hidden->a, 1);
}

TEST_F(MainGameEffectsTest, ACoinTakenFliesAtOnceAndCountsOnceOnArrival) {
    bind(boardtest::Grid({"1 1 1", "1 1 1"}, {"56 1 2", "3 4 5"}));
    board->overTile = cell(0, 0);
    screen.useCoin(cell(0, 0));
    EXPECT_FALSE(chip(0, 0));
    EXPECT_FALSE(board->overTile);
    ASSERT_EQ(flyingCash->count(), 1);
    const auto coin = flyingCash->first();
    EXPECT_EQ(coin->isCoin, 1);
    EXPECT_EQ(coin->startTime, 0);
    EXPECT_FLOAT_EQ(coin->x1, static_cast<float>(static_cast<int>(cell(0, 0)->dim->x)));
    int updates = 0;
    while (!flyingCash->empty() && updates < 100) {
        EXPECT_EQ(level->coinsCollected, 0);
        tick();
        _updateFlyingCash();
        ++updates;
    }
    EXPECT_NEAR(updates, 40, 1);  // 0.025 a frame at delta 1
    EXPECT_EQ(level->coinsCollected, 1);
    EXPECT_EQ(level->cashCollected, 0);
}

TEST_F(MainGameEffectsTest, TheWinStateDestroysTheGhostsOnceTheBoardRests) {
    bindSmall();
    createChipFantom(chip(0, 0));
    createChipFantom(chip(0, 1));
    screen.setState("WIN");
    screen._updateState();
    EXPECT_TRUE(chipFantoms->empty());
}

// A swap clears the bottom row of breakable tiles: the puzzle chip above falls
// to the bottom and flies off as debris, and the broken plates send cash; the
// level screen's own passes carry everything home and count it on arrival.
TEST_F(MainGameEffectsTest, AHeadlessLevelCountsPuzzlesAndCashOnArrival) {
    platform::globalRandom().setState(4660);
    bind(boardtest::Grid({"1 1 1", "1 1 1", "2 2 2"}, {"4 5 6", "23 6 1", "1 1 2"}));
    screen.setState("NORMAL");
    const int swapsBefore = board->swapsList.count();
    board->swapChips(cell(1, 2), cell(2, 2));
    ASSERT_EQ(board->swapsList.count(), swapsBefore + 1);

    bool sawDebris = false, sawCash = false;
    int frames = 0;
    for (; frames < 900; ++frames) {
        // The tiny board is left without a move: keep the screen's rest
        // check (win test, no-move refill) off, this is about the effects.
        screen.checked = 1;
        frame();
        if (!odpady->empty()) sawDebris = true;
        if (!flyingCash->empty()) sawCash = true;
        if (frames > 30 && odpady->empty() && flyingCash->empty() && board->_nothingIsHappening()) break;
    }
    ASSERT_LT(frames, 900) << "the effects never came home";
    EXPECT_TRUE(sawDebris);
    EXPECT_TRUE(sawCash);
    EXPECT_EQ(level->puzzles, 1);
    EXPECT_EQ(board->puzzles, 0);  // none on the board, none in flight
    for (int c = 0; c < 3; ++c) EXPECT_EQ(cell(2, c)->kindId(), 1);
    EXPECT_EQ(level->cashCollected, 3);  // one piece per broken plate
}

}  // namespace
