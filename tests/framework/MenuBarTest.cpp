// Menu bars: the BAR declaration, where titles and boxes go, the drop-down
// state machine driven by scripted pointer input, the command reported to the
// GUI, drawing, look-ups by path, and bars without a theme.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "SideWidgetsSupport.h"
#include "framework/gui/Belka.h"

namespace {

const char* const kBarLayout =
    "FONT small {\n URL = gfx/fonts/face.ttf\n SIZE = 16\n}\n"
    "THEME look {\n URL = themes/bar.dat\n}\n"
    "BAR menu {\n"
    "  POSITION = \"20 10\"\n"
    "  TEMAT = LOOK\n"
    "  WIDTH = 600\n"
    "  FONT = small\n"
    "  MENU file {\n"
    "    TITLE = \"File\"\n"
    "    COMMAND = \"open|Open\"\n"
    "    COMMAND = \"save|Save\"\n"
    "    MENU recent {\n"
    "      TITLE = \"Recent\"\n"
    "      COMMAND = \"r1|First\"\n"
    "      COMMAND = \"r2|Second\"\n"
    "    }\n"
    "    COMMAND = \"quit|Quit\"\n"
    "  }\n"
    "  MENU edit {\n"
    "    COMMAND = \"undo|Undo\"\n"
    "    COMMAND = \"redo|Redo\"\n"
    "    COMMAND = \"cut|Cut\"\n"
    "    COMMAND = \"copy|Copy\"\n"
    "    COMMAND = \"paste|Paste\"\n"
    "    COMMAND = \"find|Find\"\n"
    "  }\n"
    "}\n";

class MenuBarTest : public sidewidgets::Fixture {
protected:
    void SetUp() override {
        sidewidgets::Fixture::SetUp();
        font("gfx/fonts/face.ttf");
        themeFile("themes/bar.dat",
                  {{"OKNO", {{"rightUp", {4, 4}}}},
                   {"BELKA",
                    {{"lewo", {6, 30}}, {"srodek", {1, 30}}, {"prawo", {7, 30}}, {"LU", {8, 8}}, {"U", {1, 8}},
                     {"RU", {9, 8}}, {"R", {9, 1}}, {"RD", {10, 10}}, {"D", {1, 10}}, {"LD", {11, 10}},
                     {"L", {11, 1}}, {"Middle", {1, 1}}}}},
                  {{"textRGB", "10, 20, 30"}, {"backRGB", "200, 150, 100"}});
    }
    void load(const std::string& text = kBarLayout) {
        gui = layout(text);
        bar = std::dynamic_pointer_cast<TBelka>(gui->getItem("menu"));
        ASSERT_TRUE(bar);
        ASSERT_EQ(bar->_menusList.size(), 2u);
        file = bar->_menusList[0];
        edit = bar->_menusList[1];
        face = bar->_font;
    }
    int width(const std::string& text, const platform::FontPtr& f) {
        platform::setFont(f);
        return platform::textWidth(text);
    }
    int height(const platform::FontPtr& f) {
        platform::setFont(f);
        return platform::textHeight("A");
    }
    // A point in the middle of a title's line, on the screen.
    std::pair<float, float> on(const TBarTitle& t) const {
        return {t.dim->x + bar->dim->x + 3, t.dim->y + bar->dim->y + static_cast<float>(t.rect->h) / 2};
    }
    std::shared_ptr<TBarTitle> item(const std::string& p) { return bar->getBarTitle(p); }
    void hover(const TBarTitle& t) {
        auto [x, y] = on(t);
        moveTo(x, y);
        step(*gui);
    }
    // Press and release over a title, two frames.
    void clickOn(const TBarTitle& t) {
        auto [x, y] = on(t);
        pressAt(x, y);
        step(*gui);
    }
    void clickAt(float x, float y) {
        pressAt(x, y);
        step(*gui);
    }
    void settle() {
        // Let opacities reach their targets (0.06 a frame), button up.
        releaseAt(static_cast<float>(pointer.x), static_cast<float>(pointer.y));
        steps(*gui, 20);
    }

