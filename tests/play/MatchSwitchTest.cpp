// The match-type switch: the whole-board clear (bottom row first, puzzle chips
// kept, empty cells counted), the profile and the buttons at once, the new
// type with its captions and hold once the debris is gone, the cool-down that
// gates the buttons, and the clear of a board that has no move left.
#include <gtest/gtest.h>

#include "LevelPlayFixture.h"
#include "play/FlyingNapis.h"
#include "play/MainGame.h"
#include "play/TypeButton.h"
#include "play/effects/Odpad.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "support/Restore.h"

namespace {

// Drives the level screen's match-type switch on a small bound board, with a local profile manager
// standing in for the global one.
class MatchSwitch : public boardtest::LevelPlayFixture {
protected:
    // Starts from the SWAP type on level 7, with fresh particle, debris and caption lists so every
    // count begins at zero, and with the captions the switch shows set by hand.
    void SetUp() override {
        BoardPlayFixture::SetUp();
        players.profile = std::make_shared<TProfile>();
        players.profile->matchType = "SWAP";
        players.profile->nrLevelu = 7;
        particlesList = std::make_shared<platform::TList<TParticle>>();
        odpady = std::make_shared<TOdpadList>();
        flyingNapisy = std::make_shared<TFlyingNapisList>();
        // Debris start times are read against this clock, so the first piece of a clear is stamped
        // 100000.
        hb->clockMs = 100000;
        screen.txtMatch[0] = "Swap";
        screen.txtMatch[1] = "Chain";
        screen.txtMatch[2] = "Group";
        screen.txtLevel = "Level ";
        // Two rows of three real cells, each holding a chip, so a whole-board clear makes six
        // pieces.
        bind(boardtest::Grid({"2 1 1", "1 1 1"}, {"1 1 2", "2 3 1"}));
        // Laid out after the board is bound, so the buttons start from the SWAP profile.
        screen._prepareTypeButtons();
    }
    void TearDown() override {
        // Drops any hook a test set, and the debris pieces that still point into this board,
        // before the base fixture tears the board down.
        onDebrisMatchTypeApplied = nullptr;
        odpady = std::make_shared<TOdpadList>();
        BoardPlayFixture::TearDown();
    }
    // Debris frames until the list is empty (at most `limit`).
    void runDebris(int limit = 2000) {
        // Each frame moves the clock 17 ms before updating, so pieces with later start times
        // become due.
        for (int k = 0; k < limit && !odpady->empty(); ++k) {
            hb->clockMs += 17;
            _updateOdpady();
        }
        // One more update with the list already empty: that is the step at which a pending type is
        // applied, as the chip-less board test shows.
        _updateOdpady();
    }
    TProfileManager players;
    // Points the global profileManager at players for the life of the fixture.
    testsupport::Restore<TProfileManager*> keepPlayers{profileManager, &players};
};

TEST_F(MatchSwitch, ChangeClearsTheBoardThenAppliesTheTypeWithItsCaptions) {
    screen.setState("NORMAL");
    // The number is one-based: 2 stands for CHAIN, board type 1 and button 1.
    screen.ChangeMatchType(2);
    EXPECT_EQ(players.profile->matchType, "CHAIN") << "the profile holds the new type at once";
    // Also starts the cool-down of 60 that the button test shows gating clicks.
    EXPECT_EQ(level->nextChangeTime, 60);
    EXPECT_EQ(screen.changingMatchType, 2);
    EXPECT_EQ(board->matchType, 0) << "the board keeps its type while the debris falls";
    // One piece for each chip of the 2 x 3 board.
    EXPECT_EQ(odpady->count(), 6);
    EXPECT_EQ(screen.typeButton[1]->x2, screen.pos2X);
    EXPECT_EQ(screen.typeButton[0]->x2, screen.pos1X);
    EXPECT_EQ(screen.typeButton[2]->x2, screen.pos3X);
    for (auto& b : screen.typeButton) EXPECT_EQ(b->state, 1);

    runDebris();
    ASSERT_TRUE(odpady->empty());
    EXPECT_EQ(board->matchType, 1);
    EXPECT_EQ(screen.changingMatchType, 0);
    EXPECT_EQ(screen.state, "WAIT-TRYB");
    auto caps = flyingNapisy->toVector();
    ASSERT_EQ(caps.size(), 2u);
    EXPECT_EQ(caps[0]->txt, "Chain");
    EXPECT_EQ(caps[0]->moveSide, 1);
    // txtLevel followed by the profile's level number, 7.
    EXPECT_EQ(caps[1]->txt, "Level 7");
    EXPECT_EQ(caps[1]->startTime, hb->clockMs + 200);
    EXPECT_EQ(screen.znakTime, hb->clockMs + 200);

    const int hold = screen.znakWaitTime;
    // The hold ends 1500 ms after the debris is gone; the state leaves WAIT-TRYB only once the
    // clock is past it, not when it equals it.
    EXPECT_EQ(hold, hb->clockMs + 1500);
    hb->clockMs = hold;
    screen._updateState();
    EXPECT_EQ(screen.state, "WAIT-TRYB");
    hb->clockMs = hold + 1;
    screen._updateState();
    EXPECT_EQ(screen.state, "NORMAL");
}

TEST_F(MatchSwitch, ButtonsFollowTheChosenType) {
    struct Case {
        int n;
        const char* profile;
        int main, spot1, spot3;
    } cases[] = {{1, "SWAP", 0, 1, 2}, {2, "CHAIN", 1, 0, 2}, {3, "GROUP", 2, 1, 0}};
    for (const auto& k : cases) {
        screen._prepareTypeButtons();
        screen.ChangeMatchType(k.n);
        EXPECT_EQ(players.profile->matchType, k.profile);
        EXPECT_EQ(screen.typeButton[k.main]->x2, screen.pos2X) << k.n;
        EXPECT_EQ(screen.typeButton[k.spot1]->x2, screen.pos1X) << k.n;
        EXPECT_EQ(screen.typeButton[k.spot3]->x2, screen.pos3X) << k.n;
        runDebris();
    }
    players.profile->matchType = "GROUP";
    screen._prepareTypeButtons();
    // A number past the three types changes nothing: the profile keeps GROUP and button 0 is not
    // put into state 1.
    screen.ChangeMatchType(7);
    EXPECT_EQ(players.profile->matchType, "GROUP");
    EXPECT_EQ(screen.typeButton[0]->state, 0);
}

TEST_F(MatchSwitch, ClearKeepsPuzzleChipsAndCountsEmptyCells) {
    // Row 1 (bottom) goes first: 3 ms per cell, the puzzle chip adds nothing,
    // an empty cell adds 3 ms like a full one.
    bind(boardtest::Grid({"1 1 1", "1 1 1"}, {"1 . 2", "23 3 1"}));
    screen.sendAllToOdpady();
    auto pieces = odpady->toVector();
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0]->tile, cell(1, 1));
    EXPECT_EQ(pieces[0]->time, 100000);
    EXPECT_EQ(pieces[1]->tile, cell(1, 2));
    EXPECT_EQ(pieces[1]->time, 100003);
    // Trace: (1,0) is the puzzle chip and is skipped, (1,1) starts at 100000, (1,2) at 100003; row
    // 0 then gives (0,0) at 100006, the empty (0,1) adds 3, and (0,2) starts at 100012.
    EXPECT_EQ(pieces[2]->tile, cell(0, 0));
    EXPECT_EQ(pieces[2]->time, 100006);
    EXPECT_EQ(pieces[3]->tile, cell(0, 2));
    EXPECT_EQ(pieces[3]->time, 100012);
    for (auto& p : pieces) EXPECT_EQ(p->drawTilesShadow, 0);
    runDebris();
    EXPECT_EQ(chip(1, 0)->kindId(), 23) << "the puzzle chip stays in its cell";
}

