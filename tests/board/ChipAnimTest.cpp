// A chip's idle animations on the virtual clock: the picked wobble, the group
// wobble (which draws no random numbers), the puzzle glow, the bonus sparks
// and their spacing, the latch's jolts, and the tile burst's timing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "BonusFixture.h"
#include "board/Chip.h"
#include "framework/gui/Dim.h"

using namespace boardtest;

namespace {

class ChipAnimTest : public BonusFixture {};

}  // namespace

TEST_F(ChipAnimTest, APickedChipRocksThirtyDegreesEachWayAndEasesBack) {
    bind({{"1 1"}, {"1 2"}});
    auto ch = chip(0, 0);
    board->pickedTile = cell(0, 0);
    int toTop = 0;
    while (ch->overP < 1 && toTop < 100) {
        ch->_update_picked();
        ++toTop;
    }
    EXPECT_EQ(toTop, 20);
    EXPECT_FLOAT_EQ(ch->overRot, 30.0f);
    int swing = 0;
    do {
        ch->_update_picked();
        ++swing;
    } while (ch->overP > -1 && swing < 100);
    EXPECT_NEAR(swing, 40, 1);
    EXPECT_FLOAT_EQ(ch->overRot, -30.0f);
    board->pickedTile = nullptr;
    int back = 0;
    while (ch->overP != 0 && back < 100) {
        ch->_update_picked();
        ++back;
    }
    EXPECT_LE(back, 20);
    EXPECT_EQ(ch->doverP, 0.0f);
    EXPECT_EQ(ch->overRot, 0.0f);

    // At twice the frame factor nothing passes its target.
    delta = 2;
    board->pickedTile = cell(0, 0);
    for (int i = 0; i < 10; ++i) {
        ch->_update_picked();
        EXPECT_LE(ch->overP, 1.0f);
        EXPECT_LE(ch->overRot, 30.0f);
    }
    EXPECT_GE(ch->overP, 0.9f);
}

TEST_F(ChipAnimTest, GroupWobbleSwingsFasterForLargerGroupsAndDrawsNoRandomNumbers) {
    bind({{"1"}, {"1"}});
    auto ch = chip(0, 0);
    ch->shakeP = 0;
    ch->dShakeP = 1;
    const int32_t s = platform::globalRandom().state();
    int frames = 0;
    while (ch->shakeP < 1 && frames < 200) {
        ch->_update_shaking(0.1f * 5, 1);  // a group of five
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    ch->_update_shaking(0.5f, 1);
    EXPECT_EQ(ch->dShakeP, -1.0f);  // reversed at the end, not redrawn
    EXPECT_EQ(platform::globalRandom().state(), s);
    // A fading factor damps it toward 0: it stays within one step of rest.
    for (int i = 0; i < 50; ++i) ch->_update_shaking(0.5f, 0.5f);
    EXPECT_LE(std::abs(ch->shakeP), 0.1f + 1e-6f);

    // The shared pulse: 0 to 1 and back, 20 frames each way.
    TChip::overPGroup = 0;
    TChip::dOverPGroup = 1;
    for (int i = 0; i < 20; ++i) TChip::_update_over_Group();
    EXPECT_FLOAT_EQ(TChip::overPGroup, 1.0f);
    for (int i = 0; i < 20; ++i) TChip::_update_over_Group();
    EXPECT_NEAR(TChip::overPGroup, 0.0f, 1e-5f);
}

TEST_F(ChipAnimTest, APuzzleChipsGlowTogglesEveryTwoAndAHalfSeconds) {
    bind({{"1 1"}, {"23 1"}});
    auto puzzle = chip(0, 0);
    puzzle->_update_PuzzleChip();
    EXPECT_EQ(puzzle->dABlask, 1.0f);  // first toggle at once: fade in
    EXPECT_EQ(puzzle->blaskTime, 3500);
    for (int i = 0; i < 110; ++i) puzzle->_update_PuzzleChip();
    EXPECT_FLOAT_EQ(puzzle->aBlask, 1.0f);
    EXPECT_EQ(puzzle->dABlask, 1.0f);  // holds until the clock passes the toggle
    tick(2501);
    puzzle->_update_PuzzleChip();
    EXPECT_EQ(puzzle->dABlask, 0.0f);
    auto plain = chip(0, 1);
    plain->_update_PuzzleChip();
    EXPECT_EQ(plain->blaskTime, 0);
}

TEST_F(ChipAnimTest, BonusSparksByEffectNameAndTheirSpacing) {
    struct Case {
        int id;
        const char* typ;
        int particles;  // of the first call
        int again10ms;
        int again60ms;
    };
    const Case cases[] = {
        {104, "BOMB", 11, 0, 11},      // 11 fire sparks every 50 ms
        {107, "CROSSFIRE", 9, 0, 0},   // every 100 ms only
        {101, "SUCK", 8, 0, 8},        // four arms of two
        {110, "ROTATE", 4, 0, 4},      // two arms of two
        {113, "SHUFFLE", 0, 0, 0},
        {114, "HORIZONTAL", 0, 0, 0},
        {100, "BOMB", 0, 0, 0},  // 100 is no bonus kind
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typ);
        bind({{"1"}, {"1"}});
        auto ch = chip(0, 0);
        auto kind = std::make_shared<TChipData>(*board->getBonusChipData(104));
        kind->id = k.id;
        kind->typ = k.typ;
        ch->cd = kind;
        clearParticles();
        ch->_update_powerUp();
        EXPECT_EQ(count(), k.particles);
        tick(10);
        ch->_update_powerUp();
        EXPECT_EQ(count(), k.particles + k.again10ms);
        tick(50);
        ch->_update_powerUp();
        EXPECT_EQ(count(), k.particles + k.again10ms + k.again60ms);
    }
}

