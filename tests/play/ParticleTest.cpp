// The particle model on the virtual clock: waiting for its start time, the
// life counted from its first update, the alpha, scale and rotation curves, the
// path, and the one walk that advances and draws a list.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "play/effects/ParticleFactories.h"

using namespace effectstest;

namespace {

class ParticleTest : public EffectsFixture {
protected:
    // Alpha 1 -> 0, scale 1 -> 3, rotation 0 -> 100, from (0, 0) to (100, 0)
    // with the control point on the midpoint, made at the clock's time.
    TParticlePtr plain(int delay, int life, const TParticleListPtr& list = nullptr) {
        return createParticle(4, 0, 0, 100, 0, 50, 0, nullptr, 1, 0, 1, 3, 0, 100, 4, delay, life, list);
    }
};

TEST_F(ParticleTest, DelayedParticleNeitherMovesNorShowsThenLivesItsWholeLife) {
    auto p = plain(300, 1000);
    EXPECT_EQ(p->startTime, 1300);
    at(1299);
    EXPECT_TRUE(walk().empty());
    EXPECT_EQ(p->bornTime, 0);
    EXPECT_FLOAT_EQ(p->x, 0);

    // Born at its first update at or after the start time, not at the start time.
    at(1350);
    auto drawn = walk();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(p->bornTime, 1350);
    EXPECT_FLOAT_EQ(p->lifePer, 0);
    EXPECT_FLOAT_EQ(drawn[0].x, 0);

    at(1850);
    walk();
    EXPECT_FLOAT_EQ(p->lifePer, 0.5f);
    EXPECT_FLOAT_EQ(p->x, 50);
    EXPECT_EQ(particlesList->count(), 1);
    // The life goes on with the clock even when no walk happens in between.
    at(2350);
    walk();
    EXPECT_FLOAT_EQ(p->lifePer, 1);
    EXPECT_EQ(particlesList->count(), 1);
}

TEST_F(ParticleTest, LifeBoundary) {
    auto p = plain(0, 1000);
    walk();  // born at 1000
    at(2000);  // elapsed equal to the life: still alive at its end values
    ASSERT_EQ(walk().size(), 1u);
    EXPECT_EQ(particlesList->count(), 1);
    EXPECT_FLOAT_EQ(p->a, 0);
    EXPECT_FLOAT_EQ(p->x, 100);

    at(2001);  // past it: drawn once more in this walk, at its end values, and gone
    auto drawn = walk();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(drawn[0].x, 100);
    EXPECT_FLOAT_EQ(drawn[0].state.alpha, 0);
    EXPECT_FLOAT_EQ(drawn[0].state.scaleX, 3);
    EXPECT_EQ(particlesList->count(), 0);
    EXPECT_TRUE(walk().empty());
}

TEST_F(ParticleTest, LifeUnderOneMillisecondCountsAsOne) {
    for (int life : {0, -5}) {
        SCOPED_TRACE(life);
        particlesList->clear();
        auto p = plain(0, life);
        EXPECT_EQ(p->lifeTime, 1);
        walk();
        EXPECT_FLOAT_EQ(p->lifePer, 0);
        at(hb->clockMs + 1);
        walk();
        EXPECT_FLOAT_EQ(p->lifePer, 1);  // a number, not a division by zero
        EXPECT_FLOAT_EQ(p->x, 100);
        EXPECT_EQ(particlesList->count(), 1);
        at(hb->clockMs + 1);
        walk();
        EXPECT_EQ(particlesList->count(), 0);
    }
    // Set by hand on a particle, too.
    auto p = plain(0, 100);
    p->lifeTime = 0;
    walk();
    at(hb->clockMs + 1);
    walk();
    EXPECT_FLOAT_EQ(p->lifePer, 1);
}

TEST_F(ParticleTest, AlphaScaleAndRotationAreLinearInTime) {
    auto p = plain(0, 1000);
    walk();
    struct Case {
        int ms;
        float a, s, r;
    };
    for (const Case c : {Case{250, 0.75f, 1.5f, 25}, Case{500, 0.5f, 2, 50}, Case{1000, 0, 3, 100}}) {
        SCOPED_TRACE(c.ms);
        at(1000 + c.ms);
        auto drawn = walk();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_FLOAT_EQ(drawn[0].state.alpha, c.a);
        EXPECT_FLOAT_EQ(drawn[0].state.scaleX, c.s);
        EXPECT_FLOAT_EQ(drawn[0].state.scaleY, c.s);
        EXPECT_FLOAT_EQ(drawn[0].state.rotation, c.r);
    }
}

TEST_F(ParticleTest, SpecialAlphaRisesToItsTargetAtHalfLifeAndFallsBack) {
    auto p = createParticle(0, 0, 0, 0, 0, 0, 0, nullptr, 0, 1, 1, 1, 0, 0, 4, 0, 1000, nullptr);
    p->SpecAlphaChange = 1;
    walk();
    for (auto [ms, alpha] : {std::pair{0, 0.0f}, {250, 0.5f}, {500, 1.0f}, {750, 0.5f}, {1000, 0.0f}}) {
        SCOPED_TRACE(ms);
        at(1000 + ms);
        walk();
        EXPECT_NEAR(p->a, alpha, 1e-6f);
    }
}

TEST_F(ParticleTest, ControlPointShapesTheSpeedAlongThePath) {
    // On the start point: from rest, a quarter of the way at half life; on the
    // midpoint: half the way; on the end point: three quarters.
    struct Case {
        float mx;
        float xAtHalf;
    };
    for (const Case c : {Case{0, 25}, Case{50, 50}, Case{100, 75}}) {
        SCOPED_TRACE(c.mx);
        particlesList->clear();
        at(1000);
        auto p = createParticle(0, 0, 10, 100, 10, c.mx, 10, nullptr, 1, 0, 1, 1, 0, 0, 4, 0, 1000, nullptr);
        walk();
        at(1500);
        walk();
        EXPECT_FLOAT_EQ(p->x, c.xAtHalf);
        EXPECT_FLOAT_EQ(p->y, 10);
    }
}

TEST_F(ParticleTest, DrawUsesTheParticlesStateAndImage) {
    createParticle(3, 40, 50, 40, 50, 40, 50, createRGB(10, 20, 30), 0.5f, 0.5f, 2, 2, 45, 45, 3, 0, 1000, nullptr);
    createParticle(5, 0, 0, 0, 0, 0, 0, nullptr, 1, 1, 1, 1, 0, 0, 4, 0, 1000, nullptr);
    auto drawn = walk();
    ASSERT_EQ(drawn.size(), 2u);
    // List order is drawing order.
    EXPECT_EQ(drawn[0].image, TParticle::img[3]);
    EXPECT_EQ(drawn[1].image, TParticle::img[5]);
    const auto& s = drawn[0].state;
    EXPECT_EQ(s.blend, platform::Blend::Alpha);
    EXPECT_EQ(s.r, 10);
    EXPECT_EQ(s.g, 20);
    EXPECT_EQ(s.b, 30);
    EXPECT_FLOAT_EQ(s.rotation, 45);
    EXPECT_FLOAT_EQ(drawn[0].x, 40);
    EXPECT_FLOAT_EQ(drawn[0].y, 50);
    // A null colour draws white; blend 4 is light.
    EXPECT_EQ(drawn[1].state.r, 255);
    EXPECT_EQ(drawn[1].state.b, 255);
    EXPECT_EQ(drawn[1].state.blend, platform::Blend::Light);
}

TEST_F(ParticleTest, ImageOutsideTheSetDrawsNothing) {
    createParticle(22, 0, 0, 0, 0, 0, 0, nullptr, 1, 0, 1, 1, 0, 0, 4, 0, 1000, nullptr);
    createParticle(-1, 0, 0, 0, 0, 0, 0, nullptr, 1, 0, 1, 1, 0, 0, 4, 0, 1000, nullptr);
    TParticle::img[2] = nullptr;  // a picture that failed to load
    createParticle(2, 0, 0, 0, 0, 0, 0, nullptr, 1, 0, 1, 1, 0, 0, 4, 0, 1000, nullptr);
    EXPECT_TRUE(walk().empty());
    EXPECT_EQ(particlesList->count(), 3);
}

TEST_F(ParticleTest, WalkLeavesThePlainDrawingStateEvenForAnEmptyList) {
    createParticle(1, 0, 0, 0, 0, 0, 0, createRGB(1, 2, 3), 0.3f, 0, 4, 4, 30, 30, 4, 0, 1000, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round == 1) particlesList->clear();
        walk();
        const auto& s = platform::drawState();
        EXPECT_EQ(s.r, 255);
        EXPECT_EQ(s.g, 255);
        EXPECT_EQ(s.b, 255);
        EXPECT_FLOAT_EQ(s.rotation, 0);
        EXPECT_EQ(s.blend, platform::Blend::Alpha);
        EXPECT_FLOAT_EQ(s.scaleX, 1);
        EXPECT_FLOAT_EQ(s.scaleY, 1);
        EXPECT_FLOAT_EQ(s.alpha, 1);
        platform::setColor(9, 9, 9);
    }
}

