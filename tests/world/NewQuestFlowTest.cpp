// The road of a new quest through the screen flow, on the shipped data: the
// main menu's PLAY opens the hero pick, "NEW-QUEST" loads story 1, the story
// is clicked through page by page, and its next state ("MAPA") follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include "framework/Control.h"
#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "framework/Wiring.h"
#include "framework/gui/Gui.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "player/HeroPick.h"
#include "player/MainMenu.h"
#include "player/PopUp.h"
#include "support/DrawState.h"
#include "support/TestData.h"
#include "world/Story.h"

namespace {

TEST(NewQuestFlowTest, PlayLeadsThroughTheHeroPickAndStoryOneToTheMap) {
    if (!std::filesystem::exists(testsupport::kData + "data/gameStory-1.dat"))
        GTEST_SKIP() << "no data folder at " << testsupport::kData;
    auto& hb = platform::useHeadlessBackend();
    deltaTime.SetFPS(60);
    ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
    SetAspectResolution(1024, 768, 3);
    testsupport::resetDrawState();
    const std::string savedRoot = bdir;
    TMouse* savedMouse = mouse;
    TMainMenu* savedMenu = mainMenu;
    THeroPick* savedPick = heroPick;
    TStory* savedStory = story;
    TPopUp* savedPopUp = myPopUp;
    const int savedHero = questHero;
    bdir = testsupport::kData;
    TMouse pointer;
    mouse = &pointer;
    TMainMenu menu;
    THeroPick pick;
    TStory screen;
    TPopUp question;
    question.setup();
    myPopUp = &question;
    menu.setup();
    pick.setup();
    screen.setup();
    mainMenu = &menu;
    heroPick = &pick;
    story = &screen;
    questHero = 0;
    Control::resetActions();
    registerGameSteps();
    Control::showBegin = 1;

    int stage = 0, frames = 0, storyFrames = 0;
    std::set<int> pagesSeen;
    std::vector<std::string> states;
    platform::ImagePtr heroPicture;
    hb.onPresent = [&](platform::HeadlessBackend& h) {
        if (++frames > 5000) throw std::runtime_error("the flow did not end");
        if (states.empty() || states.back() != Control::where) states.push_back(Control::where);
        if (Control::where == "STORY") {
            ++storyFrames;
            if (screen.actPart) pagesSeen.insert(screen.actPart->numer);
            if (screen.actPart && screen.actPart->numer == 2 && !heroPicture)
                heroPicture = screen.actPart->images[1]->img;
        }
        if (!h.script.empty()) return;
        // The menu's buttons answer once its opening show has ended.
        if (stage == 0 && Control::where == "MAIN-MENU" && menu.fade == 0 && menu.beginPer == 1) {
            auto w = menu.Gui->getItem("PLAY");
            h.click(w->dim->x, w->dim->y);
            stage = 1;
        } else if (stage == 1 && pick.alpha < 1) {
            stage = 2;  // the hero pick is fading in over the menu
        } else if (stage == 2 && pick.alpha == 1 && pick.dAlpha == 1) {
            auto w = pick.Gui->getItem("his");
            h.click(w->dim->x, w->dim->y);
            stage = 3;
        } else if (stage == 3 && Control::where == "STORY") {
            h.click(512, 400);  // a click a page step, as fast as clicks come
        } else if (stage == 3 && storyFrames > 0 && Control::where == "MAIN-MENU" && menu.fade == 0) {
            auto w = menu.Gui->getItem("EXIT");
            h.click(w->dim->x, w->dim->y);
            stage = 4;
        } else if (stage == 4 && question.alpha == 1 && question.dAlpha == 1) {
            h.tapKey(platform::KEY_RETURN);  // yes to the quit question
            stage = 5;
        }
    };
    testing::internal::CaptureStdout();
    Control::where = "MAIN-MENU";
    std::string error;
    try {
        Control::mainLoop();
    } catch (const std::exception& e) {
        error = e.what();
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(error, "") << "at stage " << stage << " in " << Control::where;
    hb.onPresent = nullptr;
    hb.script.clear();

    EXPECT_EQ(stage, 5);
    EXPECT_EQ(Control::where, "END");
    EXPECT_EQ(pick.wyn, 1);
    EXPECT_EQ(questHero, 1);
    EXPECT_EQ(states, (std::vector<std::string>{"MAIN-MENU", "STORY", "MAIN-MENU"}));
    EXPECT_EQ(pagesSeen, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(screen.storyParts.empty());
    EXPECT_EQ(screen.wynik, "MAPA");
    // The boy's picture on page 2, and clicks, not the clock, moved the story:
    // its pages alone would take over 25 seconds.
    ASSERT_TRUE(heroPicture);
    auto boy = platform::loadImage(bdir + "gfx/story/hero-stand-Boy.png");
    ASSERT_TRUE(boy);
    EXPECT_EQ(heroPicture->cells[0].rgba, boy->cells[0].rgba);
    EXPECT_LT(storyFrames, 25 * 60 / 2);
    // The map is not part of the game yet: the flow reports it and goes back
    // to the menu.
    EXPECT_NE(out.find("\"MAPA\""), std::string::npos) << out;

    bdir = savedRoot;
    mouse = savedMouse;
    TMouse::_m = savedMouse;
    mainMenu = savedMenu;
    heroPick = savedPick;
    story = savedStory;
    myPopUp = savedPopUp;
    questHero = savedHero;
    Control::resetActions();
}

}  // namespace
