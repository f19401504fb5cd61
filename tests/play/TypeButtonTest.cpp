// The match-type buttons: their scale by distance from the active spot, the
// cool-down fill read from the level's counter and the millisecond clock,
// the hover box, the flight along its curve, and the partial fill drawing.
#include <cmath>

#include "LevelScreenFixture.h"
#include "play/TypeButton.h"

namespace {

class TypeButtonTest : public playtest::LevelScreenFixture {
protected:
    void SetUp() override {
        LevelScreenFixture::SetUp();
        for (auto& icon : screen.trybImgSmall) {
            icon = picture(TYPE_BUTTON_W, TYPE_BUTTON_H);
            icon->midHandle();
        }
        hb->clockMs = 50000;
        screen.secondTime2 = hb->clockMs + 1000;
    }
    // The three buttons of a SWAP level: SWAP at the active spot.
    void makeButtons() {
        screen.typeButton[0] = CreateTypeButton(0, screen.pos2X, screen.pos2Y);
        screen.typeButton[1] = CreateTypeButton(1, screen.pos1X, screen.pos1Y);
        screen.typeButton[2] = CreateTypeButton(2, screen.pos3X, screen.pos3Y);
    }
    void point(int x, int y) {
        pointer.x = x;
        pointer.y = y;
    }
};

TEST_F(TypeButtonTest, ANewButtonRestsAtItsSpotFrameAfterFrame) {
    auto b = CreateTypeButton(2, 135, 733);
    for (int i = 0; i < 30; ++i) {
        b->update();
        hb->present();
    }
    EXPECT_EQ(b->mt, 2);
    EXPECT_EQ(b->x, 135);
    EXPECT_EQ(b->y, 733);
    EXPECT_EQ(b->state, 0);  // resting: no flight started on its own
}

TEST_F(TypeButtonTest, FillIsTheShareOfTheCoolDownRun) {
    TTypeButton b;
    struct Case {
        int n;
        float ms;
        float fill;
    } cases[] = {
        {60, 1000, 0.0f},     // right after a change
        {60, 0, 1.0f / 60},
        {30, 1000, 0.5f},
        {1, 500, 1 - 0.5f / 60},
        {1, 0, 1.0f},
        {0, 400, 1 + 0.6f / 60},  // the counter has run down: ready
    };
    for (const auto& c : cases) EXPECT_NEAR(b.CountPower(c.n, c.ms), c.fill, 1e-5f) << c.n << " " << c.ms;
}

TEST_F(TypeButtonTest, ScaleFallsWithDistanceFromTheActiveSpot) {
    struct Case {
        int dx;
        float s;
    } cases[] = {{0, 1.0f}, {20, 0.85f}, {40, 0.7f}, {300, 0.7f}};
    for (const auto& c : cases) {
        auto b = CreateTypeButton(0, screen.pos2X + c.dx, screen.pos2Y);
        b->update();
        EXPECT_NEAR(b->s, c.s, 1e-6f) << c.dx;
    }
    // The side spots lie further than 40 pixels away.
    makeButtons();
    for (auto& b : screen.typeButton) b->update();
    EXPECT_EQ(screen.typeButton[0]->s, 1.0f);
    EXPECT_NEAR(screen.typeButton[1]->s, 0.7f, 1e-6f);
    EXPECT_NEAR(screen.typeButton[2]->s, 0.7f, 1e-6f);
}

TEST_F(TypeButtonTest, NewLevelButtonsAreReadyAndOnlySideOnesReact) {
    screen.level->nextChangeTime = 0;
    makeButtons();
    point(screen.pos2X, screen.pos2Y);
    EXPECT_EQ(screen.typeButton[0]->update(), 0);  // the active one never reacts
    EXPECT_GE(screen.typeButton[0]->power, 1.0f);
    point(screen.pos1X, screen.pos1Y);
    EXPECT_EQ(screen.typeButton[1]->update(), 1);
    point(screen.pos3X, screen.pos3Y);
    EXPECT_EQ(screen.typeButton[2]->update(), 1);
}

TEST_F(TypeButtonTest, HoverBoxOfASideButtonIs65Square) {
    screen.level->nextChangeTime = 0;
    auto b = CreateTypeButton(1, 200, 300);  // far from the active spot: scale 0.7
    // w = 65.1, h = 65.8: box from (167, 267), 65 wide and high, edges included.
    struct Case {
        int x, y, hit;
    } cases[] = {{167, 267, 1}, {232, 332, 1}, {166, 300, 0}, {233, 300, 0}, {200, 266, 0}, {200, 333, 0}};
    for (const auto& c : cases) {
        point(c.x, c.y);
        EXPECT_EQ(b->update(), c.hit) << c.x << "," << c.y;
    }
}

TEST_F(TypeButtonTest, SideButtonsRechargeOnTheClock) {
    screen.level->nextChangeTime = 30;
    makeButtons();
    point(screen.pos1X, screen.pos1Y);
    EXPECT_EQ(screen.typeButton[1]->update(), 0);  // recharging: no reaction under the pointer
    EXPECT_NEAR(screen.typeButton[1]->power, 0.5f, 1e-6f);
    screen.typeButton[0]->update();
    EXPECT_EQ(screen.typeButton[0]->power, 1.0f);  // the active one always looks ready

    // Half a second on the clock, the counter unchanged: 1/120 more.
    hb->clockMs += 500;
    screen.typeButton[1]->update();
    EXPECT_NEAR(screen.typeButton[1]->power, 0.5f + 1.0f / 120, 1e-5f);

    // The last tick: the counter at 1 with the tick due now, then 0.
    screen.level->nextChangeTime = 1;
    screen.secondTime2 = hb->clockMs;
    screen.typeButton[1]->update();
    EXPECT_EQ(screen.typeButton[1]->power, 1.0f);
    screen.level->nextChangeTime = 0;
    screen.secondTime2 = hb->clockMs + 1000;
    EXPECT_EQ(screen.typeButton[1]->update(), 1);
}

TEST_F(TypeButtonTest, RechargingButtonDrawsFadedWithItsLowerPartOpaque) {
    screen.level->nextChangeTime = 30;
    makeButtons();
    auto& b = screen.typeButton[1];
    b->update();
    hb->frameCalls.clear();
    b->draw();
    ASSERT_EQ(hb->frameCalls.size(), 2u);
    const auto& faded = hb->frameCalls[0];
    EXPECT_EQ(faded.kind, platform::DrawCall::Image);
    EXPECT_EQ(faded.image, screen.trybImgSmall[1]);
    EXPECT_NEAR(faded.state.alpha, 0.3f, 1e-6f);
    EXPECT_NEAR(faded.state.scaleX, 0.7f, 1e-6f);
    const auto& fill = hb->frameCalls[1];
    EXPECT_EQ(fill.kind, platform::DrawCall::ImageRect);
    EXPECT_EQ(fill.state.alpha, 1.0f);
    EXPECT_EQ(fill.srcX, 0);
    EXPECT_EQ(fill.srcY, 47);
    EXPECT_EQ(fill.srcW, 93);
    EXPECT_EQ(fill.srcH, 47);  // the lower 47 rows at half the cool-down
    EXPECT_EQ(fill.handleX, 46);
    EXPECT_EQ(fill.handleY, 47);
    EXPECT_EQ(fill.x, static_cast<float>(screen.pos1X));
    EXPECT_NEAR(fill.y, screen.pos1Y + 47 * 0.7f, 1e-4f);

    // Ready: the whole icon once, opaque.
    screen.level->nextChangeTime = 0;
    b->update();
    hb->frameCalls.clear();
    b->draw();
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    EXPECT_EQ(hb->frameCalls[0].kind, platform::DrawCall::Image);
    EXPECT_EQ(hb->frameCalls[0].state.alpha, 1.0f);
}

TEST_F(TypeButtonTest, FlightFollowsTheCurveAndLandsExactly) {
    auto b = CreateTypeButton(0, 46, 724);
    b->FlyTo(33, 632);
    EXPECT_EQ(b->state, 1);
    EXPECT_EQ(b->mx, 150.0f);
    EXPECT_EQ(b->my, 600.0f);
    int steps = 0;
    while (b->state == 1 && steps < 1000) {
        b->_updateFly();
        ++steps;
        if (std::fabs(b->p - 0.5f) < 0.001f) {
            EXPECT_EQ(b->x, 82);
            EXPECT_EQ(b->y, 626);
        }
    }
    EXPECT_EQ(steps, 101);  // 0.01 in single precision falls a little short of 100 steps
    EXPECT_EQ(b->x, 33);
    EXPECT_EQ(b->y, 632);
    EXPECT_EQ(b->p, 1.0f);
}

TEST_F(TypeButtonTest, FlyingButtonNeverReactsAndLooksReadyOnItsWayIn) {
    screen.level->nextChangeTime = 60;  // right after a change
    auto toActive = CreateTypeButton(1, screen.pos1X, screen.pos1Y);
    auto toSide = CreateTypeButton(0, screen.pos2X, screen.pos2Y);
    toActive->FlyTo(screen.pos2X, screen.pos2Y);
    toSide->FlyTo(screen.pos1X, screen.pos1Y);
    EXPECT_EQ(toActive->iAmFlyingToRightSpot(), 1);
    EXPECT_EQ(toSide->iAmFlyingToRightSpot(), 0);
    for (int frame = 0; frame < 101; ++frame) {
        point(toActive->x, toActive->y);
        EXPECT_EQ(toActive->update(), 0);
        EXPECT_EQ(toActive->power, 1.0f);
        toSide->update();
    }
    EXPECT_EQ(toActive->x, screen.pos2X);
    EXPECT_EQ(toActive->y, screen.pos2Y);
    EXPECT_EQ(toSide->state, 0);
    EXPECT_LT(toSide->power, 0.02f);  // almost empty after a change
}

TEST_F(TypeButtonTest, FlightToItsOwnSpotGoesOutAndBack) {
    auto b = CreateTypeButton(2, screen.pos3X, screen.pos3Y);
    b->FlyTo(screen.pos3X, screen.pos3Y);
    int minY = b->y;
    while (b->state == 1) {
        b->_updateFly();
        minY = std::min(minY, b->y);
    }
    EXPECT_LT(minY, 700);  // bent towards (150, 600)
    EXPECT_EQ(b->x, screen.pos3X);
    EXPECT_EQ(b->y, screen.pos3Y);
}

}  // namespace
