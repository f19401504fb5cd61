/*
 * Word-wraps and draws text blocks and single lines through the platform's current font and
 * colour. wrapBlock breaks text into words at spaces and fills lines greedily by measured width.
 * drawBlock places each line by its alignment, spreads the space between words for JUSTIFY, and
 * returns the block's height; countSpecText wraps the same way but only measures. Outline drawing
 * sets black and then white, and wrapBlock and the my* helpers change the current font, so later
 * platform calls inherit both. _actFont, set by mySetImageFont, is the font the my* helpers use;
 * while it is null they do nothing and return 0.
 */
#include "framework/data/TextDraw.h"

#include <limits>
#include <vector>

#include "framework/data/Strings.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

platform::FontPtr _actFont;

int textAlignCode(const std::string& align) {
    // The align text is trimmed and case-insensitive, so " center " gives CENTER; an empty or
    // unknown text gives LEFT.
    std::string a = upperText(trimText(align));
    if (a == "RIGHT") return ALIGN_RIGHT;
    if (a == "CENTER") return ALIGN_CENTER;
    if (a == "JUSTIFY") return ALIGN_JUSTIFY;
    return ALIGN_LEFT;
}

namespace {

struct BlockLine {
    std::string text;
    int first = 0;  // index of the line's first word
    int last = 0;   // index of its last word
    bool isLast = false;
};

struct Block {
    std::vector<std::string> words;
    std::vector<BlockLine> lines;
    int pitch = 0;
    int letterHeight = 0;
};

// The wrap shared by the block routines: which words go on which line.
Block wrapBlock(const std::string& text, float width, const platform::FontPtr& font, int spacing) {
    // A null font keeps whatever font is current.
    if (font) platform::setFont(font);
    Block b;
    b.letterHeight = platform::textHeight("A");
    // The line pitch is the letter height plus spacing, e.g. 20 and 4 give 24.
    b.pitch = addClamped(b.letterHeight, spacing);
    // Empty text gives one empty word; doubled spaces give empty words, which still count as
    // words.
    b.words = rozbijTekst(text + " ", " ");
    std::string line;
    int first = 0;
    for (int i = 0; i < static_cast<int>(b.words.size()); ++i) {
        const std::string& w = b.words[i];
        std::string candidate = line + " " + w;
        // The candidate always starts with a space, even for a line's first word, so one space of
        // width is included in the fit test.
        if (static_cast<float>(platform::textWidth(candidate)) <= width) {
            line = line.empty() ? w : line + " " + w;
        } else {
            // A first word wider than width ends an empty line here (first 0, last -1), and that
            // word starts the next line.
            b.lines.push_back(BlockLine{trimText(line), first, i - 1, false});
            line = w;
            first = i;
        }
    }
    b.lines.push_back(BlockLine{line, first, static_cast<int>(b.words.size()) - 1, true});
    return b;
}

// A block's height in pixels, pinned to the int range.
int clampedHeight(long long h) {
    if (h > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (h < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(h);
}

std::string joinWords(const std::vector<std::string>& words, int from, int to) {
    std::string out;
    // Words are joined without spaces, so the width is only that of the words themselves; from
    // greater than to gives "".
    for (int k = from; k <= to; ++k) out += words[k];
    return out;
}

// Where a LEFT, RIGHT or CENTER line starts.
float lineX(const std::string& line, int x, float width, int align) {
    if (align == ALIGN_RIGHT) return static_cast<float>(x) + width - static_cast<float>(platform::textWidth(line));
    if (align == ALIGN_CENTER)
        return static_cast<float>(truncToInt(static_cast<float>(x) + width / 2 - platform::textWidth(line) / 2));
    return static_cast<float>(x);
}

void drawJustified(const Block& b, const BlockLine& l, int x, float ly, float width) {
    int gaps = l.last - l.first;
    if (gaps <= 0) {
        // One word (or none) has no gap to spread the space into.
        platform::drawText(l.text, static_cast<float>(x), ly);
        return;
    }
    // With width 200 and three words 140 px wide in total, each of the two gaps is 30 px.
    float gap = (width - static_cast<float>(platform::textWidth(joinWords(b.words, l.first, l.last)))) /
                static_cast<float>(gaps);
    for (int k = l.first; k <= l.last; ++k) {
        // Each word starts after k gaps plus the widths of the words before it on the line.
        float wx = static_cast<float>(x) + static_cast<float>(k - l.first) * gap +
                   static_cast<float>(platform::textWidth(joinWords(b.words, l.first, k - 1)));
        platform::drawText(b.words[k], wx, ly);
    }
}

int drawBlock(const std::string& text, int x, int y, float width, const std::string& align,
              const platform::FontPtr& font, int spacing, bool outlined) {
    int code = textAlignCode(align);
    Block b = wrapBlock(text, width, font, spacing);
    int count = static_cast<int>(b.lines.size());
    for (int n = 0; n < count; ++n) {
        const BlockLine& l = b.lines[n];
        // Positions and spacing come from layout files: the sum is taken wide.
        float ly = static_cast<float>(y + static_cast<long long>(b.pitch) * n);
        if (code == ALIGN_JUSTIFY && !l.isLast) {
            drawJustified(b, l, x, ly, width);
            continue;
        }
        int lineAlign = code == ALIGN_JUSTIFY ? ALIGN_LEFT : code;
        float lx = lineX(l.text, x, width, lineAlign);
        // A JUSTIFY block's last line is drawn like a LEFT one, but it is not
        // outlined: only lines of LEFT and CENTER blocks are.
        if (outlined && (code == ALIGN_LEFT || code == ALIGN_CENTER)) {
            platform::setColor(0, 0, 0);
            // Four copies at diagonal one-pixel offsets in black form the outline, and the colour
            // is left white for the line drawn on top.
            static const int off[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
            for (const auto& o : off) platform::drawText(l.text, lx + o[0], ly + o[1]);
            platform::setColor(255, 255, 255);
        }
        platform::drawText(l.text, lx, ly);
    }
    // For 3 lines with pitch 24 and letter height 20 the height is 24 * 2 + 20 = 68.
    return clampedHeight(static_cast<long long>(b.pitch) * (count - 1) + b.letterHeight);
}

}  // namespace

int drawSpecText(const std::string& text, int x, int y, float width, const std::string& align, float /*unused*/,
                 const platform::FontPtr& font, int spacing) {
    return drawBlock(text, x, y, width, align, font, spacing, false);
}

int drawSpecText2(const std::string& text, int x, int y, float width, const std::string& align, float /*unused*/,
                  const platform::FontPtr& font, int spacing) {
    return drawBlock(text, x, y, width, align, font, spacing, true);
}

int countSpecText(const std::string& text, int /*x*/, int /*y*/, float width, const std::string& /*align*/,
                  float /*unused*/, const platform::FontPtr& font, int spacing) {
    Block b = wrapBlock(text, width, font, spacing);
    int count = static_cast<int>(b.lines.size()) - 1;
    if (!b.lines.back().text.empty()) ++count;
    // For 3 lines whose last is not empty the result is 4 * pitch; for an empty last line it is 3
    // * pitch, so it is not the height drawBlock returns.
    return clampedHeight(static_cast<long long>(count + 1) * b.pitch);
}

int drawOutLinedText(const std::string& text, int x, int y, const TextRGB* outline, const TextRGB* color,
                     const std::string& align) {
    // Here the align text is not trimmed, so " right" is drawn as left.
    std::string a = upperText(align);
    int w = platform::textWidth(text);
    int ax = x;
    // x is the anchor: the right end for RIGHT, the middle for CENTER.
    if (a == "RIGHT") ax = addClamped(x, -w);
    else if (a == "CENTER") ax = addClamped(x, -(w / 2));
    // A null outline draws black and a null colour draws white; the fill colour stays current
    // afterwards.
    if (outline) platform::setColor(outline->r, outline->g, outline->b);
    else platform::setColor(0, 0, 0);
    float fx = static_cast<float>(ax), fy = static_cast<float>(y);
    platform::drawText(text, fx - 1, fy - 1);
    platform::drawText(text, fx + 1, fy - 1);
    platform::drawText(text, fx - 1, fy + 1);
    platform::drawText(text, fx + 1, fy + 1);
    if (color) platform::setColor(color->r, color->g, color->b);
    else platform::setColor(255, 255, 255);
    platform::drawText(text, fx, fy);
    return 0;
}

std::string drawCutText(const std::string& text, int x, int y, int width) {
    std::u32string chars = platform::utf8ToU32(text);
    std::string shown;
    // Leading characters are dropped one at a time and ".." is put in front until the rest fits,
    // so even text that fits whole is shown as ".." plus the text. If nothing fits, including
    // empty text, an empty text is drawn and returned.
    for (size_t i = 0; i < chars.size(); ++i) {
        std::string candidate = ".." + platform::u32ToUtf8(chars.substr(i));
        if (platform::textWidth(candidate) <= width) {
            shown = candidate;
            break;
        }
    }
    platform::drawText(shown, static_cast<float>(x), static_cast<float>(y));
    return shown;
}

std::string cutText(const std::string& text, int width) {
    std::u32string chars = platform::utf8ToU32(text);
    if (chars.empty()) return text;
    std::string shortened = platform::u32ToUtf8(chars.substr(0, chars.size() - 1)) + "..";
    // Only the last character is replaced by ".."; the shortened text is returned when it is at
    // least width wide, otherwise the text comes back whole.
    if (platform::textWidth(shortened) >= width) return shortened;
    return text;
}

int mySetImageFont(const platform::FontPtr& font) {
    // The font is kept for every later my* call until it is set again.
    _actFont = font;
    return 0;
}

int myDrawText(const std::string& text, int x, int y) {
    if (!_actFont) return 0;
    // The font is set again on each call because other drawing may have changed the current font.
    platform::setFont(_actFont);
    platform::drawText(text, static_cast<float>(x), static_cast<float>(y));
    return 0;
}

int myTextWidth(const std::string& text) {
    if (!_actFont) return 0;
    platform::setFont(_actFont);
    return platform::textWidth(text);
}

int myTextHeight(const std::string& text) {
    if (!_actFont) return 0;
    platform::setFont(_actFont);
    return platform::textHeight(text);
}
