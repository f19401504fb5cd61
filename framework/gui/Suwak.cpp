/*
 * Builds, updates and draws a vertical scroll bar from the theme's slider pieces: suwak 0-2 are
 * the track's top, middle and bottom, 3-5 the thumb's top, middle and bottom, and _suwakImg 0 and
 * 1 the up and down arrows. createSuwak sizes the bar from the track top's width and calls
 * obliczSkale, which derives thumb length and stretch from ilosc and the height; both are stale
 * until it runs again after either changes. updateMe sets the arrows' hover and press flags, then
 * updateSuwak drags the thumb while it is held, and draw paints track, arrows and thumb from those
 * flags.
 */
#include "framework/gui/Suwak.h"

#include "framework/Mouse.h"
#include "framework/gui/Theme.h"
#include "platform/Graphics.h"

namespace {

// Pieces of the theme's slider part, null-safe when the bar has no theme.
platform::ImagePtr piece(const std::shared_ptr<TTheme>& theme, size_t i) {
    return theme ? theme->suwak[i] : nullptr;
}
platform::ImagePtr arrow(const std::shared_ptr<TTheme>& theme, size_t i) {
    return theme ? theme->_suwakImg[i] : nullptr;
}

// Strictly inside: a pointer on a bound is outside.
bool pointerStrictlyIn(int left, int right, int top, int bottom) {
    if (!mouse) return false;
    return mouse->x > left && mouse->x < right && mouse->y > top && mouse->y < bottom;
}

}  // namespace

TSuwakPtr createSuwak(const std::string& id, int x, int y, int h, int ilosc, const std::shared_ptr<TTheme>& theme) {
    auto s = std::make_shared<TSuwak>();
    int trackW = platform::imageWidth(piece(theme, 0));
    s->dim = createSimpleDim(x, y);
    s->dim->w = static_cast<float>(trackW);
    s->dim->h = static_cast<float>(h);
    // x1 and x2 span the track around the centre line: a 16-pixel track at x 100 gives 92 to 108;
    // an odd width loses a pixel to integer halving.
    s->dim->x1 = static_cast<float>(x - trackW / 2);
    s->dim->x2 = static_cast<float>(x + trackW / 2);
    s->dim->y1 = static_cast<float>(y);
    s->dim->y2 = static_cast<float>(y + h);
    s->_id = id;
    s->theme = theme;
    s->ilosc = ilosc;
    s->obliczSkale();
    s->_class = RGM_suwak;
    return s;
}

int TSuwak::obliczSkale() {
    if (!dim || !hasThumb()) {
        dlugosc = 0;
        skala = 0;
        return 0;
    }
    // The thumb is one item's share of the track: a 200-pixel track of 4 items gives a 50-pixel
    // thumb.
    dlugosc = dim->h / static_cast<float>(ilosc);
    int hsm = platform::imageHeight(piece(theme, 4));
    int hsd = platform::imageHeight(piece(theme, 5));
    // A middle piece without height cannot be stretched: it is left out.
    skala = hsm > 0 ? (dlugosc - static_cast<float>(hsd)) / static_cast<float>(hsm) : 0;
    return 0;
}

int TSuwak::draw(float px, float py) {
    // Only the vertical direction is drawn, and nothing at all without a theme.
    if (_dir != 0 || !dim || !theme) return 0;
    float X = dim->x + px, Y = dim->y + py, H = dim->h;
    auto top = piece(theme, 0), middle = piece(theme, 1), bottom = piece(theme, 2);
    int htb = platform::imageHeight(bottom);
    int hts = platform::imageHeight(top);
    int htm = platform::imageHeight(middle);

    platform::setAlpha(_alpha);
    platform::setScale(_scale, _scale);
    if (rgb) platform::setColor(rgb->r, rgb->g, rgb->b);
    platform::drawImage(top, X, Y);
    platform::drawImage(bottom, X, Y + H + static_cast<float>(htb));
    if (htm > 0) {
        // The middle piece stretches over the track height less the bottom piece: H 100, bottom 6
        // and middle 4 give 94 / 4 = 23.5 times _scale.
        platform::setScale(_scale, _scale * (H - static_cast<float>(htb)) / static_cast<float>(htm));
        platform::drawImage(middle, X, Y + static_cast<float>(hts));
        platform::setScale(_scale, _scale);
    }

    int frame1 = 0, frame2 = 0;
    // Arrow frames: 0 idle, 1 pointer over, 2 pressed or held while over; when _a is 0 both arrows
    // show frame 3.
    if (_over1) frame1 = (_clicked1 || _holded1) ? 2 : 1;
    if (_over2) frame2 = (_clicked2 || _holded2) ? 2 : 1;
    if (!_a) frame1 = frame2 = 3;
    int ha = platform::imageHeight(arrow(theme, 0));
    // The arrows are centred half an arrow above the track top and below the bottom piece.
    platform::drawImage(arrow(theme, 0), X, Y - static_cast<float>(ha / 2), frame1);
    platform::drawImage(arrow(theme, 1), X, Y + H + static_cast<float>(htb) + static_cast<float>(ha / 2), frame2);

    // The thumb is drawn last, over the track, at offsets truncated to whole pixels.
    drawSuwak(static_cast<int>(px), static_cast<int>(py));
    return 0;
}

