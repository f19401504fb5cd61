/*
 * Tests how TOptions reads and writes settings.dat in a temporary documents folder. The fixture
 * makes a fresh folder with mkdtemp, points the global myDocsFolder at its docs subfolder, creates
 * Data inside it, and puts the global back and deletes the folder on teardown. settingsBytes reads
 * the file raw for byte comparisons and writeSettings replaces it. The tests cover the defaults
 * written on a first run, how read values are converted and checked, unreadable or malformed files
 * falling back to the first-run values with one notice, a save and load round trip, and volume
 * clamping.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/Options.h"
#include "framework/SystemFolders.h"
#include "platform/Headless.h"
#include "support/OtherUser.h"

namespace {

namespace fs = std::filesystem;

class OptionsTest : public testing::Test {
protected:
    fs::path home;
    std::string savedDocs;
    void SetUp() override {
        // mkdtemp fills in the trailing XXXXXX in place, so the pattern must be a writable buffer;
        // each test gets its own folder.
        std::string pattern = (fs::temp_directory_path() / "optionstest-XXXXXX").string();
        home = ::mkdtemp(pattern.data());
        // Kept so TearDown can restore the global for later tests.
        savedDocs = myDocsFolder;
        myDocsFolder = (home / "docs").string();
        fs::create_directories(home / "docs/Data");
    }
    void TearDown() override {
        myDocsFolder = savedDocs;
        fs::remove_all(home);
    }
    std::string settingsBytes() const {
        std::ifstream in(home / "docs/Data/settings.dat", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void expectFirstRunValues(const TOptions& o) {
        EXPECT_EQ(o.fullScreen, 1);
        EXPECT_EQ(o.wideScreen, 0);
        EXPECT_EQ(o.customCursor, 0);
        EXPECT_EQ(o.actCursorN, 0);
        EXPECT_EQ(o.musicVol, 0.3f);
        EXPECT_EQ(o.soundVol, 0.5f);
    }
    void writeSettings(const std::string& text) const {
        // The temporary stream truncates the file and closes at the end of the statement, so the
        // text is complete before any load.
        std::ofstream(home / "docs/Data/settings.dat", std::ios::binary) << text;
    }
};

}  // namespace

TEST_F(OptionsTest, FirstRunWritesTheDefaults) {
    TOptions o;
    o.loadOptions();
    // The music default is the float 0.3f, whose exact value prints as 0.300000012 with nine
    // decimals.
    EXPECT_EQ(settingsBytes(),
              "settings {\n"
              "\tfullScreen = 1\n"
              "\twideScreen = 0\n"
              "\tcustomCursor = 0\n"
              "\tmusicVolume = 0.300000012\n"
              "\tsoundVolume = 0.500000000\n"
              "\tactCursorN = 0\n"
              "}\n"
              "\n");
    EXPECT_EQ(o.fullScreen, 1);
    EXPECT_EQ(o.customCursor, 0);
    EXPECT_EQ(o.musicVol, 0.3f);
    EXPECT_EQ(o.soundVol, 0.5f);
}

TEST_F(OptionsTest, ReadValuesAreChecked) {
    struct C {
        const char* entries;
        int fullScreen, wideScreen, customCursor, actCursorN;
        float musicVol, soundVol;
    };
    // Volumes below 0.05 read as 0 (0.04, 0.049, -0.5) while 0.05 stays; 1.7 is kept. Integer
    // entries are truncated toward zero, 1.9 to 1 and -1.9 to -1; 1e30 saturates at 2147483647,
    // and text that is no number reads as 0.
    const C cases[] = {
        {"fullScreen = 0\n soundVolume = 0.04\n musicVolume = 0.05\n", 0, 0, 0, 0, 0.05f, 0.0f},
        {"musicVolume = 0.049\n soundVolume = 0.05\n", 0, 0, 0, 0, 0.0f, 0.05f},
        {"musicVolume = 1.7\n soundVolume = -0.5\n", 0, 0, 0, 0, 1.7f, 0.0f},  // above 1 stays as read
        {"fullScreen = 1.9\n wideScreen = -1.9\n customCursor = 1\n actCursorN = 2.5\n", 1, -1, 1, 2, 0.0f, 0.0f},
        {"actCursorN = 1e30\n musicVolume = \"loud\"\n", 0, 0, 0, 2147483647, 0.0f, 0.0f},
        {"", 0, 0, 0, 0, 0.0f, 0.0f},  // every missing entry reads as 0
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.entries);
        writeSettings(std::string("settings {\n") + c.entries + "}\n");
        TOptions o;
        o.loadOptions();
        EXPECT_EQ(o.fullScreen, c.fullScreen);
        EXPECT_EQ(o.wideScreen, c.wideScreen);
        EXPECT_EQ(o.customCursor, c.customCursor);
        EXPECT_EQ(o.actCursorN, c.actCursorN);
        EXPECT_EQ(o.musicVol, c.musicVol);
        EXPECT_EQ(o.soundVol, c.soundVol);
    }
}

// Only a plain file of a sane size with the settings group speaks for the
// player: anything else is a missing file, so the first-run values hold (and
// are written back), and the player is told once, with the file and why. A
// link to an endless device is never read.
TEST_F(OptionsTest, AFileWithoutTheSettingsGroupGivesTheFirstRunValues) {
    platform::HeadlessBackend& hb = platform::useHeadlessBackend();
    const std::string randomBytes("\x93\x00\xfe{\x12}\xc3 settings \x7f\x01=", 16);
    const std::string windowed = "settings {\n\tfullScreen = 0\n\tmusicVolume = 0\n}\n";
    const std::string zero = "/dev/zero";
    for (const std::string& text : {std::string(), randomBytes, std::string("other {\n\tfullScreen = 0\n}\n"),
                                    std::string("fullScreen = 0\nmusicVolume = 0\n"),
                                    windowed + std::string(kMostUserFileBytes, ' '), zero}) {
        SCOPED_TRACE(text.substr(0, 40));
        if (text == zero) {
            // The file is removed first because create_symlink fails when the name already exists.
            fs::remove(home / "docs/Data/settings.dat");
            fs::create_symlink(zero, home / "docs/Data/settings.dat");
        } else {
            writeSettings(text);
        }
        hb.notices.clear();
        TOptions o;
        o.loadOptions();
        expectFirstRunValues(o);
        ASSERT_EQ(hb.notices.size(), 1u);
        // The one notice names the settings path and says the first-run settings are used.
        EXPECT_NE(hb.notices[0].find("settings could not be read:\n  " + TOptions::settingsPath() + ": "),
                  std::string::npos)
            << hb.notices[0];
        EXPECT_NE(hb.notices[0].find("first-run settings"), std::string::npos) << hb.notices[0];
        TOptions again;
        again.fullScreen = 0;
        // The second load finds the defaults written back, so fullScreen returns to 1 and no
        // second notice is added.
        again.loadOptions();  // the file now holds the group
        EXPECT_EQ(again.fullScreen, 1);
        EXPECT_EQ(again.musicVol, 0.3f);
        EXPECT_EQ(hb.notices.size(), 1u);
    }
}

// A settings file the system will not let the game read (its mode): the
// player is told it cannot be read and why, and plays on first-run values.
TEST_F(OptionsTest, ASettingsFileThatCannotBeReadIsTold) {
    platform::HeadlessBackend& hb = platform::useHeadlessBackend();
    writeSettings("settings {\n\tfullScreen = 0\n\tmusicVolume = 0\n}\n");
    // With every permission removed, the read fails and the notice must end with the system's
    // reason.
    fs::permissions(home / "docs/Data/settings.dat", fs::perms::none);
    hb.notices.clear();
    TOptions o;
    {
        testsupport::AsOtherUser other(home);
        // The load runs only inside this scope; when acting as another user cannot be set up, the
        // test is skipped.
        if (!other.ok()) GTEST_SKIP() << "cannot act as another user";
        o.loadOptions();
    }
    expectFirstRunValues(o);
    ASSERT_EQ(hb.notices.size(), 1u);
    EXPECT_NE(hb.notices[0].find(TOptions::settingsPath() + ": Permission denied."), std::string::npos)
        << hb.notices[0];
}

TEST_F(OptionsTest, SaveAndLoadKeepTheSettings) {
    TOptions o;
    o.fullScreen = 0;
    o.customCursor = 1;
    o.actCursorN = 2;
    o.musicVol = 0.75f;
    o.soundVol = 0.1f;
    o.saveOptions();
    TOptions back;
    back.loadOptions();
    EXPECT_EQ(back.fullScreen, 0);
    EXPECT_EQ(back.customCursor, 1);
    EXPECT_EQ(back.actCursorN, 2);
    EXPECT_EQ(back.musicVol, 0.75f);
    EXPECT_EQ(back.soundVol, 0.1f);
}

TEST_F(OptionsTest, VolumesClampToTheRange) {
    TOptions o;
    struct C { float music, sound, musicAfter, soundAfter; };
    // 0.02f - 0.05f is negative and clamps to 0, 1.05 and 1.3 to 1, -0.1 to 0, and values inside
    // the range stay; unlike loading, which keeps 1.7, this check clamps above 1.
    const C cases[] = {{1.05f, 0.02f - 0.05f, 1.0f, 0.0f}, {-0.1f, 1.3f, 0.0f, 1.0f}, {0.4f, 0.6f, 0.4f, 0.6f}};
    for (const C& c : cases) {
        o.musicVol = c.music;
        o.soundVol = c.sound;
        o.checkSoundStuff();
        EXPECT_EQ(o.musicVol, c.musicAfter);
        EXPECT_EQ(o.soundVol, c.soundAfter);
    }
}
