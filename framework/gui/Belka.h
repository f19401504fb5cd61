// A menu bar: a strip of three theme pieces carrying the titles of top-level
// menus. Clicking a title drops its box down; resting on a sub-menu's title
// opens it to the right. Choosing a command closes the menus and reports the
// command's id as the GUI's clicked id of that frame, so screens test menu
// commands with TGui::clickedItem like buttons.
//
//   BAR editorBar {
//   	POSITION = "0 0"
//   	TEMAT = editor
//   	WIDTH = 1024
//   	FONT = small
//   	MENU file {
//   		TITLE = "File"
//   		COMMAND = "open|Open"
//   		MENU recent { TITLE = "Recent" COMMAND = "r1|First|bold" }
//   	}
//   }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/GuiSelector.h"
#include "framework/gui/Menu.h"
#include "framework/gui/SimpleEntry.h"
#include "framework/gui/SmallObject.h"
#include "platform/Graphics.h"

class TGui;
class TTheme;

class TBelka : public TGuiSelector {
public:
    float _widthScale = 0;  // pixels between the caps, also the middle piece's stretch
    std::shared_ptr<TTheme> theme;
    std::vector<TMenuPtr> _menusList;  // top-level menus in declaration order
    platform::FontPtr _font;           // lays the titles out; the font of titles naming none
    TMenu* _actualMenu = nullptr;      // the current top-level menu, one of _menusList; not owned

    // The bar, then its menus. A bar without a theme has nothing to draw with
    // and draws nothing; its menus still react to the pointer.
    int draw(float x, float y) override;
    int _clean() override;
    // The title at a path of ids joined by ":": a top-level menu's id (any
    // letter case), then ids inside it (exact). Null when none.
    virtual std::shared_ptr<TBarTitle> getBarTitle(const std::string& path);
    int updateMe(float x, float y) override;
    virtual int _zwinMenusy();
    // A command was chosen / is under the pointer.
    virtual int __CLICK(const std::string& id);
    virtual int __OVER(const std::string& id);
    virtual int _drawMenus();
    virtual int _updateMenus(float x, float y);
    virtual int getReady();
    virtual int _poukladajMenu();

    // A BAR declaration: its entries, its nested menu declarations.
    static std::shared_ptr<TBelka> createFromList(const std::string& id, const TEntryList& entries,
                                                  const TNestedList& declarations, TGui& gui);
    virtual std::vector<TMenuPtr> createMenus(const TNestedList& declarations, TGui& gui);
    virtual TMenuPtr getMenu(const std::vector<std::shared_ptr<TLayoutItem>>& children, const std::string& id,
                             int first, TGui& gui);
};
using TBelkaPtr = std::shared_ptr<TBelka>;

// A bar without menus, as high as the theme's bar.
TBelkaPtr createBar(const std::string& id, int x, int y, int width, const std::shared_ptr<TTheme>& theme,
                    const platform::FontPtr& font, int visible, int active);
