// One line of a menu bar: a command, or (as TMenu) the title of a menu. Its
// position is kept relative to the bar, so moving the bar moves its menus.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "framework/gui/Dim.h"
#include "platform/Graphics.h"

class TBelka;
class TMenu;

class TBarTitle {
public:
    TBarTitle();
    virtual ~TBarTitle() = default;

    // The owner, not owned: the bar for a top-level menu, the enclosing menu
    // for a command or a sub-menu.
    std::variant<std::monostate, TBelka*, TMenu*> _parent;
    TBelka* _belka = nullptr;  // the bar the title belongs to, at any depth; not owned
    int checked = 0;           // drawn with "* " in place of its first two characters
    std::string title = "NO TITLE";
    std::string id;
    TDimPtr dim;    // text position relative to the bar; a 0 size is measured at the next update
    TDimPtr rect;   // hit and highlight rectangle on the screen, remade every update
    float _alpha = 0;
    float _dAlpha = 0;
    int _over = 0;
    int _clicked = 0;
    platform::FontPtr _font;  // null: the default font
    int _active = 1;          // 0: drawn at half opacity, never highlighted, still clickable

    virtual int _createRect();
    virtual int draw();
    // Hover, click (taking the pointer's press), fade; a command then reports
    // itself to the bar.
    virtual int update();

    virtual bool isMenu() const { return false; }
    // The text as drawn, with the check mark when checked.
    std::string shownTitle() const;

protected:
    // A menu's own step, run from update while the title is shown.
    virtual int updateMe() { return 0; }
    // A menu's box and entries, drawn after the title.
    virtual int drawMe() { return 0; }
};
using TBarTitlePtr = std::shared_ptr<TBarTitle>;

// Every opacity of a menu bar moves by this much per unit of delta.
extern float barBlendDelta;

// A value easing toward a target by step, stopping exactly on it.
float barFade(float value, float target, float step);