    TGuiPtr gui;
    TBelkaPtr bar;
    TMenuPtr file, edit;
    platform::FontPtr face;
};

TEST_F(MenuBarTest, DeclarationLaysOutTitlesBoxesAndEntries) {
    load();
    ASSERT_TRUE(takeNotices().empty());
    ASSERT_TRUE(face);
    const int H = height(face);
    EXPECT_EQ(bar->_class, RGM_bar);
    EXPECT_EQ((std::vector<float>{bar->dim->x, bar->dim->y, bar->dim->w, bar->dim->h}),
              (std::vector<float>{20, 10, 600, 30}));
    EXPECT_EQ(bar->_widthScale, 600 - 6 - 7);

    // Titles on the bar: centred in its height, 30 pixels apart; no TITLE shows "NO TITLE".
    const float t = static_cast<float>(static_cast<int>(30 / 2.0f - static_cast<float>(H / 2)));
    EXPECT_EQ(file->dim->x, 10);
    EXPECT_EQ(file->dim->y, t);
    EXPECT_EQ(edit->title, "NO TITLE");
    EXPECT_EQ(edit->dim->x, 10 + width("File", face) + 30);
    EXPECT_EQ((std::vector<float>{file->_alpha, file->_dAlpha, file->_dBoxA}), (std::vector<float>{1, 1, 0}));

    // Commands carry two blanks before their text; the sub-menu keeps its place.
    ASSERT_EQ(file->_barTitles.size(), 4u);
    EXPECT_EQ(file->_barTitles[0]->title, "  Open");
    EXPECT_EQ(file->_barTitles[0]->id, "open");
    EXPECT_EQ(file->_barTitles[2]->id, "recent");
    EXPECT_EQ(file->_barTitles[3]->id, "quit");
    for (const auto& e : file->_barTitles) {
        EXPECT_EQ(e->_alpha, 0);
        EXPECT_EQ(e->_belka, bar.get());
        EXPECT_EQ(e->_font, face);
    }

    // The box: 1.5 lines under the title, widest entry + "* " + 40 wide, half a
    // line under the last of its four entries.
    int widest = 0;
    for (const char* s : {"  Open", "  Save", "Recent", "  Quit"}) widest = std::max(widest, width(s, face));
    const int maxW = widest + width("* ", face);
    EXPECT_EQ(file->_getMaxWidth(), maxW);
    EXPECT_EQ(file->_comRect->x, 10);
    EXPECT_FLOAT_EQ(file->_comRect->y, t + 1.5f * static_cast<float>(H));
    EXPECT_EQ(file->_comRect->w, maxW + 40);
    EXPECT_EQ(file->_comRect->h, H / 2 + 4 * (H + 1));
    // Entries start 10 right of the box and one line + 1 apart, all one width.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(file->_barTitles[i]->dim->x, 20);
        EXPECT_EQ(file->_barTitles[i]->dim->y,
                  static_cast<float>(static_cast<int>(file->_comRect->y) + static_cast<int>(i) * (H + 1)));
        EXPECT_EQ(file->_barTitles[i]->dim->w, maxW);
    }
    // A sub-menu's box stands level with its title, the parent's widest entry to the right.
    auto recent = std::dynamic_pointer_cast<TMenu>(file->_barTitles[2]);
    ASSERT_TRUE(recent);
    EXPECT_EQ(recent->_first, 0);
    EXPECT_EQ(recent->_comRect->x, recent->dim->x + maxW);
    EXPECT_EQ(recent->_comRect->y, recent->dim->y);
    EXPECT_EQ(recent->_barTitles[0]->dim->x, static_cast<float>(static_cast<int>(recent->_comRect->x + 10)));
}

