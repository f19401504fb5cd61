// The layout format: tokens, grouping into declarations, entries and nested
// declarations, and the value forms the builders read.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "framework/gui/LayoutValues.h"

namespace {

using Decls = std::vector<std::vector<std::string>>;

struct TokenCase {
    const char* what;
    std::string text;
    Decls expected;
};

// Each case cuts the text into tokens and groups them into one token list per declaration. A
// standalone "{" is kept as the third token, and the outermost closing brace is dropped. The
// "glued brace" case shows that when no standalone opening brace is found, the closing braces stay
// as ordinary tokens and both declarations merge into one list.
TEST(LayoutTokens, CutAndGrouped) {
    const std::vector<TokenCase> cases = {
        {"plain declaration", "TEXT t1 {\n\tPOSITION = \"10 20\"\n}\n",
         {{"TEXT", "t1", "{", "POSITION", "=", "10 20"}}},
        {"carriage returns vanish at word ends", "A b {\r\n k = v\r\n}\r\n", {{"A", "b", "{", "k", "=", "v"}}},
        {"quoted value keeps inner blanks and line feeds, loses its end blanks",
         "X n { T = \"  a b\nc  \" }", {{"X", "n", "{", "T", "=", "a b\nc"}}},
        {"quotes may switch in the middle of a word", "X n { T = ab\"c d\"e }", {{"X", "n", "{", "T", "=", "abc de"}}},
        {"empty quoted value is dropped", "X n { A = \"\" B = 1 }", {{"X", "n", "{", "A", "=", "B", "=", "1"}}},
        {"two declarations", "A a { k = 1 }\nB b { }", {{"A", "a", "{", "k", "=", "1"}, {"B", "b", "{"}}},
        {"quoted lone braces count", "X n \"{\" k = v \"}\" Y m { }", {{"X", "n", "{", "k", "=", "v"}, {"Y", "m", "{"}}},
        {"a brace glued to the name is no brace", "X n{ k = v }\nY m { a = b }",
         {{"X", "n{", "k", "=", "v", "}", "Y", "m", "{", "a", "=", "b", "}"}}},
        {"nested braces stay in the declaration", "BAR b { m x { k = v } }",
         {{"BAR", "b", "{", "m", "x", "{", "k", "=", "v", "}"}}},
        {"unclosed quote runs to the end, last word untrimmed", "X n { T = \"a b\r",
         {{"X", "n", "{", "T", "=", "a b\r"}}},
        {"missing closing brace runs to the end", "X n { k = v", {{"X", "n", "{", "k", "=", "v"}}},
        {"blank text", " \n\t\r\n", {}},
    };
    // The case's description rides on the failure message, so a broken case names itself.
    for (const auto& c : cases) EXPECT_EQ(TGui::stworzListyTokenow(c.text), c.expected) << c.what;
}

// Records what the loader hands to the builders instead of building.
class RecordingGui : public TGui {
public:
    // One declaration as the builders received it, with its entries flattened to key and value
    // pairs so whole lists compare with a single EXPECT_EQ.
    struct Decl {
        std::string type, name;
        std::vector<std::pair<std::string, std::string>> entries;
        TNestedList nested;
    };
    std::vector<Decl> seen;

    // Plain declarations arrive here with no nested part. Returning 0 for every declaration keeps
    // the loader going to the end of the text.
    int dodajObiekt(const std::string& type, const std::string& name, const TEntryList& entries) override {
        seen.push_back({type, name, pairs(entries), {}});
        return 0;
    }
    // Declarations that carry nested declarations, such as BAR, arrive here. The nested list is
    // stored as given, null places included.
    int dodajObiektZlozony(const std::string& type, const std::string& name, const TEntryList& entries,
                           const TNestedList& nested) override {
        seen.push_back({type, name, pairs(entries), nested});
        return 0;
    }
    // Only the key and the value of each entry are kept; anything else an entry carries is not
    // compared.
    static std::vector<std::pair<std::string, std::string>> pairs(const TEntryList& entries) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& e : entries) out.emplace_back(e->_typ, e->_value);
        return out;
    }
};

class LayoutDeclarations : public guitest::GuiFixture {};

TEST_F(LayoutDeclarations, EntriesInFileOrder) {
    RecordingGui gui;
    // The text ends on a lone type word, which checks that a declaration with no name and no brace
    // still reaches the builder.
    gui.loadText("text Caption {\n position = \"1 2\"\n TXT = Hello\n Dangling\n}\nfont F { URL = x }\nTEXT");
    ASSERT_EQ(gui.seen.size(), 3u);
    EXPECT_EQ(gui.seen[0].type, "TEXT");  // type words in any case
    EXPECT_EQ(gui.seen[0].name, "Caption");
    using P = std::vector<std::pair<std::string, std::string>>;
    // Keys keep their case, and the quotes around "1 2" are gone. "Dangling" has no separator or
    // value, so it produces no entry and no notice.
    EXPECT_EQ(gui.seen[0].entries, (P{{"position", "1 2"}, {"TXT", "Hello"}}));  // a key without value is dropped
    EXPECT_EQ(gui.seen[1].type, "FONT");
    EXPECT_EQ(gui.seen[2].type, "TEXT");  // a lone type word at the end: no name, no entries
    EXPECT_EQ(gui.seen[2].name, "");
    EXPECT_TRUE(gui.seen[2].entries.empty());
    EXPECT_TRUE(takeNotices().empty());
}

