/*
 * Each bird gets one random grey from 100 to 150 for all three channels. Until its start time it
 * neither moves, flaps nor draws. After that it flies along its row at speed times delta and wraps
 * between -200 and 1200.
 */
#include "world/BirdChar.h"

#include "framework/DeltaTime.h"
#include "platform/App.h"
#include "platform/Random.h"

TBirdChar::TBirdChar() {
    const int grey = platform::Rand(100, 150);
    r = grey;
    g = grey;
    b = grey;
}

int TBirdChar::update() {
    if (platform::millisecs() < startTime) return 0;
    updateAnim();
    // With side -1 and baseScale 0.5 the scale is -0.5, which draws the bird mirrored at half
    // size.
    scale = side * baseScale;
    x += side * speed * delta;
    if (x < -200) x = 1200;
    if (x > 1200) x = -200;
    return 0;
}

int TBirdChar::draw() {
    if (platform::millisecs() < startTime) return 0;
    return drawFrame(r, g, b, 0.9f);
}

TBirdCharPtr CreateBirdChar(float baseScale, int side, float speed, int y) {
    auto bird = std::make_shared<TBirdChar>();
    bird->ad = TCharAnimData::geTCharAnimDataById(CharAnim::Bird);
    bird->baseScale = baseScale;
    bird->side = static_cast<float>(side);
    bird->speed = speed;
    bird->frameTime = 100;
    bird->y = static_cast<float>(y);
    if (side == -1) bird->x = 1100;
    if (side == 1) bird->x = -100;
    return bird;
}
