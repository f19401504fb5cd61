/*
 * Exercises the platform file layer. Text decoding honours UTF-8 and UTF-16 byte order marks and
 * falls back to Latin-1, and writeTextFile writes Latin-1 when it can and UTF-16 LE with a mark
 * otherwise. writeFile replaces a file through a temporary one, and a failed write keeps the old
 * file and reports to stderr. Lookups resolve paths case-insensitively, and writes reuse the
 * folders found that way. The tests also cover path splitting, the home and program folders, and
 * openUrl handing the URL to an external launcher. The FilesTest fixture gives each test a fresh
 * folder and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/Files.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's path.
        // The ASSERT stops the test before dir is used if creation failed.
        char pattern[] = "/tmp/emberwick-files-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps teardown from throwing if something inside cannot be
        // removed.
        fs::remove_all(dir, ec);
    }
    // Joins with "/" without normalising, so the case-resolution tests can pass mixed case,
    // doubled slashes and "." through unchanged.
    std::string path(const std::string& rel) const { return dir + "/" + rel; }
    std::vector<std::string> entries(const std::string& folder) const {
        std::vector<std::string> names;
        // directory_iterator order is unspecified, so the names are sorted before they are
        // compared with sorted expectations.
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Writes with stdio instead of writeFile, so test fixtures do not depend on the code under
    // test. It also creates any missing parent folders.
    void rawWrite(const std::string& rel, const std::string& bytes) {
        fs::create_directories(fs::path(path(rel)).parent_path());
        FILE* f = std::fopen(path(rel).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. On failure it
    // returns whatever readFile left in bytes.
    std::string rawRead(const std::string& rel) {
        std::string bytes;
        EXPECT_TRUE(readFile(path(rel), bytes));
        return bytes;
    }
    std::string dir;
};

const std::string kLatin1Cafe = "caf\xC3\xA9";         // "café" in UTF-8
const std::string kPolish = "\xC5\x81\xC3\xB3" "d\xC5\xBA";  // "Łódź"
const std::string kEmoji = "\xF0\x9F\x98\x80";          // U+1F600
const std::string kReplacement = "\xEF\xBF\xBD";        // U+FFFD

}  // namespace

TEST(TextDecoding, ByteOrderMarksAndTheirAbsence) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string bytes;
        std::string utf8;
    };
    // Without a mark each byte is one code point. So "\xE9" becomes U+00E9, written as "\xC3\xA9",
    // and the UTF-8 pair "\xC3\xA9" becomes two code points and four bytes. In the LE surrogate
    // case, units 0xD83D and 0xDE00 give ((0x3D<<10) + 0x200) + 0x10000 = 0x1F600.
    const Case cases[] = {
        {"empty", "", ""},
        {"Latin-1 without a mark", "caf\xE9", kLatin1Cafe},
        {"UTF-8 without a mark is read byte by byte", "\xC3\xA9", "\xC3\x83\xC2\xA9"},
        {"UTF-8 mark", "\xEF\xBB\xBF" + kPolish, kPolish},
        {"UTF-8 mark only", "\xEF\xBB\xBF", ""},
        {"UTF-16 LE", "\xFF\xFE" "A\0\x41\x01"s, "A\xC5\x81"},
        {"UTF-16 BE", "\xFE\xFF" "\0A\x01\x41"s, "A\xC5\x81"},
        {"UTF-16 LE surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, kEmoji},
        {"UTF-16 BE surrogate pair", "\xFE\xFF\xD8\x3D\xDE\x00"s, kEmoji},
        {"UTF-16 odd trailing byte dropped", "\xFF\xFE" "A\0B"s, "A"},
        {"UTF-16 mark only", "\xFF\xFE", ""},
        {"UTF-16 lone high surrogate at the end", "\xFF\xFE" "A\0\x3D\xD8"s, "A" + kReplacement},
        {"UTF-16 high surrogate before a letter", "\xFF\xFE\x3D\xD8" "B\0"s, kReplacement + "B"},
        {"UTF-16 lone low surrogate", "\xFE\xFF\xDE\x00\x00Z"s, kReplacement + "Z"},
        {"UTF-8 mark, invalid byte", "\xEF\xBB\xBF\xFFok", kReplacement + "ok"},
        // One replacement for each byte that starts no valid sequence.
        {"UTF-8 mark, truncated sequence", "\xEF\xBB\xBF" "a\xE2\x82", "a" + kReplacement + kReplacement},
        {"UTF-8 mark, overlong slash", "\xEF\xBB\xBF\xC0\xAF", kReplacement + kReplacement},
        {"UTF-8 mark, encoded surrogate", "\xEF\xBB\xBF\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
        {"a single FF is Latin-1", "\xFF", "\xC3\xBF"},
    };
    // Every case goes through decodeText alone, with no file involved.
    for (const Case& c : cases) EXPECT_EQ(decodeText(c.bytes), c.utf8) << c.what;
}

TEST(TextDecoding, Utf8HelpersRoundTripAndReplaceInvalidCodePoints) {
    const std::string text = "A" + kLatin1Cafe + kPolish + kEmoji;
    EXPECT_EQ(u32ToUtf8(utf8ToU32(text)), text);
    EXPECT_EQ(utf8ToU32(kEmoji), std::u32string(1, U'\U0001F600'));
    EXPECT_EQ(codepointToUtf8(0x141), "\xC5\x81");
    EXPECT_EQ(codepointToUtf8(0xD800), kReplacement);
    EXPECT_EQ(codepointToUtf8(0x110000), kReplacement);
    // A continuation byte with no lead byte is invalid on its own, so two of them give two
    // replacements.
    EXPECT_EQ(utf8ToU32("\x80\x80"), std::u32string(2, U'\uFFFD'));
    // Each bad byte is replaced on its own, so a broken sequence counts as many
    // characters as it has bytes; valid text comes back unchanged.
    struct C { std::string text; std::u32string expect; };
    // Overlong forms, encoded surrogates and values above U+10FFFF are rejected byte by byte
    // rather than as one unit. That is why "\xF4\x90\x80\x80" yields four replacements.
    const C cases[] = {
        {"a\xC5\x81\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u0141\u20AC\U0001F600"},
        {"a\xE2\x82", U"a\uFFFD\uFFFD"},           // truncated at the end
        {"\xE2\x82" "b", U"\uFFFD\uFFFD" "b"},      // broken by a letter
        {"\xC0\xAF", U"\uFFFD\uFFFD"},              // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},    // encoded surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xFF\x80", U"\uFFFD\uFFFD"},
    };
    for (const C& c : cases) EXPECT_EQ(utf8ToU32(c.text), c.expect) << c.text;
}

// Text whose code points all fit in one byte is written as Latin-1, unless its first bytes would
// look like a mark. Anything else becomes UTF-16 LE after "\xFF\xFE". For example, U+0141 becomes
// the bytes 0x41 0x01.
TEST_F(FilesTest, TextRoundTripsInEveryEncoding) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string text;
        std::string bytesWritten;  // what writeTextFile must produce
    };
    const Case cases[] = {
        {"ASCII", "line one\nline two\n", "line one\nline two\n"},
        {"Latin-1", kLatin1Cafe + " \xC3\xBF", "caf\xE9 \xFF"},
        {"above 255", "A\xC5\x81", "\xFF\xFE" "A\0\x41\x01"s},
        {"outside the basic plane", "x" + kEmoji, "\xFF\xFE" "x\0\x3D\xD8\x00\xDE"s},
        // Latin-1 text that begins like a mark must not be read back as one.
        {"starts like a UTF-16 LE mark", "\xC3\xBF\xC3\xBE!", "\xFF\xFE\xFF\0\xFE\0!\0"s},
        {"starts like a UTF-16 BE mark", "\xC3\xBE\xC3\xBF", "\xFF\xFE\xFE\0\xFF\0"s},
        {"starts like a UTF-8 mark", "\xC3\xAF\xC2\xBB\xC2\xBFx", "\xFF\xFE\xEF\0\xBB\0\xBF\0x\0"s},
        {"a mark-like pair later on stays Latin-1", "a\xC3\xBF\xC3\xBE", "a\xFF\xFE"},
    };
    // Each case overwrites the same t.txt and checks both the raw bytes and the decoded round
    // trip.
    for (const Case& c : cases) {
        ASSERT_TRUE(writeTextFile(path("t.txt"), c.text)) << c.what;
        EXPECT_EQ(rawRead("t.txt"), c.bytesWritten) << c.what;
        std::string back;
        ASSERT_TRUE(readTextFile(path("t.txt"), back)) << c.what;
        EXPECT_EQ(back, c.text) << c.what;
    }
    // Files written elsewhere with each mark read back to the same text.
    const std::string marked[] = {
        "\xEF\xBB\xBF" + kPolish,
        "\xFF\xFE\x41\x01\xF3\x00" "d\0\x7A\x01"s,
        "\xFE\xFF\x01\x41\x00\xF3\0d\x01\x7A"s,
    };
    // The three files hold the same text behind a UTF-8, a UTF-16 LE and a UTF-16 BE mark, and
    // each must decode to it.
    for (const std::string& bytes : marked) {
        rawWrite("m.txt", bytes);
        std::string back;
        ASSERT_TRUE(readTextFile(path("m.txt"), back));
        EXPECT_EQ(back, kPolish);
    }
    // Starting with "x" shows that a failed read clears the output rather than leaving old
    // content.
    std::string none = "x";
    EXPECT_FALSE(readTextFile(path("missing.txt"), none));
    EXPECT_EQ(none, "");
}

// The second write is shorter, so a leftover tail would show. Only save.dat may remain, which
// proves no temporary file was left, and the size of 6 is the length of "second".
TEST_F(FilesTest, WriteReplacesThroughATemporaryFileAndLeavesNothingBehind) {
    ASSERT_TRUE(writeFile(path("save.dat"), "first version, longer than the second"));
    ASSERT_TRUE(writeFile(path("save.dat"), "second"));
    EXPECT_EQ(rawRead("save.dat"), "second");
    EXPECT_EQ(entries(dir), std::vector<std::string>{"save.dat"});
    EXPECT_EQ(fileSize(path("save.dat")), 6);
    ASSERT_TRUE(writeFile(path("empty.dat"), ""));
    EXPECT_EQ(fileSize(path("empty.dat")), 0);
    EXPECT_EQ(fileType(path("empty.dat")), PATH_FILE);
}

// Each target fails for a different reason. The checks afterwards show that no partial or
// temporary file appeared and that the old content survived.
TEST_F(FilesTest, FailedWritesAreReportedAndKeepTheOldFile) {
    rawWrite("keep/profile.dat", "old");
    rawWrite("plain.txt", "x");
    const std::string targets[] = {
        path("missing/folder/file.dat"),  // folder does not exist
        path("plain.txt/file.dat"),       // a file where a folder should be
        path("keep"),                     // a folder where the file should be
        "/proc/emberwick-test.dat",       // a folder nobody may write in, root included
    };
    for (const std::string& target : targets) {
        // Captured per target, so each failure must print its own "Cannot write" message.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writeFile(target, "new")) << target;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Cannot write"), std::string::npos) << target;
    }
    EXPECT_EQ(rawRead("keep/profile.dat"), "old");
    EXPECT_EQ(entries(path("keep")), std::vector<std::string>{"profile.dat"});
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"keep", "plain.txt"}));
}

// Creates every missing level and succeeds when the folder already exists or has a trailing slash.
// It fails when a file is in the way or the path is empty.
TEST_F(FilesTest, CreateFolderMakesMissingParents) {
    EXPECT_TRUE(createFolder(path("Library/Preferences/.Emberwick/Data")));
    EXPECT_EQ(fileType(path("Library/Preferences/.Emberwick/Data")), PATH_FOLDER);
    EXPECT_TRUE(createFolder(path("Library/Preferences/.Emberwick/Data")));  // already there
    EXPECT_TRUE(createFolder(path("trailing/slash/")));
    EXPECT_EQ(fileType(path("trailing/slash")), PATH_FOLDER);
    rawWrite("file", "x");
    EXPECT_FALSE(createFolder(path("file")));
    EXPECT_FALSE(createFolder(path("file/below")));
    EXPECT_FALSE(createFolder(""));
}

// fileSize returns -1 for a missing path. readFile refuses a folder, and a second delete fails
// because the file is gone.
TEST_F(FilesTest, KindsSizesReadsAndDeletes) {
    rawWrite("a/b.bin", std::string("\0\1\2\3", 4));
    EXPECT_EQ(fileType(path("a")), PATH_FOLDER);
    EXPECT_EQ(fileType(path("a/b.bin")), PATH_FILE);
    EXPECT_EQ(fileType(path("nothing")), PATH_NONE);
    EXPECT_EQ(fileType(""), PATH_NONE);
    EXPECT_EQ(fileSize(path("a/b.bin")), 4);
    EXPECT_EQ(fileSize(path("nothing")), -1);
    std::string bytes;
    EXPECT_TRUE(readFile(path("a/b.bin"), bytes));
    EXPECT_EQ(bytes, std::string("\0\1\2\3", 4));
    EXPECT_FALSE(readFile(path("a"), bytes));
    EXPECT_FALSE(readFile(path("nothing"), bytes));
    EXPECT_TRUE(deleteFile(path("a/b.bin")));
    EXPECT_FALSE(deleteFile(path("a/b.bin")));
    EXPECT_EQ(fileType(path("a/b.bin")), PATH_NONE);
}

// Each path component is matched exactly first, then without regard to case. An empty component
// from "//" is dropped, while "." is kept as written. If any component is missing, the whole path
// comes back as asked, even its parts that matched.
TEST_F(FilesTest, CaseInsensitiveResolution) {
    rawWrite("Gfx/Fonts/Zavur.ttf", "font");
    rawWrite("gfx2/exact.txt", "lower");
    rawWrite("gfx2/EXACT.txt", "upper");
    struct Case {
        std::string asked, resolved;
    };
    const Case cases[] = {
        {"gfx/fonts/zavur.ttf", "Gfx/Fonts/Zavur.ttf"},
        {"GFX/FONTS/ZAVUR.TTF", "Gfx/Fonts/Zavur.ttf"},
        {"Gfx/Fonts/Zavur.ttf", "Gfx/Fonts/Zavur.ttf"},
        {"gfx/fonts", "Gfx/Fonts"},
        {"gfx//fonts/./zavur.ttf", "Gfx/Fonts/./Zavur.ttf"},
        {"gfx2/exact.txt", "gfx2/exact.txt"},  // an exact match wins over a case match
        {"gfx2/EXACT.txt", "gfx2/EXACT.txt"},
        {"gfx/fonts/missing.ttf", "gfx/fonts/missing.ttf"},        // unchanged when missing
        {"gfx/fonts/zavur.ttf/below", "gfx/fonts/zavur.ttf/below"},  // a file is no folder
    };
    for (const Case& c : cases) EXPECT_EQ(resolvePath(path(c.asked)), path(c.resolved)) << c.asked;
    EXPECT_EQ(fileType(path("gfx/FONTS/zavur.TTF")), PATH_FILE);
    EXPECT_EQ(fileSize(path("GFX/fonts/zavur.ttf")), 4);
    std::string bytes;
    EXPECT_TRUE(readFile(path("gfx/fonts/ZAVUR.ttf"), bytes));
    EXPECT_EQ(bytes, "font");

    // Relative paths resolve against the current folder.
    std::string cwd = fs::current_path().string();
    // Changes the process's current folder. EXPECT does not abort, so the restore on the next
    // lines always runs.
    fs::current_path(dir);
    // A relative path stays relative after resolution, with only its case corrected.
    EXPECT_EQ(resolvePath("gfx/fonts/zavur.ttf"), "Gfx/Fonts/Zavur.ttf");
    fs::current_path(cwd);

    // Writes land in the existing folder whatever case the caller used.
    ASSERT_TRUE(writeFile(path("GFX/fonts/new.txt"), "n"));
    EXPECT_EQ(entries(path("Gfx/Fonts")), (std::vector<std::string>{"Zavur.ttf", "new.txt"}));
    ASSERT_TRUE(writeFile(path("gfx/fonts/zavur.TTF"), "replaced"));
    EXPECT_EQ(rawRead("Gfx/Fonts/Zavur.ttf"), "replaced");
    EXPECT_TRUE(createFolder(path("gfx/FONTS/sub")));
    EXPECT_EQ(fileType(path("Gfx/Fonts/sub")), PATH_FOLDER);
    // Neither the write nor createFolder above created a second, differently cased folder.
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"Gfx", "gfx2"}));
}

TEST(PathParts, SplitsAsTheGameExpects) {
    struct Case {
        std::string path, folder, name, ext;
    };
    // Only the last dot in the file name counts, so "a.b/c" has no extension. A leading slash
    // leaves an empty folder part, and "a//b.png" has folder "a".
    const Case cases[] = {
        {"gfx/gui/menu/menu.gui", "gfx/gui/menu", "menu.gui", "gui"},
        {"data/levels/level-3.lvl", "data/levels", "level-3.lvl", "lvl"},
        {"file", "", "file", ""},
        {"/root.txt", "", "root.txt", "txt"},
        {"a.b/c", "a.b", "c", ""},
        {"archive.tar.gz", "", "archive.tar.gz", "gz"},
        {"folder/", "folder", "", ""},
        {"a//b.png", "a", "b.png", "png"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folderPart(c.path), c.folder) << c.path;
        EXPECT_EQ(fileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(extensionPart(c.path), c.ext) << c.path;
    }
    EXPECT_EQ(absolutePath("/x/y"), "/x/y");
    // A relative path is joined to the current folder.
    EXPECT_EQ(absolutePath("rel/f.txt"), (fs::current_path() / "rel/f.txt").string());
}

TEST(SystemFolders, HomeAndProgram) {
    const char* saved = std::getenv("HOME");
    // The value is copied before setenv because setenv may invalidate the pointer that getenv
    // returned. HOME is restored, or unset if it was absent.
    std::string keep = saved ? saved : "";
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(homeFolder(), "/home/someone");
    if (saved) {
        ::setenv("HOME", keep.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
    std::string program = programPath();
    // programPath names the running test binary itself.
    EXPECT_EQ(fileNamePart(program), "test_platform");
    EXPECT_EQ(fileType(program), PATH_FILE);
}

TEST_F(FilesTest, OpenUrlPassesTheUrlAsOneArgumentAndLeavesNoChild) {
    // A stand-in launcher on PATH records the arguments it was given.
    const std::string log = path("args.txt");
    // The script appends each argument on its own line, so one logged line means the URL arrived
    // as one argument.
    rawWrite("bin/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log + "'; done\n");
    fs::permissions(path("bin/xdg-open"), fs::perms::owner_all);
    // PATH is saved and then extended with bin at its front, so this launcher is found before any
    // system one.
    const char* oldPath = std::getenv("PATH");
    std::string keep = oldPath ? oldPath : "";
    ::setenv("PATH", (path("bin") + ":" + keep).c_str(), 1);

    // A shell or word split would break this at the space, "&" or quotes, or run the $(touch ...)
    // and create the pwned file.
    const std::string url = "http://example.com/a b?x=1&y=$(touch " + path("pwned") + ");z='q'";
    EXPECT_TRUE(openUrl(url));
    // A value beginning with dashes and an empty string are both refused.
    EXPECT_FALSE(openUrl("--help"));
    EXPECT_FALSE(openUrl(""));
    // Without a launcher on PATH the URL cannot be handed on, and says so.
    ::setenv("PATH", path("nothing-here").c_str(), 1);
    // PATH now names a folder that does not exist, so no launcher can be found.
    EXPECT_FALSE(openUrl("http://example.com/"));
    ::setenv("PATH", keep.c_str(), 1);

    std::string got;
    // The launcher runs on its own, so the log is polled for up to 200 × 20 ms, or 4 seconds.
    for (int i = 0; i < 200 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        readFile(log, got);
    }
    EXPECT_EQ(got, url + "\n");
    EXPECT_EQ(fileType(path("pwned")), PATH_NONE);
    // The launcher was handed to init: nothing is left for this process to reap.
    errno = 0;
    // With WNOHANG, waitpid(-1) returns -1 with ECHILD only if this process has no children at
    // all. A running or unreaped launcher would give 0 or its pid instead.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}
