// A board in play with the debris, flying-tile, ghost and cash lists empty and
// the clock at a known time; the board's effect links point at the effects.
#pragma once

#include "LevelPlayFixture.h"
#include "board/Chip.h"
#include "board/Level.h"
#include "board/Tile.h"
#include "framework/gui/Dim.h"
#include "play/effects/BoardEffects.h"
#include "play/effects/ChipFantom.h"
#include "play/effects/FlyingCash.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/Odpad.h"
#include "play/effects/Particle.h"

namespace effectstest {

class BoardEffectsFixture : public boardtest::LevelPlayFixture {
protected:
    void SetUp() override {
        BoardPlayFixture::SetUp();
        hb->clockMs = 1000;
        resetLists();
        linkBoardEffects();
    }
    void TearDown() override {
        // A tile and the flying tile or debris piece on it hold each other;
        // pieces a test leaves in flight would otherwise keep the level alive.
        if (board && board->level)
            for (auto& row : board->level->tile)
                for (auto& t : row)
                    if (t) {
                        if (t->_flyingTile) t->_flyingTile->tile = nullptr;
                        if (t->_odpad) t->_odpad->tile = nullptr;
                        t->_flyingTile = nullptr;
                        t->_odpad = nullptr;
                    }
        if (odpady)
            odpady->forEach([](const TOdpadPtr& o) {
                if (o->chip) o->chip->_odpad = nullptr;
                o->chip = nullptr;
                o->tile = nullptr;
            });
        resetLists();
        onDebrisMatchTypeApplied = nullptr;
        BoardPlayFixture::TearDown();
    }
    static void resetLists() {
        odpady = std::make_shared<TOdpadList>();
        flyingTiles = std::make_shared<TFlyingTileList>();
        chipFantoms = std::make_shared<TChipFantomList>();
        flyingCash = std::make_shared<TFlyingCashList>();
        particlesList = std::make_shared<TParticleList>();
    }
    void tick(int ms = 16) { hb->clockMs += ms; }

    // A 3 x 3 board with a hole in the middle.
    void bindSmall() {
        bind(boardtest::Grid({"1 1 1", "1 . 1", "1 1 1"}, {"1 2 3", "4 . 5", "6 1 2"}));
    }
};

}  // namespace effectstest
