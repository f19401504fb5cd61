// A scripted player on the headless backend: the whole level loop from the
// opening show, through a swap dragged with the pointer that breaks the last
// breakable tile, to the win and the park; and a timed level left alone until
// its time runs out and the lose screen sends the player to the main menu.
#include <gtest/gtest.h>

#include <string>

#include "LevelPlayFixture.h"
#include "CountedLevelRun.h"
#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/SystemFolders.h"
#include "framework/gui/Dim.h"
#include "play/FlyingNapis.h"
#include "play/MainGame.h"
#include "play/effects/BoardEffects.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/Odpad.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "support/Restore.h"
#include "support/TempDir.h"

namespace {

class ScriptedLevel : public boardtest::LevelPlayFixture {
protected:
    void SetUp() override {
        BoardPlayFixture::SetUp();
        deltaTime.SetFPS(60);
        // The frame timer starts from this test's clock, not an earlier one's.
        hb->clockMs = 100000;
        deltaTime.OldTime = hb->clockMs;
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        SetAspectResolution(1024, 768, 3);
        players.profile = std::make_shared<TProfile>();
        players.profile->matchType = "SWAP";
        players.profile->name = "Scripted";
        // The board sees the debris, as in the game.
        playtest::countedLevelRun(winScreens, loseScreens);
        // The breakable tile at (0,0) breaks with the row of three 1s that
        // the swap of (0,2) and (1,2) makes; new chips drop in from the top row.
        // Three kinds: a refilled board
        // soon has a move again (one without is cleared and refilled before
        // the win is tested).
        bind(boardtest::Grid({"2 1 1", "1 1 1"}, {"1 1 2", "2 3 1"}, {}, {}, {{0, 0}, {0, 1}, {0, 2}}), "1 2 3");
        // A guard: a loop that never ends is stopped (and fails the test).
        firstFrame = hb->framesPresented;
        hb->onPresent = [this](platform::HeadlessBackend&) {
            if (screen.state == "NORMAL" && normalAt == 0) normalAt = frames();
            if (frames() > 6000) screen.toExit = 1;
        };
    }
    void TearDown() override {
        hb->onPresent = nullptr;
        hb->script.clear();
        odpady = std::make_shared<TOdpadList>();
        flyingTiles = std::make_shared<TFlyingTileList>();
        BoardPlayFixture::TearDown();
    }
    // Pointer down on a point, dragged to another, let go: one step a frame.
    void drag(float x1, float y1, float x2, float y2) {
        platform::FrameInput f;
        f.movePointer = true;
        f.pointerX = x1;
        f.pointerY = y1;
        hb->script.push_back(f);
        f = platform::FrameInput();
        f.buttonsDown = {1};
        hb->script.push_back(f);
        for (int k = 1; k <= 6; ++k) {
            f = platform::FrameInput();
            f.movePointer = true;
            f.pointerX = x1 + (x2 - x1) * static_cast<float>(k) / 6;
            f.pointerY = y1 + (y2 - y1) * static_cast<float>(k) / 6;
            hb->script.push_back(f);
        }
        f = platform::FrameInput();
        f.buttonsUp = {1};
        hb->script.push_back(f);
    }

    testsupport::TempDir docs;
    testsupport::Restore<std::string> keepDocs{myDocsFolder, docs.path.string()};
    TProfileManager players;
    testsupport::Restore<TProfileManager*> keepPlayers{profileManager, &players};
    testsupport::Restore<TLevelScreenLinks> keepLinks{levelScreenLinks};
    int winScreens = 0;
    int loseScreens = 0;
    int normalAt = 0;
    int firstFrame = 0;
    int frames() const { return hb->framesPresented - firstFrame; }
};

TEST_F(ScriptedLevel, DraggedSwapBreaksTheLastTileAndWinsTheLevel) {
    players.profile->gameMode = "RELAXED";
    screen.setLevel(level);
    screen.setStartData();
    const float x = cell(0, 2)->dim->x, y1 = cell(0, 2)->dim->y, y2 = cell(1, 2)->dim->y;
    bool dragged = false;
    auto guard = hb->onPresent;
    hb->onPresent = [&](platform::HeadlessBackend& b) {
        guard(b);
        // The player waits for play to begin, then drags the chip down.
        if (!dragged && screen.state == "NORMAL") {
            dragged = true;
            drag(x, y1, x, y2);
        }
    };
    const std::string result = screen.mainLoop();
    EXPECT_TRUE(dragged) << "play never began";
    EXPECT_EQ(result, "PARK");
    EXPECT_EQ(winScreens, 1);
    EXPECT_EQ(loseScreens, 0);
    EXPECT_GT(level->score, 0);
    EXPECT_EQ(level->allTilesAre(1), 1);
    EXPECT_LT(frames(), 6000);
    EXPECT_GT(normalAt, 60) << "the opening show ran before play";
}

TEST_F(ScriptedLevel, TimedLevelLeftAloneIsLost) {
    players.profile->gameMode = "TIMED";
    screen.setLevel(level);
    level->czas = 3;
    level->maxCzas = 3;
    screen.setStartData();
    const std::string result = screen.mainLoop();

    EXPECT_EQ(result, "MAIN-MENU");
    EXPECT_EQ(loseScreens, 1);
    EXPECT_EQ(winScreens, 0);
    EXPECT_EQ(level->czas, 0);
    // Three seconds of play at 60 frames a second, after the opening.
    // A tick fires in the first frame strictly past its second and re-arms
    // from there: three ticks take 180 to 186 frames.
    EXPECT_GE(frames() - normalAt, 180);
    EXPECT_LE(frames() - normalAt, 187);
}

}  // namespace
