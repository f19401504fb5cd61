/*
 * A car drives segments taken off the front of its route copy. update turns progress into a point
 * on the curve, a blended scale and a heading. getNextRoute fetches the next segment or removes
 * the car from its owner list. Randomize starts a car away from same-route cars when two retries
 * allow.
 */
#include "world/MapCar.h"

#include "framework/DeltaTime.h"
#include "platform/Random.h"

std::array<std::array<platform::ImagePtr, TCar::kHeadings>, TCar::kTypes> TCar::img;

// At p 0 this gives a and at p 1 it gives b; at p 0.5 it gives (a + 2m + b) / 4, so 0, 10, 0 gives
// 5.
float quadPoint(float a, float m, float b, float p) { return a + 2 * p * (m - a) + p * p * (a - 2 * m + b); }

TRoutePtr TRoute::Copy() const {
    auto copy = std::make_shared<TRoute>();
    copy->id = id;
    for (const auto& part : parts.toVector()) copy->parts.addLast(part);
    return copy;
}

int TCar::getNextRoute() {
    if (!actRoute || actRoute->parts.empty()) {
        actPart = nullptr;
        if (owner) owner->remove(this);
        return 0;
    }
    actPart = actRoute->parts.removeFirst();
    per = 0;
    bylo = 0;
    if (!actPart->frames.empty()) dir = actPart->frames.front();
    return 0;
}

int TCar::update() {
    if (!actPart) getNextRoute();
    if (!actPart) return 0;
    const TCarRoutePart& part = *actPart;
    const int n = static_cast<int>(part.frames.size());
    // The slot comes from progress before this frame's step. With three frames and per 0.5 the
    // slot is 1, and per at 1 is held to the last slot.
    int slot = static_cast<int>(per * static_cast<float>(n));
    if (slot >= n) slot = n - 1;
    per += part.speed * delta;
    const float p = per;
    x = quadPoint(part.x1, part.mx, part.x2, p);
    y = quadPoint(part.y1, part.my, part.y2, p);
    scale = part.startScale + (part.endScale - part.startScale) * p;
    if (slot >= 0) dir = part.frames[static_cast<size_t>(slot)];
    if (p > 1) {
        per = 1;
        // The car waits one extra frame at the end point; only the second overshoot drops the
        // segment, so the next update fetches a new one.
        if (bylo == 1) actPart = nullptr;
        bylo = 1;
    }
    return 0;
}

int TCar::draw() {
    platform::setScale(scale, scale);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setRotation(0);
    platform::setAlpha(1);
    if (typ >= 0 && typ < kTypes && dir >= 0 && dir < kHeadings)
        platform::drawImage(img[static_cast<size_t>(typ)][static_cast<size_t>(dir)], x, y);
    return 0;
}

int TCar::Randomize() {
    getNextRoute();
    const auto clashes = [this] {
        if (!owner || !actPart || !actRoute) return false;
        bool clash = false;
        owner->forEach([&](const TCarPtr& other) {
            if (other.get() == this || !other->actRoute || !other->actPart) return true;
            if (other->actRoute->id == actRoute->id && other->actPart->id == actPart->id) clash = true;
            return !clash;
        });
        return clash;
    };
    if (clashes()) {
        getNextRoute();
        if (clashes()) getNextRoute();
    }
    per = platform::Rnd(0, 1);
    return 0;
}
