// A board in play for the bonus effects and chip animations: the random state
// and the clock at known values, and the particle links recording what the
// board sends (each spark one particle; a big blast counted apart).
#pragma once

#include <vector>

#include "PlayFixture.h"
#include "framework/gui/RGB.h"

namespace boardtest {

class BonusFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        platform::globalRandom().setState(4660);
        hb->clockMs = 1000;
        boardLinks.particle = [this](const TBoardParticle& p) { particles.push_back(p); };
        boardLinks.fireSpark = [this](int, int, int, int, int) { ++sparks; };
        boardLinks.groundSpark = [this](int, int, int, int, int, int) { ++sparks; };
        boardLinks.bombSpark = [this](int, int, const TRGBPtr&, int, bool) { ++sparks; };
        boardLinks.bigBlast = [this](float, float, const TRGBPtr&, float) { ++blasts; };
    }
    void tick(int ms) { hb->clockMs += ms; }
    int now() { return platform::millisecs(); }
    // Particles and sparks sent so far.
    int count() const { return static_cast<int>(particles.size()) + sparks; }
    void clearParticles() {
        particles.clear();
        sparks = 0;
        blasts = 0;
    }

    std::vector<TBoardParticle> particles;
    int sparks = 0;
    int blasts = 0;
};

}  // namespace boardtest
