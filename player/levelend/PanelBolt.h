// A bolt of light between two points, as the win screen frames its panel with.
// It stands in for the level's lightning bolt until that effect exists: the
// same fields and calls (ends that callers move at will, a zigzag rebuilt every
// 40 ms from the current ends, additive segments at the drawing alpha in force,
// fading out once its lifetime is over), drawn as plain lines.
#pragma once

#include <memory>
#include <vector>

class TPanelBolt {
public:
    virtual ~TPanelBolt() = default;

    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float thickness = 0.1f;
    int r = 255, g = 255, b = 255;
    int endTime = 0;       // clock ms after which the bolt fades out
    int rebuildTime = 0;   // clock ms of the next zigzag
    float a = 1;           // own opacity, falling after endTime
    std::vector<float> points;  // x, y pairs of the zigzag

    virtual int draw();
    virtual int rebuild();
};
using TPanelBoltPtr = std::shared_ptr<TPanelBolt>;

TPanelBoltPtr CreatePanelBolt(int x1, int y1, int x2, int y2, float thickness, int r, int g, int b,
                                  int lifeTime);
