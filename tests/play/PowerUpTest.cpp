// The power-up bar and its tools: unlocking by the campaign, charging by
// flying charges up to the slot's maximum, firing and toggling, each tool's
// cells, the use counters, lightning runs and bolts.
#include <gtest/gtest.h>

#include <cmath>

#include "LevelPlayFixture.h"
#include "framework/gui/Dim.h"
#include "play/MainGame.h"
#include "play/effects/FlyingCharge.h"
#include "play/effects/Lightning.h"
#include "play/effects/Odpad.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "support/Restore.h"

namespace {

// Fixture for the power-up bar on a 3x3 board whose chip kinds, read from the second grid, put
// kind 1 at (0,0), (1,2) and (2,1). It swaps in its own profile manager and screen links for each
// test through Restore members.
class PowerUps : public boardtest::LevelPlayFixture {
protected:
    // Each test gets fresh global particle, flying-charge and odpad lists, so effects queued by
    // one test never reach the next. The clock starts at 100000 ms, and the power-up tables are
    // set up before the board is bound.
    void SetUp() override {
        BoardPlayFixture::SetUp();
        players.profile = std::make_shared<TProfile>();
        players.profile->hero = 0;
        players.profile->matchType = "SWAP";
        particlesList = std::make_shared<platform::TList<TParticle>>();
        flyingResList = std::make_shared<TFlyingResList>();
        odpady = std::make_shared<TOdpadList>();
        hb->clockMs = 100000;
        TLevel::SetupPowerUps();
        bind(boardtest::Grid({"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "2 3 1", "3 1 2"}));
    }
    // The flying and odpad lists are replaced again, so charges or debris a test left behind do
    // not outlive its fixture.
    void TearDown() override {
        odpady = std::make_shared<TOdpadList>();
        flyingResList = std::make_shared<TFlyingResList>();
        BoardPlayFixture::TearDown();
    }
    // Tools act only on a pressed pointer: the hammer test shows a call without it changes
    // nothing.
    void press() { pointer.leftPressed = 1; }
    // Builds an opaque white w×h image, 4 bytes per pixel all 255, so the bar's slots have a size
    // the pointer can hit.
    static platform::ImagePtr picture(int w, int h) {
        platform::Pixmap px;
        px.w = w;
        px.h = h;
        px.rgba.assign(static_cast<size_t>(w * h * 4), 255);
        return platform::imageFromPixmap(px);
    }
    // Restore hands profileManager this manager for the test's life. keepLinks undoes any hook a
    // test puts into levelScreenLinks, such as powerUpAward.
    TProfileManager players;
    testsupport::Restore<TProfileManager*> keepPlayers{profileManager, &players};
    testsupport::Restore<TLevelScreenLinks> keepLinks{levelScreenLinks};
};

// Each case gives a stage/level pair and which of the six slots it opens. Stage 1 level 6 opens
// slot 0 only, and level 7 adds slot 1. Stage 9 level 20 opens slot 0 alone.
TEST_F(PowerUps, TheCampaignUnlocksSlotsByStageAndLevel) {
    struct Case {
        int stage, level;
        int open[6];
    } cases[] = {{1, 6, {1, 0, 0, 0, 0, 0}}, {1, 7, {1, 1, 0, 0, 0, 0}}, {2, 2, {1, 1, 0, 0, 0, 0}},
                 {2, 3, {1, 1, 1, 0, 0, 0}}, {3, 6, {1, 1, 1, 1, 0, 0}}, {4, 10, {1, 1, 1, 1, 0, 0}},
                 {4, 11, {1, 1, 1, 1, 1, 0}}, {5, 5, {1, 1, 1, 1, 1, 1}}, {9, 20, {1, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        players.profile->nrStageu = c.stage;
        players.profile->nrLevelu = c.level;
        // Every slot is refilled before each case, so any slot that stays closed was closed by
        // this call and not by an earlier case.
        for (int i = 0; i < 6; ++i) {
            level->powerUpId[i] = i + 1;
            screen.chipTab[i] = board->getChipData(i + 1);
        }
        screen._preparePowerUps();
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(level->powerUpId[i] != 0, c.open[i] == 1) << c.stage << "/" << c.level << " slot " << i;
            EXPECT_EQ(screen.chipTab[i] != nullptr, c.open[i] == 1) << c.stage << "/" << c.level << " slot " << i;
        }
    }
}

// The slot starts at 20 and its maximum is 21. Of three charges only the first counts, and the
// rest are dropped without overfilling. The loop is capped at 200 frames of 17 ms.
TEST_F(PowerUps, ChargesFillTheSlotUpToItsMaximumAndFlashOnce) {
    level->powerUp[0] = 20;
    for (int k = 0; k < 3; ++k) ASSERT_NE(createFlyingRes(100, 100, board->getChipData(1), 0, 0), nullptr);
    for (int n = 0; n < 200 && !flyingResList->empty(); ++n) {
        hb->clockMs += 17;
        _updateFlyingResources();
        // A value of 1 marks a flash just started. Stepping it at that moment turns it into 0.99,
        // and a second start would reset it to 1.
        if (screen.powerUpShow[0][0] == 1) screen._updatePowerUpShow();  // the flash starts at most once
    }
    EXPECT_TRUE(flyingResList->empty());
    EXPECT_EQ(level->powerUp[0], 21);
    EXPECT_FLOAT_EQ(screen.powerUpShow[0][0], 0.99f) << "started once, then moved one step";
    // Once the slot holds 21 it refuses new charges outright: createFlyingRes returns null.
    EXPECT_EQ(createFlyingRes(100, 100, board->getChipData(1), 0, 0), nullptr) << "a full slot takes no charge";
    // Only six slots: anything else is refused instead of read past the arrays.
    EXPECT_EQ(createFlyingRes(100, 100, board->getChipData(1), 6, 0), nullptr);
    EXPECT_EQ(createFlyingRes(100, 100, board->getChipData(1), -1, 0), nullptr);
    EXPECT_TRUE(flyingResList->empty());
}

// boardLinks.flyingRes is wired to createFlyingRes. Slot 2 is given id 3, so destroying the kind-3
// chip at (0,2) must send one charge aimed at slot 2.
TEST_F(PowerUps, ADestroyedChipSendsACharge) {
    screen.m3Game = board;
    boardLinks.flyingRes = [](int x, int y, const TChipDataPtr& k, int s, int d) { createFlyingRes(x, y, k, s, d); };
    level->powerUpId[2] = 3;
    chip(0, 2)->destroy(0);
    for (int n = 0; n < 5; ++n) frame();
    ASSERT_EQ(flyingResList->count(), 1);
    EXPECT_EQ(flyingResList->first()->n, 2);
}

// Pointer x 200 lies over slot 0 and x 300 over slot 1, both at y 700. A click arms slot 0's mode
// 1 only when the slot is full at 21. Slot 1 full at 24 switches to mode 3.
TEST_F(PowerUps, TheClickArmsTogglesAndSwitchesToolsOnlyOnFullSlots) {
    players.profile->hero = 7;  // a hand-edited profile: drawn and hit as the boy
    for (int i = 0; i < 6; ++i) screen.powerUpImg[1][i][0] = picture(90, 90);
    pointer.x = 200;
    pointer.y = 700;
    press();
    level->powerUp[0] = 20;
    screen._updatePowerUpsOver();
    EXPECT_EQ(screen.overPowerUp, 0);
    EXPECT_EQ(screen.tryb, 0) << "not full: the click does nothing";
    level->powerUp[0] = 21;
    screen._updatePowerUpsOver();
    EXPECT_EQ(screen.tryb, 1);
    screen._updatePowerUpsOver();
    EXPECT_EQ(screen.tryb, 0) << "a second click disarms";
    EXPECT_EQ(level->powerUp[0], 21);
    screen.useBonus(0);
    level->powerUp[1] = 24;
    pointer.x = 300;
    screen._updatePowerUpsOver();
    EXPECT_EQ(screen.tryb, 3) << "another full tool slot switches the mode";
    EXPECT_EQ(level->powerUp[0], 21);
    screen.useBonus(7);
    screen.useBonus(-1);
    EXPECT_EQ(screen.tryb, 3);
    // Dims exist only for slots 0 to 5 by index here: index 7 gives null, and slot 3 sits at x
    // 460.
    EXPECT_EQ(screen.getPowerUpDim(0), nullptr);
    EXPECT_EQ(screen.getPowerUpDim(7), nullptr);
    EXPECT_EQ(screen.getPowerUpDim(3)->x, 460);
}

// From corner (0,0) the centre appears four times, once per diagonal, before the cells (1,1) and
// (2,2), nearest first. From (1,1) entries 4 to 7 are the four corners in a fixed order.
TEST_F(PowerUps, CrossFireStrikesTheDiagonalsNearestFirst) {
    auto cells = screen.createTilesListForCrossFireX(0, 0).toVector();
    std::vector<std::pair<int, int>> got;
    for (auto& t : cells) got.push_back({t->r, t->c});
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {2, 2}}));
    got.clear();
    for (auto& t : screen.createTilesListForCrossFireX(1, 1).toVector()) got.push_back({t->r, t->c});
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[4], std::make_pair(0, 0));
    EXPECT_EQ(got[5], std::make_pair(0, 2));
    EXPECT_EQ(got[6], std::make_pair(2, 2));
    EXPECT_EQ(got[7], std::make_pair(2, 0));
}

// The delays match the centre distance cut to whole milliseconds: one step 60·√2 ≈ 84.9 gives 84,
// and two steps ≈ 169.7 give 169.
TEST_F(PowerUps, CrossFireDestroysWithoutChargesAndCountsTheUse) {
    screen.tryb = 3;
    level->powerUp[1] = 24;
    press();
    screen.useCrossFireOnTile(cell(0, 0));
    EXPECT_EQ(screen.tryb, 0);
    EXPECT_EQ(level->powerUp[1], 0);
    EXPECT_EQ(screen.bonusUse[1], 1);
    EXPECT_EQ(players.profile->powerUpsUse[1], 1);
    EXPECT_EQ(chip(0, 0)->destroyType, 4);
    EXPECT_EQ(chip(0, 1)->destroyType, 0) << "off the diagonal";
    EXPECT_EQ(chip(2, 0)->destroyType, 0);
    // Two diagonal steps of 60-pixel cells: about 169 ms after the click.
    EXPECT_EQ(chip(2, 2)->startTime - hb->clockMs, 169);
    EXPECT_EQ(chip(1, 1)->startTime - hb->clockMs, 84);
}

// All cells are shrunk to a zero size, and both generators must then add no particle to the list.
TEST_F(PowerUps, CrossFireParticlesNeedCellsWithASize) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) cell(r, c)->dim->x = cell(r, c)->dim->y = 0;
    const int before = particlesList->count();
    screen.GenerateCrossParticles(1, 1, 1, 1, 0.05f);
    screen.GenerateCrossParticlesMale(1, 1, 1, 1, 0.05f);
    EXPECT_EQ(particlesList->count(), before);
}

