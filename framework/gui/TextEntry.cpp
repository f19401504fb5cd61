#include "framework/gui/TextEntry.h"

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
    if (!chars.empty()) chars.pop_back();
    s = platform::u32ToUtf8(chars);
}

}  // namespace

TTextEntryPtr createTextEntry(const std::string& id, const platform::FontPtr& font, int x, int y, int width,
                              int maxChars, const TRGBPtr& colour, int activeFlag, int visibleFlag) {
    auto e = std::make_shared<TTextEntry>();
    e->_font = font;
    e->dim = createSimpleDim(x, y);
    platform::setFont(font);
    e->dim->h = static_cast<float>(platform::textHeight("A"));
    e->dim->w = static_cast<float>(width);
    e->_curWidth = static_cast<float>(platform::textWidth("A"));
    e->_curHeight = static_cast<float>(platform::textHeight("A"));
    e->_trigger = 1;
    e->_czas = deadlineAfter(e->_interwal);
    e->_maxZnakow = maxChars;
    e->_a = activeFlag;
    e->_v = visibleFlag;
    e->_id = id;
    e->_class = RGM_textEntry;
    e->rgb = colour;
    return e;
}

std::shared_ptr<TTextEntry> TTextEntry::createFromList(const std::string& name, const TEntryList& entries, TGui& gui) {
    int x = 0, y = 0, width = 300, maxChars = 25;
    int visible = 1, active = 1;
    TRGBPtr colour = createRGB(255, 255, 255);
    platform::FontPtr font;
    for (const auto& e : entries) {
        if (!e) continue;
        std::string key = upperText(e->_typ);
        const std::string& value = e->_value;
        if (key == "POSITION") {
            int items = 0;
            auto v = layoutInts(value, 3, &items);
            x = v[0];
            y = v[1];
            if (items == 3) width = v[2];
        } else if (key == "WIDTH") {
            maxChars = layoutInt(value);
        } else if (key == "RGB") {
            auto v = layoutInts(value, 3);
            colour = v[0] == -1 ? nullptr : createRGB(v[0], v[1], v[2]);
        } else if (key == "FONT") {
            TRGMFont* f = layoutFont(value, gui);
            font = f ? f->_font : nullptr;
        } else if (key == "VISIBLE") {
            visible = layoutFlag(value);
        } else if (key == "ACTIVE") {
            active = layoutFlag(value);
        }
    }
    // The format hands VISIBLE over first: it lands in the active flag, and
    // ACTIVE in the visible flag. Layouts are written knowing this.
    return createTextEntry(name, font, x, y, width, maxChars, colour, visible, active);
}

int TTextEntry::updateMe(float, float) {
    int c = platform::getChar();
    if (c == 8) {
        dropLastCharacter(_txt);
    } else if (c == 13) {
        _clicked = 1;
    } else if (c != 0) {
        if (characterCount(_txt) < static_cast<size_t>(_maxZnakow < 0 ? 0 : _maxZnakow))
            _txt += platform::codepointToUtf8(static_cast<char32_t>(c));
    }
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
    if (static_cast<float>(platform::textWidth(_txt)) < dim->w) {
        platform::drawText(_txt, dim->x + px, dim->y + py);
    } else {
        shown = drawCutText(_txt, truncToInt(dim->x + px), truncToInt(dim->y + py), truncToInt(dim->w));
    }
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
    _txt = text;
    return 0;
}
