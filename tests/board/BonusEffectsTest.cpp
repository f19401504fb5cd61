// The board-wide bonus effects on literal grids: which cells each effect
// reaches, with which delay and outcome (destroy, shake, flight, chest or
// chain hit, coin payout), the random draws they make, and what a firing
// bonus chip adds (sound levels, blasts, beams and rings).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BonusFixture.h"
#include "board/Chip.h"
#include "framework/gui/Dim.h"

using namespace boardtest;

namespace {

using Rows = std::vector<std::string>;

const Rows kFull7 = {"1 1 1 1 1 1 1", "1 1 1 1 1 1 1", "1 1 1 1 1 1 1", "1 1 1 1 1 1 1",
                     "1 1 1 1 1 1 1", "1 1 1 1 1 1 1", "1 1 1 1 1 1 1"};
const Rows kChips7 = {"1 2 3 4 5 6 1", "2 3 4 5 6 1 2", "3 4 5 6 1 2 3", "4 5 6 1 2 3 4",
                      "5 6 1 2 3 4 5", "6 1 2 3 4 5 6", "1 2 3 4 5 6 1"};

struct Flight {
    int r, c, x, y, delay, outward;
    float distance, angle;
};

class BonusEffectsTest : public BonusFixture {
protected:
    void SetUp() override {
        BonusFixture::SetUp();
        boardLinks.createFlyingChip = [this](const TTilePtr& t, int x, int y, float d, float a, int delay, int out) {
            flights.push_back({t->r, t->c, x, y, delay, out, d, a});
        };
    }
    // Per cell: the destroy delay of a chip the effect destroyed, "." else.
    Rows destroyDelays() {
        Rows out;
        for (int r = 0; r < level->rows; ++r) {
            std::string row;
            for (int c = 0; c < level->cols; ++c) {
                if (c) row += ' ';
                auto ch = chip(r, c);
                row += (ch && ch->state == "DESTROY") ? std::to_string(ch->startTime - now()) : ".";
            }
            out.push_back(row);
        }
        return out;
    }
    std::vector<Flight> flights;
};

}  // namespace

