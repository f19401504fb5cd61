/*
 * Lays out, opens, closes, updates and draws one menu of a menu bar and its drop-down box.
 * getReady places the entries top to bottom inside _comRect, recursing into sub-menus with this
 * box's widest-entry width as their offset. Each frame updateMe sets target opacities (_dBoxA for
 * the box, _dAlpha for entries) from clicks and pointer position and fades _boxA toward its
 * target. drawMe paints the box, then commands, then sub-menus, so sub-menu boxes land on top. The
 * bar's _actualMenu records the open top-level menu and is how one top-level menu hands over to
 * another.
 */
#include "framework/gui/Menu.h"

#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/gui/Belka.h"
#include "framework/gui/Theme.h"
#include "platform/Numbers.h"

namespace {

// The bar's origin, or 0 without a bar or its dim; _comRect is relative to this point.
float barX(const TBelka* bar) { return bar && bar->dim ? bar->dim->x : 0; }
float barY(const TBelka* bar) { return bar && bar->dim ? bar->dim->y : 0; }

// "first:rest" split at the first ":"; without one the whole is the first part.
void splitPath(const std::string& path, std::string& first, std::string& rest) {
    // Only the first colon splits: "File:Open:Recent" gives "File" and "Open:Recent", which
    // getBarTitle splits again one level down.
    size_t colon = path.find(':');
    if (colon == std::string::npos) {
        first = path;
        rest.clear();
    } else {
        first = path.substr(0, colon);
        rest = path.substr(colon + 1);
    }
}

}  // namespace

// The box rect exists from construction, so updateMe and _setRect can read and write it without a
// null check.
TMenu::TMenu() : _comRect(std::make_shared<TDim>()) {}

int TMenu::_getMaxWidth() {
    int widest = 0;
    for (const auto& entry : _barTitles) {
        if (!entry) continue;
        platform::setFont(entry->_font);
        int w = platform::textWidth(entry->title);
        if (w > widest) widest = w;
    }
    // Measured in whatever font the scan left current.
    return widest + platform::textWidth("* ");
}

int TMenu::_setRect(int a) {
    platform::setFont(_font);
    // The box starts a pixels right of the title and one and a half title lines below it, measured
    // in the menu's own font; its width is the widest entry plus 40 pixels of margin.
    _comRect->x = dim->x + static_cast<float>(a);
    _comRect->y = dim->y + 1.5f * static_cast<float>(platform::textHeight(title));
    _comRect->w = static_cast<float>(_getMaxWidth() + 40);
    // Half a line under the last entry, in the font the width scan left current.
    int h = platform::textHeight(title) / 2;
    for (const auto& entry : _barTitles) {
        if (!entry) continue;
        platform::setFont(entry->_font);
        // Each entry adds the height of "A" in its font plus one pixel: a title line of 14 and
        // three entries 12 high give 7 + 3 * 13 = 46.
        h += platform::textHeight("A") + 1;
    }
    _comRect->h = static_cast<float>(h);
    // For a sub-menu the box top is brought back to the title's own row, so the box opens level
    // with its entry rather than below it.
    if (!_first) _comRect->y = dim->y;
    return 0;
}

int TMenu::getReady(int a) {
    // Only a sub-menu sizes its box here; a top-level menu keeps whatever _comRect already holds.
    if (!_first) _setRect(a);
    platform::setFont(_font);
    // Entries start 10 pixels in from the box's left edge and stack downward, each one title line
    // plus a pixel below the last.
    int ex = truncToInt(_comRect->x + 10);
    int ey = truncToInt(_comRect->y);
    for (const auto& entry : _barTitles) {
        if (!entry) continue;
        entry->dim = createDim(ex, ey, 0, 0);
        platform::setFont(entry->_font);
        ey = addClamped(ey, platform::textHeight(entry->title) + 1);
        entry->_createRect();
        // Each sub-menu gets a fresh box rect and is laid out with this box's widest-entry width
        // as its offset, so its box opens to the right of the entry.
        if (auto* sub = dynamic_cast<TMenu*>(entry.get())) {
            sub->_comRect = std::make_shared<TDim>();
            sub->getReady(_getMaxWidth());
        }
    }
    // Every line of the box gets the same hit width.
    float m = static_cast<float>(_getMaxWidth());
    for (const auto& entry : _barTitles) {
        if (!entry) continue;
        entry->dim->w = m;
        entry->rect->w = m;
    }
    return 0;
}

