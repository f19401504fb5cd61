/*
 * Drives the star sprite's three timed phases and hands its star count to the bound level.
 * createStarEffect appends an effect to the level screen's list, and each draw call steps it
 * through update, which picks the phase by state. The count reaches the level when shrinking
 * starts, in destroy if it is still held, or from FinishAll.
 */
#include "play/StarEffect.h"

#include <cmath>

#include "board/Level.h"
#include "framework/DeltaTime.h"
#include "platform/App.h"
#include "play/MainGame.h"

platform::ImagePtr TStarEffect::img;

namespace {

constexpr float kDegree = 3.14159265358979f / 180.0f;

// Sine of an angle given in degrees.
float sinDeg(float degrees) { return std::sin(degrees * kDegree); }

// The bound level's stars become the count.
void giveStars(int count) {
    // Sets the count rather than adding to it, so a later effect overwrites an earlier one's
    // stars.
    if (mainGame && mainGame->level) mainGame->level->stars = count;
}

}  // namespace

TStarEffectPtr createStarEffect(float x, float y, int delay, int stars) {
    auto e = std::make_shared<TStarEffect>();
    e->x = e->x1 = x;
    e->y = e->y1 = y;
    // Every star flies to the fixed point (700, 30), with the curve's control point at (0, 0).
    e->x2 = 700;
    e->y2 = 30;
    e->mx = 0;
    e->my = 0;
    e->adding = stars;
    e->startTime = platform::millisecs() + delay;
    if (mainGame) mainGame->starEffectsList.addLast(e);
    return e;
}

int TStarEffect::update_begin() {
    // p rises 0.01 per delta unit, and q = sin(90·p) eases the growth out. For example, p 0.5
    // gives q ≈ 0.71 for the alpha and scale and about 255° of turn.
    p += 0.01f * delta;
    if (p > 1) p = 1;
    const float q = sinDeg(90 * p);
    a = q;
    s = q;
    rot = 360 * q;
    x = x1;
    y = y1;
    if (p == 1) {
        state = 1;
        p = 0;
    }
    return 0;
}

int TStarEffect::update_wait() {
    p += 0.01f * delta;
    if (p > 1) p = 1;
    a = 1;
    // 630° of sine is 1.75 cycles, so the scale pulses between 0.7 and 1.3 during the flight.
    s = 1 + 0.3f * sinDeg(630 * p);
    const float t = sinDeg(90 * p);
    // Quadratic curve from (x1, y1) through the pull of (mx, my) to (x2, y2), taken at the eased
    // t.
    x = x1 + 2 * t * (mx - x1) + t * t * (x2 - 2 * mx + x1);
    y = y1 + 2 * t * (my - y1) + t * t * (y2 - 2 * my + y1);
    if (p == 1) state = 2;
    return 0;
}

int TStarEffect::update_end() {
    // Shrinking runs at 0.025 per delta unit, two and a half times the growth rate.
    p -= 0.025f * delta;
    if (p < 0) p = 0;
    const float q = sinDeg(90 * p);
    a = q;
    s = q;
    rot = 360 * q;
    x = x2;
    y = y2;
    if (p == 0) destroy();
    return 0;
}

int TStarEffect::update() {
    switch (state) {
    case 0: return update_begin();
    case 1: return update_wait();
    case 2:
        // adding is zeroed after giving, so destroy does not give the count again.
        if (adding != 0) {
            giveStars(adding);
            adding = 0;
        }
        return update_end();
    default: return 0;
    }
}

int TStarEffect::draw() {
    if (platform::millisecs() < startTime) return 0;
    // The effect may leave the list during its own step.
    auto self = shared_from_this();
    update();
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setRotation(rot);
    platform::setScale(s, s);
    platform::setAlpha(a);
    platform::drawImage(img, x, y);
    return 0;
}

int TStarEffect::destroy() {
    if (adding != 0) giveStars(adding);
    // Removed from the list by pointer; the self reference held in draw keeps the object alive
    // until the step ends.
    if (mainGame) mainGame->starEffectsList.remove(this);
    return 0;
}

int TStarEffect::FinishAll() {
    if (!mainGame) return 0;
    // adding is left as it is, so each effect still gives its count again when it starts
    // shrinking.
    mainGame->starEffectsList.forEach([](const TStarEffectPtr& e) {
        if (e->adding != 0) giveStars(e->adding);
    });
    return 0;
}
