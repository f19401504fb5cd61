/*
 * Builds windows and draws their nine-piece frames from a theme. createRGMWindow sizes and
 * optionally centres the window, picks its theme and has obliczSkale derive stretch factors and
 * offsets from the corner sizes. draw places the corners, stretches the edges and centre by those
 * factors, then draws the window's objects.
 */
#include "framework/gui/Window.h"

#include "framework/gui/Declaration.h"
#include "framework/DeltaTime.h"
#include "framework/data/Strings.h"
#include "framework/gui/Gui.h"
#include "framework/gui/LayoutValues.h"
#include "framework/gui/Theme.h"
#include "platform/Graphics.h"

TWindowPtr createRGMWindow(const std::string& id, int x, int y, int w, int h, const std::shared_ptr<TTheme>& theme,
                           int centreX, int centreY, int visible, int active) {
    auto win = std::make_shared<TWindow>();
    // Centring uses integer division. Example: a screen 800 wide and w 300 give x 250.
    if (centreX) x = (RMScreenWidth - w) / 2;
    if (centreY) y = (RMScreenHeight - h) / 2;
    win->dim = createSimpleDim(x, y);
    win->dim->h = static_cast<float>(h);
    win->dim->w = static_cast<float>(w);
    win->dim->update();
    // A missing theme falls back to the theme read most recently.
    win->theme = theme ? theme : TTheme::_theme;
    win->_id = id;
    win->_v = visible;
    win->_a = active;
    // Must follow the size and theme assignments, since the factors come from both.
    win->obliczSkale();
    win->listaObiektow.clear();
    win->_class = RGM_window;
    return win;
}

namespace {

struct WindowFields : TDeclared {
    std::shared_ptr<TTheme> theme;
};

}  // namespace

std::shared_ptr<TWindow> TWindow::CreateFromList(const std::string& name, const TEntryList& entries, TGui& gui) {
    static const TKeyTable<WindowFields> keys(
        {"POSITION", "VISIBLE", "ACTIVE"},
        {
            {"THEME",
             [](WindowFields& f, const std::string& v) {
                 // Looked up by name in this GUI, then program-wide. An unknown name falls back to
                 // the theme read most recently.
                 f.theme = getTheme(v, f.gui);
                 if (!f.theme) f.theme = TTheme::_theme;
                 if (!f.theme) errorMsg("No theme for window object!");
             }},
        });
    WindowFields f;
    f.gui = &gui;
    keys.read(entries, f);
    // x, y, width and height: numbers the value lacks read as 0.
    return createRGMWindow(name, f.pos[0], f.pos[1], f.pos[2], f.pos[3], f.theme, 0, 0, f.visible, f.active);
}

int TWindow::obliczSkale() {
    if (!theme || !dim) return 0;
    const auto& img = theme->oknoImg;
    // Example: corners 20 wide and a top edge 10 wide in a 300-wide window give skala[0] = (300 -
    // 40) / 10 = 26, so the stretched edge fills the 260 pixels between the corners.
    float sumW = static_cast<float>(platform::imageWidth(img[0]) + platform::imageWidth(img[2]));
    // The vertical space comes from the heights of the top-left and bottom-right corners.
    float sumH = static_cast<float>(platform::imageHeight(img[0]) + platform::imageHeight(img[4]));
    // A piece that is missing, or has no extent in the stretched direction,
    // leaves its factor as it was; drawing skips such a piece.
    if (platform::imageWidth(img[1]) > 0) skala[0] = (dim->w - sumW) / static_cast<float>(img[1]->width());
    if (platform::imageHeight(img[3]) > 0) skala[1] = (dim->h - sumH) / static_cast<float>(img[3]->height());
    if (platform::imageWidth(img[8]) > 0 && platform::imageHeight(img[8]) > 0) {
        skala[2] = (dim->w - sumW) / static_cast<float>(img[8]->width());
        skala[3] = (dim->h - sumH) / static_cast<float>(img[8]->height());
    }
    // incX and incY, the size of the top-left corner, are where the stretched pieces start.
    incX = decX = incY = decY = 0;
    if (img[0]) {
        incX = static_cast<float>(img[0]->width());
        incY = static_cast<float>(img[0]->height());
    }
    if (img[2]) {
        decX = static_cast<float>(img[2]->width());
        decY = static_cast<float>(img[2]->height());
    }
    return 0;
}

int TWindow::draw(float px, float py) {
    if (!theme || !dim) return 0;
    const auto& img = theme->oknoImg;
    if (rgb) platform::setColor(rgb->r, rgb->g, rgb->b);
    platform::setAlpha(_alpha);
    // Corners are drawn unscaled, whatever scale an earlier widget left.
    platform::setScale(1, 1);
    float x = dim->x + px, y = dim->y + py, w = dim->w, h = dim->h;

    platform::drawImage(img[0], x, y);
    // The right-hand and bottom pieces have their handles on their outer corner, so placing them
    // at x + w and y + h keeps them inside the box.
    platform::drawImage(img[2], x + w, y);
    platform::drawImage(img[4], x + w, y + h);
    platform::drawImage(img[6], x, y + h);

    // Stretched pieces whose factor could not be computed are left out.
    bool across = platform::imageWidth(img[1]) > 0;
    bool down = platform::imageHeight(img[3]) > 0;
    if (across) {
        platform::setScale(skala[0], 1);
        platform::drawImage(img[1], x + incX, y);
    }
    if (down) {
        platform::setScale(1, skala[1]);
        platform::drawImage(img[3], x + w, y + incY);
    }
    // The bottom edge reuses the top edge's factor and the left edge the right edge's, and each is
    // drawn only when its partner has an extent.
    if (across && platform::imageWidth(img[5]) > 0) {
        platform::setScale(skala[0], 1);
        platform::drawImage(img[5], x + incX, y + h);
    }
    if (down && platform::imageHeight(img[7]) > 0) {
        platform::setScale(1, skala[1]);
        platform::drawImage(img[7], x, y + incY);
    }
    if (platform::imageWidth(img[8]) > 0 && platform::imageHeight(img[8]) > 0) {
        platform::setScale(skala[2], skala[3]);
        platform::drawImage(img[8], x + incX, y + incY);
    }
    platform::setScale(1, 1);
    return rysujObiekty(0, 0);
}

// Children update with the offsets as given.
int TWindow::updateMe(float px, float py) { return updateObiekty(px, py); }
