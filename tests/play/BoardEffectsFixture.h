// A board in play with the debris, flying-tile, ghost and cash lists empty and
// the clock at a known time; the board's effect links point at the effects.
#pragma once

#include "../board/PlayFixture.h"
#include "framework/gui/Dim.h"
#include "play/effects/BoardEffects.h"
#include "play/effects/ChipFantom.h"
#include "play/effects/FlyingCash.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/Odpad.h"
#include "play/effects/Particle.h"

namespace effectstest {

class BoardEffectsFixture : public boardtest::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        hb->clockMs = 1000;
        resetLists();
        linkBoardEffects();
    }
    void TearDown() override {
        resetLists();
        onDebrisMatchTypeApplied = nullptr;
        PlayFixture::TearDown();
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
