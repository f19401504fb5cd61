/*
 * Tests for the RCM text format. Trees are built either through the setters or by loading text or
 * files, then saved and checked byte for byte. The tests also cover lookups by "group::key" path
 * plus a value index, number formatting and reading, reader edge cases, very deep nesting, root
 * entries, missing files, failed writes, notices and printing. The helpers supply inputs, and
 * kWorkedText holds the exact bytes the worked example must save to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/data/RCMFile.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Loads from an in-memory string, so reader cases need no file on disk.
std::unique_ptr<TRCMFile> fromText(const std::string& text) {
    auto f = createRCMFile();
    f->loadFromText(text);
    return f;
}

using testsupport::TempDir;

// Binary mode keeps line ends and byte-order marks as they are, so byte comparisons stay exact.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The worked example: a new file filled by the setters, then saved.
std::unique_ptr<TRCMFile> workedExample() {
    auto f = createRCMFile();
    // Index 2 is set on "kinds" with index 1 never set, so the saved text shows the gap as an
    // empty string between the two values.
    f->setString("game::mode", "SWAP", 0);
    f->setFloat("game::size", 2.0f, 0);
    f->setFloat("game::rate", 1.5f, 0);
    f->setString("game::list::kinds", "SWAP", 0);
    f->setString("game::list::kinds", "CHAIN", 2);
    f->setFloat("game::list::count", 0.0f, 0);
    return f;
}

// Whole numbers are written with no fraction ("2", "0") and others with nine significant digits.
// Each group's closing brace is followed by a blank line, and nested groups indent one tab per
// level.
const char* const kWorkedText =
    "game {\n"
    "\tmode = \"SWAP\"\n"
    "\tsize = 2\n"
    "\trate = 1.50000000\n"
    "\tlist {\n"
    "\t\tkinds = \"SWAP\", \"\", \"CHAIN\"\n"
    "\t\tcount = 0\n"
    "\t}\n"
    "\n"
    "}\n"
    "\n";

}  // namespace

TEST(RCMFile, WriterLayoutOfTheWorkedExample) {
    TempDir dir;
    workedExample()->save(dir.file("a.dat"));
    EXPECT_EQ(readBytes(dir.file("a.dat")), kWorkedText);
}

// The loaded tree's root is named MAINGROUP. Number values keep the text after "=", leading blank
// included, so rate holds " 1.50000000" rather than a float.
TEST(RCMFile, WorkedExampleReadsBack) {
    TempDir dir;
    workedExample()->save(dir.file("a.dat"));
    auto f = loadRCMFile(dir.file("a.dat"));
    EXPECT_EQ(f->_grupa._id, "MAINGROUP");
    ASSERT_EQ(f->_grupa._listaGrup.size(), 1u);
    const TRCMGroup& game = *f->_grupa._listaGrup[0];
    EXPECT_EQ(game._id, "game");
    ASSERT_EQ(game._listaWpisow.size(), 3u);
    EXPECT_EQ(game._listaWpisow[0]->_type, _RCM_string);
    EXPECT_EQ(game._listaWpisow[1]->_type, _RCM_number);
    EXPECT_EQ(game._listaWpisow[2]->_value, std::vector<std::string>{" 1.50000000"});

    // Each case pairs a path and index with the expected text and number. Names match without
    // regard to case, and a missing group, entry or index gives "" and 0. Index 1 of kinds is the
    // gap left by the setters.
    struct Q { const char* path; int index; std::string text; float number; };
    const Q cases[] = {
        {"game::list::kinds", 2, "CHAIN", 0.0f},
        {"game::list::kinds", 1, "", 0.0f},
        {"GAME::Size", 0, " 2", 2.0f},
        {"game::size", 0, " 2", 2.0f},
        {"game::rate", 0, " 1.50000000", 1.5f},
        {"game::colour", 0, "", 0.0f},
        {"nothing::size", 0, "", 0.0f},
        {"game::list::count", 0, " 0", 0.0f},
        // Index past the values, and a negative index, read as empty / 0.
        {"game::mode", 1, "", 0.0f},
        {"game::size", 5, "", 0.0f},
        {"game::size", -1, "", 0.0f},
    };
    for (const Q& q : cases) {
        SCOPED_TRACE(std::string(q.path) + " #" + std::to_string(q.index));
        EXPECT_EQ(f->getString(q.path, q.index), q.text);
        EXPECT_EQ(f->getFloat(q.path, q.index, 0), q.number);
    }

    // Saving what was loaded gives the same text, except that a number read with
    // its blank and not whole is written with two blanks; it reads back the same.
    f->save(dir.file("b.dat"));
    // The stored " 1.50000000" already starts with a blank and is written after "= ", which gives
    // "rate =  1.50000000". The whole numbers " 2" and " 0" are written back single-spaced, so
    // only the rate line differs.
    std::string twoBlanks = kWorkedText;
    twoBlanks.replace(twoBlanks.find("rate = "), 7, "rate =  ");
    EXPECT_EQ(readBytes(dir.file("b.dat")), twoBlanks);
    EXPECT_EQ(loadRCMFile(dir.file("b.dat"))->getFloat("game::rate"), 1.5f);
}

// Every value kind round-trips through a real file. Strings holding "=" or ", " must survive
// quoting, and a deep path creates every group along it.
TEST(RCMFile, RoundTripOfEveryValueKindThroughAFile) {
    TempDir dir;
    auto f = createRCMFile();
    f->setString("profile::name", "Zoë Ångström", 0);  // Latin-1 characters
    f->setString("profile::motto", "a = b, c", 0);     // "=" and "," inside quotes
    f->setString("profile::tags", "x", 0);
    f->setString("profile::tags", "", 1);
    f->setString("profile::tags", "z", 2);
    f->setFloat("profile::score", 12345.0f, 0);
    f->setFloat("profile::ratio", 0.1f, 0);
    f->setFloat("profile::tiny", 0.00001f, 0);
    f->setFloat("profile::debt", -3.0f, 0);
    f->setFloat("profile::deep::level::n", 7.0f, 0);
    f->setString("profile::unicode", "\xe2\x82\xac", 0);  // beyond Latin-1: UTF-16 file
    f->save(dir.file("p.dat"));

    auto g = loadRCMFile(dir.file("p.dat"));
    EXPECT_EQ(g->getString("profile::name", 0), "Zoë Ångström");
    EXPECT_EQ(g->getString("profile::motto", 0), "a = b, c");
    EXPECT_EQ(g->getString("profile::tags", 0), "x");
    EXPECT_EQ(g->getString("profile::tags", 1), "");
    EXPECT_EQ(g->getString("profile::tags", 2), "z");
    EXPECT_EQ(g->getFloat("profile::score", 0, 0), 12345.0f);
    EXPECT_EQ(g->getFloat("profile::ratio", 0, 0), 0.1f);
    EXPECT_EQ(g->getFloat("profile::tiny", 0, 0), 0.00001f);
    EXPECT_EQ(g->getFloat("profile::debt", 0, 0), -3.0f);
    EXPECT_EQ(g->getFloat("PROFILE::DEEP::LEVEL::N", 0, 0), 7.0f);
    EXPECT_EQ(g->getString("profile::unicode", 0), "\xe2\x82\xac");
    // The euro sign is beyond Latin-1, so the file is written as UTF-16. FF FE is the
    // little-endian byte-order mark.
    const std::string raw = readBytes(dir.file("p.dat"));
    ASSERT_GE(raw.size(), 2u);
    EXPECT_EQ(raw.substr(0, 2), "\xff\xfe");
}

// rcmFormatFloat gives nine significant digits with trailing zeros kept. 0.1f becomes
// "0.100000001", and 1e9f switches to exponent form.
TEST(RCMFile, NumberFormat) {
    struct C { float v; const char* text; };
    const C cases[] = {
        {2.0f, "2.00000000"}, {1.5f, "1.50000000"}, {0.1f, "0.100000001"},
        {0.00001f, "9.99999975e-06"}, {0.3f, "0.300000012"}, {1e9f, "1.00000000e+09"},
    };
    for (const C& c : cases) EXPECT_EQ(rcmFormatFloat(c.v), c.text) << c.v;

    // What the writer makes of the stored number texts.
    auto f = createRCMFile();
    // Below, the writer shortens whole-number texts to integers ("2", "0", "-3") but leaves the
    // exponent text of 1e9 unchanged.
    f->setFloat("g::a", 2.0f);
    f->setFloat("g::b", 1.5f);
    f->setFloat("g::c", 0.0f);
    f->setFloat("g::d", -3.0f);
    f->setFloat("g::e", 1e9f);
    TRCMGroup* g = f->_grupa.getGroup("g");
    ASSERT_NE(g, nullptr);
    const char* lines[] = {"a = 2", "b = 1.50000000", "c = 0", "d = -3", "e = 1.00000000e+09"};
    ASSERT_EQ(g->_listaWpisow.size(), 5u);
    // toTxt gives "key = value" with no indent; indenting is added by the group writer.
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(g->_listaWpisow[k]->toTxt(), lines[k]);
}

// Both readings take the leading numeric prefix. They accept a leading blank and a sign, ignore
// trailing junk ("12ab" gives 12) and return 0 when no digits start the text. The integer reading
// truncates "1.5" to 1.
TEST(RCMFile, NumberReadings) {
    struct C { const char* text; int integer; float real; };
    const C cases[] = {
        {"", 0, 0.0f}, {"abc", 0, 0.0f}, {"2.00000000", 2, 2.0f}, {" 2", 2, 2.0f},
        {"-3.0", -3, -3.0f}, {"+7x", 7, 7.0f}, {"12ab", 12, 12.0f}, {"1.5", 1, 1.5f},
    };
    for (const C& c : cases) {
        EXPECT_EQ(rcmIntReading(c.text), c.integer) << c.text;
        EXPECT_EQ(rcmRealReading(c.text), c.real) << c.text;
    }
}

// Each case records how the reader treats a layout, lossy ones included. No blank after "=" drops
// the value's first character, so "\"xyz\"" reads as "yz". A line without "=" is joined to the
// next key, and text on a closing-brace line is dropped. An extra outermost "}" stops reading, and
// an unclosed group's entries appear both in that group and in the root. "GRÜSSE" fails because ß
// is not matched as SS, while "GRÜßE" matches.
TEST(RCMFile, ReaderQuirks) {
    struct C {
        const char* name;
        const char* text;
        const char* path;
        int index;
        const char* expect;
    };
    const C cases[] = {
        {"CR LF line ends", "g {\r\n\tk = \"v\"\r\n}\r\n", "g::k", 0, "v"},
        {"last character is the brace", "g {\n\tk = 1\n}", "g::k", 0, " 1"},
        {"entry after a sub-group keeps its key", "g {\n\ts {\n\t\ta = 1\n\t}\n\tb = 2\n}\n", "g::b", 0, " 2"},
        {"names match without regard to case", "Profile {\n\tnrLevelu = 4\n}\n", "profile::NRLEVELU", 0, " 4"},
        {"two groups of one name: first wins", "g {\n\tk = 1\n}\ng {\n\tk = 2\n}\n", "g::k", 0, " 1"},
        {"string holding =", "g {\n\tk = \"a=b\"\n}\n", "g::k", 0, "a=b"},
        {"string holding , stays one value", "g {\n\tk = \"a,b\", \"c\"\n}\n", "g::k", 0, "a,b"},
        {"second value after a quoted comma", "g {\n\tk = \"a,b\", \"c\"\n}\n", "g::k", 1, "c"},
        {"number followed by a final comma", "g {\n\tk = 5,\n}\n", "g::k", 0, " 5"},
        {"no blank after = loses a character", "g {\n\tk =\"xyz\"\n}\n", "g::k", 0, "yz"},
        {"empty first string value", "g {\n\tk = \"\"\n}\n", "g::k", 0, ""},
        {"line without = joins the next key", "note\nx = 1\n", "notex", 0, " 1"},
        {"brace on a later line", "g\n{\n\tk = \"v\"\n}\n", "g::k", 0, "v"},
        {"outermost } ends the reading", "a {\n\tk = 1\n}\n}\nb {\n\tk = 2\n}\n", "b::k", 0, ""},
        {"entry on the closing brace line is not read", "g {\n\tk = 1 }\n", "g::k", 0, ""},
        {"CR-only line ends hold no entry", "g {\r\tk = 1\r}\r", "g::k", 0, ""},
        {"root entry", "k = \"v\"\n", "k", 0, "v"},
        {"path ending in :: is a root key", "k = \"v\"\n", "k::", 0, "v"},
        {"unclosed group: its entry", "a {\nx = 1\n\n", "a::x", 0, " 1"},
        {"unclosed group: read again into the root", "a {\nx = 1\n\n", "x", 0, " 1"},
        {"UTF-8 key matched upper-cased", "grüße {\n\tÿ = \"v\"\n}\n", "GRÜSSE::Ÿ", 0, ""},
        {"Latin-1 letters upper-case", "grüße {\n\tÿ = \"v\"\n}\n", "GRÜßE::Ÿ", 0, "v"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh file per case, so no case sees another's groups.
        auto f = fromText(c.text);
        EXPECT_EQ(f->getString(c.path, c.index), c.expect);
    }
}

// readEntry parses one line. The first value's leading character decides the type code, 1 for a
// digit or "-" and 0 otherwise, so ".5" counts as a string. A trailing comma adds no empty value,
// and an unclosed quote stops all splitting after it.
TEST(RCMFile, ValueCounts) {
    struct C { const char* line; size_t count; int type; };
    const C cases[] = {
        {"k = 5,", 1, 1},
        {"k = 1, 2, 3", 3, 1},
        {"k = \"a\", \"\", \"c\"", 3, 0},
        {"k = \"a,b\"", 1, 0},
        {"k = \"a\", \"b, c", 2, 0},  // an unclosed quote stops all splitting after it
        {"k = -1", 1, 1},
        {"k = .5", 1, 0},         // a value not starting with a digit or "-" is a string
    };
    auto f = createRCMFile();
    for (const C& c : cases) {
        auto e = f->readEntry(c.line);
        EXPECT_EQ(e->_id, "k") << c.line;
        EXPECT_EQ(e->_value.size(), c.count) << c.line;
        EXPECT_EQ(e->_type, c.type) << c.line;
    }
}

TEST(RCMFile, EmptyAndBlankFilesGiveAnEmptyRoot) {
    // Empty text, bare line ends and blank-only lines all leave the root without groups or
    // entries.
    for (const char* text : {"", "\n\n", "  \n\t\n"}) {
        auto f = fromText(text);
        EXPECT_TRUE(f->_grupa._listaGrup.empty());
        EXPECT_TRUE(f->_grupa._listaWpisow.empty());
    }
}

// Twenty thousand unclosed braces exercise the reader's repeated rereading of unclosed groups. The
// test checks only that reading finishes and yields at least one group.
TEST(RCMFile, UnclosedNestingIsReadButBounded) {
    // Nested groups without closing braces make the reader read their text again
    // and again; the read must still finish quickly on input made to exploit it.
    std::string text(20000, '{');
    text += "\nk = 1\n";
    auto f = fromText(text);
    EXPECT_FALSE(f->_grupa._listaGrup.empty());

    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "g{";
    deep += "\nk = 1\n";
    for (int i = 0; i < 100000; ++i) deep += "}";
    // Output is captured because the reader prints nothing here when it reads the whole input. Any
    // text would mean it stopped early.
    testing::internal::CaptureStdout();
    auto d = fromText(deep);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // read whole, nothing cut short
    ASSERT_EQ(d->_grupa._listaGrup.size(), 1u);
    const TRCMGroup* g = d->_grupa._listaGrup[0].get();
    // The depth is counted with a loop down the first child, so the check itself needs no deep
    // recursion.
    int depth = 1;
    while (!g->_listaGrup.empty()) {
        g = g->_listaGrup[0].get();
        ++depth;
    }
    EXPECT_EQ(depth, 100000);
    ASSERT_EQ(g->_listaWpisow.size(), 1u);
    EXPECT_EQ(g->_listaWpisow[0]->_value[0], " 1");
}

// The writers walk as deep as the reader reads: 100,000 nested groups write
// without exhausting the call stack (unnamed groups keep the text linear), and
// a deep named tree writes text that reads back into the same tree.
TEST(RCMFile, DeepTreesAreWrittenWithoutRecursion) {
    const int n = 100000;
    // n unnamed groups, each holding only the next.
    auto f = fromText(std::string(n, '{') + std::string(n, '}'));
    ASSERT_EQ(f->_grupa._listaGrup.size(), 1u);
    // An unnamed group with no entries writes just its trailing blank line, so the nested chain
    // saves as exactly n line ends.
    const std::string text = f->_grupa._listaGrup[0]->save("");
    EXPECT_EQ(text, std::string(n, '\n'));  // no name, no entries: one blank line each

    std::string named;
    // 2000 named groups, each header on its own line, with one entry in the innermost and all
    // closing braces at the end.
    for (int i = 0; i < 2000; ++i) named += "g" + std::to_string(i) + "{\n";
    named += "k = 1\n";
    named += std::string(2000, '}');
    auto g = fromText(named);
    const std::string once = g->_grupa._listaGrup[0]->save("");
    auto back = fromText(once);
    ASSERT_EQ(back->_grupa._listaGrup.size(), 1u);
    // The text written from the reread tree must equal the first save, so the output is stable
    // under a second round trip.
    EXPECT_EQ(back->_grupa._listaGrup[0]->save(""), once);
    std::string path;
    // Builds "g0::g1::...::g1999::k" to reach the innermost entry.
    for (int i = 0; i < 2000; ++i) path += "g" + std::to_string(i) + "::";
    EXPECT_EQ(back->getFloat(path + "k"), 1.0f);
    // The last group closes at the deepest indent, the first at none.
    EXPECT_NE(once.find(std::string(1999, '\t') + "}\n\n"), std::string::npos);
    EXPECT_EQ(once.substr(once.size() - 3), "}\n\n");

    testing::internal::CaptureStdout();
    back->printAll();  // the same walk, to standard output
    const std::string shown = testing::internal::GetCapturedStdout();
    // printAll starts at the root: "MAINGROUP{", a blank line, then g0 one tab in. Each level adds
    // a tab, so g1999 sits at 2000 tabs and its entry at 2001.
    EXPECT_EQ(shown.substr(0, 16), "MAINGROUP{\n\n\tg0{");
    EXPECT_NE(shown.find(std::string(2000, '\t') + "g1999{\n" + std::string(2001, '\t') + "k = 1\n"), std::string::npos);
    // 2000 groups plus the root give 2001 closing braces.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '}'), 2001);
}

// A group with an empty name writes only its entries, each at one tab, with no header or braces. A
// group holding only sub-groups gets a blank line after its header.
TEST(RCMFile, GroupWithoutEntriesAndEmptyGroupName) {
    auto f = createRCMFile();
    f->setFloat("level::data::w", 8.0f);
    f->setString("::top", "v");  // group with an empty name: no header, no braces
    EXPECT_EQ(f->getString("::top"), "v");
    EXPECT_EQ(f->_grupa._listaGrup[0]->save(""), "level {\n\n\tdata {\n\t\tw = 8\n\t}\n\n}\n\n");
    EXPECT_EQ(f->_grupa._listaGrup[1]->save(""), "\ttop = \"v\"\n");
}

// "Profile::score" finds the group "profile" made by the first setter, which keeps its original
// case. The group then holds both entries.
TEST(RCMFile, SettersKeepTypeCaseAndGrowValues) {
    auto f = createRCMFile();
    f->setString("profile::name", "Ann");
    f->setFloat("Profile::score", 3.0f);
    ASSERT_EQ(f->_grupa._listaGrup.size(), 1u);
    EXPECT_EQ(f->_grupa._listaGrup[0]->_id, "profile");
    EXPECT_EQ(f->_grupa._listaGrup[0]->_listaWpisow.size(), 2u);

    // A number set into a string entry is written in quotes; a text set into a
    // number entry that reads as no number is written as 0.
    f->setFloat("profile::name", 2.5f);
    f->setString("profile::score", "abc");
    EXPECT_EQ(f->_grupa._listaGrup[0]->_listaWpisow[0]->toTxt(), "name = \"2.50000000\"");
    EXPECT_EQ(f->_grupa._listaGrup[0]->_listaWpisow[1]->toTxt(), "score = 0");

    // Setting index 2 on a new entry pads indices 0 and 1 with empty strings.
    f->setString("profile::list", "c", 2);
    EXPECT_EQ(f->_grupa._listaGrup[0]->_listaWpisow[2]->_value, (std::vector<std::string>{"", "", "c"}));
    f->setString("profile::list", "x", -1);  // ignored
    EXPECT_EQ(f->_grupa._listaGrup[0]->_listaWpisow[2]->_value.size(), 3u);

    // Removal matches the path without regard to case, leaving name and score.
    f->removeString("PROFILE::LIST");
    EXPECT_EQ(f->_grupa._listaGrup[0]->_listaWpisow.size(), 2u);
    // getFloat on a string entry reads its text.
    f->setString("profile::mixed", "12ab");
    EXPECT_EQ(f->getFloat("profile::mixed"), 12.0f);
}

// save writes only groups, so the root-level entry "loose" is absent from the file.
TEST(RCMFile, RootEntriesAreNotWritten) {
    TempDir dir;
    auto f = createRCMFile();
    f->setString("loose", "v");
    f->setString("g::k", "w");
    f->save(dir.file("r.dat"));
    EXPECT_EQ(readBytes(dir.file("r.dat")), "g {\n\tk = \"w\"\n}\n\n");
}

// A missing file prints a message naming the path to standard output. The object still records the
// path and reads as empty.
TEST(RCMFile, MissingFileIsReportedAndReadsEmpty) {
    TempDir dir;
    testing::internal::CaptureStdout();
    auto f = loadRCMFile(dir.file("none.dat"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Napotkano problem : Nie znaleziono pliku : " + dir.file("none.dat")), std::string::npos);
    EXPECT_EQ(f->_path, dir.file("none.dat"));
    EXPECT_EQ(f->getString("a::b"), "");
    EXPECT_EQ(f->getFloat("a::b"), 0.0f);

    // A folder at the path reads like a missing file.
    testing::internal::CaptureStdout();
    // A folder at the path reads like a missing file.
    auto folder = loadRCMFile(dir.path.string());
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Nie znaleziono pliku"), std::string::npos);
    EXPECT_TRUE(folder->_grupa._listaGrup.empty());

    // Load of a missing file keeps the tree already held.
    f->loadFromText("a {\n\tb = 1\n}\n");
    testing::internal::CaptureStdout();
    // Load of a missing path keeps the tree already held, so a failed reload loses nothing.
    f->Load(dir.file("none.dat"));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(f->getFloat("a::b"), 1.0f);
}

TEST(RCMFile, FailedWriteIsReportedOnStandardError) {
    TempDir dir;
    const std::string blocked = dir.file("file-not-folder");
    // A regular file where a folder should be makes the save's target impossible to open.
    std::ofstream(blocked) << "x";
    testing::internal::CaptureStderr();
    workedExample()->save(blocked + "/a.dat");
    const std::string err = testing::internal::GetCapturedStderr();
    // The failure goes to standard error with the file name, and the blocking file keeps its byte.
    EXPECT_NE(err.find("a.dat"), std::string::npos);
    EXPECT_EQ(readBytes(blocked), "x");
}

TEST(RCMFile, MissingLookupsNotifyOnlyWhenAsked) {
    // The headless backend collects notices, so they can be counted and compared.
    auto& hb = platform::useHeadlessBackend();
    hb.notices.clear();
    auto f = fromText("g {\n\tk = 1\n}\n");
    f->getString("g::none");
    EXPECT_TRUE(hb.notices.empty());
    // Notices are raised only while RSM_Notify is non-zero, so it is reset to 0 afterwards. A
    // missing entry in an existing group and a missing group each give a notice of their own kind,
    // and the expected texts match the produced quoting exactly.
    RSM_Notify = 1;
    f->getString("g::none");
    f->getFloat("x::k");
    RSM_Notify = 0;
    ASSERT_EQ(hb.notices.size(), 2u);
    EXPECT_EQ(hb.notices[0], "Cant find entry: g::none' in file : '' !");
    EXPECT_EQ(hb.notices[1], "Cant find group: 'x::k' in file : ' !");
}

// printAll writes the root name with "{" attached and a blank line after it. Groups are indented
// by tabs, and the root's closing brace has no blank line after it.
TEST(RCMFile, PrintAllShowsTheTree) {
    auto f = fromText("g {\n\tk = 1\n}\n");
    testing::internal::CaptureStdout();
    f->printAll();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MAINGROUP{\n\n\tg{\n\t\tk = 1\n\t}\n}\n");
}
