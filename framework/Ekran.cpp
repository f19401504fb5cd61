/*
 * Supplies the shared frame steps of a screen object: fade and alpha each approach their targets
 * at a per-delta speed through approachValue, the widget tree receives the object's alpha before
 * its own update, and the black overlay is drawn over the whole area. The hooks setup, draw and
 * update return 0 and do nothing here, for subclasses to override.
 */
#include "framework/Ekran.h"

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/gui/Gui.h"

// Example: value 0.9, target 1, speed 0.05 and d 3 give 1.05, clamped to 1. After either branch
// the value never lies past the target, so at most one branch moves it.
float approachValue(float value, float target, float speed, float d) {
    if (value < target) {
        value += speed * d;
        if (value > target) value = target;
    }
    if (value > target) {
        value -= speed * d;
        if (value < target) value = target;
    }
    return value;
}

int TEkran::setup() { return 0; }

int TEkran::_drawGui() {
    if (Gui) Gui->draw();
    return 0;
}

int TEkran::_drawFade() {
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(fade);
    platform::setColor(0, 0, 0);
    // A fully clear overlay changes no pixel; only the state it leaves matters.
    if (fade > 0) platform::drawRect(0, 0, AspectResolutionWidth(), AspectResolutionHeight());
    return 0;
}

int TEkran::_drawMouse() {
    if (mouse) mouse->draw();
    return 0;
}

int TEkran::draw() { return 0; }

int TEkran::_updateFade() {
    // With fSpeed 0.05 and delta 1, a fade from 0 to 1 takes 20 calls.
    fade = approachValue(fade, dFade, fSpeed, delta);
    return 0;
}

int TEkran::_updateAlpha() {
    alpha = approachValue(alpha, dAlpha, aSpeed, delta);
    return 0;
}

int TEkran::_updateGui() {
    if (!Gui) return 0;
    for (const auto& w : Gui->_listaObiektow) {
        if (!w) continue;
        w->_alpha = alpha;
        w->_dAlpha = alpha;
    }
    Gui->update();
    return 0;
}

int TEkran::update() { return 0; }

platform::ImagePtr TEkran::_getMyScreen() {
    platform::cls();
    draw();
    return platform::grabImage(0, 0, static_cast<int>(AspectResolutionWidth() - 1),
                               static_cast<int>(AspectResolutionHeight() - 1));
}

int TEkran::_prepareDelta() {
    for (int i = 0; i < 100; ++i) deltaUpdate();
    return 0;
}

int TEkran::STANDARD_DATA() {
    alpha = 1;
    dAlpha = 1;
    fade = 0;
    dFade = 0;
    return 0;
}

int TEkran::lockGui() {
    if (Gui) Gui->_locked = 1;
    return 0;
}

int TEkran::unlockGui() {
    if (Gui) Gui->_locked = 0;
    return 0;
}
