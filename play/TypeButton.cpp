/*
 * Positions and draws one match-type button. Its scale and whether it can be clicked follow its
 * distance from the central spot (pos2X, pos2Y) and the level's change cool-down, while FlyTo
 * starts a curved flight between spots. Each frame, update computes power and scale, advances any
 * flight and reports whether the pointer is over the button. draw shows a faded icon with a bright
 * part that fills from the bottom in proportion to power.
 */
#include "play/TypeButton.h"

#include <cmath>

#include "board/Level.h"
#include "board/Truncate.h"
#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "play/MainGame.h"

namespace {

constexpr float kDegree = 3.14159265358979f / 180.0f;

// The point of a quadratic curve at eased parameter t, cut toward zero.
int curve(float a, float m, float b, float t) { return truncToInt(a + 2 * t * (m - a) + t * t * (b - 2 * m + a)); }

}  // namespace

TTypeButtonPtr CreateTypeButton(int mt, int x, int y) {
    auto b = std::make_shared<TTypeButton>();
    b->mt = mt;
    b->x = x;
    b->y = y;
    return b;
}

// Time left is nextChangeTime minus one whole second, plus the milliseconds until the next tick.
// Power is one minus its share of waitForChangeTime. Example: with a wait of 10, n 4 and 500 ms to
// go, left is 3.5 and power is 0.65.
float TTypeButton::CountPower(int n, float ms) {
    const float left = static_cast<float>(n - 1) + ms / 1000.0f;
    return 1.0f - left / TLevel::waitForChangeTime;
}

// Returns 1 only during a flight whose target is the central spot.
int TTypeButton::iAmFlyingToRightSpot() {
    if (!mainGame || state != 1) return 0;
    return x2 == static_cast<float>(mainGame->pos2X) && y2 == static_cast<float>(mainGame->pos2Y) ? 1 : 0;
}

int TTypeButton::FlyTo(int tx, int ty) {
    state = 1;
    p = 0;
    x1 = static_cast<float>(x);
    y1 = static_cast<float>(y);
    x2 = static_cast<float>(tx);
    y2 = static_cast<float>(ty);
    // Every flight bends toward the fixed control point (150, 600).
    mx = 150;
    my = 600;
    return 0;
}

// Same sine easing as the star flight; positions are cut toward zero to whole pixels.
int TTypeButton::_updateFly() {
    p += 0.01f * delta;
    if (p > 1) p = 1;
    const float t = std::sin(90.0f * p * kDegree);
    x = curve(x1, mx, x2, t);
    y = curve(y1, my, y2, t);
    if (p == 1) state = 0;
    return 0;
}

int TTypeButton::_updateOver() {
    // Only a usable, resting button that is not at the central spot (scale below 1) can be
    // hovered.
    if (power < 1 || s == 1 || state != 0 || !mouse) return 0;
    const float w = TYPE_BUTTON_W * s;
    const float h = TYPE_BUTTON_H * s;
    return mouse->inRect(truncToInt(x - w / 2), truncToInt(y - h / 2), truncToInt(w), truncToInt(h));
}

int TTypeButton::update() {
    if (!mainGame) return 0;
    const float dx = static_cast<float>(x - mainGame->pos2X);
    const float dy = static_cast<float>(y - mainGame->pos2Y);
    float d = std::sqrt(dx * dx + dy * dy);
    // Without a bound level there is no cool-down running: the counter reads 0.
    const int left = mainGame->level ? mainGame->level->nextChangeTime : 0;
    power = CountPower(left, static_cast<float>(mainGame->secondTime2 - platform::millisecs()));
    // The distance is capped at 40 px, so the scale runs from 1 at the central spot down to 0.7 at
    // 40 px or more.
    if (d > 40) d = 40;
    s = 1 - 0.3f * d / 40;
    // The central button, or one flying there, is always drawn and treated as usable.
    if (s == 1 || iAmFlyingToRightSpot() == 1) power = 1;
    if (state == 1) _updateFly();
    return _updateOver();
}

int TTypeButton::draw() {
    platform::setAlpha(1);
    platform::setRotation(0);
    platform::setScale(s, s);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::ImagePtr icon = mainGame && mt >= 0 && mt < 3 ? mainGame->trybImgSmall[mt] : nullptr;
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    if (power >= 1) {
        platform::drawImage(icon, fx, fy);
        return 0;
    }
    platform::setAlpha(0.3f);
    platform::drawImage(icon, fx, fy);
    platform::setAlpha(1);
    // The bright part is power × TYPE_BUTTON_H rows high, taken from the same rows of the icon so
    // it lines up over the faded copy.
    int k = truncToInt(power * TYPE_BUTTON_H);
    if (k < 0) k = 0;  // a counter set above the cool-down length
    const int top = TYPE_BUTTON_H - k;
    platform::drawImageRect(icon, fx, fy + static_cast<float>(top) * s, 0, static_cast<float>(top),
                            TYPE_BUTTON_W, static_cast<float>(k), 0, 46, 47);
    return 0;
}
