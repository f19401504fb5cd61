// The shuffle's flying pairs and the power-up actions by kind, by square and
// at random, on literal grids with a fixed random state.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "BonusFixture.h"
#include "board/Chip.h"
#include "board/M3Para.h"

using namespace boardtest;

namespace {

using Rows = std::vector<std::string>;

class ShuffleTest : public BonusFixture {
protected:
    // Every chip on a cell names that cell, and no chip is on two cells.
    void expectLinksConsistent() {
        // Raw pointers are enough to spot a chip linked on two cells, because insert returns false
        // on the second sighting.
        std::set<TChip*> seen;
        for (int r = 0; r < level->rows; ++r)
            for (int c = 0; c < level->cols; ++c) {
                auto ch = chip(r, c);
                if (!ch) continue;
                // Each chip's tile must be the cell it sits on, so the link holds in both
                // directions.
                EXPECT_EQ(ch->tile, cell(r, c)) << r << "," << c;
                EXPECT_TRUE(seen.insert(ch.get()).second) << "chip on two cells at " << r << "," << c;
            }
    }
    void runUntilPairsDone(int limit = 200) {
        // The loop is bounded, so a pair that never lands fails the check below instead of hanging
        // the test.
        for (int n = 0; n < limit && board->listaPar.count() > 0; ++n) frame();
        EXPECT_EQ(board->listaPar.count(), 0);
    }
    // Draws n integers from the given state, leaving the generator as it was.
    static std::vector<int> drawsFrom(int32_t state, int n, int lo, int hi) {
        auto& g = platform::globalRandom();
        // The state is restored afterwards, so previewing draws does not shift what the code under
        // test then draws.
        const int32_t keep = g.state();
        g.setState(state);
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(platform::Rand(lo, hi));
        g.setState(keep);
        return out;
    }
};

}  // namespace

// The starting cells of both pairs are recorded before any frame, so the exchange can be checked
// after landing.
TEST_F(ShuffleTest, PairsExchangeTheirCellsOnlyWhenBothHaveLanded) {
    bind({{"1 1 1", "1 1 1"}, {"1 2 3", "4 5 6"}});
    auto before = chipRows();
    board->SHUFFLE(2);
    ASSERT_EQ(board->listaPar.count(), 2);
    std::vector<std::pair<TChipPtr, TChipPtr>> pairs;
    std::map<TChip*, TTilePtr> from;
    board->listaPar.forEach([&](const std::shared_ptr<TM3Para>& p) {
        pairs.push_back({p->c1, p->c2});
        from[p->c1.get()] = p->c1->tile;
        from[p->c2.get()] = p->c2->tile;
    });
    int frames = 0;
    while (board->listaPar.count() > 0 && frames < 100) {
        EXPECT_EQ(chipRows(), before);  // cells keep their chips while the pairs fly
        frame();
        ++frames;
    }
    // Thirty-three frames of 0.03 reach only 0.99, so landing takes the 34th frame.
    EXPECT_EQ(frames, 34);  // progress 0.03 per frame: about 34 frames
    expectLinksConsistent();
    for (auto& [c1, c2] : pairs) {
        // Each starting cell now holds the other chip of its pair.
        EXPECT_EQ(from[c2.get()]->chip, c1);
        EXPECT_EQ(from[c1.get()]->chip, c2);
        EXPECT_EQ(c1->tileP, 0.0f);
    }
}

// With one chip on the board, the shuffle can only pair that chip with itself, so it flies back to
// its own cell.
TEST_F(ShuffleTest, OneChipAndAChipPairedWithItselfFlyBackToTheirOwnCell) {
    bind({{"1 1"}, {"3 ."}});
    auto only = chip(0, 0);
    board->SHUFFLE(3);
    ASSERT_EQ(board->listaPar.count(), 1);
    auto p = board->listaPar.first();
    EXPECT_EQ(p->c1, only);
    EXPECT_EQ(p->c2, only);
    EXPECT_EQ(only->docelowyTile, cell(0, 0));
    runUntilPairsDone();
    EXPECT_EQ(chip(0, 0), only);
    EXPECT_FALSE(chip(0, 1));
    expectLinksConsistent();

    // The pairing itself: the pending first chip stays in the list, so the
    // second draw may take it again.
    platform::TList<TChip> list;
    auto a = createChip(board->getChipData(1));
    list.addLast(a);
    auto pairs = board->createChipsRandomPaires(list, 1);
    ASSERT_EQ(pairs.count(), 1);
    EXPECT_EQ(pairs.first()->c1, a);
    EXPECT_EQ(pairs.first()->c2, a);
    // Once the pair is formed, its chip is removed from the list, which leaves the list empty.
    EXPECT_EQ(list.count(), 0);
    // An empty list makes no pair, yet draws once per turn.
    const int32_t s0 = platform::globalRandom().state();
    EXPECT_EQ(board->createChipsRandomPaires(list, 2).count(), 0);
    EXPECT_NE(platform::globalRandom().state(), s0);
}