TEST_F(MenuBarTest, DropDownStateMachineAndTheReportedCommand) {
    load();
    auto open = item("file:open");
    // Edit's last command lies below File's (closed) box: a press there is
    // outside File's box too.
    auto find = item("edit:find");
    ASSERT_TRUE(open && find);

    // With no current menu, resting on a title opens nothing; titles report nothing.
    hover(*file);
    EXPECT_EQ(file->_dBoxA, 0);
    EXPECT_EQ(gui->_over, "");

    // A click on the title opens its menu and makes it current.
    clickOn(*file);
    EXPECT_EQ(file->_dBoxA, 1);
    EXPECT_EQ(bar->_actualMenu, file.get());
    EXPECT_EQ(gui->_clicked, "");
    settle();
    EXPECT_EQ(file->_boxA, 1);
    EXPECT_EQ(open->_alpha, 1);

    // Resting on a command: reported as the over id only.
    hover(*open);
    EXPECT_EQ(gui->_over, "open");
    EXPECT_EQ(gui->_clicked, "");

    // Clicking it: the GUI's clicked and over ids are the command's in that
    // frame, every menu closes, and the bar forgets the report afterwards.
    clickOn(*open);
    EXPECT_EQ(gui->clickedItem("OPEN"), 1);
    EXPECT_EQ(gui->_over, "open");
    EXPECT_EQ(file->_dBoxA, 0);
    EXPECT_EQ(open->_dAlpha, 0);
    EXPECT_EQ(bar->_clickedOp, "");
    settle();
    EXPECT_EQ(gui->_clicked, "");
    EXPECT_EQ(open->_alpha, 0);

    // After a command of the first menu that menu is still current, so pointing
    // at another title opens its menu without a click...
    EXPECT_EQ(bar->_actualMenu, file.get());
    hover(*edit);
    EXPECT_EQ(edit->_dBoxA, 1);
    EXPECT_EQ(bar->_actualMenu, edit.get());
    settle();
    // ...a click inside the open box on no command keeps it open, and a click
    // on empty screen closes it and clears the current menu.
    clickAt(edit->_comRect->x + bar->dim->x + 2, edit->_comRect->y + edit->_comRect->h + bar->dim->y - 1);
    EXPECT_EQ(edit->_dBoxA, 1);
    clickAt(700, 500);
    EXPECT_EQ(edit->_dBoxA, 0);
    EXPECT_EQ(bar->_actualMenu, nullptr);
    settle();
    hover(*file);
    EXPECT_EQ(file->_dBoxA, 0);

    // After a command of a later menu the earlier menus already cleared the
    // current menu, so pointing at the first title opens nothing.
    clickOn(*edit);
    settle();
    clickOn(*find);
    EXPECT_EQ(gui->clickedItem("find"), 1);
    EXPECT_EQ(bar->_actualMenu, nullptr);
    settle();
    hover(*file);
    EXPECT_EQ(file->_dBoxA, 0);
}

TEST_F(MenuBarTest, SubMenuOpensOnRestAndStaysWhileThePointerIsInside) {
    load();
    auto recent = std::dynamic_pointer_cast<TMenu>(item("file:recent"));
    auto second = item("file:recent:r2");
    ASSERT_TRUE(recent && second);
    clickOn(*file);
    settle();

    hover(*recent);
    EXPECT_EQ(recent->_dBoxA, 1);
    EXPECT_EQ(file->_rozwiniety, 1);
    steps(*gui, 20);
    // Inside its box (on its second command) it stays open, and so does File.
    hover(*second);
    EXPECT_EQ(recent->_dBoxA, 1);
    EXPECT_EQ(file->_dBoxA, 1);
    EXPECT_EQ(gui->_over, "r2");
    // Back on a command of File, outside the sub-menu's box: it closes.
    hover(*item("file:open"));
    EXPECT_EQ(recent->_dBoxA, 0);
    EXPECT_EQ(second->_dAlpha, 0);
    EXPECT_EQ(file->_dBoxA, 1);

    // Choosing a command of the sub-menu reports it and closes every level.
    hover(*recent);
    steps(*gui, 20);
    clickOn(*second);
    EXPECT_EQ(gui->clickedItem("r2"), 1);
    EXPECT_EQ(file->_dBoxA, 0);
    EXPECT_EQ(recent->_dBoxA, 0);
}

