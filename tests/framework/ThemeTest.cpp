// Themes: what a theme file fills, the handles of the window pieces, colours,
// the slider part, and how THEME declarations register and find themes.
#include <gtest/gtest.h>

#include "SideWidgetsSupport.h"
#include "framework/data/RCMFile.h"
#include "framework/gui/Window.h"

namespace {

using sidewidgets::Size;

class ThemeTest : public sidewidgets::Fixture {
protected:
    // Every part of a theme, each picture of its own size.
    void fullTheme(const std::string& rel) {
        themeFile(rel,
                  {{"OKNO",
                    {{"leftUp", {16, 12}}, {"Up", {1, 12}}, {"rightUp", {18, 14}}, {"right", {18, 1}},
                     {"rightdown", {20, 22}}, {"down", {1, 22}}, {"leftdown", {24, 26}}, {"left", {24, 1}},
                     {"srodek", {2, 3}}}},
                   {"BELKA",
                    {{"lewo", {6, 30}}, {"srodek", {1, 28}}, {"prawo", {7, 30}}, {"LU", {8, 8}}, {"U", {1, 8}},
                     {"RU", {9, 8}}, {"R", {9, 1}}, {"RD", {10, 10}}, {"D", {1, 10}}, {"LD", {11, 10}},
                     {"L", {11, 1}}, {"Middle", {1, 1}}}},
                   {"SUWAK",
                    {{"przyciskGora", {40, 9}}, {"przyciskDol", {40, 9}}, {"pasekGora", {12, 4}},
                     {"pasekSrodek", {12, 1}}, {"pasekDol", {12, 5}}, {"suwakGora", {10, 3}},
                     {"suwakSrodek", {10, 1}}, {"suwakDol", {10, 6}}}}},
                  {{"textRGB", "12.9, 255.9, 300"}, {"outLineRGB", "-0.5, -3, 7"}, {"backRGB", "80, 120, 200"}});
    }
};

TEST_F(ThemeTest, FileFillsPiecesHandlesColoursAndBarHeight) {
    fullTheme("themes/full.dat");
    TThemePtr t = loadGuiTheme("Editor", path("themes/full.dat"), nullptr);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->id, "EDITOR");
    EXPECT_TRUE(takeNotices().empty());

    // Window pieces: size and the handle loading leaves on each.
    struct Piece {
        int w, h;
        float hx, hy;
    };
    const Piece window[9] = {{16, 12, 0, 0},  {1, 12, 0, 0},  {18, 14, 18, 0}, {18, 1, 18, 0}, {20, 22, 20, 22},
                             {1, 22, 0, 22},  {24, 26, 0, 26}, {24, 1, 0, 0},   {2, 3, 0, 0}};
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(t->oknoImg[i]);
        EXPECT_EQ(t->oknoImg[i]->width(), window[i].w);
        EXPECT_EQ(t->oknoImg[i]->height(), window[i].h);
        EXPECT_EQ(t->oknoImg[i]->handleX, window[i].hx);
        EXPECT_EQ(t->oknoImg[i]->handleY, window[i].hy);
    }
    // Bar and box pieces keep the top-left handle; the middle's height is the bar's.
    const int barWidths[3] = {6, 1, 7};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(t->bar[i]);
        EXPECT_EQ(t->bar[i]->width(), barWidths[i]);
        EXPECT_EQ(t->bar[i]->handleX, 0);
    }
    EXPECT_EQ(t->barHeight, 28);
    const int boxWidths[9] = {8, 1, 9, 9, 10, 1, 11, 11, 1};
    for (size_t i = 0; i < 9; ++i) {
        ASSERT_TRUE(t->rect[i]) << i;
        EXPECT_EQ(t->rect[i]->width(), boxWidths[i]) << i;
        EXPECT_EQ(t->rect[i]->handleY, 0) << i;
    }
    // Colours truncate toward zero and are not clamped.
    ASSERT_TRUE(t->textRGB && t->outLineRGB && t->backRGB);
    EXPECT_EQ((std::vector<int>{t->textRGB->r, t->textRGB->g, t->textRGB->b}), (std::vector<int>{12, 255, 300}));
    EXPECT_EQ((std::vector<int>{t->outLineRGB->r, t->outLineRGB->g, t->outLineRGB->b}),
              (std::vector<int>{0, -3, 7}));
    EXPECT_EQ((std::vector<int>{t->backRGB->r, t->backRGB->g, t->backRGB->b}), (std::vector<int>{80, 120, 200}));
    // Loading a theme leaves the slider part alone.
    for (const auto& img : t->suwak) EXPECT_FALSE(img);
    for (const auto& img : t->_suwakImg) EXPECT_FALSE(img);
    EXPECT_EQ(t->suwakUrl[0], "");
}

