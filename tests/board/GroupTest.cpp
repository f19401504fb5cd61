// The group type on literal grids: a press clears the group of touching
// chips under the pointer from three chips on, turns the pressed chip into a
// bonus chip from the bonus size on, fires a bonus chip alone, and the group
// under the pointer trembles faster the larger it is.
#include <gtest/gtest.h>

#include <cmath>

#include "TypePlayFixture.h"

using namespace boardtest;

namespace {

class GroupTest : public TypePlayFixture {
protected:
    void SetUp() override {
        TypePlayFixture::SetUp();
        recordGhosts();
        board->settings->group_bonusMatch = 4;
    }
    // Read as a chain level and switched to the group type: a group level's
    // reader turns coins, puzzle chips and kinds past the first five into the
    // first kind, and these grids mean what they show.
    void bindGroup(const Grid& g) {
        bind(g, "1 2 3 4 5 6", "CHAIN");
        board->matchType = 2;
    }
    void click(int r, int c) {
        press(r, c);
        release();
    }
};

using Rows = std::vector<std::string>;
const Rows k3x4 = {"1 1 1 1", "1 1 1 1", "1 1 1 1"};

}  // namespace

TEST_F(GroupTest, APressClearsTheGroupOrMakesABonus) {
    struct Case {
        const char* name;
        Grid grid;
        int r, c;
        int destroyed, chainBreaks, ghosts, size;  // size: the counted match, 0 for none
        bool kept;                                 // the pressed chip stays
    };
    const Case cases[] = {
        {"three in an L", {k3x4, {"2 2 3 4", "2 3 4 3", "4 5 5 6"}}, 0, 0, 3, 0, 0, 3, false},
        {"two are no group", {k3x4, {"2 2 3 4", "3 4 5 6", "4 5 6 3"}}, 0, 1, 0, 0, 0, 0, false},
        {"touching at a corner only", {k3x4, {"2 3 4 5", "3 2 5 4", "4 5 2 3"}}, 1, 1, 0, 0, 0, 0, false},
        {"coins never group", {k3x4, {"56 56 56 4", "3 4 5 6", "4 5 6 3"}}, 0, 1, 0, 0, 0, 0, false},
        {"a puzzle chip clears nothing", {k3x4, {"23 23 23 4", "3 4 5 6", "4 5 6 3"}}, 0, 0, 0, 0, 0, 0, false},
        {"the bonus size keeps the pressed chip", {k3x4, {"2 2 2 2", "3 4 5 6", "4 5 6 3"}}, 0, 2, 3, 0, 4, 4, true},
        {"a chained chip of a bonus group loses a level and stays",
         {k3x4, {"2 2 2 2", "3 4 5 6", "4 5 6 3"}, {"0 1 0 0"}}, 0, 0, 2, 1, 4, 4, true},
        {"a group turns corners", {k3x4, {"2 3 3 3", "2 2 2 3", "4 4 2 3"}}, 2, 2, 4, 0, 5, 5, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ghostOf.clear();
        flights.clear();
        bindGroup(k.grid);
        board->nextCoin = platform::millisecs() + 100000;
        const auto pressed = chip(k.r, k.c);
        const int tileBefore = cell(k.r, k.c)->kindId();
        click(k.r, k.c);
        EXPECT_EQ(inState("DESTROY"), k.destroyed);
        EXPECT_EQ(inState("DESTROY-CHAIN"), k.chainBreaks);
        EXPECT_EQ(ghostOf.size(), static_cast<size_t>(k.ghosts));
        EXPECT_EQ(level->log_iloscMatchy, k.size ? 1 : 0);
        EXPECT_EQ(level->log_zmatchowaneChipsy, k.size);
        EXPECT_EQ(level->highestMatch, k.size);
        // The play-log size counters are the swap and chain types' only.
        EXPECT_EQ(board->log_matches4 + board->log_matches5 + board->log_matches6 + board->log_matchesMore, 0);
        if (k.kept) {
            EXPECT_EQ(chip(k.r, k.c), pressed);
            EXPECT_EQ(pressed->state, "");
            ASSERT_EQ(flights.size(), static_cast<size_t>(k.ghosts));
            for (const auto& f : flights) EXPECT_EQ(f.to, pressed);
            // One hit on the pressed chip's cell, not two.
            EXPECT_EQ(cell(k.r, k.c)->kindId(), tileBefore);
        } else {
            EXPECT_TRUE(flights.empty());
        }
    }
}

TEST_F(GroupTest, ThePressedChipsCellTakesOneHit) {
    bindGroup({{"1 1 1 1", "1 1 1 1"}, {"2 2 2 2", "3 4 5 6"}});
    level->getTile(0, 1)->td = board->getTileData(3);
    board->nextCoin = platform::millisecs() + 100000;
    click(0, 1);
    EXPECT_EQ(cell(0, 1)->kindId(), 2);
    EXPECT_EQ(chip(0, 1)->state, "");
}

TEST_F(GroupTest, ABonusChipFiresAloneEvenAmongItsKind) {
    bindGroup({k3x4, {"104 104 104 2", "3 4 5 6", "4 5 6 3"}});
    click(0, 1);
    EXPECT_EQ(chip(0, 1)->state, "DESTROY");
    EXPECT_EQ(inState("DESTROY"), 1);
    EXPECT_EQ(level->log_iloscMatchy, 0);
}

TEST_F(GroupTest, TheCoinTimeRunsOnlyForAClearedGroup) {
    bindGroup({k3x4, {"2 2 3 4", "2 3 4 3", "4 5 5 6"}});
    const int due = platform::millisecs() - 1;
    board->nextCoin = due;
    click(2, 1);
    EXPECT_EQ(board->nextCoin, due);
    click(0, 0);
    EXPECT_GT(board->nextCoin, platform::millisecs() + 20000);
}

TEST_F(GroupTest, TheHoveredGroupTremblesFasterWhenLarger) {
    // A group of 10 2s, a group of 3 3s and a pair of 4s.
    bindGroup({{"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"}, {"2 2 2 2 2", "2 2 2 2 2", "3 3 3 4 4"}});
    auto swing = [&](int r, int c, int frames) {
        // The chip's swing over a few frames with the pointer on it.
        for (int rr = 0; rr < level->rows; ++rr)
            for (int cc = 0; cc < level->cols; ++cc) {
                chip(rr, cc)->shakeP = 0;
                chip(rr, cc)->dShakeP = 1;
            }
        pointAt(cell(r, c));
        for (int n = 0; n < frames; ++n) step();
        return chip(r, c)->shakeP;
    };
    // 0.2 x (0.1 x size) a frame.
    EXPECT_NEAR(swing(0, 0, 2), 2 * 0.2f, 1e-5);
    EXPECT_NEAR(swing(2, 1, 2), 2 * 0.06f, 1e-5);
    EXPECT_EQ(swing(2, 3, 2), 0.0f);
    // Only the hovered group trembles.
    swing(2, 0, 3);
    EXPECT_EQ(chip(0, 0)->shakeP, 0.0f);
    EXPECT_NEAR(chip(2, 2)->shakeP, 3 * 0.06f, 1e-5);
    // Not in another match type.
    board->matchType = 1;
    EXPECT_EQ(swing(0, 0, 2), 0.0f);
}

TEST_F(GroupTest, TheSharedPulseRunsToOneAndBack) {
    bindGroup({{"1 1 1"}, {"2 2 2"}});
    TChip::overPGroup = 0;
    TChip::dOverPGroup = 1;
    pointAt(cell(0, 0));
    for (int n = 0; n < 10; ++n) step();
    EXPECT_NEAR(TChip::overPGroup, 0.5f, 1e-4);
    for (int n = 0; n < 15; ++n) step();
    // Up at 1 within a frame or two of the 20th, then on its way down.
    EXPECT_EQ(TChip::dOverPGroup, 0.0f);
    EXPECT_GT(TChip::overPGroup, 0.7f);
    EXPECT_LT(TChip::overPGroup, 0.85f);
}

TEST_F(GroupTest, MatchTilesListClearsAListAsOneMatch) {
    bindGroup({k3x4, {"2 3 4 5", "3 4 5 6", "4 5 6 3"}});
    platform::TList<TChip> list;
    list.addLast(chip(0, 0));
    list.addLast(chip(1, 3));
    list.addLast(chip(2, 2));
    list.addLast(chip(2, 3));
    board->nextCoin = platform::millisecs() + 100000;
    board->matchTilesList(list);
    EXPECT_EQ(inState("DESTROY"), 4);
    EXPECT_EQ(level->highestMatch, 4);
    // An empty list destroys nothing but still runs the coin time.
    board->nextCoin = platform::millisecs() - 1;
    board->matchTilesList(platform::TList<TChip>());
    EXPECT_EQ(inState("DESTROY"), 4);
    EXPECT_GT(board->nextCoin, platform::millisecs());
}
