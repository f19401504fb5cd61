/*
 * Tests the base screen class: its fade and alpha steps, its black overlay, its GUI update and
 * lock, and a whole screen loop timed on the headless clock. The tests set the global delta by
 * hand to control how far each step moves, so the fixture saves it and puts it back around every
 * test. FadingScreen follows the update-then-draw order of a real screen, with myFlip ending each
 * frame; the timing check expects each frame to cost 1/60 s of virtual time.
 */
#include <gtest/gtest.h>

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Ekran.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/gui/Gui.h"
#include "framework/gui/GuiObject.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Headless.h"
#include "support/ScreenFixture.h"

namespace {

class EkranTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        savedDelta = delta;
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        delta = savedDelta;
    }
    float savedDelta = 0;
};

TEST_F(EkranTest, FadeApproachesAndLandsExactlyOnItsTarget) {
    struct Case {
        float from, target, d;
        int calls;
        float expected;
    };
    // With delta 1 each call moves 0.05 toward the target, so going from 1 to 0 takes 20 calls. A
    // step that would pass the target stops on it, as when delta 30 moves 1.5 from 0.
    const Case cases[] = {
        {1, 0, 1, 1, 0.95f},
        {1, 0, 1, 2, 0.90f},
        {1, 0, 1, 20, 0},
        {1, 0, 1, 25, 0},      // stays on the target
        {0.98f, 1, 1, 1, 1},   // clamped, so a loop waiting for 1 ends
        {0, 1, 30, 1, 1},      // a slow frame lands at once
        {0.5f, 0.5f, 1, 3, 0.5f},
    };
    for (const auto& c : cases) {
        TEkran e;
        e.fade = c.from;
        e.dFade = c.target;
        e.alpha = c.from;
        e.dAlpha = c.target;
        delta = c.d;
        for (int i = 0; i < c.calls; ++i) {
            e._updateFade();
            e._updateAlpha();
        }
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.target << " x" << c.calls);
        if (c.expected == c.target) {
            EXPECT_EQ(e.fade, c.target);  // exact, not near
            EXPECT_EQ(e.alpha, c.target);
        } else {
            EXPECT_NEAR(e.fade, c.expected, 1e-5f);
            EXPECT_NEAR(e.alpha, c.expected, 1e-5f);
        }
    }
}

TEST_F(EkranTest, StandardDataResetsOpacitiesButNotSpeeds) {
    TEkran e;
    e.alpha = 0.3f;
    e.dAlpha = 0;
    e.fade = 0.7f;
    e.dFade = 1;
    e.aSpeed = 0.2f;
    e.fSpeed = 0.1f;
    // STANDARD_DATA leaves the screen fully opaque with no fade, and keeps aSpeed and fSpeed as
    // they were.
    e.STANDARD_DATA();
    EXPECT_EQ(e.alpha, 1);
    EXPECT_EQ(e.dAlpha, 1);
    EXPECT_EQ(e.fade, 0);
    EXPECT_EQ(e.dFade, 0);
    EXPECT_FLOAT_EQ(e.aSpeed, 0.2f);
    EXPECT_FLOAT_EQ(e.fSpeed, 0.1f);
}

TEST_F(EkranTest, DrawFadeCoversTheAreaAndLeavesTheColourBlack) {
    TEkran e;
    e.fade = 0.5f;
    platform::setColor(255, 255, 255);
    // Scale 3 and white are set first, to show that the overlay resets the scale to 1 and draws a
    // full 1024 x 768 black rect at an alpha equal to fade.
    platform::setScale(3, 3);
    hb->frameCalls.clear();
    e._drawFade();
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    const auto& c = hb->frameCalls[0];
    EXPECT_EQ(c.kind, platform::DrawCall::Rect);
    EXPECT_FLOAT_EQ(c.x, 0);
    EXPECT_FLOAT_EQ(c.y, 0);
    EXPECT_FLOAT_EQ(c.w, 1024);
    EXPECT_FLOAT_EQ(c.h, 768);
    EXPECT_EQ(c.state.r, 0);
    EXPECT_FLOAT_EQ(c.state.scaleX, 1);
    EXPECT_FLOAT_EQ(c.state.alpha, 0.5f);
    // A clear overlay paints nothing but leaves the same state behind.
    e.fade = 0;
    platform::setColor(255, 255, 255);
    hb->frameCalls.clear();
    e._drawFade();
    EXPECT_TRUE(hb->frameCalls.empty());
    EXPECT_EQ(platform::drawState().r, 0);
    EXPECT_FLOAT_EQ(platform::drawState().alpha, 0);
}

