// A board played through the pointer as the level screen runs it each frame
// (board pass, idle test, input step); the chip ghosts of a bonus match can
// be recorded instead of drawn.
#pragma once

#include <string>
#include <vector>

#include "PlayFixture.h"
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
