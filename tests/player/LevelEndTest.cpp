// The win and lose screens over a level screen that only counts its draws and
// updates, on the shipped data and the headless backend's virtual clock: the
// summary's arithmetic, what preparing the win screen adds to the profile, its
// states and stars in time, and the lose screen's answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "board/Level.h"
#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "framework/gui/Gui.h"
#include "framework/gui/GuiObject.h"
#include "platform/Headless.h"
#include "play/MainGame.h"
#include "play/effects/FireWork.h"
#include "player/ProfileManager.h"
#include "player/levelend/LoseScreen.h"
#include "player/levelend/WinScreen.h"
#include "player/levelend/WinText.h"
#include "player/profile/Profile.h"
#include "support/DrawState.h"
#include "support/Restore.h"
#include "support/TestData.h"

namespace {

// The level behind the panels: it must be drawn every frame and never updated.
class LevelBehind : public TMainGame {
public:
    int draws = 0, updates = 0;
    int draw() override { return ++draws; }
    int update() override { return ++updates; }
};

TEST(WinSummary, ValuesUseThirtyTwoBitFactorsAndTruncate) {
    struct Case {
        bool timed;
        int score, cash, coins, czas;
        int scoreBonus, timeBonus, total;
    } cases[] = {
        {false, 12345, 40, 3, 0, 14, 0, 57},
        {false, 0, 0, 0, 50, 0, 0, 0},     // time counts only in timed mode
        {false, 2500, 0, 0, 0, 3, 0, 3},   // 2500 x 0.0012 is 3 in 32 bits (2.99... in 64)
        {false, 833, 5, 0, 0, 0, 0, 5},    // 0.9996 truncates to 0
        {true, 12345, 40, 3, 95, 14, 9, 66},
        {true, 1000, 0, 0, 9, 1, 0, 1},    // 9 seconds give no time bonus
        {true, 0, 7, 2, 100, 0, 10, 19},
    };
    for (const auto& c : cases) {
        TLevel level;
        level.score = c.score;
        level.cashCollected = c.cash;
        level.coinsCollected = c.coins;
        level.czas = c.czas;
        const TWinSummary s = winSummary(level, c.timed);
        EXPECT_EQ(s.scoreBonus, c.scoreBonus) << c.score;
        EXPECT_EQ(s.timeBonus, c.timeBonus) << c.czas;
        EXPECT_EQ(s.total, c.total) << c.score << " " << c.timed;
    }
}

class LevelEndTest : public testing::Test {
public:
    platform::HeadlessBackend* hb = nullptr;
    testsupport::Restore<TMouse*> keepMouseM{TMouse::_m};  // before the pointer, which takes it over
    TMouse pointer;
    LevelBehind level;
    TProfileManager manager;
    TWinScreen win;
    TLoseScreen lose;
    testsupport::Restore<std::string> keepRoot{bdir};
    testsupport::Restore<TMouse*> keepMouse{mouse, &pointer};
    testsupport::Restore<TMainGame*> keepGame{mainGame, &level};
    testsupport::Restore<TProfileManager*> keepManager{profileManager, &manager};
    testsupport::Restore<TWinScreen*> keepWin{winScreen, &win};
    testsupport::Restore<std::function<void(TEkran*)>> keepRules{winAwardRules};
    int frames = 0;
    std::function<void()> step;  // runs at every present while the script is empty

    void SetUp() override {
        if (!std::filesystem::exists(testsupport::kData + "gfx/gui/winScreen/en/winScreen.gui"))
            GTEST_SKIP() << "no data folder at " << testsupport::kData;
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60);
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        SetAspectResolution(1024, 768, 3);
        testsupport::resetDrawState();
        bdir = testsupport::kData;
        level.level = std::make_shared<TLevel>();
        manager.profile = std::make_shared<TProfile>();
        manager.profile->score = 1000;
        manager.profile->allCash = 20;
        win.setup();
        lose.setup();
        hb->clockMs = 50000;
        // The frame timer starts from this clock, as it runs on behind a level.
        for (int i = 0; i < 100; ++i) deltaUpdate();
        hb->onPresent = [this](platform::HeadlessBackend& h) {
            if (++frames > 3000) throw std::runtime_error("a screen did not close");
            if (h.script.empty() && step) step();
        };
    }