int TMenu::_rozwin() {
    for (const auto& entry : _barTitles) {
        // Opening only sets targets; updateMe fades _boxA toward _dBoxA over the following frames.
        if (entry) entry->_dAlpha = 1;
    }
    _dBoxA = 1;
    return 0;
}

int TMenu::_zwin() {
    for (const auto& entry : _barTitles) {
        if (!entry) continue;
        entry->_dAlpha = 0;
        if (auto* sub = dynamic_cast<TMenu*>(entry.get())) sub->_zwin();
    }
    _dBoxA = 0;
    return 0;
}

int TMenu::_zwinBezwzglednie() {
    // Clearing _actualMenu stops the hand-over check in updateMe from treating this menu as the
    // open one.
    if (_belka) _belka->_actualMenu = nullptr;
    // A top-level title stays visible on the bar; only a sub-menu's title fades out.
    if (!_first) _dAlpha = 0;
    _dBoxA = 0;
    for (const auto& entry : _barTitles) {
        if (entry) entry->_dAlpha = 0;
    }
    return 0;
}

int TMenu::updateMe() {
    // A clicked top-level menu becomes current first, so the hand-over check below sees it as
    // current and does not close it.
    if (_first && _clicked && _belka) _belka->_actualMenu = this;

    // The box is hit-tested in screen coordinates by adding the bar's origin to the bar-relative
    // _comRect.
    bool inBox = mouse && mouse->inRect(truncToInt(_comRect->x + barX(_belka)), truncToInt(_comRect->y + barY(_belka)),
                                        truncToInt(_comRect->w), truncToInt(_comRect->h));
    if (_first) {
        // A press nobody took this frame, away from this menu, closes it.
        if (mouse && mouse->leftPressed && !inBox && !_clicked) _zwinBezwzglednie();
    } else if (!inBox && !_clicked && !_rozwiniety) {
        _dBoxA = 0;
        for (const auto& entry : _barTitles) {
            if (entry) entry->_dAlpha = 0;
        }
    }

    // A top-level menu opens only on a click; a sub-menu also opens while the pointer is over its
    // title.
    if (_clicked || (!_first && _over)) _rozwin();

    // With a menu already open, pointing at another top-level title moves there.
    if (_first && _over && _belka && _belka->_actualMenu && _belka->_actualMenu != this) {
        _belka->_actualMenu->_zwin();
        _rozwin();
        _belka->_actualMenu = this;
    }

    // _boxA steps toward _dBoxA by barBlendDelta scaled by the frame time delta.
    _boxA = barFade(_boxA, _dBoxA, barBlendDelta * delta);

    // Recomputed from the sub-menus' targets on every update, so the value read by the close check
    // above is the one left by the previous frame.
    _rozwiniety = 0;
    for (const auto& entry : _barTitles) {
        if (!entry) continue;
        entry->update();
        if (auto* sub = dynamic_cast<TMenu*>(entry.get()); sub && sub->_dBoxA == 1) _rozwiniety = 1;
    }
    return 0;
}

int TMenu::drawMe() {
    // The box is drawn only while its target is above 0, so a closing box disappears at once
    // instead of fading out.
    if (_dBoxA > 0) _drawBox();
    for (const auto& entry : _barTitles) {
        if (entry && !entry->isMenu()) entry->draw();
    }
    for (const auto& entry : _barTitles) {
        if (entry && entry->isMenu()) entry->draw();
    }
    return 0;
}