int TSuwak::drawSuwak(int px, int py) {
    if (!dim || !theme || !hasThumb()) return 0;
    float X = dim->x + static_cast<float>(px);
    // The thumb top is one pixel below the track top plus ySuwaka, the same formula updateSuwak
    // hit-tests with, so the drawn and the grabbable thumb coincide.
    float T = dim->y + static_cast<float>(py) + static_cast<float>(ySuwaka) + 1;
    int hsg = platform::imageHeight(piece(theme, 3));
    int hsd = platform::imageHeight(piece(theme, 5));
    // The thumb darkens to 150 grey while dragged and 200 under the pointer; that colour stays set
    // after drawing.
    if (_suwakHolded) {
        platform::setColor(150, 150, 150);
    } else if (_suwakOver) {
        platform::setColor(200, 200, 200);
    } else {
        platform::setColor(255, 255, 255);
    }
    platform::setScale(1, 1);
    platform::drawImage(piece(theme, 3), X, T);
    platform::drawImage(piece(theme, 5), X, T + dlugosc + static_cast<float>(hsd));
    if (platform::imageHeight(piece(theme, 4)) > 0) {
        // Only the middle piece takes _scale, multiplied into its stretch.
        platform::setScale(1, skala * _scale);
        platform::drawImage(piece(theme, 4), X, T + static_cast<float>(hsg));
        platform::setScale(1, 1);
    }
    return 0;
}

int TSuwak::updateMe(float px, float py) {
    if (!dim) return 0;
    int X = static_cast<int>(dim->x + px);
    int Y = static_cast<int>(dim->y + py);
    int H = static_cast<int>(dim->h);
    // Both arrows are measured by the up arrow.
    auto up = arrow(theme, 0);
    int hw = platform::imageWidth(up) / 2;
    int ha = platform::imageHeight(up);

    // The up arrow's box is one arrow high, ending at the track top, and one arrow wide around the
    // centre line.
    if (pointerStrictlyIn(X - hw, X + hw, Y - ha, Y)) {
        _over1 = 1;
        // Press and hold flags are refreshed only while the pointer is over the arrow; draw
        // ignores the stale ones once _over1 is 0.
        _clicked1 = mouse->leftPressed ? 1 : 0;
        _holded1 = mouse->leftHolded ? 1 : 0;
    } else {
        _over1 = 0;
    }
    // The down arrow's box is one and a half arrows tall.
    int downBottom = static_cast<int>(static_cast<float>(Y + H) + 1.5f * static_cast<float>(ha));
    if (pointerStrictlyIn(X - hw, X + hw, Y + H, downBottom)) {
        _over2 = 1;
        _clicked2 = mouse->leftPressed ? 1 : 0;
        _holded2 = mouse->leftHolded ? 1 : 0;
    } else {
        _over2 = 0;
    }
    return updateSuwak(static_cast<int>(px), static_cast<int>(py));
}

int TSuwak::updateSuwak(int px, int py) {
    bool inside = false;
    if (_dir == 0 && dim && hasThumb()) {
        // The thumb moves first and is then hit-tested at its new place; if the pointer ends up
        // outside it, the hold is dropped below.
        if (_suwakHolded) wyznaczPozycjeY(py);
        int X = static_cast<int>(dim->x + static_cast<float>(px));
        int hw = platform::imageWidth(arrow(theme, 0)) / 2;  // as wide as the arrows' boxes
        int hsd = platform::imageHeight(piece(theme, 5));
        float T = dim->y + static_cast<float>(py) + static_cast<float>(ySuwaka) + 1;
        int top = static_cast<int>(T);
        int bottom = static_cast<int>(T + dlugosc + static_cast<float>(hsd));
        inside = pointerStrictlyIn(X - hw, X + hw, top, bottom);
    }
    if (inside) {
        _suwakOver = 1;
        // Holding the button over the thumb starts a drag without a fresh press, and the drag
        // lasts only while the pointer stays on the thumb.
        _suwakHolded = mouse->leftHolded ? 1 : 0;
    } else {
        _suwakOver = 0;
        _suwakHolded = 0;
    }
    return 0;
}

int TSuwak::wyznaczPozycjeY(int) {
    // ySuwaka falls by mouse->vy each frame, so the thumb moves by the pointer's motion with the
    // opposite sign of vy.
    if (mouse) ySuwaka -= mouse->vy;
    if (ySuwaka < 0) ySuwaka = 0;
    // The bottom limit is (dlugosc - 1) * (ilosc - 1): a 50-pixel thumb over 4 items lets ySuwaka
    // run from 0 to 147.
    float limit = (dlugosc - 1) * static_cast<float>(ilosc - 1);
    if (static_cast<float>(ySuwaka) > limit) ySuwaka = static_cast<int>(limit);
    return 0;
}
