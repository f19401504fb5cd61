// A fixture for the windows over the main menu run headless on the shipped
// layouts: the profile fixture's scratch per-user folder and catalogues, a
// 1024 x 768 headless screen at 60 frames a second, the test's own pointer,
// and the text entry window and yes/no question set up from the data folder.
// `step` runs at every present while the script is empty.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "ProfileFixture.h"
#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/gui/Gui.h"
#include "platform/Headless.h"
#include "player/EnterText.h"
#include "player/MainMenu.h"
#include "player/PopUp.h"
#include "player/Teksty.h"
#include "support/DrawState.h"
#include "support/Restore.h"
#include "support/TestData.h"

namespace profiletest {

class WindowsFixture : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        if (!std::filesystem::exists(testsupport::kData + "gfx/gui/enterText/en/enterText.gui"))
            GTEST_SKIP() << "no data folder at " << testsupport::kData;
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60);
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        SetAspectResolution(1024, 768, 3);
        testsupport::resetDrawState();
        bdir = testsupport::kData;  // put back by ProfileFixture
        Teksty::setup();
        entry.setup();
        pop.setup();
        hb->onPresent = [this](platform::HeadlessBackend& h) {
            if (++frames > 6000) throw std::runtime_error("a window did not close");
            if (h.script.empty() && step) step();
        };
    }

    void TearDown() override {
        if (hb) {
            hb->onPresent = nullptr;
            hb->script.clear();
            hb->browsed.clear();
        }
        ProfileFixture::TearDown();
    }

    // A click on the middle of a widget of the layout.
    void clickItem(const TGuiPtr& gui, const std::string& id) {
        auto w = gui->getItem(id);
        ASSERT_TRUE(w && !w->isNull()) << id;
        const TDim& d = *w->dim;
        if (d.x2 > d.x1) hb->click((d.x1 + d.x2) / 2, (d.y1 + d.y2) / 2);
        else hb->click(d.x, d.y);
    }

    platform::HeadlessBackend* hb = nullptr;
    int frames = 0;
    std::function<void()> step;
    testsupport::Restore<TMouse*> keepMouseM{TMouse::_m};  // before the pointer, which takes it over
    TMouse pointer;
    testsupport::Restore<TMouse*> keepMouse{mouse, &pointer};
    TEnterText entry;
    TPopUp pop;
    testsupport::Restore<TEnterText*> keepEntry{enterText, &entry};
    testsupport::Restore<TPopUp*> keepPop{myPopUp, &pop};
    testsupport::Restore<TMainMenu*> keepMenu{mainMenu, nullptr};
};

}  // namespace profiletest
