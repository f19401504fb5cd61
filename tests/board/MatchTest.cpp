// Resolving swap-type matches at a cell: sizes and counters, destruction or a
// bonus chip by match size, the coin released by a match, the spontaneous
// bonus, and the bonus queries of the tutorial.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "TypePlayFixture.h"
#include "framework/gui/Dim.h"

using namespace boardtest;

namespace {

using Rows = std::vector<std::string>;
// Tile rows for a full 5-by-5 board with every tile set to 1; most tests pair them with their own
// chip rows, where "." leaves a cell empty.
const Rows k5x5 = {"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"};

// Each test binds a level through the fixture's bind, and ghostOf and flights collect what a bonus
// match sends to its receiver.
class MatchTest : public TypePlayFixture {
protected:
    void SetUp() override {
        TypePlayFixture::SetUp();
        // A match of five or more chips makes a bonus chip here; the first test's case table is
        // written against this threshold, and other tests set their own.
        board->settings->swap_bonusMatch = 5;
        // The ghosts are the level screen's; here they are recorded.
        recordGhosts();
    }
    // The number of chips in state DESTROY, as the fixture's inState counts them.
    int destroyed() { return inState("DESTROY"); }
    // Counts the chips whose docelowyChip is set; cells without a chip are skipped by the null
    // check.
    int changing() {
        int n = 0;
        for (int r = 0; r < level->rows; ++r)
            for (int c = 0; c < level->cols; ++c)
                if (chip(r, c) && chip(r, c)->docelowyChip) ++n;
        return n;
    }
};

}  // namespace

