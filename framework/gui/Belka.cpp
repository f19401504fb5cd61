/*
 * Builds a menu bar from layout declarations and runs it. createFromList makes the bar and then
 * its top-level menus, which getMenu builds recursively from TITLE, COMMAND, FONT and nested menu
 * declarations. _poukladajMenu then places the menu titles left to right. Each frame, updateMe
 * clears _clickedOp and _overOp before updating the menus, and their titles report back through
 * __CLICK and __OVER. So those two ids hold only what was reported this frame. draw builds the bar
 * from three theme images, with the middle one stretched.
 */
#include "framework/gui/Belka.h"

#include "framework/gui/Declaration.h"
#include "framework/data/Fonts.h"
#include "framework/data/Strings.h"
#include "framework/gui/Gui.h"
#include "framework/gui/LayoutValues.h"
#include "framework/gui/Theme.h"

TBelkaPtr createBar(const std::string& id, int x, int y, int width, const std::shared_ptr<TTheme>& theme,
                    const platform::FontPtr& font, int visible, int active) {
    auto bar = std::make_shared<TBelka>();
    // Without a theme, the bar is 0 pixels high.
    bar->dim = createDim(x, y, width, theme ? theme->barHeight : 0);
    bar->theme = theme;
    bar->_id = id;
    bar->_class = RGM_bar;
    bar->_font = font;
    bar->_v = visible;
    bar->_a = active;
    bar->getReady();
    return bar;
}

std::shared_ptr<TBelka> TBelka::createFromList(const std::string& id, const TEntryList& entries,
                                               const TNestedList& declarations, TGui& gui) {
    struct BarFields : TDeclared {
        int width = 0;
        std::shared_ptr<TTheme> theme;
        platform::FontPtr font;
    };
    static const TKeyTable<BarFields> keys(
        {"POSITION", "VISIBLE", "ACTIVE"},
        {
            {"TEMAT",
             [](BarFields& f, const std::string& v) {
                 f.theme = getTheme(usunCytat(v), f.gui);
                 // A missing or unknown theme name falls back to the shared theme.
                 if (!f.theme) f.theme = TTheme::_theme;
                 if (!f.theme) errorMsg("No theme asigned for bar object!");
             }},
            {"WIDTH", [](BarFields& f, const std::string& v) { f.width = layoutInt(v); }},
            {"FONT",
             [](BarFields& f, const std::string& v) {
                 if (TRGMFont* font = layoutFont(v, *f.gui)) f.font = font->_font;
             }},
        });
    BarFields f;
    f.gui = &gui;
    keys.read(entries, f);
    // A y the position lacks reads as 0.
    auto bar = createBar(id, f.pos[0], f.pos[1], f.width, f.theme, f.font, f.visible, f.active);
    // Menus are built after the bar exists, so commands and menus without a FONT can take the
    // bar's font.
    bar->_menusList = bar->createMenus(declarations, gui);
    bar->_poukladajMenu();
    return bar;
}

std::vector<TMenuPtr> TBelka::createMenus(const TNestedList& declarations, TGui& gui) {
    std::vector<TMenuPtr> menus;
    for (const auto& d : declarations) {
        // Null declarations are skipped, and each remaining one becomes a top-level menu.
        if (d) menus.push_back(getMenu(d->_tokeny, d->_name, 1, gui));
    }
    return menus;
}

TMenuPtr TBelka::getMenu(const std::vector<std::shared_ptr<TLayoutItem>>& children, const std::string& id, int first,
                         TGui& gui) {
    auto menu = std::make_shared<TMenu>();
    menu->_belka = this;
    menu->id = id;
    menu->_first = first;
    // Only a top-level menu (first = 1) takes the bar as its parent. A sub-menu's parent is set by
    // the caller.
    if (first) menu->_parent = this;
    struct MenuFields : TDeclared {
        TBelka* bar = nullptr;
        TMenu* menu = nullptr;
        bool fontFound = false;
    };
    static const TKeyTable<MenuFields> keys(
        {},
        {
            {"TITLE", [](MenuFields& f, const std::string& v) { f.menu->title = usunCytat(v); }},
            {"COMMAND",
             [](MenuFields& f, const std::string& v) {
                 auto parts = rozbijTekst(usunCytat(v), "|");
                 auto command = std::make_shared<TBarTitle>();
                 command->_belka = f.bar;
                 command->_parent = f.menu;
                 // A value without "|" gives a command with an empty text.
                 command->id = parts.empty() ? "" : parts[0];
                 // "SAVE|Save game|small" gives id SAVE, title "  Save game" and the font "small".
                 // The two leading blanks are the room that the check mark takes.
                 command->title = "  " + (parts.size() > 1 ? parts[1] : std::string());
                 if (parts.size() > 2) {
                     if (TRGMFont* font = layoutFont(parts[2], *f.gui, v)) command->_font = font->_font;
                 } else {
                     // With no third part, the command uses the bar's font.
                     command->_font = f.bar->_font;
                 }
                 f.menu->_barTitles.push_back(command);
             }},
            {"FONT",
             [](MenuFields& f, const std::string& v) {
                 if (TRGMFont* font = layoutFont(v, *f.gui)) {
                     f.menu->_font = font->_font;
                     f.fontFound = true;
                 }
             }},
        });
    MenuFields f;
    f.gui = &gui;
    f.bar = this;
    f.menu = menu.get();
    for (const auto& child : children) {
        if (auto nested = std::dynamic_pointer_cast<TSmallObject>(child)) {
            // Nested declarations become sub-menus built with first = 0. They sit in _barTitles in
            // declaration order, among the commands.
            auto sub = getMenu(nested->_tokeny, nested->_name, 0, gui);
            sub->_parent = menu.get();
            menu->_barTitles.push_back(sub);
            continue;
        }
        if (auto e = std::dynamic_pointer_cast<TSimpleEntry>(child)) keys.read(*e, f);
    }
    // A menu without a usable FONT entry uses the bar's font.
    if (!f.fontFound) menu->_font = _font;
    return menu;
}

