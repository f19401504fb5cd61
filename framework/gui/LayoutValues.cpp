/*
 * Turns layout value tokens into ints, flags, int lists, text and fonts. layoutInts and layoutText
 * first strip quotes with usunCytat, and layoutInts reads each item through layoutInt.
 */
#include "framework/gui/LayoutValues.h"

#include <cstdint>

#include "framework/data/Fonts.h"
#include "framework/data/Strings.h"
#include "framework/gui/Gui.h"
#include "framework/gui/Text.h"

int layoutInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= 32) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    unsigned base = 10;
    // The base prefix comes after the sign: "-$1F" reads -31, while "$-1F" stops at "-" and reads
    // 0.
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    // Unsigned arithmetic: a number too long for 32 bits wraps, as the reader
    // of the original format did, instead of being undefined.
    uint32_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            break;
        }
        // A digit too large for the base ends the number: "%102" reads 2, and hex letters end a
        // decimal number.
        if (digit >= base) break;
        value = value * base + digit;
    }
    // Negation is done in unsigned arithmetic and then cast, so "-5" becomes 2^32 - 5, which
    // converts back to -5 on two's-complement targets.
    if (negative) value = 0u - value;
    return static_cast<int>(value);
}

int layoutFlag(const std::string& text) { return upperText(text) == "TRUE" ? 1 : 0; }

std::vector<int> layoutInts(const std::string& value, int count, int* items) {
    std::vector<std::string> parts = rozbijTekst(usunCytat(value), " ");
    if (items) *items = static_cast<int>(parts.size());
    // The result is sized by count, not by the parts: with count 3, "1 2" gives {1, 2, 0} and sets
    // items to 2.
    std::vector<int> numbers(static_cast<size_t>(count), 0);
    for (size_t i = 0; i < numbers.size() && i < parts.size(); ++i) numbers[i] = layoutInt(parts[i]);
    return numbers;
}

std::string layoutText(const std::string& value) {
    std::string text = usunCytat(value);
    if (text.size() > 1 && text.front() == '[' && text.back() == ']') return TText::odczytajTekst(text);
    return text;
}

TRGMFont* layoutFont(const std::string& name, TGui& gui, const std::string& shown) {
    TRGMFont* font = TRGMFont::getByID(name, &gui._fonts);
    // The lookup failure is reported and the null still returned, so callers must check the
    // result.
    if (!font) errorMsg("Nie znaleziono czcionki : " + (shown.empty() ? name : shown));
    return font;
}