TEST_F(ChipAnimTest, SuckSwirlRestartsWhenItsCycleIsComplete) {
    bind({{"1"}, {"101"}});
    auto ch = chip(0, 0);
    ch->cd->typ = "SUCK";
    int calls = 0;
    float last = 0;
    do {
        last = ch->powerUpP;
        ch->_update_PowerUp_Suck();
        ++calls;
    } while (ch->powerUpP > last && calls < 200);
    EXPECT_NEAR(calls, 100, 1);  // one turn per 100 frames
    EXPECT_EQ(ch->powerUpP, 0.0f);
    ch->cd->typ = "BOMB";
}

TEST_F(ChipAnimTest, ALatchWaitsThenJoltsSevenTimesEachToANewlyDrawnDirection) {
    bind({{"1"}, {"1"}});
    auto ch = chip(0, 0);
    ch->shakeDir = 4;
    ch->zatrzas(8, 0.3f, 500);
    EXPECT_EQ(ch->eCount, 7);
    int still = 0;
    while (platform::millisecs() < 1500) {
        ch->_updateZatrzas();
        ASSERT_EQ(ch->trzas, 0.0f);
        ASSERT_EQ(ch->trzasPer, 0.0f);
        tick(16);
        ++still;
    }
    EXPECT_EQ(still, 32);
    // First jolt out along the direction it had.
    int out = 0;
    while (ch->dTrzas != 0 && out < 20) {
        ch->_updateZatrzas();
        ++out;
    }
    EXPECT_EQ(out, 4);
    EXPECT_EQ(ch->shakeDir, 4);
    EXPECT_EQ(ch->trzas, 1.0f);
    const int32_t s = platform::globalRandom().state();
    int frames = 0;
    while (ch->eCount > 0 && frames < 200) {
        ch->_updateZatrzas();
        ++frames;
    }
    EXPECT_EQ(ch->eCount, 0);
    EXPECT_EQ(frames, 4 + 6 * 8);  // back, then six more out-and-back swings
    EXPECT_EQ(ch->trzas, 0.0f);
    EXPECT_NEAR(ch->trzasPer, std::min(1.0f, 0.015f * static_cast<float>(4 + frames)), 1e-4f);
    // Seven directions drawn, the last one kept.
    auto& g = platform::globalRandom();
    const int32_t after = g.state();
    g.setState(s);
    int last = -1;
    for (int i = 0; i < 7; ++i) last = platform::Rand(0, 5);
    EXPECT_EQ(g.state(), after);
    EXPECT_EQ(ch->shakeDir, last);
    for (int i = 0; i < 10; ++i) ch->_updateZatrzas();
    EXPECT_EQ(g.state(), after);  // at rest: no more draws
    EXPECT_EQ(ch->trzas, 0.0f);
}

