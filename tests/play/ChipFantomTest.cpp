/*
 * Tests chooseBonusKind, which maps a match's type, the hero, the matched count and the bonus size
 * to a bonus chip id and a fallback id. It then tests the chip ghosts that fly from matched chips
 * to a target chip. ChipFantomTest swaps in a local profile manager with hero 1 and sends ghosts
 * from rows 0 and 2 to the chip at (1, 0). It then steps _updateChipFantoms until the list
 * empties, and only then does the target's docelowyChip get its new kind.
 */
#include "BoardEffectsFixture.h"
#include <map>
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

using effectstest::BoardEffectsFixture;

namespace {

TEST(BonusChoiceTest, FixedRowsOfTheTable) {
    struct Case {
        // Type 0 is SWAP, 1 CHAIN and 2 GROUP; rows go by d = n - size, so the first row, 4
        // matched at size 3, has d = 1 and gives 109.
        int type, hero, n, size, id, fallback;
    };
    const Case cases[] = {
        // SWAP beyond the bonus size
        {0, 0, 4, 3, 109, 103}, {0, 0, 5, 3, 103, 103}, {0, 0, 9, 3, 103, 103},
        {0, 1, 4, 3, 112, 106}, {0, 1, 5, 3, 106, 106},
        // CHAIN and GROUP
        {1, 0, 6, 6, 108, 103}, {1, 0, 4, 6, 108, 103}, {1, 0, 7, 6, 102, 103}, {1, 0, 8, 6, 109, 103},
        {1, 0, 9, 6, 103, 103}, {2, 1, 4, 4, 111, 106}, {2, 1, 5, 4, 105, 106}, {2, 1, 6, 4, 112, 106},
        {2, 1, 7, 4, 106, 106},
        // three or more below the size: as three or more above
        {1, 0, 3, 6, 103, 103}, {2, 1, 1, 4, 106, 106}, {0, 0, 0, 3, 103, 103},
        // values outside the table pick nothing
        {3, 0, 6, 6, 0, 0}, {1, 2, 6, 6, 0, 0}, {0, -1, 3, 3, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.type) + " " + std::to_string(k.hero) + " " + std::to_string(k.n));
        // In these rows the fallback follows the hero alone: 103 for hero 0, 106 for hero 1; a
        // type or hero outside the table gives 0 for both.
        const TBonusChoice c = chooseBonusKind(k.type, k.hero, k.n, k.size);
        EXPECT_EQ(c.id, k.id);
        EXPECT_EQ(c.fallback, k.fallback);
    }
}

TEST(BonusChoiceTest, SwapAtTheBonusSizeDrawsItsOdds) {
    std::map<int, int> girl, boy;
    for (int i = 0; i < 3000; ++i) {
        // n cycles through 3, 2, 1, so each of d = 0, -1, -2 is drawn 1000 times; hero 0 gets 108
        // or 102 about evenly, with fallback 0 only beside 102.
        const TBonusChoice g = chooseBonusKind(0, 0, 3 - i % 3, 3);  // d of 0, -1, -2
        girl[g.id] += 1;
        EXPECT_EQ(g.fallback, g.id == 102 ? 0 : 103);
        const TBonusChoice b = chooseBonusKind(0, 1, 3, 3);
        boy[b.id] += 1;
        EXPECT_EQ(b.fallback, 106);
    }
    EXPECT_EQ(girl.size(), 2u);
    EXPECT_NEAR(girl[108], 1500, 150);
    EXPECT_NEAR(girl[102], 1500, 150);
    EXPECT_EQ(boy.size(), 2u);
    // Hero 1 at d = 0 draws 105 about twice as often as 111; the tolerance of 150 over 3000 draws
    // absorbs random spread.
    EXPECT_NEAR(boy[105], 2000, 150);
    EXPECT_NEAR(boy[111], 1000, 150);
}