TEST_F(ThemeTest, ShortMissingAndOversizedColours) {
    themeFile("themes/colours.dat", {{"OKNO", {{"rightUp", {4, 4}}}}, {"BELKA", {{"lewo", {3, 3}}}}},
              {{"textRGB", "10, 20"}, {"backRGB", "1e20, -1e20, 5"}});
    TThemePtr t = loadGuiTheme("c", path("themes/colours.dat"), nullptr);
    // A colour with two numbers reads the third as 0; a missing key is black;
    // numbers past what a whole number holds stop at its limits.
    EXPECT_EQ((std::vector<int>{t->textRGB->r, t->textRGB->g, t->textRGB->b}), (std::vector<int>{10, 20, 0}));
    EXPECT_EQ((std::vector<int>{t->outLineRGB->r, t->outLineRGB->g, t->outLineRGB->b}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(t->backRGB->r, 2147483647);
    EXPECT_EQ(t->backRGB->g, -2147483647 - 1);
    EXPECT_EQ(t->backRGB->b, 5);
    // No middle bar piece: bars built with the theme are 0 high.
    EXPECT_EQ(t->barHeight, 0);
    EXPECT_TRUE(t->bar[0]);
    EXPECT_FALSE(t->bar[1]);
}

TEST_F(ThemeTest, MissingFileAndMissingTopRightCorner) {
    TThemePtr t = loadGuiTheme("gone", path("themes/none.dat"), nullptr);
    ASSERT_TRUE(t);
    EXPECT_EQ(TTheme::_theme, t);
    ASSERT_EQ(RGM_ThemesList.size(), 1u);
    for (const auto& img : t->oknoImg) EXPECT_FALSE(img);
    EXPECT_EQ(t->textRGB->r + t->textRGB->g + t->textRGB->b, 0);
    EXPECT_EQ(t->barHeight, 0);
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"NO img: "}));

    // The corner named but not loadable: the notice names the file as written.
    file("themes/corner.dat", "TEMAT {\n\tOKNO {\n\t\trightUp = \"gfx/missing.png\"\n\t}\n}\n");
    loadGuiTheme("corner", path("themes/corner.dat"), nullptr);
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{"NO img: gfx/missing.png"}));
}

TEST_F(ThemeTest, DeclarationsRegisterAndLookupsPreferEarlierAndOwnGui) {
    fullTheme("themes/a.dat");
    themeFile("themes/b.dat", {{"OKNO", {{"rightUp", {5, 5}}}}, {"BELKA", {{"srodek", {1, 40}}}}});

    auto first = layout(
        "THEME skin {\n URL = themes/a.dat\n URL = themes/b.dat\n}\n"
        "THEME Skin {\n URL = themes/b.dat\n}\n");
    // A THEME adds no widget; two of one name are both kept.
    EXPECT_TRUE(first->_listaObiektow.empty());
    ASSERT_EQ(first->_themes.size(), 2u);
    ASSERT_EQ(RGM_ThemesList.size(), 2u);
    // Only the first URL is read: the earlier theme is a.dat's (bar 28 high).
    EXPECT_EQ(first->_themes[0]->barHeight, 28);
    EXPECT_EQ(getTheme("SKIN", first.get()), first->_themes[0]);
    EXPECT_EQ(getTheme("sKiN", nullptr), first->_themes[0]);
    EXPECT_EQ(TTheme::_theme, first->_themes[1]);

    auto second = layout("THEME skin {\n URL = themes/b.dat\n}\nTHEME other {\n URL = themes/a.dat\n}\n");
    // Each GUI finds its own theme of the name; with no GUI the one loaded first wins.
    EXPECT_EQ(getTheme("skin", second.get()), second->_themes[0]);
    EXPECT_EQ(getTheme("skin", first.get()), first->_themes[0]);
    EXPECT_EQ(getTheme("skin", nullptr), first->_themes[0]);
    // A GUI reaches another layout's theme through the program-wide list.
    EXPECT_EQ(getTheme("other", first.get()), second->_themes[1]);
    EXPECT_EQ(getTheme("nothing", first.get()), nullptr);

    // No URL: reported, nothing registered, the fallback unchanged.
    TThemePtr before = TTheme::_theme;
    auto none = layout("THEME bare {\n PATH = themes/a.dat\n}\n");
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{" >> BLAD! << : No path for theme file!"}));
    EXPECT_TRUE(none->_themes.empty());
    EXPECT_EQ(RGM_ThemesList.size(), 4u);
    EXPECT_EQ(TTheme::_theme, before);
}

