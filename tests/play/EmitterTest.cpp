// Bonus emitters: the eased flight to the target cell, the puffs on the way,
// and the chain from chip to chip.
#include <gtest/gtest.h>

#include <vector>

#include "EffectsFixture.h"
#include "framework/gui/Dim.h"

using namespace effectstest;

namespace {

std::vector<TChip*> destroyed;

class EmitterTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        destroyed.clear();
        emitterDestroysChip = [](const TChipPtr& chip) { destroyed.push_back(chip.get()); };
    }
    void TearDown() override {
        emitterDestroysChip = nullptr;
        // A chip and its cell hold each other: the links go, so both can go.
        for (const TTilePtr& t : cells)
            if (t->chip) t->chip->tile = nullptr;
        EffectsFixture::TearDown();
    }
    // A cell centred at (x, y), with a chip when asked.
    TTilePtr cell(float x, float y, bool withChip = true) {
        TTilePtr t = createTile(nullptr);
        t->dim = std::make_shared<TDim>();
        t->dim->x = x;
        t->dim->y = y;
        if (withChip) t->setChip(createChip(nullptr));
        cells.push_back(t);
        return t;
    }
    std::vector<TTilePtr> cells;
    // One frame: the clock moves on a sixtieth of a second and the emitters update.
    void frame() {
        hb->clockMs += 16;
        _updateEmitters();
    }
};

TEST_F(EmitterTest, ReachesItsTargetOnThe20thUpdateAndLeavesOnThe21st) {
    TTilePtr target = cell(100, 100);
    auto e = createBonusEmitter(target, 0, 0, 0, 300, nullptr, 15);
    EXPECT_FLOAT_EQ(e->mx, 0);  // leaves straight down, arrives sideways
    EXPECT_FLOAT_EQ(e->my, 100);
    for (int k = 1; k <= 10; ++k) frame();
    EXPECT_NEAR(e->per, 0.5f, 1e-5f);
    EXPECT_NEAR(e->x, 50, 1e-3f);
    EXPECT_NEAR(e->y, 91.42136f, 1e-3f);
    for (int k = 11; k <= 20; ++k) frame();
    EXPECT_FLOAT_EQ(e->per, 1);
    EXPECT_FLOAT_EQ(e->x, 100);
    EXPECT_FLOAT_EQ(e->y, 100);
    EXPECT_EQ(emittersList.count(), 1);
    EXPECT_TRUE(destroyed.empty());
    frame();
    EXPECT_TRUE(emittersList.empty());
    // Its arrival destroys the chip standing on the target.
    EXPECT_EQ(destroyed, (std::vector<TChip*>{target->chip.get()}));
}

TEST_F(EmitterTest, PuffsOnEveryUpdateFromTheFirstToTheOneThatRemovesIt) {
    createBonusEmitter(cell(300, 300), 100, 100, 0, 300, nullptr, 15);
    int updates = 0;
    while (!emittersList.empty()) {
        const int before = particlesList->count();
        frame();
        ++updates;
        EXPECT_EQ(particlesList->count() - before, 36) << "update " << updates;
    }
    EXPECT_EQ(updates, 21);
    // Fire sparks close round the emitter.
    for (const auto& p : particlesList->toVector()) {
        EXPECT_EQ(p->n, 2);
        EXPECT_EQ(p->lifeTime, 500);
    }
}

