// The level's state machine, its one-second timers, the hint delay, binding
// and the match-type buttons, on a small board with a level screen of its own.
#include <gtest/gtest.h>

#include <string>

#include "LevelPlayFixture.h"
#include "framework/SystemFolders.h"
#include "play/MainGame.h"
#include "play/TypeButton.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "support/TempDir.h"

namespace {

// The documents folder points to a temporary directory, the program-wide profile manager to this
// fixture's relaxed-mode player, and the lose screen to a counter. The 2×3 board and the clock at
// 100000 are set anew for each test.
class LevelStates : public boardtest::LevelPlayFixture {
protected:
    void SetUp() override {
        BoardPlayFixture::SetUp();
        savedDocs = myDocsFolder;
        myDocsFolder = docs.path.string();
        savedManager = profileManager;
        profileManager = &players;
        players.profile = std::make_shared<TProfile>();
        players.profile->gameMode = "RELAXED";
        savedLinks = levelScreenLinks;
        levelScreenLinks = TLevelScreenLinks();
        // The lose screen only counts its calls; its answer becomes the next state, as the
        // countdown test shows.
        levelScreenLinks.loseScreen = [this] {
            ++loseScreens;
            return loseAnswer;
        };
        // A fresh particle list, so the time bubbles can be counted from zero.
        particlesList = std::make_shared<platform::TList<TParticle>>();
        bind(boardtest::Grid({"1 1 1", "1 1 1"}, {"1 1 2", "2 3 1"}));
        hb->clockMs = 100000;
    }
    void TearDown() override {
        levelScreenLinks = savedLinks;
        profileManager = savedManager;
        myDocsFolder = savedDocs;
        BoardPlayFixture::TearDown();
    }
    void at(int ms) { hb->clockMs = ms; }

