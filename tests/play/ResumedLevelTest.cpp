// A quest level left with a coin on the board comes back as it was left: the
// whole program starts with a player whose saved level holds a coin, the
// player takes PLAY and Continue, plays on for ten seconds without touching
// the board, opens the level's menu and reads it for five seconds before
// taking Main menu, then continues in the same session. A coin's life is
// fifteen seconds of play: the menu and the openings of the level do not
// count, so the coin is still there a second into the resumed play.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/Chip.h"
#include "board/ChipData.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/Control.h"
#include "framework/DeltaTime.h"
#include "framework/Startup.h"
#include "framework/StartupTestSupport.h"
#include "framework/Wiring.h"
#include "framework/data/RCMFile.h"
#include "framework/Options.h"
#include "framework/data/Strings.h"
#include "play/MainGame.h"
#include "player/MainMenu.h"
#include "player/PopUp.h"
#include "player/ProfileManager.h"
#include "player/QuestContinue.h"
#include "player/profile/Profile.h"
#include "support/FreshStart.h"

namespace {

using namespace startuptest;

const int kCoin = 56;

int kindAt(const TLevel& lvl, int r, int c) {
    auto cell = lvl.getTile(r, c);
    return cell && cell->chip && cell->chip->cd ? cell->chip->cd->id : 0;
}

std::vector<int> column(const TLevel& lvl, int c) {
    std::vector<int> kinds;
    for (int r = 0; r < lvl.rows; ++r) kinds.push_back(kindAt(lvl, r, c));
    return kinds;
}

bool shown(const TEkran* e) { return e && e->alpha == 1 && e->dAlpha == 1; }

class ResumedLevelTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60.0f);
    }
    platform::HeadlessBackend* hb = nullptr;
    KeptProcessState kept;
};

TEST_F(ResumedLevelTest, ContinueBringsBackTheCoinAndItsColumn) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    testsupport::FreshStart start("ew-resume");
    const fs::path prefs = start.prefs();

    // A player standing in the old town's third level with a coin on row 4,
    // column 2, where the pointer rests after Continue. The board is the one
    // the end-to-end runs keep (it does not change with the campaign's).
    const std::string name = "Resumer", id = getProfileIdByName(name);
    const int coinR = 4, coinC = 2;
    {
        fs::create_directories(prefs / "Profiles" / id);
        auto list = createRCMFile();
        list->setFloat("Profiles::i", 1);
        list->setString("Profiles::ActProfile", id);
        list->setString("Profiles::Profile1", name, 0);
        list->setString("Profiles::Profile1", id, 1);
        list->save((prefs / "Profiles/profiles.dat").string());
        auto profile = createRCMFile();
        profile->setString("profile::name", name);
        profile->setFloat("Profile::nrLevelu", 3);
        profile->setFloat("Profile::nrStage", 1);
        profile->setString("Profile::gameType", "MAIN-GAME");
        profile->setString("Profile::gameMode", "TIMED");
        profile->setString("Profile::matchType", "SWAP");
        profile->setFloat("profile::hero", 1);
        profile->setFloat("Profile::questLevel", 1);
        profile->save((prefs / "Profiles" / id / "profile.dat").string());
        auto level = loadRCMFile(std::string(EMBERWICK_SOURCE_DIR) + "/tests/e2e/levels/s1-l1.lvl");
        const std::string key = "level::chips::row" + std::to_string(coinR);
        std::vector<std::string> chips = rozbijTekst(level->getString(key, 0), " ");
        ASSERT_GT(chips.size(), static_cast<size_t>(coinC));
        chips[coinC] = std::to_string(kCoin);
        std::string row;
        for (const auto& k : chips) row += (row.empty() ? "" : " ") + k;
        level->setString(key, row, 0);
        level->save((prefs / "Profiles" / id / "questlevel.lvl").string());
    }

    std::vector<int> saved;  // the coin's column as the saved level has it
    int visits = 0, normalFrames = 0, menuFrames = 0, wait = 0;
    std::vector<std::string> failures;
    enum Step { Menu, Continue, Playing, LeaveMenu, Exit, Done } step = Menu;
    Director director(*hb, [&](int) {
        if (wait > 0) {
            --wait;
            return;
        }
        TProfile* p = profileManager ? profileManager->profile.get() : nullptr;
        const std::string where = Control::where;
        for (TEkran* e : std::initializer_list<TEkran*>{questContinue, myPopUp, options})
            if (e && (e->alpha > 0 || e->dAlpha > 0) && !shown(e)) return;
        switch (step) {
        case Menu:
            if (where == "MAIN-MENU" && mainMenu && mainMenu->fade == 0 && mainMenu->beginPer == 1) {
                if (saved.empty() && p && p->questLevel) saved = column(*p->questLevel, coinC);
                auto [x, y] = widgetPoint(*mainMenu->Gui, "PLAY");
                areaClick(*hb, x, y);
                step = Continue;
                wait = 8;
            }
            return;
        case Continue:
            if (shown(questContinue)) {
                auto [x, y] = widgetPoint(*questContinue->Gui, "resume");
                areaClick(*hb, x, y);
                step = Playing;
                normalFrames = 0;
            }
            return;
        case Playing:
            if (where != "MAIN-GAME" || !mainGame || mainGame->state != "NORMAL") return;
            // Play with the pointer resting where Continue was, over the coin:
            // ten seconds at first, one second once resumed.
            if (++normalFrames < (visits == 0 ? 600 : 60)) return;
            ++visits;
            if (visits == 1 && mainGame->m3Game && mainGame->m3Game->overTile !=
                                                        mainGame->level->getTile(coinR, coinC))
                failures.push_back("the pointer is not over the coin");
            if (!mainGame->level) {
                failures.push_back("no level bound");
            } else {
                const TLevel& lvl = *mainGame->level;
                if (kindAt(lvl, coinR, coinC) != kCoin)
                    failures.push_back("visit " + std::to_string(visits) + ": the coin is gone");
                if (column(lvl, coinC) != saved)
                    failures.push_back("visit " + std::to_string(visits) + ": the coin's column changed");
            }
            {
                auto [x, y] = widgetPoint(*mainGame->Gui, "MENU");
                areaClick(*hb, x, y);
            }
            step = LeaveMenu;
            wait = 8;
            return;
        case LeaveMenu:
            if (options && shown(options) && options->ekran == mainGame) {
                if (++menuFrames < 300) return;
                menuFrames = 0;
                auto [x, y] = widgetPoint(*options->Gui, "mainMenu");
                areaClick(*hb, x, y);
                step = visits < 2 ? Menu : Exit;
                wait = 8;
            }
            return;
        case Exit:
            if (where == "MAIN-MENU" && mainMenu && mainMenu->fade == 0 && mainMenu->beginPer == 1) {
                auto [x, y] = widgetPoint(*mainMenu->Gui, "EXIT");
                areaClick(*hb, x, y);
                step = Done;
                wait = 8;
            }
            return;
        case Done:
            if (shown(myPopUp)) {
                auto [x, y] = widgetPoint(*myPopUp->Gui, "yes");
                areaClick(*hb, x, y);
                wait = 8;
            }
            return;
        }
    }, 60 * 60 * 5);
    try {
        EXPECT_EQ(emberwickMain(composeGame), 0);
    } catch (const std::exception& e) {
        FAIL() << e.what() << " at step " << step;
    }
    ASSERT_EQ(saved.size(), 7u);
    EXPECT_EQ(saved[coinR], kCoin);
    EXPECT_EQ(visits, 2);
    for (const auto& f : failures) ADD_FAILURE() << f;
}

}  // namespace
