/*
 * Base widget behaviour. update tests the pointer against the hit box shifted by the container
 * origin and widened by the hover margins, lets the widget's key force a click, runs the per-kind
 * step that _class selects and then eases opacity and scale one step toward their targets. move
 * shifts the anchor and both corners together, and setPosition turns a target anchor into such a
 * shift. Null is one shared widget with a zero box, made on first use.
 */
#include "framework/gui/GuiObject.h"

#include "framework/Mouse.h"
#include "framework/gui/GuiGlobals.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Numbers.h"

// clear() sets visible and active to 1, so a new widget starts shown and reacting despite the 0
// defaults of the fields.
TGuiObject::TGuiObject() : rgb(std::make_shared<TRGB>()) { clear(); }

const std::shared_ptr<TGuiObject>& TGuiObject::Null() {
    // Built once and shared by every failed lookup, so a change one caller makes to it is seen by
    // all later callers.
    static const std::shared_ptr<TGuiObject> null = [] {
        auto o = std::make_shared<TGuiObject>();
        o->dim = createSimpleDim(0, 0);
        return o;
    }();
    return null;
}

// The corners move with the anchor, so the hit box follows without a call to update().
int TGuiObject::move(float dx, float dy) {
    if (!dim) return 0;
    dim->x += dx;
    dim->x1 += dx;
    dim->x2 += dx;
    dim->y += dy;
    dim->y1 += dy;
    dim->y2 += dy;
    return 0;
}

int TGuiObject::setPosition(int x, int y) {
    if (!dim) return 0;
    // The shift is taken in whole pixels, so a fractional anchor keeps its fraction: target 10
    // from anchor 3.7 gives a shift of 6 and an anchor of 9.7.
    int dx = truncToInt(static_cast<float>(x) - dim->x);
    int dy = truncToInt(static_cast<float>(y) - dim->y);
    return move(static_cast<float>(dx), static_cast<float>(dy));
}

// Leaves _holded, the opacity, the scale and the key untouched.
int TGuiObject::clear() {
    _v = 1;
    _a = 1;
    _over = 0;
    _clicked = 0;
    return 0;
}

int TGuiObject::update(float ox, float oy) {
    // A widget without a box is never under the pointer.
    if (_v && _a && dim && mouse) {
        float mx = static_cast<float>(mouse->x);
        float my = static_cast<float>(mouse->y);
        // Both edges count as inside: box 10 to 50, origin 100 and margin 2 accept pointer x from
        // 108 to 152.
        if (mx >= dim->x1 + ox - _overAdX && mx <= dim->x2 + ox + _overAdX && my >= dim->y1 + oy - _overAdY &&
            my <= dim->y2 + oy + _overAdY) {
            _over = 1;
            // While over, the click flag follows the left-press state of this frame only.
            _clicked = mouse->leftPressed ? 1 : 0;
            _holded = mouse->leftHolded ? 1 : 0;
        } else {
            _over = 0;
            _clicked = 0;
        }
    } else {
        _over = 0;
        _clicked = 0;
    }
    // Only an active widget asks for its key, so an inactive one leaves the
    // press for others.
    if (_a && platform::keyHit(_key) != 0) {
        _clicked = 1;
        _over = 1;
    }
    // The kind step gets the origin cut to whole pixels.
    updateClass(truncToInt(ox), truncToInt(oy));
    updateParams();
    return 0;
}

int TGuiObject::updateClass(int ox, int oy) {
    // Kinds not listed here, such as RGM_img, RGM_counter and RGM_cont, get no per-kind step.
    switch (_class) {
        case RGM_button:
        case RGM_window:
        case RGM_suwak:
        case RGM_textEntry:
        case RGM_text:
        case RGM_control:
        case RGM_anim:
        case RGM_bar:
        case RGM_textlist:
            updateMe(static_cast<float>(ox), static_cast<float>(oy));
            break;
        default:
            break;
    }
    return 0;
}

namespace {
// Moves at most one step and clamps at the target, so there is no overshoot: 0.98 toward 1 with
// step 0.03 lands exactly on 1.
float easeToward(float value, float target, float step) {
    if (value > target) {
        value -= step;
        if (value < target) value = target;
    } else if (value < target) {
        value += step;
        if (value > target) value = target;
    }
    return value;
}
}  // namespace

int TGuiObject::updateParams() {
    // The step scales with the frame factor; at wzr 0.03 and delta 1, a fade from 1 to 0 takes 34
    // updates.
    float step = wzr * delta;
    _scale = easeToward(_scale, _dScale, step);
    _alpha = easeToward(_alpha, _dAlpha, step);
    return 0;
}

// Only the target changes; the fade itself happens over later updates.
int TGuiObject::wygasAlpha() {
    _dAlpha = 0;
    return 0;
}

int TGuiObject::wygasScale() {
    _dScale = 0;
    return 0;
}

// Outlines the hit box in red at its stored corners, without any container origin, and leaves the
// colour white afterwards.
int TGuiObject::_drawFrame() {
    platform::setColor(255, 0, 0);
    platform::setAlpha(1);
    platform::setScale(1, 1);
    if (dim) {
        platform::drawLine(dim->x1, dim->y1, dim->x2, dim->y1);
        platform::drawLine(dim->x2, dim->y1, dim->x2, dim->y2);
        platform::drawLine(dim->x2, dim->y2, dim->x1, dim->y2);
        platform::drawLine(dim->x1, dim->y2, dim->x1, dim->y1);
    }
    platform::setColor(255, 255, 255);
    return 0;
}

int TGuiObject::draw(float, float) { return 0; }

int TGuiObject::setKey(int key) {
    _key = key;
    return 0;
}

int TGuiObject::setRGB(int r, int g, int b) {
    // Recreates the colour record if it was dropped, so the call cannot write through an empty
    // pointer.
    if (!rgb) rgb = std::make_shared<TRGB>();
    rgb->r = r;
    rgb->g = g;
    rgb->b = b;
    return 0;
}

int TGuiObject::setState(int v, int a) {
    _v = v;
    _a = a;
    return 0;
}

int TGuiObject::countDims() { return 0; }
int TGuiObject::countDims2() { return 0; }
int TGuiObject::updateMe(float, float) { return 0; }
