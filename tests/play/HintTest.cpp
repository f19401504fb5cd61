// Hints: the idle wait, the SWAP arrows and their geometry, the second call
// that takes them away, a board without a move (no arrows), the GROUP hint
// that stays, the arrows' fade-out, and the swap test of the tutorial.
#include <gtest/gtest.h>

#include "../board/PlayFixture.h"
#include "board/M3Para.h"
#include "framework/gui/Dim.h"
#include "play/Arrow.h"
#include "play/MainGame.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/Odpad.h"
#include "play/effects/Particle.h"

namespace {

class Hints : public boardtest::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        particlesList = std::make_shared<platform::TList<TParticle>>();
        odpady = std::make_shared<TOdpadList>();
        hb->clockMs = 100000;
        // (0,2) and (1,2) swapped make a row of three 1s.
        bind(boardtest::Grid({"2 1 1", "1 1 1"}, {"1 1 2", "2 3 1"}));
        screen.arrows.clear();
    }
    std::vector<TArrowPtr> arrowList() { return screen.arrows.toVector(); }
};

TEST_F(Hints, SwapPairLiesBetweenTheCellsPointingBothWays) {
    screen.createHintArrows(100, 200, 170, 200);
    auto a = arrowList();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0]->n, 1);
    EXPECT_EQ(a[0]->x, 140);
    EXPECT_EQ(a[0]->y, 210);
    EXPECT_EQ(a[0]->rot, 90);
    EXPECT_EQ(a[1]->n, 0);
    EXPECT_EQ(a[1]->x, 130);
    EXPECT_EQ(a[1]->y, 190);
    EXPECT_EQ(a[1]->rot, 270);
    EXPECT_EQ(a[0]->a, 0);  // they fade in by themselves
    EXPECT_EQ(a[0]->dA, 1);
}

TEST_F(Hints, NormalPlayShowsTheMoveAfterTheWaitThenTakesItAway) {
    screen.setState("NORMAL");
    screen.checked = 1;
    screen.hintTime = 100000 + CONST_HINT_WAIT_TIME;
    hb->clockMs = 100000 + CONST_HINT_WAIT_TIME;
    screen._STATE_Normal();
    EXPECT_TRUE(screen.arrows.empty()) << "not strictly past the deadline yet";
    hb->clockMs += 1;
    screen._STATE_Normal();
    auto a = arrowList();
    ASSERT_EQ(a.size(), 2u);
    // Between (0,2) at (542, 324) and (1,2) at (542, 384), pointing down.
    ASSERT_EQ(cell(0, 2)->dim->x, 542);
    ASSERT_EQ(cell(0, 2)->dim->y, 324);
    EXPECT_EQ(a[0]->x, 532);
    EXPECT_EQ(a[0]->y, 364);
    EXPECT_EQ(a[0]->rot, 180);
    EXPECT_EQ(screen.hintTime, hb->clockMs + 4000);

    hb->clockMs += 4001;
    screen._STATE_Normal();
    for (auto& x : arrowList()) EXPECT_EQ(x->dA, 0);
    EXPECT_EQ(screen.hintTime, hb->clockMs + CONST_HINT_WAIT_TIME);
    EXPECT_FALSE(screen.hintInfo);
}

TEST_F(Hints, HeldButtonKeepsTheHintAway) {
    screen.setState("NORMAL");
    screen.checked = 1;
    pointer.leftHolded = 1;
    for (int k = 0; k < 3; ++k) {
        hb->clockMs += 6000;
        screen._STATE_Normal();
        EXPECT_TRUE(screen.arrows.empty());
        EXPECT_EQ(screen.hintTime, hb->clockMs + CONST_HINT_WAIT_TIME);
    }
}

TEST_F(Hints, BoardWithoutAMoveGetsNoArrows) {
    bind(boardtest::Grid({"2 1 1", "1 1 1"}, {"1 2 3", "2 3 1"}));
    ASSERT_EQ(board->_MatchLeft_short(), 0);
    screen.showHint2();
    EXPECT_TRUE(screen.arrows.empty());
    screen.showHint();
    EXPECT_TRUE(screen.arrows.empty());
    EXPECT_EQ(screen.hintTime, hb->clockMs + 4000);
}

TEST_F(Hints, GroupHintIsRenewedAndStays) {
    board->matchType = 2;
    screen.showHint();
    ASSERT_TRUE(screen.hintInfo);
    EXPECT_TRUE(screen.arrows.empty());
    hb->clockMs += 4001;
    screen.showHint();
    EXPECT_TRUE(screen.hintInfo);
    EXPECT_EQ(screen.hintTime, hb->clockMs + 4000);
    // In CHAIN the second call takes it away.
    board->matchType = 1;
    screen.showHint();
    EXPECT_FALSE(screen.hintInfo);
    EXPECT_EQ(screen.hintTime, hb->clockMs + CONST_HINT_WAIT_TIME);
}

TEST_F(Hints, ArrowsFadeOutsidePlayAndLeaveOnceGone) {
    screen.setState("NORMAL");
    screen.createArrow(0, 10, 10, 0);
    screen._updateArrows();
    auto a = arrowList();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_FLOAT_EQ(a[0]->a, 0.05f);
    screen.setState("WIN");
    screen._updateArrows();
    EXPECT_EQ(a[0]->dA, 0);
    EXPECT_EQ(screen.arrows.count(), 0) << "alpha and target reached 0 in this frame: gone";
}

TEST_F(Hints, ArrowPulsesAlongItsAxisAwayFromItsTarget) {
    platform::Pixmap px;
    px.w = px.h = 8;
    px.rgba.assign(8 * 8 * 4, 255);
    TArrow::img[0] = platform::imageFromPixmap(px);
    TArrow a;
    a.x = 100.7f;
    a.y = 200;
    a.rot = 180;
    a.p = 1;
    a.a = 1;
    hb->frameCalls.clear();
    a.draw();
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    EXPECT_NEAR(hb->frameCalls[0].x, 100, 1e-3);  // the anchor cut to whole pixels
    EXPECT_NEAR(hb->frameCalls[0].y, 175, 1e-3);  // 25 pixels up at the pulse's top
    EXPECT_FLOAT_EQ(hb->frameCalls[0].state.rotation, 180);
    TArrow::img[0] = nullptr;
    // The pulse turns back at its ends: 1 -> target 0 -> back to 1 in 40 frames.
    a.update();
    EXPECT_EQ(a.dP, 0);
    for (int k = 0; k < 20; ++k) a.update();
    EXPECT_EQ(a.p, 0);
    EXPECT_EQ(a.dP, 1);
}

TEST_F(Hints, SwapTestAnswersWhateverTheType) {
    board->matchType = 2;
    EXPECT_EQ(screen.isMatch(), 1);
    bind(boardtest::Grid({"2 1 1", "1 1 1"}, {"1 2 3", "2 3 1"}));
    EXPECT_EQ(screen.isMatch(), 0);
}

}  // namespace
