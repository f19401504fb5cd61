// Hints: the idle wait, the SWAP arrows and their geometry, the second call
// that takes them away, a board without a move (no arrows), the GROUP hint
// that stays, the arrows' fade-out, the shaking chips and lines of the CHAIN
// and GROUP hints, and the swap test of the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "LevelPlayFixture.h"
#include "board/Chip.h"
#include "board/ChipData.h"
#include "board/M3Para.h"
#include "framework/gui/Dim.h"
#include "play/Arrow.h"
#include "play/MainGame.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/Odpad.h"
#include "play/effects/Particle.h"

namespace {

class Hints : public boardtest::LevelPlayFixture {
protected:
    void SetUp() override {
        BoardPlayFixture::SetUp();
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

platform::ImagePtr square(int side) {
    platform::Pixmap px;
    px.w = px.h = side;
    px.rgba.assign(static_cast<size_t>(side) * side * 4, 255);
    return platform::imageFromPixmap(px);
}

// The CHAIN and GROUP hints: chips of kind 1 and the board's line get pictures
// so that what the hint draws can be told apart.
class ChipHints : public Hints {
protected:
    void SetUp() override {
        Hints::SetUp();
        chipImg = square(8);
        lineImg = square(4);
        for (auto* c : {chip(0, 1).get(), chip(0, 2).get(), chip(1, 0).get(), chip(1, 1).get()}) c->cd->gfx = chipImg;
        board->linia = lineImg;
        savedGroup = TChip::overPGroup;
        hint = std::make_shared<TMatchInfo>();
        // A chain as the chain finder lists it: the start chip comes back.
        for (auto rc : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 0}}) hint->zaznaczone.addLast(chip(rc.first, rc.second));
        for (auto& c : hint->zaznaczone.toVector()) c->shakeP = 0;
        screen.hintInfo = hint;
    }
    void TearDown() override {
        TChip::overPGroup = savedGroup;
        Hints::TearDown();
    }
    std::vector<platform::DrawCall> drawsOf(const platform::ImagePtr& img) {
        std::vector<platform::DrawCall> out;
        for (auto& d : hb->frameCalls)
            if (d.image == img) out.push_back(d);
        return out;
    }
    platform::ImagePtr chipImg, lineImg;
    std::shared_ptr<TMatchInfo> hint;
    float savedGroup = 0;
};

TEST_F(ChipHints, ChainHintShakesFadingAndJoinsItsChipsInListOrder) {
    board->matchType = 1;
    hint->a = 0.5f;
    const float group0 = TChip::overPGroup;
    hb->frameCalls.clear();
    screen._drawHintInfo();

    // One pulse step per frame, however many chips.
    EXPECT_NEAR(std::abs(TChip::overPGroup - group0), 0.05f, 1e-5f);
    // Five entries: speed 0.5, one step of 0.2 x 0.5, damped by the fade.
    EXPECT_NEAR(std::abs(chip(1, 1)->shakeP), 0.1f * 0.5f, 1e-5f);
    EXPECT_NEAR(std::abs(chip(0, 2)->shakeP), 0.1f * 0.5f, 1e-5f);
    // The start chip is listed twice, so it steps twice.
    EXPECT_NEAR(std::abs(chip(1, 0)->shakeP), (0.05f + 0.1f) * 0.5f, 1e-5f);

    // Every entry is drawn lit (shadow, image, glow) with the shake's tilt.
    auto chipsDrawn = drawsOf(chipImg);
    ASSERT_EQ(chipsDrawn.size(), 15u);
    EXPECT_NEAR(chipsDrawn[3 + 2].state.rotation, 6 * std::sin(90 * chip(1, 1)->shakeP * 3.14159265f / 180), 1e-3f);
    EXPECT_EQ(chipsDrawn[2].state.blend, platform::Blend::Light);
    EXPECT_FLOAT_EQ(chipsDrawn[2].state.alpha, 0.5f * 0.5f);

    // Four segments, each a shadow and the line at the hint's alpha, at the
    // midpoints of (1,0)-(1,1), (1,1)-(0,1), (0,1)-(0,2), (0,2)-(1,0).
    auto lines = drawsOf(lineImg);
    ASSERT_EQ(lines.size(), 8u);
    const std::vector<std::pair<int, int>> path{{1, 0}, {1, 1}, {0, 1}, {0, 2}, {1, 0}};
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        auto a = cell(path[i].first, path[i].second)->dim;
        auto b = cell(path[i + 1].first, path[i + 1].second)->dim;
        const auto& ln = lines[2 * i + 1];
        EXPECT_FLOAT_EQ(ln.x, (a->x + b->x) / 2) << "segment " << i;
        EXPECT_FLOAT_EQ(ln.y, (a->y + b->y) / 2) << "segment " << i;
        EXPECT_FLOAT_EQ(ln.state.alpha, 0.5f);
        EXPECT_FLOAT_EQ(lines[2 * i].state.alpha, 0.25f);
    }
    EXPECT_FLOAT_EQ(lines[1].state.rotation, 90) << "(1,0) to (1,1) runs to the right";
    EXPECT_FLOAT_EQ(lines[3].state.rotation, 0) << "(1,1) to (0,1) runs up";

    // A faded-out chain hint leaves its chips still.
    hint->a = 0;
    screen._drawHintInfo();
    EXPECT_EQ(chip(0, 2)->shakeP, 0);
}

TEST_F(ChipHints, GroupHintShakesAtFullStrengthWithoutLines) {
    board->matchType = 2;
    hint->a = 0.2f;  // the fade plays no part in GROUP
    hint->zaznaczone.clear();
    for (auto rc : std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 1}}) hint->zaznaczone.addLast(chip(rc.first, rc.second));
    hb->frameCalls.clear();
    screen._drawHintInfo();
    EXPECT_NEAR(std::abs(chip(0, 1)->shakeP), 0.2f * 0.3f, 1e-5f);
    EXPECT_TRUE(drawsOf(lineImg).empty());
    auto chipsDrawn = drawsOf(chipImg);
    ASSERT_EQ(chipsDrawn.size(), 9u);
    EXPECT_FLOAT_EQ(chipsDrawn[2].state.alpha, 0.5f);
    // The wobble runs on: after enough frames it swings to the far end and back.
    float lo = 0, hi = 0;
    for (int k = 0; k < 60; ++k) {
        screen._drawHintInfo();
        lo = std::min(lo, chip(0, 1)->shakeP);
        hi = std::max(hi, chip(0, 1)->shakeP);
    }
    EXPECT_FLOAT_EQ(lo, -1);
    EXPECT_FLOAT_EQ(hi, 1);
}

TEST_F(Hints, SwapTestAnswersWhateverTheType) {
    board->matchType = 2;
    EXPECT_EQ(screen.isMatch(), 1);
    bind(boardtest::Grid({"2 1 1", "1 1 1"}, {"1 2 3", "2 3 1"}));
    EXPECT_EQ(screen.isMatch(), 0);
}

}  // namespace
