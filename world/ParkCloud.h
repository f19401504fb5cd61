// The four clouds drifting right over the park's sky, behind its background
// picture. They are made once per run and keep their places between visits;
// they move only while the park is drawn.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Graphics.h"
#include "platform/List.h"

class TParkCloud {
public:
    virtual ~TParkCloud() = default;

    float speed = 0;  // pixels to the right per unit of delta
    float x = 0;      // left edge
    float y = 0;      // top edge
    int n = 0;        // picture

    static std::array<platform::ImagePtr, 4> img;
    static platform::TList<TParkCloud> list;

    virtual int draw();
    // Drifts right; past the right edge it comes back wholly left of the screen.
    virtual int update();
    static int drawAll();
    // Four new clouds, picture i for cloud i, at random places and speeds.
    static int Setup();
};

// Loads gfx/gui/park/cloud0..3.png under root and makes the clouds.
int setupParkClouds(const std::string& root);
