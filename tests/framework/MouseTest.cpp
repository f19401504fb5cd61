/*
 * Tests TMouse on the headless backend: each test feeds presses, releases, pointer moves and clock
 * steps through the backend, polls with update or updateSpec, and checks the hit and hold
 * counters, position and speed the mouse exposes. The fixture selects the headless backend, opens
 * a 1024 x 768 window and sets the aspect resolution before any test body runs. It also points the
 * global options at its own TOptions for the test's length. The cursor tests load images from the
 * test data folder and check selection by id and style, frame animation and drawing.
 */
#include <gtest/gtest.h>

#include "support/Restore.h"

#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/Options.h"
#include "framework/gui/Dim.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "support/TestData.h"

namespace {

using testsupport::kData;

class MouseTest : public testing::Test {
protected:
    // The backend is chosen first so openGraphics and every later input call go to it; ASSERT_TRUE
    // ends the test if the window cannot open.
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        SetAspectResolution(1024, 768, 3);
    }

    platform::HeadlessBackend* hb = nullptr;
    TOptions opts;
    // Declared after opts, so it is destroyed first and puts the previous global pointer back
    // before opts goes away.
    testsupport::Restore<TOptions*> keepOptions{options, &opts};
};

TEST_F(MouseTest, RightButtonCountsAsLeft) {
    TMouse m;
    struct Case {
        int button;
        int presses;
        bool held;
        int leftPressed, rightPressed, leftHolded, rightHolded;
    };
    // A held right press reads as both a left and a right hit and hold; three right presses give
    // rightPressed 3 but leftPressed only 1; two left presses give leftPressed 2.
    const Case cases[] = {
        {platform::MOUSE_RIGHT, 1, true, 1, 1, 1, 1},
        {platform::MOUSE_RIGHT, 3, false, 1, 3, 0, 0},   // three right presses still count one left
        {platform::MOUSE_LEFT, 2, false, 2, 0, 0, 0},    // two left clicks between polls
        {platform::MOUSE_LEFT, 0, true, 0, 0, 1, 0},     // a hold without a new press
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " presses " << c.presses);
        for (int i = 0; i < c.presses; ++i) hb->input.pressMouse(c.button);
        // With no press, the held flag is set directly, so the poll sees a button down with no hit
        // counted.
        if (c.presses == 0 && c.held) hb->input.mouseHeld[c.button] = true;
        // Releasing before the poll keeps the hit counts but makes the holds read 0.
        if (!c.held) hb->input.releaseMouse(c.button);
        m.update();
        EXPECT_EQ(m.leftPressed, c.leftPressed);
        EXPECT_EQ(m.rightPressed, c.rightPressed);
        EXPECT_EQ(m.leftHolded, c.leftHolded);
        EXPECT_EQ(m.rightHolded, c.rightHolded);
        // Both buttons are released and polled once more so nothing from this case carries into
        // the next.
        hb->input.releaseMouse(platform::MOUSE_LEFT);
        hb->input.releaseMouse(platform::MOUSE_RIGHT);
        m.update();  // drain
    }
    // The middle button has its own counters and never counts as left.
    hb->input.pressMouse(platform::MOUSE_MIDDLE);
    m.update();
    EXPECT_EQ(m.middleHit, 1);
    EXPECT_EQ(m.middleHold, 1);
    EXPECT_EQ(m.leftPressed, 0);
}

