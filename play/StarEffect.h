// A star sprite that carries a star award to the top panel: after its delay it
// grows in at its point turning once, flies on a curve to the panel pulsing,
// and shrinks out there. It gives the bound level its star count when it
// starts shrinking, or at once when the level is won (FinishAll). The level
// screen keeps the live ones in its own list and draws them itself; nothing in
// play makes one today.
#pragma once

#include <memory>

#include "platform/Graphics.h"

class TStarEffect : public std::enable_shared_from_this<TStarEffect> {
public:
    virtual ~TStarEffect() = default;

    float x = 0, y = 0;  // where the sprite is
    float s = 0;         // scale, both axes
    float a = 0;         // alpha
    float rot = 0;       // degrees
    int state = 0;       // 0 growing in, 1 flying, 2 shrinking out
    int startTime = 0;   // clock time before which it neither moves nor shows
    float p = 0;         // progress of the current state
    int adding = 0;      // star count still to give the level; 0 once given
    float x1 = 0, y1 = 0;  // start point
    float x2 = 0, y2 = 0;  // target point
    float mx = 0, my = 0;  // control point of the flight curve

    static platform::ImagePtr img;  // the star sprite, centre handle

    virtual int update_begin();
    virtual int update_wait();
    virtual int update_end();
    virtual int update();
    // Advances the effect by one step and draws it (nothing before startTime).
    virtual int draw();
    // Gives a count still held to the level, then leaves the level screen's list.
    virtual int destroy();

    // Every effect's count given at once; the last one in list order decides.
    static int FinishAll();
};
using TStarEffectPtr = std::shared_ptr<TStarEffect>;

// Appended to the level screen's list; nothing when there is no level screen.
TStarEffectPtr createStarEffect(float x, float y, int delay, int stars);