TEST_F(ChipAnimTest, ShakeOffsetRunsFromMinusToPlusPower) {
    bind({{"1"}, {"1"}});
    auto ch = chip(0, 0);
    ch->shakePower = 8;
    struct Case {
        float trzas, x;
    };
    const Case cases[] = {{0.0f, -8.0f}, {0.5f, 0.0f}, {1.0f, 8.0f}, {0.75f, 8.0f * std::sqrt(0.5f)}};
    for (const Case& k : cases) {
        ch->trzas = k.trzas;
        EXPECT_NEAR(ch->getShakeX(), k.x, 1e-4f) << k.trzas;
        EXPECT_EQ(ch->getShakeY(), 0.0f);
    }
    // A chip never latched moves nothing while the latch runs.
    auto idle = chip(0, 0);
    idle->shakePower = 0;
    idle->trzas = 0;
    idle->_updateZatrzas();
    EXPECT_EQ(idle->trzas, 0.0f);
    EXPECT_EQ((idle->shakePower + idle->getShakeX()) * idle->trzasPer, 0.0f);
}

// ------------------------------------------------------- tile bursts ----

TEST_F(ChipAnimTest, ATileBurstWaitsForItsDelayThenSparksForThreeHundredMilliseconds) {
    bind({{"1 1", "1 1"}, {". .", ". ."}});
    auto t = cell(0, 0);
    t->generateDestroyParticles(200, 3);
    int frames = 0;
    while (platform::millisecs() < 1200) {
        t->update();
        ASSERT_EQ(count(), 0) << platform::millisecs();
        hb->present();
        ++frames;
    }
    int calls = 0;
    while (t->specState == "DESTROY" && calls < 100) {
        const int before = count();
        t->update();
        if (count() > before) {
            EXPECT_EQ(count() - before, 10);  // five gold, five red sparks
            ++calls;
        }
        hb->present();
    }
    EXPECT_GE(calls, 17);  // about every 15 ms, once a frame, for 300 ms
    EXPECT_LE(calls, 20);
    // A second schedule while bursting restarts it with its own times.
    t->generateDestroyParticles(100, 3);
    EXPECT_EQ(t->destroyUseTime, platform::millisecs() + 400);
}

TEST_F(ChipAnimTest, BurstKindsPickTheirGenerator) {
    bind({{"1 1", "1 1"}, {". .", ". ."}});
    struct Case {
        int kind, particles;
    };
    const Case cases[] = {{1, 10}, {2, 10}, {3, 10}, {42, 10}, {7, 96}, {6, 96}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        clearParticles();
        auto t = cell(1, 1);
        t->partTime = 0;
        t->generateDestroyParticles(0, k.kind);
        tick(1);
        t->update();
        EXPECT_EQ(count(), k.particles);
    }
}

TEST_F(ChipAnimTest, VerticalFireStrandsMirrorInNeighbouringRows) {
    bind({{"1", "1"}, {".", "."}});
    auto side = [&](int row) {
        clearParticles();
        cell(row, 0)->generateDestroyParticlesCrossVert();
        // The middle step's gold spark (image 4) lies 20 px to one side.
        float gold = 0;
        int n = 0;
        for (const TBoardParticle& p : particles)
            if (p.n == 4) {
                gold += p.x1 - cell(row, 0)->dim->x;
                ++n;
            }
        EXPECT_EQ(n, 24);
        return gold / static_cast<float>(n);
    };
    EXPECT_LT(side(0), -5.0f);  // even row: gold bulges left
    EXPECT_GT(side(1), 5.0f);   // odd row: right
}
