// The options window on the headless backend, driven by scripted input while
// its own loop runs.
#include <memory>
#include <set>

#include "StartupTestSupport.h"
#include "framework/DeltaTime.h"
#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "platform/Input.h"
#include "support/Restore.h"

namespace {

using namespace startuptest;

class OptionsWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60.0f);
        bdir = dataDir();
        home = scratch("options");
        myDocsFolder = home.string();
        fs::create_directories(home / "Data");
        opts = std::make_unique<TOptions>();
        options = opts.get();
        pointer = std::make_unique<TMouse>();
        mouse = pointer.get();
        loadGameCursors(*mouse, bdir);
        opts->fullScreen = 0;  // a 1024 x 768 window: pointer and area coordinates agree
        opts->openScreen();
        opts->setup();
        ASSERT_FALSE(opts->Gui->getItem("ok")->isNull());
    }
    void TearDown() override {
        if (!hb) return;
        fs::remove_all(home);
    }

    // Opens the window over `caller`; `step` is asked for input whenever the
    // previous input has been consumed.
    std::string run(TEkran* caller, const std::function<void(int)>& step) {
        // Input left over from an earlier opening (an Esc queued just as a
        // button closed it) must not reach this one.
        platform::flushKeys();
        platform::flushMouse();
        Director d(*hb, step);
        deltaUpdate();  // so the first frame's delta does not hold the time before it
        std::string r = opts->mainLoop(caller);
        frames = d.frames();
        return r;
    }

    // Once the window is fully shown: the given input, then Esc.
    std::function<void(int)> thenClose(std::function<void()> input) {
        auto stage = std::make_shared<int>(0);
        return [this, stage, input](int) {
            if (opts->alpha != 1 || opts->dAlpha != 1) return;
            if ((*stage)++ == 0) input();
            else hb->tapKey(platform::KEY_ESCAPE);
        };
    }

    void clickWidget(const std::string& id) {
        auto [x, y] = widgetPoint(*opts->Gui, id);

        hb->click(x, y);
    }

    platform::HeadlessBackend* hb = nullptr;
    // Put back whatever way the test ends, after the objects below are gone.
    testsupport::Restore<std::string> keepBdir{bdir};
    testsupport::Restore<std::string> keepDocs{myDocsFolder};
    testsupport::Restore<TOptions*> keepOptions{options};
    testsupport::Restore<TMouse*> keepMouse{mouse};
    testsupport::Restore<TMouse*> keepPointer{TMouse::_m};
    std::unique_ptr<TOptions> opts;
    std::unique_ptr<TMouse> pointer;
    fs::path home;
    int frames = 0;
    TEkran menu;   // a calling screen that is not the level screen
    TEkran level;  // one that is
};

TEST_F(OptionsWindowTest, ClickOnABarSetsItsVolume) {
    struct Case { int x, y; float music, sound; };
    const float start = -1;  // unchanged
    const Case cases[] = {
        {350, 297, 0.0f, start},           {673, 297, 1.0f, start},
        {511, 297, 161.0f / 323, start},   {511, 284, 161.0f / 323, start},  // top edge included
        {511, 314, 161.0f / 323, start},   {511, 378, start, 161.0f / 323},  // bottom edges included
        {511, 320, start, start},          {349, 297, start, start},         // between the bars; left of them
        {600, 361, start, 250.0f / 323},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "click at " << c.x << "," << c.y);
        opts->musicVol = 0.3f;
        opts->soundVol = 0.5f;
        EXPECT_EQ(run(&menu, thenClose([&] { hb->click(c.x, c.y); })), "");
        EXPECT_FLOAT_EQ(opts->musicVol, c.music == start ? 0.3f : c.music);
        EXPECT_FLOAT_EQ(opts->soundVol, c.sound == start ? 0.5f : c.sound);
    }
}

TEST_F(OptionsWindowTest, DraggedKnobFollowsThePointerAndStaysInRange) {
    opts->musicVol = 0.3f;
    std::string r = run(&menu, thenClose([&] {
        platform::FrameInput f;
        f.movePointer = true;
        f.pointerX = 511;
        f.pointerY = 297;
        hb->script.push_back(f);
        f = {};
        f.buttonsDown = {platform::MOUSE_LEFT};
        hb->script.push_back(f);
        for (float x : {900.0f, 400.0f, 200.0f}) {  // off the bar's ends and back: the drag holds
            f = {};
            f.movePointer = true;
            f.pointerX = x;
            f.pointerY = 420;  // well below the bar
            hb->script.push_back(f);
            hb->idle(1);
        }
        f = {};
        f.buttonsUp = {platform::MOUSE_LEFT};
        hb->script.push_back(f);
        hb->idle(1);
        f = {};
        f.movePointer = true;
        f.pointerX = 600;
        f.pointerY = 420;  // released: moving no longer drags
        hb->script.push_back(f);
        hb->idle(1);
    }));
    EXPECT_EQ(r, "");
    EXPECT_FLOAT_EQ(opts->musicVol, 0.0f);  // the last dragged place, 200, clamps to 0
    EXPECT_EQ(opts->holdedMusic, 0);
}

