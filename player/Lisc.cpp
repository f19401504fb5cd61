/*
 * Keeps a static list of feathers. updateAll moves each one and adds a new one whenever the clock
 * passes the static deadline; drawAll draws them, and the menu calls both from its draw pass. Each
 * feather's position, rotation and opacity advance by their speeds times delta. Opacity that
 * passes 1 is clamped and its speed becomes minus half; reaching 0 takes the feather out of the
 * list.
 */
#include "player/Lisc.h"

#include "framework/DeltaTime.h"
#include "framework/SystemFolders.h"
#include "platform/App.h"
#include "platform/Random.h"

platform::TList<TLisc> TLisc::liscie;
platform::ImagePtr TLisc::img[7];
// Starts at 0, so the first updateAll adds a feather at once.
int TLisc::time = 0;

int TLisc::setup() {
    for (int i = 0; i < 7; ++i)
        img[i] = platform::loadImage(bdir + "gfx/gui/mainMenu/feather" + std::to_string(i) + ".png");
    for (int i = 0; i < 3; ++i) platform::midHandle(img[i]);
    return 0;
}

int TLisc::draw() {
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(a);
    platform::setScale(1, 1);
    platform::setRotation(r);
    // A feather whose image index is outside 0..6 is not drawn.
    if (n >= 0 && n < 7) platform::drawImage(img[n], x, y);
    return 0;
}

int TLisc::update() {
    // Rotation is in degrees, applied through setRotation in draw.
    x += ax * delta;
    y += ay * delta;
    r += rS * delta;
    a += as * delta;
    if (a > 1) {
        a = 1;
        as = -as / 2;
    }
    if (a < 0) {
        a = 0;
        // A new feather starts at 0 opacity but with a positive speed, so its first update does
        // not remove it.
        destroy();
    }
    return 0;
}

int TLisc::destroy() {
    liscie.remove(this);
    return 0;
}

int TLisc::createNew() {
    auto f = std::make_shared<TLisc>();
    // The draw order of the random numbers is part of the scene.
    f->x = static_cast<float>(platform::Rand(400, 700));
    f->y = static_cast<float>(platform::Rand(-100, -50));
    f->rS = platform::Rnd(-4, 4);
    f->ax = platform::Rnd(0.3f, 0.6f);
    f->ay = platform::Rnd(0.4f, 1);
    f->a = 0;
    f->n = platform::Rand(0, 6);
    f->as = platform::Rnd(0.002f, 0.005f);
    liscie.addLast(f);
    return 0;
}

int TLisc::updateAll() {
    liscie.forEach([](const TLiscPtr& f) { f->update(); });
    const int now = platform::millisecs();
    if (now > time) {
        // One new feather per 500 ms while the menu is being drawn.
        time = now + 500;
        createNew();
    }
    return 0;
}

int TLisc::drawAll() {
    liscie.forEach([](const TLiscPtr& f) { f->draw(); });
    return 0;
}
