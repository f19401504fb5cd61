// The particle factories: which list each fills, and the values that shape
// their particles.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "play/effects/ParticleFactories.h"

using namespace effectstest;

namespace {

// Adds nothing to EffectsFixture; each test works on the fixture's global particlesList and
// tilesParticles and, where timing matters, on its at and walk calls.
class FactoriesTest : public EffectsFixture {};

TEST_F(FactoriesTest, NullListMeansTheGlobalListAGivenListGetsThemAtItsEnd) {
    auto own = std::make_shared<TParticleList>();
    // Made before every factory call, so the check that it is still first shows that later
    // factories append to a given list rather than put their particles in front.
    auto before = createParticle(0, 0, 0, 0, 0, 0, 0, nullptr, 1, 0, 1, 1, 0, 0, 4, 0, 100, own);
    createReverseBlastParticle(5, 5, 0, nullptr, own);
    createBigBlastParticle(5, 5, 0, nullptr, own, 1);
    createBlastParticle(5, 5, 0, nullptr, own);
    createCloudParticle2(5, 5, own);
    createScoreParticle(3, 5, 5, own, 0);
    createNumberAndTextParticle(3, 9, 5, 5, own);
    createTextParticle(6, 5, 5, own);
    // One per factory except the big blast (two rings) and the blast (four rings): 1 + 1 + 2 + 4 +
    // 1 + 1 + 1 + 1 = 12, the same count checked again once the global list has been used.
    EXPECT_EQ(own->count(), 1 + 1 + 2 + 4 + 1 + 1 + 1 + 1);
    EXPECT_EQ(own->first(), before);
    EXPECT_TRUE(particlesList->empty());
    // Every particle knows its list: it leaves that one when it dies.
    for (const auto& p : own->toVector()) EXPECT_EQ(p->list.lock(), own);

    createReverseBlastParticle(5, 5, 0, nullptr, nullptr);
    createBigBlastParticle(5, 5, 0, nullptr, nullptr, 1);
    createCloudParticle(5, 5, nullptr);
    createScoreParticle(3, 5, 5, nullptr, 0);
    createTextParticle(8, 5, 5, nullptr);
    // With a null list the same factories land in the global list: reverse blast 1, big blast 2,
    // cloud 1, score 1, text 1, so 6.
    EXPECT_EQ(particlesList->count(), 1 + 2 + 1 + 1 + 1);
    // Factories without a list argument always use the global list.
    const int n = particlesList->count();
    createChipDestroyParticle(1, 1, nullptr, 0);
    createChipFireParticle(0, 0, 5, 5, 0);
    createGoldParticle3(1, 1);
    createWaterParticle(1, 1);
    createChainParticles(1, 1);
    // The destroy spark, fire spark, gold and water factories add one particle each, and the chain
    // factory adds ten links.
    EXPECT_EQ(particlesList->count(), n + 4 + 10);
    EXPECT_EQ(own->count(), 12);  // untouched by them
    // None of these factories writes to the tile list; the only writer tested here is the
    // tile-plate case below.
    EXPECT_TRUE(tilesParticles->empty());
}

TEST_F(FactoriesTest, ChestShardsFlyOverEverythingPlateShardsStayWithTheTiles) {
    // Types 1 and 2 are tile plates and 3 and 4 are chests (chest is type >= 3). Picture n is type
    // - 1, so a tile plate uses pictures 0 and 1 and a chest uses 2 and 3.
    for (int type : {1, 2, 3, 4}) {
        SCOPED_TRACE(type);
        particlesList->clear();
        tilesParticles->clear();
        // For shard k = 5 (column 1, row 1) the start is (100 + 12, 200 + 12) = (112, 212).
        createPlateParticles(type, 121, 221, 60, 60);
        const bool chest = type >= 3;
        const TParticleListPtr& into = chest ? particlesList : tilesParticles;
        EXPECT_EQ(into->count(), 16);
        EXPECT_TRUE((chest ? tilesParticles : particlesList)->empty());
        // Piece k comes from cell k of the plate picture, laid out row by row
        // 12 px apart from 21 px up and left of the point.
        auto shards = into->toVector();
        for (int k = 0; k < 16; ++k) {
            auto shard = std::dynamic_pointer_cast<TPlateParticle>(shards[static_cast<size_t>(k)]);
            ASSERT_TRUE(shard);
            EXPECT_EQ(shard->frame, k);
            EXPECT_EQ(shard->n, type - 1);
            EXPECT_FLOAT_EQ(shard->x1, 100 + 12 * (k % 4));
            EXPECT_FLOAT_EQ(shard->y1, 200 + 12 * (k / 4));
            EXPECT_EQ(shard->lifeTime, 1125);
            // Each shard lands 200 to 300 px below its start. Its control point sits above the
            // landing x and more than 49 px above the start, so it rises before it drops.
            EXPECT_GE(shard->y2 - shard->y1, 200);
            EXPECT_LE(shard->y2 - shard->y1, 300);
            EXPECT_FLOAT_EQ(shard->mx, shard->x2);  // jumps up, then falls
            EXPECT_LT(shard->my, shard->y1 - 49);
        }
    }
}

TEST_F(FactoriesTest, FireSparkFliesStraightWithAWholeNumberHalfway) {
    // The halfway point of (0,0) to (5,-5) is (2.5,-2.5), which is stored as (2,-2). startTime is
    // the fixture clock plus the delay, and these numbers put the clock at 1000.
    auto p = createChipFireParticle(0, 0, 5, -5, 300);
    EXPECT_FLOAT_EQ(p->mx, 2);
    EXPECT_FLOAT_EQ(p->my, -2);
    EXPECT_EQ(p->n, 2);
    EXPECT_EQ(p->lifeTime, 500);
    EXPECT_EQ(p->startTime, 1300);
    ASSERT_TRUE(p->rgb);
    // Red, or orange: twice its green in red (at most 255), a tenth in blue.
    EXPECT_GE(p->rgb->r, 200);
    // A green of 0 is the pure red case, where the ratios below do not apply.
    if (p->rgb->g != 0) {
        EXPECT_EQ(p->rgb->r, std::min(2 * p->rgb->g, 255));
        EXPECT_EQ(p->rgb->b, p->rgb->g / 10);
    }
}

TEST_F(FactoriesTest, BurstWaitsForItsDelayThenLivesItsWholeLife) {
    auto p = createChipDestroyParticle(100, 100, createRGB(255, 0, 0), 300);
    EXPECT_EQ(p->lifeTime, 500);
    // At 1299, one millisecond before startTime, walk yields nothing.
    at(1299);
    EXPECT_TRUE(walk().empty());
    at(1350);
    walk();
    // The life counts from the first walk after the delay, at 1350, so at 1350 + 500 = 1850 the
    // spark is still listed at its end point. It is gone at 1851.
    at(1850);
    walk();
    EXPECT_EQ(particlesList->count(), 1);
    // 24 px out along its angle, at constant speed.
    EXPECT_NEAR(std::hypot(p->x - 100, p->y - 100), 24, 1e-3f);
    // A control point halfway between start and end keeps the path straight.
    EXPECT_FLOAT_EQ(p->mx, (100 + p->x2) / 2);
    at(1851);
    walk();
    EXPECT_TRUE(particlesList->empty());
}

TEST_F(FactoriesTest, BurstFamilyValues) {
    struct Case {
        const char* name;
        // The signature shared by every burst factory: point x, y, colour, delay.
        TParticlePtr (*make)(int, int, const TRGBPtr&, int);
        float radius;
        float endR;
        int blend;
        int life;
    };
    // Only the basic destroy spark turns, ending at 360. Only the NOLIGHT variant uses blend 3,
    // and the variants differ otherwise only in radius and life.
    const Case cases[] = {
        {"destroy", createChipDestroyParticle, 24, 360, 4, 500},
        {"no light", createChipDestroyParticleNOLIGHT, 24, 0, 3, 500},
        {"vanish", createChipVanishParticle, 34, 0, 4, 500},
        {"power-up", createPowerUpActivateParticle, 36, 0, 4, 500},
        {"destroy 1", createChipDestroyParticle1, 24, 0, 4, 300},
        {"destroy 2", createChipDestroyParticle2, 24, 0, 4, 600},
        {"destroy 3", createChipDestroyParticle3, 24, 0, 4, 200},
        {"destroy 4", createChipDestroyParticle4, 24, 0, 4, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto colour = createRGB(1, 2, 3);
        auto p = c.make(50, 60, colour, 0);
        EXPECT_NEAR(std::hypot(p->x2 - 50, p->y2 - 60), c.radius, 1e-3f);
        EXPECT_FLOAT_EQ(p->dr, c.endR);
        EXPECT_EQ(p->blend, c.blend);
        EXPECT_EQ(p->lifeTime, c.life);
        EXPECT_EQ(p->rgb, colour);  // the particle keeps the caller's colour
    }
}

TEST_F(FactoriesTest, BigBlastRingsGrowByTheFactor) {
    // The rings end at twice the factor, so 0.5 gives 1.0 and 2 gives 4.
    for (auto [factor, end] : {std::pair{0.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 4.0f}}) {
        SCOPED_TRACE(factor);
        particlesList->clear();
        createBigBlastParticle(10, 10, 0, nullptr, nullptr, factor);
        auto rings = particlesList->toVector();
        ASSERT_EQ(rings.size(), 2u);
        for (const auto& r : rings) {
            EXPECT_EQ(r->n, 7);
            EXPECT_FLOAT_EQ(r->startS, 0.2f);
            EXPECT_FLOAT_EQ(r->ds, end);
            EXPECT_EQ(r->lifeTime, 700);
        }
        // The first ring is alpha-blended at full opacity and the second is light at 0.7.
        EXPECT_EQ(rings[0]->blend, 3);
        EXPECT_FLOAT_EQ(rings[0]->startA, 1);
        EXPECT_EQ(rings[1]->blend, 4);
        EXPECT_FLOAT_EQ(rings[1]->startA, 0.7f);
    }
    particlesList->clear();
    createBigBlastParticle2(10, 10, 0, nullptr, nullptr, 1);
    // The second variant makes the same rings but lives 400 ms.
    for (const auto& r : particlesList->toVector()) EXPECT_EQ(r->lifeTime, 400);
}

TEST_F(FactoriesTest, OnlyTheGroundClodTakesItsLifeFromItsCaller) {
    EXPECT_EQ(createGroundParticle(0, 0, 10, 10, 0, 1234)->lifeTime, 1234);
    // A life of 0 is raised to 1, so a clod never has zero life.
    EXPECT_EQ(createGroundParticle(0, 0, 10, 10, 0, 0)->lifeTime, 1);
    EXPECT_EQ(createChipWaterFireParticle(0, 0, 10, 10, 0)->lifeTime, 500);
    auto rising = createChipFireParticle2(100, 100, 500, 500, 0);
    EXPECT_EQ(rising->lifeTime, 800);
    // It rises from its first point; the second is not used.
    EXPECT_FLOAT_EQ(rising->mx, 100);
    EXPECT_FLOAT_EQ(rising->my, 100);
    // It ends 25 to 55 px above its start and at most 25 px to either side.
    EXPECT_LE(rising->y2, 75);
    EXPECT_GE(rising->y2, 45);
    EXPECT_LE(std::abs(rising->x2 - 100), 25);
}

TEST_F(FactoriesTest, BlastRingsAndChainLinks) {
    auto colour = createRGB(9, 8, 7);
    createBlastParticle(0, 0, 100, colour, nullptr);
    auto rings = particlesList->toVector();
    ASSERT_EQ(rings.size(), 4u);
    // Lives in the order the four rings are made; all start at 1000 + 100.
    const int lives[] = {600, 500, 800, 700};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(rings[k]->lifeTime, lives[k]);
        EXPECT_EQ(rings[k]->startTime, 1100);
    }
    EXPECT_EQ(rings[0]->rgb, colour);
    EXPECT_EQ(rings[3]->rgb, colour);
    // The middle two rings do not take the caller's colour: one has no blue, the other no red.
    EXPECT_EQ(rings[1]->rgb->b, 0);
    EXPECT_EQ(rings[2]->rgb->r, 0);

    particlesList->clear();
    createChainParticles(300, 300);
    for (const auto& p : particlesList->toVector()) {
        EXPECT_GE(p->n, 15);
        EXPECT_LE(p->n, 20);
        EXPECT_EQ(p->lifeTime, 1000);
        EXPECT_EQ(p->blend, 3);
    }
    // These values are the ones the play test's chainLink check relies on.
    EXPECT_EQ(particlesList->count(), 10);
}

}  // namespace
