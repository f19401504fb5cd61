// A panel: its box drawn as a frame of nine theme pieces (corners at their
// natural size, edges and centre stretched to the box), then its children.
// A layout declares one with WINDOW; as its box corners are set, a click on it
// reports its id like a button's.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/gui/Control.h"
#include "framework/gui/SimpleEntry.h"

class TGui;

class TWindow : public TControl {
public:
    std::string title;  // kept; nothing draws it
    // Stretch of the frame: [0] top and bottom edges across, [1] left and right
    // edges down, [2] and [3] the centre across and down.
    std::array<float, 4> skala{};
    float incX = 0;  // top-left corner's width: where the top edge and centre begin
    float decX = 0;  // top-right corner's width
    float incY = 0;  // top-left corner's height: where the side edges and centre begin
    float decY = 0;  // top-right corner's height

    // Frame, then children relative to the window's own corner. A window
    // without a theme draws nothing, children included.
    int draw(float px, float py) override;
    int updateMe(float px, float py) override;
    // The stretch factors for the current box; computed once by the factory.
    virtual int obliczSkale();

    // A WINDOW declaration: POSITION "x y w h", THEME, VISIBLE, ACTIVE.
    static std::shared_ptr<TWindow> CreateFromList(const std::string& name, const TEntryList& entries, TGui& gui);
};
using TWindowPtr = std::shared_ptr<TWindow>;

// A ready window. A null theme means the theme read last; the centring flags
// centre the box on the recorded screen size.
TWindowPtr createRGMWindow(const std::string& id, int x, int y, int w, int h, const std::shared_ptr<TTheme>& theme,
                           int centreX, int centreY, int visible, int active);
