// TEXT and ANIM declarations: values, table references, drawing, and the ANIM
// schema with its playback on the virtual clock.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "framework/gui/Animation.h"
#include "framework/gui/Text.h"

namespace {

using platform::DrawCall;

class Texts : public guitest::GuiFixture {
protected:
    // Wraps the body in a TEXT named "t". The result is null if that name does not hold a TText.
    TTextPtr declare(const std::string& body) {
        auto gui = layout("TEXT t {\n" + body + "\n}\n");
        return std::dynamic_pointer_cast<TText>(gui->getItem("t"));
    }
};

TEST_F(Texts, Declarations) {
    file("txt/en/menu.txt", "Start\nQuit\n");
    struct Case {
        const char* what;
        std::string body;
        float x, y, w;
        int align;
        std::string txt;
    };
    const std::vector<Case> cases = {
        {"defaults", "", 0, 0, 10000000, 1, ""},
        {"three numbers: a width", "POSITION = \"10 20 300\"", 10, 20, 300, 1, ""},
        {"four numbers: no width", "POSITION = \"10 20 300 5\"", 10, 20, 10000000, 1, ""},
        {"two blanks: three items, width 20", "POSITION = \"10  20\"", 10, 0, 20, 1, ""},
        {"one item: y reads 0", "POSITION = 10,20", 10, 0, 10000000, 1, ""},
        {"align any case", "ALIGN = center", 0, 0, 10000000, 2, ""},
        {"align right", "ALIGN = \" RIGHT \"", 0, 0, 10000000, 0, ""},
        {"unknown align is left", "ALIGN = MIDDLE", 0, 0, 10000000, 1, ""},
        {"justify", "ALIGN = JUSTIFY", 0, 0, 10000000, 3, ""},
        {"reference", "TXT = [txt/menu.txt|2]", 0, 0, 10000000, 1, "Quit"},
        {"line 0", "TXT = [txt/menu.txt|0]", 0, 0, 10000000, 1, "(BEYOND TEXT ARRAY LENGTH!)"},
        {"reference without a line", "TXT = [txt/menu.txt]", 0, 0, 10000000, 1, "(BEYOND TEXT ARRAY LENGTH!)"},
        {"quoted text keeps its blanks", "TXT = \"Hello there\"", 0, 0, 10000000, 1, "Hello there"},
    };
    for (const auto& c : cases) {
        auto t = declare(c.body);
        ASSERT_TRUE(t) << c.what;
        EXPECT_EQ(t->dim->x, c.x) << c.what;
        EXPECT_EQ(t->dim->y, c.y) << c.what;
        EXPECT_EQ(t->dim->w, c.w) << c.what;
        EXPECT_EQ(t->_align, c.align) << c.what;
        EXPECT_EQ(t->_txt, c.txt) << c.what;
        EXPECT_EQ(t->_class, RGM_text);
        EXPECT_EQ(t->dim->x2, 0);  // no hit area
    }
    // ACTIVE = 1 gives 0 because only "true" sets a flag. An RGB list starting with -1 leaves no
    // text colour.
    auto flags = declare("VISIBLE = true ACTIVE = 1 SHADOW = \"1 2 3\" RGB = \"-1 0 0\"");
    EXPECT_EQ(flags->_v, 1);
    EXPECT_EQ(flags->_a, 0);
    EXPECT_EQ(flags->_shadow, 1);
    EXPECT_EQ(flags->shRGB->b, 3);
    EXPECT_FALSE(flags->rgb);
    EXPECT_TRUE(takeNotices().empty());
}

TEST_F(Texts, DrawingShadowAndHeight) {
    font("gfx/fonts/face.ttf");
    auto gui = layout(
        "FONT f { URL = gfx/fonts/face.ttf SIZE = 18 }\n"
        "TEXT t { TXT = \"one two\" FONT = f POSITION = \"50 60\" RGB = \"10 20 30\" SHADOW = \"1 1 1\" }\n"
        "TEXT plain { TXT = Hi RGB = \"-1 0 0\" POSITION = \"5 6\" }\n");
    auto t = std::dynamic_pointer_cast<TText>(gui->getItem("t"));
    hb->frameCalls.clear();
    t->draw(0, 0);
    auto calls = hb->frameCalls;
    // With SHADOW set, two draws come out: the shadow offset by one pixel in each direction in the
    // shadow colour, then the text at its position.
    ASSERT_EQ(calls.size(), 2u);  // the shadow first, one pixel right and down, then the text
    EXPECT_EQ(calls[0].x, 51);
    EXPECT_EQ(calls[0].y, 61);
    EXPECT_EQ(calls[0].state.r, 1);
    EXPECT_EQ(calls[1].x, 50);
    EXPECT_EQ(calls[1].y, 60);
    EXPECT_EQ(calls[1].state.g, 20);
    EXPECT_EQ(platform::drawState().b, 30);  // left at the text colour
    EXPECT_GT(t->dim->h, 0);
    // After a draw, countH matches the stored height.
    EXPECT_EQ(t->countH(), static_cast<int>(t->dim->h));

    t->_alpha = 0;  // nothing drawn, the height stays
    float h = t->dim->h;
    hb->frameCalls.clear();
    t->draw(0, 0);
    EXPECT_TRUE(hb->frameCalls.empty());
    EXPECT_EQ(t->dim->h, h);
    t->_alpha = 1;
    // An align value outside the four known ones measures as height 0.
    t->_align = 7;
    EXPECT_EQ(t->countH(), 0);

    // A text whose colour was removed draws in white.
    auto plain = std::dynamic_pointer_cast<TText>(gui->getItem("plain"));
    hb->frameCalls.clear();
    plain->draw(0, 0);
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    EXPECT_EQ(hb->frameCalls[0].state.r, 255);
    EXPECT_EQ(hb->frameCalls[0].state.b, 255);
    // setAlign is case-insensitive and falls back to left for unknown words, the same as the ALIGN
    // entry.
    plain->setAlign("MIDDLE");
    EXPECT_EQ(plain->_align, 1);
    plain->setAlign("justify");
    EXPECT_EQ(plain->_align, 3);
}

class Animations : public guitest::GuiFixture {};

// cells is the strip's cell count that the reader derives, and notices is how many reports the
// case must produce.
struct AnimSchemaCase {
    std::string schema;
    int cells;
    std::vector<std::string> ids;
    std::vector<std::vector<int>> frames;
    std::vector<int> intervals;
    std::vector<int> loops;
    int started;  // index of the sequence playing, -1 for none
    int notices;
};

TEST_F(Animations, SchemaReading) {
    // A "[...]" header names a sequence. A number sets its interval, a second number replaces the
    // first, and LOOP in any position and case sets looping. The cells count follows the distinct
    // frame words as written: "1" and "01" make two cells although both read 1. A double blank
    // adds an empty word that reads 0.
    const std::vector<AnimSchemaCase> cases = {
        {"[NORMAL 120 LOOP] 0 1 2 3 [CLICK 60] 4 5 6", 7, {"NORMAL", "CLICK"}, {{0, 1, 2, 3}, {4, 5, 6}},
         {120, 60}, {1, 0}, 0, 0},
        {"[loop 100 normal] 0 1 2", 3, {"NORMAL"}, {{0, 1, 2}}, {100}, {1}, 0, 0},
        {"[NORMAL 100 50] 0 1", 2, {"NORMAL"}, {{0, 1}}, {50}, {0}, 0, 0},
        {"[NORMAL 100  ] 0 1", 2, {"NORMAL"}, {{0, 1}}, {0}, {0}, 0, 0},
        {"[NORMAL 100] 0 1 1 2", 3, {"NORMAL"}, {{0, 1, 1, 2}}, {100}, {0}, 0, 0},
        {"[NORMAL 100] 1 01", 2, {"NORMAL"}, {{1, 1}}, {100}, {0}, 0, 0},
        {"[NORMAL] 0  1", 3, {"NORMAL"}, {{0, 0, 1}}, {0}, {0}, 0, 0},
        {"[NORMAL 100] 0 1 [NORMAL 200] 2 3", 4, {"NORMAL", "NORMAL"}, {{0, 1}, {2, 3}}, {100, 200}, {0, 0},
         1, 0},  // the last NORMAL is started
        {"[NORMAL OVER 100] 0", 1, {"OVER"}, {{0}}, {100}, {0}, 0, 0},
        {"[IDLE 100] 0 1", 2, {"IDLE"}, {{0, 1}}, {100}, {0}, -1, 1},
        // Not opened by "[": reported; the whole text is one headless declaration.
        {"NORMAL 0 1", 3, {""}, {{0, 0, 1}}, {0}, {0}, -1, 2},
    };
    for (const auto& c : cases) {
        TRGMAnimation a;
        a.interpretujSchemat(c.schema);
        SCOPED_TRACE(c.schema);
        EXPECT_EQ(a.allFrames, c.cells);
        ASSERT_EQ(a.animsList.size(), c.ids.size());
        for (size_t i = 0; i < c.ids.size(); ++i) {
            const auto& s = *a.animsList[i];
            EXPECT_EQ(s.id, c.ids[i]);
            EXPECT_EQ(std::vector<int>(s.frame, s.frame + s.maxFrames), c.frames[i]);
            EXPECT_EQ(s.interwal, c.intervals[i]);
            EXPECT_EQ(s.loop, c.loops[i]);
        }
        if (c.started < 0) {
            EXPECT_FALSE(a.aktAnim);
        } else {
            EXPECT_EQ(a.aktAnim, a.animsList[static_cast<size_t>(c.started)]);
        }
        // Notices are drained after every case, so each count belongs to its own schema only.
        EXPECT_EQ(static_cast<int>(takeNotices().size()), c.notices);
    }
}

TEST_F(Animations, PlaybackAndDrawing) {
    picture("gfx/strip.png", 300, 40);
    setClock(1000);
    auto gui = layout(
        "ANIM loop { GFX = gfx/strip.png POSITION = \"10 20\" SCHEMAT = \"[NORMAL 100 LOOP] 0 1 2\" }\n"
        "ANIM once { GFX = gfx/strip.png POSITION = \"10 20\" SCHEMAT = \"[NORMAL 100] 0 1 2\" }\n");
    ASSERT_TRUE(takeNotices().empty());
    auto loop = std::dynamic_pointer_cast<TRGMAnimation>(gui->getItem("loop"));
    auto once = std::dynamic_pointer_cast<TRGMAnimation>(gui->getItem("once"));
    ASSERT_TRUE(loop->gfx);
    // The 300-pixel strip split into three cells gives cells 100 wide.
    EXPECT_EQ(loop->gfx->width(), 100);  // 3 cells side by side
    EXPECT_EQ(loop->gfx->frames(), 3);

    // Blank for one interval, cells 0 1 2, then blank again (looping) or cell 2 kept.
    const int loopCells[] = {-1, -1, 0, 1, 2, -1, 0};
    const int onceCells[] = {-1, -1, 0, 1, 2, 2, 2};
    // Steps of 101 ms clear the 100 ms interval every time. The first cell appears only after one
    // interval has passed since 1000.
    const int times[] = {1000, 1100, 1101, 1202, 1303, 1404, 1505};
    for (int i = 0; i < 7; ++i) {
        setClock(times[i]);
        gui->update();
        hb->frameCalls.clear();
        loop->draw(0, 0);
        once->draw(0, 0);
        std::vector<int> shown;
        for (const auto& c : hb->frameCalls) {
            EXPECT_EQ(c.x, 10);
            EXPECT_EQ(c.handleX, 0);  // a strip cell hangs from its top-left corner
            shown.push_back(c.frame);
        }
        std::vector<int> expected;
        if (loopCells[i] >= 0) expected.push_back(loopCells[i]);
        if (onceCells[i] >= 0) expected.push_back(onceCells[i]);
        EXPECT_EQ(shown, expected) << "at " << times[i];
    }
    // Only the non-looping animation records that it has finished.
    EXPECT_EQ(once->_wykonano, 1);

    // The sequence name is matched in any case, and playing restarts from frame 0. An empty name
    // matches nothing and is reported.
    loop->playAnim("normal");
    EXPECT_EQ(loop->_frame, 0);
    loop->playAnim("");
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{" >> BLAD! << : Animacja ktora chcesz wyswietlic, nie istnieje!"}));
}

