// The shipped sample of framed widgets: its theme file has every piece the
// widgets need, and the layout's window, text entry and menu bar work together.
#include <gtest/gtest.h>

#include "SideWidgetsSupport.h"
#include "framework/data/RCMFile.h"
#include "framework/gui/Belka.h"
#include "framework/gui/TextEntry.h"
#include "framework/gui/Window.h"

namespace {

class WidgetsLayout : public sidewidgets::Fixture {};

TEST_F(WidgetsLayout, ShippedThemeHasEveryPiece) {
    bdir = EMBERWICK_DATA_DIR;
    TThemePtr t = loadGuiTheme("house", bdir + "gfx/gui/theme/theme.dat", nullptr);
    EXPECT_TRUE(takeNotices().empty());
    for (const auto& img : t->oknoImg) EXPECT_TRUE(img);
    for (const auto& img : t->rect) EXPECT_TRUE(img);
    for (const auto& img : t->bar) EXPECT_TRUE(img);
    // The bar's middle fills the space between the caps at its own stretch.
    EXPECT_EQ(t->bar[1]->width(), 1);
    EXPECT_EQ(t->barHeight, 28);
    // Corners of one size make the frame fit any box exactly.
    for (size_t i : {0u, 2u, 4u, 6u}) {
        EXPECT_EQ(t->oknoImg[i]->width(), t->oknoImg[0]->width());
        EXPECT_EQ(t->oknoImg[i]->height(), t->oknoImg[0]->height());
    }
    EXPECT_NE(t->textRGB->r + t->textRGB->g + t->textRGB->b, 0);

    auto file = loadRCMFile(bdir + "gfx/gui/theme/theme.dat");
    t->loadSuwakGFX(*file);
    for (const auto& arrow : t->_suwakImg) {
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->frames(), 4);
    }
    for (const auto& img : t->suwak) EXPECT_TRUE(img);
}

TEST_F(WidgetsLayout, WindowEntryAndMenuBarWorkTogether) {
    bdir = EMBERWICK_DATA_DIR;
    TGuiPtr gui = loadGui(bdir + "gfx/gui/widgets/widgets.gui");
    ASSERT_TRUE(takeNotices().empty());
    auto panel = std::dynamic_pointer_cast<TWindow>(gui->getItem("panel"));
    auto name = std::dynamic_pointer_cast<TTextEntry>(gui->getItem("name"));
    auto bar = std::dynamic_pointer_cast<TBelka>(gui->getItem("menu"));
    ASSERT_TRUE(panel && name && bar);
    ASSERT_TRUE(panel->theme);
    EXPECT_EQ(panel->theme->id, "HOUSE");
    EXPECT_EQ(bar->theme, panel->theme);
    EXPECT_EQ(bar->dim->h, 28);

    hb->typeText(U"Ada\r");
    steps(*gui, 3);
    EXPECT_EQ(name->getTxt(), "Ada");
    step(*gui);
    EXPECT_EQ(gui->clickedItem("name"), 1);

    // File, then rest on Recent, then choose its first command.
    auto file = bar->_menusList.at(0);
    auto recent = bar->getBarTitle("file:recent");
    auto level1 = bar->getBarTitle("file:recent:recent1");
    ASSERT_TRUE(recent && level1);
    auto centre = [&](const TBarTitle& t) {
        return std::make_pair(t.dim->x + bar->dim->x + 4, t.dim->y + bar->dim->y + 4);
    };
    auto [fx, fy] = centre(*file);
    pressAt(fx, fy);
    releaseAt(fx, fy);
    steps(*gui, 20);
    auto [rx, ry] = centre(*recent);
    moveTo(rx, ry);
    steps(*gui, 20);
    auto [lx, ly] = centre(*level1);
    moveTo(lx, ly);
    pressAt(lx, ly);
    step(*gui);
    step(*gui);
    EXPECT_EQ(gui->clickedItem("recent1"), 1);
}

}  // namespace
