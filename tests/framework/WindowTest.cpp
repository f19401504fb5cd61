// Windows and containers: the nine-piece frame, declarations, the fallback
// theme, pieces that cannot be stretched, and children drawn and updated
// relative to their container.
#include <gtest/gtest.h>

#include <cmath>

#include "SideWidgetsSupport.h"
#include "framework/gui/Control.h"
#include "framework/gui/Window.h"

namespace {

class WindowTest : public sidewidgets::Fixture {
protected:
    // Corners of four different sizes, one-pixel edges, a 2 x 3 centre.
    void frameTheme(const std::string& rel) {
        themeFile(rel, {{"OKNO",
                         {{"leftUp", {16, 12}}, {"Up", {1, 12}}, {"rightUp", {18, 14}}, {"right", {18, 1}},
                          {"rightdown", {20, 22}}, {"down", {1, 22}}, {"leftdown", {24, 26}}, {"left", {24, 1}},
                          {"srodek", {2, 3}}}}});
    }
};

// A widget that records where its container drew and updated it.
class Probe : public TGuiObject {
public:
    Probe() { dim = createDim(5, 7, 10, 10); dim->update(); _class = RGM_text; }
    int draw(float ox, float oy) override {
        drawnAt = {ox, oy};
        return 0;
    }
    int updateMe(float ox, float oy) override {
        updatedAt = {ox, oy};
        return 0;
    }
    std::pair<float, float> drawnAt{-1, -1}, updatedAt{-1, -1};
};

TEST_F(WindowTest, NinePieceFrameFillsTheBox) {
    frameTheme("themes/frame.dat");
    auto gui = layout(
        "THEME frame {\n URL = themes/frame.dat\n}\n"
        "WINDOW panel {\n POSITION = \"100 50 200 100\"\n THEME = FRAME\n}\n");
    ASSERT_TRUE(takeNotices().empty());
    auto win = std::dynamic_pointer_cast<TWindow>(gui->getItem("panel"));
    ASSERT_TRUE(win);
    const auto& img = win->theme->oknoImg;

    // sumW = 16 + 18, sumH = 12 + 22: the edges and centre span 166 x 66.
    EXPECT_EQ(win->skala[0], 166);
    EXPECT_EQ(win->skala[1], 66);
    EXPECT_EQ(win->skala[2], 83);
    EXPECT_EQ(win->skala[3], 22);
    EXPECT_EQ((std::vector<float>{win->incX, win->incY, win->decX, win->decY}),
              (std::vector<float>{16, 12, 18, 14}));

    step(*gui);
    struct Expect {
        size_t piece;
        float x, y, sx, sy;
    };
    // Corners first, then edges and the centre; handles put the right-hand and
    // bottom pieces against the box's edges.
    const Expect expected[] = {{0, 100, 50, 1, 1},     {2, 300, 50, 1, 1},    {4, 300, 150, 1, 1},
                               {6, 100, 150, 1, 1},    {1, 116, 50, 166, 1},  {3, 300, 62, 1, 66},
                               {5, 116, 150, 166, 1},  {7, 100, 62, 1, 66},   {8, 116, 62, 83, 22}};
    auto calls = imageCalls();
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& e = expected[i];
        EXPECT_EQ(calls[i].image, img[e.piece]);
        EXPECT_EQ(calls[i].x, e.x);
        EXPECT_EQ(calls[i].y, e.y);
        EXPECT_EQ(calls[i].state.scaleX, e.sx);
        EXPECT_EQ(calls[i].state.scaleY, e.sy);
        EXPECT_EQ(calls[i].state.r, 255);
        EXPECT_EQ(calls[i].state.alpha, 1);
    }
    // Drawn right-hand pieces end exactly at the box's right edge.
    EXPECT_EQ(calls[1].x - calls[1].handleX + img[2]->width(), 300);

    // The window's box takes part in the click test.
    pressAt(150, 80);
    step(*gui);
    EXPECT_EQ(gui->clickedItem("PANEL"), 1);
}

TEST_F(WindowTest, EdgeFactorsForSmallBoxes) {
    frameTheme("themes/frame.dat");
    TThemePtr theme = loadGuiTheme("frame", path("themes/frame.dat"), nullptr);
    struct Case {
        int w, h;
        float across, down;
    };
    // Exactly as wide as the two top corners: the edges vanish; narrower: negative.
    const Case cases[] = {{34, 34, 0, 0}, {30, 20, -4, -14}, {35, 40, 1, 6}};
    for (const auto& c : cases) {
        auto win = createRGMWindow("w", 0, 0, c.w, c.h, theme, 0, 0, 1, 1);
        EXPECT_EQ(win->skala[0], c.across) << c.w;
        EXPECT_EQ(win->skala[1], c.down) << c.h;
    }
}

