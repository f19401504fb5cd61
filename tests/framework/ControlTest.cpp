// The screen flow: state dispatch (upper-cased comparison, the raw string
// kept, "END"), states nothing answers, and the real main menu driven through
// PLAY (a state whose screens are not in the game yet) and EXIT.
#include <memory>

#include "StartupTestSupport.h"
#include "framework/Control.h"
#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "platform/Input.h"
#include "support/Restore.h"
#include "player/MainMenu.h"
#include "player/PopUp.h"

namespace {

using namespace startuptest;

class ControlTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60.0f);
        Control::resetActions();
        Control::showBegin = 1;
    }
    void TearDown() override {
        Control::resetActions();
        Control::showBegin = 1;
    }

    platform::HeadlessBackend* hb = nullptr;
};

TEST_F(ControlTest, StatesAreComparedUpperCasedAndUnansweredOnesGoBackToTheMenu) {
    // A stand-in menu that returns a scripted result on each visit and notes
    // the state string it was entered with.
    const std::vector<std::string> results = {"Main-MENU", "PARK", "GALERIA", "", "end"};
    std::vector<std::string> entered;
    Control::setAction("MAIN-MENU", [&] {
        entered.push_back(Control::where);
        return results[entered.size() - 1];
    });
    int mapVisits = 0;
    Control::setAction("mapa", [&] {
        ++mapVisits;
        return std::string("Main-Menu");
    });

    Control::start();
    EXPECT_EQ(Control::where, "MAIN-MENU");
    testing::internal::CaptureStdout();
    Control::mainLoop();
    const std::string out = testing::internal::GetCapturedStdout();

    // Mixed case selects the state and is kept as returned; every unanswered
    // state (no screen yet, no such state, nothing) is reported and leads back.
    EXPECT_EQ(entered, (std::vector<std::string>{"MAIN-MENU", "Main-MENU", "MAIN-MENU", "MAIN-MENU", "MAIN-MENU"}));
    EXPECT_EQ(Control::where, "end");
    EXPECT_EQ(mapVisits, 0);
    for (const char* state : {"\"PARK\"", "\"GALERIA\"", "\"\""}) EXPECT_NE(out.find(state), std::string::npos) << state;
}

// Nothing answers the main menu: reported, and the flow ends instead of
// going back to it for ever. A name that is no state is refused aloud.
TEST_F(ControlTest, AnUnansweredMainMenuEndsTheFlow) {
    int parkVisits = 0;
    EXPECT_TRUE(Control::setAction("park", [&] {
        ++parkVisits;
        return std::string("MAIN-MENU");
    }));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Control::setAction("PARKING", [] { return std::string("END"); }));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("\"PARKING\""), std::string::npos);

    Control::where = "PARK";
    testing::internal::CaptureStdout();
    Control::mainLoop();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(parkVisits, 1);
    EXPECT_EQ(Control::where, "END");
    EXPECT_NE(out.find("\"MAIN-MENU\""), std::string::npos);
}

// The real stand-in main menu on the headless backend: PLAY leads to
// "NEW-QUEST", which no screen answers yet, so the flow comes back to the menu,
// which now fades in from black; EXIT ends the flow.
TEST_F(ControlTest, MainMenuRunsTheFlowFromPlayBackToExit) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    testsupport::Restore keepBdir(bdir, dataDir());
    testsupport::Restore keepMenu(mainMenu);
    testsupport::Restore keepMouse(mouse);
    testsupport::Restore keepPointer(TMouse::_m);
    ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
    SetAspectResolution(1024, 768, 3);
    auto pointer = std::make_unique<TMouse>();
    mouse = pointer.get();
    testsupport::Restore keepPopUp(myPopUp);
    TMainMenu menu;
    menu.setup();
    mainMenu = &menu;
    TPopUp question;
    question.setup();
    myPopUp = &question;
    Control::setAction("MAIN-MENU", [&] { return menu.mainLoop(Control::showBegin); });
    ASSERT_FALSE(menu.Gui->getItem("PLAY")->isNull());

    std::vector<float> firstFade;  // the fade in the first frame of each visit
    int lastShowBegin = -1, stage = 0;
    Director director(*hb, [&](int) {
        if (Control::showBegin != lastShowBegin) {
            firstFade.push_back(menu.fade);
            lastShowBegin = Control::showBegin;
        }
        if (stage == 2 && question.alpha == 1 && question.dAlpha == 1) {
            hb->tapKey(platform::KEY_RETURN);  // yes to the quit question
            ++stage;
        }
        // The buttons answer once the opening show has ended.
        if (menu.fade != 0 || menu.dFade != 0 || menu.beginPer != 1) return;
        // PLAY on the first visit, EXIT on the second.
        if (stage != 1 - Control::showBegin) return;
        auto [x, y] = widgetPoint(*menu.Gui, stage == 0 ? "PLAY" : "EXIT");
        hb->click(x, y);
        ++stage;
    });
    testing::internal::CaptureStdout();
    start();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(Control::where, "END");
    EXPECT_EQ(stage, 3);
    EXPECT_EQ(Control::showBegin, 0);
    ASSERT_EQ(firstFade.size(), 2u);
    EXPECT_EQ(firstFade[0], 0.0f);  // first visit: no fade from black
    EXPECT_GT(firstFade[1], 0.9f);  // later visits come up out of black
    EXPECT_NE(out.find("\"NEW-QUEST\""), std::string::npos);
}

}  // namespace
