/*
 * Animates one picture of a story page on the millisecond clock. update waits for the scheduled
 * time, starts the clock on its first call, turns elapsed time into progress per from 0 to 1 and
 * lets the type's routine set alpha, position and scale, which draw applies. isAtBegin and isAtEnd
 * make ramps over the first and last StoryFadeTime ms for the page's black cover. Go and Finish
 * serve clicks: Go starts a picture at once and may release a caption, Finish moves the start back
 * so progress is complete.
 */
#include <cmath>

#include "platform/App.h"
#include "world/StoryPart.h"

float StoryFadeTime = 300;

namespace {

float sinDeg(float degrees) { return std::sin(degrees * 3.14159265f / 180.0f); }

}  // namespace

int TStoryImage::_update_Typ_1() {
    alpha = 1;
    drawX = x;
    drawY = y;
    scale = scale1 + (scale2 - scale1) * per;
    return 0;
}

int TStoryImage::_update_Typ_2() {
    const float w = static_cast<float>(platform::imageWidth(img));
    const float h = static_cast<float>(platform::imageHeight(img));
    const float s = sinDeg(90 * per);
    alpha = per;
    // The sine eases the slide: with vx 1 and a width of 200, drawX starts at x - 200 and settles
    // at x when per reaches 1.
    drawX = x - w * vx + w * vx * s;
    drawY = y - h * vy + h * vy * s;
    scale = 1;
    return 0;
}

int TStoryImage::_update_Typ_4() {
    // The fly-in uses the first 65% of the time; after that scaleX dips to 0.75 at per 0.825 and
    // returns to 1, while scaleY stays 1.
    const float q = per < 0.65f ? per / 0.65f : 1.0f;
    const float s = sinDeg(90 * q);
    alpha = q;
    drawX = x + 400 - 400 * s;
    drawY = y - 100 + 100 * s;
    scale = 1;
    if (per <= 0.65f) {
        scaleX = 1;
        scaleY = 1;
    } else {
        scaleX = 1 - 0.25f * sinDeg(180 * (per - 0.65f) / 0.35f);
    }
    return 0;
}

int TStoryImage::update() {
    const int now = platform::millisecs();
    // time is 0 after Go, so a started picture always passes this check.
    if (now < time) return 0;
    if (started == 0) Reset();
    if (timeFrame <= 0) {
        per = 1;
    } else {
        per = static_cast<float>(now - started) / static_cast<float>(timeFrame);
        if (per > 1) per = 1;
    }
    // A picture whose file did not load keeps its place in the timeline (so
    // the page's schedule and caption releases stay as written) but has
    // nothing to animate.
    if (img) {
        if (typ == 1) _update_Typ_1();
        else if (typ == 2) _update_Typ_2();
        else if (typ == 4) _update_Typ_4();
    }
    return per >= 1 ? 1 : 0;
}

int TStoryImage::draw() {
    if (!img || typ == 3 || platform::millisecs() < time) return 0;
    platform::setAlpha(alpha);
    platform::setScale(scale * scaleX, scale * scaleY);
    platform::setRotation(rot);
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(255, 255, 255);
    platform::drawImage(img, drawX, drawY);
    return 0;
}

int TStoryImage::Reset() {
    started = platform::millisecs();
    scale = 1;
    return 0;
}

float TStoryImage::isAtEnd() {
    if (started == 0) return 0;
    const int elapsed = platform::millisecs() - started;
    if (elapsed >= timeFrame) return 1;
    const float left = static_cast<float>(timeFrame - elapsed);
    if (left > StoryFadeTime) return 0;
    // With StoryFadeTime 300 and 150 ms left, this gives 1 - 150 / 300 = 0.5.
    return 1 - left / StoryFadeTime;
}

float TStoryImage::isAtBegin() {
    if (started == 0) return 1;
    const float elapsed = static_cast<float>(platform::millisecs() - started);
    if (elapsed > StoryFadeTime) return 0;
    return 1 - elapsed / StoryFadeTime;
}

int TStoryImage::Go() {
    time = 0;
    Reset();
    _checkMe = 1;
    if (txtToRelease != 0 && myPart) myPart->StartText(txtToRelease);
    return 0;
}

int TStoryImage::Finish() {
    started = platform::millisecs() - timeFrame;
    return 0;
}
