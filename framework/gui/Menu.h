// A menu of a menu bar: a title (on the bar for a top-level menu, in the
// parent's box for a sub-menu) that owns a drop-down box of entries, commands
// and sub-menus. Open means the box's target opacity (_dBoxA) is 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/BarTitle.h"

class TMenu : public TBarTitle {
public:
    TMenu();

    TDimPtr _comRect;  // the box, relative to the bar
    float _boxA = 0;   // the box's opacity
    float _dBoxA = 0;  // its target: 1 open, 0 closed
    int _first = 0;    // 1 for a top-level menu
    std::vector<TBarTitlePtr> _barTitles;  // entries in declaration order
    int _rozwiniety = 0;  // one of the sub-menus was open at the last update

    bool isMenu() const override { return true; }

    // Widest entry title (each in its own font) plus the width of "* ".
    virtual int _getMaxWidth();
    // Sizes the box; a is how far right of the title it starts.
    virtual int _setRect(int a);
    virtual int _rozwin();
    // Closes this menu and every sub-menu below it.
    virtual int _zwin();
    // Closes this menu only and clears the bar's current menu.
    virtual int _zwinBezwzglednie();
    virtual int _drawBox();
    // The entry named by a path of ids joined by ":", ids compared exactly;
    // null when none.
    virtual std::shared_ptr<TBarTitle> getBarTitle(const std::string& path);
    // Places the entries in the box (a sub-menu sizes its box first).
    virtual int getReady(int a);

    int updateMe() override;
    int drawMe() override;
};
using TMenuPtr = std::shared_ptr<TMenu>;