// The first call has no press and leaves mode 1 armed. The pressed call lowers the chest from 2 to
// 1, keeps the chip, disarms and empties slot 0. It also counts one use both on the screen and in
// the profile.
TEST_F(PowerUps, HammerLowersAChestAndSpendsTheCharge) {
    cell(1, 1)->chest = 2;
    screen.tryb = 1;
    level->powerUp[0] = 21;
    screen.useHammerOnTile(cell(1, 1));
    EXPECT_EQ(screen.tryb, 1) << "no press, no action";
    press();
    screen.useHammerOnTile(cell(1, 1));
    EXPECT_EQ(cell(1, 1)->chest, 1);
    EXPECT_NE(cell(1, 1)->chip, nullptr);
    EXPECT_EQ(screen.tryb, 0);
    EXPECT_EQ(level->powerUp[0], 0);
    EXPECT_EQ(screen.bonusUse[0], 1);
    EXPECT_EQ(players.profile->powerUpsUse[0], 1);
}

// The hook counts only awards for slot 5. Shuffle through useBonus(3) empties slot 3 and counts
// only in the profile, never in bonusUse, and it leaves the armed mode alone.
TEST_F(PowerUps, VanishColourTakesEveryChipOfTheKindAndShuffleCountsOnlyTheProfile) {
    int awards = 0;
    levelScreenLinks.powerUpAward = [&](int slot) { awards += slot == 5 ? 1 : 0; };
    screen.tryb = 2;
    level->powerUp[5] = 36;
    press();
    screen.useVanishOnTile(cell(0, 0));
    EXPECT_EQ(cell(0, 0)->chip, nullptr) << "the three chips of kind 1 leave";
    EXPECT_EQ(cell(1, 2)->chip, nullptr);
    EXPECT_EQ(cell(2, 1)->chip, nullptr);
    EXPECT_NE(cell(0, 1)->chip, nullptr);
    EXPECT_EQ(screen.bonusUse[5], 1);
    EXPECT_EQ(players.profile->powerUpsUse[5], 1);
    EXPECT_EQ(awards, 1);
    EXPECT_TRUE(screen.vanishList.empty());

    level->powerUp[3] = 30;
    screen.tryb = 1;
    screen.useBonus(3);
    EXPECT_EQ(screen.tryb, 1) << "an armed tool stays armed";
    EXPECT_EQ(level->powerUp[3], 0);
    EXPECT_EQ(screen.bonusUse[3], 0);
    EXPECT_EQ(players.profile->powerUpsUse[3], 1);
}

