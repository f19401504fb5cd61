/*
 * Tests the per-frame system layer on a headless backend. It covers the present that draws the
 * pointer and masks everything outside the 1024 by 768 area, the pause loop entered on suspend,
 * hot keys, and pointer and clock polling. It also covers the ways the program ends. The fixture
 * swaps out the global system hooks and cheat mode for each test and puts them back afterwards.
 * Program-ending cases run in gtest death-test children, where the exit hook prints a marker and
 * exit code 3 reports that the step returned.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/data/Fonts.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "support/ScreenFixture.h"
#include "support/TestData.h"

namespace {

using testsupport::kData;

class SystemTest : public testsupport::ScreenFixture {
protected:
    // SystemHooks is global, so each test starts with empty hooks and cheat mode off; TearDown
    // restores the saved copy so hooks a test installs do not reach later tests.
    void SetUp() override {
        ScreenFixture::SetUp();
        savedHooks = systemHooks;
        systemHooks = SystemHooks{};
        cheatsMode = 0;
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        systemHooks = savedHooks;
        cheatsMode = 0;
    }
    SystemHooks savedHooks;
};

// Counters bumped by the hook lambdas in the hot-key test; they live at namespace scope so those
// lambdas need no captures.
int saves = 0;
int switches = 0;

TEST_F(SystemTest, PresentDrawsThePointerThenMasksOutsideTheArea) {
    m.loadCursor("paw0", kData + "gfx/gui/cursor0.png", 1, 1, 1, 0);
    hb->movePointer(700, 300);
    m.update();
    // Clearing the calls first means that afterwards frameCalls holds only what the present
    // started for the next frame.
    hb->frameCalls.clear();
    // Expected calls: the cursor image, then four opaque black rectangles in area coordinates
    // framing the area. They are a top band over y -200..0, a left band over x -200..0, a bottom
    // band from y 768 and a right band from x 1024. Each is 200 thick and 2000 or 1400 long, so
    // together they cover whatever of the window lies beyond the area.
    myFlip(0, 1);
    const auto& calls = hb->lastFrameCalls;
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, platform::DrawCall::Image);
    struct R {
        float x, y, w, h;
    };
    const R mask[] = {{-200, -200, 2000, 200}, {-200, 0, 200, 1400}, {0, 768, 2000, 200}, {1024, 0, 200, 1400}};
    for (int i = 0; i < 4; ++i) {
        const auto& c = calls[1 + i];
        EXPECT_EQ(c.kind, platform::DrawCall::Rect);
        EXPECT_FLOAT_EQ(c.x, mask[i].x);
        EXPECT_FLOAT_EQ(c.y, mask[i].y);
        EXPECT_FLOAT_EQ(c.w, mask[i].w);
        EXPECT_FLOAT_EQ(c.h, mask[i].h);
        EXPECT_EQ(c.state.r, 0);
        EXPECT_FLOAT_EQ(c.state.alpha, 1);
        EXPECT_FLOAT_EQ(c.state.originX, aspectState().originX);  // area coordinates
    }
    // The mask is drawn in black, but the present leaves the draw colour white again.
    EXPECT_EQ(platform::drawState().r, 255);
    // The next frame starts with black bands and a cleared area, clipped to it.
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    EXPECT_EQ(hb->frameCalls[0].kind, platform::DrawCall::Clear);
    EXPECT_EQ(hb->frameCalls[0].state.clearR, 0);
    // viewX 170 and viewW 1024 show the clip rectangle set to the area inside the window.
    EXPECT_EQ(platform::drawState().viewX, 170);
    EXPECT_EQ(platform::drawState().viewW, 1024);

    myFlip(0, 0);  // the partner screens' present: no pointer
    ASSERT_EQ(hb->lastFrameCalls.size(), 5u);  // the clear and the mask
    EXPECT_EQ(hb->lastFrameCalls[1].kind, platform::DrawCall::Rect);
}

TEST_F(SystemTest, SuspendShowsTheFrozenDimmedFrameWithThePauseText) {
    pauseFont = FMLoadImageFont(kData + "gfx/fonts/Zavur.ttf", 72);
    ASSERT_TRUE(pauseFont);
    pauseTxt = "Paused";
    platform::FrameInput suspend;
    suspend.suspend = 1;
    hb->script.push_back(suspend);  // applied by the next present
    hb->idle(4);
    platform::FrameInput resume;
    resume.suspend = 0;
    hb->script.push_back(resume);
    hb->input.pressKey('X');
    int pauseFrames = 0;
    std::vector<platform::DrawCall> pauseFrame;
    // Runs after each present; a frame containing a Text call counts as a pause frame, and the
    // last such frame is kept for the layout checks below.
    hb->onPresent = [&](platform::HeadlessBackend& b) {
        for (const auto& c : b.lastFrameCalls)
            if (c.kind == platform::DrawCall::Text) {
                ++pauseFrames;
                pauseFrame = b.lastFrameCalls;
                break;
            }
    };
    testing::internal::CaptureStdout();
    int before = hb->framesPresented;
    // With no-pause 0 the scripted suspend takes this call into the pause loop, which returns only
    // after the scripted resume.
    myFlip(0, 1);
    std::string out = testing::internal::GetCapturedStdout();
    hb->onPresent = nullptr;

    EXPECT_NE(out.find("exit suspend loop"), std::string::npos);
    EXPECT_EQ(pauseFrames, 5);  // every frame while suspended, and the one that saw the return
    EXPECT_EQ(hb->framesPresented - before, 1 + 5 + 3);
    EXPECT_EQ(platform::keyHit('X'), 0);  // keys pending at the pause are dropped
    EXPECT_NEAR(delta, 0, 0.01f);         // nothing jumps after the return

    // snapshot, dimming rectangle, shadow, text (after the clears)
    std::erase_if(pauseFrame, [](const platform::DrawCall& c) { return c.kind == platform::DrawCall::Clear; });
    ASSERT_EQ(pauseFrame.size(), 4u);
    const auto& snap = pauseFrame[0];
    EXPECT_EQ(snap.kind, platform::DrawCall::Image);
    // The frozen snapshot is centred at 512, 384, the middle of the 1024 by 768 area, and scaled
    // so its drawn width equals the virtual width.
    EXPECT_FLOAT_EQ(snap.x, 512);
    EXPECT_FLOAT_EQ(snap.y, 384);
    EXPECT_NEAR(snap.state.scaleX * snap.image->width(), platform::virtualWidth(), 0.5f);
    const auto& dim = pauseFrame[1];
    EXPECT_EQ(dim.kind, platform::DrawCall::Rect);
    EXPECT_FLOAT_EQ(dim.state.alpha, 0.5f);
    EXPECT_EQ(dim.state.r, 0);
    // Worked layout: with h as half the text width, the white text stands at (512 - h, 320) and
    // its black shadow 4 pixels right and down at (516 - h, 324).
    int half = pauseFont->width("Paused") / 2;
    EXPECT_EQ(pauseFrame[2].text, "Paused");
    EXPECT_FLOAT_EQ(pauseFrame[2].x, static_cast<float>(516 - half));
    EXPECT_FLOAT_EQ(pauseFrame[2].y, 324);
    EXPECT_EQ(pauseFrame[2].state.r, 0);
    EXPECT_FLOAT_EQ(pauseFrame[3].x, static_cast<float>(512 - half));
    EXPECT_FLOAT_EQ(pauseFrame[3].y, 320);
    EXPECT_EQ(pauseFrame[3].state.r, 255);
    EXPECT_FLOAT_EQ(pauseFrame[3].state.alpha, 1);

    // With no-pause set, a suspended application is not paused.
    hb->input.suspended = true;
    before = hb->framesPresented;
    myFlip(1, 1);
    EXPECT_EQ(hb->framesPresented - before, 1);
    hb->input.suspended = false;
}

TEST_F(SystemTest, HotKeysNeedTheirModifierAndLeavePlainKeysToTheScreen) {
    saves = 0;
    switches = 0;
    // The hooks only count, so each case can check which action the step fired.
    systemHooks.saveAll = [] { ++saves; };
    systemHooks.switchScreen = [] { ++switches; };
    struct Case {
        std::vector<int> held;
        int key;
        int saves, switches;
        int leftForScreen;  // the key's hit still there after the step
    };
    // Command+Q saves and Command+F switches screens, and each consumes its key hit. Without
    // Command, or with Alt instead, the same keys fire nothing and their hits stay for the screen.
    const Case cases[] = {
        {{platform::KEY_LCOMMAND}, 'Q', 1, 0, 0},
        {{platform::KEY_LCOMMAND}, 'F', 0, 1, 0},
        {{}, 'Q', 0, 0, 1},
        {{}, 'F', 0, 0, 1},
        {{}, platform::KEY_ESCAPE, 0, 0, 1},  // Esc without cheat mode is the screen's
        {{platform::KEY_LALT}, 'Q', 0, 0, 1},
    };
    for (const auto& c : cases) {
        saves = switches = 0;
        for (int k : c.held) hb->input.pressKey(k);
        hb->input.pressKey(c.key);
        _updateSystem(0);
        EXPECT_EQ(saves, c.saves) << c.key;
        EXPECT_EQ(switches, c.switches) << c.key;
        EXPECT_EQ(platform::keyHit(c.key), c.leftForScreen) << c.key;
        for (int k : c.held) hb->input.releaseKey(k);
        hb->input.releaseKey(c.key);
        // Drops hits still pending so the next case starts with no keys.
        platform::flushKeys();
    }
    EXPECT_EQ(ende(), 0);
}

TEST_F(SystemTest, SystemStepPollsThePointerAndTheClock) {
    // The pointer is 20 pixels right of the area's left edge at 170.667 in window coordinates, so
    // the mouse state reads x 20.
    hb->movePointer(170.667f + 20, 30);
    hb->input.pressMouse(platform::MOUSE_RIGHT);
    for (int i = 0; i < 100; ++i) deltaUpdate();
    // 50 ms is three frames of 1000/60 ms each, hence the expected delta of 3.0; the hundred
    // deltaUpdate calls all run before this measured frame.
    hb->delay(50);  // a 50 ms frame
    _updateSystem(0);
    EXPECT_EQ(m.x, 20);
    EXPECT_EQ(m.leftPressed, 1);
    EXPECT_NEAR(delta, 3.0f, 0.01f);
}

// Runs inside a death-test child: it selects the headless backend, opens graphics, installs an
// exit hook that prints the marker, applies the given input and runs one system step. If the step
// returns, "still running" and exit code 3 tell the test the program was not ended.
void endsTheProgram(std::function<void(platform::HeadlessBackend&)> input) {
    platform::HeadlessBackend& b = platform::useHeadlessBackend();
    platform::openGraphics(1024, 768, 0);
    platform::setExitHook([] { fprintf(stderr, "saved on exit\n"); });
    input(b);
    _updateSystem(0);
    fprintf(stderr, "still running\n");
    std::_Exit(3);
}

// Alt+F4, a close request and Esc in cheat mode each end the program with code 0 through the exit
// hook; F4 without Alt leaves it running.
TEST_F(SystemTest, QuitKeysEndTheProgramThroughTheExitHook) {
    EXPECT_EXIT(endsTheProgram([](platform::HeadlessBackend& b) {
                    b.input.pressKey(platform::KEY_LALT);
                    b.input.pressKey(platform::KEY_F4);
                }),
                testing::ExitedWithCode(0), "saved on exit");
    EXPECT_EXIT(endsTheProgram([](platform::HeadlessBackend& b) { b.input.quitRequested = true; }),
                testing::ExitedWithCode(0), "saved on exit");
    EXPECT_EXIT(endsTheProgram([](platform::HeadlessBackend& b) {
                    cheatsMode = 1;
                    b.input.pressKey(platform::KEY_ESCAPE);
                }),
                testing::ExitedWithCode(0), "saved on exit");
    EXPECT_EXIT(endsTheProgram([](platform::HeadlessBackend& b) { b.input.pressKey(platform::KEY_F4); }),
                testing::ExitedWithCode(3), "still running");
}

// A quit signal is a quit request: the next system step ends the program
// through the exit hook (which saves) instead of the signal killing it unsaved.
TEST_F(SystemTest, QuitSignalsEndTheProgramThroughTheExitHook) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        EXPECT_EXIT(endsTheProgram([sig](platform::HeadlessBackend&) {
                        // Installing catchQuitSignals in the child before raising turns the signal
                        // into a quit request instead of the default action that terminates the
                        // process.
                        platform::catchQuitSignals();
                        std::raise(sig);
                    }),
                    testing::ExitedWithCode(0), "saved on exit");
    }
}

// While the game is paused in the background, a close request (or a quit
// signal) ends it at once through the exit hook.
TEST_F(SystemTest, AQuitWhilePausedEndsTheProgramThroughTheExitHook) {
    auto pausedThenQuit = [](bool signal) {
        platform::HeadlessBackend& b = platform::useHeadlessBackend();
        platform::openGraphics(1024, 768, 0);
        platform::setExitHook([] { fprintf(stderr, "saved on exit\n"); });
        platform::FrameInput suspend;
        suspend.suspend = 1;
        b.script.push_back(suspend);
        b.idle(5);
        // Runs after each present. The fourth present injects the quit while the loop is paused.
        // Past 200 presents the child exits with code 3, so a pause that never ends fails instead
        // of hanging.
        b.onPresent = [signal](platform::HeadlessBackend& hb) {
            if (hb.framesPresented > 200) {
                fprintf(stderr, "still paused\n");
                std::_Exit(3);
            }
            if (hb.framesPresented != 4) return;
            if (signal) {
                platform::catchQuitSignals();
                std::raise(SIGTERM);
            } else {
                hb.input.quitRequested = true;
            }
        };
        for (int i = 0; i < 30; ++i) myFlip(0, 1);  // stays in the pause loop: never resumed
        fprintf(stderr, "still running\n");
        std::_Exit(3);
    };
    EXPECT_EXIT(pausedThenQuit(false), testing::ExitedWithCode(0), "saved on exit");
    EXPECT_EXIT(pausedThenQuit(true), testing::ExitedWithCode(0), "saved on exit");
}

}  // namespace
