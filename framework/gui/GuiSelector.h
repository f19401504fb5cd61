// Base of widgets that report a chosen option instead of their own id (menu
// bars, text lists): the container takes a selector's clicked and hovered
// option strings as its own clicked and hovered ids.
#pragma once

#include <string>

#include "framework/gui/GuiObject.h"

class TGuiSelector : public TGuiObject {
public:
    std::string _clickedOp;  // option clicked in this frame; empty for none
    std::string _overOp;     // option under the pointer in this frame

    // Run by the container once something was clicked in the frame.
    virtual int _clean() { return 0; }
};