// Sizes count each cell once: the L is 3+3-1=5, the T is a row of 4 and a column of 3 sharing
// (0,1), so 4+3-1=6, and the cross is 5+5-1=9. Only sizes 4, 5 and 6 have their own counters, so 9
// goes to log_matchesMore.
TEST_F(MatchTest, MatchSizeDecidesCountersDestructionAndBonus) {
    struct Case {
        const char* name;
        Rows chips;
        int r, c;
        int size;  // also the result
        int m4, m5, m6, more;
        bool bonus;
    };
    const Case cases[] = {
        {"two runs of 2: nothing", {". 2 . . .", "2 2 . . .", ". . . . .", ". . . . .", ". . . . ."}, 1, 1, 0, 0, 0, 0, 0,
         false},
        {"3 in a row", {"2 2 2 . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}, 0, 1, 3, 0, 0, 0, 0, false},
        {"4 in a column", {"2 . . . .", "2 . . . .", "2 . . . .", "2 . . . .", ". . . . ."}, 3, 0, 4, 1, 0, 0, 0, false},
        {"an L of 3 + 3 counts its corner once", {"2 . . . .", "2 . . . .", "2 2 2 . .", ". . . . .", ". . . . ."}, 2,
         0, 5, 0, 1, 0, 0, true},
        {"a T of 6", {"2 2 2 2 .", ". 2 . . .", ". 2 . . .", ". . . . .", ". . . . ."}, 0, 1, 6, 0, 0, 1, 0, true},
        {"a cross of 9", {". . 2 . .", ". . 2 . .", "2 2 2 2 2", ". . 2 . .", ". . 2 . ."}, 2, 2, 9, 0, 0, 0, 1, true},
    };
    // The board outlives each bind, so its counters, ghostOf and flights are reset by hand for
    // each case; otherwise a case would see the totals of the one before.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind({k5x5, k.chips});
        ghostOf.clear();
        flights.clear();
        // Starting both counters at zero lets each matching case expect exactly 1 afterwards.
        board->matcheSamoistne = board->matcheDzwieki = 0;
        hb->clockMs = 1000;
        // With the clock at 1000 and the coin time far ahead, these matches release no coin.
        board->nextCoin = 1000000;
        // The receiver is taken before the match so the bonus branch can check that the same chip
        // is still there.
        const TChipPtr receiver = chip(k.r, k.c);
        EXPECT_EQ(board->_isMatch(cell(k.r, k.c)), k.size);
        EXPECT_EQ(board->log_matches4, k.m4);
        EXPECT_EQ(board->log_matches5, k.m5);
        EXPECT_EQ(board->log_matches6, k.m6);
        EXPECT_EQ(board->log_matchesMore, k.more);
        // Each case binds a fresh level, so the highest match equals this case's size, which is 0
        // for the two runs of 2.
        EXPECT_EQ(level->highestMatch, k.size);
        EXPECT_EQ(level->log_iloscMatchy, k.size ? 1 : 0);
        EXPECT_EQ(level->log_zmatchowaneChipsy, k.size);
        EXPECT_EQ(board->matcheSamoistne, k.size ? 1 : 0);
        EXPECT_EQ(board->matcheDzwieki, k.size ? 1 : 0);
        if (k.bonus) {
            // Every chip but the receiver goes; all of them send a ghost onto it.
            EXPECT_EQ(destroyed(), k.size - 1);
            EXPECT_TRUE(receiver->state.empty());
            // ghostOf holds one entry per matched chip, the receiver included, and the receiver
            // comes first.
            ASSERT_EQ(static_cast<int>(ghostOf.size()), k.size);
            EXPECT_EQ(ghostOf.front(), receiver);
            ASSERT_EQ(static_cast<int>(flights.size()), k.size);
            // Every ghost flies to the receiver's cell position and carries the full match size,
            // for example 9 for the cross.
            for (const Flight& f : flights) {
                EXPECT_EQ(f.to, receiver);
                EXPECT_EQ(f.count, k.size);
                EXPECT_EQ(f.x, cell(k.r, k.c)->dim->x);
                EXPECT_EQ(f.y, cell(k.r, k.c)->dim->y);
            }
        } else {
            // Below the bonus size every matched chip is destroyed, the one at the matched cell
            // too, and nothing flies.
            EXPECT_EQ(destroyed(), k.size);
            EXPECT_TRUE(ghostOf.empty());
            EXPECT_TRUE(flights.empty());
        }
        // The per-size counters live on the board, so without this they would add up across cases.
        board->log_matches4 = board->log_matches5 = board->log_matches6 = board->log_matchesMore = 0;
    }
}

// The same row of four is matched at three thresholds. At 3 or 4 the receiver stays, 3 chips go
// and 4 ghosts are sent. At 5 all 4 chips go and no ghost is sent.
TEST_F(MatchTest, ExactlyTheBonusSizeMakesABonusOneLessDestroysAll) {
    for (int bonusSize : {3, 4, 5}) {
        SCOPED_TRACE(bonusSize);
        board->settings->swap_bonusMatch = bonusSize;
        bind({k5x5, {"2 2 2 2 .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}});
        ghostOf.clear();
        board->nextCoin = INT32_MAX;
        EXPECT_EQ(board->_isMatch(cell(0, 0)), 4);
        EXPECT_EQ(destroyed(), bonusSize <= 4 ? 3 : 4);
        EXPECT_EQ(ghostOf.size(), bonusSize <= 4 ? 4u : 0u);
    }
}

// Kind 2 is given a score of 10 so the receiver's payment shows. The layers after the chip rows
// put a tile of 3 under (1,1) and a chest of 2 above it.
TEST_F(MatchTest, TheReceiverOfABonusKeepsItsPlaceHitsItsCellAndScores) {
    board->chipsList.at(2)->score = 10;  // kind 2
    bind({{"1 1 1 1 1", "1 3 1 1 1"}, {". . . . .", "2 2 2 2 2"}, {"0 0 0 0 0", "0 0 0 0 0"},
          {"0 2 0 0 0", "0 0 0 0 0"}});
    board->nextCoin = INT32_MAX;
    const TChipPtr receiver = chip(1, 1);
    // The row of five reaches the threshold of 5 set in SetUp, so the chip at (1,1) becomes the
    // receiver.
    EXPECT_EQ(board->_isMatch(cell(1, 1)), 5);
    EXPECT_EQ(cell(1, 1)->kindId(), 2);     // the receiver's breakable tile stepped down
    EXPECT_EQ(cell(0, 1)->chest, 1);        // and the chest above it was hit
    EXPECT_EQ(level->score, 10);            // its score is paid at once; the others pay as they go
    EXPECT_EQ(chip(1, 1), receiver);
    EXPECT_TRUE(receiver->state.empty());
    // The first ghost to arrive turns it into a bonus chip; later ones find it changing.
    board->createBonusOnChip(flights.front().to, board->getBonusChipData(105), 0);
    // Both calls target the same chip. The second comes while the chip is already changing to 105,
    // so after the frames it is 105 and not 103.
    board->createBonusOnChip(flights.back().to, board->getBonusChipData(103), 0);
    // Twenty-five frames let the change to the bonus kind finish before the kind is read.
    for (int f = 0; f < 25; ++f) frame();
    EXPECT_EQ(chip(1, 1)->kindId(), 105);
}

// Four cells that cannot match. The chip at (0,0) has a docelowyChip set, although its row holds
// three 2s. (1,1) and (3,1) sit in rows of three of kinds 23 and 56, and (2,2) is empty.
TEST_F(MatchTest, ACellThatCannotMatchChangesNothing) {
    bind({k5x5, {"2 2 2 . .", "23 23 23 . .", ". . . . .", "56 56 56 . .", ". . . . ."}});
    chip(0, 0)->docelowyChip = board->getChipData(3);
    for (auto rc : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 1}}) {
        EXPECT_EQ(board->_isMatch(cell(rc.first, rc.second)), 0);
    }
    EXPECT_EQ(level->log_iloscMatchy, 0);
    EXPECT_EQ(board->matcheSamoistne, 0);
    EXPECT_EQ(destroyed(), 0);
}

// Three separate rows of three give three independent matches, each made at a different clock
// value.
TEST_F(MatchTest, AMatchReleasesACoinOnceTheCoinTimeHasPassed) {
    bind({k5x5, {"2 2 2 . .", ". . . . .", "3 3 3 . .", ". . . . .", "4 4 4 . ."}});
    hb->clockMs = 50000;
    board->nextCoin = 50000;
    board->_isMatch(cell(0, 0));  // at the coin time exactly: no coin, no new interval
    EXPECT_EQ(board->nextCoin, 50000);
    EXPECT_EQ(changing(), 0);

    hb->clockMs = 50001;
    // Seeding 99, drawing, then seeding 99 again lets the test predict the wait that the match
    // draws; the test relies on that wait being the match's first draw after the seed.
    platform::globalRandom().setState(99);
    const int wait = platform::Rand(0, 8);
    platform::globalRandom().setState(99);
    board->_isMatch(cell(2, 0));
    // The new coin time is the clock plus 25 s plus a whole number of seconds drawn: a draw of 3
    // gives 50001+25000+3000=79001.
    EXPECT_EQ(board->nextCoin, 50001 + 25000 + 1000 * wait);
    ASSERT_EQ(changing(), 1);  // one chip of the board turns into a coin, possibly a matched one
    int coins = 0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (chip(r, c) && chip(r, c)->docelowyChip && chip(r, c)->docelowyChip->id == 56) ++coins;
    EXPECT_EQ(coins, 1);

    // Outside play the interval restarts without a coin.
    screen.state = "WIN";
    // The clock is one past the coin time, in a state outside play. The interval restarts from the
    // clock, but the count of changing chips stays at the earlier coin's 1.
    hb->clockMs = board->nextCoin + 1;
    board->_isMatch(cell(4, 0));
    EXPECT_GT(board->nextCoin, hb->clockMs + 24999);
    EXPECT_EQ(changing(), 1);
}

// Three hundred resets at a fixed clock should hit all nine whole-second waits from 25 s to 33 s.
// The grid passes creators at (0,0) and (0,3) for the draw of the coin cell.
TEST_F(MatchTest, TheCoinTimerWaitsTwentyFiveToThirtyThreeWholeSeconds) {
    bind({k5x5, {"2 . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}, {}, {}, {{0, 0}, {0, 3}}});
    std::set<int> waits;
    hb->clockMs = 7000;
    for (int i = 0; i < 300; ++i) {
        board->ResetCoin();
        const int w = board->nextCoin - 7000;
        ASSERT_EQ(w % 1000, 0);
        ASSERT_GE(w, 25000);
        ASSERT_LE(w, 33000);
        waits.insert(w);
    }
    EXPECT_EQ(waits.size(), 9u);
    // The coin cell is one of the creators; a board without creators keeps its choice.
    board->RandomNextCoinTile();
    EXPECT_TRUE(board->myNextCoinRandomTile == cell(0, 0) || board->myNextCoinRandomTile == cell(0, 3));
    auto kept = board->myNextCoinRandomTile;
    // With the creators list emptied there is nothing to pick from, and the previous cell stays.
    board->CreatorsList.clear();
    board->RandomNextCoinTile();
    EXPECT_EQ(board->myNextCoinRandomTile, kept);
}

// The counter starts at 6, so two matches cover the seventh, which changes nothing, and the
// eighth, which fires the random bonus.
TEST_F(MatchTest, TheEighthMatchAfterADraggedSwapMakesARandomBonus) {
    bind({k5x5, {"2 2 2 . .", ". . . . .", "3 3 3 . .", ". . 5 6 .", "4 4 4 . ."}});
    board->nextCoin = INT32_MAX;
    board->matcheSamoistne = 6;
    board->matcheDzwieki = 6;
    board->_isMatch(cell(0, 0));
    EXPECT_EQ(board->matcheSamoistne, 7);
    EXPECT_EQ(changing(), 0);
    board->_isMatch(cell(2, 0));
    // At the eighth match matcheSamoistne goes back to 0, while matcheDzwieki keeps counting.
    EXPECT_EQ(board->matcheSamoistne, 0);
    EXPECT_EQ(board->matcheDzwieki, 8);
    // One idle chip not being destroyed turns into one of the four plain bonus kinds.
    ASSERT_EQ(changing(), 1);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (chip(r, c) && chip(r, c)->docelowyChip) {
                const int id = chip(r, c)->docelowyChip->id;
                EXPECT_TRUE(id == 101 || id == 104 || id == 107 || id == 110) << id;
                EXPECT_TRUE(chip(r, c)->state.empty());
            }
    // Pending changes are cleared because a changing chip does not match, and a bonus placed in
    // row 4 would stop that row's match; the count then restarts at 1.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (chip(r, c)) chip(r, c)->docelowyChip = nullptr;
    board->_isMatch(cell(4, 0));
    EXPECT_EQ(board->matcheSamoistne, 1);
}

// A single row where every chip but (0,0) is excluded: (0,1) has a chain, (0,2) a chest, (0,3) is
// kind 23, (0,4) is falling and (0,5) already has a docelowyChip.
TEST_F(MatchTest, TheRandomBonusPicksOnlyIdleFreeChipsAndOnlyInPlay) {
    bind({{"1 1 1 1 1 1"}, {"2 3 4 23 5 6"}, {"0 1 0 0 0 0"}, {"0 0 1 0 0 0"}});
    chip(0, 4)->state = "FALL-DOWN";
    chip(0, 5)->docelowyChip = board->getChipData(2);
    auto list = board->createChipsList2();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.first(), chip(0, 0));

    // In a state outside play createBonus1 leaves the only candidate alone; back in NORMAL it
    // gives that chip a docelowyChip.
    screen.state = "WIN";
    board->createBonus1();
    EXPECT_FALSE(chip(0, 0)->docelowyChip);
    screen.state = "NORMAL";
    board->createBonus1();
    EXPECT_TRUE(chip(0, 0)->docelowyChip);
    // A chip already changing keeps its change.
    const auto pending = chip(0, 5)->docelowyChip;
    board->createBonusOnChip(chip(0, 5), board->getBonusChipData(110), 1);
    EXPECT_EQ(chip(0, 5)->docelowyChip, pending);
}

// Only matchType 0 lets a landing resolve the row of three; types 1 and 2 leave every chip in
// place.
TEST_F(MatchTest, LandingsMatchOnlyInTheSwapType) {
    bind({k5x5, {"2 2 2 . .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}});
    board->nextCoin = INT32_MAX;
    board->matchType = 1;
    board->_isLandedMatch(cell(0, 0));
    board->matchType = 2;
    board->_isLandedMatch(cell(0, 0));
    EXPECT_EQ(destroyed(), 0);
    board->matchType = 0;
    board->_isLandedMatch(cell(0, 0));
    EXPECT_EQ(destroyed(), 3);
    // The level answers through its board.
    bind({k5x5, {"3 3 3 3 .", ". . . . .", ". . . . .", ". . . . .", ". . . . ."}});
    board->nextCoin = INT32_MAX;
    // The row of four is matched from (0,1), not from its end, and still reports its full size of
    // 4.
    EXPECT_EQ(level->_isMatch(cell(0, 1)), 4);
}

// Two chips of kind 105 are placed, so getBonusDim has to choose between them.
TEST_F(MatchTest, BonusQueriesOfTheTutorial) {
    bind({{"1 1 1 1"}, {"105 2 100 105"}});
    EXPECT_EQ(board->isBonus(5), 1);
    EXPECT_EQ(board->isBonus(105), 1);
    EXPECT_EQ(board->isBonus(6), 0);
    auto d = board->getBonusDim(5);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->ch, chip(0, 0));  // the first in scan order
    // The x position is cut to whole pixels, so 123.6 would come back as 123.0.
    EXPECT_EQ(d->x, static_cast<float>(static_cast<int>(cell(0, 0)->dim->x)));
    EXPECT_FALSE(board->getBonusDim(7));
    // The tutorial's flags come from the last frame's chip pass: only crossfire and bomb count.
    board->isCrossFire = 0;
    board->isBomb = 0;
    EXPECT_EQ(board->isAnyBonus(), 0);
    board->isBomb = 1;
    EXPECT_EQ(board->isAnyBonus(), 1);
}

// Row 0 becomes five 2s once (0,2) and (1,2) swap, and row 2 becomes five 3s once (2,2) and (3,2)
// swap. With the bonus size at 4, each row of five sends 5 ghosts, 10 in all.
TEST_F(MatchTest, TwoExchangesEndingTogetherMakeABonusChipEach) {
    board->settings->swap_bonusMatch = 4;
    // Ghosts that arrive at once: the first turns its chip, later ones find it changing.
    boardLinks.sendChipFantom = [this](const std::shared_ptr<TChipFantom>&, const std::shared_ptr<TDim>&,
                                       const TChipPtr& to, int count) {
        flights.push_back({0, 0, to, count});
        board->createBonusOnChip(to, board->getBonusChipData(count == 5 ? 103 : 109), 0);
    };
    bind({{"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"},
          {"2 2 5 2 2", "4 6 2 7 8", "3 3 6 3 3", "7 8 3 1 4"}});
    board->nextCoin = INT32_MAX;
    board->swapChips(cell(0, 2), cell(1, 2));
    board->swapChips(cell(2, 2), cell(3, 2));
    const TChipPtr first = chip(0, 2);
    const TChipPtr second = chip(2, 2);
    // settle returns -1 if the board does not rest within 600 frames.
    ASSERT_GT(settle(), 0);
    EXPECT_EQ(flights.size(), 10u);
    EXPECT_EQ(first->kindId(), 103);
    EXPECT_EQ(second->kindId(), 103);
    EXPECT_EQ(board->log_matches5, 2);
    EXPECT_TRUE(board->swapsList.empty());
}
