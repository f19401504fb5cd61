// The start's pictures decoded ahead on worker threads: the list in the data
// folder follows the order the start loads them in, and a start loads the
// same pictures in the same order with the same outcomes, a damaged picture
// failing in its place, whether the workers run ahead of it or not.
#include <fstream>
#include <memory>

#include "StartupTestSupport.h"
#include "framework/Control.h"
#include "framework/DeltaTime.h"
#include "framework/LoadingScreen.h"
#include "framework/Startup.h"
#include "framework/Wiring.h"
#include "platform/Input.h"
#include "player/MainMenu.h"
#include "player/PopUp.h"
#include "player/ProfileManager.h"
#include "support/Restore.h"
#include "world/CharAnimData.h"

namespace {

using namespace startuptest;

const char* const kList = "data/loadingPictures.txt";

class LoadingReadAheadTest : public WholeStartTest {
protected:
    // A whole start from the data root to the main menu, left through the
    // quit question; returns the read-ahead's report.
    platform::ReadAheadReport start() {
        fs::current_path(root);
        fs::remove_all(home);
        fs::create_directories(home);
        ::setenv("HOME", home.c_str(), 1);
        testsupport::Restore keepLoaded(profilesLoaded, 0);
        Control::showBegin = 1;
        releaseMusic();
        // The park's walkers are loaded once a process: as in a fresh one.
        TCharAnimData::animDatas.clear();
        hb->notices.clear();
        int stage = 0;
        Director director(*hb, [&](int) {
            if (Control::where != "MAIN-MENU" || !mainMenu || !mainMenu->Gui) return;
            if (stage > 0 || mainMenu->fade == 0) quitFromMainMenu(*hb, stage);
        });
        EXPECT_EQ(emberwickMain(composeGame), 0);
        EXPECT_EQ(stage, 2);
        return lastPictureReadAhead();
    }

};

// Links the entries of `from` into `to`, leaving `except` out: the folders on
// the way to it are made, everything else is linked whole.
void linkAllBut(const fs::path& from, const fs::path& to, const fs::path& except) {
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        if (e.path() == except) continue;
        const fs::path target = to / e.path().filename();
        if (except.string().rfind(e.path().string() + "/", 0) == 0) linkAllBut(e.path(), target, except);
        else if (e.is_directory()) fs::create_directory_symlink(e.path(), target);
        else fs::create_symlink(e.path(), target);
    }
}

TEST_F(LoadingReadAheadTest, TheListFollowsTheOrderTheStartLoadsItsPicturesIn) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    for (const char* part : {"gfx", "data", "txt", "sfx"})
        fs::create_directory_symlink(fs::path(dataDir()) / part, root / part);
    const platform::ReadAheadReport report = start();
    ASSERT_GT(report.loads.size(), 500u);
    size_t unlisted = 0;
    for (const auto& load : report.loads) unlisted += load.listed ? 0 : 1;
    if (unlisted == 0 && report.unused.empty()) return;
    // The order of this start, ready to take the list's place.
    const fs::path fresh = fs::path(testing::TempDir()) / "loadingPictures.txt";
    std::ifstream old(fs::path(dataDir()) / kList);
    std::ofstream out(fresh);
    for (std::string line; std::getline(old, line) && !line.empty() && line[0] == '#';) out << line << '\n';
    for (const auto& load : report.loads) out << pictureListLine(load.path) << '\n';
    ADD_FAILURE() << unlisted << " pictures loaded off the list, " << report.unused.size()
                  << " listed and not loaded: the start's order is in " << fresh.string()
                  << "; it belongs in resources/" << kList;
}

TEST_F(LoadingReadAheadTest, TheStartLoadsTheSameWithTheWorkersAheadOrWithout) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    const std::string damaged = "gfx/gui/mainGame/panelup.png";
    const fs::path data = dataDir();
    linkAllBut(data / "gfx", root / "gfx", data / damaged);
    const std::string whole = readAll(data / damaged);
    writeAll(root / damaged, whole.substr(0, whole.size() / 2));
    linkAllBut(data / "data", root / "data", data / kList);
    for (const char* part : {"txt", "sfx"}) fs::create_directory_symlink(data / part, root / part);
    writeAll(root / "noLogo.txt", "");

    // Without a list every picture decodes where it is loaded.
    const platform::ReadAheadReport alone = start();
    const std::vector<std::string> noticesAlone = hb->notices;
    fs::create_symlink(data / kList, root / kList);
    const platform::ReadAheadReport ahead = start();

    ASSERT_GT(alone.loads.size(), 500u);
    ASSERT_EQ(ahead.loads.size(), alone.loads.size());
    size_t failed = 0;
    for (size_t i = 0; i < alone.loads.size(); ++i) {
        const auto &a = alone.loads[i], &b = ahead.loads[i];
        EXPECT_FALSE(a.listed);
        EXPECT_TRUE(b.listed) << b.path;
        ASSERT_EQ(b.path, a.path) << "load " << i;
        EXPECT_EQ(b.ok, a.ok) << a.path;
        EXPECT_EQ(b.w, a.w) << a.path;
        EXPECT_EQ(b.h, a.h) << a.path;
        if (!a.ok) {
            ++failed;
            EXPECT_TRUE((a.path == damaged || a.path.ends_with("/" + damaged))) << a.path;
        }
    }
    EXPECT_EQ(failed, 1u);
    // The damaged picture was reported alike, and the partner pictures,
    // listed but not shown with noLogo.txt, were passed over.
    ASSERT_EQ(noticesAlone.size(), 1u);
    EXPECT_EQ(hb->notices, noticesAlone);
    EXPECT_TRUE(alone.unused.empty());
    ASSERT_EQ(ahead.unused.size(), 2u);
    EXPECT_TRUE(ahead.unused[0].ends_with("gfx/branding/partnerscreen-1.jpg")) << ahead.unused[0];
    EXPECT_TRUE(ahead.unused[1].ends_with("gfx/branding/partnerscreen-2.jpg")) << ahead.unused[1];
}

}  // namespace