int TBelka::getReady() {
    const auto* t = theme.get();
    int left = t ? platform::imageWidth(t->bar[0]) : 0;
    int right = t ? platform::imageWidth(t->bar[2]) : 0;
    // _widthScale is the bar width left after the two end images. For a 300-wide bar with ends 10
    // and 12 wide, it is 278.
    _widthScale = (dim ? dim->w : 0) - static_cast<float>(left + right);
    return 0;
}

int TBelka::_poukladajMenu() {
    platform::setFont(_font);
    // Titles are centred vertically. A 24-high bar with an "A" 14 high gives t = 12 - 7 = 5.
    int t = static_cast<int>((dim ? dim->h : 0) / 2.0f - static_cast<float>(platform::textHeight("A") / 2));
    // The first title starts 10 pixels in, and each next one starts 30 pixels after the previous
    // title's text.
    int x = 10;
    for (const auto& menu : _menusList) {
        if (!menu) continue;
        menu->dim = createDim(x, t, 0, 0);
        menu->_comRect = std::make_shared<TDim>();
        menu->_createRect();
        menu->_alpha = 1;
        menu->_dAlpha = 1;
        menu->_active = 1;
        menu->_setRect(0);
        menu->_parent = this;
        // Measured in the font _setRect left current.
        x = x + platform::textWidth(menu->title) + 30;
        menu->getReady(0);
    }
    return 0;
}

int TBelka::_clean() {
    _clickedOp.clear();
    _overOp.clear();
    return 0;
}

int TBelka::updateMe(float x, float y) {
    // Clearing first means the ids seen after the update come only from this frame.
    _clean();
    _updateMenus(x, y);
    return 0;
}

int TBelka::_updateMenus(float, float) {
    for (const auto& menu : _menusList) {
        if (menu) menu->update();
    }
    return 0;
}

int TBelka::_zwinMenusy() {
    for (const auto& menu : _menusList) {
        if (menu) menu->_zwin();
    }
    return 0;
}

int TBelka::__CLICK(const std::string& id) {
    // A click on a command folds every menu before recording the command as both clicked and
    // hovered.
    _zwinMenusy();
    _clickedOp = id;
    _overOp = id;
    return 0;
}

int TBelka::__OVER(const std::string& id) {
    _overOp = id;
    return 0;
}

int TBelka::draw(float, float) {
    if (!theme || !dim) return 0;
    const auto& img = theme->bar;
    float x = dim->x, y = dim->y;
    float leftW = static_cast<float>(platform::imageWidth(img[0]));
    platform::setAlpha(_alpha);
    platform::setScale(_scale, _scale);
    platform::drawImage(img[0], x, y);
    // The middle image is stretched horizontally by _widthScale. The right end is placed
    // _widthScale past the end of the left image.
    platform::setScale(_scale * _widthScale, _scale);
    platform::drawImage(img[1], x + leftW * _scale, y);
    platform::setScale(_scale, _scale);
    platform::drawImage(img[2], x + leftW * _scale + _widthScale, y);
    return _drawMenus();
}

int TBelka::_drawMenus() {
    for (const auto& menu : _menusList) {
        if (menu) menu->draw();
    }
    return 0;
}

std::shared_ptr<TBarTitle> TBelka::getBarTitle(const std::string& path) {
    // The top-level part is the text before the first ":"; a path without one
    // names no top-level menu.
    size_t colon = path.find(':');
    std::string first = colon == std::string::npos ? "" : path.substr(0, colon);
    // "FILE:SAVE" looks up menu FILE, compared case-blind, and passes "SAVE" to that menu's own
    // lookup.
    std::string rest = colon == std::string::npos ? "" : path.substr(colon + 1);
    std::string wanted = upperText(first);
    for (const auto& menu : _menusList) {
        if (menu && upperText(menu->id) == wanted) return menu->getBarTitle(rest);
    }
    // When no top-level menu matches, the missing name is reported and null is returned.
    errorMsg("Nie znaleziono " + first + " w belce :" + _id);
    return nullptr;
}