TEST_F(OptionsWindowTest, PressBesideTheBarsNeverMovesAKnob) {
    opts->musicVol = 0.3f;
    run(&menu, thenClose([&] {
        platform::FrameInput f;
        f.movePointer = true;
        f.pointerX = 200;
        f.pointerY = 290;
        hb->script.push_back(f);
        f = {};
        f.buttonsDown = {platform::MOUSE_LEFT};
        hb->script.push_back(f);
        f = {};
        f.movePointer = true;
        f.pointerX = 511;
        f.pointerY = 297;  // dragged onto the music bar, still held
        hb->script.push_back(f);
        hb->idle(2);
        f = {};
        f.buttonsUp = {platform::MOUSE_LEFT};
        hb->script.push_back(f);
        hb->idle(1);
    }));
    EXPECT_FLOAT_EQ(opts->musicVol, 0.3f);
    // A new press on the bar moves it.
    run(&menu, thenClose([&] { hb->click(511, 297); }));
    EXPECT_FLOAT_EQ(opts->musicVol, 161.0f / 323);
}

TEST_F(OptionsWindowTest, RightButtonMovesTheKnobOnlyInsideTheBar) {
    opts->soundVol = 0.5f;
    run(&menu, thenClose([&] {
        platform::FrameInput f;
        f.movePointer = true;
        f.pointerX = 400;
        f.pointerY = 361;
        hb->script.push_back(f);
        f = {};
        f.buttonsDown = {platform::MOUSE_RIGHT};
        hb->script.push_back(f);
        for (float x : {450.0f, 700.0f}) {  // 700 is past the bar's right end
            f = {};
            f.movePointer = true;
            f.pointerX = x;
            f.pointerY = 361;
            hb->script.push_back(f);
            hb->idle(1);
        }
        f = {};
        f.buttonsUp = {platform::MOUSE_RIGHT};
        hb->script.push_back(f);
        hb->idle(1);
    }));
    EXPECT_FLOAT_EQ(opts->soundVol, 100.0f / 323);  // the last place inside the bar
    EXPECT_EQ(opts->holdedSound, 0);
}

TEST_F(OptionsWindowTest, PlusAndMinusStepAndClamp) {
    struct Case { const char* id; float music, sound, musicAfter, soundAfter; };
    const Case cases[] = {
        {"plus1", 1.0f, 0.5f, 1.0f, 0.5f},  {"minus1", 0.3f, 0.5f, 0.25f, 0.5f},
        {"plus2", 0.3f, 0.5f, 0.3f, 0.55f}, {"minus2", 0.3f, 0.02f, 0.3f, 0.0f},
        {"plus1", 1.7f, 0.5f, 1.0f, 0.5f},  // a stored value above 1 is clamped on the first step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        opts->musicVol = c.music;
        opts->soundVol = c.sound;
        run(&menu, thenClose([&] { clickWidget(c.id); }));
        EXPECT_FLOAT_EQ(opts->musicVol, c.musicAfter);
        EXPECT_FLOAT_EQ(opts->soundVol, c.soundAfter);
    }
}

TEST_F(OptionsWindowTest, CallingScreenDecidesTheButtonsAndTheResult) {
    TOptions::levelScreen = &level;
    struct Case { TEkran* caller; const char* click; const char* result; int credits, levelButtons; };
    const Case cases[] = {
        {&menu, "ok", "", 1, 0},
        {&menu, "restart", "", 1, 0},  // hidden over the menu: the click closes nothing, Esc does
        {&level, "restart", "RESTART", 0, 1},
        {&level, "mainMenu", "MAIN-MENU", 0, 1},
        {&level, "ok", "", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.click) + (c.caller == &level ? " over the level" : " over the menu"));
        EXPECT_EQ(run(c.caller, thenClose([&] { clickWidget(c.click); })), c.result);
        EXPECT_EQ(opts->Gui->getItem("credits")->_v, c.credits);
        EXPECT_EQ(opts->Gui->getItem("restart")->_v, c.levelButtons);
        EXPECT_EQ(opts->Gui->getItem("mainMenu")->_v, c.levelButtons);
        EXPECT_EQ(opts->ekran, c.caller);
    }
    TOptions::levelScreen = nullptr;
}