TEST_F(EkranTest, GuiStepsCopyAlphaAndHonourTheLock) {
    TEkran bare;
    EXPECT_EQ(bare._updateGui(), 0);  // no tree: nothing, no failure
    EXPECT_EQ(bare.lockGui(), 0);
    EXPECT_EQ(bare.unlockGui(), 0);

    TEkran e;
    e.Gui = createGui();
    auto w = std::make_shared<TGuiObject>();
    w->_id = "ok";
    w->_v = 1;
    w->_a = 1;
    w->dim = std::make_shared<TDim>();
    w->dim->x1 = 100;
    w->dim->y1 = 100;
    w->dim->x2 = 200;
    w->dim->y2 = 150;
    w->_alpha = 0.1f;
    w->_dAlpha = 0.9f;
    e.Gui->addItem(w);
    e.alpha = 0.4f;

    // The origin is added back so that the pointer lands on area point 150, 120, inside the
    // widget's box of 100..200 by 100..150.
    hb->movePointer(150 + aspectState().originX, 120 + aspectState().originY);
    hb->input.pressMouse(platform::MOUSE_LEFT);
    m.update();
    // _updateGui copies the screen alpha 0.4 into both the widget's alpha and its target, and the
    // click can be found by the upper-cased id.
    e._updateGui();
    EXPECT_FLOAT_EQ(w->_alpha, 0.4f);
    EXPECT_FLOAT_EQ(w->_dAlpha, 0.4f);
    EXPECT_EQ(e.Gui->clickedItem("OK"), 1);

    // While the tree is locked, a press leaves neither a clicked nor a hovered item; after
    // unlocking, the same press hovers the widget again.
    e.lockGui();
    hb->input.pressMouse(platform::MOUSE_LEFT);
    m.update();
    e._updateGui();
    EXPECT_EQ(e.Gui->_clicked, "");
    EXPECT_EQ(e.Gui->_over, "");
    e.unlockGui();
    hb->input.pressMouse(platform::MOUSE_LEFT);
    m.update();
    e._updateGui();
    EXPECT_EQ(e.Gui->_over, "ok");
}

// A full screen on the pattern every screen follows, run on the virtual clock.
class FadingScreen : public TEkran {
public:
    // Update, then draw: the order each pass of the loops below keeps.
    int update() override {
        _updateSystem(0);
        _updateFade();
        return 0;
    }
    int draw() override {
        _drawFade();
        return 0;
    }
};

TEST_F(EkranTest, ScreenComesUpOutOfBlackInAThirdOfASecond) {
    FadingScreen s;
    s.fade = 1;
    s.dFade = 0;
    // The warm-up runs before the loop, so the first frame does not carry the time spent before
    // it.
    s._prepareDelta();
    EXPECT_NEAR(delta, 0, 0.01f);  // the warm-up leaves no stale frame time
    int frames = 0;
    int32_t start = platform::millisecs();
    // At 0.05 per frame, going from 1 to 0 needs 20 frames; the cap of 100 stops a fade that never
    // lands.
    while (s.fade != s.dFade && frames < 100) {
        platform::cls();
        s.update();
        s.draw();
        myFlip(1, 1);
        ++frames;
    }
    // The first frame measures the warm-up's zero gap; then 20 frames of 1/60 s.
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 22);
    EXPECT_NEAR(platform::millisecs() - start, frames * 1000 / 60, 17);
    EXPECT_EQ(s.fade, 0);

    // Leaving: fade to black, the loop's end test is exact equality.
    s.dFade = 1;
    frames = 0;
    // This exact test only ends because the fade step clamps onto its target rather than passing
    // it.
    while (!(s.fade == 1 && s.dFade == 1) && frames < 100) {
        s.update();
        myFlip(1, 1);
        ++frames;
    }
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 21);
}

}  // namespace
