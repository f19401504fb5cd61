// A character of the park or the world map: one frame of an animation set,
// drawn at its position and scale, the frames stepping on the millisecond
// clock. Walkers, children and birds build on it.
#pragma once

#include <memory>

#include "world/CharAnimData.h"

class TChar {
public:
    virtual ~TChar() = default;

    TCharAnimDataPtr ad;  // the set drawn; none until a factory or the first update sets it
    float x = 0, y = 0;   // where the frame's handle goes
    int actFrame = 0;
    int frameTime = 0;    // ms each frame stays
    int nextFrame = 0;    // ms deadline of the next frame change
    float scale = 1;      // negative mirrors left to right

    // The current frame, colour white, opaque, scale (scale, |scale|).
    virtual int draw();
    // Next frame once the clock is past nextFrame, back to the first after the last.
    virtual int updateAnim();
    // A standing character only plays its frames.
    virtual int update();

protected:
    // The current frame at x, y in that colour and alpha, scale (scale, |scale|).
    int drawFrame(int r, int g, int b, float alpha) const;
    // The image of the current frame; a frame index past the set's end (a
    // walker switching to a shorter set) wraps instead of reading past it.
    platform::ImagePtr frameImage() const;
};
using TCharPtr = std::shared_ptr<TChar>;
