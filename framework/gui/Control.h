// A widget that holds other widgets and draws and updates them relative to its
// own corner, with a theme for the skin of derived panels (TWindow).
#pragma once

#include <memory>
#include <vector>

#include "framework/gui/GuiObject.h"

class TTheme;

class TControl : public TGuiObject {
public:
    TControl();

    std::vector<TGuiObjectPtr> listaObiektow;  // children in drawing order; null items are passed over
    std::shared_ptr<TTheme> theme;

    int draw(float px, float py) override;
    int updateMe(float px, float py) override;
    // Every child at (dim.x + px, dim.y + py), visible or not.
    virtual int rysujObiekty(float px, float py);
    // Every child's per-frame update at (dim.x + px, dim.y + py).
    virtual int updateObiekty(float px, float py);
    virtual int dodajObiekt(const TGuiObjectPtr& child);
};