// useBonus(4) arms mode 4 before the slot is even filled. The pressed click then marks at least
// one chip REPLACE and leaves vanishList empty.
TEST_F(PowerUps, ChangeSomeTurnsItsSelectionIntoTheClickedKind) {
    screen.useBonus(4);
    ASSERT_EQ(screen.tryb, 4);
    level->powerUp[4] = 33;
    press();
    screen.useZamienOnTile(cell(0, 0));
    EXPECT_EQ(screen.tryb, 0);
    EXPECT_EQ(screen.bonusUse[4], 1);
    int changing = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) changing += chip(r, c)->state == "REPLACE" ? 1 : 0;
    EXPECT_GT(changing, 0);
    EXPECT_TRUE(screen.vanishList.empty());
}

// A run lasts 190 ms. draw returns 0 while running and 1 once done. A strike adds two bolts at
// once and two more at each 50 ms, and startX moves to the last struck cell. An empty chip list
// finishes on its first draw.
TEST_F(PowerUps, LightningStrikesEvery50MsAndEndsWhenItsBoltsAreDark) {
    platform::TList<TChip> chips;
    const TChipPtr first = chip(0, 0);
    chips.addLast(chip(0, 0));
    chips.addLast(chip(2, 2));
    auto run = CreateLightning(465, 720, chips);
    EXPECT_EQ(run->life, 190);
    EXPECT_EQ(run->draw(), 0);
    EXPECT_EQ(run->lightnings.count(), 2) << "the first strike comes at once";
    hb->clockMs += 49;
    run->draw();
    EXPECT_EQ(run->lightnings.count(), 2);
    hb->clockMs += 1;
    run->draw();
    EXPECT_EQ(run->lightnings.count(), 4);
    EXPECT_EQ(run->startX, static_cast<int>(cell(2, 2)->dim->x));
    int result = 0;
    for (int n = 0; n < 200 && result == 0; ++n) {
        hb->clockMs += 17;
        result = run->draw();
    }
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(first->state == "DESTROY" || cell(0, 0)->chip != first) << "a struck chip goes";
    EXPECT_EQ(CreateLightning(0, 0, platform::TList<TChip>())->draw(), 1) << "nothing to strike";
}

