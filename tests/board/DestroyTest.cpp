// A chip's destruction step by step: its delay, the one-time payout of a match
// (score, power-up charges, bonus effect, tile hit) against the typed payout of
// an effect, a pending change holding it back, the hand-over to a debris
// piece, and the flight to another cell.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "framework/gui/Dim.h"

using namespace boardtest;

namespace {

class DestroyTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        platform::globalRandom().setState(4660);
        hb->present();  // the clock past 0, where the first payout step is due
        boardLinks.flyingRes = [this](int, int, const TChipDataPtr& kind, int slot, int) {
            charges.push_back({kind ? kind->id : 0, slot});
        };
    }
    // Frames of the chip's own cell until it leaves it; -1 past the limit.
    int framesToGo(const TTilePtr& t, int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            t->updateChip();
            hb->present();
            if (!t->chip) return n;
        }
        return -1;
    }
    std::vector<std::pair<int, int>> charges;  // kind id, slot
};

}  // namespace

TEST_F(DestroyTest, ADelayedDestructionKeepsItsLookThenShrinksForTwentyFrames) {
    bind({{"1"}, {"2"}});
    auto ch = chip(0, 0);
    const int start = platform::millisecs();
    ch->destroy(300);
    int waiting = 0;
    while (platform::millisecs() < start + 300) {
        cell(0, 0)->updateChip();
        hb->present();
        ASSERT_EQ(ch->s, 1.0f);
        ASSERT_EQ(ch->a, 1.0f);
        ++waiting;
    }
    EXPECT_EQ(waiting, 18);  // 300 ms of 1000/60 ms frames
    EXPECT_EQ(framesToGo(cell(0, 0)), 20);
}

TEST_F(DestroyTest, AMatchPaysEverythingOnTheFirstFrameAnEffectOnlyHitsTheCell) {
    struct Case {
        const char* name;
        const char* kind;
        int type;
        const char* state;
        int score, charges, fired, tile;
    };
    const Case cases[] = {
        {"match: score, both slots charged, tile hit", "2", 0, "NORMAL", 50, 2, 0, 2},
        {"match of a bonus chip fires it", "104", 0, "NORMAL", 50, 0, 1, 2},
        {"cross fire: no score, no charge, tile hit", "2", 4, "NORMAL", 0, 0, 0, 2},
        {"cross fire fires a bonus chip in play", "104", 4, "NORMAL", 0, 0, 1, 2},
        {"cross fire fires no bonus chip outside play", "104", 4, "WIN", 0, 0, 0, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind({{"3"}, {k.kind}});
        charges.clear();
        level->score = 0;
        level->powerUpId[1] = 2;
        level->powerUpId[4] = 2;
        screen.state = k.state;
        auto ch = chip(0, 0);
        ch->cd->ileRazy = 0;
        ch->setDestroyType(k.type);
        ch->destroy(0);
        cell(0, 0)->updateChip();
        EXPECT_LT(ch->s, 1.3f);  // hardly shrunk yet
        EXPECT_GT(ch->s, 0.0f);
        EXPECT_EQ(level->score, k.score);
        EXPECT_EQ(static_cast<int>(charges.size()), k.charges);
        if (k.charges == 2) {
            EXPECT_EQ(charges[0], std::make_pair(2, 1));
            EXPECT_EQ(charges[1], std::make_pair(2, 4));
        }
        EXPECT_EQ(ch->cd->ileRazy, k.fired);
        EXPECT_EQ(cell(0, 0)->kindId(), k.tile);
        EXPECT_EQ(framesToGo(cell(0, 0)), 19);
        EXPECT_EQ(level->score, k.score);  // paid once
        EXPECT_EQ(cell(0, 0)->kindId(), k.tile);
    }
}

TEST_F(DestroyTest, AnEffectPaysACoinOutAtOnce) {
    bind({{"1 1"}, {"56 2"}});
    auto coin = chip(0, 0);
    coin->setDestroyType(5);
    coin->destroy(0);
    cell(0, 0)->updateChip();
    EXPECT_EQ(screen.coinsPaid, (std::vector<TTilePtr>{cell(0, 0)}));  // the level screen takes it
    EXPECT_EQ(level->score, 0);
}

TEST_F(DestroyTest, APendingChangeHoldsTheDestructionBack) {
    bind({{"1"}, {"2"}});
    auto ch = chip(0, 0);
    ch->destroy(0);
    ch->changeTo(board->getChipData(5), 0);
    int frames = 0;
    while (ch->docelowyChip && frames < 100) {
        ASSERT_EQ(level->score, 0);
        cell(0, 0)->updateChip();
        ++frames;
    }
    EXPECT_EQ(frames, 20);  // twenty steps of 0.05 pass 1 in 32-bit floats
    EXPECT_EQ(ch->kindId(), 5);
    // The delay has passed: the destruction starts in the frame the change ends.
    EXPECT_EQ(level->score, 50);
    EXPECT_EQ(framesToGo(cell(0, 0)), 19);
    EXPECT_EQ(level->score, 50);
    // A chip already changing refuses the destroy call.
    bind({{"1"}, {"2"}});
    chip(0, 0)->changeTo(board->getChipData(5), 0);
    chip(0, 0)->destroy(0);
    EXPECT_TRUE(chip(0, 0)->state.empty());
}

TEST_F(DestroyTest, AChipForDebrisKeepsItsSizeAndBecomesAPieceInOneFrame) {
    bind({{"1"}, {"2"}});
    std::vector<TTilePtr> pieces;
    boardLinks.createOdpad = [&](const TTilePtr& t, int) {
        pieces.push_back(t);
        return std::shared_ptr<TOdpad>();
    };
    auto ch = chip(0, 0);
    ch->toOdpad = 1;
    ch->eCount = 2;  // its latch still swings
    ch->destroy(0);
    cell(0, 0)->updateChip();
    EXPECT_EQ(ch->s, 1.0f);
    EXPECT_TRUE(pieces.empty());
    ch->eCount = 0;
    cell(0, 0)->updateChip();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], cell(0, 0));
    EXPECT_EQ(ch->s, 0.0f);
    EXPECT_EQ(ch->a, 0.0f);
    EXPECT_FALSE(cell(0, 0)->chip);
}

TEST_F(DestroyTest, AFlightBendsOverOrUnderAndEndsOnTheTarget) {
    bind({{"1 1 1"}, {"2 . ."}});
    auto ch = chip(0, 0);
    ch->flyToTile(cell(0, 2));
    ASSERT_TRUE(ch->mDim->y == 0.0f || ch->mDim->y == 600.0f);
    EXPECT_EQ(ch->mDim->x, static_cast<float>(static_cast<int>(cell(0, 1)->dim->x)));
    float farthest = 0;
    int frames = 0;
    while (ch->docelowyTile && frames < 100) {
        ch->update();
        farthest = std::max(farthest, std::abs(ch->adY));
        ++frames;
    }
    EXPECT_EQ(frames, 34);
    EXPECT_EQ(ch->tile, cell(0, 2));
    EXPECT_EQ(ch->adx, 0.0f);
    EXPECT_EQ(ch->adY, 0.0f);
    EXPECT_GT(farthest, 100.0f);  // it arcs toward its control point
}
