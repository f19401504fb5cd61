// The chain type on literal grids: which chip may follow the chain's last
// chip (a touching neighbour of its kind, or a straight run of its kind for a
// fast pointer), how the pointer builds and unbuilds the chain, and what the
// release of a chain clears, counts and makes.
#include <gtest/gtest.h>

#include <tuple>

#include "TypePlayFixture.h"
#include "framework/gui/Dim.h"

using namespace boardtest;

namespace {

class ChainTest : public TypePlayFixture {
protected:
    void SetUp() override {
        TypePlayFixture::SetUp();
        recordGhosts();
        board->settings->chain_bonusMatch = 8;
        boardLinks.chainCountParticle = [this](int count, int caption, float x, float y) {
            counts.push_back({count, caption, x, y});
        };
    }
    // A press somewhere off the board, so that the next chip reached starts the chain.
    void holdOffBoard() {
        pointer.x = 2;
        pointer.y = 2;
        pointer.leftPressed = 1;
        pointer.leftHolded = 1;
        step();
        pointer.leftPressed = 0;
    }
    struct Count {
        int count, caption;
        float x, y;
    };
    std::vector<Count> counts;
};

using Rows = std::vector<std::string>;

}  // namespace

TEST_F(ChainTest, NeighbourRule) {
    bind({{"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"}, {"2 2 3 2 2", "2 23 . 2 .", "56 . 2 . 2"}}, "1 2 3 4 5 6",
         "CHAIN");
    const std::tuple<const char*, int, int, int, int, int> cases[] = {
        {"side by side", 0, 0, 0, 1, 1},
        {"one above the other", 0, 0, 1, 0, 1},
        {"diagonal", 1, 3, 2, 2, 1},
        {"diagonal the other way", 0, 4, 1, 3, 1},
        {"another kind", 0, 1, 0, 2, 0},
        {"a puzzle chip never follows", 0, 0, 1, 1, 0},
        {"a puzzle chip is never followed", 1, 1, 0, 0, 0},
        {"a coin is another kind", 1, 0, 2, 0, 0},
        {"no chip", 0, 3, 1, 2, 0},
        {"two cells apart", 2, 2, 2, 4, 0},
        {"the same cell", 0, 0, 0, 0, 0},
    };
    for (const auto& [name, r1, c1, r2, c2, want] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(board->_canAddToChain(cell(r1, c1), cell(r2, c2)), want);
    }
    EXPECT_EQ(board->_canAddToChain(nullptr, cell(0, 0)), 0);
    EXPECT_EQ(board->_canAddToChain(cell(0, 0), nullptr), 0);
}

