/*
 * Tests text tables and one image-load notice: splitting raw text into lines, fetching lines
 * counted from one with a marker string for out-of-range numbers, and decoding four file encodings
 * into the same UTF-8 lines. It also covers inserting the language folder taken from the global
 * lang, exiting the program when a table is missing, and reading the shipped resources. Tests that
 * change lang hold a LangGuard so the value is put back for later tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/data/TxtFile.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using testsupport::TempDir;

std::string utf16(const std::u16string& s, bool bigEndian) {
    std::string out = bigEndian ? std::string("\xfe\xff") : std::string("\xff\xfe");
    for (char16_t c : s) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

// Copies the global lang when made and writes it back when the scope ends, even when an ASSERT
// leaves the test early.
struct LangGuard {
    std::string saved = lang;
    ~LangGuard() { lang = saved; }
};

}  // namespace

TEST(TxtFile, SplittingIntoLines) {
    struct C { const char* text; std::vector<std::string> lines; };
    // A trailing newline adds no empty line, empty text gives no lines and "\n" gives one empty
    // line; only '\n' splits, so a CR stays at the end of its line.
    const C cases[] = {
        {"a\n\nb", {"a", "", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"\n", {""}},
        {"", {}},
        {"a\r\nb\r\n", {"a\r", "b\r"}},
        {"\r\n\r\n", {"\r", "\r"}},
    };
    for (const C& c : cases) EXPECT_EQ(txtFileFromText(c.text)->txt, c.lines) << c.text;
}

TEST(TxtFile, LineFetchCountsFromOne) {
    auto t = txtFileFromText("one\ntwo\nthree\n");
    ASSERT_EQ(t->lines(), 3);
    struct C { int n; const char* expect; };
    // Zero, negative and past-the-end numbers all return the marker text rather than failing; an
    // empty table has no valid line at all.
    const C cases[] = {{1, "one"}, {3, "three"}, {0, "(BEYOND TEXT ARRAY LENGTH!)"},
                       {4, "(BEYOND TEXT ARRAY LENGTH!)"}, {-2, "(BEYOND TEXT ARRAY LENGTH!)"}};
    for (const C& c : cases) EXPECT_EQ(readTxtData(t, c.n), c.expect) << c.n;
    auto empty = txtFileFromText("");
    EXPECT_EQ(readTxtData(empty, 1), "(BEYOND TEXT ARRAY LENGTH!)");
}

TEST(TxtFile, FourEncodingsGiveTheSameLines) {
    TempDir dir;
    LangGuard guard;
    lang = "en";
    // "Größe", an empty line, "né" with CR LF line ends.
    const std::u16string text = u"Gr\u00f6\u00dfe\r\n\r\nn\u00e9\r\n";
    // The files sit in txt/en/, yet each load below names txt/<name>.txt, so they are only found
    // through the language folder for lang "en".
    const std::string files[] = {
        dir.write("txt/en/latin1.txt", "Gr\xf6\xdf" "e\r\n\r\nn\xe9\r\n"),
        dir.write("txt/en/utf8.txt", "\xef\xbb\xbfGr\xc3\xb6\xc3\x9f" "e\r\n\r\nn\xc3\xa9\r\n"),
        dir.write("txt/en/utf16le.txt", utf16(text, false)),
        dir.write("txt/en/utf16be.txt", utf16(text, true)),
    };
    // Every encoding ends as the same UTF-8 bytes, and the CR of each CR LF line end is kept.
    const std::vector<std::string> expect = {"Gr\xc3\xb6\xc3\x9f" "e\r", "\r", "n\xc3\xa9\r"};
    for (const char* name : {"latin1", "utf8", "utf16le", "utf16be"}) {
        auto t = loadTxtFile(dir.path.string() + "/txt/" + name + ".txt");
        EXPECT_EQ(t->txt, expect) << name;
    }
}

TEST(TxtFile, LanguageFolderIsInserted) {
    TempDir dir;
    LangGuard guard;
    dir.write("txt/en/t.txt", "english\n");
    dir.write("txt/jp/t.txt", "japanese\n");
    const std::string path = dir.path.string() + "/txt/t.txt";
    lang = "en";
    EXPECT_EQ(readTxtData(loadTxtFile(path), 1), "english");
    lang = "jp";
    EXPECT_EQ(readTxtData(loadTxtFile(path), 1), "japanese");
    // txtLangPath puts "/" plus the current language in front of the name.
    EXPECT_EQ(txtLangPath("names.txt"), "/jp/names.txt");
    // loadTxtFile2 takes the path as given: with lang set to "jp" it still reads the English file
    // it was pointed at.
    EXPECT_EQ(readTxtData(loadTxtFile2(dir.path.string() + "/txt/en/t.txt"), 1), "english");
}

// Reading a missing table ends the process with code 255, and the message shows the path after the
// language folder was inserted.
TEST(TxtFileDeathTest, MissingTableEndsTheProgram) {
    TempDir dir;
    const std::string path = dir.path.string() + "/txt/none.txt";
    // The message names the file that is missing (in its language folder).
    EXPECT_EXIT(loadTxtFile(path), testing::ExitedWithCode(255),
                "Error reading from stream: the text table " + dir.path.string() + "/txt/" + lang + "/none.txt");
}

TEST(TxtFile, FailedImageLoadShowsANotice) {
    auto& hb = platform::useHeadlessBackend();
    hb.notices.clear();
    EXPECT_EQ(loadImage2("/nonexistent/pic.png", -1), nullptr);
    ASSERT_EQ(hb.notices.size(), 1u);
    EXPECT_EQ(hb.notices[0], "Couldn't load image file: /nonexistent/pic.png - program will probably crash!");
}

TEST(TxtFile, ShippedTablesReadAsTheGameReadsThem) {
    LangGuard guard;
    const std::string root = std::string(EMBERWICK_SOURCE_DIR) + "/resources/";
    std::string code;
    ASSERT_TRUE(platform::readTextFile(root + "data/lang.txt", code));
    // Trailing spaces and line ends are dropped from the code; a file of only whitespace makes
    // find_last_not_of return npos, and npos + 1 wraps to 0, giving an empty string.
    lang = code.substr(0, code.find_last_not_of(" \t\r\n") + 1);
    EXPECT_EQ(lang, "en");
    EXPECT_EQ(readTxtData(loadTxtFile(root + "txt/names.txt"), 1), "Emberwick");
    for (const char* table : {"txt/loading.txt", "txt/pause.txt"}) {
        const std::string line = readTxtData(loadTxtFile(root + table), 1);
        EXPECT_FALSE(line.empty()) << table;
        EXPECT_NE(line, BEYOND_TEXT_ARRAY) << table;
    }
}