TEST_F(ParticleTest, NullListMeansTheGlobalListAndOwnListsAreWalkedAlone) {
    auto own = std::make_shared<TParticleList>();
    auto mine = plain(0, 100, own);
    auto global = plain(0, 100);
    EXPECT_EQ(own->count(), 1);
    EXPECT_EQ(particlesList->count(), 1);
    walk(own);
    at(1101);
    walk(own);  // only the own list advances: its particle dies
    EXPECT_EQ(own->count(), 0);
    EXPECT_EQ(particlesList->count(), 1);
    EXPECT_EQ(global->bornTime, 0);

    // Updating does nothing, whatever the list; clearing removes without a draw.
    _updateParticles(nullptr);
    _updateParticles(own);
    EXPECT_EQ(global->bornTime, 0);
    hb->frameCalls.clear();
    clearParticles(nullptr);
    EXPECT_EQ(particlesList->count(), 0);
    EXPECT_TRUE(hb->frameCalls.empty());
}

TEST_F(ParticleTest, ParticleThatDiesMidWalkDoesNotDisturbTheOthers) {
    auto first = plain(0, 100);
    auto second = plain(0, 5000);
    auto third = plain(0, 100);
    walk();
    at(1101);
    auto drawn = walk();
    EXPECT_EQ(drawn.size(), 3u);
    ASSERT_EQ(particlesList->count(), 1);
    EXPECT_EQ(particlesList->first(), second);
    (void)first;
    (void)third;
}

}  // namespace
