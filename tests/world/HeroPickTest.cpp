// The hero pick over the shipped layout, driven by scripted clicks.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "DataScreenFixture.h"
#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "framework/gui/Button.h"
#include "framework/gui/Gui.h"
#include "platform/Headless.h"
#include "player/HeroPick.h"
#include "support/DrawState.h"
#include "support/TestData.h"

namespace {

class HeroPickTest : public testsupport::DataScreenFixture {
protected:
    void SetUp() override {
        openScreen("gfx/gui/heroPick/en/heroPick.gui");
        if (!screenOpen()) return;
        bdir = testsupport::kData;
        testsupport::resetDrawState();
        pick.setup();
        ASSERT_FALSE(pick.Gui->getItem("her")->isNull());
        ASSERT_FALSE(pick.Gui->getItem("his")->isNull());
    }
    // Runs the window; `step` sees every presented frame while no input is pending.
    int run(const std::function<void(int)>& step) {
        int frame = 0;
        hb->onPresent = [&](platform::HeadlessBackend& h) {
            if (++frame > 2000) throw std::runtime_error("the hero pick did not end");
            if (h.script.empty()) step(frame);
        };
        const int result = pick.mainLoop();
        hb->onPresent = nullptr;
        return result;
    }
    std::pair<float, float> at(const std::string& id) {
        auto w = pick.Gui->getItem(id);
        return {w->dim->x, w->dim->y};
    }

    THeroPick pick;
};

TEST_F(HeroPickTest, TextsComeFromTheTable) {
    EXPECT_EQ(pick.txtTitle, "Who is coming home to Emberwick?");
    EXPECT_EQ(pick.txtHer, "Mara");
    EXPECT_EQ(pick.txtHim, "Tobin");
    ASSERT_TRUE(pick.back);
    EXPECT_FLOAT_EQ(pick.back->handleX, static_cast<float>(pick.back->width() / 2));
}

// A click during the fade-in does nothing; once fully shown, a click on the
// boy's button chooses him, and a click during the fade-out changes nothing.
TEST_F(HeroPickTest, OnlyTheFirstClickOnceShownChooses) {
    int stage = 0;
    float alphaAtFirstClick = -1;
    const int result = run([&](int) {
        if (stage == 0) {
            alphaAtFirstClick = pick.alpha;
            auto [x, y] = at("her");
            hb->click(x, y);
            stage = 1;
        } else if (stage == 1 && pick.alpha == 1 && pick.dAlpha == 1) {
            auto [x, y] = at("his");
            hb->click(x, y);
            stage = 2;
        } else if (stage == 2 && pick.dAlpha == 0 && pick.alpha < 1) {
            auto [x, y] = at("her");
            hb->click(x, y);
            stage = 3;
        }
    });
    EXPECT_LT(alphaAtFirstClick, 1);
    EXPECT_EQ(stage, 3);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(pick.wyn, 1);
    EXPECT_EQ(pick.alpha, 0);
}

// The name's rectangle reaches below the button: a click there chooses too.
TEST_F(HeroPickTest, AClickOnANameChoosesItsHero) {
    platform::setFont(pick.titleFont);
    const int h = platform::textHeight(pick.txtHer);
    const float y = 555 + static_cast<float>(h + 50) - 2;  // near the rectangle's foot, under the card
    bool shown = false;
    pick.wyn = 1;
    const int result = run([&](int) {
        if (!shown && pick.alpha == 1) {
            hb->click(370, y);
            shown = true;
        }
    });
    EXPECT_EQ(result, 0);
    EXPECT_GT(y, at("her").second + static_cast<float>(pick.Gui->getItem("her")->dim->h) / 2);
}

// Pointing at the boy's button: he is the hovered hero, the layout shows his
// button hovered and enlarged, and his name is drawn once more, brightened.
TEST_F(HeroPickTest, PointingAtAButtonHighlightsItsHero) {
    int stage = 0;
    int over = -1;
    std::string overId;
    float scale = 0;
    bool brightName = false;
    run([&](int) {
        if (stage == 0 && pick.alpha == 1) {
            platform::FrameInput move;
            move.movePointer = true;
            auto [x, y] = at("his");
            move.pointerX = x;
            move.pointerY = y;
            hb->script.push_back(move);
            hb->idle(2);
            stage = 1;
        } else if (stage == 1) {
            over = pick.overHero;
            overId = pick.Gui->_over;
            scale = dynamic_cast<TButton*>(pick.Gui->getItem("his").get())->_buttonScale;
            for (const auto& c : hb->lastFrameCalls)
                if (c.kind == platform::DrawCall::Text && c.text == pick.txtHim &&
                    c.state.blend == platform::Blend::Light)
                    brightName = true;
            pick.goHer();
            stage = 2;
        }
    });
    EXPECT_EQ(over, 2);
    EXPECT_EQ(overId, "his");
    EXPECT_FLOAT_EQ(scale, 1.1f);
    EXPECT_TRUE(brightName);
}

}  // namespace
