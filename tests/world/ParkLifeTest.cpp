// The park's life: walkers on their paths over virtual time, the cast of each
// building phase, bird flocks, smoke and sparkles, clouds, and the table of
// dialogs that the ends of fades start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <typeinfo>

#include "framework/DeltaTime.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/MiniStory.h"
#include "world/Park.h"
#include "world/ParkCast.h"
#include "world/ParkCloud.h"
#include "world/ParkEffects.h"
#include "world/ParkObj.h"
#include "world/ParkWorld.h"

namespace {

// Frame sets 1..9 of 8 frames each (5 child, 4 boy), a profile, a park and a
// dialog manager whose dialogs 2..14 are pending.
class ParkLifeTest : public ParkWorldTest {
protected:
    void SetUp() override {
        ParkWorldTest::SetUp();
        savedSets = TCharAnimData::animDatas;
        TCharAnimData::animDatas.clear();
        for (int id = 1; id <= 9; id++) {
            auto set = std::make_shared<TCharAnimData>();
            set->id = id;
            const int frames = id == CharAnim::Child ? 5 : (id == CharAnim::Boy ? 4 : 8);
            for (int f = 0; f < frames; f++) set->img.push_back(parkBox(64, 64));
            TCharAnimData::animDatas.addLast(set);
        }
        for (int id = 2; id <= 14; id++) {
            auto d = std::make_shared<TDialog>();
            d->id = id;
            d->spec = 2;
            mini.dialogs.addLast(d);
            p().miniStorys.push_back(d);
        }
    }
    void TearDown() override {
        TCharAnimData::animDatas = savedSets;
        clearParticles();
        ParkWorldTest::TearDown();
    }
    bool pending(int id) {
        for (const auto& d : p().miniStorys)
            if (d && d->id == id) return true;
        return false;
    }