class ChipFantomTest : public BoardEffectsFixture {
protected:
    void SetUp() override {
        BoardEffectsFixture::SetUp();
        savedManager = profileManager;
        // The global manager is replaced by a local one with hero 1, so deliveries choose for that
        // hero; TearDown puts the saved pointer back.
        profileManager = &manager;
        manager.profile = std::make_shared<TProfile>();
        manager.profile->hero = 1;
    }
    void TearDown() override {
        profileManager = savedManager;
        BoardEffectsFixture::TearDown();
    }
    // Ghosts of the chips of row 0 and row 2 sent to the chip at (1, 0).
    std::vector<TChipFantomPtr> sendMatch(int count) {
        std::vector<TChipFantomPtr> out;
        for (int k = 0; k < count; ++k) {
            auto from = chip(k < 3 ? 0 : 2, k % 3);
            // The positions are non-zero because a ghost made from a chip at screen position (0,
            // 0) is never put on the ghost list, as the last test shows.
            from->screenX = 100.0f + 10.0f * static_cast<float>(k);
            from->screenY = 200;
            out.push_back(createChipFantom(from));
        }
        for (auto& g : out) g->moveTo(cell(1, 0)->dim, chip(1, 0));
        // Each ghost carries the match count, which together with the bonus size decides the kind
        // delivered.
        for (auto& g : out) g->iloscMatchy = count;
        return out;
    }
    TProfileManager manager;
    TProfileManager* savedManager = nullptr;
};

TEST_F(ChipFantomTest, GhostsArriveTogetherAndOneKindChangeHappens) {
    bindSmall();
    board->matchType = 1;  // CHAIN with a bonus size of 4
    board->settings->chain_bonusMatch = 4;
    auto ghosts = sendMatch(5);  // d = 1: the boy's 105
    int frames = 0;
    while (!chipFantoms->empty() && frames < 100) {
        _updateChipFantoms();
        ++frames;
        if (!chipFantoms->empty()) {
            // No ghost delivers alone: the target stays unchanged while any ghost is still flying.
            EXPECT_FALSE(chip(1, 0)->docelowyChip);
        }
    }
    EXPECT_NEAR(frames, 20, 1);  // 0.05 a frame
    ASSERT_TRUE(chip(1, 0)->docelowyChip);
    EXPECT_EQ(chip(1, 0)->docelowyChip->id, 105);
    EXPECT_FLOAT_EQ(ghosts[0]->x, cell(1, 0)->dim->x);
}

TEST_F(ChipFantomTest, SlowFramesStillDeliverWhenProgressReachesOne) {
    bindSmall();
    // At delta 2.1, progress grows 0.105 a frame: 0.945 after nine frames and 1.05 on the tenth,
    // which delivers even though it overshoots 1. Four matched at GROUP size 4 is d = 0, the boy's
    // 111.
    delta = 2.1f;
    board->matchType = 2;
    board->settings->group_bonusMatch = 4;
    sendMatch(4);
    int frames = 0;
    while (!chipFantoms->empty() && frames < 100) {
        _updateChipFantoms();
        ++frames;
    }
    EXPECT_EQ(frames, 10);
    ASSERT_TRUE(chip(1, 0)->docelowyChip);
    EXPECT_EQ(chip(1, 0)->docelowyChip->id, 111);
}

TEST_F(ChipFantomTest, PendingChangeAndGhostsWithoutPositionDeliverNothing) {
    bindSmall();
    // A change already pending on the target is kept: the arriving ghosts do not replace kind 3.
    chip(1, 0)->changeTo(board->getChipData(3), 0);
    sendMatch(3);
    for (int n = 0; n < 30; ++n) _updateChipFantoms();
    EXPECT_EQ(chip(1, 0)->docelowyChip->id, 3);

    chip(1, 2)->screenX = 0;
    chip(1, 2)->screenY = 0;
    auto lone = createChipFantom(chip(1, 2));
    lone->moveTo(cell(0, 0)->dim, chip(0, 0));
    lone->iloscMatchy = 3;
    // The ghost from a chip at (0, 0) exists but was never listed, so the updates below never
    // deliver it and chip (0, 0) gets no change.
    EXPECT_TRUE(chipFantoms->empty());
    for (int n = 0; n < 30; ++n) _updateChipFantoms();
    EXPECT_FALSE(chip(0, 0)->docelowyChip);
    // A chip whose kind is about to change gives no ghost at all.
    EXPECT_FALSE(createChipFantom(chip(1, 0)));
}

}  // namespace
