// A rectangle record shared by the whole game: widget boxes, hit boxes, screen
// positions. Held by reference (TDimPtr): every holder sees a later move.
#pragma once

#include <memory>

class TChip;

class TDim {
public:
    virtual ~TDim() = default;

    float x = 0;  // position; the top-left corner once update() completes the box
    float y = 0;
    float h = 0;  // the height comes before the width, as stored files and callers expect
    float w = 0;
    float x1 = 0;  // hit box corners
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    std::shared_ptr<TChip> ch;  // the board chip this box stands for, when the board filled it

    // Corners from position and size.
    void update() {
        x1 = x;
        y1 = y;
        x2 = x + w;
        y2 = y + h;
    }
};
using TDimPtr = std::shared_ptr<TDim>;

// Position only; size and corners stay 0.
inline TDimPtr createSimpleDim(int x, int y) {
    auto d = std::make_shared<TDim>();
    d->x = static_cast<float>(x);
    d->y = static_cast<float>(y);
    return d;
}

// Position and size (third argument the width, fourth the height); the corners
// stay 0 until update().
inline TDimPtr createDim(int x, int y, int w, int h) {
    auto d = createSimpleDim(x, y);
    d->w = static_cast<float>(w);
    d->h = static_cast<float>(h);
    return d;
}
