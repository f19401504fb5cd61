// The free-play menu and its resume window, which nothing in the game opens:
// run with layouts of the test's own, since they load none.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/gui/Gui.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "player/FreePlay.h"
#include "support/DrawState.h"
#include "support/Restore.h"

namespace {

// Runs each window on the headless backend at 60 frames a second, with a step callback driving
// input frame by frame.
class FreePlayTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60);
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        SetAspectResolution(1024, 768, 3);
        testsupport::resetDrawState();
        // Past 2000 presented frames the throw ends a window that never closes, so the test fails
        // instead of hanging; step runs only once queued input has been played out.
        hb->onPresent = [this](platform::HeadlessBackend& h) {
            if (++frames > 2000) throw std::runtime_error("the window did not close");
            if (h.script.empty() && step) step();
        };
    }
    // Clearing the hook drops the lambda that captures this, and clearing the script keeps
    // leftover input out of the next test.
    void TearDown() override {
        hb->onPresent = nullptr;
        hb->script.clear();
    }
    // A layout of text buttons with the given ids, 100 pixels apart.
    static TGuiPtr buttons(std::initializer_list<const char*> ids) {
        auto gui = createGui();
        std::string text;
        int x = 100;
        for (const char* id : ids) {
            text += std::string("BUTTON ") + id + " {\n\tTYP = TEXT_BUTTON\n\tTXT = \"" + id +
                    "\"\n\tPOSITION = \"" + std::to_string(x) + " 100 80 40\"\n}\n";
            x += 100;
        }
        gui->loadText(text);
        return gui;
    }
    void clickItem(const TGuiPtr& gui, const std::string& id) {
        const TDim& d = *gui->getItem(id)->dim;
        // A box with width clicks its centre; otherwise the click lands on the item's x and y.
        if (d.x2 > d.x1) hb->click((d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2);
        else hb->click(d.x, d.y);
    }

    platform::HeadlessBackend* hb = nullptr;
    int frames = 0;
    std::function<void()> step;
    TMouse pointer;
    testsupport::Restore<TMouse*> keepMouse{mouse, &pointer};
};

TEST_F(FreePlayTest, ResumeWindowAnswersInTheFrameOfTheChoice) {
    TFreePlayContinue w;
    w.setup();
    EXPECT_FALSE(w.Gui);  // it loads nothing of its own
    w.Gui = buttons({"resume", "new", "exit"});
    struct Case {
        const char* id;  // nullptr: Esc
        const char* result;
    };
    for (const Case& c : {Case{"resume", "RESUME"}, Case{"NEW", "NEW"}, Case{"exit", ""}, Case{nullptr, ""}}) {
        SCOPED_TRACE(c.id ? c.id : "Esc");
        // asked makes step act only on its first call; framesAfter then counts the frames the
        // window still presents after the choice.
        int asked = 0, framesAfter = -1;
        step = [&] {
            if (asked) {
                ++framesAfter;
                return;
            }
            asked = 1;
            if (c.id) clickItem(w.Gui, c.id);
            else hb->tapKey(platform::KEY_ESCAPE);
        };
        EXPECT_EQ(w.mainLoop(nullptr), c.result);
        EXPECT_LE(framesAfter, 3);  // the click's three frames at most, no fade-out
    }
}

TEST_F(FreePlayTest, MenuFadesInWaitsForMenuAndGivesNothing) {
    TFreePlay fp;
    fp.setup();
    EXPECT_FALSE(fp.Gui);
    fp.Gui = buttons({"MENU"});
    int clickedAt = -1;
    step = [&] {
        // Clicking only once alpha reaches 1 makes clickedAt a frame count that includes the whole
        // fade-in, which the checks below bound from both sides.
        if (clickedAt < 0 && fp.alpha == 1) {
            clickedAt = frames;
            clickItem(fp.Gui, "menu");
        }
    };
    EXPECT_EQ(fp.mainLoop(nullptr), "");
    EXPECT_GE(clickedAt, 20);  // faded in first
    EXPECT_GE(frames - clickedAt, 20);  // and out after
    EXPECT_EQ(fp.alpha, 0);
}

}  // namespace
