// Feathers drifting down over the main menu: one new every half second above
// the upper middle of the screen; each fades in while it sails down and to the
// right, turning, then fades out at half the speed and is gone. They move only
// while the menu is drawn.
#pragma once

#include <memory>

#include "platform/Graphics.h"
#include "platform/List.h"

class TLisc;
using TLiscPtr = std::shared_ptr<TLisc>;

class TLisc : public std::enable_shared_from_this<TLisc> {
public:
    float x = 0, y = 0;
    float ax = 0, ay = 0;  // speed per unit of delta, ay downwards
    float rS = 0, r = 0;   // turning speed and rotation, degrees
    int n = 0;             // image 0..6
    float a = 0;           // opacity
    float as = 0;          // opacity change per unit of delta

    static platform::TList<TLisc> liscie;
    static platform::ImagePtr img[7];
    static int time;  // deadline (ms) of the next new feather

    static int setup();
    static int updateAll();
    static int drawAll();
    static int createNew();
    int draw();
    int update();
    int destroy();
};