// A 100-pixel bolt with step 0.125 splits into 11 segments, and each segment starts on the
// previous one's end point. A zero-length bolt keeps one segment with finite angles; after a draw,
// e is 1 and CountAlpha(0) is 0.
TEST_F(PowerUps, BoltsRunExactlyBetweenTheirEndsAndAZeroLengthBoltIsOneSegment) {
    auto bolt = CreateLightningBolt(10, 20, 110, 20, 0.125f, 0, 255, 0, 100, nullptr);
    ASSERT_EQ(bolt->lines.size(), 11u);
    EXPECT_FLOAT_EQ(bolt->lines.front()->p1->x, 10);
    EXPECT_FLOAT_EQ(bolt->lines.front()->p1->y, 20);
    EXPECT_FLOAT_EQ(bolt->lines.back()->p2->x, 110);
    EXPECT_FLOAT_EQ(bolt->lines.back()->p2->y, 20);
    for (size_t k = 1; k < bolt->lines.size(); ++k) EXPECT_EQ(bolt->lines[k]->p1, bolt->lines[k - 1]->p2);

    auto dot = CreateLightningBolt(50, 50, 50, 50, 0.125f, 0, 255, 0, 0, nullptr);
    ASSERT_EQ(dot->lines.size(), 1u);
    EXPECT_TRUE(std::isfinite(dot->rot));
    EXPECT_TRUE(std::isfinite(dot->lines[0]->rot));
    hb->clockMs += 1;
    dot->draw();
    EXPECT_FLOAT_EQ(dot->e, 1);
    EXPECT_FLOAT_EQ(dot->CountAlpha(0), 0) << "never lit";
}

}  // namespace
