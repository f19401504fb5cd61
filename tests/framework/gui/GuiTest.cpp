// The container and the base widget: hover, click and hold flags, which id is
// reported, the lock, lookups, easing and the reload hot key.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "framework/gui/GuiSelector.h"
#include "platform/App.h"
#include "platform/Input.h"

namespace {

using guitest::clicks;

// A widget with a box x1..x2, y1..y2, counting its kind steps.
std::shared_ptr<TGuiObject> widget(const std::string& id, float x1, float y1, float x2, float y2) {
    auto w = std::make_shared<TGuiObject>();
    w->_id = id;
    w->dim = createSimpleDim(0, 0);
    w->dim->x1 = x1;
    w->dim->y1 = y1;
    w->dim->x2 = x2;
    w->dim->y2 = y2;
    return w;
}

class GuiContainer : public guitest::GuiFixture {};

TEST_F(GuiContainer, HoverEdgesAndMargins) {
    auto w = widget("w", 100, 50, 200, 80);
    w->_overAdX = 5;
    w->_overAdY = 2;
    struct Case {
        int x, y, over;
    };
    const Case cases[] = {{95, 48, 1},  {205, 82, 1}, {94, 60, 0},  {206, 60, 0},
                          {150, 47, 0}, {150, 83, 0}, {150, 65, 1}};
    for (const auto& c : cases) {
        point(c.x, c.y);
        w->update(0, 0);
        EXPECT_EQ(w->_over, c.over) << c.x << "," << c.y;
    }
    // The container's origin moves the box; the pointer test uses it unrounded:
    // the right edge is 200 + 5 + 10.7 = 215.7.
    point(215, 60);
    w->update(10.7f, 0);
    EXPECT_EQ(w->_over, 1);
    point(216, 60);
    w->update(10.7f, 0);
    EXPECT_EQ(w->_over, 0);
}

TEST_F(GuiContainer, PressHoldAndDragFrames) {
    auto w = widget("w", 0, 0, 10, 10);
    struct Frame {
        int x, pressed, held;
        int over, clicked, holded;
    };
    const Frame frames[] = {
        {5, 1, 1, 1, 1, 1},   // press inside
        {5, 0, 1, 1, 0, 1},   // still down: no second click
        {50, 0, 1, 0, 0, 1},  // dragged out: hold kept
        {50, 0, 0, 0, 0, 1},  // released outside: still kept
        {5, 0, 0, 1, 0, 0},   // back over: follows the button again
        {50, 1, 1, 0, 0, 0},  // a press outside, dragged in next frame
        {5, 0, 1, 1, 0, 1},
    };
    int n = 0;
    for (const auto& f : frames) {
        point(f.x, 5, f.pressed, f.held);
        w->update(0, 0);
        EXPECT_EQ(w->_over, f.over) << "frame " << n;
        EXPECT_EQ(w->_clicked, f.clicked) << "frame " << n;
        EXPECT_EQ(w->_holded, f.holded) << "frame " << n;
        ++n;
    }
}

TEST_F(GuiContainer, HiddenOrInactiveWidgetsAndKeys) {
    auto hidden = widget("hidden", 0, 0, 10, 10);
    hidden->_v = 0;
    hidden->_key = 'K';
    auto inactive = widget("inactive", 0, 0, 10, 10);
    inactive->_a = 0;
    inactive->_key = 'J';
    point(5, 5, 1, 1);
    hb->input.pressKey('K');
    hb->input.pressKey('J');
    platform::processEvents();  // the frame's system step hands the presses over
    hidden->update(0, 0);
    inactive->update(0, 0);
    // Hidden but active: the pointer cannot reach it, its key clicks it.
    EXPECT_EQ(hidden->_over, 1);
    EXPECT_EQ(hidden->_clicked, 1);
    // Inactive: never clicked, and its key press is left for others.
    EXPECT_EQ(inactive->_over, 0);
    EXPECT_EQ(inactive->_clicked, 0);
    EXPECT_EQ(platform::keyHit('J'), 1);
}

TEST_F(GuiContainer, ReportsTheLastWidgetInListOrder) {
    TGui gui;
    auto under = widget("under", 0, 0, 100, 100);
    auto top = widget("Top", 0, 0, 50, 50);
    auto away = widget("away", 500, 500, 600, 600);
    gui.addItem(under);
    gui.addItem(nullptr);  // an empty place (a refused declaration) is passed over
    gui.addItem(top);
    gui.addItem(away);

    point(20, 20, 1, 1);
    gui.update();
    EXPECT_EQ(gui._clicked, "Top");
    EXPECT_EQ(gui._over, "Top");
    EXPECT_EQ(under->_clicked, 1);  // both widgets' own flags are set
    EXPECT_EQ(gui.clickedItem("top"), 1);
    EXPECT_EQ(gui.clickedItem("TOP"), 1);
    EXPECT_EQ(clicks, 2);  // every positive answer plays the click again
    EXPECT_EQ(gui.clickedItem("under"), 0);
    EXPECT_EQ(clicks, 2);

    point(80, 80, 0, 1);
    gui.update();
    EXPECT_EQ(gui._clicked, "");
    EXPECT_EQ(gui.overObject("UNDER"), 1);
    EXPECT_EQ(gui.overItem("under"), 1);
    // Nothing clicked: the empty id matches the empty report.
    EXPECT_EQ(gui.clickedItem(""), 1);
    EXPECT_EQ(clicks, 3);
}

TEST_F(GuiContainer, LockEmptiesReportsButKeepsWidgetsRunning) {
    TGui gui;
    auto w = widget("w", 0, 0, 10, 10);
    gui.addItem(w);
    gui._locked = 1;
    point(5, 5, 1, 1);
    gui.update();
    EXPECT_EQ(w->_clicked, 1);
    EXPECT_EQ(gui._clicked, "");
    EXPECT_EQ(gui._over, "");
    EXPECT_EQ(gui.clickedItem("w"), 0);
    EXPECT_EQ(clicks, 0);
}

class Menu : public TGuiSelector {
public:
    std::string clickThisFrame, overThisFrame;
    int cleaned = 0;
    int updateMe(float, float) override {
        _clickedOp = clickThisFrame;
        _overOp = overThisFrame;
        return 0;
    }
    int _clean() override {
        ++cleaned;
        _clickedOp.clear();
        _overOp.clear();
        return 0;
    }
};

TEST_F(GuiContainer, SelectorsReportTheirOptionNotTheirId) {
    TGui gui;
    auto b = widget("button", 0, 0, 10, 10);
    auto menu = std::make_shared<Menu>();
    menu->_id = "bar";
    menu->_class = RGM_bar;
    menu->dim = createSimpleDim(0, 0);
    gui.addItem(b);
    gui.addItem(menu);

    point(5, 5, 1, 1);
    gui.update();  // the bar clicked nothing: the button stays reported, the bar is cleaned
    EXPECT_EQ(gui._clicked, "button");
    EXPECT_EQ(menu->cleaned, 1);

    point(500, 500);
    menu->clickThisFrame = "open";
    menu->overThisFrame = "open";
    gui.update();
    EXPECT_EQ(gui._clicked, "open");
    EXPECT_EQ(gui._over, "open");
    EXPECT_TRUE(menu->_clickedOp.empty());
}

TEST_F(GuiContainer, LookupsAndAlpha) {
    TGui gui;
    EXPECT_TRUE(gui.getItem("x")->isNull());
    EXPECT_EQ(gui.clickedItem("x"), 0);
    auto first = widget("Same", 0, 0, 1, 1);
    auto second = widget("same", 0, 0, 1, 1);
    gui.addItem(first);
    gui.addItem(second);
    EXPECT_EQ(gui.getItem("SAME"), first);
    gui.getItem("missing")->setState(0, 0);  // the null widget takes it safely
    gui.setGuiAlpha(0.5f);
    EXPECT_EQ(second->_alpha, 0.5f);
    EXPECT_EQ(second->_dAlpha, 0.5f);
    gui.clear();
    EXPECT_TRUE(gui.getItem("same")->isNull());
}

TEST_F(GuiContainer, EasingLandsOnTarget) {
    auto w = widget("w", 0, 0, 1, 1);
    w->_alpha = 0;
    w->_scale = 2;
    w->_dScale = 1;
    w->updateParams();
    EXPECT_FLOAT_EQ(w->_alpha, 0.03f);
    EXPECT_FLOAT_EQ(w->_scale, 1.97f);
    for (int i = 1; i < 33; ++i) w->updateParams();
    EXPECT_LT(w->_alpha, 1.0f);
    w->updateParams();
    EXPECT_EQ(w->_alpha, 1.0f);  // the 34th step lands exactly, never above
    EXPECT_EQ(w->_scale, 1.0f);
}

TEST_F(GuiContainer, ReloadHotKeyReadsTheFileAgain) {
    file("gfx/gui/menu/en/menu.gui", "TEXT first { TXT = one }\n");
    auto gui = loadGui(bdir + "gfx/gui/menu/menu.whatever");
    ASSERT_FALSE(gui->getItem("first")->isNull());
    auto kept = gui->getItem("first");
    file("gfx/gui/menu/en/menu.gui", "TEXT second { TXT = two }\n");

    RGUI_RELOAD = 1;
    hb->input.pressKey('L');  // L alone does nothing, and its press waits
    platform::processEvents();
    gui->update();
    EXPECT_FALSE(gui->getItem("first")->isNull());
    hb->input.pressKey(platform::KEY_RCONTROL);
    platform::processEvents();
    gui->update();
    EXPECT_FALSE(gui->getItem("first")->isNull());
    hb->input.pressKey(platform::KEY_LCONTROL);
    platform::processEvents();
    gui->update();
    EXPECT_TRUE(gui->getItem("first")->isNull());
    EXPECT_FALSE(gui->getItem("second")->isNull());
    EXPECT_EQ(kept->_id, "first");  // a widget a screen kept lives on outside the container
    EXPECT_TRUE(takeNotices().empty());
}

TEST_F(GuiContainer, MissingLayoutIsReportedAndReloadIsSafe) {
    picture("gfx/gui/popUp/en/popUp.gui/dummy.png", 1, 1);  // a folder of that name is no layout
    auto gui = loadGui(bdir + "gfx/gui/popUp/popUp.gui");
    auto notices = takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], " >> BLAD! << : Plik : " + path("gfx/gui/popUp/en/popUp.gui") + " nie istenieje!");
    EXPECT_TRUE(gui->_listaObiektow.empty());
    // Ctrl + L on a screen whose layout was never read: reported, nothing read.
    RGUI_RELOAD = 1;
    hb->input.pressKey(platform::KEY_LCONTROL);
    hb->input.pressKey('L');
    platform::processEvents();
    gui->update();
    EXPECT_EQ(takeNotices().size(), 1u);
    EXPECT_TRUE(gui->_listaObiektow.empty());
}

}  // namespace