TEST_F(Animations, StripsThatCannotBeCutDrawNothing) {
    picture("gfx/narrow.png", 2, 10);
    auto gui = layout(
        "ANIM a { GFX = gfx/narrow.png SCHEMAT = \"[NORMAL 0 LOOP] 0 1 2 7\" }\n"
        "ANIM b { GFX = gfx/missing.png SCHEMAT = \"[NORMAL 0 LOOP] 0\" }\n"
        "ANIM c { SCHEMAT = \"[NORMAL 0 LOOP]\" }\n");
    // The three notices are for the strip too narrow to cut, the missing picture and the missing
    // GFX. The frames that follow must run and draw without touching any picture.
    EXPECT_EQ(takeNotices().size(), 3u);
    for (int t = 1; t < 6; ++t) {
        setClock(t);
        gui->update();
        gui->draw();
    }
    picture("gfx/wide.png", 30, 10);
    auto gaps = layout("ANIM a { GFX = gfx/wide.png SCHEMAT = \"[NORMAL 0 LOOP] 0 5\" }\n");
    auto a = std::dynamic_pointer_cast<TRGMAnimation>(gaps->getItem("a"));
    ASSERT_TRUE(a->gfx);
    // Frame index 2 names cell 5, past the two cells this strip was cut into.
    a->_frame = 2;  // cell 5 of a two-cell strip: nothing, not a stray read
    hb->frameCalls.clear();
    a->draw(0, 0);
    EXPECT_TRUE(hb->frameCalls.empty());
}

}  // namespace
