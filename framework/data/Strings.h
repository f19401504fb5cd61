// String helpers shared by the data-file reader, layout parser, widgets and
// text drawing. Strings are UTF-8; every comparison here is exact and works one
// character (code point) at a time. Marks are single characters or empty; a
// longer mark never matches.
#pragma once

#include <string>
#include <vector>

// Shows the notice " >> BLAD! << : " + text and goes on. Returns 0.
int errorMsg(const std::string& text);

// The text without its double quotes.
std::string usunCytat(const std::string& text);

// Splits at separator outside spans between openMark and closeMark (the marks
// vanish). An empty piece between separators counts, an empty last piece does not.
std::vector<std::string> rozbijTekst(const std::string& text, const std::string& separator,
                                     const std::string& openMark = "", const std::string& closeMark = "");
// As rozbijTekst, and never splits inside a double-quoted stretch (quotes kept).
std::vector<std::string> rozbijTekstQ(const std::string& text, const std::string& separator,
                                      const std::string& openMark = "", const std::string& closeMark = "");

// 1 when every character is a decimal digit (the empty text included), else 0.
int jestCalkowita(const std::string& text);

// The contents of the marked spans / the text outside them. Quote mode 1 makes
// marks inside double quotes inactive; quotes are dropped in both.
std::vector<std::string> wyciagnijZnaczniki(const std::string& text, const std::string& openMark,
                                            const std::string& closeMark, int quoteMode);
std::string usunZnaczniki(const std::string& text, const std::string& openMark,
                          const std::string& closeMark, int quoteMode);

// The elements that are not blank once trimmed, copied untrimmed.
std::vector<std::string> usunPuste(const std::vector<std::string>& items);

// Trims characters of code 32 or below from both ends.
std::string trimText(const std::string& text);
// Upper-cases each code point with the simple one-to-one Unicode mapping.
std::string upperText(const std::string& text);
// Equal without regard to letter case.
bool sameTextNoCase(const std::string& a, const std::string& b);