TEST_F(BonusEffectsTest, ABombDestroysItsSquareWithDelaysGrowingWithDistance) {
    struct Case {
        const char* name;
        int r, c, radius;
        Rows delays;
    };
    const Case cases[] = {
        {"radius 1: the full 3 x 3 square", 3, 3, 1,
         {". . . . . . .", ". . . . . . .", ". . 70 50 70 . .", ". . 50 0 50 . .", ". . 70 50 70 . .",
          ". . . . . . .", ". . . . . . ."}},
        {"radius 2: 21 cells, corners left out", 3, 3, 2,
         {". . . . . . .", ". . 111 100 111 . .", ". 111 70 50 70 111 .", ". 100 50 0 50 100 .",
          ". 111 70 50 70 111 .", ". . 111 100 111 . .", ". . . . . . ."}},
        {"radius 3 at a corner: clipped to the board", 0, 0, 3,
         {"0 50 100 150 . . .", "50 70 111 158 . . .", "100 111 141 180 . . .", "150 158 180 . . . .",
          ". . . . . . .", ". . . . . . .", ". . . . . . ."}},
        {"radius 0: the centre only", 6, 6, 0,
         {". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
          ". . . . . . .", ". . . . . . 0"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind({kFull7, kChips7});
        board->BOMB(k.r, k.c, k.radius);
        EXPECT_EQ(destroyDelays(), k.delays);
        // Each hit cell bursts (kind 3) from its own delay on, 300 ms long.
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 7; ++c) {
                auto ch = chip(r, c);
                if (ch->state != "DESTROY") {
                    EXPECT_TRUE(cell(r, c)->specState.empty());
                    continue;
                }
                EXPECT_EQ(ch->destroyType, 5);
                EXPECT_EQ(cell(r, c)->specState, "DESTROY");
                EXPECT_EQ(cell(r, c)->destrType, 3);
                EXPECT_EQ(cell(r, c)->destroyTime, ch->startTime);
                EXPECT_EQ(cell(r, c)->destroyUseTime, ch->startTime + 300);
            }
    }
}

TEST_F(BonusEffectsTest, ABombTakesAChestLevelPaysACoinAndFinishesABonusChange) {
    bind({{"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "56 5 6", "2 3 4"}, {}, {"2 . .", ". . .", ". . ."}});
    auto chested = chip(0, 0);
    chip(2, 2)->changeTo(board->getBonusChipData(104), 0);
    chip(2, 1)->changeTo(board->getChipData(6), 0);
    board->BOMB(1, 1, 1);
    EXPECT_EQ(cell(0, 0)->chest, 1);  // one level off, its chip untouched
    EXPECT_EQ(chested->state, "");
    EXPECT_TRUE(cell(0, 0)->specState.empty());
    EXPECT_EQ(screen.coinsPaid, (std::vector<TTilePtr>{cell(1, 0)}));  // paid out, not destroyed
    EXPECT_EQ(chip(1, 0)->state, "");
    EXPECT_EQ(chip(2, 2)->kindId(), 104);  // became the bonus at once and is destroyed
    EXPECT_EQ(chip(2, 2)->state, "DESTROY");
    EXPECT_EQ(chip(2, 1)->state, "");  // a change into an ordinary kind survives
    EXPECT_TRUE(chip(2, 1)->docelowyChip);
}

TEST_F(BonusEffectsTest, WavesHitTheirArmsAtAHundredMillisecondsPerCellAndShakeFirst) {
    bind({{"1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1", "1 1 1 1 . 1 1 1 1"},
          {"1 2 3 4 5 6 1 2 3", "2 3 4 5 6 1 2 3 4", "3 4 5 6 . 2 3 4 5"}});
    const int32_t before = platform::globalRandom().state();
    board->CROSS_HORIZONTAL(1, 4, 3);
    EXPECT_EQ(destroyDelays(), (Rows{". . . . . . . . .", ". 300 200 100 . 100 200 300 .", ". . . . . . . . ."}));
    // Each ordinary chip draws its shake side (1: +8, 2: -8), in visiting
    // order: left, then right, per distance.
    const int32_t after = platform::globalRandom().state();
    platform::globalRandom().setState(before);
    const int order[6] = {3, 5, 2, 6, 1, 7};
    for (int col : order) {
        auto ch = chip(1, col);
        SCOPED_TRACE(col);
        EXPECT_EQ(ch->shakePower, platform::Rand(1, 2) == 1 ? 8.0f : -8.0f);
        EXPECT_EQ(ch->eCount, 7);
        EXPECT_EQ(ch->trSpeed, 0.3f);
        EXPECT_EQ(ch->toOdpad, 1);
        EXPECT_EQ(ch->trzasStartTime - now(), (ch->startTime - now()) / 2);
        EXPECT_TRUE(ch->tile->specState.empty());  // waves schedule no tile burst
    }
    EXPECT_EQ(platform::globalRandom().state(), after);  // one draw per shaken chip, no more

    // Vertical, clipped at the board's edge, an empty cell makes nothing and a
    // bonus chip goes at once without a shake.
    bind({{"1", "1", "1", "1", "1"}, {"1", "104", "3", "4", "."}});
    board->CROSS_VERTICAL(2, 0, 3);
    EXPECT_EQ(destroyDelays(), (Rows{"200", "0", ".", "100", "."}));
    EXPECT_EQ(chip(1, 0)->eCount, 0);
    EXPECT_EQ(chip(1, 0)->toOdpad, 0);

    // Reach 0 visits nothing.
    bind({{"1 1 1"}, {"1 2 3"}});
    board->CROSS_HORIZONTAL(0, 1, 0);
    EXPECT_EQ(destroyDelays(), (Rows{". . ."}));
}

TEST_F(BonusEffectsTest, CrossFakeEmptiesTheCellAndLeavesAChiplessDebrisPieceStartingLater) {
    bind({{"1 1"}, {"107 2"}});
    int askedDelay = -1;
    // The board only holds the piece (its looks are the effects', tests/play):
    // any distinct pointer shows that the cell keeps the one it was given.
    auto owner = std::make_shared<int>(0);
    std::shared_ptr<TOdpad> piece(owner, reinterpret_cast<TOdpad*>(owner.get()));
    boardLinks.createOdpadFake = [&](const TTilePtr&, int delay) {
        askedDelay = delay;
        return piece;
    };
    testing::internal::CaptureStdout();
    board->CROSS_FAKE(cell(0, 0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "FAKE - 0, 0\n");
    EXPECT_FALSE(cell(0, 0)->chip);
    EXPECT_EQ(askedDelay, 1000);
    EXPECT_EQ(cell(0, 0)->_odpad, piece);
    cell(0, 0)->_odpad = nullptr;
}

TEST_F(BonusEffectsTest, SuckPullsItsSquareTenMillisecondsApartAndSkipsChainedChips) {
    bind({{"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "4 101 56", "104 . 6"}, {". 1 .", ". . .", ". . ."}});
    board->SUCK(1, 1, 1);
    const int cx = static_cast<int>(cell(1, 1)->dim->x);
    const int cy = static_cast<int>(cell(1, 1)->dim->y);
    // (0,1) is chained: it stays, one level less, and takes no turn; the
    // centre's own bonus chip, the coin and the bonus chip do not fly.
    struct Want {
        int r, c, delay;
        float angle;
    };
    const Want want[] = {{0, 0, 0, -135}, {0, 2, 10, -45}, {1, 0, 20, 180}, {2, 2, 30, 45}};
    ASSERT_EQ(flights.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(flights[i].r, want[i].r);
        EXPECT_EQ(flights[i].c, want[i].c);
        EXPECT_EQ(flights[i].delay, want[i].delay);
        EXPECT_EQ(flights[i].x, cx);
        EXPECT_EQ(flights[i].y, cy);
        EXPECT_EQ(flights[i].outward, 0);
        EXPECT_NEAR(flights[i].angle, want[i].angle, 1.0f);
        const float side = (want[i].r == 1 || want[i].c == 1) ? 60.0f : std::sqrt(7200.0f);
        EXPECT_NEAR(flights[i].distance, side, 1.0f);
    }
    EXPECT_EQ(cell(0, 1)->chain, 0);
    EXPECT_EQ(chip(0, 1)->state, "");
    EXPECT_EQ(screen.coinsPaid, (std::vector<TTilePtr>{cell(1, 2)}));
    EXPECT_EQ(chip(2, 0)->state, "DESTROY");
    EXPECT_EQ(chip(2, 0)->startTime, now());
}

TEST_F(BonusEffectsTest, RotateSendsTheArmsOutwardTestingChainBeforeBonusAndChest) {
    bind({{"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"},
          {"1 2 3 4 5", "2 3 104 5 1", "104 4 110 6 2", "4 5 6 1 2", "5 6 1 2 3"},
          {". . . . .", ". . 1 . .", ". . . . .", ". . . . .", ". . . . ."},
          {". . . . .", ". . . . .", ". . . . .", ". . 1 . .", ". . . . ."}});
    board->ROTATE(2, 2, 2);
    // k = 1: right, left, below, above; then k = 2.
    // (2,1) flies; (2,3) flies; (3,2) has a chest; (1,2) is a chained bonus chip.
    // k = 2: (2,4) flies, (2,0) is a bonus chip, (4,2) and (0,2) fly.
    struct Want {
        int r, c, delay;
    };
    const Want want[] = {{2, 3, 150}, {2, 1, 150}, {2, 4, 300}, {4, 2, 300}, {0, 2, 300}};
    ASSERT_EQ(flights.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(flights[i].r, want[i].r);
        EXPECT_EQ(flights[i].c, want[i].c);
        EXPECT_EQ(flights[i].delay, want[i].delay);
        EXPECT_EQ(flights[i].outward, 1);
        EXPECT_EQ(cell(want[i].r, want[i].c)->waitForEraseByRotate, 1);
    }
    EXPECT_EQ(cell(3, 2)->chest, 0);
    EXPECT_EQ(chip(3, 2)->state, "");
    EXPECT_EQ(cell(1, 2)->chain, 0);
    EXPECT_EQ(chip(1, 2)->state, "");  // the chain went first: the bonus chip stays
    EXPECT_EQ(chip(2, 0)->state, "DESTROY");
    EXPECT_EQ(chip(2, 2)->state, "");  // the centre is not visited
}

TEST_F(BonusEffectsTest, EffectsDoNothingWithoutTheFlyingChipLink) {
    boardLinks.createFlyingChip = nullptr;
    bind({{"1 1 1"}, {"1 101 2"}});
    board->SUCK(0, 1, 1);
    board->ROTATE(0, 1, 1);
    EXPECT_EQ(chipRows(), (Rows{"1 101 2"}));
    EXPECT_EQ(chip(0, 0)->state, "");
}

TEST_F(BonusEffectsTest, PowerUpComparesTheEffectNameExactly) {
    bind({{"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "4 104 5", "6 1 2"}});
    auto kind = std::make_shared<TChipData>(*board->getBonusChipData(104));
    kind->typ = "Bomb";
    chip(1, 1)->cd = kind;
    testing::internal::CaptureStdout();
    chip(1, 1)->POWERUP();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "POWER UP USED\n");
    EXPECT_EQ(kind->ileRazy, 1);
    EXPECT_EQ(chip(1, 1)->powerUpUsed, 1);
    EXPECT_EQ(destroyDelays(), (Rows{". . .", ". . .", ". . ."}));
    EXPECT_EQ(count() + blasts, 0);
    chip(0, 0)->cd = kind;
    chip(0, 0)->POWERUP();
    EXPECT_EQ(kind->ileRazy, 2);  // counted over every chip of the kind
}

TEST_F(BonusEffectsTest, BombLevelsGiveOneTwoOrThreeBlastsAndOtherIdsNone) {
    struct Case {
        int id, blasts;
    };
    const Case cases[] = {{104, 1}, {105, 2}, {106, 3}, {120, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        bind({{"1 1 1"}, {"1 2 3"}});
        clearParticles();
        auto kind = std::make_shared<TChipData>(*board->getBonusChipData(104));
        kind->id = k.id;
        kind->moc = 1;
        chip(0, 1)->cd = kind;
        chip(0, 1)->BONUS_BOMB();
        EXPECT_EQ(blasts, k.blasts);
        EXPECT_EQ(chip(0, 0)->state, "DESTROY");  // the board effect runs for every id
        EXPECT_EQ(chip(0, 2)->state, "DESTROY");
    }
}

TEST_F(BonusEffectsTest, CrossfireMakesBeamsAndRingsByLevelThenFiresBothWavesAndTheFake) {
    struct Case {
        int id, moc, particles, ringB;
    };
    const Case cases[] = {
        {107, 1, 4 + 121, 0},
        {108, 1, 4 + 121 + 73, 73},
        {109, 1, 4 + 121 + 73 + 73, 73},
        {115, 1, 0, 0},  // an id without a level: the board effects alone
        {107, 0, 4 + 121, 0},  // reach 0: particles and the fake, no cell hit
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        bind({{"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "4 5 6", "6 1 2"}});
        clearParticles();
        auto kind = std::make_shared<TChipData>(*board->getBonusChipData(107));
        kind->id = k.id;
        kind->typ = "CROSSFIRE";
        kind->moc = k.moc;
        chip(1, 1)->cd = kind;
        testing::internal::CaptureStdout();
        chip(1, 1)->POWERUP();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "POWER UP USED\nFAKE - 1, 1\n");
        EXPECT_EQ(count(), k.particles);
        int ringB = 0;
        for (const TBoardParticle& p : particles)
            if (p.delay >= 400 && p.delay <= 500) ++ringB;
        EXPECT_EQ(ringB, k.ringB);
        EXPECT_FALSE(cell(1, 1)->chip);
        const char* hit = k.moc ? "100" : ".";
        const std::string h(hit);
        EXPECT_EQ(destroyDelays(), (Rows{". " + h + " .", h + " . " + h, ". " + h + " ."}));
    }
}

TEST_F(BonusEffectsTest, EffectsChainABombFiresABonusChipInItsSquareOnceItsDelayHasRun) {
    bind({{"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"}, {"1 2 3 4 5", "2 104 105 1 2", "3 4 5 6 1"}});
    auto first = std::make_shared<TChipData>(*board->getBonusChipData(104));
    auto second = std::make_shared<TChipData>(*board->getBonusChipData(105));
    first->moc = second->moc = 1;
    chip(1, 1)->cd = first;
    auto reached = chip(1, 2);
    reached->cd = second;
    auto beyond = chip(1, 3);
    testing::internal::CaptureStdout();
    chip(1, 1)->destroy(0);
    cell(1, 1)->updateChip();
    EXPECT_EQ(first->ileRazy, 1);
    EXPECT_EQ(reached->startTime - now(), 50);
    EXPECT_EQ(beyond->state, "");
    int frames = 0;
    while (second->ileRazy == 0 && frames < 20) {
        frame();
        ++frames;
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(second->ileRazy, 1);
    EXPECT_EQ(frames, 4);  // past 50 ms on frames of 16.7 ms
    EXPECT_EQ(beyond->state, "DESTROY");

    // Outside play a bonus chip given a destroy type does not fire.
    bind({{"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"}, {"1 2 3 4 5", "2 104 105 1 2", "3 4 5 6 1"}});
    second->ileRazy = 0;
    chip(1, 1)->cd = first;
    chip(1, 2)->cd = second;
    testing::internal::CaptureStdout();
    chip(1, 1)->destroy(0);
    cell(1, 1)->updateChip();
    screen.state = "WIN";
    for (int i = 0; i < 30; ++i) frame();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(second->ileRazy, 0);
}