    void TearDown() override {
        if (!hb) return;
        hb->onPresent = nullptr;
        hb->script.clear();
        winTexts = std::make_shared<platform::TList<TWinText>>();
    }

    void clickItem(TEkran& screen, const std::string& id) {
        auto w = screen.Gui->getItem(id);
        ASSERT_TRUE(w) << id;
        hb->click(w->dim->x + 5, w->dim->y + 5);
    }
};

TEST_F(LevelEndTest, PrepareAddsScoreAndTotalCashAndBuildsTheRowsOfTheMode) {
    struct Case {
        const char* mode;
        int rows;
        int scoreAfter, cashAfter;
    } cases[] = {
        {"RELAXED", 4, 1000 + 12345, 20 + 57},
        {"TIMED", 5, 1000 + 12345, 20 + 66},
        // Neither mode (an old or hand-made file): no rows and nothing earned.
        {"", 0, 1000, 20},
        {"relaxed", 0, 1000, 20},
    };
    for (const auto& c : cases) {
        manager.profile->gameMode = c.mode;
        manager.profile->score = 1000;
        manager.profile->allCash = 20;
        *level.level = TLevel();
        level.level->score = 12345;
        level.level->cashCollected = 40;
        level.level->coinsCollected = 3;
        level.level->czas = 95;
        const auto before = winTexts;
        win.prepare();
        EXPECT_EQ(manager.profile->score, c.scoreAfter) << c.mode;
        // Neither mode leaves the list of the last summary (flown out by then) as it was.
        if (c.rows == 0) {
            EXPECT_EQ(winTexts, before) << c.mode;
            continue;
        }
        EXPECT_EQ(manager.profile->allCash, c.cashAfter) << c.mode;
        ASSERT_EQ(winTexts->count(), 2 * c.rows) << c.mode;
        // Labels end at x 620 (coin icons shift them), values start at 640 in yellow.
        const auto total = winTexts->at(c.rows);
        EXPECT_EQ(total->txt, win.txtGoldTotal);
        EXPECT_EQ(total->tf, 4);
        EXPECT_EQ(total->myImg, win.coinsImg);
        platform::setFont(win.goldFont);
        EXPECT_EQ(total->x2 + static_cast<float>(platform::textWidth(total->txt)), 620.0f);
        EXPECT_EQ(total->y1, 510.0f - 300);
        const auto value = winTexts->at(2 * c.rows);
        EXPECT_EQ(value->txt, std::to_string(c.cashAfter - 20));
        EXPECT_EQ(value->x2, 640.0f);
        EXPECT_EQ(value->y1, 510.0f + 300);
        EXPECT_EQ(value->g, 255);
        EXPECT_EQ(value->b, 0);
        EXPECT_EQ(value->time, hb->clockMs + (c.rows == 4 ? 3500 : 4000));
    }
}

TEST_F(LevelEndTest, LevelStarsChooseThePicturesOfTheThreePlaces) {
    manager.profile->gameMode = "RELAXED";
    struct Case {
        int stars;
        std::array<int, 3> type;
    } cases[] = {{0, {0, 0, 0}}, {1, {1, 0, 0}}, {2, {1, 1, 0}}, {3, {1, 1, 1}}, {7, {1, 1, 1}}};
    for (const auto& c : cases) {
        level.level->stars = c.stars;
        win.prepare();
        EXPECT_EQ(win.starType, c.type) << c.stars;
        EXPECT_EQ(win.state, "SHOW");
        EXPECT_EQ(win.starTime[2], hb->clockMs + 2600);
    }
}

