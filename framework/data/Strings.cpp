/*
 * UTF-8 text helpers for the data reader and its users. split and markWalk decode the text to code
 * points, walk it one character at a time, tracking whether they are inside a marked span or a
 * quoted stretch, and then encode the pieces back. upperChar does the per-character upper-casing
 * behind upperText and sameTextNoCase, through a Unicode C locale when one exists and through a
 * small fallback table otherwise. errorMsg shows notices and is also how markWalk reports badly
 * nested marks.
 */
#include "framework/data/Strings.h"

#include <clocale>
#include <cwctype>
#include <locale.h>
#include <wctype.h>

#include "platform/App.h"
#include "platform/Files.h"

namespace {

// A mark is one character; empty or longer marks never match (nul is no character).
char32_t markChar(const std::string& mark) {
    const std::u32string m = platform::utf8ToU32(mark);
    // A mark made of two or more code points yields 0, which isMark never matches.
    return m.size() == 1 ? m[0] : 0;
}
bool isMark(char32_t c, char32_t mark) { return mark != 0 && c == mark; }

std::vector<std::string> split(const std::string& text, const std::string& separator,
                               const std::string& openMark, const std::string& closeMark, bool quotes) {
    const std::u32string t = platform::utf8ToU32(text);
    const std::u32string sep = platform::utf8ToU32(separator);
    const char32_t open = markChar(openMark);
    const char32_t close = markChar(closeMark);
    // "Both marks given" is about the arguments, not about whether they can match.
    const bool marksGiven = !openMark.empty() && !closeMark.empty();
    const size_t n = t.size();
    const size_t k = sep.size();
    std::vector<std::string> result;
    std::u32string piece;
    bool inside = false;
    bool quoted = false;
    size_t i = 0;
    while (i < n) {
        const char32_t c = t[i];
        // The quote flips before any other test, and the quote character itself still goes into
        // the piece.
        if (quotes && c == U'"') quoted = !quoted;
        // Fewer than k characters remain, so no separator can start here; they go into the piece
        // without a separator test.
        if (i + k > n) {
            piece.push_back(c);
            ++i;
            continue;
        }
        // There is no separator test for an empty separator, inside a marked span when both marks
        // are given, or inside quotes.
        const bool test = k > 0 && !(inside && marksGiven) && !quoted;
        if (test && t.compare(i, k, sep) == 0) {
            result.push_back(platform::u32ToUtf8(piece));
            piece.clear();
            i += k;
            continue;
        }
        // With the same mark for both, e.g. "|" and "|", the first one opens a span and the next
        // one closes it, since an open mark met while inside falls through to the close test.
        if (!openMark.empty()) {
            if (isMark(c, open) && !inside) inside = true;
            else if (isMark(c, close)) inside = false;
            else piece.push_back(c);
        } else {
            piece.push_back(c);
        }
        ++i;
    }
    // A trailing empty piece is dropped: "a,b," gives {"a","b"}, but ",a" gives {"","a"}.
    if (!piece.empty()) result.push_back(platform::u32ToUtf8(piece));
    return result;
}

const char* const kMarkError = "BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :";

// The walk shared by wyciagnijZnaczniki and usunZnaczniki.
void markWalk(const std::string& text, const std::string& openMark, const std::string& closeMark,
              int quoteMode, std::vector<std::string>* spans, std::u32string* outside) {
    const std::u32string t = platform::utf8ToU32(text);
    const char32_t open = markChar(openMark);
    const char32_t close = markChar(closeMark);
    bool inside = false;
    bool quoted = false;
    std::u32string collected;
    for (char32_t c : t) {
        // Mode 0 always honours marks; mode 1 only outside quotes; any other mode never does, so
        // marks are dropped there without opening a span.
        const bool active = quoteMode == 0 || (quoteMode == 1 && !quoted);
        if (isMark(c, open)) {
            if (active) {
                // A second open mark is reported, and the span goes on collecting without being
                // reset.
                if (inside) errorMsg(kMarkError + text);
                else inside = true;
            }
        } else if (isMark(c, close)) {
            if (active) {
                if (!inside) {
                    errorMsg(kMarkError + text);
                } else {
                    inside = false;
                    // A span is only handed out at its close mark; characters after an open mark
                    // that is never closed reach neither result.
                    if (spans) spans->push_back(platform::u32ToUtf8(collected));
                    collected.clear();
                }
            }
        } else if (c == U'"') {
            // Quotes toggle in any nonzero mode and are dropped from both results.
            if (quoteMode != 0) quoted = !quoted;
        } else if (inside) {
            collected.push_back(c);
        } else if (outside) {
            outside->push_back(c);
        }
    }
}

locale_t unicodeLocale() {
    // The lookup runs once; a null result, when neither locale name exists, is also kept and sends
    // upperChar to its fallback.
    static locale_t loc = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (!l) l = newlocale(LC_CTYPE_MASK, "C.utf8", static_cast<locale_t>(nullptr));
        return l;
    }();
    return loc;
}

