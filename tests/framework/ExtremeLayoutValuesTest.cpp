// Layout files can place widgets anywhere a whole number reaches, the ends of
// the int range included. Such widgets must read, run and draw on the side of
// the screen they were put on: no conversion or sum may wrap to the other end.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "SideWidgetsSupport.h"
#include "framework/gui/Animation.h"
#include "framework/gui/Belka.h"
#include "framework/gui/Button.h"
#include "framework/gui/Text.h"
#include "framework/gui/TextEntry.h"
#include "platform/Numbers.h"

namespace {

class ExtremeLayoutValues : public sidewidgets::Fixture {
protected:
    void SetUp() override {
        sidewidgets::Fixture::SetUp();
        font("gfx/fonts/face.ttf");
        picture("gfx/p.png", 8, 4);
        picture("gfx/strip.png", 12, 4);
        themeFile("themes/bar.dat", {{"BELKA", {{"lewo", {6, 30}}, {"srodek", {1, 30}}, {"prawo", {7, 30}},
                                                {"LU", {8, 8}}, {"U", {1, 8}}, {"RU", {9, 8}}, {"R", {9, 1}},
                                                {"RD", {10, 10}}, {"D", {1, 10}}, {"LD", {11, 10}},
                                                {"L", {11, 1}}, {"Middle", {1, 1}}}}});
    }
    // Runs a layout for a few frames with the pointer pressing at (x, y), as
    // the fuzz target does, and returns what the last frame drew.
    std::vector<platform::DrawCall> run(TGui& gui, int x, int y) {
        std::vector<platform::DrawCall> drawn;
        for (int frame = 0; frame < 3; ++frame) {
            point(x, y, frame == 0, frame < 2);
            hb->clockMs += 400;
            hb->frameCalls.clear();
            gui.update();
            gui.draw();
            drawn = hb->frameCalls;
        }
        return drawn;
    }
};

const char* const kFontDecl = "FONT f { URL = gfx/fonts/face.ttf SIZE = 14 }\n";

TEST_F(ExtremeLayoutValues, WidgetsDrawOnTheSideTheyWerePut) {
    struct Case {
        const char* what;
        std::string decl;
        int side;  // +1: every drawing far right and down; -1: far left and up
    } cases[] = {
        {"wrapped text at the largest position",
         "TEXT t { POSITION = \"2147483647 2147483647 60\" TXT = \"one two three four\" FONT = f SHADOW = \"1 1 1\" }",
         1},
        {"centred text at the smallest position",
         "TEXT t { POSITION = \"-2147483648 -2147483648 60\" TXT = \"one two three\" FONT = f ALIGN = CENTER }", -1},
        {"right-aligned text at a hex position",
         "TEXT t { POSITION = \"$7FFFFFFF $7FFFFFFF 40\" TXT = \"a b c\" FONT = f ALIGN = RIGHT }", 1},
        {"outlined text button at the smallest position",
         "BUTTON b { TYP = TEXT_BUTTON TXT = Go FONT = f OUTLINE = \"1 2 3\" POSITION = \"-2147483648 "
         "-2147483648\" }",
         -1},
        {"outlined waving button at the smallest position",
         "BUTTON b { TYP = TEXT_SPEC_BUTTON1 TXT = Wave FONT = f OUTLINE = \"1 2 3\" POSITION = \"-2147483648 "
         "-2147483648\" }",
         -1},
        {"captioned picture button shifted to the far end",
         "BUTTON b { TYP = TEXT_SPEC_BUTTON2 GFX = gfx/p.png TXT = Cap FONT = f OUTLINE = \"4 5 6\" "
         "ADDDIM = \"2147483647 2147483647\" POSITION = \"2147483000 2147483000\" }",
         1},
        {"animation at the largest position",
         "ANIM a { GFX = gfx/strip.png SCHEMAT = \"[NORMAL 100 LOOP] 0 1 2\" POSITION = \"2147483647 2147483647\" }",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto gui = layout(std::string(kFontDecl) + c.decl + "\n");
        ASSERT_EQ(gui->_listaObiektow.size(), 1u);
        const auto& w = gui->_listaObiektow.front();
        ASSERT_TRUE(w && w->dim);
        EXPECT_EQ(w->dim->x > 0 ? 1 : -1, c.side);
        const auto drawn = run(*gui, truncToInt(w->dim->x), truncToInt(w->dim->y));
        ASSERT_FALSE(drawn.empty());
        for (const auto& call : drawn) {
            EXPECT_GT(static_cast<float>(c.side) * call.x, 2.0e9f) << call.text << " drawn at x " << call.x;
            EXPECT_GT(static_cast<float>(c.side) * call.y, 2.0e9f) << call.text << " drawn at y " << call.y;
        }
    }
}

TEST_F(ExtremeLayoutValues, MenuAtTheFarEndOpensUnderThePointer) {
    // The title's hit box reaches past the largest int; pressing inside it
    // still opens the menu, and the open box draws where the bar is.
    auto gui = layout(std::string(kFontDecl) + "THEME look { URL = themes/bar.dat }\n" +
                      "BAR menu { POSITION = \"2147483647 2147483647\" TEMAT = LOOK FONT = f\n"
                      "  MENU file { TITLE = File COMMAND = \"open|Open\" COMMAND = \"quit|Quit\" } }\n");
    auto bar = std::dynamic_pointer_cast<TBelka>(gui->getItem("menu"));
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->_menusList.size(), 1u);
    const int far = std::numeric_limits<int>::max();
    const auto drawn = run(*gui, far, far);
    EXPECT_EQ(bar->_actualMenu, bar->_menusList[0].get());
    ASSERT_FALSE(drawn.empty());
    for (const auto& call : drawn) {
        if (call.kind == platform::DrawCall::Clear) continue;
        EXPECT_GT(call.x, 2.0e9f) << call.text;
        EXPECT_GT(call.y, 2.0e9f) << call.text;
    }
}

TEST_F(ExtremeLayoutValues, CutEntryTextStaysAtTheFarEnd) {
    // Text wider than the entry is cut and drawn from the entry's corner.
    for (const char* position : {"2147483647 2147483647 30", "$7FFFFFFF $7FFFFFFF 30"}) {
        SCOPED_TRACE(position);
        auto gui = layout(std::string(kFontDecl) + "TEXTENTRY name { POSITION = \"" + position + "\" FONT = f }\n");
        auto entry = std::dynamic_pointer_cast<TTextEntry>(gui->getItem("name"));
        ASSERT_TRUE(entry);
        entry->setTxt("a text far wider than thirty pixels");
        const auto drawn = run(*gui, 0, 0);
        ASSERT_FALSE(drawn.empty());
        for (const auto& call : drawn) {
            EXPECT_GT(call.x, 2.0e9f) << call.text;
            EXPECT_GT(call.y, 2.0e9f) << call.text;
        }
    }
}

TEST_F(ExtremeLayoutValues, AnimatedButtonSkipsFrameNumbersBelowOne) {
    // Frame numbers count from 1. One past the largest int wraps, as every
    // overlong number in a layout does, to the smallest: it shows nothing and
    // the next frame of the schema still shows its cell.
    setClock(1000);
    auto gui = layout("BUTTON b { TYP = ANIM_BUTTON GFX = gfx/p.png POSITION = \"10 10\" "
                      "SCHEMAT = \"[NORMAL(100)] 2147483648 1 [OVER(50)] 1 [ACTIVE(60)] 1\" }\n");
    auto b = std::dynamic_pointer_cast<TButton>(gui->getItem("b"));
    ASSERT_TRUE(b);
    std::vector<int> shown;
    for (int frame = 0; frame < 3; ++frame) {
        hb->frameCalls.clear();
        b->draw(0, 0);
        const auto images = imageCalls();
        shown.push_back(images.empty() ? -1 : images.front().frame);
        setClock(1000 + 100 * (frame + 1));
        point(-1000, -1000);
        b->update(0, 0);
    }
    EXPECT_EQ(shown, (std::vector<int>{-1, 0, -1}));
}

}  // namespace