TEST_F(EmitterTest, ChainVisitsTheChipsInOrderEachFromWhereThePreviousEnded) {
    TTilePtr first = cell(100, 100);
    TTilePtr second = cell(200, 100);
    TTilePtr third = cell(200, 300);
    auto next = std::make_shared<TChipList>();
    next->addLast(second->chip);
    next->addLast(third->chip);
    createBonusEmitter(first, 0, 0, 0, 300, next, 15);
    for (int k = 0; k < 21; ++k) frame();
    ASSERT_EQ(emittersList.count(), 1);
    auto e2 = std::dynamic_pointer_cast<TBonusEmitter>(emittersList.first());
    ASSERT_TRUE(e2);
    EXPECT_EQ(e2->tile, second);
    EXPECT_FLOAT_EQ(e2->x1, 100);
    EXPECT_FLOAT_EQ(e2->y1, 100);
    EXPECT_EQ(e2->lifeTime, 300);
    EXPECT_EQ(e2->partInterwal, 15);
    EXPECT_EQ(next->count(), 1);
    for (int k = 0; k < 42; ++k) frame();
    EXPECT_TRUE(emittersList.empty());
    EXPECT_TRUE(next->empty());
    EXPECT_EQ(destroyed, (std::vector<TChip*>{first->chip.get(), second->chip.get(), third->chip.get()}));
}

TEST_F(EmitterTest, TargetWithoutAChipDestroysNothingAndTheChainGoesOn) {
    TTilePtr empty = cell(100, 100, false);
    TTilePtr then = cell(300, 100);
    auto next = std::make_shared<TChipList>();
    next->addLast(then->chip);
    createBonusEmitter(empty, 0, 0, 0, 300, next, 15);
    for (int k = 0; k < 21; ++k) frame();
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(emittersList.count(), 1);
}

TEST_F(EmitterTest, ChipOfTheChainWithoutACellEndsTheNextFlightWhereItStarts) {
    auto loose = std::make_shared<TChipList>();
    loose->addLast(createChip(nullptr));  // on no cell
    createBonusEmitter(cell(100, 100), 0, 0, 0, 300, loose, 15);
    for (int k = 0; k < 21; ++k) frame();
    auto e2 = std::dynamic_pointer_cast<TBonusEmitter>(emittersList.first());
    ASSERT_TRUE(e2);
    EXPECT_FALSE(e2->tile);
    EXPECT_FLOAT_EQ(e2->x2, 100);
    EXPECT_FLOAT_EQ(e2->y2, 100);
    for (int k = 0; k < 21; ++k) frame();
    EXPECT_TRUE(emittersList.empty());
    EXPECT_EQ(destroyed.size(), 1u);  // only the first target's chip
}

TEST_F(EmitterTest, CornerEmittersFlySlowerThroughAScreenCorner) {
    for (int k = 0; k < 20; ++k) {
        auto e = k % 2 ? createBonusEmitter3(cell(0, 0), 10, 20, 500, 400, 0, 0, 0, 15)
                       : createBonusEmitter2(cell(0, 0), 10, 20, 500, 400, 0, 0, 0, 15);
        EXPECT_GE(e->perSpeed, 0.010f - 1e-6f);
        EXPECT_LT(e->perSpeed, 0.020f);
        EXPECT_TRUE((e->mx == 0 || e->mx == 1024) && (e->my == 0 || e->my == 768));
        EXPECT_EQ(e->generateType, k % 2 ? 2 : 1);
        EXPECT_FLOAT_EQ(e->x2, 500);
        EXPECT_FALSE(e->nextTiles);
    }
    emittersList.clear();
    // Their puffs: 8 of the first colour, then 5 of the second.
    auto e = createBonusEmitter2(cell(0, 0), 10, 20, 500, 400, 0, 0, 0, 15);
    e->update();
    auto puff = particlesList->toVector();
    ASSERT_EQ(puff.size(), 13u);
    for (size_t k = 0; k < 13; ++k) {
        EXPECT_EQ(puff[k]->rgb->r == 0, k < 8) << k;
        EXPECT_EQ(puff[k]->lifeTime, 600);
    }
    // An unknown kind makes no puff but still flies.
    particlesList->clear();
    e->generateType = 7;
    e->partTime = 0;
    e->update();
    EXPECT_TRUE(particlesList->empty());
    _updateEmitters();  // an empty list: nothing happens
}

}  // namespace