TEST_F(MenuBarTest, DrawingBarBoxAndTitles) {
    load();
    auto theme = bar->theme;
    auto open = item("file:open");
    auto save = item("file:save");
    clickOn(*file);
    settle();
    open->checked = 1;
    save->_active = 0;
    hover(*open);

    // The bar's three pieces.
    auto calls = imageCalls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].image, theme->bar[0]);
    EXPECT_EQ(calls[0].x, 20);
    EXPECT_EQ(calls[1].image, theme->bar[1]);
    EXPECT_EQ(calls[1].x, 26);
    EXPECT_EQ(calls[1].state.scaleX, 587);
    EXPECT_EQ(calls[2].image, theme->bar[2]);
    EXPECT_EQ(calls[2].x, 26 + 587);

    // File's box: 5 pixels higher and wider than its rectangle.
    const int x1 = static_cast<int>(file->_comRect->x + 20);
    const int x2 = static_cast<int>(file->_comRect->x + file->_comRect->w + 20 + 5);
    const int y1 = static_cast<int>(file->_comRect->y + 10 - 5);
    const int y2 = static_cast<int>(file->_comRect->y + file->_comRect->h + 10);
    const float iw = static_cast<float>(x2 - x1 - (8 + 9));
    const float ih = static_cast<float>(y2 - y1 - (8 + 10));
    struct Piece {
        size_t i;
        float x, y, sx, sy;
    };
    const Piece pieces[] = {{0, float(x1), float(y1), 1, 1},          {2, float(x2 - 9), float(y1), 1, 1},
                            {4, float(x2 - 10), float(y2 - 10), 1, 1}, {6, float(x1), float(y2 - 10), 1, 1},
                            {1, float(x1 + 8), float(y1), iw, 1},      {5, float(x1 + 11), float(y2 - 10), iw, 1},
                            {7, float(x1), float(y1 + 8), 1, ih},      {3, float(x2 - 9), float(y1 + 8), 1, ih},
                            {8, float(x1 + 8), float(y1 + 8), iw, ih}};
    for (const auto& p : pieces) {
        SCOPED_TRACE(p.i);
        auto it = std::find_if(calls.begin(), calls.end(),
                               [&](const platform::DrawCall& c) { return c.image == theme->rect[p.i]; });
        ASSERT_NE(it, calls.end());
        EXPECT_EQ(it->x, p.x);
        EXPECT_EQ(it->y, p.y);
        EXPECT_FLOAT_EQ(it->state.scaleX, p.sx);
        EXPECT_FLOAT_EQ(it->state.scaleY, p.sy);
    }
    EXPECT_EQ(x2 - x1, static_cast<int>(file->_comRect->w) + 5);

    // Titles: theme text colour; a checked title shows the mark in place of its
    // blanks; the hovered one gets the highlight; the inactive one half opacity.
    std::map<std::string, platform::DrawCall> texts;
    for (const auto& c : callsOf(platform::DrawCall::Text)) texts[c.text] = c;
    ASSERT_TRUE(texts.count("File") && texts.count("* Open") && texts.count("  Save"));
    EXPECT_EQ(texts["File"].x, 30);
    EXPECT_EQ((std::vector<int>{texts["File"].state.r, texts["File"].state.g, texts["File"].state.b}),
              (std::vector<int>{10, 20, 30}));
    EXPECT_FLOAT_EQ(texts["  Save"].state.alpha, 0.5f);
    auto rects = callsOf(platform::DrawCall::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].state.r, 200);
    EXPECT_FLOAT_EQ(rects[0].state.alpha, 0.3f);
    EXPECT_EQ(rects[0].x, open->dim->x + 20 - 5);

    // An inactive title still reports its click; a short checked title is "* " alone.
    save->title = "X";
    save->checked = 1;
    EXPECT_EQ(save->shownTitle(), "* ");
    clickOn(*save);
    EXPECT_EQ(gui->clickedItem("save"), 1);
}