TEST_F(ChainTest, StraightRunRule) {
    const Grid g{{"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"},
                 {"2 2 2 2 3", "2 . 2 2 2", "2 3 2 2 2", "2 2 23 2 2"}};
    struct Case {
        const char* name;
        int r1, c1, r2, c2;
        const char* inChain;  // cells already in the chain
        const char* want;
    };
    const Case cases[] = {
        {"along a row", 0, 0, 0, 3, "", "0,0 0,1 0,2 0,3"},
        {"along a row leftward", 0, 3, 0, 0, "", "0,3 0,2 0,1 0,0"},
        {"down a column", 0, 0, 3, 0, "", "0,0 1,0 2,0 3,0"},
        {"up a column", 3, 3, 1, 3, "", "3,3 2,3 1,3"},
        {"ends on another kind", 0, 0, 0, 4, "", ""},
        {"across an empty cell", 1, 0, 1, 2, "", ""},
        {"across another kind", 2, 0, 2, 2, "", ""},
        {"across a puzzle chip", 3, 1, 3, 3, "", ""},
        {"diagonal", 0, 0, 2, 2, "", ""},
        {"the same cell", 0, 0, 0, 0, "", ""},
        {"the start may be in the chain", 1, 2, 1, 4, "1,2", "1,2 1,3 1,4"},
        {"across a chip of the chain", 1, 2, 1, 4, "1,2 1,3", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind(g, "1 2 3 4 5 6", "CHAIN");
        board->zaznaczone.clear();
        std::istringstream in(k.inChain);
        for (std::string rc; in >> rc;) board->zaznaczone.addLast(chip(rc[0] - '0', rc[2] - '0'));
        EXPECT_EQ(where(board->_canAddToChain2(cell(k.r1, k.c1), cell(k.r2, k.c2))), k.want);
    }
    // Chips that are moving are not looked at along the run.
    bind(g, "1 2 3 4 5 6", "CHAIN");
    chip(2, 3)->state = "FALL-DOWN";
    EXPECT_EQ(where(board->_canAddToChain2(cell(2, 2), cell(2, 4))), "2,2 2,3 2,4");
    EXPECT_EQ(where(board->_canAddToChain2(nullptr, cell(2, 4))), "");
}

TEST_F(ChainTest, ThePointerBuildsAndUnbuildsTheChain) {
    bind({{"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"}, {"2 2 2 2 3", "3 3 2 4 4", "4 4 4 3 2", "2 4 4 4 4"}},
         "1 2 3 4 5 6", "CHAIN");
    press(0, 0);
    EXPECT_EQ(chainCells(), "0,0");
    moveTo(0, 1);
    moveTo(1, 2);
    EXPECT_EQ(chainCells(), "0,0 0,1 1,2");
    // Onto the chip before the last: the last comes off.
    moveTo(0, 1);
    EXPECT_EQ(chainCells(), "0,0 0,1");
    moveTo(1, 2);
    // Onto an older chip of the chain: nothing changes.
    moveTo(0, 0);
    EXPECT_EQ(chainCells(), "0,0 0,1 1,2");
    // Another kind, a diagonal jump of two cells, a knight's jump and the
    // pointer off the board add nothing.
    moveTo(1, 1);
    moveTo(3, 0);
    moveTo(2, 4);
    pointer.x = 2;
    step();
    EXPECT_EQ(chainCells(), "0,0 0,1 1,2");
    // A jump along the row takes in the chips between, in order.
    moveTo(0, 1);
    moveTo(0, 3);
    EXPECT_EQ(chainCells(), "0,0 0,1 0,2 0,3");
    release();
    EXPECT_TRUE(board->zaznaczone.empty());
    EXPECT_FALSE(board->_lastChip);
    EXPECT_FALSE(board->_lastAdded);
    EXPECT_EQ(inState("DESTROY"), 4);
}

TEST_F(ChainTest, AOneChipChainAndAPuzzleStart) {
    bind({{"1 1 1", "1 1 1"}, {"2 3 3", "23 2 4"}}, "1 2 3 4 5 6", "CHAIN");
    press(0, 0);
    moveTo(0, 1);
    EXPECT_EQ(chainCells(), "0,0");
    // Back onto the only chip: the chip before the last of a one-chip chain
    // is the chip itself, so it comes off, and the next chip starts anew.
    moveTo(0, 0);
    EXPECT_EQ(chainCells(), "");
    moveTo(0, 1);
    moveTo(0, 2);
    EXPECT_EQ(chainCells(), "0,1 0,2");
    release();
    // A chain that starts on a puzzle chip cannot grow, and stays.
    press(1, 0);
    moveTo(1, 1);
    moveTo(1, 0);
    EXPECT_EQ(chainCells(), "1,0");
    release();
    EXPECT_EQ(inState("DESTROY"), 0);
}

TEST_F(ChainTest, BonusChipsAtThePressAndWhileHeld) {
    bind({{"1 1 1"}, {"104 104 2"}}, "1 2 3 4 5 6", "CHAIN");
    // A press on a bonus chip fires it alone and starts no chain.
    press(0, 0);
    EXPECT_EQ(chip(0, 0)->state, "DESTROY");
    EXPECT_EQ(chip(0, 1)->state, "");
    EXPECT_TRUE(board->zaznaczone.empty());
    EXPECT_EQ(pointer.leftHolded, 0);
    // Reached with the button already held, a bonus chip starts the chain.
    holdOffBoard();
    moveTo(0, 1);
    EXPECT_EQ(chainCells(), "0,1");
    EXPECT_EQ(chip(0, 1)->state, "");
}

TEST_F(ChainTest, ReleaseClearsCountsByLength) {
    struct Case {
        int n;
        int m4, m5, m6, more;
    };
    const Case cases[] = {{2, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, {4, 1, 0, 0, 0},
                          {5, 0, 1, 0, 0}, {6, 0, 0, 1, 0}, {7, 0, 0, 0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        bind({{"1 1 1 1 1 1 1 1"}, {"2 2 2 2 2 2 2 3"}}, "1 2 3 4 5 6", "CHAIN");
        counts.clear();
        board->nextCoin = platform::millisecs() + 100000;
        press(0, 0);
        moveTo(0, k.n - 1);
        ASSERT_EQ(board->zaznaczone.count(), k.n);
        const auto last = chip(0, k.n - 1);
        release();
        const bool cleared = k.n >= 3;
        EXPECT_EQ(inState("DESTROY"), cleared ? k.n : 0);
        EXPECT_EQ(level->log_iloscMatchy, cleared ? 1 : 0);
        EXPECT_EQ(level->log_zmatchowaneChipsy, cleared ? k.n : 0);
        EXPECT_EQ(level->highestMatch, cleared ? k.n : 0);
        EXPECT_EQ(std::make_tuple(board->log_matches4, board->log_matches5, board->log_matches6, board->log_matchesMore),
                  std::make_tuple(k.m4, k.m5, k.m6, k.more));
        EXPECT_TRUE(ghostOf.empty());
        ASSERT_EQ(counts.size(), cleared ? 1u : 0u);
        if (cleared) {
            EXPECT_EQ(counts[0].count, k.n);
            EXPECT_EQ(counts[0].caption, 9);
            EXPECT_EQ(counts[0].x, last->tile->dim->x);
            EXPECT_EQ(counts[0].y, last->tile->dim->y + 31);
        }
        // The destroyed chips pay out their score as their destruction starts.
        const int before = level->score;
        rest();
        EXPECT_EQ(level->score > before, cleared);
    }
}

TEST_F(ChainTest, FromTheBonusSizeTheLastChipStaysAndItsCellTakesTwoHits) {
    struct Case {
        const char* name;
        Rows chain;
        int lastState;  // 0 rests, 1 breaks its chain
    };
    const Case cases[] = {
        {"plain cells", {"0 0 0 0"}, 0},
        {"a chained chip of the chain loses a level and stays", {"0 2 0 0"}, 0},
        {"the last chip's own chain breaks", {"0 0 0 1"}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ghostOf.clear();
        flights.clear();
        board->settings->chain_bonusMatch = 4;
        bind({{"2 2 2 3 1"}, {"2 2 2 2 3"}, k.chain}, "1 2 3 4 5 6", "CHAIN");
        board->nextCoin = platform::millisecs() + 100000;
        const auto last = chip(0, 3);
        press(0, 0);
        moveTo(0, 1);
        moveTo(0, 2);
        moveTo(0, 3);
        release();
        // Two hits on a two-layer tile in the frame of the release.
        EXPECT_EQ(cell(0, 3)->kindId(), 1);
        EXPECT_EQ(chip(0, 3), last);
        EXPECT_EQ(last->state, k.lastState ? "DESTROY-CHAIN" : "");
        // Every chip of the chain sends a ghost onto the last one.
        ASSERT_EQ(ghostOf.size(), 4u);
        EXPECT_EQ(ghostOf.back(), last);
        ASSERT_EQ(flights.size(), 4u);
        for (const auto& f : flights) {
            EXPECT_EQ(f.to, last);
            EXPECT_EQ(f.count, 4);
            EXPECT_EQ(f.x, cell(0, 3)->dim->x);
        }
        const int chained = k.chain[0] == "0 2 0 0" ? 1 : 0;
        EXPECT_EQ(inState("DESTROY"), 3 - chained);
        EXPECT_EQ(inState("DESTROY-CHAIN"), chained + k.lastState);
        if (chained) {
            EXPECT_EQ(chip(0, 1)->state, "DESTROY-CHAIN");
        }
        EXPECT_EQ(board->log_matches4, 1);
    }
}

TEST_F(ChainTest, TheReleaseRunsTheCoinTime) {
    bind({{"1 1 1 1"}, {"2 2 2 3"}}, "1 2 3 4 5 6", "CHAIN");
    const int due = platform::millisecs() - 1;
    board->nextCoin = due;
    press(0, 0);
    moveTo(0, 1);
    release();
    // Two chips: dropped, and the coin time is not touched.
    EXPECT_EQ(board->nextCoin, due);
    press(0, 0);
    moveTo(0, 2);
    release();
    EXPECT_GT(board->nextCoin, platform::millisecs() + 20000);
}

TEST_F(ChainTest, TheLineTurnsBySignsAndIsNotStretched) {
    platform::Pixmap px;
    px.w = 10;
    px.h = 40;
    px.rgba.assign(10 * 40 * 4, 255);
    board->linia = platform::imageFromPixmap(px);
    const std::tuple<int, int, float> cases[] = {{1, 1, 135},  {0, 1, 180}, {-1, 1, 225}, {1, 0, 90}, {-1, 0, 270},
                                                 {1, -1, 45}, {0, -1, 0},  {-1, -1, 315}, {0, 0, 180}};
    for (const auto& [sx, sy, rot] : cases) {
        SCOPED_TRACE(std::to_string(sx) + "," + std::to_string(sy));
        hb->frameCalls.clear();
        const float dx = 60.0f * static_cast<float>(sx);
        const float dy = 60.0f * static_cast<float>(sy);
        board->drawMyLine(100, 200, 100 + dx, 200 + dy, 0.8f);
        ASSERT_EQ(hb->frameCalls.size(), 2u);
        const auto& shadow = hb->frameCalls[0];
        const auto& main = hb->frameCalls[1];
        EXPECT_EQ(shadow.state.rotation, rot);
        EXPECT_EQ(main.state.rotation, rot);
        EXPECT_EQ(shadow.x, 100 + dx / 2 + 2);
        EXPECT_EQ(shadow.y, 200 + dy / 2 + 2);
        EXPECT_FLOAT_EQ(shadow.state.alpha, 0.4f);
        EXPECT_EQ(shadow.state.r, 0);
        EXPECT_EQ(main.x, 100 + dx / 2);
        EXPECT_EQ(main.y, 200 + dy / 2);
        EXPECT_FLOAT_EQ(main.state.alpha, 0.8f);
        EXPECT_EQ(main.state.r, 255);
        EXPECT_EQ(main.state.scaleX, 1);
    }
}

TEST_F(ChainTest, TheChainIsDrawnFromChipToChipOnlyInTheChainType) {
    platform::Pixmap px;
    px.w = 10;
    px.h = 40;
    px.rgba.assign(10 * 40 * 4, 255);
    board->linia = platform::imageFromPixmap(px);
    bind({{"1 1 1"}, {"2 2 2"}}, "1 2 3 4 5 6", "CHAIN");
    press(0, 0);
    moveTo(0, 1);
    moveTo(0, 2);
    auto segments = [&] {
        hb->frameCalls.clear();
        board->_drawChain();
        std::vector<float> xs;
        for (const auto& call : hb->frameCalls)
            if (call.image == board->linia && call.state.r == 255) xs.push_back(call.x);
        return xs;
    };
    const float x0 = cell(0, 0)->dim->x, x1 = cell(0, 1)->dim->x, x2 = cell(0, 2)->dim->x;
    const auto xs = segments();
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_EQ(xs[0], static_cast<float>(static_cast<int>(x0)) + (x1 - static_cast<int>(x0)) / 2);
    EXPECT_EQ(xs[1], static_cast<float>(static_cast<int>(x1)) + (x2 - static_cast<int>(x1)) / 2);
    board->matchType = 0;
    EXPECT_TRUE(segments().empty());
}

TEST_F(ChainTest, IsChainFindsAChainLevel) {
    bind({{"1 1 1"}, {"2 2 2"}, {"0 2 0"}}, "1 2 3 4 5 6", "CHAIN");
    EXPECT_EQ(board->isChain(2), 1);
    EXPECT_EQ(board->isChain(0), 1);
    EXPECT_EQ(board->isChain(1), 0);
}
