/*
 * Draws a character's current frame at its position with its signed scale, and steps the frame on
 * the millisecond clock. Subclasses call drawFrame with their own tint and updateAnim from their
 * own update.
 */
#include "world/Char.h"

#include <cmath>

#include "platform/App.h"

platform::ImagePtr TChar::frameImage() const {
    if (!ad || ad->img.empty() || actFrame < 0) return nullptr;
    return ad->img[static_cast<size_t>(actFrame) % ad->img.size()];
}

int TChar::drawFrame(int r, int g, int b, float alpha) const {
    platform::setColor(r, g, b);
    platform::setRotation(0);
    // The vertical scale takes the absolute value, so a negative scale flips only left to right
    // and never upside down.
    platform::setScale(scale, std::fabs(scale));
    platform::setAlpha(alpha);
    platform::setBlend(platform::Blend::Alpha);
    platform::drawImage(frameImage(), x, y);
    return 0;
}

int TChar::draw() { return drawFrame(255, 255, 255, 1); }

int TChar::updateAnim() {
    const int now = platform::millisecs();
    if (now <= nextFrame) return 0;
    nextFrame = now + frameTime;
    actFrame++;
    const int count = ad ? static_cast<int>(ad->img.size()) : 0;
    if (actFrame > count - 1) actFrame = 0;
    return 0;
}

int TChar::update() { return updateAnim(); }
