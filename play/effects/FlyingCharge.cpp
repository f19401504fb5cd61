/*
 * Power-up charges fly on a quadratic curve from a destroyed chip, through a random point near a
 * screen corner, to the middle of their slot's plate on the bar. Each charge lives in
 * flyingResList from createFlyingRes until destroy. While progress runs, update lays the spark
 * trail; when progress reaches 1, destroy adds the unit to the level's slot and removes the
 * charge. Only slots 0 to 5 exist, and both creation and arrival check the index.
 */
#include "play/effects/FlyingCharge.h"

#include "board/Level.h"
#include "framework/DeltaTime.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "play/MainGame.h"
#include "play/effects/ParticleFactories.h"

std::shared_ptr<TFlyingResList> flyingResList = std::make_shared<TFlyingResList>();

namespace {

TLevel* boundLevel() { return mainGame && mainGame->level ? mainGame->level.get() : nullptr; }

bool isSlot(int n) { return n >= 0 && n < 6; }

}  // namespace

TFlyingResPtr createFlyingRes(int x, int y, const TChipDataPtr& cd, int n, int delay) {
    // Only six slots exist: anything else has no charge to read or fill.
    if (!isSlot(n)) return nullptr;
    TLevel* level = boundLevel();
    if (level && level->powerUp[n] == TLevel::maxPowerUp[n]) return nullptr;
    auto f = std::make_shared<TFlyingRes>();
    f->x1 = static_cast<float>(x);
    f->y1 = static_cast<float>(y);
    // One branch picks a control point within 100 px of the right and top edges of the 1024×768
    // screen; the other picks one within 100 px of the left and bottom edges.
    if (platform::Rand(1, 0) == 1) {
        const int a = platform::Rand(1, 100);
        const int b = platform::Rand(1, 100);
        f->mx = static_cast<float>(1024 - a);
        f->my = static_cast<float>(b);
    } else {
        const int a = platform::Rand(1, 100);
        const int b = platform::Rand(1, 100);
        f->mx = static_cast<float>(a);
        f->my = static_cast<float>(768 - b);
    }
    const platform::ImagePtr plate = mainGame ? mainGame->podBonus : nullptr;
    // Slots are 118 px apart, starting at x 240. For example, slot 2 aims at 476 plus half the
    // plate's width.
    f->x2 = static_cast<float>(240 + 118 * n + platform::imageWidth(plate) / 2);
    f->y2 = static_cast<float>(720 + platform::imageHeight(plate) / 2);
    // This is progress per delta unit, so a flight takes 20 to 25 units.
    f->pSpeed = platform::Rnd(0.04f, 0.05f);
    f->n = n;
    f->cd = cd;
    f->startTime = platform::millisecs() + delay;
    flyingResList->addLast(f);
    return f;
}

int TFlyingRes::update() {
    const int now = platform::millisecs();
    if (now < startTime) return 0;
    per += pSpeed * delta;
    if (per > 1) per = 1;
    x = x1 + 2 * per * (mx - x1) + per * per * (x1 - 2 * mx + x2);
    y = y1 + 2 * per * (my - y1) + per * per * (y1 - 2 * my + y2);
    // A value of 0 means there is no previous position yet, so the first trail starts at the
    // current point.
    if (lastX == 0) lastX = x;
    if (lasty == 0) lasty = y;
    // A trail batch is laid at most every 10 ms: 25 particles spaced evenly between the previous
    // and current positions.
    if (now > time) {
        time = now + 10;
        generate();
    }
    if (per == 1) destroy();
    lastX = x;
    lasty = y;
    return 0;
}

int TFlyingRes::generate() {
    const TRGBPtr colour = cd ? cd->rgb : nullptr;
    for (int i = 1; i <= 25; ++i) {
        const float fa = static_cast<float>(i - 1) / 25.0f, fb = static_cast<float>(i) / 25.0f;
        const float ax = x + (lastX - x) * fa, ay = y + (lasty - y) * fa;
        const float bx = x + (lastX - x) * fb, by = y + (lasty - y) * fb;
        createParticle(platform::Rand(0, 3), ax, ay, bx, by, bx, ay, colour, 1, 0, 0.25f, 0.25f, 0, 360, 4, 0, 100,
                       nullptr);
    }
    return 0;
}

int TFlyingRes::destroy() {
    if (TLevel* level = boundLevel(); level && isSlot(n)) {
        // Creation refuses only a slot that is already full, so several charges can be in flight
        // for one slot. The popup shows only for the unit that fills the slot exactly, and the
        // clamp below stops the others from overfilling it.
        if (level->powerUp[n] + 1 == TLevel::maxPowerUp[n] && mainGame) mainGame->ShowPowerUp(n);
        level->powerUp[n] += 1;
        if (level->powerUp[n] > TLevel::maxPowerUp[n]) level->powerUp[n] = TLevel::maxPowerUp[n];
    }
    flyingResList->remove(this);
    // This lays a last trail batch at the arrival point. It still reaches back to the previous
    // frame's position, because update sets lastX only after destroy returns.
    generate();
    return 0;
}

int TFlyingRes::draw() {
    platform::setColor(0, 0, 0);
    platform::setBlend(3);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(0.4f);
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    return 0;
}

int _updateFlyingResources() {
    std::shared_ptr<TFlyingResList> list = flyingResList;
    list->forEach([](const TFlyingResPtr& f) { f->update(); });
    return 0;
}

int _drawFlyingResources() {
    std::shared_ptr<TFlyingResList> list = flyingResList;
    list->forEach([](const TFlyingResPtr& f) { f->draw(); });
    return 0;
}
