// One of the 4 x 4 shards of a broken tile plate or chest.
#pragma once

#include "play/effects/Particle.h"

class TPlateParticle : public TParticle {
public:
    int frame = 0;  // the piece of the plate picture, 0..15, row by row

    // The plate pictures, each cut into 16 cells of 12 x 12 pixels.
    static platform::ImagePtr image[4];
    static void setupPlates();

    void draw() override;
};
