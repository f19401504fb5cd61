// Scripted players win a demo level in the chain type and in the group type
// on the headless backend: each waits for the board to rest, asks for the
// hint and plays it with the pointer, until every breakable tile is broken.
#include <gtest/gtest.h>

#include <algorithm>

#include "TypePlayFixture.h"
#include "board/M3Para.h"

using namespace boardtest;

namespace {

class TypeWinTest : public TypePlayFixture {
protected:
    // The demo level: a ring of one-layer tiles round a core of two-layer
    // tiles, refilled from the top row. Its kinds are few enough that the
    // board never runs out of moves (the level screen would clear it away).
    void bindDemo(const std::string& type, const std::string& kinds) {
        bind({{"1 1 1 1 1 1", "1 2 2 2 2 1", "1 2 3 3 2 1", "1 2 3 3 2 1", "1 2 2 2 2 1", "1 1 1 1 1 1"},
              {"2 2 5 1 4 3", "4 5 2 5 2 6", "3 4 1 6 1 4", "6 3 4 5 1 6", "3 3 2 5 3 1", "1 5 1 4 1 3"},
              {},
              {},
              {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
             kinds, type);
        board->ResetCoin();
    }
    // Plays until the level is won; `move` plays the hint once.
    template <class Move>
    int playToWin(Move&& move) {
        int moves = 0;
        while (!won()) {
            EXPECT_TRUE(rest()) << "the board never came to rest after move " << moves;
            if (won()) break;
            EXPECT_EQ(board->_MatchLeft_short(), 1) << "no move left after move " << moves;
            auto hint = board->_noMatchLeft();
            if (!hint || !hint->tile1 || hint->maxMatch < 3) {
                ADD_FAILURE() << "no hint after move " << moves;
                return moves;
            }
            const int before = level->log_iloscMatchy;
            move(*hint);
            if (level->log_iloscMatchy != before + 1) {
                ADD_FAILURE() << "the hint made no match at move " << moves;
                return moves;
            }
            if (++moves >= 300) {
                ADD_FAILURE() << "no win after 300 moves";
                return moves;
            }
        }
        EXPECT_TRUE(rest());
        return moves;
    }
};

}  // namespace

TEST_F(TypeWinTest, AChainPlayerTracesTheHintAndWins) {
    board->settings->chain_bonusMatch = 6;  // as shipped
    bindDemo("CHAIN", "1 2 3 4");
    ASSERT_EQ(board->matchType, 1);
    const int moves = playToWin([&](const TMatchInfo& hint) {
        // The hint runs from its far end back to the hinted cell; traced from
        // the hinted cell, each chip once, every step is to a touching chip.
        auto chips = hint.zaznaczone.toVector();
        std::reverse(chips.begin(), chips.end());
        std::vector<TChipPtr> path;
        for (const auto& ch : chips)
            if (std::find(path.begin(), path.end(), ch) == path.end()) path.push_back(ch);
        ASSERT_EQ(path.front()->tile, hint.tile1);
        press(path.front()->tile->r, path.front()->tile->c);
        for (size_t i = 1; i < path.size(); ++i) moveTo(path[i]->tile->r, path[i]->tile->c);
        ASSERT_EQ(board->zaznaczone.count(), static_cast<int>(path.size()));
        release();
    });
    EXPECT_TRUE(won());
    EXPECT_GE(level->highestMatch, 3);
    EXPECT_GT(level->score, 0);
    EXPECT_EQ(board->tilesToCollect, 0);
    std::printf("chain: won after %d moves, longest %d, score %d\n", moves, level->highestMatch, level->score);
}

TEST_F(TypeWinTest, AGroupPlayerClicksTheHintAndWins) {
    board->settings->group_bonusMatch = 5;  // as shipped
    bindDemo("GROUP", "1 2 3");
    ASSERT_EQ(board->matchType, 2);
    const int moves = playToWin([&](const TMatchInfo& hint) {
        press(hint.tile1->r, hint.tile1->c);
        release();
    });
    EXPECT_TRUE(won());
    EXPECT_GE(level->highestMatch, 3);
    EXPECT_GT(level->score, 0);
    EXPECT_EQ(board->tilesToCollect, 0);
    std::printf("group: won after %d moves, largest %d, score %d\n", moves, level->highestMatch, level->score);
}
