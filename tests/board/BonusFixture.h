// A board in play for the bonus effects and chip animations: the random state
// and the clock at known values and an empty particle list.
#pragma once

#include "PlayFixture.h"
#include "play/effects/Particle.h"

namespace boardtest {

class BonusFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        platform::globalRandom().setState(4660);
        hb->clockMs = 1000;
        particlesList = std::make_shared<TParticleList>();
    }
    void TearDown() override {
        particlesList = std::make_shared<TParticleList>();
        PlayFixture::TearDown();
    }
    void tick(int ms) { hb->clockMs += ms; }
    int now() { return platform::millisecs(); }
};

}  // namespace boardtest
