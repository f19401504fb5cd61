// A block of text on a screen: word-wrapped into its box's width, aligned
// left, right, centred or justified, with an optional one-pixel shadow. The
// text is written in the layout or taken from a line of a text table with a
// "[table|line]" reference. It has no hit area and no per-frame behaviour.
#pragma once

#include <memory>
#include <string>

#include "framework/gui/GuiObject.h"
#include "framework/gui/SimpleEntry.h"
#include "platform/Graphics.h"

class TGui;

class TText : public TGuiObject {
public:
    int _align = 1;        // 1 LEFT, 0 RIGHT, 2 CENTER, 3 JUSTIFY; anything else draws nothing
    std::string _txt;
    float _adh = 0;        // handed to the block drawer, which ignores it
    float _adW = 0;        // extra pixels between lines (whole part)
    platform::FontPtr _font;  // null: the font in force
    int _shadow = 0;
    TRGBPtr shRGB;

    // Draws the block at the box shifted by the offset; the block's height goes to dim->h.
    int draw(float ox, float oy) override;
    int setAlign(const std::string& name);
    // Draws the block at the widget's own position and returns its height.
    int countH();
    int updateMe(float ox, float oy) override;

    static std::shared_ptr<TText> createFromList(const std::string& name, const TEntryList& entries, TGui& gui);
    // "[path|n]": line n (from 1) of the table path under the data root, in the
    // current language. Without "|" there is no line: line 0's answer, and no
    // table is read.
    static std::string odczytajTekst(const std::string& value);
};
using TTextPtr = std::shared_ptr<TText>;

std::shared_ptr<TText> createText(const std::string& id, const std::string& txt, float x, float y, float width,
                                  const platform::FontPtr& font, const std::string& align, int visible, int active);
