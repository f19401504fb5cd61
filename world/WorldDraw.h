// The drawing state the world's screens start each part of their picture
// from: white, opaque, alpha-blended, unscaled and unrotated.
#pragma once

#include "platform/Graphics.h"

inline void resetDrawState() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
}
