// How widget builders read the value tokens of a layout declaration.
#pragma once

#include <string>
#include <vector>

class TGui;
class TRGMFont;

// Leading white space, an optional sign, then decimal digits, "$" hex or "%"
// binary digits, up to the first other character; no digits read as 0
// ("12px" = 12, "abc" = 0). Overlong numbers wrap instead of overflowing.
int layoutInt(const std::string& text);

// 1 for "TRUE" in any letter case, else 0 ("1" and "yes" included).
int layoutFlag(const std::string& text);

// A list of whole numbers: quotes removed, split at every single blank (two
// blanks make an empty item, read as 0). Always `count` numbers long: items the
// value lacks read as 0, items beyond are ignored. `items` receives how many
// items the value really had.
std::vector<int> layoutInts(const std::string& value, int count, int* items = nullptr);

// A TXT value: quotes removed; a value of two or more characters that begins
// with "[" and ends with "]" is a "[table|line]" reference, replaced by that
// line of the table in the current language (TText::odczytajTekst).
std::string layoutText(const std::string& value);

// A FONT value: the gui's font declared under that name, or nullptr after the
// notice "Nie znaleziono czcionki : " + shown (the name itself when empty).
TRGMFont* layoutFont(const std::string& name, TGui& gui, const std::string& shown = "");
