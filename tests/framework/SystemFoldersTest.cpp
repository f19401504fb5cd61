#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <fstream>

#include "framework/Options.h"
#include "framework/SystemFolders.h"
#include "platform/FileGuards.h"
#include "platform/Files.h"
#include "platform/Headless.h"

namespace {

namespace fs = std::filesystem;

struct TempHome {
    fs::path path;
    std::string savedHome;
    bool hadHome;
    TempHome() {
        std::string pattern = (fs::temp_directory_path() / "hometest-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        const char* h = std::getenv("HOME");
        hadHome = h != nullptr;
        if (h) savedHome = h;
        ::setenv("HOME", path.c_str(), 1);
    }
    ~TempHome() {
        if (hadHome) ::setenv("HOME", savedHome.c_str(), 1);
        else ::unsetenv("HOME");
        fs::remove_all(path);
    }
};

}  // namespace

TEST(SystemFolders, PerUserTreeIsCreatedWithItsParents) {
    TempHome home;
    myFolderName = "Emberwick";
    GetDataFolders();
    Paths::getPaths();
    const fs::path docs = home.path / "Library/Preferences/.Emberwick";
    EXPECT_EQ(myDocsFolder, docs.string());
    EXPECT_TRUE(fs::is_directory(docs / "Data"));
    EXPECT_TRUE(fs::is_directory(docs / "Profiles"));
    EXPECT_EQ(Paths::profilesPath, docs.string() + "/Profiles/");
    EXPECT_EQ(Paths::profilesMainFile, docs.string() + "/Profiles/profiles.dat");

    // A second start finds the tree in place and leaves what is in it alone.
    std::ofstream(docs / "Data/settings.dat") << "kept";
    GetDataFolders();
    std::ifstream in(docs / "Data/settings.dat");
    std::string content;
    in >> content;
    EXPECT_EQ(content, "kept");
}

TEST(SystemFolders, DataRootFromTheProgramPath) {
    TempHome home;  // a scratch folder to build bundles in
    const std::string root = home.path.string();
    fs::create_directories(root + "/Games/X.app/Contents/Resources/gfx");
    fs::create_directories(root + "/Games/Y.app/Contents/Resources");  // no gfx
    struct C { std::string program; std::string expect; };
    const C cases[] = {
        {root + "/Games/X.app/Contents/MacOS/X", root + "/Games/X.app/Contents/Resources/"},
        {root + "/Games/X.debug.app/Contents/MacOS/X.debug", root + "/Games/X.app/Contents/Resources/"},
        {root + "/Games/X.app/Contents/MacOS/Z.app/bin", root + "/Games/X.app/Contents/Resources/"},
        {root + "/Games/Y.app/Contents/MacOS/Y", ""},
        {root + "/bin/emberwick", ""},
    };
    for (const C& c : cases) EXPECT_EQ(bundleResourceBase(c.program), c.expect) << c.program;
}

TEST(SystemFolders, HomeWithoutTrailingSlash) {
    TempHome home;
    ::setenv("HOME", (home.path.string() + "/").c_str(), 1);
    EXPECT_EQ(HomeDir(), home.path.string());
}

// A home the game cannot write to (here a file where the home folder should
// be, which stops even a privileged user): one notice saying where, first-run
// settings in memory, and no write attempted or reported afterwards.
TEST(SystemFolders, AnUnwritableHomeIsToldOnceAndTheGameRunsOnFirstRunValues) {
    TempHome home;
    const std::string fileHome = (home.path / "home").string();
    std::ofstream(fileHome) << "not a folder";
    ::setenv("HOME", fileHome.c_str(), 1);
    platform::HeadlessBackend& hb = platform::useHeadlessBackend();
    struct Reset {
        ~Reset() { platform::refuseWritesUnder(""); }
    } reset;
    myFolderName = "Emberwick";
    GetDataFolders();
    ASSERT_EQ(hb.notices.size(), 1u);
    EXPECT_NE(hb.notices[0].find("cannot be saved"), std::string::npos) << hb.notices[0];
    EXPECT_NE(hb.notices[0].find(fileHome + "/Library/Preferences/.Emberwick/Data"), std::string::npos) << hb.notices[0];

    testing::internal::CaptureStderr();
    TOptions o;
    o.fullScreen = 1;
    o.loadOptions();
    o.musicVol = 0.9f;
    o.saveOptions();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(o.fullScreen, 1);
    EXPECT_EQ(o.soundVol, 0.5f);
    EXPECT_EQ(hb.notices.size(), 1u);

    // A writable home afterwards lifts the refusal and clears what an
    // interrupted save of an ended process left.
    ::setenv("HOME", home.path.c_str(), 1);
    const std::string data = (home.path / "Library/Preferences/.Emberwick/Data").string();
    fs::create_directories(data);
    const std::string stale = platform::tempFileName(data + "/settings.dat", 999999999, 0);
    std::ofstream(stale) << "half";
    GetDataFolders();
    EXPECT_EQ(hb.notices.size(), 1u);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(platform::writeFile(data + "/settings.dat", "x"));
}

// A folder that took files at start and then refuses them (a full disk; here
// a file-size limit makes the writes fail the same way, on their way to the
// disk): the first failed save tells the player where and why, later ones
// only log, and the files saved before are left as they were.
TEST(SystemFolders, AFailedSaveIsToldOnceAndTheOldFileStays) {
    TempHome home;
    platform::HeadlessBackend& hb = platform::useHeadlessBackend();
    myFolderName = "Emberwick";
    GetDataFolders();
    ASSERT_TRUE(hb.notices.empty());
    const std::string settings = myDocsFolder + "/Data/settings.dat";
    ASSERT_TRUE(platform::writeFile(settings, "old"));

    struct Limit {
        rlimit saved{};
        void (*savedSignal)(int) = nullptr;
        Limit() {
            ::getrlimit(RLIMIT_FSIZE, &saved);
            savedSignal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit tight = saved;
            tight.rlim_cur = 16;
            ::setrlimit(RLIMIT_FSIZE, &tight);
        }
        ~Limit() {
            ::setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, savedSignal);
            platform::onWriteFailure(nullptr);
        }
    } limit;
    TOptions o;
    o.musicVol = 0.9f;
    o.saveOptions();
    EXPECT_FALSE(platform::writeFile(myDocsFolder + "/Profiles/profiles.dat", std::string(100, 'x')));
    EXPECT_FALSE(platform::lastWriteError().empty());

    ASSERT_EQ(hb.notices.size(), 1u);
    EXPECT_NE(hb.notices[0].find("cannot be saved"), std::string::npos) << hb.notices[0];
    EXPECT_NE(hb.notices[0].find(settings), std::string::npos) << hb.notices[0];
    EXPECT_NE(hb.notices[0].find(std::strerror(EFBIG)), std::string::npos) << hb.notices[0];
    std::ifstream in(settings);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "old");
    // Small writes still pass, and nothing more is said.
    EXPECT_TRUE(platform::writeFile(settings, "new"));
    EXPECT_TRUE(platform::lastWriteError().empty());
    EXPECT_EQ(hb.notices.size(), 1u);
}