// The candidates come in scan order, so a draw d picks order[d-1]. Both draws range over 1 to 4
// because the first pick stays in the list: draws of 2 and 2 would pair chip(0,1) with itself.
TEST_F(ShuffleTest, PairsFollowTheDrawsAndEachChipArcsOverOrUnderOnItsOwn) {
    bind({{"1 1 1 1"}, {"1 2 3 4"}});
    auto list = board->createChipsList();
    ASSERT_EQ(list.count(), 4);
    const auto d = drawsFrom(platform::globalRandom().state(), 2, 1, 4);
    std::vector<TChipPtr> order = {chip(0, 0), chip(0, 1), chip(0, 2), chip(0, 3)};
    auto pairs = board->createChipsRandomPaires(list, 1);
    ASSERT_EQ(pairs.count(), 1);
    EXPECT_EQ(pairs.first()->c1, order[d[0] - 1]);
    EXPECT_EQ(pairs.first()->c2, order[d[1] - 1]);
}

TEST_F(ShuffleTest, ASecondShuffleLeavesChipsStillInFlightOut) {
    bind({{"1 1", "1 1"}, {"1 2", "3 4"}});
    board->SHUFFLE(2);
    const int first = board->listaPar.count();
    // Ten frames leave the first pairs in mid-flight when the second shuffle runs.
    for (int i = 0; i < 10; ++i) frame();
    board->SHUFFLE(2);
    // No chip still flying in the first shuffle's pairs joins a second pair.
    EXPECT_GE(board->listaPar.count(), first);
    // A chip paired with itself is counted once, so a count of 2 means it joined two pairs.
    std::map<TChip*, int> pairsOf;
    board->listaPar.forEach([&](const std::shared_ptr<TM3Para>& p) {
        ++pairsOf[p->c1.get()];
        if (p->c2 != p->c1) ++pairsOf[p->c2.get()];
    });
    for (auto& [ch, n] : pairsOf) EXPECT_EQ(n, 1);
    runUntilPairsDone();
    expectLinksConsistent();
    // Once the pairs are done every chip is a candidate again.
    EXPECT_EQ(board->createChipsList().count(), 4);
}

TEST_F(ShuffleTest, AFallPassDoesNotRelinkAShuffledChipInFlight) {
    // A flies down to B's cell over an empty cell; B flies up to A's.
    bind({{"1", "1", "1"}, {"2", ".", "3"}});
    auto A = chip(0, 0);
    auto B = chip(2, 0);
    auto p = std::make_shared<TM3Para>();
    p->c1 = A;
    p->c2 = B;
    A->flyToTile(cell(2, 0));
    B->flyToTile(cell(0, 0));
    board->listaPar.addLast(p);
    // After one frame, A must still be linked at (0,0) and must not have dropped into the empty
    // cell below it.
    frame();
    EXPECT_EQ(chip(0, 0), A);  // still linked where it started
    EXPECT_FALSE(chip(1, 0));
    runUntilPairsDone();
    ASSERT_GT(settle(), 0);
    expectLinksConsistent();
    EXPECT_EQ(chip(2, 0), A);
    EXPECT_EQ(chip(1, 0), B);  // B landed in A's old cell, then fell
    EXPECT_FALSE(chip(0, 0));
}