TEST_F(LevelEndTest, WinScreenOpensWaitsForOkThenClosesOverTheFrozenLevel) {
    manager.profile->gameMode = "TIMED";
    level.level->stars = 2;
    level.level->score = 5000;
    int rulesRun = 0;
    winAwardRules = [&](TEkran* behind) {
        EXPECT_EQ(behind, &win);
        EXPECT_EQ(manager.profile->score, 1000 + 5000);  // the rules see this level's score
        ++rulesRun;
    };
    const int start = hb->clockMs;
    int waitAt = -1, clickedAt = -1, okInShow = 0;
    step = [&] {
        if (win.state == "SHOW" && okInShow == 0 && win.fade > 0.2f) {
            okInShow = 1;  // a click before WAIT only clicks
            clickItem(win, "OK");
        } else if (win.state == "WAIT" && waitAt < 0) {
            waitAt = hb->clockMs - start;
        } else if (win.state == "WAIT" && clickedAt < 0 && hb->clockMs - start >= 3300) {
            clickedAt = hb->clockMs - start;
            clickItem(win, "OK");
        }
    };
    EXPECT_EQ(win.mainLoop(), "");
    // The opening is 1500 ms of bolts and panel, then 20 frames of widget.
    EXPECT_GE(waitAt, 1500 + 19 * 1000 / 60);
    EXPECT_LE(waitAt, 1500 + 22 * 1000 / 60);
    EXPECT_EQ(rulesRun, 1);
    // Closing: 20 frames of widget, 10 of alpha, 20 of cover.
    const int closing = hb->clockMs - start - clickedAt;
    EXPECT_GE(closing, 48 * 1000 / 60);
    EXPECT_LE(closing, 56 * 1000 / 60);
    EXPECT_EQ(level.updates, 0);
    EXPECT_GT(level.draws, 200);
    EXPECT_EQ(level.fade, 1);
    EXPECT_EQ(level.dFade, 1);
    // Two earned stars burst once each; the middle one is not earned.
    EXPECT_EQ(win.starBylo, (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(win.guiAlpha, 0);
    // Every row flew out; the last row, due at 4 s, never started.
    for (int i = 1; i <= winTexts->count(); ++i) EXPECT_LT(winTexts->at(i)->per, 0.05f) << i;
    EXPECT_EQ(winTexts->at(5)->per, 0);
}

TEST_F(LevelEndTest, OkBeforeTheStarsAreDueKeepsThemHiddenAndSilent) {
    manager.profile->gameMode = "RELAXED";
    level.level->stars = 3;
    bool clicked = false;
    step = [&] {
        if (win.state == "WAIT" && !clicked) {
            clicked = true;
            clickItem(win, "OK");
        }
    };
    win.mainLoop();
    EXPECT_EQ(win.starBylo, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(win.starPer, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(TFireWork::fireworksList().count(), 0);
}

TEST_F(LevelEndTest, LoseScreenAnswers) {
    struct Case {
        const char* name;
        std::function<void(LevelEndTest&, int&)> drive;
        const char* result;
    } cases[] = {
        {"restart", [](LevelEndTest& t, int& s) { if (s == 0 && t.lose.alpha == 1) { ++s; t.clickItem(t.lose, "RESTART"); } }, "RESTART"},
        {"main menu", [](LevelEndTest& t, int& s) { if (s == 0 && t.lose.alpha == 1) { ++s; t.clickItem(t.lose, "MAINMENU"); } }, "MAIN-MENU"},
        {"first frame", [](LevelEndTest& t, int& s) { if (s++ == 0) t.clickItem(t.lose, "RESTART"); }, "RESTART"},
        {"restart, then main menu while fading",
         [](LevelEndTest& t, int& s) {
             if (s == 0 && t.lose.alpha == 1) { ++s; t.clickItem(t.lose, "RESTART"); }
             else if (s == 1 && t.lose.dAlpha == 0 && t.lose.alpha > 0.3f) { ++s; t.clickItem(t.lose, "MAINMENU"); }
         }, "MAIN-MENU"},
    };
    for (const auto& c : cases) {
        int s = 0;
        step = [&] { c.drive(*this, s); };
        const int before = level.draws;
        EXPECT_EQ(lose.mainLoop(), c.result) << c.name;
        EXPECT_EQ(lose.alpha, 0) << c.name;
        EXPECT_EQ(lose.fade, 0) << c.name;  // the level is undimmed again
        EXPECT_GT(level.draws, before) << c.name;
        EXPECT_EQ(level.updates, 0) << c.name;
    }
}

TEST_F(LevelEndTest, LoseScreenWaitsWithoutAClick) {
    int frames = 0;
    step = [&] {
        if (++frames == 300) {
            EXPECT_EQ(lose.alpha, 1);
            EXPECT_EQ(lose.fade, 0.5f);
            clickItem(lose, "MAINMENU");
        }
    };
    EXPECT_EQ(lose.mainLoop(), "MAIN-MENU");
    EXPECT_GE(frames, 300);
}

}  // namespace