int TMenu::_drawBox() {
    const TTheme* theme = _belka ? _belka->theme.get() : nullptr;
    // Without a bar theme there are no pieces to build the box from.
    if (!theme) return 0;
    const auto& img = theme->rect;
    // theme->rect is a nine-piece frame: 0, 2, 4, 6 the corners clockwise from top-left, 1, 3, 5,
    // 7 the top, right, bottom and left edges, 8 the centre.
    auto W = [&](size_t i) { return platform::imageWidth(img[i]); };
    auto H = [&](size_t i) { return platform::imageHeight(img[i]); };

    platform::setAlpha(_boxA);
    // The box comes from layout values that may sit at the ends of the int
    // range; its corners are pinned to it and the sums below taken wide.
    const long long x1 = truncToInt(_comRect->x + barX(_belka));
    // The drawn box reaches 5 pixels further right and 5 pixels higher than _comRect.
    const long long x2 = truncToInt(_comRect->x + _comRect->w + barX(_belka) + 5);
    const long long y1 = truncToInt(_comRect->y + barY(_belka) - 5);
    const long long y2 = truncToInt(_comRect->y + _comRect->h + barY(_belka));
    // Edges and centre stretch over the span the corners leave: a 200-wide box with 8-pixel
    // corners stretches a 4-pixel top edge by 184 / 4 = 46.
    float iw = static_cast<float>((x2 - x1) - (W(0) + W(2)));
    float ih = static_cast<float>((y2 - y1) - (H(0) + H(6)));
    auto fx = [](long long v) { return static_cast<float>(v); };

    platform::setScale(1, 1);
    platform::drawImage(img[0], fx(x1), fx(y1));
    platform::drawImage(img[2], fx(x2 - W(2)), fx(y1));
    platform::drawImage(img[4], fx(x2 - W(4)), fx(y2 - H(4)));
    platform::drawImage(img[6], fx(x1), fx(y2 - H(6)));
    // A stretched piece with no extent to divide by is left out.
    if (W(1) > 0) {
        platform::setScale(iw / static_cast<float>(W(1)), 1);
        platform::drawImage(img[1], fx(x1 + W(0)), fx(y1));
    }
    if (W(5) > 0) {
        platform::setScale(iw / static_cast<float>(W(5)), 1);
        platform::drawImage(img[5], fx(x1 + W(6)), fx(y2 - H(5)));
    }
    if (H(7) > 0) {
        platform::setScale(1, ih / static_cast<float>(H(7)));
        platform::drawImage(img[7], fx(x1), fx(y1 + H(0)));
    }
    if (H(3) > 0) {
        platform::setScale(1, ih / static_cast<float>(H(3)));
        platform::drawImage(img[3], fx(x2 - W(3)), fx(y1 + H(2)));
    }
    if (W(8) > 0 && H(8) > 0) {
        platform::setScale(iw / static_cast<float>(W(8)), ih / static_cast<float>(H(8)));
        platform::drawImage(img[8], fx(x1 + W(0)), fx(y1 + H(0)));
    }
    // Scale and colour are reset for later drawing; alpha stays at _boxA.
    platform::setScale(1, 1);
    platform::setColor(255, 255, 255);
    return 0;
}

std::shared_ptr<TBarTitle> TMenu::getBarTitle(const std::string& path) {
    std::string first, rest;
    splitPath(path, first, rest);
    for (const auto& entry : _barTitles) {
        // Entries are searched in declaration order, so the first one with a matching id wins.
        if (!entry || entry->id != first) continue;
        // A path that goes on past a command returns the command itself and ignores the rest:
        // "File:Open:x", with Open not a menu, gives Open.
        if (auto sub = std::dynamic_pointer_cast<TMenu>(entry); sub && !rest.empty()) return sub->getBarTitle(rest);
        return entry;
    }
    return nullptr;
}