    platform::TList<TCharAnimData> savedSets;
};

struct PathCase {
    const char* name;
    TManCharPtr (*make)();
    int set1, set2;
    std::vector<std::array<float, 3>> ends;  // x, y and the signed scale at each part's end
};

TEST_F(ParkLifeTest, WalkersReachEachPartsEndAndCycleTheirPaths) {
    const std::vector<PathCase> cases = {
        {"man", CreateManChar, 2, 3, {{379, 429, -0.7f}, {200, 452, 0.6f}, {291, 508, -0.8f}}},
        {"man2", CreateManChar2, 2, 3, {{925, 420, 0.7f}, {930, 470, -0.7f}, {1080, 400, -0.7f}}},
        {"womanDog", CreateWomanDogChar, 4, 5, {{661, 650, -1.0f}, {500, 610, 1.0f}, {400, 661, 0.9f}}},
        {"woman2", CreateWomanChar2, 6, 7, {{293, 515, -0.8f}, {337, 600, -0.7f}, {180, 540, 0.7f}}},
        {"woman", CreateWomanChar, 6, 7,
         {{643, 412, -0.6f}, {694, 334, -0.5f}, {624, 337, 0.5f}, {582, 384, 0.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = c.make();
        EXPECT_EQ(w->ad1->id, c.set1);
        EXPECT_EQ(w->ad2->id, c.set2);
        EXPECT_EQ(w->dog, std::string(c.name) == "womanDog" ? 1 : 0);
        // A huge step never passes a part's end: each frame lands on the next end.
        delta = 5000;
        for (size_t lap = 0; lap < 2; lap++)
            for (const auto& end : c.ends) {
                hb->clockMs += 17;
                w->update();
                EXPECT_FLOAT_EQ(w->x, end[0]);
                EXPECT_FLOAT_EQ(w->y, end[1]);
                EXPECT_NEAR(w->scale, end[2], 1e-5);
            }
        // Halfway along the first part (30 frames of progress from its start).
        auto fresh = c.make();
        const auto part = fresh->route.first();
        delta = 0.5f / part->speed;
        fresh->update();
        EXPECT_FLOAT_EQ(fresh->per, 0.5f);
        EXPECT_FLOAT_EQ(fresh->x, part->x1 + (part->mx - part->x1) + 0.25f * (part->x2 - 2 * part->mx + part->x1));
        EXPECT_EQ(fresh->ad, part->side < 2 ? fresh->ad1 : fresh->ad2);
        EXPECT_GT(std::fabs(fresh->scale), 0.0f);
    }
}

TEST_F(ParkLifeTest, TheDogBarksOnTheFirstStepThenEverySevenToElevenSeconds) {
    auto w = CreateWomanDogChar();
    EXPECT_EQ(w->dogTime, 0);
    w->update();
    const int first = w->dogTime;
    EXPECT_GE(first - hb->clockMs, 7000);
    EXPECT_LE(first - hb->clockMs, 11000);
    hb->clockMs = first;  // not yet: the deadline is passed only after it
    w->update();
    EXPECT_EQ(w->dogTime, first);
    hb->clockMs = first + 1;
    w->update();
    EXPECT_GE(w->dogTime, first + 1 + 7000);
    EXPECT_LE(w->dogTime, first + 1 + 11000);
}

// The walkers and children (by their sets) present on entry at each phase.
std::multiset<int> castOf(platform::TList<TChar>& list) {
    std::multiset<int> ids;
    for (const auto& c : list.toVector()) {
        if (auto m = std::dynamic_pointer_cast<TManChar>(c)) {
            ids.insert(m->ad1->id * 100 + static_cast<int>(m->route.first()->x1));
        } else if (!std::dynamic_pointer_cast<TBirdChar>(c)) {
            ids.insert(c->ad->id * 1000 + static_cast<int>(c->y));
        }
    }
    return ids;
}

TEST_F(ParkLifeTest, CastGrowsWithThePhasesAndMatchesWhatFinishingThemAdds) {
    const int man = 2 * 100 + 291, man2 = 2 * 100 + 1080, woman = 6 * 100 + 582, woman2 = 6 * 100 + 180,
              dog = 4 * 100 + 400, boy = 9 * 1000 + 610, child = 1 * 1000 + 510, small = 1 * 1000 + 246;
    const std::map<int, std::multiset<int>> table = {
        {0, {}},
        {1, {}},
        {2, {man}},
        {3, {man}},
        {4, {man, woman}},
        {5, {man, woman, dog}},
        {6, {man, woman, dog, boy, man2}},
        {7, {man, woman, dog, boy, man2, child, woman2}},
        {8, {man, woman, dog, boy, man2, child, woman2, small}},
        {12, {man, woman, dog, boy, man2, child, woman2, small}},
    };
    platform::TList<TChar> joined;
    for (const auto& [etap, expected] : table) {
        SCOPED_TRACE(etap);
        platform::TList<TChar> list;
        prepareChars(list, etap);
        EXPECT_EQ(castOf(list), expected);
        // The first two are the single birds; the rest of the birds are two groups.
        auto first = std::dynamic_pointer_cast<TBirdChar>(list.at(1));
        ASSERT_TRUE(first);
        EXPECT_FLOAT_EQ(first->x, -100);
        EXPECT_FLOAT_EQ(first->y, 80);
        size_t birds = 0;
        for (const auto& c : list.toVector()) birds += std::dynamic_pointer_cast<TBirdChar>(c) ? 1 : 0;
        EXPECT_GE(birds, 2u + 6 + 6);
        EXPECT_LE(birds, 2u + 9 + 9);
        // Finishing phases 0 .. etap-1 during visits brings the same people.
        if (etap >= 1 && etap <= 8) phaseWalkers(joined, etap - 1);
        if (etap <= 8) {
            EXPECT_EQ(castOf(joined), expected);
        }
    }
}

TEST_F(ParkLifeTest, AFlockIsAVHeldBackUntilItsStartTime) {
    platform::TList<TChar> list;
    prepareBirdPack(list, 1, 3000);
    const auto birds = list.toVector();
    ASSERT_TRUE(birds.size() == 7 || birds.size() == 9);
    const size_t arm = (birds.size() - 1) / 2;
    auto bird = [&](size_t i) { return std::static_pointer_cast<TBirdChar>(birds[i]); };
    const float lx = bird(0)->x, ly = bird(0)->y;
    EXPECT_LE(lx, -10);
    for (size_t i = 1; i <= arm; i++) {
        EXPECT_FLOAT_EQ(bird(i)->x, lx - 15 * i);  // upper arm, behind the leader
        EXPECT_FLOAT_EQ(bird(i)->y, ly - 7 * i);
        EXPECT_FLOAT_EQ(bird(arm + i)->x, lx - 15 * i);  // lower arm
        EXPECT_FLOAT_EQ(bird(arm + i)->y, ly + 7 * i);
    }
    for (size_t i = 0; i < birds.size(); i++) {
        EXPECT_EQ(bird(i)->startTime, 53000);
        EXPECT_FLOAT_EQ(bird(i)->scale, 1);
    }
    hb->clockMs += 2999;
    bird(0)->update();
    EXPECT_FLOAT_EQ(bird(0)->x, lx);
    hb->clockMs += 2;
    bird(0)->update();
    EXPECT_GT(bird(0)->x, lx);
}

TEST_F(ParkLifeTest, HiddenCabinEmitsNoSmokeIntoItsOwnList) {
    TParkObj cabin;
    cabin.id = 22;
    cabin.alpha = cabin.dAlpha = 0;  // replaced by the bigger house, still listed
    for (int i = 0; i < 40; i++) {
        hb->clockMs += 400;
        updateObjectEffects(cabin);
    }
    EXPECT_EQ(cabin.smokeParts->count(), 0);
    cabin.alpha = cabin.dAlpha = 1;
    updateObjectEffects(cabin);  // the first due frame emits at once
    updateObjectEffects(cabin);  // then every 300 ms
    EXPECT_EQ(cabin.smokeParts->count(), 1);
    hb->clockMs += 301;
    updateObjectEffects(cabin);
    EXPECT_EQ(cabin.smokeParts->count(), 2);
    // The shop's smoke goes to the park's list, sparkles two at a time to the global one.
    TParkObj shop;
    shop.id = 37;
    updateObjectEffects(shop);
    EXPECT_EQ(screen.smokeParts->count(), 1);
    clearParticles();
    TParkObj tree;
    tree.id = 27;
    updateObjectEffects(tree);
    EXPECT_EQ(particlesList->count(), 2);
    for (const auto& s : particlesList->toVector()) EXPECT_EQ(s->SpecAlphaChange, 1);
}

TEST_F(ParkLifeTest, BuildingPuffsCoverLoadedSpritesOnly) {
    TParkObj o;
    o.img = {parkBox(40, 30), nullptr};
    o.dim = {createSimpleDim(100, 200), createSimpleDim(0, 0)};
    clearParticles();
    generateBuildingParticles(o);
    EXPECT_EQ(particlesList->count(), 15);
}

TEST_F(ParkLifeTest, CloudsDriftRightAndWrapFromBeyondTheLeftEdge) {
    const auto savedImg = TParkCloud::img;
    TParkCloud::img = {parkBox(120, 40), nullptr, parkBox(80, 30), parkBox(60, 20)};
    TParkCloud::Setup();
    ASSERT_EQ(TParkCloud::list.count(), 4);
    for (const auto& c : TParkCloud::list.toVector()) {
        EXPECT_GE(c->speed, 0.1f);
        EXPECT_LT(c->speed, 0.2f);
        EXPECT_LE(c->y, 100);
    }
    auto c = TParkCloud::list.at(1);
    c->x = 1024 - c->speed;
    c->update();  // exactly 1024: not yet
    EXPECT_FLOAT_EQ(c->x, 1024);
    c->update();
    EXPECT_FLOAT_EQ(c->x, -120);
    auto blank = TParkCloud::list.at(2);  // its picture did not load
    blank->x = 1030;
    TParkCloud::drawAll();
    EXPECT_FLOAT_EQ(blank->x, 0);
    TParkCloud::img = savedImg;
    TParkCloud::list.clear();
}

struct TriggerCase {
    int id;
    int justEnded;
    bool fadeIn;
    int shown;                 // dialog on show afterwards, 0 none
    std::vector<int> usedUp;   // no longer pending
    bool cleared = false;      // no rubbish left in the park
};

TEST_F(ParkLifeTest, EndsOfFadesStartTheirDialogs) {
    const std::vector<TriggerCase> table = {
        {7, -1, false, 2, {2}},
        {7, 0, false, 2, {2}},             // 7 does not finish phase 0
        {8, 0, false, 3, {3}},
        {6, 0, false, 10, {3, 10}},        // two in one check: the later shows
        {6, -1, false, 10, {10}},
        {13, 1, false, 4, {4}},
        {14, 1, false, 9, {4, 9}},
        {14, 2, false, 9, {9}},
        {12, 3, false, 0, {}},
        {22, 2, true, 5, {5}},
        {19, 3, true, 6, {6}},
        {21, 4, true, 7, {7}},
        {41, 6, true, 8, {8}},
        {35, 8, true, 14, {14}},
        {31, -1, true, 12, {12}},
        {31, 5, true, 0, {}},              // its purchase finished phase 5
        {22, 3, true, 0, {}},
        {22, 2, true, 11, {5, 11}, true},  // the cleared park's dialog comes after the phase's
        {40, -1, true, 11, {11}, true},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " phase " << c.justEnded);
        p().miniStorys.clear();
        mini.dialogs.forEach([&](const TDialogPtr& d) { p().miniStorys.push_back(d); });
        mini.actDialog = nullptr;
        p().parkItems.clear();
        if (!c.cleared) {
            auto rubbish = std::make_shared<TParkObj>();
            rubbish->id = 6;
            p().parkItems.addLast(rubbish);
        }
        screen.justEndedEtap = c.justEnded;
        TParkObj o;
        o.id = c.id;
        if (c.fadeIn) CheckMiniStory2(o, screen);
        else CheckMiniStory(o, screen);
        EXPECT_EQ(mini.actDialog ? mini.actDialog->id : 0, c.shown);
        for (int id = 2; id <= 14; id++) {
            const bool used = std::find(c.usedUp.begin(), c.usedUp.end(), id) != c.usedUp.end();
            EXPECT_EQ(pending(id), !used) << "dialog " << id;
        }
        // Each dialog plays once: the same end of fade again starts nothing new.
        mini.actDialog = nullptr;
        if (c.fadeIn) CheckMiniStory2(o, screen);
        else CheckMiniStory(o, screen);
        EXPECT_EQ(mini.actDialog, nullptr);
    }
}

}  // namespace
