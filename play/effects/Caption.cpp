/*
 * Runs the floating text captions and the level-complete picture. Plain captions live in
 * captionsList; each update moves them by their speed, eases alpha and scale toward their targets,
 * and removes them once alpha or scale has settled at 0. The level-complete caption is a state
 * machine stepped by its own draw, each phase driven by a progress value from 0 to 1 that restarts
 * when the phase ends.
 */
#include "play/effects/Caption.h"

#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "play/MainGame.h"
#include "play/effects/TextParticle.h"

platform::TList<TCaption> captionsList;

namespace {

// Moves v toward its target by speed per unit of delta without passing it.
void approach(float& v, float target, float speed) {
    if (v < target) {
        v += speed * delta;
        if (v > target) v = target;
    }
    if (v > target) {
        v -= speed * delta;
        if (v < target) v = target;
    }
}

}  // namespace

void TCaption::_updatePosition() {
    x += ax * delta;
    y += ay * delta;
}

void TCaption::_updateAlpha() { approach(a, da, aSpeed); }

void TCaption::_updateScale() { approach(s, ds, sSpeed); }

int TCaption::_updateDestroy() { return ((a == 0 && da == 0) || (s == 0 && ds == 0)) ? 1 : 0; }

void TCaption::update() {
    _updatePosition();
    _updateAlpha();
    _updateScale();
    if (_updateDestroy() == 1) destroy();
}

void TCaption::destroy() { captionsList.remove(this); }

void TCaption::draw() {
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(s, s);
    platform::setRotation(0);
    platform::setFont(font);
    const float w = static_cast<float>(platform::textWidth(txt));
    const float h = static_cast<float>(platform::textHeight(txt));
    platform::setColor(0, 0, 0);
    platform::setAlpha(a * 0.5f);
    // A black copy at half alpha, 2 pixels right and down, is the shadow; both copies are centred
    // by half of w and h times s.
    platform::drawText(txt, x - w * s / 2 + 2, y - h * s / 2 + 2);
    platform::setAlpha(a);
    if (rgb)
        platform::setColor(rgb->r, rgb->g, rgb->b);
    else
        platform::setColor(255, 255, 255);
    platform::drawText(txt, x - w * s / 2, y - h * s / 2);
}

// At delta 1 alpha falls from 1 to 0 at 0.03 and scale grows from 1 to 1.5 at 0.015, both
// finishing after 34 updates about 17 pixels higher; alpha reaching 0 removes it.
TCaptionPtr createLimesPassCaption(const std::string& txt, const platform::FontPtr& font, const TRGBPtr& rgb, float x,
                                   float y) {
    auto c = std::make_shared<TCaption>();
    c->txt = txt;
    c->font = font;
    c->rgb = rgb ? rgb : createRGB(255, 255, 255);
    c->x = x;
    c->y = y;
    c->ax = 0;
    c->ay = -0.5f;
    c->s = 1;
    c->ds = 1.5f;
    c->sSpeed = 0.015f;
    c->a = 1;
    c->da = 0;
    c->aSpeed = 0.03f;
    captionsList.addLast(c);
    return c;
}

void _updateCaptions() {
    captionsList.forEach([](const TCaptionPtr& c) { c->update(); });
}

void _drawCaptions() {
    captionsList.forEach([](const TCaptionPtr& c) { c->draw(); });
}

// ------------------------------------------------------- level complete ----

bool TLCCaption::advance(float speed) {
    per += speed * delta;
    if (per > 1) per = 1;
    return per == 1;
}

void TLCCaption::update() {
    switch (state) {
        case 0: _update0(); break;
        case 1: _update1(); break;
        case 2: _update2(); break;
        case 3: _update3(); break;
        case 4: _update4(); break;
        default: break;
    }
}

void TLCCaption::_update0() {
    const bool done = advance(0.02f);
    // Two full turns while growing from nothing; at 0.02 per unit the phase takes 50 units of
    // delta.
    rot = 720 * per;
    alpha = 1;
    scaleX = scaleY = per;
    if (done) {
        per = 0;
        state = 1;
    }
}

void TLCCaption::_update1() {
    const bool done = advance(0.01f);
    // Two swings of up to 60 degrees, damped by the cosine so the rotation is back at 0 when per
    // reaches 1 after 100 units.
    rot = 60 * sinD(720 * per) * cosD(90 * per);
    if (done) {
        per = 0;
        state = 2;
        // With y1 384 the control point sits 200 lower, so the picture dips before rising to -100:
        // y = 384 + 400 s - 884 s², lowest near s 0.23 at about 429.
        y2 = -100;
        my = y1 + 200;
    }
}

void TLCCaption::_update2() {
    const bool done = advance(0.02f);
    const float s = sinD(90 * per);
    x = x1 + 2 * s * (mx - x1) + s * s * (x2 - 2 * mx + x1);
    y = y1 + 2 * s * (my - y1) + s * s * (y2 - 2 * my + y1);
    if (done) {
        per = 0;
        state = 3;
    }
}

void TLCCaption::_update3() {}

void TLCCaption::_update4() {
    advance(0.02f);
    // per stays clamped at 1, so the picture rests at scale and alpha 0.
    scaleX = scaleY = alpha = cosD(90 * per);
}

void TLCCaption::draw() {
    update();
    platform::setRotation(rot);
    platform::setScale(scaleX, scaleY);
    platform::setAlpha(alpha);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    const auto& set = TTextParticle::txtIMg;
    if (set.size() > 5) platform::drawImage(set[5], x, y);
}

void CreateLCCaption() {
    auto c = std::make_shared<TLCCaption>();
    c->x = c->x1 = c->mx = c->x2 = 512;
    c->y = c->y1 = c->my = c->y2 = 384;
    c->state = 0;
    // One step so the first draw already has alpha 1; the caption is not in captionsList, so the
    // level screen's lcCaption is what keeps it alive.
    c->update();
    if (mainGame) mainGame->lcCaption = c;
}
