/*
 * Runs one menu-bar line each frame. It sizes the text, builds a screen hit rectangle from the
 * bar's position, detects hover and click, fades the opacity toward _dAlpha, and draws with the
 * theme's colours. A menu (isMenu) runs its own updateMe and drawMe from here. A plain command
 * instead reports its click or hover to the bar.
 */
#include "framework/gui/BarTitle.h"

#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/gui/Belka.h"
#include "framework/gui/Theme.h"
#include "platform/Numbers.h"

float barBlendDelta = 0.06f;

float barFade(float value, float target, float step) {
    if (value < target) {
        // Clamping stops the value exactly on the target. For example, 0.97 toward 1 by 0.06 gives
        // 1, not 1.03.
        value += step;
        if (value > target) value = target;
    } else if (value > target) {
        value -= step;
        if (value < target) value = target;
    }
    return value;
}

namespace {
float barX(const TBelka* bar) { return bar && bar->dim ? bar->dim->x : 0; }
float barY(const TBelka* bar) { return bar && bar->dim ? bar->dim->y : 0; }
}  // namespace

TBarTitle::TBarTitle() : dim(std::make_shared<TDim>()), rect(std::make_shared<TDim>()) {}

std::string TBarTitle::shownTitle() const {
    if (!checked) return title;
    // The mark takes the place of a command's two leading blanks.
    return "* " + (title.size() > 2 ? title.substr(2) : std::string());
}

int TBarTitle::_createRect() {
    platform::setFont(_font);
    // The rectangle is one pixel wider on each side than the text. It is not offset by the bar,
    // and update rebuilds it.
    rect = createDim(truncToInt(dim->x - 1), truncToInt(dim->y), platform::textWidth(title) + 2,
                     platform::textHeight(title));
    return 0;
}

int TBarTitle::update() {
    _clicked = 0;
    platform::setFont(_font);
    // A zero size is measured once, in this title's font.
    if (dim->w == 0) dim->w = static_cast<float>(platform::textWidth(title));
    if (dim->h == 0) dim->h = static_cast<float>(platform::textHeight(title));
    // The hit area reaches 5 pixels past the text on each side. At bar x 100 and title x 10, it
    // starts at 105 and spans w + 10.
    rect->x = dim->x + barX(_belka) - 5;
    rect->y = dim->y + barY(_belka);
    rect->w = dim->w + 10;
    rect->h = dim->h;

    // A fully faded-out title takes no input. A title at opacity 0 that is fading in first reacts
    // on the next frame, because the fade runs after this check.
    if (_alpha != 0) {
        _over = mouse ? mouse->inRect(truncToInt(rect->x), truncToInt(rect->y), truncToInt(rect->w),
                                      truncToInt(rect->h))
                      : 0;
        // _over can be nonzero only when mouse is set, so mouse is not null here.
        if (_over && mouse->leftPressed) {
            // The title takes the press: nothing handled after it this frame sees it.
            _clicked = 1;
            mouse->leftPressed = 0;
        }
        if (isMenu()) updateMe();
    } else {
        _over = 0;
        _clicked = 0;
    }
    _alpha = barFade(_alpha, _dAlpha, barBlendDelta * delta);

    // The click is reported before the hover, so both calls carry the same id on a clicked frame.
    if (!isMenu() && _belka) {
        if (_clicked) _belka->__CLICK(id);
        if (_over) _belka->__OVER(id);
    }
    return 0;
}

int TBarTitle::draw() {
    if (_alpha == 0) return 0;
    const TTheme* theme = _belka ? _belka->theme.get() : nullptr;
    platform::setAlpha(_alpha);
    platform::setFont(_font);
    if (_over && _active && theme && theme->backRGB) {
        platform::setColor(theme->backRGB->r, theme->backRGB->g, theme->backRGB->b);
        // The highlight is drawn at 30% of the current opacity. The blend mode stays Alpha after
        // this block.
        platform::setBlend(platform::Blend::Alpha);
        platform::setAlpha(0.3f * _alpha);
        platform::drawRect(rect->x, rect->y, rect->w, rect->h);
        platform::setAlpha(_alpha);
    }
    if (!_active) platform::setAlpha(0.5f * _alpha);
    if (theme && theme->textRGB) platform::setColor(theme->textRGB->r, theme->textRGB->g, theme->textRGB->b);
    platform::drawText(shownTitle(), dim->x + barX(_belka), dim->y + barY(_belka));
    // The colour goes back to white so that later drawing does not inherit the theme's text
    // colour.
    platform::setColor(255, 255, 255);
    if (isMenu()) drawMe();
    return 0;
}
