/*
 * Creates flying captions in the shared list and moves each through three phases keyed by its
 * state string. BEGIN eases in toward dx, SLOW-MODE drifts 200 px further with progress gaining a
 * fifth as fast, and FLY-OUT covers 600 px more while fading, after which the caption leaves the
 * list. createFlyingNapis copies a font slot's pointer, so setupNapisy has to run first for
 * captions to get the loaded fonts.
 */
#include "play/FlyingNapis.h"

#include <cmath>

#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "platform/App.h"

platform::FontPtr TFlyingNapis::font[2];
std::shared_ptr<TFlyingNapisList> flyingNapisy = std::make_shared<TFlyingNapisList>();

TFlyingNapisPtr createFlyingNapis(const std::string& text, int big, float x, float y, float dx, const TRGBPtr& rgb,
                                  int side, int delay) {
    auto n = std::make_shared<TFlyingNapis>();
    n->txt = text;
    n->x = x;
    n->y = y;
    n->sx = x;
    n->dx = dx;
    n->rgb = rgb;
    n->state = "BEGIN";
    n->moveSide = static_cast<float>(side);
    n->myFont = TFlyingNapis::font[big == 1 ? 1 : 0];
    n->startTime = platform::millisecs() + delay;
    if (!flyingNapisy) flyingNapisy = std::make_shared<TFlyingNapisList>();
    flyingNapisy->addLast(n);
    return n;
}

// Progress gains speed times delta and stops at 1. Because the distance is taken as an absolute
// value, only moveSide sets the direction. Example: sx 100, dx 500, side 1, eased, per 0.5 gives
// sin 45° ≈ 0.707 and x ≈ 383.
bool TFlyingNapis::step(float speed, bool eased) {
    per += speed * delta;
    if (per > 1) per = 1;
    const float e = eased ? sinD(90.0f * per) : per;
    x = sx + std::fabs(dx - sx) * moveSide * e;
    return per >= 1;
}

int TFlyingNapis::_update_begin() {
    if (!step(0.05f, true)) return 0;
    state = "SLOW-MODE";
    // The next phase starts where this one stopped and ends 200 px further on.
    sx = x;
    dx += 200 * moveSide;
    per = 0;
    return 0;
}

int TFlyingNapis::_update_slow() {
    if (!step(0.01f, false)) return 0;
    state = "FLY-OUT";
    sx = x;
    dx += 600 * moveSide;
    per = 0;
    return 0;
}

int TFlyingNapis::_update_fly_out() {
    if (step(0.05f, false)) destroy();
    return 0;
}

int TFlyingNapis::update() {
    // Before startTime no phase advances, and draw shows nothing either.
    if (platform::millisecs() < startTime) return 0;
    if (state == "BEGIN") return _update_begin();
    if (state == "SLOW-MODE") return _update_slow();
    if (state == "FLY-OUT") return _update_fly_out();
    return 0;
}

int TFlyingNapis::destroy() {
    if (flyingNapisy) flyingNapisy->remove(this);
    return 0;
}

int TFlyingNapis::draw() {
    if (platform::millisecs() < startTime) return 0;
    float f = 1;
    // Alpha rises linearly with per in BEGIN, even though the position is eased; it stays full in
    // SLOW-MODE and falls with per in FLY-OUT.
    if (state == "BEGIN") f = per;
    else if (state == "FLY-OUT") f = 1 - per;
    platform::setFont(myFont);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setColor(0, 0, 0);
    platform::setBlend(platform::Blend::Alpha);
    const float left = x - static_cast<float>(platform::textWidth(txt) / 2);
    const float top = y - static_cast<float>(platform::textHeight(txt) / 2);
    platform::setAlpha(0.5f * f);
    platform::drawText(txt, left + 5, top + 5);
    platform::setAlpha(f);
    // Four black copies, each shifted one pixel diagonally, outline the text under the coloured
    // copy.
    static const float off[4][2] = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
    for (const auto& o : off) platform::drawText(txt, left + o[0], top + o[1]);
    // A null rgb draws the text white.
    if (rgb) platform::setColor(rgb->r, rgb->g, rgb->b);
    else platform::setColor(255, 255, 255);
    platform::drawText(txt, left, top);
    return 0;
}

void _updateFlyingNapisy() {
    if (flyingNapisy) flyingNapisy->forEach([](const TFlyingNapisPtr& n) { n->update(); });
}

void _drawFlyingNapisy() {
    if (flyingNapisy) flyingNapisy->forEach([](const TFlyingNapisPtr& n) { n->draw(); });
}

void setupNapisy() {
    TFlyingNapis::font[0] = FMLoadImageFont(bdir + "gfx/fonts/zavur.ttf", 72);
    TFlyingNapis::font[1] = FMLoadImageFont(bdir + "gfx/fonts/zavur.ttf", 100);
}
