/*
 * Passes a control's draw and per-frame update on to each child, giving the children an origin
 * that is the parent's origin plus this control's box corner; children are kept in the order they
 * were added.
 */
#include "framework/gui/Control.h"

#include "framework/gui/Theme.h"

TControl::TControl() { _class = RGM_control; }

int TControl::draw(float px, float py) { return rysujObiekty(px, py); }

int TControl::updateMe(float px, float py) { return updateObiekty(px, py); }

int TControl::rysujObiekty(float px, float py) {
    // A control without a box adds no offset; with its box at (10, 5) under origin (100, 0), the
    // children get origin (110, 5).
    float ox = (dim ? dim->x : 0) + px;
    float oy = (dim ? dim->y : 0) + py;
    for (const auto& child : listaObiektow) {
        if (child) child->draw(ox, oy);
    }
    return 0;
}

int TControl::updateObiekty(float px, float py) {
    float ox = (dim ? dim->x : 0) + px;
    float oy = (dim ? dim->y : 0) + py;
    for (const auto& child : listaObiektow) {
        if (child) child->update(ox, oy);
    }
    return 0;
}

int TControl::dodajObiekt(const TGuiObjectPtr& child) {
    listaObiektow.push_back(child);
    return 0;
}
