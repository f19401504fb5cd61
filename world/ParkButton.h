// An offer of the park's current building phase: the object's button picture
// with its price on a small cash bar, or the used mark once the offer is done.
// It waits for its delay, flies up from below the screen along a curve that
// overshoots and settles, reports when the pointer is over it, shakes when the
// player cannot afford it, and flies back down and leaves the park's list when
// its phase is over.
#pragma once

#include <array>
#include <memory>

#include "platform/Graphics.h"

class TParkObj;

class TParkButton {
public:
    virtual ~TParkButton() = default;

    std::shared_ptr<TParkObj> po;
    platform::ImagePtr img;
    int used = 0;    // done: held already, or rubbish already gone
    float x = 0, y = 0;  // top-left of the picture before the shake
    float p = 0;     // flight progress
    float dp = 0;    // 1 fly in and stay, 0 fly out
    int bought = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;  // the flight curve
    float trzas = 0;   // shake phase
    float dTrzas = 0;
    int eCount = 0;    // returns to rest before the shake stops
    float per = 0;     // eased flight progress
    int time = 0;      // clock ms before which the button stands still

    // Left end, stretched middle and right end of the price bar.
    static std::array<platform::ImagePtr, 3> cashImg;

    virtual int zatrzas();
    virtual int draw();
    virtual float getShakeX();
    virtual float getShakeY();
    virtual int _updateZatrzas();
    // Moves the button; 1 when the pointer is over it and it can be picked.
    virtual int update();
    virtual int Hide();
    virtual int CheckIfBought();
};
using TParkButtonPtr = std::shared_ptr<TParkButton>;

std::shared_ptr<TParkButton> CreateParkButton(const platform::ImagePtr& img, int x, const std::shared_ptr<TParkObj>& o,
                                              int delay);

// Whether an offer of the object is done for the active profile: rubbish that
// is gone, or an object (or its upgrade) that is held.
int parkOfferDone(const TParkObj& o);
