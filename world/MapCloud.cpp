/*
 * Moves and draws one map cloud each frame from a picture index, a position and a speed. The
 * shared picture table must be filled before the first draw. draw resets colour, alpha, blend,
 * rotation and scale, then hands pictures 0 and 1 to drawRotated, which advances an angle and
 * places the cloud on a circle. Higher pictures drift right by ax per unit of delta and wrap
 * around to the left.
 */
#include "world/MapCloud.h"

#include <cmath>
#include <numbers>

#include "framework/DeltaTime.h"
#include "platform/Random.h"

std::array<platform::ImagePtr, 5> TMapCloud::image;

namespace {
// An index outside 0 to 4 yields a null picture instead of reading past the table.
platform::ImagePtr picture(int n) { return n >= 0 && n < 5 ? TMapCloud::image[static_cast<size_t>(n)] : nullptr; }
float rad(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }
}  // namespace

TMapCloudPtr CreateMapCloud(int n, int x, int y) {
    auto cloud = std::make_shared<TMapCloud>();
    cloud->n = n;
    cloud->x = static_cast<float>(x);
    cloud->y = static_cast<float>(y);
    cloud->ax = platform::Rnd(0.1f, 0.5f);
    return cloud;
}

int TMapCloud::drawRotated() {
    if (n != 0 && n != 1) return 0;
    // A circle of radius 2000 about a centre far below the map: the cloud rises
    // beyond the left edge, passes over the top and sinks beyond the right.
    if (x < 65 || x > 110) x = 65;
    x += 0.01f * delta;
    platform::setRotation(n == 0 ? x - 90 + 15 : x - 90 - 15);
    // At angle 65 the cloud is at 512 + 2000·cos(-115°) ≈ -333 and 2100 + 2000·sin(-115°) ≈ 287,
    // off the left edge; at 90 it is at (512, 100), centred over the top.
    platform::drawImage(picture(n), 512 + 2000 * std::cos(rad(x - 180)), 2100 + 2000 * std::sin(rad(x - 180)));
    return 0;
}

int TMapCloud::draw() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setRotation(0);
    platform::setScale(1, 1);
    if (n <= 1) return drawRotated();
    const auto img = picture(n);
    const int w = platform::imageWidth(img);
    x += ax * delta;
    // The wrap fires once the centre is half a width past the right edge. It restarts at -w, which
    // with a mid handle is wholly off the left edge.
    if (x > static_cast<float>(1024 + w / 2)) x = static_cast<float>(-w);
    platform::drawImage(img, x, y);
    return 0;
}
