/*
 * Checks the cash pieces that fly to the cash counter: where their curve bends, the random start
 * delay, how many updates the trip takes, and that arrival adds to the level's count exactly once.
 * Each test uses the board fixture's small board and drives pieces by calling their update
 * directly or through _updateFlyingCash.
 */
#include "BoardEffectsFixture.h"

using effectstest::BoardEffectsFixture;

namespace {

class FlyingCashTest : public BoardEffectsFixture {};

TEST_F(FlyingCashTest, ControlPointSwingsAwayFromTheMiddleWithinTheScreen) {
    struct Case {
        int x;
        float mx;
    };
    // 512 and 513 sit on either side of the middle, and the control point jumps to the other side
    // between them. The far points 100 and 900 are clamped to the screen edges 0 and 1024.
    for (const Case& k : {Case{512, 262}, Case{513, 763}, Case{100, 0}, Case{900, 1024}}) {
        auto c = CreateFlyingCash(k.x, 400);
        EXPECT_FLOAT_EQ(c->mx, k.mx) << k.x;
        EXPECT_FLOAT_EQ(c->my, 190);
        EXPECT_GE(c->startTime, hb->clockMs + 1);
        EXPECT_LE(c->startTime, hb->clockMs + 500);
    }
}

TEST_F(FlyingCashTest, CountedOnceOnArrivalAtTheCounter) {
    bindSmall();
    struct Case {
        float delta;
        int updates;
    };
    // Progress per update grows with delta, so a delta of 3 needs far fewer updates than a delta
    // of 1.
    for (const Case& k : {Case{1, 40}, Case{3, 14}}) {
        SCOPED_TRACE(k.delta);
        delta = k.delta;
        auto c = CreateFlyingCash(600, 500);
        c->update();
        EXPECT_EQ(c->per, 0.0f);  // waits for its start
        tick(501);
        const int cash = level->cashCollected;
        int n = 0;
        while (flyingCash->contains(c) && n < 100) {
            EXPECT_EQ(level->cashCollected, cash);
            c->update();
            ++n;
            if (c->per >= 0.7f) {
                EXPECT_FLOAT_EQ(c->x, 337);
                EXPECT_FLOAT_EQ(c->y, 22);
            }
        }
        // With delta 1 the count may be off by one update; with delta 3 it must be exact.
        EXPECT_NEAR(n, k.updates, k.delta == 1 ? 1 : 0);
        EXPECT_EQ(level->cashCollected, cash + 1);
        EXPECT_EQ(c->alpha, 0.0f);
        _updateFlyingCash();  // gone from the list: not counted again
        EXPECT_EQ(level->cashCollected, cash + 1);
    }
}

TEST_F(FlyingCashTest, ACoinFliesAtOnceWithoutTrailAndCountsAsACoin) {
    bindSmall();
    auto coin = CreateFlyingCoin(300, 300);
    auto cash = CreateFlyingCash(300, 300);
    // A start time of 0 makes the cash fly in its first update, like the coin, so the two trails
    // can be compared.
    cash->startTime = 0;
    const int before = particlesList->count();
    coin->update();
    EXPECT_GT(coin->per, 0.0f);
    EXPECT_EQ(particlesList->count(), before);
    cash->update();
    // The coin added no particles, but the cash adds five in the same kind of update.
    EXPECT_EQ(particlesList->count(), before + 5);  // the gold trail
    while (flyingCash->contains(coin)) _updateFlyingCash();
    EXPECT_EQ(level->coinsCollected, 1);
    EXPECT_EQ(level->cashCollected, 1);
}

}  // namespace
