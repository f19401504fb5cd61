/*
 * Creates, updates and draws single-line text entries. createTextEntry measures "A" in the entry's
 * font for the box height and caret size and starts the blink clock. updateMe consumes one queued
 * character per call and toggles the caret once the deadline passes. draw shows the text, cut when
 * too wide, with the caret after it.
 */
#include "framework/gui/TextEntry.h"

#include "framework/gui/Declaration.h"
#include "framework/DeltaTime.h"
#include "framework/data/Fonts.h"
#include "framework/data/Strings.h"
#include "framework/data/TextDraw.h"
#include "framework/gui/Gui.h"
#include "framework/gui/LayoutValues.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Numbers.h"

namespace {

// The clock plus an interval, truncated toward zero into the int deadline.
int deadlineAfter(int interval) { return static_cast<int>(appTimer() + static_cast<double>(interval)); }

// Characters (code points) of a UTF-8 text.
size_t characterCount(const std::string& s) { return platform::utf8ToU32(s).size(); }

// Removes the last character (a whole code point) of a UTF-8 text.
void dropLastCharacter(std::string& s) {
    std::u32string chars = platform::utf8ToU32(s);
    // An empty text stays empty, so Backspace on it does nothing.
    if (!chars.empty()) chars.pop_back();
    s = platform::u32ToUtf8(chars);
}

}  // namespace

TTextEntryPtr createTextEntry(const std::string& id, const platform::FontPtr& font, int x, int y, int width,
                              int maxChars, const TRGBPtr& colour, int activeFlag, int visibleFlag) {
    auto e = std::make_shared<TTextEntry>();
    e->_font = font;
    e->dim = createSimpleDim(x, y);
    // Makes this font current in the drawing layer as a side effect, so the measurements below are
    // in the entry's font.
    platform::setFont(font);
    e->dim->h = static_cast<float>(platform::textHeight("A"));
    e->dim->w = static_cast<float>(width);
    e->_curWidth = static_cast<float>(platform::textWidth("A"));
    e->_curHeight = static_cast<float>(platform::textHeight("A"));
    e->_trigger = 1;
    // The first blink uses the default interval of 300; a later setInterwal applies only from the
    // next toggle.
    e->_czas = deadlineAfter(e->_interwal);
    e->_maxZnakow = maxChars;
    e->_a = activeFlag;
    e->_v = visibleFlag;
    e->_id = id;
    e->_class = RGM_textEntry;
    e->rgb = colour;
    return e;
}

namespace {

struct TextEntryFields : TDeclared {
    // Defaults when keys are absent: 25 characters and white text.
    int maxChars = 25;
    TRGBPtr colour = createRGB(255, 255, 255);
    platform::FontPtr font;
};

}  // namespace

std::shared_ptr<TTextEntry> TTextEntry::createFromList(const std::string& name, const TEntryList& entries, TGui& gui) {
    static const TKeyTable<TextEntryFields> keys(
        {"POSITION", "VISIBLE", "ACTIVE"},
        {
            {"WIDTH", [](TextEntryFields& f, const std::string& v) { f.maxChars = layoutInt(v); }},
            {"RGB",
             [](TextEntryFields& f, const std::string& v) {
                 auto c = layoutInts(v, 3);
                 f.colour = c[0] == -1 ? nullptr : createRGB(c[0], c[1], c[2]);
             }},
            {"FONT",
             [](TextEntryFields& f, const std::string& v) {
                 TRGMFont* font = layoutFont(v, *f.gui);
                 f.font = font ? font->_font : nullptr;
             }},
        });
    TextEntryFields f;
    f.gui = &gui;
    keys.read(entries, f);
    // WIDTH sets the character limit. The box's pixel width is POSITION's third number, 300 by
    // default.
    const int width = f.hasPosThird ? f.posThird : 300;
    // The format hands VISIBLE over first: it lands in the active flag, and
    // ACTIVE in the visible flag. Layouts are written knowing this.
    return createTextEntry(name, f.font, f.pos[0], f.pos[1], width, f.maxChars, f.colour, f.visible, f.active);
}

int TTextEntry::updateMe(float, float) {
    // Zero means no character waits; 8 is Backspace and 13 is Return.
    int c = platform::getChar();
    if (c == 8) {
        dropLastCharacter(_txt);
    } else if (c == 13) {
        _clicked = 1;
    } else if (c != 0) {
        // A negative limit counts as 0, so nothing can be typed. Example: with a limit of 3 and
        // the text "abc", a typed "d" is dropped.
        if (characterCount(_txt) < static_cast<size_t>(_maxZnakow < 0 ? 0 : _maxZnakow))
            _txt += platform::codepointToUtf8(static_cast<char32_t>(c));
    }
    // When the clock passes the deadline the caret flips and a new deadline is set from the
    // current interval.
    if (appTimer() > static_cast<double>(_czas)) {
        _czas = deadlineAfter(_interwal);
        _trigger = _trigger ? 0 : 1;
    }
    return 0;
}

int TTextEntry::draw(float px, float py) {
    if (!dim) return 0;
    platform::setScale(_scale, _scale);
    platform::setAlpha(_alpha);
    // Without a colour of its own the entry takes the colour in force.
    if (rgb) platform::setColor(rgb->r, rgb->g, rgb->b);
    platform::setFont(_font);
    std::string shown = _txt;
    // A text narrower than the box is drawn whole. Otherwise drawCutText draws it within the width
    // and returns what it shows, so the caret follows the visible part.
    if (static_cast<float>(platform::textWidth(_txt)) < dim->w) {
        platform::drawText(_txt, dim->x + px, dim->y + py);
    } else {
        shown = drawCutText(_txt, truncToInt(dim->x + px), truncToInt(dim->y + py), truncToInt(dim->w));
    }
    // The caret sits 2 pixels after the shown text, at the box's top, sized like "A".
    if (_trigger && _a) {
        platform::drawRect(dim->x + static_cast<float>(platform::textWidth(shown)) + 2 + px, dim->y + py, _curWidth,
                           _curHeight);
    }
    return 0;
}

int TTextEntry::setInterwal(int ms) {
    _interwal = ms;
    return 0;
}

std::string TTextEntry::getTxt() const { return _txt; }

int TTextEntry::setTxt(const std::string& text) {
    // The limit is not checked here, so a longer text stays, and typing resumes only once
    // Backspace brings it under the maximum.
    _txt = text;
    return 0;
}