// Every button the window shows, over the menu or over a level, is one whose
// click the window answers: no button that looks clickable and does nothing.
TEST_F(OptionsWindowTest, EveryShownButtonDoesSomething) {
    const std::set<std::string> answered = {"ON", "OFF", "ONW", "OFFW", "ONC", "OFFC", "PLUS1", "PLUS2",
                                            "MINUS1", "MINUS2", "OK", "CREDITS", "RESTART", "MAINMENU"};
    TOptions::levelScreen = &level;
    for (TEkran* caller : {static_cast<TEkran*>(&menu), static_cast<TEkran*>(&level)}) {
        SCOPED_TRACE(caller == &level ? "over the level" : "over the menu");
        run(caller, thenClose([] {}));
        int shown = 0;
        for (const auto& w : opts->Gui->_listaObiektow) {
            if (!w || w->_class != RGM_button || !w->_v || !w->_a) continue;
            ++shown;
            EXPECT_TRUE(answered.count(upperText(w->_id))) << w->_id << " is shown and clickable";
        }
        EXPECT_GE(shown, 8);
    }
    TOptions::levelScreen = nullptr;
}

TEST_F(OptionsWindowTest, EscDuringTheFadeInClosesOnceFullyShown) {
    int firstShown = -1, closing = -1;
    hb->tapKey(platform::KEY_ESCAPE);  // pressed in the first frame, while the window is still clear
    int frame = 0;
    hb->onPresent = [&](platform::HeadlessBackend&) {
        ++frame;
        if (frame > 500) throw std::runtime_error("the window did not close");
        if (firstShown < 0 && opts->alpha == 1) firstShown = frame;
        if (closing < 0 && opts->dAlpha == 0) closing = frame;
    };
    deltaUpdate();
    std::string r = opts->mainLoop(&menu);
    hb->onPresent = nullptr;
    EXPECT_EQ(r, "");
    EXPECT_GT(firstShown, 5);            // it did fade in
    // The pending Esc acted in the first fully shown frame (its closing is seen
    // at the next present).
    EXPECT_EQ(closing, firstShown + 1);
    EXPECT_EQ(opts->alpha, 0.0f);
}

TEST_F(OptionsWindowTest, PointerStylesByKeyAndClickAreSavedOnClose) {
    run(&menu, thenClose([&] { hb->tapKey('3'); }));
    EXPECT_EQ(opts->actCursorN, 2);
    ASSERT_TRUE(mouse->cur);
    EXPECT_EQ(mouse->cur->_id, "paw2");
    auto saved = loadRCMFile(TOptions::settingsPath());
    EXPECT_EQ(saved->getFloat("settings::actCursorN"), 2.0f);

    run(&menu, thenClose([&] { hb->click(545 + 45 * 1 + 17, 470); }));  // the second preview
    EXPECT_EQ(opts->actCursorN, 1);
    EXPECT_EQ(mouse->cur->_id, "paw1");
    EXPECT_EQ(opts->overCursor, 1);
}

TEST_F(OptionsWindowTest, SwitchesActAtOnce) {
    // Game pointer: off -> on hides the system pointer and draws the game's.
    opts->customCursor = 0;
    opts->setupMouse();
    run(&menu, thenClose([&] { clickWidget("offC"); }));
    EXPECT_EQ(opts->customCursor, 1);
    EXPECT_EQ(mouse->_v, 1);
    EXPECT_FALSE(hb->pointerVisible);
    EXPECT_EQ(opts->Gui->getItem("onC")->_v, 1);
    EXPECT_EQ(opts->Gui->getItem("offC")->_v, 0);

    // Full screen: the display is reopened at the desktop size at once.
    ASSERT_EQ(platform::graphicsWidth(), 1024);
    run(&menu, thenClose([&] { clickWidget("off"); }));
    EXPECT_EQ(opts->fullScreen, 1);
    EXPECT_EQ(platform::graphicsWidth(), hb->desktopW);
    EXPECT_EQ(opts->Gui->getItem("on")->_v, 1);
    EXPECT_EQ(opts->Gui->getItem("off")->_v, 0);
    // The wide-screen widgets are never offered.
    for (const char* id : {"onW", "offW", "wideScreen1", "wideScreen2"}) EXPECT_EQ(opts->Gui->getItem(id)->_v, 0) << id;
    auto saved = loadRCMFile(TOptions::settingsPath());
    EXPECT_EQ(saved->getFloat("settings::fullScreen"), 1.0f);
    EXPECT_EQ(saved->getFloat("settings::customCursor"), 1.0f);

    // Back to a window: in full screen the area sits between bands, so the
    // pointer is placed through them.
    run(&menu, thenClose([&] {
        auto [x, y] = widgetPoint(*opts->Gui, "on");
        hb->click(x + aspectState().originX, y + aspectState().originY);
    }));
    EXPECT_EQ(opts->fullScreen, 0);
    EXPECT_EQ(platform::graphicsWidth(), 1024);
}

}  // namespace