TEST_F(MouseTest, MovementAndRectangleTestsIncludeTheEdges) {
    TMouse m;
    hb->movePointer(100, 200);
    m.update();
    hb->movePointer(105, 203);
    m.update();
    // The speed is the previous position minus the current one: 100 - 105 = -5 and 200 - 203 = -3,
    // and px keeps the previous x.
    EXPECT_EQ(m.vx, -5);
    EXPECT_EQ(m.vy, -3);
    EXPECT_EQ(m.px, 100);

    struct Case {
        int x, y, w, h;
        int inside;
    };
    // Edges are inside: with the pointer at 105,203, a rectangle from 95 of width 10 reaches 105
    // and holds it, while width 9 stops at 104 and misses it.
    const Case cases[] = {
        {105, 203, 0, 0, 1},    // a point rectangle on the pointer
        {95, 193, 10, 10, 1},   // pointer on the right and bottom edges
        {95, 193, 9, 10, 0},
        {95, 193, 10, 9, 0},
        {106, 203, 5, 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.inRect(c.x, c.y, c.w, c.h), c.inside) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        // The float rectangle must give the same answer as the integer test.
        TDim d;
        d.x = static_cast<float>(c.x);
        d.y = static_cast<float>(c.y);
        d.w = static_cast<float>(c.w);
        d.h = static_cast<float>(c.h);
        EXPECT_EQ(m.inDim(d), c.inside);
    }
}

TEST_F(MouseTest, ClearConsumesTheClickAndTheHoldUntilPressedAgain) {
    TMouse m;
    hb->input.pressMouse(platform::MOUSE_LEFT);
    hb->input.pressMouse(platform::MOUSE_LEFT);
    m.update();
    ASSERT_EQ(m.leftPressed, 2);
    hb->movePointer(40, 50);
    m.update();
    // clear zeroes the hit and the hold but leaves the position; the hold then reads 0 while the
    // button stays down, until it is released and pressed again.
    m.clear();
    EXPECT_EQ(m.leftPressed, 0);
    EXPECT_EQ(m.leftHolded, 0);
    EXPECT_EQ(m.x, 40);  // position stays
    m.update();
    EXPECT_EQ(m.leftHolded, 0);  // still physically down, reads up
    hb->input.releaseMouse(platform::MOUSE_LEFT);
    hb->input.pressMouse(platform::MOUSE_LEFT);
    m.update();
    EXPECT_EQ(m.leftPressed, 1);
    EXPECT_EQ(m.leftHolded, 1);
}

TEST_F(MouseTest, AlternatePollClicksOnReleaseAndClampsInFullScreen) {
    TMouse m;
    opts.fullScreen = 1;
    hb->input.pressMouse(platform::MOUSE_LEFT);
    // In this poll a press alone counts neither a hit nor a hold.
    m.updateSpec();
    EXPECT_EQ(m.leftPressed, 0);
    EXPECT_EQ(m.leftHolded, 0);
    hb->clockMs += 50;
    hb->input.releaseMouse(platform::MOUSE_LEFT);
    m.updateSpec();
    EXPECT_EQ(m.leftPressed, 1);  // a short press is a click on release

    hb->input.pressMouse(platform::MOUSE_LEFT);
    m.updateSpec();
    // After 150 ms down the press reads as a hold, and its release then counts no click.
    hb->clockMs += 150;
    m.updateSpec();
    EXPECT_EQ(m.leftHolded, 1);
    hb->input.releaseMouse(platform::MOUSE_LEFT);
    m.updateSpec();
    EXPECT_EQ(m.leftPressed, 0);  // a long press is a hold, never a click

    // In full screen the position clamps to the window, -30 to 0 and 900 to 767, and the clamped
    // place is written back to the platform pointer.
    hb->movePointer(-30, 900);
    m.updateSpec();
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, 767);
    EXPECT_FLOAT_EQ(platform::mouseX(), 0);
    EXPECT_FLOAT_EQ(platform::mouseY(), 767);
}