TEST_F(MenuBarTest, LookUpByPath) {
    load();
    struct Case {
        const char* path;
        const char* id;  // nullptr: none
        bool notice;
    };
    const Case cases[] = {
        {"FILE:open", "open", false},    {"file:OPEN", nullptr, false}, {"file:recent", "recent", false},
        {"file:recent:r1", "r1", false}, {"file:recent:", "recent", false},
        {"open", nullptr, true},         {"view:open", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto t = item(c.path);
        if (c.id) {
            ASSERT_TRUE(t);
            EXPECT_EQ(t->id, c.id);
        } else {
            EXPECT_FALSE(t);
        }
        EXPECT_EQ(!takeNotices().empty(), c.notice);
    }
    item("open");
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{" >> BLAD! << : Nie znaleziono  w belce :menu"}));
}

TEST_F(MenuBarTest, BarsWithoutThemeHiddenBarsMovedBarsAndFontReports) {
    // No theme anywhere: the named one is reported, an unnamed one is not; such
    // a bar is 0 high and draws nothing, but its menus still react.
    gui = layout(
        "BAR a {\n TEMAT = gone\n MENU m {\n TITLE = \"Menu\"\n COMMAND = \"x|Go\"\n }\n}\n"
        "BAR b {\n WIDTH = 100\n}\n");
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{" >> BLAD! << : No theme asigned for bar object!"}));
    auto themeless = std::dynamic_pointer_cast<TBelka>(gui->getItem("a"));
    ASSERT_TRUE(themeless);
    EXPECT_EQ(themeless->dim->h, 0);
    auto menu = themeless->_menusList[0];
    bar = themeless;
    clickOn(*menu);
    EXPECT_EQ(menu->_dBoxA, 1);
    EXPECT_TRUE(hb->frameCalls.empty());

    // A hidden bar is not drawn but still reacts; a moved bar takes its menus along.
    load();
    bar->_v = 0;
    clickOn(*file);
    EXPECT_EQ(file->_dBoxA, 1);
    EXPECT_TRUE(imageCalls().empty());
    bar->_v = 1;
    clickAt(700, 500);
    settle();
    bar->move(100, 200);
    clickOn(*file);
    EXPECT_EQ(file->_dBoxA, 1);
    EXPECT_EQ(imageCalls().front().x, 120);
    EXPECT_EQ(file->rect->y, file->dim->y + 210);

    // Fonts that are not found: the bar keeps its earlier font, a menu takes the
    // bar's, a command is drawn in the default font.
    gui = layout(
        "FONT small {\n URL = gfx/fonts/face.ttf\n SIZE = 16\n}\n"
        "THEME look {\n URL = themes/bar.dat\n}\n"
        "BAR menu {\n FONT = small\n FONT = missing\n"
        " MENU m {\n FONT = nope\n COMMAND = \"c|Text|gone\"\n COMMAND = \"d\"\n }\n}\n");
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{" >> BLAD! << : Nie znaleziono czcionki : missing",
                                                       " >> BLAD! << : Nie znaleziono czcionki : nope",
                                                       " >> BLAD! << : Nie znaleziono czcionki : c|Text|gone"}));
    auto withFonts = std::dynamic_pointer_cast<TBelka>(gui->getItem("menu"));
    ASSERT_TRUE(withFonts && withFonts->_font);
    auto m = withFonts->_menusList[0];
    EXPECT_EQ(m->_font, withFonts->_font);
    EXPECT_FALSE(m->_barTitles[0]->_font);
    // A command without "|" has an empty text.
    EXPECT_EQ(m->_barTitles[1]->id, "d");
    EXPECT_EQ(m->_barTitles[1]->title, "  ");
}

}  // namespace