// createChipsList takes the falling, chained and chest-covered chips and every kind shown, while
// createChipsList2 keeps only 56 and 104 here. A changing or destroying chip drops out of the
// first list too.
TEST_F(ShuffleTest, ShuffleCandidatesAndSpontaneousBonusCandidatesDiffer) {
    bind({{"1 1 1 1 1 1"}, {"1 23 56 104 5 6"}, {". . . . 1 ."}, {". . . . . 1"}});
    chip(0, 0)->setState("FALL-DOWN");
    // Takes the list by value and writes its kinds in list order, each followed by a space.
    auto listed = [](platform::TList<TChip> l) {
        std::string out;
        l.forEach([&](const TChipPtr& ch) { out += std::to_string(ch->kindId()) + " "; });
        return out;
    };
    EXPECT_EQ(listed(board->createChipsList()), "1 23 56 104 5 6 ");
    EXPECT_EQ(listed(board->createChipsList2()), "56 104 ");
    chip(0, 1)->changeTo(board->getChipData(2), 0);
    chip(0, 2)->destroy(0);
    EXPECT_EQ(listed(board->createChipsList()), "1 104 5 6 ");
}

// ------------------------------------------------------------ power-ups ----

TEST_F(ShuffleTest, PositionQueriesSkipHolesOffBoardAndEmptyCells) {
    // Tile 0 makes (0,1) a hole, and (1,1) is a cell without a chip.
    bind({{"1 0 1", "1 1 1"}, {"1 . 3", "4 . 6"}});
    EXPECT_EQ(board->getChipByPos(0, 0), chip(0, 0));
    EXPECT_FALSE(board->getChipByPos(0, 1));  // a hole
    EXPECT_FALSE(board->getChipByPos(1, 1));  // no chip
    EXPECT_FALSE(board->getChipByPos(-1, 0));
    EXPECT_FALSE(board->getChipByPos(0, 3));
    // A radius-0 square around the empty cell holds nothing; around (0,0) it holds just that
    // cell's chip.
    EXPECT_EQ(board->getChipsSQR(1, 1, 0).count(), 0);
    EXPECT_EQ(board->getChipsSQR(0, 0, 0).count(), 1);
    // Radius 1 around (0,1) spans rows -1 to 1 and columns 0 to 2. The row off the board, the hole
    // and the empty cell drop out, which leaves four chips, counted from 1 in scan order.
    auto sq = board->getChipsSQR(0, 1, 1);
    ASSERT_EQ(sq.count(), 4);
    EXPECT_EQ(sq.at(1), chip(0, 0));
    EXPECT_EQ(sq.at(4), chip(1, 2));
}

TEST_F(ShuffleTest, DestroyChipsLikeThisOneTakesAShareOfTheKindByLevel) {
    struct Case {
        const char* name;
        Rows chips;
        int level, destroyed;
    };
    const Case cases[] = {
        {"ten at level 1: three", {"1 1 1 1 1", "1 1 1 1 1"}, 1, 3},
        {"ten at level 2: five", {"1 1 1 1 1", "1 1 1 1 1"}, 2, 5},
        {"ten at level 3: all", {"1 1 1 1 1", "1 1 1 1 1"}, 3, 10},
        {"three at level 1: none", {"1 2 1 2 1", "2 2 2 2 2"}, 1, 0},
        {"level 4: none", {"1 1 1 1 1", "1 1 1 1 1"}, 4, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case rebinds the level, so destructions from earlier cases don't carry over.
        bind({{"1 1 1 1 1", "1 1 1 1 1"}, k.chips});
        board->destroyChipsLikeThisOne(cell(0, 0), k.level);
        int n = 0;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c)
                if (chip(r, c)->state == "DESTROY") {
                    ++n;
                    // Every destroyed chip is of kind 1, the kind at (0,0).
                    EXPECT_EQ(chip(r, c)->kindId(), 1);
                }
        EXPECT_EQ(n, k.destroyed);
    }
}

