// The road of a won level on the headless backend: the level screen finds its
// board done, runs its closing states, opens the real win screen (whose OK a
// scripted player clicks), leaves for the park, and the profile written when
// the level finishes holds the level's score and the summary's cash exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "../play/LevelPlayFixture.h"
#include "framework/SystemFolders.h"
#include "framework/gui/Gui.h"
#include "framework/gui/GuiObject.h"
#include "play/MainGame.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/levelend/WinScreen.h"
#include "player/profile/Profile.h"
#include "support/Restore.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "world/Award.h"
#include "world/AwardRules.h"
#include "world/AwardsScreen.h"
#include "world/GiveAward.h"

namespace {

class WinRoad : public boardtest::LevelPlayFixture {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(testsupport::kData + "gfx/gui/winScreen/en/winScreen.gui"))
            GTEST_SKIP() << "no data folder at " << testsupport::kData;
        BoardPlayFixture::SetUp();
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        platform::setVirtualResolution(1024, 768);
        myDocsFolder = docs.path.string() + "/docs";
        std::filesystem::create_directories(myDocsFolder + "/Profiles");
        Paths::getPaths();
        player = std::make_shared<TProfile>();
        player->name = "Winner";
        player->gameMode = "RELAXED";
        player->score = 100;
        player->allCash = 5;
        players.profiles.addLast(player);
        players.profile = player;
        win.setup();
        levelScreenLinks = TLevelScreenLinks();
        levelScreenLinks.winScreen = [this] { win.mainLoop(); };
        particlesList = std::make_shared<platform::TList<TParticle>>();
    }
    void TearDown() override {
        if (!hb) return;
        hb->onPresent = nullptr;
        hb->script.clear();
        Paths::getPaths();
        BoardPlayFixture::TearDown();
    }

    testsupport::TempDir docs;
    testsupport::Restore<std::string> keepDocs{myDocsFolder};
    testsupport::Restore<std::string> keepRoot{bdir, testsupport::kData};
    testsupport::Restore<TProfileManager*> keepManager{profileManager, &players};
    testsupport::Restore<TWinScreen*> keepWin{winScreen, &win};
    testsupport::Restore<TLevelScreenLinks> keepLinks{levelScreenLinks};
    testsupport::Restore<TParticleListPtr> keepParticles{particlesList};
    TProfileManager players;
    TProfilePtr player;
    TWinScreen win;
};

TEST_F(WinRoad, WonLevelReachesTheProfileOnDiskThroughTheWinScreen) {
    // A move is left (a board without one is refilled instead of won).
    bind(boardtest::Grid({"1 1 1", "1 1 1"}, {"1 1 2", "2 2 1"}));
    level->score = 12345;
    level->cashCollected = 40;
    level->coinsCollected = 3;
    level->stars = 2;
    hb->clockMs = 100000;
    int winFrames = 0;
    bool clicked = false;
    hb->onPresent = [&](platform::HeadlessBackend& h) {
        if (++winFrames > 2000) throw std::runtime_error("the win screen did not close");
        if (h.script.empty() && win.state == "WAIT" && !clicked) {
            clicked = true;
            auto ok = win.Gui->getItem("OK");
            h.click(ok->dim->x + 5, ok->dim->y + 5);
        }
    };
    screen.setState("NORMAL");
    for (int n = 0; n < 2000 && screen.state != "NEXT-LEVEL"; ++n) {
        screen._updateState();
        hb->present();
    }
    ASSERT_EQ(screen.state, "NEXT-LEVEL");
    EXPECT_TRUE(clicked);
    EXPECT_EQ(screen.wynik, "PARK");
    EXPECT_EQ(screen.fade, 1);  // covered, so the level screen leaves at once
    screen.finish();
    const auto saved = loadProfile(myDocsFolder + "/Profiles/" + getProfileIdByName("Winner") + "/profile.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->score, 100 + 12345);
    EXPECT_EQ(saved->allCash, 5 + 14 + 40 + 3);
}

// The same road with the awards wired as the program wires them: the score
// the level brings reaches 100000, the OK opens the award pop-up over the win
// screen, a click closes it, and the profile on disk holds the award.
TEST_F(WinRoad, WinEarnsAnAwardThatTheProfileOnDiskHolds) {
    TAwardsScreen shelf;
    shelf.setup();  // the real catalogue and texts of the data folder
    TGiveAward popUp;
    testsupport::Restore<TAwardsScreen*> keepShelf{awardsScreen, &shelf};
    testsupport::Restore<TGiveAward*> keepPopUp{giveAward, &popUp};
    testsupport::Restore<std::function<void(TEkran*)>> keepRules{winAwardRules, winScreenAwardRules};
    player->hero = 1;
    bind(boardtest::Grid({"1 1 1", "1 1 1"}, {"1 1 2", "2 2 1"}));  // a move left
    level->score = 100000 - 100;
    level->stars = 1;
    hb->clockMs = 100000;
    int frames = 0;
    bool okClicked = false;
    std::vector<std::string> shown;  // every pop-up waits for its own click
    hb->onPresent = [&](platform::HeadlessBackend& h) {
        if (++frames > 4000) throw std::runtime_error("the win screen did not close");
        if (!h.script.empty()) return;
        if (win.state == "WAIT" && !okClicked) {
            okClicked = true;
            auto ok = win.Gui->getItem("OK");
            h.click(ok->dim->x + 5, ok->dim->y + 5);
        } else if (okClicked && popUp.award && popUp.alpha == 1 && popUp.dAlpha == 1) {
            shown.push_back(popUp.award->title);
            h.click(600, 300);
        }
    };
    screen.setState("NORMAL");
    for (int n = 0; n < 4000 && screen.state != "NEXT-LEVEL"; ++n) {
        screen._updateState();
        hb->present();
    }
    ASSERT_EQ(screen.state, "NEXT-LEVEL");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), getAwardById(7, 1)->title);
    EXPECT_EQ(player->HaveAwardById(7), 1);
    screen.finish();
    const auto saved = loadProfile(myDocsFolder + "/Profiles/" + getProfileIdByName("Winner") + "/profile.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->score, 100000);
    EXPECT_EQ(saved->HaveAwardById(7), 1);
    EXPECT_EQ(saved->HaveAwardById(8), 0);
}

}  // namespace
