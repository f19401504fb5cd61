// The chain finder on literal grids: the distance flood through the eight
// neighbours, the short search that stops at three chips, and the walk from
// the farthest chip back to the start whose list repeats every stepped-on
// chip (and ends with the start chip twice).
#include <gtest/gtest.h>

#include <functional>

#include "TypePlayFixture.h"
#include "board/ChainFinder.h"

using namespace boardtest;

namespace {

class ChainFinderTest : public TypePlayFixture {
protected:
    std::string walk(int r, int c) { return where(board->getMatchedChipsChain(cell(r, c))); }
    std::string flood(int r, int c) { return where(board->getMatchedChipsChainSmall(cell(r, c))); }
};

using Rows = std::vector<std::string>;
const Rows k3x3 = {"1 1 1", "1 1 1", "1 1 1"};
const Rows kFlat = {"0 0 0", "0 0 0", "0 0 0"};

}  // namespace

TEST_F(ChainFinderTest, WalkFromTheFarthestChipWithItsRepeats) {
    struct Case {
        const char* name;
        Grid grid;
        int r, c;
        const char* walk;   // the hint list
        const char* flood;  // the short search
        std::function<void()> tweak;
    };
    const Case cases[] = {
        {"a lone chip", {k3x3, {"2 3 .", ". . .", ". . ."}}, 0, 0, "0,0", "0,0", nullptr},
        {"two touching chips: the other, then the start twice", {k3x3, {"2 2 3", ". . .", ". . ."}}, 0, 0,
         "0,1 0,0 0,0", "0,0 0,1", nullptr},
        {"a row of three from its left end", {k3x3, {"2 2 2", ". . .", ". . ."}}, 0, 0, "0,2 0,1 0,1 0,0 0,0",
         "0,0 0,1 0,2", nullptr},
        {"a row of three from its middle: the left end is reached first", {k3x3, {"2 2 2", ". . .", ". . ."}}, 0,
         1, "0,0 0,1 0,1", "0,1 0,0 0,2", nullptr},
        {"an L of touching chips from its corner leaves the third out", {k3x3, {"2 2 .", "2 . .", ". . ."}}, 0, 0,
         "0,1 0,0 0,0", "0,0 0,1 1,0", nullptr},
        {"an L from the right arm", {k3x3, {"2 2 .", "2 . .", ". . ."}}, 0, 1, "0,0 0,1 0,1", "0,1 0,0 1,0",
         nullptr},
        {"an L from below: sideways, back onto the far end, then down", {k3x3, {"2 2 .", "2 . .", ". . ."}}, 1, 0,
         "0,0 0,1 0,1 0,0 0,0 1,0 1,0", "1,0 0,0 0,1", nullptr},
        {"a 3x3 block from its top-left cell", {k3x3, {"4 4 4", "4 4 4", "4 4 4"}}, 0, 0, "0,2 0,1 0,1 0,0 0,0",
         "0,0 0,1 1,0 1,1", nullptr},
        {"diagonal neighbours join", {k3x3, {"2 3 .", "3 2 .", ". . 2"}}, 0, 0, "2,2 1,1 1,1 0,0 0,0",
         "0,0 1,1 2,2", nullptr},
        {"a chest cell is never entered",
         {k3x3, {"2 2 2", ". . .", ". . ."}, kFlat, {"0 1 0", "0 0 0", "0 0 0"}}, 0, 0, "0,0", "0,0", nullptr},
        {"a chained chip joins", {k3x3, {"2 2 .", ". . .", ". . ."}, {"0 2 0", "0 0 0", "0 0 0"}}, 0, 0,
         "0,1 0,0 0,0", "0,0 0,1", nullptr},
        {"a coin never joins", {k3x3, {"2 56 .", ". . .", ". . ."}}, 0, 0, "0,0", "0,0", nullptr},
        {"a chip about to change kind is never entered", {k3x3, {"2 2 2", ". . .", ". . ."}}, 0, 0, "0,0", "0,0",
         [this] { chip(0, 1)->docelowyChip = board->getChipData(3); }},
        {"a falling neighbour does not join", {k3x3, {"2 2 .", "2 . .", ". . ."}}, 0, 0, "1,0 0,0 0,0", "0,0 1,0",
         [this] { chip(0, 1)->state = "FALL-DOWN"; }},
        {"the start chip may be in any state", {k3x3, {"2 2 .", ". . .", ". . ."}}, 0, 0, "0,1 0,0 0,0",
         "0,0 0,1", [this] { chip(0, 0)->state = "DESTROY"; }},
        {"a puzzle chip at the start gives an empty list", {k3x3, {"23 23 23", ". . .", ". . ."}}, 0, 0, "", "",
         nullptr},
        {"an empty cell gives null", {k3x3, {". 2 2", ". . .", ". . ."}}, 0, 0, "null", "null", nullptr},
        {"a hole gives null", {{"0 1 1", "1 1 1", "1 1 1"}, {"2 2 2", ". . .", ". . ."}}, 0, 0, "null", "null",
         nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind(k.grid, "1 2 3 4 5 6", "CHAIN");
        if (k.tweak) k.tweak();
        EXPECT_EQ(walk(k.r, k.c), k.walk);
        EXPECT_EQ(flood(k.r, k.c), k.flood);
    }
}

TEST_F(ChainFinderTest, MarksAreDistancesAndTheWalkKeepsToThem) {
    // Five 2s in a fork: both far ends are three steps from the start, and
    // the walk comes back from the first reached along the fork, never
    // across the 3s.
    bind({{"1 1 1 1", "1 1 1 1", "1 1 1 1"}, {"2 3 3 2", "3 2 2 3", "3 3 3 2"}}, "1 2 3 4 5 6", "CHAIN");
    EXPECT_EQ(walk(0, 0), "0,3 1,2 1,2 1,1 1,1 0,0 0,0");
    // The start node is marked -1 for the walk, the others by distance.
    const auto& nodes = matchFinderC::nodes;
    EXPECT_EQ(nodes[0][0]->n, -1);
    EXPECT_EQ(nodes[1][1]->n, 2);
    EXPECT_EQ(nodes[1][2]->n, 3);
    EXPECT_EQ(nodes[0][3]->n, 4);
    EXPECT_EQ(nodes[2][3]->n, 4);
    EXPECT_EQ(nodes[0][1]->n, 0);
    // Both ends at distance 4: the first reached is the far end.
    EXPECT_EQ(matchFinderC::maxN, nodes[0][3]);
}

TEST_F(ChainFinderTest, AnEarlierListIsNotAlteredByALaterSearch) {
    bind({k3x3, {"2 2 2", "3 3 .", ". . ."}}, "1 2 3 4 5 6", "CHAIN");
    auto first = board->getMatchedChipsChain(cell(0, 0));
    const std::string before = where(first);
    board->getMatchedChipsChain(cell(1, 0));
    board->getMatchedChipsChainSmall(cell(0, 1));
    EXPECT_EQ(where(first), before);
    EXPECT_EQ(walk(0, 0), before);
}

TEST_F(ChainFinderTest, MovesLeftAndTheHintInTheChainType) {
    struct Case {
        const char* name;
        Grid grid;
        int left, size, r, c;
    };
    const Case cases[] = {
        // The L's third chip gives the longest walk, though it names only three chips.
        {"the longest list wins", {{"1 1 1 1", "1 1 1 1"}, {"2 2 3 3", "2 4 3 5"}}, 1, 7, 1, 0},
        // Two touching chips make a hint of 3 entries but no move.
        {"two chips: a hint but no move", {{"1 1 1"}, {"2 2 3"}}, 0, 3, 0, 0},
        {"nothing touches", {{"1 1 1"}, {"2 3 2"}}, 0, 0, -1, -1},
        {"a chest cell is no start", {{"1 1 1"}, {"2 2 2"}, {}, {"1 0 0"}}, 0, 3, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind(k.grid, "1 2 3 4 5 6", "CHAIN");
        EXPECT_EQ(board->_MatchLeft_short(), k.left);
        auto best = board->_noMatchLeft();
        ASSERT_TRUE(best);
        EXPECT_EQ(best->maxMatch, k.size);
        EXPECT_EQ(best->zaznaczone.count(), k.size);
        if (k.r < 0) {
            EXPECT_FALSE(best->tile1);
        } else {
            EXPECT_EQ(best->tile1, cell(k.r, k.c));
            // The list ends on the chip of the hinted cell, twice when it has more than one entry.
            EXPECT_EQ(best->zaznaczone.last(), chip(k.r, k.c));
        }
    }
}
