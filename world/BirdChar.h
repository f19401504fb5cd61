// A bird crossing the sky of the park or the world map: it flies level at its
// height, flapping, mirrored by its direction, and wraps from one side to the
// other out of sight. A start time holds it back, unseen, until then.
#pragma once

#include <memory>

#include "world/Char.h"

class TBirdChar : public TChar {
public:
    TBirdChar();  // draws the grey tint from the shared generator

    float side = 1;       // 1 flies right, -1 left
    float baseScale = 1;  // the drawing scale is side x baseScale
    float speed = 0;      // pixels per unit of delta
    int r = 0, g = 0, b = 0;
    int startTime = 0;    // ms before which the bird neither moves, flaps nor shows

    int draw() override;
    int update() override;
};
using TBirdCharPtr = std::shared_ptr<TBirdChar>;

// A bird of the bird set with that size, direction (-1 enters from x 1100, 1
// from x -100, another side stays at x 0), speed and height, 100 ms a frame.
TBirdCharPtr CreateBirdChar(float baseScale, int side, float speed, int y);