TEST_F(LayoutDeclarations, SeparatorOtherThanEqualsIsReportedOutsideBar) {
    RecordingGui gui;
    // Entries are read as key, separator, value triples after the brace. Here the triples are
    // (TXT, Hello, ALIGN) and then (=, CENTER) with no value.
    gui.loadText("TEXT t { TXT Hello ALIGN = CENTER }");
    ASSERT_EQ(gui.seen.size(), 1u);
    using P = std::vector<std::pair<std::string, std::string>>;
    // "Hello" stood where "=" belongs: reported, and the token after it is the
    // value; everything after shifts, so "CENTER" lands in a separator place too.
    EXPECT_EQ(gui.seen[0].entries, (P{{"TXT", "ALIGN"}}));
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{" >> BLAD! << : Nieprawidlowy wpis :Hello",
                                                       " >> BLAD! << : Nieprawidlowy wpis :CENTER"}));
}

TEST_F(LayoutDeclarations, StrayWordShiftsTheNextDeclaration) {
    RecordingGui gui;
    // The stray word takes the type place, so every later token sits one place later than its
    // triple expects.
    gui.loadText("oops TEXT t { POSITION = \"1 2\" }");
    ASSERT_EQ(gui.seen.size(), 1u);
    EXPECT_EQ(gui.seen[0].type, "OOPS");
    EXPECT_EQ(gui.seen[0].name, "TEXT");
    EXPECT_FALSE(takeNotices().empty());  // "=" and "1 2" fall into separator places
}

TEST_F(LayoutDeclarations, BarReadsNestedDeclarations) {
    RecordingGui gui;
    // The first BAR mixes plain entries with MENU declarations, one of which holds a SUB. The
    // second BAR ends inside its MENU, so the text runs out before any closing brace.
    gui.loadText(
        "BAR menu {\n POSITION = \"0 0\"\n MENU file {\n TITLE = File\n COMMAND = \"open|Open\"\n"
        " SUB recent {\n COMMAND = \"r1|One\"\n }\n }\n MENU edit { TITLE = Edit }\n FONT = f\n}\n"
        "BAR cut { MENU m { TITLE = x");
    ASSERT_EQ(gui.seen.size(), 2u);
    const auto& bar = gui.seen[0];
    using P = std::vector<std::pair<std::string, std::string>>;
    // Nested MENU declarations are not entries. The entries before and after them keep their file
    // order.
    EXPECT_EQ(bar.entries, (P{{"POSITION", "0 0"}, {"FONT", "f"}}));
    ASSERT_EQ(bar.nested.size(), 2u);
    ASSERT_TRUE(bar.nested[0] && bar.nested[1]);
    EXPECT_EQ(bar.nested[0]->_typ, "MENU");
    EXPECT_EQ(bar.nested[0]->_name, "file");
    // The "file" menu holds TITLE and COMMAND entries, and then the SUB declaration as its third
    // token object.
    ASSERT_EQ(bar.nested[0]->_tokeny.size(), 3u);
    auto* sub = dynamic_cast<TSmallObject*>(bar.nested[0]->_tokeny[2].get());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->_name, "recent");
    ASSERT_EQ(sub->_tokeny.size(), 1u);
    EXPECT_EQ(dynamic_cast<TSimpleEntry*>(sub->_tokeny[0].get())->_value, "r1|One");
    EXPECT_EQ(bar.nested[1]->_name, "edit");
    // A nested declaration cut off by the end of the file leaves an empty place.
    ASSERT_EQ(gui.seen[1].nested.size(), 1u);
    EXPECT_EQ(gui.seen[1].nested[0], nullptr);
    EXPECT_TRUE(takeNotices().empty());
}

// "$" marks hexadecimal and "%" binary. Reading stops at the first character that does not fit, so
// "$1G" reads 1 and "%2" reads 0. Leading blanks and one sign are allowed, but a blank after the
// sign gives 0. Leading zeros stay decimal. 4294967297 is 2^32 + 1, so it wraps to 1.
TEST(LayoutValues, WholeNumbers) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"12", 12},  {"12px", 12}, {"abc", 0},   {"", 0},       {"  -7", -7}, {"+3", 3},
        {"$ff", 255}, {"-$10", -16}, {"$1G", 1}, {"%101", 5},   {"%2", 0},    {"007", 7},
        {"- 5", 0},  {"4294967297", 1},  // too long for 32 bits: wraps instead of overflowing
    };
    // The text is printed in quotes so that the empty and blank-led cases stay visible in a
    // failure.
    for (const auto& [text, value] : cases) EXPECT_EQ(layoutInt(text), value) << "'" << text << "'";
}

// Only the word "true" counts as set, in any case. "1", "yes" and a leading blank all read as 0.
TEST(LayoutValues, FlagsAndLists) {
    EXPECT_EQ(layoutFlag("true"), 1);
    EXPECT_EQ(layoutFlag("True"), 1);
    EXPECT_EQ(layoutFlag("1"), 0);
    EXPECT_EQ(layoutFlag("yes"), 0);
    EXPECT_EQ(layoutFlag(" TRUE"), 0);

    int items = 0;
    // Items are cut at each single blank. The second argument fixes the length of the returned
    // list, and items reports how many items the text really had.
    EXPECT_EQ(layoutInts("10  20", 3, &items), (std::vector<int>{10, 0, 20}));  // two blanks: an empty item
    EXPECT_EQ(items, 3);
    EXPECT_EQ(layoutInts("10,20", 2, &items), (std::vector<int>{10, 0}));  // one item; the missing one reads 0
    EXPECT_EQ(items, 1);
    // The surrounding quotes are removed before cutting. Items still counts all four pieces,
    // although only three are returned.
    EXPECT_EQ(layoutInts("\"1 2 3 4\"", 3, &items), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(items, 4);
    EXPECT_EQ(layoutInts("", 2, &items), (std::vector<int>{0, 0}));
}

}  // namespace