TEST_F(ThemeTest, ReloadReadsTheThemeAgainAndLookupsKeepTheFirst) {
    fullTheme("themes/a.dat");
    file("gfx/gui/screen/en/screen.gui",
         "THEME skin {\n URL = themes/a.dat\n}\nWINDOW panel {\n POSITION = \"0 0 100 100\"\n THEME = skin\n}\n");
    TGuiPtr gui = loadGui(bdir + "gfx/gui/screen/screen.gui");
    ASSERT_EQ(gui->_themes.size(), 1u);
    TThemePtr first = gui->_themes[0];
    gui->reload();
    // No cache: the file is read again and listed once more; the new window
    // still finds the first theme of the name, while the fallback is the newest.
    ASSERT_EQ(gui->_themes.size(), 2u);
    EXPECT_NE(gui->_themes[1], first);
    EXPECT_EQ(RGM_ThemesList.size(), 2u);
    EXPECT_EQ(TTheme::_theme, gui->_themes[1]);
    EXPECT_EQ(getTheme("skin", gui.get()), first);
    auto panel = std::dynamic_pointer_cast<TWindow>(gui->getItem("panel"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->theme, first);
}

TEST_F(ThemeTest, SliderPartWhenAskedFor) {
    fullTheme("themes/full.dat");
    themeFile("themes/narrow.dat", {{"SUWAK", {{"przyciskGora", {3, 9}}}}});
    auto file = loadRCMFile(path("themes/full.dat"));
    TTheme t;
    t.loadSuwakGFX(*file);
    EXPECT_EQ(t.suwakUrl[0], "gfx/themes/full.dat-SUWAK-przyciskGora.png");
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(t._suwakImg[i]) << i;
        EXPECT_EQ(t._suwakImg[i]->frames(), 4);
        EXPECT_EQ(t._suwakImg[i]->width(), 10);
        EXPECT_EQ(t._suwakImg[i]->handleX, 5);
        EXPECT_EQ(t._suwakImg[i]->handleY, 4);
    }
    // Tops and middles hang from their top centre, bottoms stand on theirs.
    struct Handle {
        float hx, hy;
    };
    const Handle handles[6] = {{6, 0}, {6, 0}, {6, 5}, {5, 0}, {5, 0}, {5, 6}};
    for (size_t i = 0; i < 6; ++i) {
        ASSERT_TRUE(t.suwak[i]) << i;
        EXPECT_EQ(t.suwak[i]->handleX, handles[i].hx) << i;
        EXPECT_EQ(t.suwak[i]->handleY, handles[i].hy) << i;
    }

    // An arrow picture narrower than its four cells gives no arrow, without failing.
    auto narrowFile = loadRCMFile(path("themes/narrow.dat"));
    TTheme narrow;
    narrow.loadSuwakGFX(*narrowFile);
    EXPECT_FALSE(narrow._suwakImg[0]);
    EXPECT_EQ(narrow.suwakUrl[0], "gfx/themes/narrow.dat-SUWAK-przyciskGora.png");
}

}  // namespace
