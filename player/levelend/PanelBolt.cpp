/*
 * Draws the bolt as kSegments lines through kSegments + 1 points from (x1, y1) to (x2, y2). draw
 * remakes the points every 40 ms from the current ends, and CreatePanelBolt sets the ends, colour
 * and end time.
 */
#include "player/levelend/PanelBolt.h"

#include <cmath>

#include "framework/DeltaTime.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

namespace {
constexpr int kSegments = 10;
}

int TPanelBolt::rebuild() {
    points.clear();
    const float dx = x2 - x1, dy = y2 - y1;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Unit normal of the bolt; a bolt of length 0 has no zigzag to make.
    const float nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
    for (int i = 0; i <= kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        // The end points stay fixed. Inner points shift along the normal by a Rnd(-1, 1) factor
        // times the smaller of 12 px and 8% of the length, so a 100 px bolt shifts by up to 8 px.
        const float off = (i == 0 || i == kSegments) ? 0.0f : platform::Rnd(-1, 1) * std::fmin(12.0f, len * 0.08f);
        points.push_back(x1 + dx * t + nx * off);
        points.push_back(y1 + dy * t + ny * off);
    }
    return 0;
}

int TPanelBolt::draw() {
    const int now = platform::millisecs();
    // An empty point list forces a rebuild, so the first draw always has points.
    if (now > rebuildTime || points.empty()) {
        rebuildTime = now + 40;
        rebuild();
    }
    // After endTime the opacity drops by 0.05 per delta and stops at 0.
    if (now > endTime) a = std::fmax(0.0f, a - 0.05f * delta);
    // Saved so the caller's alpha is restored after the strokes.
    const float master = platform::getAlpha();
    platform::setBlend(platform::Blend::Light);
    platform::setColor(r, g, b);
    // Each step joins point i/2 to the next one, so 11 points give 10 segments.
    for (size_t i = 0; i + 3 < points.size(); i += 2) {
        platform::setAlpha(master * a);
        platform::drawLine(points[i], points[i + 1], points[i + 2], points[i + 3]);
        // A softer second stroke beside the first gives the bolt some body.
        platform::setAlpha(master * a * 0.4f);
        platform::drawLine(points[i] + 1, points[i + 1] + 1, points[i + 2] + 1, points[i + 3] + 1);
    }
    platform::setAlpha(master);
    platform::setBlend(platform::Blend::Alpha);
    return 0;
}

TPanelBoltPtr CreatePanelBolt(int x1, int y1, int x2, int y2, float thickness, int r, int g, int b,
                                  int lifeTime) {
    auto bolt = std::make_shared<TPanelBolt>();
    bolt->x1 = static_cast<float>(x1);
    bolt->y1 = static_cast<float>(y1);
    bolt->x2 = static_cast<float>(x2);
    bolt->y2 = static_cast<float>(y2);
    bolt->thickness = thickness;
    bolt->r = r;
    bolt->g = g;
    bolt->b = b;
    // For example, a lifeTime of 500 created at clock 2000 starts fading after 2500.
    bolt->endTime = platform::millisecs() + lifeTime;
    return bolt;
}