TEST_F(MouseTest, GameCursorsLoadAndPawFollowsThePointerStyle) {
    TMouse m;
    opts.actCursorN = 2;
    loadGameCursors(m, kData);
    // With actCursorN 2, the cursor chosen after loading is paw2, with its handle at 1,1.
    ASSERT_EQ(m.listaKursorow.count(), 12);
    ASSERT_TRUE(m.cur);
    EXPECT_EQ(m.cur->_id, "paw2");
    EXPECT_FLOAT_EQ(m.cur->_img->handleX, 1);
    EXPECT_FLOAT_EQ(m.cur->_img->handleY, 1);

    struct Case {
        const char* ask;
        int style;
        const char* selected;
    };
    // Ids match without regard to case; a bare paw takes the style number, an explicit paw3
    // ignores it, and an unknown id or a style with no cursor leaves the current one.
    const Case cases[] = {
        {"Paw", 2, "paw2"}, {"PAW", 0, "paw0"}, {"PAW3", 0, "paw3"}, {"cur-2-1", 0, "cur-2-1"},
        {"CUR-0-0", 0, "cur-0-0"}, {"no-such-cursor", 0, "cur-0-0"},  // unknown id: unchanged
        {"paw", 7, "cur-0-0"},                                        // style without a cursor: unchanged
    };
    for (const auto& c : cases) {
        opts.actCursorN = c.style;
        m.setCursor(c.ask);
        EXPECT_EQ(m.cur->_id, c.selected) << c.ask;
    }
}

TEST_F(MouseTest, CursorThatFailsToLoadKeepsThePreviousOne) {
    TMouse m;
    m.loadCursor("paw0", kData + "gfx/gui/cursor0.png", 1, 1, 1, 0);
    ASSERT_TRUE(m.cur);
    // A failed load adds no entry and keeps the current cursor; so does an empty image.
    m.loadCursor("paw1", kData + "gfx/gui/no-such-cursor.png", 1, 1, 1, 0);
    EXPECT_EQ(m.listaKursorow.count(), 1);
    EXPECT_EQ(m.cur->_id, "paw0");
    m.loadCursor("null", platform::ImagePtr(), 0, 0, 1, 0);
    EXPECT_EQ(m.cur->_id, "paw0");
}

TEST_F(MouseTest, StripCursorAnimatesOnTheClock) {
    TMouse m;
    // The test button strip: four 120-pixel cells side by side.
    m.loadCursor("anim", kData + "gfx/test/button.png", 3, 4, 4, 100);
    ASSERT_TRUE(m.cur);
    EXPECT_EQ(m.cur->_maxFrames, 3);
    EXPECT_EQ(m.cur->_img->frames(), 4);
    EXPECT_EQ(m.cur->_img->width(), 120);
    std::vector<int> frames;
    for (int step = 0; step < 6; ++step) {
        m.update();
        frames.push_back(m.cur->_frame);
        hb->clockMs += 100;
    }
    // The frame moves on every 100 ms and wraps from 3 to 0; the first update already advances it.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1, 2}));  // the first step is due at once

    m.loadCursor("still", kData + "gfx/test/button.png", 0, 0, 1, 100);
    EXPECT_EQ(m.cur->_maxFrames, 0);
    // With no frames to step, update returns 0 and the frame stays at 0.
    EXPECT_EQ(m.update(), 0);
    EXPECT_EQ(m.cur->_frame, 0);
}

TEST_F(MouseTest, DrawShowsTheCursorOnlyWhenVisible) {
    TMouse m;
    m.loadCursor("paw0", kData + "gfx/gui/cursor0.png", 1, 1, 1, 0);
    hb->movePointer(300, 400);
    m.update();
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.2f);
    hb->frameCalls.clear();
    m._v = 0;
    // A hidden mouse records no draw call; a visible one draws one image at the pointer with
    // colour and alpha reset to 255 and 1, whatever was set before.
    m.draw();
    EXPECT_TRUE(hb->frameCalls.empty());
    m._v = 1;
    m.draw();
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    const auto& call = hb->frameCalls[0];
    EXPECT_EQ(call.kind, platform::DrawCall::Image);
    EXPECT_FLOAT_EQ(call.x, 300);
    EXPECT_FLOAT_EQ(call.y, 400);
    EXPECT_EQ(call.state.r, 255);
    EXPECT_FLOAT_EQ(call.state.alpha, 1);
    EXPECT_EQ(_mysz(), &m);
}

}  // namespace