char32_t upperChar(char32_t c) {
    if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 32 : c;
    if (locale_t loc = unicodeLocale()) return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), loc));
    // Without a Unicode locale: Latin-1 and the paired Latin Extended-A letters.
    if (c == 0xB5) return 0x39C;
    if (c == 0xFF) return 0x178;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // Outside the two odd ranges lower-case letters have odd codes, e.g. 0x101 gives 0x100;
        // inside them lower-case is even, e.g. 0x13A gives 0x139.
        if (oddUpper ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
    }
    return c;
}

// Space, tab, CR and LF all fall here; bytes of 0x80 and up are compared unsigned, so UTF-8
// sequences are never trimmed.
bool lowControl(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

int errorMsg(const std::string& text) {
    platform::notice(" >> BLAD! << : " + text);
    return 0;
}

std::string usunCytat(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"') out.push_back(c);
    return out;
}

std::vector<std::string> rozbijTekst(const std::string& text, const std::string& separator,
                                     const std::string& openMark, const std::string& closeMark) {
    return split(text, separator, openMark, closeMark, false);
}

std::vector<std::string> rozbijTekstQ(const std::string& text, const std::string& separator,
                                      const std::string& openMark, const std::string& closeMark) {
    return split(text, separator, openMark, closeMark, true);
}

int jestCalkowita(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9') return 0;
    return 1;
}

std::vector<std::string> wyciagnijZnaczniki(const std::string& text, const std::string& openMark,
                                            const std::string& closeMark, int quoteMode) {
    std::vector<std::string> spans;
    markWalk(text, openMark, closeMark, quoteMode, &spans, nullptr);
    return spans;
}

std::string usunZnaczniki(const std::string& text, const std::string& openMark,
                          const std::string& closeMark, int quoteMode) {
    std::u32string outside;
    markWalk(text, openMark, closeMark, quoteMode, nullptr, &outside);
    return platform::u32ToUtf8(outside);
}

std::vector<std::string> usunPuste(const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (const auto& s : items)
        if (!trimText(s).empty()) out.push_back(s);
    return out;
}

std::string trimText(const std::string& text) {
    size_t b = 0;
    size_t e = text.size();
    while (b < e && lowControl(text[b])) ++b;
    while (e > b && lowControl(text[e - 1])) --e;
    return text.substr(b, e - b);
}

// Text with no byte of 0x80 or more skips decoding and changes only a to z.
std::string upperText(const std::string& text) {
    bool ascii = true;
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) { ascii = false; break; }
    if (ascii) {
        std::string out = text;
        for (char& c : out)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        return out;
    }
    std::u32string t = platform::utf8ToU32(text);
    for (char32_t& c : t) c = upperChar(c);
    return platform::u32ToUtf8(t);
}

bool sameTextNoCase(const std::string& a, const std::string& b) {
    // Texts that are already byte-equal return before either side is upper-cased.
    if (a == b) return true;
    return upperText(a) == upperText(b);
}