    testsupport::TempDir docs;
    std::string savedDocs;
    TProfileManager players;
    TProfileManager* savedManager = nullptr;
    TLevelScreenLinks savedLinks;
    int loseScreens = 0;
    std::string loseAnswer = "MAIN-MENU";
};

// An unknown state falls back to NORMAL. The exit states keep their spelling in state, but their
// result is matched in upper case, so "main-menu" exits with MAIN-MENU. NEXT-LEVEL does not exit
// at once: it starts a fade with PARK as its result.
TEST_F(LevelStates, DispatcherUpperCasesAndFallsBackToNormal) {
    struct Case {
        const char* state;
        const char* after;
        int toExit;
        const char* wynik;
        float dFade;
    } cases[] = {
        {"bogus", "NORMAL", 0, "", 0},
        {"main-menu", "main-menu", 1, "MAIN-MENU", 0},
        {"Restart", "Restart", 1, "RESTART-LEVEL", 0},
        {"NEXT-LEVEL", "NEXT-LEVEL", 0, "PARK", 1},
        {"LOSE", "LOSE", 0, "", 0},
    };
    for (const auto& k : cases) {
        screen.wynik.clear();
        screen.toExit = 0;
        screen.dFade = 0;
        screen.setState(k.state);
        screen._updateState();
        EXPECT_EQ(screen.state, k.after) << k.state;
        EXPECT_EQ(screen.toExit, k.toExit) << k.state;
        EXPECT_EQ(screen.wynik, k.wynik) << k.state;
        EXPECT_EQ(screen.dFade, k.dFade) << k.state;
    }
}

// The HUD must pass 0.6 (0.6 itself waits). The opening show then flies all six cells, and only
// when it is done does the board frame fade toward 1. On NORMAL the second tick is due 1000 ms on,
// the hint after CONST_HINT_WAIT_TIME, and the flash 5000 ms on.
TEST_F(LevelStates, OpeningWaitsForTheHudThenForTheBoardFrame) {
    screen.setState("BEGIN");
    screen.hper = 0.6f;
    screen._updateState();
    EXPECT_EQ(screen.state, "BEGIN");
    screen.hper = 0.61f;
    screen._updateState();
    EXPECT_EQ(screen.state, "BEGIN1");

    // The opening show flies every cell in; the board frame waits for it.
    EXPECT_EQ(flyingTiles->count(), 6);
    board->rAlpha = 0.9f;
    // Runs at most 400 steps 17 ms apart, so a show that never ends fails below rather than
    // hanging.
    for (int k = 0; k < 400 && !flyingTiles->empty(); ++k) {
        at(100000 + 17 * k);
        screen._updateState();
    }
    EXPECT_TRUE(flyingTiles->empty());
    EXPECT_EQ(screen.state, "BEGIN1");
    EXPECT_EQ(board->dRAlpha, 1);
    board->rAlpha = 0.96f;
    at(200000);
    screen._updateState();  // the frame reaches 1 in this step
    EXPECT_EQ(screen.state, "NORMAL");
    EXPECT_EQ(screen.secondTime, 201000);
    EXPECT_EQ(screen.hintTime, 200000 + CONST_HINT_WAIT_TIME);
    EXPECT_EQ(board->blyskTime, 205000);
}

// The tick needs the clock strictly past secondTime2, so 100000 does nothing and 100001 fires. The
// next deadline is then now + 1000 = 101001, and the cool-down counts 2, 1, 0 and stays at 0.
TEST_F(LevelStates, PlayTickFiresStrictlyPastItsDeadlineAndCountsTheCoolDown) {
    level->nextChangeTime = 2;
    screen.secondTime2 = 100000;
    screen.levelTime = 0;
    screen._updateTime();
    EXPECT_EQ(screen.levelTime, 0);
    at(100001);
    screen._updateTime();
    EXPECT_EQ(screen.levelTime, 1);
    EXPECT_EQ(level->nextChangeTime, 1);
    EXPECT_EQ(screen.secondTime2, 101001);
    at(101002);
    screen._updateTime();
    at(102003);
    screen._updateTime();
    EXPECT_EQ(screen.levelTime, 3);
    EXPECT_EQ(level->nextChangeTime, 0);  // stops at 0
}

// The relaxed player keeps the full time. In timed play each tick takes a second. Reaching 0 calls
// the lose screen once, its answer becomes the state, and the next state step exits with it.
TEST_F(LevelStates, CountdownRunsOnlyInTimedModeAndLosesAtZero) {
    level->czas = 2;
    level->maxCzas = 2;
    screen.secondTime = 100000;
    at(100001);
    screen._updateTime();
    EXPECT_EQ(level->czas, 2) << "relaxed mode has no countdown";

    players.profile->gameMode = "TIMED";
    screen.setState("NORMAL");
    screen._updateTime();
    EXPECT_EQ(level->czas, 1);
    EXPECT_EQ(loseScreens, 0);
    at(101002);
    screen._updateTime();
    EXPECT_EQ(level->czas, 0);
    EXPECT_EQ(loseScreens, 1);
    EXPECT_EQ(screen.state, "MAIN-MENU");
    screen._updateState();
    EXPECT_EQ(screen.wynik, "MAIN-MENU");
    EXPECT_EQ(screen.toExit, 1);
}

// With a full time of 0 no bubbles are made; with a full time of 10 the same call makes 12.
TEST_F(LevelStates, TimedLevelWithoutFullTimeMakesNoBubbles) {
    players.profile->gameMode = "TIMED";
    screen.alpha = 1;
    level->czas = 5;
    level->maxCzas = 0;
    screen.timePartTime = 0;
    screen.secondTime = 999999;
    screen._updateTime();
    EXPECT_EQ(particlesList->count(), 0);
    level->maxCzas = 10;
    screen._updateTime();
    EXPECT_EQ(particlesList->count(), 12);
}

// checked = 0 lets the rest check run, and with no tile left to break the level is won.
TEST_F(LevelStates, BoardAtRestWithEveryTileDoneWins) {
    screen.setState("NORMAL");
    screen.checked = 0;
    screen._updateState();
    EXPECT_EQ(screen.state, "WIN");
}

// The win is taken before the countdown in the same frame: the second stays on the clock and the
// lose screen is never called.
TEST_F(LevelStates, WinInAFrameIsNotLostInThatFrame) {
    players.profile->gameMode = "TIMED";
    level->czas = 1;
    level->maxCzas = 60;
    screen.secondTime = 0;  // the countdown is due in this very frame
    screen.setState("NORMAL");
    screen._updateState();
    EXPECT_EQ(screen.state, "WIN");
    EXPECT_EQ(loseScreens, 0);
    EXPECT_EQ(level->czas, 1);
}

// Kind 2 is a tile still to break, so play goes on.
TEST_F(LevelStates, BreakableTileLeftKeepsPlayGoing) {
    ASSERT_TRUE(board->getTileData(2));
    cell(0, 0)->setTileData(board->getTileData(2));
    screen.setState("NORMAL");
    screen._updateState();
    EXPECT_EQ(screen.state, "NORMAL");
}

// Outside play, each state step pushes the hint deadline to now + CONST_HINT_WAIT_TIME.
TEST_F(LevelStates, HintTimerRestartsOutsidePlay) {
    screen.setState("BEGIN");
    screen.hper = 0;
    screen.hintTime = 0;
    at(123000);
    screen._updateState();
    EXPECT_EQ(screen.hintTime, 123000 + CONST_HINT_WAIT_TIME);
}

// The relaxed layout sits 22 pixels right of the timed one. Of the eight kinds listed, the first
// six fill chipTab and powerUpId in order. A missing player still binds the level.
TEST_F(LevelStates, BindingPlacesTheBoardByModeAndTiesSixKinds) {
    bind(boardtest::Grid({"1 1 1 1", "1 1 1 1"}, {"1 2 3 4", "5 6 7 8"}), "1 2 3 4 5 6 7 8");
    players.profile->gameMode = "TIMED";
    screen.setLevel(level);
    const float timedX = level->lx;
    players.profile->gameMode = "RELAXED";
    screen.setLevel(level);
    EXPECT_FLOAT_EQ(level->lx - timedX, 22.0f);
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(screen.chipTab[k]) << k;
        EXPECT_EQ(screen.chipTab[k]->id, k + 1);
        EXPECT_EQ(level->powerUpId[k], k + 1);
    }
    // No player: the level is bound all the same.
    players.profile = nullptr;
    screen.setLevel(level);
    EXPECT_EQ(screen.level, level);
}

// The profile's match type picks the board's type and puts its button in the middle spot, pos2X;
// the other two take pos1X and pos3X. An unknown name leaves the board's type as it was.
TEST_F(LevelStates, TypeButtonsFollowTheProfilesMatchType) {
    struct Case {
        const char* mt;
        int active, spot1, spot3;
    } cases[] = {{"SWAP", 0, 1, 2}, {"CHAIN", 1, 0, 2}, {"GROUP", 2, 1, 0}};
    for (const auto& k : cases) {
        players.profile->matchType = k.mt;
        screen._prepareTypeButtons();
        EXPECT_EQ(board->matchType, k.active) << k.mt;
        EXPECT_EQ(screen.typeButton[k.active]->x, screen.pos2X) << k.mt;
        EXPECT_EQ(screen.typeButton[k.spot1]->x, screen.pos1X) << k.mt;
        EXPECT_EQ(screen.typeButton[k.spot3]->x, screen.pos3X) << k.mt;
    }
    players.profile->matchType = "odd";
    board->matchType = 1;
    screen._prepareTypeButtons();
    EXPECT_EQ(board->matchType, 1);
}

}  // namespace
