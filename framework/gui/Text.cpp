/*
 * Builds text widgets from layout declarations and draws them. A key table fills a TextFields
 * record, createText builds the TText, and the declared colour and shadow are set on the result.
 * draw and countH map the alignment code back to its name and pass the text, box width, font and
 * line spacing to drawSpecText, whose return is the block's height.
 */
#include "framework/gui/Text.h"

#include "framework/gui/Declaration.h"
#include "framework/data/Strings.h"
#include "framework/data/TextDraw.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "framework/gui/GuiGlobals.h"
#include "framework/gui/LayoutValues.h"
#include "platform/Numbers.h"

namespace {
// The inverse of alignCode. A code outside 0..3 gives null, which makes draw and countH return
// without drawing.
const char* alignName(int align) {
    switch (align) {
        case 1: return "LEFT";
        case 0: return "RIGHT";
        case 2: return "CENTER";
        case 3: return "JUSTIFY";
        default: return nullptr;
    }
}

// Matches exactly and is case-sensitive, so callers upper-case the name first. An unknown name
// gives -1, so each caller picks its own fallback.
int alignCode(const std::string& name) {
    if (name == "LEFT") return 1;
    if (name == "RIGHT") return 0;
    if (name == "CENTER") return 2;
    if (name == "JUSTIFY") return 3;
    return -1;
}
}  // namespace

std::shared_ptr<TText> createText(const std::string& id, const std::string& txt, float x, float y, float width,
                                  const platform::FontPtr& font, const std::string& align, int visible, int active) {
    auto t = std::make_shared<TText>();
    t->dim = createSimpleDim(truncToInt(x), truncToInt(y));
    t->dim->w = width;
    t->_a = active;
    t->_v = visible;
    t->_id = id;
    t->_adh = 0;
    t->_adW = 0;
    t->_txt = txt;
    // The name is trimmed and upper-cased, so " center " works. An unknown name such as "MIDDLE"
    // falls back to 1, LEFT.
    int code = alignCode(upperText(trimText(align)));
    t->_align = code < 0 ? 1 : code;
    t->_font = font;
    t->_class = RGM_text;
    t->setRGB(255, 255, 255);
    return t;
}

namespace {

struct TextFields : TDeclared {
    TRGBPtr colour = createRGB(255, 255, 255);
    platform::FontPtr font;
    std::string align;
    TRGBPtr shadow = createRGB(255, 255, 255);
    int shadowOn = 0;
};

}  // namespace

std::shared_ptr<TText> TText::createFromList(const std::string& name, const TEntryList& entries, TGui& gui) {
    static const TKeyTable<TextFields> keys(
        {"POSITION", "TXT", "VISIBLE", "ACTIVE"},
        {
            {"RGB",
             [](TextFields& f, const std::string& v) {
                 auto n = layoutInts(v, 3);
                 if (!f.colour) f.colour = std::make_shared<TRGB>();
                 f.colour->r = n[0];
                 f.colour->g = n[1];
                 f.colour->b = n[2];
                 // A red of -1 drops the colour altogether, so "-1 0 0" draws in white. A later
                 // RGB key builds a fresh colour again.
                 if (n[0] == -1) f.colour = nullptr;
             }},
            {"FONT",
             [](TextFields& f, const std::string& v) {
                 TRGMFont* entry = layoutFont(v, *f.gui);
                 f.font = entry ? entry->_font : nullptr;
             }},
            {"SHADOW",
             [](TextFields& f, const std::string& v) {
                 auto n = layoutInts(v, 3);
                 // Any SHADOW key turns the shadow on; no value turns it off.
                 f.shadowOn = 1;
                 f.shadow->r = n[0];
                 f.shadow->g = n[1];
                 f.shadow->b = n[2];
             }},
            {"ALIGN", [](TextFields& f, const std::string& v) { f.align = upperText(v); }},
        });
    TextFields f;
    f.gui = &gui;
    keys.read(entries, f);
    // Without a third POSITION number the box is 10000000 wide, so lines in practice never wrap.
    const float width = f.hasPosThird ? static_cast<float>(f.posThird) : 10000000.0f;
    const int x = f.pos[0], y = f.pos[1];
    const std::string& text = f.caption;
    const platform::FontPtr& font = f.font;
    const std::string& align = f.align;
    const int visible = f.visible, active = f.active;
    const TRGBPtr colour = f.colour;
    const int shadowOn = f.shadowOn;
    const TRGBPtr shadow = f.shadow;

    auto t = createText(name, text, static_cast<float>(x), static_cast<float>(y), width, font, align, visible, active);
    // The declared colour replaces rgb after creation, so a removed colour stays null.
    t->rgb = colour;
    t->_shadow = shadowOn;
    t->shRGB = shadow;
    return t;
}

std::string TText::odczytajTekst(const std::string& value) {
    // Example: "[menu.txt|3]" loses its first and last characters, which are not checked to be
    // brackets, splits into "menu.txt" and "3", and reads entry 3 of bdir + "menu.txt".
    if (value.size() < 2) return BEYOND_TEXT_ARRAY;
    std::string inner = value.substr(1, value.size() - 2);
    std::vector<std::string> parts = rozbijTekst(inner, "|");
    if (parts.size() < 2) return BEYOND_TEXT_ARRAY;
    auto table = loadTxtFile(bdir + parts[0]);
    return readTxtData(table, layoutInt(parts[1]));
}

int TText::draw(float ox, float oy) {
    // A text whose colour was removed (red -1) is drawn in white.
    if (rgb) {
        platform::setColor(rgb->r, rgb->g, rgb->b);
    } else {
        platform::setColor(255, 255, 255);
    }
    // The colour is set even when nothing is drawn. A fully transparent text returns here and
    // leaves dim->h as it was.
    if (_alpha == 0.0f) return 0;
    platform::setAlpha(_alpha);
    platform::setScale(_scale, _scale);
    const char* align = alignName(_align);
    if (!align || !dim) return 0;
    int spacing = truncToInt(_adW);
    // The shadow is the same block drawn one pixel right and down in shRGB first, so the text
    // lands over it. The text colour is then restored.
    if (_shadow && shRGB) {
        platform::setColor(shRGB->r, shRGB->g, shRGB->b);
        drawSpecText(_txt, truncToInt(dim->x + ox + 1), truncToInt(dim->y + oy + 1), dim->w, align, _adh, _font,
                     spacing);
        if (rgb) {
            platform::setColor(rgb->r, rgb->g, rgb->b);
        } else {
            platform::setColor(255, 255, 255);
        }
    }
    dim->h = static_cast<float>(
        drawSpecText(_txt, truncToInt(dim->x + ox), truncToInt(dim->y + oy), dim->w, align, _adh, _font, spacing));
    return 0;
}

int TText::countH() {
    // Draws at dim's own position without offset and sets no colour or alpha, so whatever is in
    // force is used.
    platform::setScale(_scale, _scale);
    const char* align = alignName(_align);
    if (!align || !dim) return 0;
    return drawSpecText(_txt, truncToInt(dim->x), truncToInt(dim->y), dim->w, align, _adh, _font, truncToInt(_adW));
}

int TText::setAlign(const std::string& name) {
    // Unlike createText, the name is not trimmed, and an unknown name leaves the alignment
    // unchanged.
    int code = alignCode(upperText(name));
    if (code >= 0) _align = code;
    return 0;
}

int TText::updateMe(float, float) { return 0; }