// With no chip there is no piece to wait for, so a single debris update applies number 3, board
// type 2.
TEST_F(MatchSwitch, BoardWithoutChipsSwitchesAtTheNextDebrisStep) {
    bind(boardtest::Grid({"1 1", "1 1"}, {". .", ". ."}));
    screen.ChangeMatchType(3);
    EXPECT_TRUE(odpady->empty());
    _updateOdpady();
    EXPECT_EQ(board->matchType, 2);
    EXPECT_EQ(screen.state, "WAIT-TRYB");
}

// A nonzero nextChangeTime blocks the click; at zero the same press switches to CHAIN.
TEST_F(MatchSwitch, ButtonsAnswerOnlyOnceTheCoolDownHasRun) {
    screen.setState("NORMAL");
    screen.checked = 1;
    screen.secondTime = hb->clockMs + 100000;
    screen.hintTime = hb->clockMs + 100000;
    screen.secondTime2 = hb->clockMs + 1000;
    level->nextChangeTime = 30;
    // The CHAIN button rests at the first side spot; the pointer on it, pressed.
    pointer.x = screen.pos1X;
    pointer.y = screen.pos1Y;
    pointer.leftPressed = 1;
    screen._STATE_Normal();
    EXPECT_EQ(screen.changingMatchType, 0);
    EXPECT_EQ(players.profile->matchType, "SWAP");

    // Same pointer and press, now with the cool-down run out.
    level->nextChangeTime = 0;
    screen._STATE_Normal();
    EXPECT_EQ(screen.changingMatchType, 2);
    EXPECT_EQ(players.profile->matchType, "CHAIN");
    // The active button is never clickable.
    pointer.x = screen.pos2X;
    pointer.y = screen.pos2Y;
    EXPECT_EQ(screen.typeButton[0]->update(), 0);
}

// Each row holds three different kinds and the columns are only two cells high, so no swap can
// make a line of three; the state step clears all six chips instead.
TEST_F(MatchSwitch, BoardWithoutAMoveIsClearedInsteadOfWon) {
    bind(boardtest::Grid({"1 1 1", "1 1 1"}, {"1 2 3", "2 3 1"}));
    screen.setState("NORMAL");
    screen.checked = 0;
    screen._STATE_Normal();
    EXPECT_EQ(screen.state, "NORMAL");
    EXPECT_EQ(screen.checked, 0);
    EXPECT_EQ(odpady->count(), 6);
    runDebris();
    // No type was pending, so the board keeps type 0 after the refill.
    EXPECT_EQ(board->matchType, 0);
    EXPECT_EQ(screen.state, "NORMAL") << "a refill without a switch goes straight on";
}

}  // namespace
