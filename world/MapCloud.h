// A cloud over the world map. Pictures 0 and 1 sweep along a wide arc over the
// top of the map (their x is an angle on the arc); pictures 2 and up drift to
// the right near the bottom and come back in from the left.
#pragma once

#include <array>
#include <memory>

#include "platform/Graphics.h"

class TMapCloud {
public:
    virtual ~TMapCloud() = default;

    static std::array<platform::ImagePtr, 5> image;  // filled by the map's set-up

    float x = 0;   // drifting: centre x; sweeping: angle on the arc, 65 to 110 degrees
    float y = 0;   // drifting: centre y
    float ax = 0;  // drifting speed, pixels per unit of delta
    int n = 0;     // picture

    // A sweeping cloud's step along its arc and its drawing; nothing for others.
    virtual int drawRotated();
    // One step of movement and the drawing.
    virtual int draw();
};
using TMapCloudPtr = std::shared_ptr<TMapCloud>;

// A cloud of picture n at (x, y) with a drift speed drawn in [0.1, 0.5).
TMapCloudPtr CreateMapCloud(int n, int x, int y);
