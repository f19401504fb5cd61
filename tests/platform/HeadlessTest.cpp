/*
 * Drives the headless backend through the public calls. present() advances a virtual clock by a
 * sixtieth of a second and consumes one scripted input frame, while processEvents() hands pending
 * key hits to the queries without consuming a frame. Scripts are filled as FrameInput lists, or
 * with tapKey, typeText and click, which spread a press and release over frames. The backend
 * records draw calls, dialogs, pointer state and graphics modes for the tests to read through hb.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"

using namespace platform;

namespace {

class HeadlessTest : public testing::Test {
protected:
    void SetUp() override { hb = &useHeadlessBackend(); }
    // Installing another backend after each test keeps this test's script and hooks, such as an
    // onPresent lambda that captures locals by reference, away from later tests.
    void TearDown() override { useHeadlessBackend(); }
    HeadlessBackend* hb = nullptr;
};

}  // namespace

// The first present adds 16 or 17 ms, yet 60 presents give exactly 1000 and 660 give 11000, so
// rounding never builds up; framesPresented counts 1 + 59 + 600.
TEST_F(HeadlessTest, ClockAdvancesASixtiethOfASecondPerPresent) {
    int32_t start = millisecs();
    present();
    int32_t one = millisecs() - start;
    EXPECT_TRUE(one == 16 || one == 17) << one;
    for (int i = 1; i < 60; ++i) present();
    EXPECT_EQ(millisecs() - start, 1000);
    for (int i = 0; i < 600; ++i) present();
    EXPECT_EQ(millisecs() - start, 11000);
    delay(250);
    EXPECT_EQ(millisecs() - start, 11250);
    EXPECT_EQ(hb->delayedMs, 250);
    // A negative delay adds nothing to the clock.
    delay(-5);
    EXPECT_EQ(millisecs() - start, 11250);
    EXPECT_EQ(hb->framesPresented, 660);
}

TEST_F(HeadlessTest, ClockWrapsLikeA32BitCounter) {
    // Five below the largest int32, one present of 16 or 17 ms carries millisecs() past it to a
    // negative value.
    hb->clockMs = 2147483647 - 5;
    present();
    EXPECT_LT(millisecs(), 0);
}

TEST_F(HeadlessTest, ScriptedKeysAndTypedCharacters) {
    // tapKey spreads press and release over two presents and the typed characters follow on the
    // third; Return, tapped last, gives both a key hit and character 13.
    hb->tapKey('A');
    hb->typeText(U"h\u00E9\u0141");
    hb->tapKey(KEY_RETURN);
    present();  // A goes down
    EXPECT_TRUE(keyDown('A'));
    processEvents();  // the next frame's system step hands the hit over
    EXPECT_EQ(keyHit('A'), 1);
    EXPECT_EQ(keyHit('A'), 0);  // the query reset it
    present();                  // A goes up
    EXPECT_FALSE(keyDown('A'));
    EXPECT_EQ(keyHit('A'), 0);
    present();  // typed text
    EXPECT_EQ(getChar(), 'h');
    // Characters come back as code points, so é is 0xE9 and Ł is 0x141, then 0 once none are left.
    EXPECT_EQ(getChar(), 0xE9);
    EXPECT_EQ(getChar(), 0x141);
    EXPECT_EQ(getChar(), 0);
    present();  // Return is a key and a character
    processEvents();
    EXPECT_EQ(keyHit(KEY_RETURN), 1);
    EXPECT_EQ(getChar(), 13);
    EXPECT_EQ(getChar(), 0);
}

// A press reaches the queries at the next system step (or, in a loop without
// one, the next present), so the system step's hot keys see it before any
// screen's own keys do; until queried, hits add up.
TEST_F(HeadlessTest, HitsReachTheSystemStepFirstAndAccumulateUntilQueried) {
    FrameInput f;
    // Codes 0, -1 and 300 are ignored; L, released in its own press frame, still counts a hit but
    // is not down, and the two frames' hits add up until the single query.
    f.keysDown = {'L', 0, -1, 300, KEY_LCONTROL};
    f.keysUp = {'L'};
    hb->script.push_back(f);
    hb->script.push_back(f);
    present();
    EXPECT_EQ(keyHit('L'), 0);  // shown frame over, next system step not yet
    processEvents();
    present();
    processEvents();
    EXPECT_EQ(keyHit('L'), 2);  // pressed in two frames, queried once
    EXPECT_FALSE(keyDown('L'));
    EXPECT_TRUE(keyDown(KEY_LCONTROL));
    EXPECT_FALSE(keyDown(KEY_RCONTROL));
    EXPECT_EQ(keyHit(0), 0);
    EXPECT_FALSE(keyDown(0));
    EXPECT_EQ(keyHit(300), 0);
    EXPECT_EQ(keyHit(-1), 0);

    // Without processEvents between presents, the first present's hit reaches keyHit only after
    // the second.
    hb->tapKey('M');
    present();
    present();  // a loop without a system step gets it a present later
    EXPECT_EQ(keyHit('M'), 1);
}

TEST_F(HeadlessTest, FlushKeysDropsHitsAndTypedCharacters) {
    hb->tapKey(KEY_ESCAPE);
    hb->typeText(U"abc");
    present();
    present();
    present();
    flushKeys();
    EXPECT_EQ(keyHit(KEY_ESCAPE), 0);
    EXPECT_EQ(getChar(), 0);
}

TEST_F(HeadlessTest, ScriptedClickMovesPressesAndReleases) {
    // The pointer moves on the first present, the button is down on the second and up on the
    // third, leaving one hit that the first query clears.
    hb->click(100, 200, MOUSE_RIGHT);
    present();
    EXPECT_FLOAT_EQ(mouseX(), 100);
    EXPECT_FLOAT_EQ(mouseY(), 200);
    EXPECT_FALSE(mouseDown(MOUSE_RIGHT));
    present();
    EXPECT_TRUE(mouseDown(MOUSE_RIGHT));
    EXPECT_FALSE(mouseDown(MOUSE_LEFT));
    present();
    EXPECT_FALSE(mouseDown(MOUSE_RIGHT));
    EXPECT_EQ(mouseHit(MOUSE_RIGHT), 1);
    EXPECT_EQ(mouseHit(MOUSE_RIGHT), 0);
    EXPECT_EQ(mouseHit(MOUSE_LEFT), 0);
    EXPECT_EQ(mouseHit(0), 0);
    EXPECT_EQ(mouseHit(9), 0);
    moveMouse(5, 6);
    EXPECT_FLOAT_EQ(mouseX(), 5);
    EXPECT_FLOAT_EQ(mouseY(), 6);
}

TEST_F(HeadlessTest, FlushMouseBlocksAHeldButtonUntilItIsPressedAgain) {
    FrameInput down;
    down.buttonsDown = {MOUSE_LEFT};
    FrameInput up;
    up.buttonsUp = {MOUSE_LEFT};
    // Down, empty, up, down: after flushMouse the held button reads as up and gives no hit until
    // the fresh press of the fourth frame.
    hb->script = {down, {}, up, down};
    present();
    EXPECT_TRUE(mouseDown(MOUSE_LEFT));
    flushMouse();
    EXPECT_EQ(mouseHit(MOUSE_LEFT), 0);
    EXPECT_FALSE(mouseDown(MOUSE_LEFT));
    present();  // still held, still blocked
    EXPECT_FALSE(mouseDown(MOUSE_LEFT));
    present();  // released
    EXPECT_FALSE(mouseDown(MOUSE_LEFT));
    EXPECT_EQ(mouseHit(MOUSE_LEFT), 0);
    present();  // pressed again
    EXPECT_TRUE(mouseDown(MOUSE_LEFT));
    EXPECT_EQ(mouseHit(MOUSE_LEFT), 1);
}

TEST_F(HeadlessTest, QuitSuspendAndThePresentHook) {
    FrameInput suspend;
    suspend.suspend = 1;
    FrameInput resume;
    resume.suspend = 0;
    // The empty middle frame leaves the app suspended, and processEvents does not take the resume
    // frame, so the third present still gets it.
    hb->script = {suspend, {}, resume};
    int hooks = 0;
    // The hook runs after framesPresented has been counted, so on the nth call the counter equals
    // n.
    hb->onPresent = [&](HeadlessBackend& b) {
        ++hooks;
        EXPECT_EQ(b.framesPresented, hooks);
    };
    hb->quitAfterFrames = 4;
    present();
    EXPECT_TRUE(appSuspended());
    present();
    EXPECT_TRUE(appSuspended());
    processEvents();  // polling alone consumes no scripted frame
    EXPECT_TRUE(appSuspended());
    present();
    EXPECT_FALSE(appSuspended());
    EXPECT_FALSE(appQuitRequested());
    present();
    EXPECT_TRUE(appQuitRequested());
    EXPECT_EQ(hooks, 4);

    HeadlessBackend& fresh = useHeadlessBackend();
    FrameInput quit;
    quit.quit = true;
    fresh.script.push_back(quit);
    EXPECT_FALSE(appQuitRequested());
    present();
    EXPECT_TRUE(appQuitRequested());
}

TEST_F(HeadlessTest, GraphicsModesFailAsConfigured) {
    // Only 1024 by 768 is refused, whatever its depth; zero or negative sizes fail too, and
    // failModes refuses every mode.
    hb->failSizes = {{1024, 768}};
    struct Case {
        int w, h, depth;
        bool opens;
    };
    const Case cases[] = {{1024, 768, 32, false}, {800, 600, 0, true}, {0, 0, 0, false}, {-1, 600, 0, false},
                          {1280, 1024, 32, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(hb->openGraphics(c.w, c.h, c.depth, 60), c.opens) << c.w << "x" << c.h;
        if (c.opens) {
            EXPECT_TRUE(hb->graphicsOpen());
            EXPECT_EQ(hb->graphicsWidth(), c.w);
            EXPECT_EQ(hb->graphicsHeight(), c.h);
        }
    }
    hb->failModes = true;
    EXPECT_FALSE(hb->openGraphics(800, 600, 0, 60));
    hb->closeGraphics();
    EXPECT_FALSE(hb->graphicsOpen());
}

TEST_F(HeadlessTest, GrabGivesAnImageOfTheAskedSize) {
    // Corner pixels are 0; zero width or negative height gives null.
    ImagePtr img = hb->grab(10, 20, 30, 40);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->width(), 30);
    EXPECT_EQ(img->height(), 40);
    ASSERT_EQ(img->frames(), 1);
    EXPECT_EQ(img->cells[0].pixel(0, 0), 0u);
    EXPECT_EQ(img->cells[0].pixel(29, 39), 0u);
    EXPECT_EQ(hb->grab(0, 0, 0, 10), nullptr);
    EXPECT_EQ(hb->grab(0, 0, 10, -1), nullptr);
}

// present moves the frame's calls to lastFrameCalls, and a present with nothing drawn leaves that
// list empty.
TEST_F(HeadlessTest, DrawCallsOfAFrameAreKeptUntilTheNextPresent) {
    drawRect(1, 2, 3, 4);
    drawLine(0, 0, 10, 10);
    ASSERT_EQ(hb->frameCalls.size(), 2u);
    EXPECT_EQ(hb->frameCalls[0].kind, DrawCall::Rect);
    EXPECT_FLOAT_EQ(hb->frameCalls[0].w, 3);
    EXPECT_EQ(hb->frameCalls[1].kind, DrawCall::Line);
    present();
    EXPECT_TRUE(hb->frameCalls.empty());
    ASSERT_EQ(hb->lastFrameCalls.size(), 2u);
    EXPECT_EQ(hb->lastFrameCalls[0].kind, DrawCall::Rect);
    present();
    EXPECT_TRUE(hb->lastFrameCalls.empty());
}

TEST_F(HeadlessTest, DialogsAreRecordedAndNeverBlock) {
    testing::internal::CaptureStdout();
    notice("NO CHIP FILE : gfx/chips/x.png");
    hb->confirmAnswer = false;
    // confirm returns the backend's confirmAnswer, false here, not the true passed in; both
    // messages are also echoed to stdout.
    bool answer = confirm("Save without creators?", true);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(answer);
    ASSERT_EQ(hb->notices.size(), 1u);
    EXPECT_EQ(hb->notices[0], "NO CHIP FILE : gfx/chips/x.png");
    ASSERT_EQ(hb->confirms.size(), 1u);
    EXPECT_NE(out.find("NO CHIP FILE : gfx/chips/x.png"), std::string::npos);
    EXPECT_NE(out.find("Save without creators?"), std::string::npos);
}

TEST_F(HeadlessTest, PointerVisibility) {
    hidePointer();
    EXPECT_FALSE(hb->pointerVisible);
    showPointer();
    EXPECT_TRUE(hb->pointerVisible);
}

namespace {
// The path is built in the parent and captured, so the EXPECT_EXIT child writes the file the
// parent then counts.
std::string hookLog() { return "/tmp/emberwick-exit-hook-" + std::to_string(::getpid()) + ".txt"; }

int countLines(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "r");
    // A missing file counts as zero lines, so a hook that never ran fails the count of one.
    if (!f) return 0;
    int n = 0;
    for (int c; (c = std::fgetc(f)) != EOF;)
        if (c == '\n') ++n;
    std::fclose(f);
    return n;
}

void appendLine(const std::string& path) {
    // Appending means a hook run twice would leave two lines.
    FILE* f = std::fopen(path.c_str(), "a");
    std::fputs("hook\n", f);
    std::fclose(f);
}
}  // namespace

TEST(ExitHook, RunsOnceWhenTheProgramEnds) {
    struct Case {
        const char* how;
        bool viaEndProgram;
        int status;
    };
    const Case cases[] = {{"endProgram", true, 3}, {"return from main (std::exit)", false, 0}};
    for (const Case& c : cases) {
        const std::string log = hookLog();
        // Removing the log first keeps an earlier case's line out of this count.
        std::remove(log.c_str());
        // In a child that must exit with c.status, the hook must have run exactly once, whether
        // the child ends through endProgram or std::exit.
        EXPECT_EXIT(
            {
                setExitHook([log] { appendLine(log); });
                if (c.viaEndProgram) endProgram(c.status);
                std::exit(c.status);
            },
            testing::ExitedWithCode(c.status), "")
            << c.how;
        EXPECT_EQ(countLines(log), 1) << c.how;
        std::remove(log.c_str());
    }
}
