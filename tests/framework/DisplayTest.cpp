/*
 * Checks how a fixed 1024 x 768 play area is fitted into windows of other shapes. The virtual
 * screen grows along one axis so that the scale stays even, and the area is centred with bands on
 * either side. Pointer positions, clears and viewports are then translated through that origin.
 * Each test opens a window on the headless backend, calls SetAspectResolution or AspectCls, and
 * reads the result back from aspectState and platform::drawState. The last tests drive
 * openScreenModes and openScreenASPECT through refused sizes and modes, to check the order in
 * which window sizes are tried and what happens when none opens.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/Display.h"
#include "framework/Mouse.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"

namespace {

// One window size and the letterbox it must produce: the virtual screen size, the area's origin on
// it, and the integer viewport offset, which is that origin cut to a whole pixel.
struct LetterboxCase {
    int realW, realH;
    float virtW, virtH;
    float originX, originY;
    int viewX, viewY;
};

// Each test starts on a fresh headless backend; hb is kept to move the pointer and to read the
// draw calls it records.
class DisplayTest : public testing::Test {
protected:
    void SetUp() override { hb = &platform::useHeadlessBackend(); }
    platform::HeadlessBackend* hb = nullptr;
};

TEST_F(DisplayTest, LetterboxFitsTheAreaIntoEveryWindowShape) {
    // Worked example for 1280 x 800: the height decides, so the virtual width is 1280 * 768 / 800
    // = 1228.8, each band is (1228.8 - 1024) / 2 = 102.4 wide, and the viewport starts at pixel
    // 102. A 1280 x 1024 window is narrower than 4:3, so the width decides: 1024 * 1024 / 1280 =
    // 819.2 high, with origin 25.6 and the bands above and below. 800 x 600 and 640 x 480 are
    // exact 4:3 and get no band.
    const LetterboxCase cases[] = {
        {1024, 768, 1024, 768, 0, 0, 0, 0},
        {1280, 800, 1228.8f, 768, 102.4f, 0, 102, 0},
        {1920, 1080, 1365.333f, 768, 170.667f, 0, 170, 0},
        {1280, 720, 1365.333f, 768, 170.667f, 0, 170, 0},
        {1280, 1024, 1024, 819.2f, 0, 25.6f, 0, 25},
        {819, 614, 1024.417f, 768, 0.208f, 0, 0, 0},
        {800, 600, 1024, 768, 0, 0, 0, 0},
        {640, 480, 1024, 768, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.realW << "x" << c.realH);
        ASSERT_TRUE(platform::openGraphics(c.realW, c.realH, 0));
        // In every case here the viewport keeps the area size, 1024 x 768; only its offset follows
        // the origin.
        SetAspectResolution(1024, 768, ASPECT_BANDS | ASPECT_KEEP);
        EXPECT_NEAR(platform::virtualWidth(), c.virtW, 0.01f);
        EXPECT_NEAR(platform::virtualHeight(), c.virtH, 0.01f);
        EXPECT_NEAR(aspectState().originX, c.originX, 0.01f);
        EXPECT_NEAR(aspectState().originY, c.originY, 0.01f);
        const platform::DrawState& st = platform::drawState();
        EXPECT_EQ(st.viewX, c.viewX);
        EXPECT_EQ(st.viewY, c.viewY);
        EXPECT_EQ(st.viewW, 1024);
        EXPECT_EQ(st.viewH, 768);
        EXPECT_FLOAT_EQ(st.originX, aspectState().originX);
        EXPECT_FLOAT_EQ(st.originY, aspectState().originY);
        EXPECT_FLOAT_EQ(AspectResolutionWidth(), 1024);
        EXPECT_FLOAT_EQ(AspectResolutionHeight(), 768);
    }
}

// The window changes size behind the game's back (the player drags its edge,
// a window manager tiles it): the next clear fits the letterbox again.
TEST_F(DisplayTest, AWindowResizedByThePlayerKeepsTheLetterbox) {
    ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
    SetAspectResolution(1024, 768, ASPECT_BANDS | ASPECT_KEEP);
    const struct {
        int w, h;
        float virtW, virtH, originX, originY;
    } sizes[] = {{1280, 800, 1228.8f, 768, 102.4f, 0}, {1280, 1024, 1024, 819.2f, 0, 25.6f}, {1024, 768, 1024, 768, 0, 0}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        ASSERT_TRUE(platform::openGraphics(c.w, c.h, 0));  // the size changes, nobody refits
        // Only the clear is called after the resize, so AspectCls is what has to notice the new
        // window size and refit.
        AspectCls();
        EXPECT_NEAR(platform::virtualWidth(), c.virtW, 0.01f);
        EXPECT_NEAR(platform::virtualHeight(), c.virtH, 0.01f);
        EXPECT_NEAR(platform::virtualWidth() / c.w, platform::virtualHeight() / c.h, 1e-4f);  // even scale
        EXPECT_NEAR(aspectState().originX, c.originX, 0.01f);
        EXPECT_NEAR(aspectState().originY, c.originY, 0.01f);
        EXPECT_EQ(platform::drawState().viewW, 1024);
        EXPECT_EQ(platform::drawState().viewH, 768);
    }
    // Stretch mode asks for no letterbox and gets none.
    SetAspectResolution(1024, 768, 0);
    ASSERT_TRUE(platform::openGraphics(1280, 800, 0));
    AspectCls();
    EXPECT_FLOAT_EQ(platform::virtualWidth(), 1024);
    EXPECT_FLOAT_EQ(platform::virtualHeight(), 768);
}

TEST_F(DisplayTest, ModeZeroStretchesAndModeOneKeepsTheStoredMode) {
    ASSERT_TRUE(platform::openGraphics(1280, 800, 0));
    // Mode 0 stretches: on a 1280 x 800 window the virtual screen stays 1024 wide and there is no
    // origin offset.
    SetAspectResolution(1024, 768, 0);
    EXPECT_FLOAT_EQ(platform::virtualWidth(), 1024);
    EXPECT_FLOAT_EQ(aspectState().originX, 0);
    // Mode 1 after mode 3 leaves mode 3 stored, so the bands and the 102.4 origin come back.
    SetAspectResolution(1024, 768, 3);
    SetAspectResolution(1024, 768, 1);
    EXPECT_EQ(aspectState().mode, 3);
    EXPECT_NEAR(aspectState().originX, 102.4f, 0.01f);
}

TEST_F(DisplayTest, PointerMapsIntoAreaCoordinatesThroughTheBands) {
    ASSERT_TRUE(platform::openGraphics(1280, 800, 0));
    SetAspectResolution(1024, 768, 3);
    TMouse m;
    struct Case {
        float virtX, virtY;  // position on the whole virtual screen
        int x, y;            // the pointer's area pixels
    };
    // Area pixels are the virtual position minus the 102.4 origin, cut to int toward zero: 0 gives
    // -102.4, so -102; 1228.8 gives 1126.4, so 1126.
    const Case cases[] = {
        {0, 0, -102, 0},             // left band: negative, truncated toward zero
        {101.9f, 10, 0, 10},         // -0.5 truncates to 0
        {102.4f + 512, 384, 512, 384},
        {102.4f + 1023.9f, 767.9f, 1023, 767},
        {1228.8f, 768, 1126, 768},  // right band: beyond the area, not clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.virtX << "," << c.virtY);
        hb->movePointer(c.virtX, c.virtY);
        m.update();
        EXPECT_EQ(m.x, c.x);
        EXPECT_EQ(m.y, c.y);
    }
    // AspectMouseX gives the same position unrounded. MoveAspectMouse goes the other way and adds
    // the origin back, so area x 10 becomes virtual 112.4, while y stays 20 because there is no
    // vertical band.
    EXPECT_NEAR(AspectMouseX(), 1126.4f, 0.01f);
    MoveAspectMouse(10, 20);
    EXPECT_NEAR(platform::mouseX(), 112.4f, 0.01f);
    EXPECT_NEAR(platform::mouseY(), 20, 0.01f);
}

TEST_F(DisplayTest, ClearPaintsTheBandsThenTheArea) {
    ASSERT_TRUE(platform::openGraphics(1280, 1024, 0));
    SetAspectResolution(1024, 768, 3);
    SetAspectColor(10, 20, 30);
    hb->frameCalls.clear();
    AspectCls();
    // With a band colour other than the clear colour, the clear takes two steps. The first covers
    // the whole screen in the band colour, with a viewport a little larger than the 1024 x 819.2
    // virtual screen. The second covers only the area, 768 high from row 25, in the normal clear
    // colour.
    ASSERT_EQ(hb->frameCalls.size(), 2u);
    const auto& bands = hb->frameCalls[0].state;
    EXPECT_EQ(hb->frameCalls[0].kind, platform::DrawCall::Clear);
    EXPECT_EQ(bands.viewX, 0);
    EXPECT_EQ(bands.viewY, 0);
    EXPECT_EQ(bands.viewW, 1025);
    EXPECT_EQ(bands.viewH, 821);
    EXPECT_EQ(bands.clearR, 10);
    EXPECT_EQ(bands.clearB, 30);
    const auto& area = hb->frameCalls[1].state;
    EXPECT_EQ(area.viewY, 25);
    EXPECT_EQ(area.viewH, 768);
    EXPECT_EQ(area.clearR, 0);  // the clear colour is back
    SetAspectColor(0, 0, 0);

    // Bands in the clear colour: the one whole-screen clear does it all, and the
    // viewport is left on the area for the frame's drawing.
    hb->frameCalls.clear();
    AspectCls();
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    EXPECT_EQ(hb->frameCalls[0].state.viewW, 1025);
    EXPECT_EQ(platform::drawState().viewY, 25);
    EXPECT_EQ(platform::drawState().viewH, 768);
}

TEST_F(DisplayTest, ViewportInAreaCoordinatesIsClippedToTheArea) {
    ASSERT_TRUE(platform::openGraphics(1280, 800, 0));
    SetAspectResolution(1024, 768, 3);
    // In area terms this asks for -50..1950 across and 700..900 down. The left edge is clipped to
    // area 0, which is virtual 102.4 and is stored as 102. The right edge is clipped to area 1024,
    // which is virtual 1126.4, giving 1126 - 102 = 1024 wide. The height is cut at row 768,
    // leaving 68.
    SetAspectViewport(-50, 700, 2000, 200);
    const platform::DrawState& st = platform::drawState();
    EXPECT_EQ(st.viewX, 102);
    EXPECT_EQ(st.viewY, 700);
    EXPECT_EQ(st.viewW, 1024);  // 1126.4 - 102
    EXPECT_EQ(st.viewH, 68);
    int x, y, w, h;
    GetAspectViewport(x, y, w, h);
    EXPECT_EQ(x, 0);  // 102 - 102.4 truncated toward zero
    EXPECT_EQ(y, 700);
    SetAspectOrigin(5, 6);
    float ox, oy;
    GetAspectOrigin(ox, oy);
    EXPECT_NEAR(ox, 5, 0.001f);
    EXPECT_NEAR(oy, 6, 0.001f);
}

// The desktop and start height fed to the backend, the sizes it refuses, and the window size
// expected to open, if any opens.
struct ModeCase {
    const char* name;
    int fullScreen, wideScreen;
    int desktopW, desktopH, startH;
    std::vector<std::pair<int, int>> failing;
    bool opens;
    int w, h;
};

TEST_F(DisplayTest, GraphicsModeFallsBackInOrder) {
    // Expected order: a 1080-high desktop gets 1024 x 768, a desktop 701 to 768 high gets 819 x
    // 614, and a 600-high one gets 640 x 480. Each refused size steps to the next smaller one.
    // Full screen tries the desktop size, then 800 x 600, but with wide screen set only the
    // desktop size is tried.
    const ModeCase cases[] = {
        {"tall desktop gets the full-size window", 0, 0, 1920, 1080, 1080, {}, true, 1024, 768},
        {"768-high desktop goes straight to the middle size", 0, 0, 1366, 768, 768, {}, true, 819, 614},
        {"small desktop", 0, 0, 800, 600, 600, {}, true, 640, 480},
        {"701-high desktop", 0, 0, 1000, 701, 701, {}, true, 819, 614},
        {"refused full-size window steps down, not to 0 x 0", 0, 0, 1920, 1080, 1080, {{1024, 768}}, true, 819, 614},
        {"and further down", 0, 0, 1920, 1080, 1080, {{1024, 768}, {819, 614}}, true, 640, 480},
        {"full screen at the desktop size", 1, 0, 1920, 1080, 1080, {}, true, 1920, 1080},
        {"refused desktop mode falls to 800 x 600", 1, 0, 1920, 1080, 1080, {{1920, 1080}}, true, 800, 600},
        {"wide screen retries the desktop only", 1, 1, 1920, 1080, 1080, {{1920, 1080}}, false, 0, 0},
        {"nothing opens", 0, 0, 1920, 1080, 1080, {{1024, 768}, {819, 614}, {640, 480}}, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::HeadlessBackend& b = platform::useHeadlessBackend();
        b.desktopW = c.desktopW;
        b.desktopH = c.desktopH;
        b.failSizes = c.failing;
        _START_DESCTOP_HEIGHT = c.startH;
        EXPECT_EQ(openScreenModes(c.fullScreen, c.wideScreen), c.opens);
        if (c.opens) {
            EXPECT_EQ(platform::graphicsWidth(), c.w);
            EXPECT_EQ(platform::graphicsHeight(), c.h);
            // Whichever size opens, the letterbox mode is left at 3.
            EXPECT_EQ(aspectState().mode, 3);
        }
    }
    // Put back so that the start height set here does not carry into later tests.
    _START_DESCTOP_HEIGHT = 0;
}

TEST_F(DisplayTest, NoModeAtAllShowsTheNoticeAndEndsThroughTheExitHook) {
    // The death test runs in a child process. The hook prints the last notice the backend
    // received, so matching stderr shows that the notice was given before the exit with code 1.
    EXPECT_EXIT(
        {
            platform::HeadlessBackend& b = platform::useHeadlessBackend();
            b.failModes = true;
            platform::setExitHook([&b] {
                fprintf(stderr, "exit hook after notice: %s\n", b.notices.empty() ? "" : b.notices.back().c_str());
            });
            openScreenASPECT(1024, 768, 1, 0);
        },
        testing::ExitedWithCode(1),
        "exit hook after notice: We're very sorry but the game could not initialize required graphics mode");
}

}  // namespace