TEST_F(ShuffleTest, RandomDestroyChoosesWithoutRepeatsInTheDrawnOrder) {
    bind({{"1 1 1 1", "1 1 1 1", "1 1 1 1"}, {"1 2 3 4", "5 6 1 2", "3 4 5 6"}});
    // Power 3 destroys the whole board of twelve chips.
    board->destroyRandomChips(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(chip(r, c)->state, "DESTROY");

    bind({{"1 1 1 1", "1 1 1 1", "1 1 1 1"}, {"1 2 3 4", "5 6 1 2", "3 4 5 6"}});
    const int32_t s = platform::globalRandom().state();
    // Pools of 12, 11, ... chips: each draw counts in what is left.
    std::vector<int> pool;
    for (int i = 0; i < 12; ++i) pool.push_back(i);
    std::vector<int> expected;
    platform::globalRandom().setState(s);
    // Each draw picks a position among the chips not yet picked. If the first draw is 4, index 3
    // goes, and position 4 then names index 4, which is cell (1,0).
    for (int k = 0; k < 5; ++k) {
        const int a = platform::Rand(1, static_cast<int>(pool.size()));
        expected.push_back(pool[a - 1]);
        pool.erase(pool.begin() + (a - 1));
    }
    platform::globalRandom().setState(s);
    // Power 1 should destroy exactly the five indices that the replay picked.
    board->destroyRandomChips(1);
    std::set<int> hit;
    for (int i = 0; i < 12; ++i)
        if (chip(i / 4, i % 4)->state == "DESTROY") hit.insert(i);
    EXPECT_EQ(hit, std::set<int>(expected.begin(), expected.end()));
}

TEST_F(ShuffleTest, ActionsAroundACellRefuseAnEmptyCell) {
    bind({{"1 1 1", "1 1 1"}, {"1 . 1", "1 1 1"}});
    const int32_t s = platform::globalRandom().state();
    // An empty cell and a null cell both return 0 before drawing anything or touching a chip.
    EXPECT_EQ(board->destroyChipsLikeThisOne(cell(0, 1), 3), 0);
    EXPECT_EQ(board->changeChipsOnThisOne(cell(0, 1), 1), 0);
    EXPECT_EQ(board->destroyChipsLikeThisOne(nullptr, 3), 0);
    EXPECT_EQ(platform::globalRandom().state(), s);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            if (auto ch = chip(r, c)) {
                EXPECT_EQ(ch->state, "");
                EXPECT_FALSE(ch->docelowyChip);
            }
}

TEST_F(ShuffleTest, ChangeChipsOnThisOneTurnsTheSquareIntoTheCellsKind) {
    bind({{"1 1 1 1", "1 1 1 1"}, {"1 2 3 4", "5 6 1 2"}});
    // (1,3) is set to change to 8 first. Then the radius-1 square around (0,2), columns 1 to 3 of
    // both rows, is set to change into kind 3.
    chip(1, 3)->changeTo(board->getChipData(8), 0);
    board->changeChipsOnThisOne(cell(0, 2), 1);
    const Rows want = {". 3 3 3", ". 3 3 8"};  // a chip already changing ignores it
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            auto k = chip(r, c)->docelowyChip;
            const std::string got = k ? std::to_string(k->id) : ".";
            // want is read one character per value, so its grid must hold single-digit kinds.
            EXPECT_EQ(got, std::string(1, want[r][2 * c])) << r << "," << c;
        }
}

TEST_F(ShuffleTest, ShakeChipsRingsStartFiftyMillisecondsApartWithFallingPower) {
    Rows grid(7, "1 1 1 1 1 1 1");
    bind({grid, {"1 2 3 4 5 6 1", "2 3 4 5 6 1 2", "3 4 5 6 1 2 3", "4 5 6 1 2 3 4", "5 6 1 2 3 4 5",
                 "6 1 2 3 4 5 6", "1 2 3 4 5 6 1"}});
    // The chip at (3,4) is destroying before the shake, which shows that the rings skip it.
    chip(3, 4)->destroy(1000);
    board->SHAKE_CHIPS(3, 3, 200, 1);
    // Ring 1 reaches the centre itself; ring 2 reaches two cells out.
    auto centre = chip(3, 3);
    EXPECT_EQ(centre->eCount, 7);
    EXPECT_FLOAT_EQ(std::abs(centre->shakePower), 2.5f);
    // Ring 1 starts 50 ms after the call and ring 2 at 100 ms. The centre's specZatrzas comes 200
    // ms after the call, which is the third argument.
    EXPECT_EQ(centre->trzasStartTime, platform::millisecs() + 50);
    EXPECT_EQ(centre->specZatrzas, platform::millisecs() + 200);
    auto outer = chip(3, 5);
    EXPECT_EQ(outer->eCount, 7);
    // The power falls from 2.5 in ring 1 to 0 in ring 2; only its size is checked, not its sign.
    EXPECT_FLOAT_EQ(std::abs(outer->shakePower), 0.0f);
    EXPECT_EQ(outer->trzasStartTime, platform::millisecs() + 100);
    EXPECT_EQ(chip(3, 4)->eCount, 0);  // destroying: left alone
    // (0,0) and (3,6) lie beyond ring 2 and get no eCount.
    EXPECT_EQ(chip(0, 0)->eCount, 0);  // out of reach
    EXPECT_EQ(chip(3, 6)->eCount, 0);
}
