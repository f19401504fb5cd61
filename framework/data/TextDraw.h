// Text beyond a single draw: word-wrapped aligned blocks, outlined lines and a
// line clipped at its start. Everything draws under the drawing layer's current
// state; a block routine given a font makes it current and does not restore it.
//
// Alignments: "LEFT", "RIGHT", "CENTER", "JUSTIFY", trimmed and compared
// upper-cased; anything else is LEFT. As numbers: LEFT 1, RIGHT 0, CENTER 2,
// JUSTIFY 3.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/Graphics.h"

enum TextAlign : int { ALIGN_RIGHT = 0, ALIGN_LEFT = 1, ALIGN_CENTER = 2, ALIGN_JUSTIFY = 3 };
int textAlignCode(const std::string& align);

// Wraps text into lines of at most width (words are the runs between blanks),
// draws them from (x, y) one pitch (height of "A" + spacing) apart and returns
// the block's height: lines * height("A") + (lines - 1) * spacing. A word wider
// than width stands alone and overflows. The real after the alignment is not
// used (callers pass -1). Font null keeps the current font.
int drawSpecText(const std::string& text, int x, int y, float width, const std::string& align, float unused = -1,
                 const platform::FontPtr& font = nullptr, int spacing = 1);
// As drawSpecText; LEFT and CENTER lines get a one-pixel black outline and are
// drawn white (the colour stays white).
int drawSpecText2(const std::string& text, int x, int y, float width, const std::string& align, float unused = -1,
                  const platform::FontPtr& font = nullptr, int spacing = 1);
// (lines + 1) * pitch, drawing nothing.
int countSpecText(const std::string& text, int x, int y, float width, const std::string& align, float unused = -1,
                  const platform::FontPtr& font = nullptr, int spacing = 1);

struct TextRGB {
    int r = 255, g = 255, b = 255;
};
// One line with an outline one pixel out on the diagonals. Null colours: black
// outline, white text. align "RIGHT" / "CENTER" (upper-cased, not trimmed) or left.
int drawOutLinedText(const std::string& text, int x, int y, const TextRGB* outline, const TextRGB* color,
                     const std::string& align);
namespace textdraw_detail {
inline const TextRGB* rgbOrNull(std::nullptr_t, TextRGB&) { return nullptr; }
template <class C>
const TextRGB* rgbOrNull(const C* c, TextRGB& out) {
    if (!c) return nullptr;
    out = TextRGB{c->r, c->g, c->b};
    return &out;
}
template <class C>
const TextRGB* rgbOrNull(const std::shared_ptr<C>& c, TextRGB& out) {
    return rgbOrNull(c.get(), out);
}
}  // namespace textdraw_detail
// The same with the game's own colour records (anything with r, g, b), plain or
// shared pointers, or nullptr.
template <class A, class B>
int drawOutLinedText(const std::string& text, int x, int y, const A& outline, const B& color,
                     const std::string& align) {
    TextRGB o, c;
    return drawOutLinedText(text, x, y, textdraw_detail::rgbOrNull(outline, o), textdraw_detail::rgbOrNull(color, c),
                            align);
}

// Drops characters from the start behind ".." until the rest fits width; draws
// and returns it ("" when not even the last character fits).
std::string drawCutText(const std::string& text, int x, int y, int width);
std::string cutText(const std::string& text, int width);

// A remembered current font for the small family below.
extern platform::FontPtr _actFont;
int mySetImageFont(const platform::FontPtr& font);
int myDrawText(const std::string& text, int x, int y);
int myTextWidth(const std::string& text);
int myTextHeight(const std::string& text);
