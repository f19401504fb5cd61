// A single-line text input. Each frame it takes at most one character from the
// typed-character queue: Backspace removes the last character, Return makes the
// GUI report the entry as clicked in that frame, anything else is appended
// while the text is shorter than the maximum. The text is drawn in the entry's
// font and colour with a blinking block caret behind it; a text wider than the
// entry shows its end behind "..".
//
// Every entry of a GUI takes its own character from the one queue, hidden and
// inactive entries included (an inactive one only shows no caret).
#pragma once

#include <memory>
#include <string>

#include "framework/gui/GuiObject.h"
#include "framework/gui/SimpleEntry.h"
#include "platform/Graphics.h"

class TGui;

class TTextEntry : public TGuiObject {
public:
    std::string _txt;
    platform::FontPtr _font;  // null: the drawing layer's default font
    int _maxZnakow = 10;      // typing stops at this many characters
    float _curWidth = 0;      // caret size: the width and height of "A"
    float _curHeight = 0;
    int _czas = 0;            // clock value after which the caret next toggles
    int _trigger = 0;         // the caret is shown
    int _interwal = 300;      // caret blink in milliseconds

    int draw(float px, float py) override;
    int updateMe(float px, float py) override;
    virtual int setInterwal(int ms);
    virtual std::string getTxt() const;
    // Replaces the text whole; the maximum only limits typing.
    virtual int setTxt(const std::string& text);

    // A TEXTENTRY declaration: POSITION "x y [width]", WIDTH (the maximum
    // number of characters), RGB, FONT, VISIBLE, ACTIVE.
    static std::shared_ptr<TTextEntry> createFromList(const std::string& name, const TEntryList& entries, TGui& gui);
};
using TTextEntryPtr = std::shared_ptr<TTextEntry>;

// The first flag becomes the active flag and the second the visible flag, the
// order the layout format hands them over in. A null colour draws the entry in
// the colour in force.
TTextEntryPtr createTextEntry(const std::string& id, const platform::FontPtr& font, int x, int y, int width,
                              int maxChars, const TRGBPtr& colour, int activeFlag, int visibleFlag);
