/*
 * Keeps the park's clouds in a static list. setupParkClouds loads the shared pictures and then
 * calls Setup, which rebuilds the list. drawAll moves and draws every cloud each frame. A cloud's
 * n selects its picture, and an n outside 0 to 3 draws nothing.
 */
#include "world/ParkCloud.h"

#include "framework/DeltaTime.h"
#include "platform/Random.h"

std::array<platform::ImagePtr, 4> TParkCloud::img;
platform::TList<TParkCloud> TParkCloud::list;

int TParkCloud::draw() {
    // Colour, alpha, scale, blend and rotation are reset so state left by earlier drawing does not
    // affect the cloud.
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setScale(1, 1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setRotation(0);
    // A picture that did not load draws nothing (drawImage skips null).
    if (n >= 0 && n < static_cast<int>(img.size())) platform::drawImage(img[static_cast<size_t>(n)], x, y);
    return 0;
}

int TParkCloud::update() {
    x += speed * delta;
    // Example: a cloud 200 pixels wide that passes x = 1024 restarts at x = -200, just out of view
    // on the left.
    if (x > 1024) {
        const auto& pic = (n >= 0 && n < static_cast<int>(img.size())) ? img[static_cast<size_t>(n)] : nullptr;
        x = -static_cast<float>(platform::imageWidth(pic));
    }
    return 0;
}

int TParkCloud::drawAll() {
    list.forEach([](const std::shared_ptr<TParkCloud>& c) {
        c->update();
        c->draw();
    });
    return 0;
}

int TParkCloud::Setup() {
    // The list is cleared first, so calling Setup again does not add more clouds.
    list.clear();
    for (int i = 0; i < 4; i++) {
        auto c = std::make_shared<TParkCloud>();
        c->speed = platform::Rnd(0.1f, 0.2f);
        c->x = static_cast<float>(platform::Rand(0, 1024));
        c->y = static_cast<float>(platform::Rand(0, 100));
        c->n = i;
        list.addLast(c);
    }
    return 0;
}

int setupParkClouds(const std::string& root) {
    for (size_t k = 0; k < TParkCloud::img.size(); k++)
        TParkCloud::img[k] = platform::loadImage(root + "gfx/gui/park/cloud" + std::to_string(k) + ".png");
    return TParkCloud::Setup();
}
