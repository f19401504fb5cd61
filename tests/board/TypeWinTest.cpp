// Scripted players win a demo level in the chain type and in the group type
// on the headless backend: each waits for the board to rest, asks for the
// hint and plays it with the pointer, until every breakable tile is broken.
#include <gtest/gtest.h>

#include <algorithm>

#include "TypePlayFixture.h"

using namespace boardtest;

namespace {

class TypeWinTest : public TypePlayFixture {
protected:
    // Whether a played hint made exactly one match.
    template <class Play>
    bool oneMatch(Play&& play) {
        const int before = level->log_iloscMatchy;
        play();
        return level->log_iloscMatchy == before + 1;
    }
};

}  // namespace

TEST_F(TypeWinTest, AChainPlayerTracesTheHintAndWins) {
    board->settings->chain_bonusMatch = 6;  // as shipped
    // With more kinds, boards without moves come up, which the level screen
    // clears away; the board alone cannot.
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
        if (path.front()->tile != hint.tile1) return false;
        return oneMatch([&] {
            press(path.front()->tile->r, path.front()->tile->c);
            for (size_t i = 1; i < path.size(); ++i) moveTo(path[i]->tile->r, path[i]->tile->c);
            EXPECT_EQ(board->zaznaczone.count(), static_cast<int>(path.size()));
            release();
        });
    });
    expectWon("chain", moves);
}

TEST_F(TypeWinTest, AGroupPlayerClicksTheHintAndWins) {
    board->settings->group_bonusMatch = 5;  // as shipped
    bindDemo("GROUP", "1 2 3");
    ASSERT_EQ(board->matchType, 2);
    const int moves = playToWin([&](const TMatchInfo& hint) {
        return oneMatch([&] {
            press(hint.tile1->r, hint.tile1->c);
            release();
        });
    });
    expectWon("group", moves);
}
