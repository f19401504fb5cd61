// Puts the drawing layer's sticky state back between tests.
#pragma once

#include "platform/Graphics.h"

namespace testsupport {

// White, opaque, alpha blending, no rotation, scale 1, no origin, the whole
// area and the default font: the state a fresh program draws with.
inline void resetDrawState() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setOrigin(0, 0);
    platform::setViewport(0, 0, 0, 0);
    platform::setFont(nullptr);
}

}  // namespace testsupport
