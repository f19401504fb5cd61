// A colour record of three whole numbers, white when new. Held by reference
// (TRGBPtr): changing it in place shows to every holder. Nothing clamps it.
#pragma once

#include <memory>

class TRGB {
public:
    virtual ~TRGB() = default;
    int r = 255;
    int g = 255;
    int b = 255;
};
using TRGBPtr = std::shared_ptr<TRGB>;

inline TRGBPtr createRGB(int r, int g, int b) {
    auto c = std::make_shared<TRGB>();
    c->r = r;
    c->g = g;
    c->b = b;
    return c;
}
