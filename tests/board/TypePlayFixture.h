// A board played through the pointer as the level screen runs it each frame
// (board pass, idle test, input step); the chip ghosts of a bonus match can
// be recorded instead of drawn.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "board/M3Para.h"
#include "framework/gui/Dim.h"

namespace boardtest {

class TypePlayFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        platform::globalRandom().setState(4660);
    }
    // Each ghost becomes a token that records the chip it copies, and a
    // flight records where it goes; the board never looks into a ghost.
    void recordGhosts() {
        boardLinks.createChipFantom = [this](const TChipPtr& ch) {
            ghostOf.push_back(ch);
            auto token = std::make_shared<int>(0);
            return std::shared_ptr<TChipFantom>(token, reinterpret_cast<TChipFantom*>(token.get()));
        };
        boardLinks.sendChipFantom = [this](const std::shared_ptr<TChipFantom>&, const std::shared_ptr<TDim>& where,
                                           const TChipPtr& to, int count) {
            flights.push_back({where ? where->x : -1.0f, where ? where->y : -1.0f, to, count});
        };
    }

    // One frame as the level screen runs it in play.
    void step() {
        board->update();
        board->_nothingIsHappening();
        board->controlGame(0);
        hb->present();
    }
    bool rest(int limit = 900) {
        for (int n = 0; n < limit; ++n) {
            step();
            if (board->_nothingIsHappening()) return true;
        }
        return false;
    }
    bool won() { return level->allTilesAre(1) != 0 && level->thereIsNoPuzzleChip() != 0; }

    // The demo level: a ring of one-layer tiles round a core of two-layer
    // tiles, refilled from the top row with the given kinds.
    void bindDemo(const std::string& type, const std::string& kinds) {
        bind({{"1 1 1 1 1 1", "1 2 2 2 2 1", "1 2 3 3 2 1", "1 2 3 3 2 1", "1 2 2 2 2 1", "1 1 1 1 1 1"},
              {"2 2 5 1 4 3", "4 5 2 5 2 6", "3 4 1 6 1 4", "6 3 4 5 1 6", "3 3 2 5 3 1", "1 5 1 4 1 3"},
              {},
              {},
              {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}},
             kinds, type);
        board->ResetCoin();
    }
    // A scripted player: waits for the board to rest, asks for the hint and
    // plays it with `move` (false when the move was not taken), until the
    // level is won or 300 moves have gone by; the number of moves.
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
            if (!move(*hint)) {
                ADD_FAILURE() << "the hint was not played at move " << moves;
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
    void expectWon(const char* type, int moves) {
        EXPECT_TRUE(won());
        EXPECT_GE(level->highestMatch, 3);
        EXPECT_GT(level->score, 0);
        EXPECT_EQ(board->tilesToCollect, 0);
        std::printf("%s: won after %d moves, %d matches, largest %d, score %d\n", type, moves, level->log_iloscMatchy,
                    level->highestMatch, level->score);
    }

    void pointAt(const TTilePtr& t) {
        pointer.x = static_cast<int>(t->dim->x);
        pointer.y = static_cast<int>(t->dim->y);
    }
    // The button goes down over the cell (one frame), stays down while the
    // pointer moves on, and comes up.
    void press(int r, int c) {
        pointAt(cell(r, c));
        pointer.leftPressed = 1;
        pointer.leftHolded = 1;
        step();
        pointer.leftPressed = 0;
    }
    void moveTo(int r, int c) {
        pointAt(cell(r, c));
        step();
    }
    void release() {
        pointer.leftPressed = 0;
        pointer.leftHolded = 0;
        step();
    }

    // "r,c r,c ..." of a list's chips (their cells), or "null".
    static std::string where(const std::vector<TChipPtr>& chips) {
        std::string out;
        for (const auto& ch : chips) {
            if (!out.empty()) out += ' ';
            out += ch->tile ? std::to_string(ch->tile->r) + "," + std::to_string(ch->tile->c) : "?";
        }
        return out;
    }
    static std::string where(const std::shared_ptr<platform::TList<TChip>>& list) {
        return list ? where(list->toVector()) : "null";
    }
    std::string chainCells() { return where(board->zaznaczone.toVector()); }

    int inState(const std::string& state) {
        int n = 0;
        for (int r = 0; r < level->rows; ++r)
            for (int c = 0; c < level->cols; ++c)
                if (chip(r, c) && chip(r, c)->state == state) ++n;
        return n;
    }

    struct Flight {
        float x, y;
        TChipPtr to;
        int count;
    };
    std::vector<TChipPtr> ghostOf;
    std::vector<Flight> flights;
};

}  // namespace boardtest