TEST_F(WindowTest, FallbackThemeAndMissingTheme) {
    // No theme loaded anywhere: the window is built, says so only when it named
    // one, and draws nothing.
    auto bare = layout("WINDOW a {\n POSITION = \"10 10 50 50\"\n}\nWINDOW b {\n THEME = skin\n}\n");
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{" >> BLAD! << : No theme for window object!"}));
    ASSERT_EQ(bare->_listaObiektow.size(), 2u);
    step(*bare);
    EXPECT_TRUE(imageCalls().empty());

    // Declared before the THEME it names, a window takes the theme loaded last
    // (here another layout's); a short POSITION reads its missing numbers as 0.
    frameTheme("themes/frame.dat");
    auto other = layout("THEME elsewhere {\n URL = themes/frame.dat\n}\n");
    auto gui = layout(
        "WINDOW early {\n THEME = late\n POSITION = \"7 8\"\n VISIBLE = false\n ACTIVE = TRUE\n}\n"
        "THEME late {\n URL = themes/frame.dat\n}\n"
        "WINDOW after {\n THEME = Late\n}\n");
    EXPECT_TRUE(takeNotices().empty());
    auto early = std::dynamic_pointer_cast<TWindow>(gui->getItem("early"));
    auto after = std::dynamic_pointer_cast<TWindow>(gui->getItem("after"));
    ASSERT_TRUE(early && after);
    EXPECT_EQ(early->theme, other->_themes[0]);
    EXPECT_EQ(after->theme, gui->_themes[0]);
    EXPECT_EQ((std::vector<float>{early->dim->x, early->dim->y, early->dim->w, early->dim->h}),
              (std::vector<float>{7, 8, 0, 0}));
    EXPECT_EQ(early->_v, 0);
    EXPECT_EQ(early->_a, 1);
    EXPECT_EQ(early->_class, RGM_window);
}

TEST_F(WindowTest, PieceWithoutExtentIsNotStretched) {
    frameTheme("themes/frame.dat");
    TThemePtr theme = loadGuiTheme("frame", path("themes/frame.dat"), nullptr);
    // A top edge of no width and a centre of no height cannot be stretched.
    auto flatEdge = std::make_shared<platform::Image>();
    flatEdge->cellW = 0;
    flatEdge->cellH = 12;
    auto flatCentre = std::make_shared<platform::Image>();
    flatCentre->cellW = 2;
    flatCentre->cellH = 0;
    theme->oknoImg[1] = flatEdge;
    theme->oknoImg[8] = flatCentre;
    auto win = createRGMWindow("w", 0, 0, 200, 100, theme, 0, 0, 1, 1);
    for (float f : win->skala) EXPECT_TRUE(std::isfinite(f));
    EXPECT_EQ(win->skala[0], 0);
    EXPECT_EQ(win->skala[1], 66);

    win->draw(0, 0);
    auto calls = imageCalls();
    // The four corners and the two side edges; the top and bottom edges (which
    // share the top edge's factor) and the centre are left out.
    ASSERT_EQ(calls.size(), 6u);
    for (const auto& c : calls) {
        EXPECT_NE(c.image, theme->oknoImg[5]);
        EXPECT_TRUE(std::isfinite(c.state.scaleX) && std::isfinite(c.state.scaleY));
    }
}

TEST_F(WindowTest, ChildrenFollowTheirContainer) {
    frameTheme("themes/frame.dat");
    TThemePtr theme = loadGuiTheme("frame", path("themes/frame.dat"), nullptr);
    auto win = createRGMWindow("w", 100, 50, 200, 100, theme, 0, 0, 1, 1);
    auto child = std::make_shared<Probe>();
    child->_v = 0;  // drawn by its container all the same
    win->dodajObiekt(child);
    win->dodajObiekt(nullptr);
    auto gui = createGui();
    gui->addItem(win);
    step(*gui);
    EXPECT_EQ(child->drawnAt, std::make_pair(100.0f, 50.0f));
    EXPECT_EQ(child->updatedAt, std::make_pair(100.0f, 50.0f));
    // The child's box is tested against the pointer at the container's offset.
    pressAt(110, 62);
    step(*gui);
    EXPECT_EQ(child->_over, 0);  // hidden children are not under the pointer
    child->_v = 1;
    pressAt(110, 62);
    step(*gui);
    EXPECT_EQ(child->_clicked, 1);

    // A bare container draws and updates its children at its own corner plus
    // the offset it is given; the window draws its children at its corner only.
    TControl box;
    box.dim = createSimpleDim(30, 40);
    auto inner = std::make_shared<Probe>();
    box.dodajObiekt(inner);
    box.draw(3, 4);
    box.updateMe(5, 6);
    EXPECT_EQ(inner->drawnAt, std::make_pair(33.0f, 44.0f));
    EXPECT_EQ(inner->updatedAt, std::make_pair(35.0f, 46.0f));
    win->draw(9, 9);
    EXPECT_EQ(child->drawnAt, std::make_pair(100.0f, 50.0f));
}

}  // namespace
