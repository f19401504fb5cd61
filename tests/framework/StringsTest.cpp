#include <gtest/gtest.h>

#include "framework/data/Strings.h"
#include "platform/Headless.h"

namespace {
using V = std::vector<std::string>;
}

TEST(Strings, RozbijTekst) {
    struct C { const char* text; const char* sep; const char* open; const char* close; V expect; };
    const C cases[] = {
        {"ab cd  ef", " ", "", "", {"ab", "cd", "", "ef"}},
        {" ab", " ", "", "", {"", "ab"}},
        {"ab ", " ", "", "", {"ab"}},
        {"  ", " ", "", "", {"", ""}},
        {"", " ", "", "", {}},
        {"a::b::c", "::", "", "", {"a", "b", "c"}},
        {"a::", "::", "", "", {"a"}},
        {"::a", "::", "", "", {"", "a"}},
        {"a#ENTER#b", "#ENTER#", "", "", {"a", "b"}},
        {"x [a b] y", " ", "[", "]", {"x", "a b", "y"}},
        {"x ] y", " ", "[", "]", {"x", "", "y"}},
        {"x [a b", " ", "[", "]", {"x", "a b"}},
        {"x [a [b] c", " ", "[", "]", {"x", "a [b", "c"}},
        {"x |a b| y", " ", "|", "|", {"x", "a b", "y"}},
        {"x [[a b", " ", "[[", "]]", {"x", "[[a", "b"}},  // marks of two characters never match
        {"é ü", " ", "", "", {"é", "ü"}},
    };
    for (const C& c : cases) EXPECT_EQ(rozbijTekst(c.text, c.sep, c.open, c.close), c.expect) << c.text;
}

TEST(Strings, RozbijTekstQ) {
    struct C { const char* text; V expect; };
    const C cases[] = {
        {" \"a,b\", \"c\"", {" \"a,b\"", " \"c\""}},
        {"1, \"x, y, z", {"1", " \"x, y, z"}},
        {"a,,b,", {"a", "", "b"}},
        {"\"", {"\""}},
    };
    for (const C& c : cases) EXPECT_EQ(rozbijTekstQ(c.text, ",", "", ""), c.expect) << c.text;
}

TEST(Strings, SmallHelpers) {
    EXPECT_EQ(usunCytat("\"a\" b\"\""), "a b");
    struct J { const char* text; int expect; };
    const J cases[] = {{"", 1}, {"12", 1}, {"-1", 0}, {"1.5", 0}, {"1 ", 0}, {"x", 0}};
    for (const J& c : cases) EXPECT_EQ(jestCalkowita(c.text), c.expect) << c.text;
    EXPECT_EQ(usunPuste({" a ", " \t", "", "b", "\t"}), (V{" a ", "b"}));
    EXPECT_EQ(trimText("\t\r a b \n"), "a b");
    EXPECT_EQ(upperText("abcÿµßéż"), "ABCŸΜßÉŻ");
    EXPECT_TRUE(sameTextNoCase("mainMenu", "MAINMENU"));
    EXPECT_FALSE(sameTextNoCase("a", "b"));
}

TEST(Strings, MarkFunctions) {
    auto& hb = platform::useHeadlessBackend();
    struct C { const char* text; const char* open; const char* close; int mode; V spans; const char* outside; size_t notices; };
    const C cases[] = {
        {"a(1)b(22)c", "(", ")", 1, {"1", "22"}, "abc", 0},
        {"(1(2)x", "(", ")", 1, {"12"}, "x", 1},            // doubled open mark: one notice, span still collected
        {"x)y", "(", ")", 1, {}, "xy", 1},                  // close mark outside a span
        {"(\"a(b)\")z", "(", ")", 1, {"ab"}, "z", 0},        // marks inside quotes are inactive and dropped
        {"(\"a(b)\")z", "(", ")", 0, {"ab"}, "z", 2},       // mode 0: quotes do not shield marks
        {"(open", "(", ")", 1, {}, "", 0},                   // an unclosed span is neither returned nor kept
        {"[1 2]x", "[", "]", 1, {"1 2"}, "x", 0},
        {"\"q\"(p)", "(", ")", 2, {}, "qp", 0},              // other quote modes: marks never active
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.text);
        hb.notices.clear();
        EXPECT_EQ(wyciagnijZnaczniki(c.text, c.open, c.close, c.mode), c.spans);
        EXPECT_EQ(hb.notices.size(), c.notices);
        EXPECT_EQ(usunZnaczniki(c.text, c.open, c.close, c.mode), c.outside);
    }
    hb.notices.clear();
    wyciagnijZnaczniki("x)", "(", ")", 1);
    ASSERT_EQ(hb.notices.size(), 1u);
    EXPECT_EQ(hb.notices[0], " >> BLAD! << : BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :x)");
}

// Text helpers read UTF-8 with the platform's one reader: each bad byte is
// replaced on its own, and split pieces carry the replacements as UTF-8.
TEST(Strings, SplitPiecesCarryReplacements) {
    EXPECT_EQ(rozbijTekst("\xC0 x", " "), (V{"\xEF\xBF\xBD", "x"}));
}
