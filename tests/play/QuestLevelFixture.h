// The real level screen on the headless backend with the shipped data folder:
// the quest catalogue, a player in the timed mode and the scripted player,
// which plays catalogue levels as the quest loads them (the win and lose
// screens are counted, not run).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "CountedLevelRun.h"
#include "board/BackGround.h"
#include "board/Level.h"
#include "board/LevelFile.h"
#include "board/M3Game.h"
#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/data/TxtFile.h"
#include "platform/Random.h"
#include "platform/Headless.h"
#include "play/MainGame.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/Odpad.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "support/DrawState.h"
#include "support/LevelBot.h"
#include "support/Restore.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "world/LevelManager.h"

namespace playtest {

class QuestLevelFixture : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(testsupport::kData + "data/stages.dat"))
            GTEST_SKIP() << "no data folder at " << testsupport::kData;
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60);
        hb->clockMs = 100000;
        deltaTime.OldTime = hb->clockMs;
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        SetAspectResolution(1024, 768, 3);
        testsupport::resetDrawState();
        platform::globalRandom().setState(20261215);
        LoadBackGrounds();
        TLevel::SetupPowerUps();
        screen.setup();
        ASSERT_TRUE(screen.m3Game);
        catalogue.setup();
        players.profile = std::make_shared<TProfile>();
        players.profile->name = "Quest bot";
        players.profile->gameMode = "TIMED";
        countedLevelRun(wins, losses);
    }
    void TearDown() override {
        if (!hb) return;
        hb->onPresent = nullptr;
        hb->script.clear();
        odpady = std::make_shared<TOdpadList>();
        flyingTiles = std::make_shared<TFlyingTileList>();
        testsupport::resetDrawState();
    }

    // The level's match type as its file names it.
    static std::string fileMatchType(const std::string& url) {
        auto f = loadRCMFile(url);
        return f ? f->getString("level::data::matchType", 0) : std::string();
    }

    struct Outcome {
        std::string result;
        int secondsLeft = 0;
        int seconds = 0;
        int score = 0;
        int stars = 0;
        int moves = 0;
        int tipsClicked = 0;
    };

    // One level from the catalogue, played as the quest plays it, by the fast
    // or the paced scripted player; `watch` sees the player after each of its
    // frames, with whether it queued input.
    using Watch = std::function<void(const testsupport::LevelBot&, bool)>;
    Outcome play(int stageId, const TLevelData& data, const std::string& type, int seconds = 0, bool paced = false,
                 const Watch& watch = nullptr) {
        TProfile& p = *players.profile;
        p.nrStageu = stageId;
        p.nrLevelu = data.id;
        p.matchType = type;
        auto lvl = loadLevel(data.url, screen.m3Game.get(), type);
        if (seconds > 0) lvl->czas = lvl->maxCzas = seconds;
        screen.setLevel(lvl);
        screen.resetPowerUps();
        screen.levelTime = 0;
        screen.setStartData();
        testsupport::LevelBot bot;
        bot.paced = paced;
        const int first = hb->framesPresented;
        // Far past any level's time: a loop that never ends fails the test.
        const int limit = 60 * (lvl->maxCzas + 120);
        hb->onPresent = [&](platform::HeadlessBackend& b) {
            const bool queued = bot.step(screen, b);
            if (watch) watch(bot, queued);
            if (b.framesPresented - first > limit) screen.toExit = 1;
        };
        Outcome o;
        o.result = screen.mainLoop();
        hb->onPresent = nullptr;
        hb->script.clear();
        o.secondsLeft = lvl->czas;
        o.seconds = screen.levelTime;
        o.score = lvl->score;
        o.stars = lvl->stars;
        o.moves = bot.moves;
        o.tipsClicked = bot.tipsClicked;
        return o;
    }

    platform::HeadlessBackend* hb = nullptr;
    testsupport::TempDir docs;
    testsupport::Restore<std::string> keepDocs{myDocsFolder, docs.path.string()};
    testsupport::Restore<std::string> keepRoot{bdir, testsupport::kData};
    testsupport::Restore<std::string> keepLang{lang, std::string("en")};
    TProfileManager players;
    testsupport::Restore<TProfileManager*> keepPlayers{profileManager, &players};
    TLevelManager catalogue;
    testsupport::Restore<TLevelManager*> keepCatalogue{levelManager, &catalogue};
    TMainGame screen;
    testsupport::Restore<TMainGame*> keepScreen{mainGame, &screen};
    TMouse pointer;
    testsupport::Restore<TMouse*> keepMouse{mouse, &pointer};
    testsupport::Restore<TLevelScreenLinks> keepLinks{levelScreenLinks};
    testsupport::Restore<float> keepDelta{delta};
    int wins = 0;
    int losses = 0;
};

}  // namespace playtest
