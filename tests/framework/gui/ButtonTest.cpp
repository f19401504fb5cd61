// Buttons from BUTTON declarations: values and defaults, boxes per kind, the
// animation schema, the per-frame steps and animation timing on the virtual clock.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "framework/gui/Button.h"
#include "framework/gui/ButtonFactories.h"

namespace {

// Fixture for tests that build buttons from declaration text and drive them one frame at a time
// with the fixture's pointer, clock and notice log.
class Buttons : public guitest::GuiFixture {
protected:
    // Wraps the body in a BUTTON block and loads it as a whole layout. It returns null when the
    // container does not hold exactly one entry, or when that entry is null or not a TButton, so
    // ASSERT_TRUE on the result catches a refused declaration.
    TButtonPtr declare(const std::string& body, const std::string& id = "b") {
        auto gui = layout("BUTTON " + id + " {\n" + body + "\n}\n");
        if (gui->_listaObiektow.size() != 1) return nullptr;
        return std::dynamic_pointer_cast<TButton>(gui->_listaObiektow[0]);
    }
    // One frame of the container's step for a lone button.
    void frame(TButton& b, int over, int pressed = 0, int held = 0) {
        // When over is set, the pointer goes to the handle point (dim->x, dim->y), which lies
        // inside every non-empty box here; otherwise it goes to -1000, -1000, far from any box.
        // The update uses a zero origin, as for a button placed directly in the container.
        point(over ? static_cast<int>(b.dim->x) : -1000, over ? static_cast<int>(b.dim->y) : -1000, pressed, held);
        b.update(0, 0);
    }
};

// One row of the box table: the picture size written before declaring, the declaration text, and
// the expected corners, width and height.
struct BoxCase {
    const char* what;
    int picW, picH;
    std::string decl;
    float x1, y1, x2, y2, w, h;
};

// The rows show how each kind cuts the picture into cells and centres the box on POSITION. A
// 121-pixel simple picture gives 440..561 because 121 / 2 = 60 is taken from x and the full width
// is added. A blend cell of 41 gives 80..120: 20 on each side of x, one pixel short of w. The
// lower-case h row gets stacked cells, so only an exact H means side by side. FSTEP kinds always
// split into four columns (80 / 4 = 20, 400 / 4 = 100). ANIM kinds split by the highest frame
// number (250 / 5 = 50).
TEST_F(Buttons, BoxPerKind) {
    const std::vector<BoxCase> cases = {
        // The box follows the handle rule, so 120 x 40 at (500, 300) spans 440..560.
        {"simple even", 120, 40, "TYP = SIMPLE_BUTTON POSITION = \"500 300\"", 440, 280, 560, 320, 120, 40},
        {"simple odd", 121, 41, "TYP = SIMPLE_BUTTON POSITION = \"500 300\"", 440, 280, 561, 321, 121, 41},
        {"simple 100x51", 100, 51, "POSITION = \"300 200\"", 250, 175, 350, 226, 100, 51},
        {"blend side by side, last column unused", 201, 60, "TYP = BLEND_BUTTON DIR = H POSITION = \"100 100\"", 50,
         70, 150, 130, 100, 60},
        {"blend stacked (lower-case h)", 80, 200, "TYP = BLEND_BUTTON DIR = h POSITION = \"100 100\"", 60, 50, 140,
         150, 80, 100},
        {"blend odd cell: box narrower than w", 82, 10, "TYP = BLEND_BUTTON DIR = H POSITION = \"100 100\"", 80, 95,
         120, 105, 41, 10},
        {"fstep ignores DIR", 80, 200, "TYP = FSTEP_BUTTON DIR = V POSITION = \"100 100\"", 90, 0, 110, 200, 20, 200},
        {"fstep blend", 400, 50, "TYP = FSTEP_BLEND_BUTTON POSITION = \"100 100\"", 50, 75, 150, 125, 100, 50},
        {"anim: cells = highest frame number", 250, 50,
         "TYP = ANIM_BUTTON DIR = H SCHEMAT = \"[NORMAL] 1 5 [OVER] 2\" POSITION = \"100 100\"", 75, 75, 125, 125, 50,
         50},
        {"anim 101-pixel cell", 505, 20, "TYP = ANIM_BUTTON DIR = H SCHEMAT = \"[NORMAL] 5\" POSITION = \"200 10\"", 150,
         0, 250, 20, 101, 20},
        {"spec2 picture", 121, 41, "TYP = TEXT_SPEC_BUTTON2 TXT = Go POSITION = \"500 300\"", 440, 280, 561, 321, 121,
         41},
    };
    for (const auto& c : cases) {
        // The same path is rewritten with each row's size before its declaration is read.
        picture("gfx/p.png", c.picW, c.picH);
        auto b = declare("GFX = gfx/p.png\n" + c.decl);
        ASSERT_TRUE(b) << c.what;
        EXPECT_EQ(b->dim->x1, c.x1) << c.what;
        EXPECT_EQ(b->dim->y1, c.y1) << c.what;
        EXPECT_EQ(b->dim->x2, c.x2) << c.what;
        EXPECT_EQ(b->dim->y2, c.y2) << c.what;
        EXPECT_EQ(b->dim->w, c.w) << c.what;
        EXPECT_EQ(b->dim->h, c.h) << c.what;
        // Every kind of button, whatever its cells, reports the one class RGM_button.
        EXPECT_EQ(b->_class, RGM_button);
    }
    EXPECT_TRUE(takeNotices().empty());
}

// Text buttons take their box from the font's measure of the caption. TEXT_SPEC_BUTTON1 places its
// caption with the bottom edge on POSITION.
TEST_F(Buttons, CaptionBoxes) {
    font("gfx/fonts/face.ttf");
    auto gui = layout(
        "FONT f { URL = gfx/fonts/face.ttf SIZE = 20 }\n"
        "BUTTON t { TYP = TEXT_BUTTON TXT = \"Play game\" FONT = f POSITION = \"300 200\" }\n"
        "BUTTON e { TYP = TEXT_BUTTON TXT = \"\" FONT = f POSITION = \"50 60\" OVERAD = \"7 3\" }\n"
        "BUTTON s { TYP = TEXT_SPEC_BUTTON1 TXT = OK FONT = f POSITION = \"400 100\" }\n");
    ASSERT_EQ(gui->_fonts.size(), 1u);
    platform::FontPtr face = gui->_fonts[0]->_font;
    ASSERT_TRUE(face);
    auto t = std::dynamic_pointer_cast<TButton>(gui->getItem("t"));
    // Expected sizes come from the same loaded face, so the checks do not depend on the glyph
    // metrics of the copied font.
    float w = static_cast<float>(face->width("Play game"));
    float h = static_cast<float>(face->height());
    EXPECT_EQ(t->dim->w, w);
    EXPECT_EQ(t->dim->x1, 300 - w / 2);  // exact halves, not whole pixels
    EXPECT_EQ(t->dim->x2, 300 + w / 2);
    EXPECT_EQ(t->dim->y1, 200 - h / 2);

    // The empty caption ("" is dropped by the tokenizer, so the entries shift:
    // TXT takes "FONT" as its text and the rest follows one place off).
    auto e = std::dynamic_pointer_cast<TButton>(gui->getItem("e"));
    EXPECT_EQ(e->_txt, "FONT");

    auto s = std::dynamic_pointer_cast<TButton>(gui->getItem("s"));
    // The letter-by-letter caption is measured as the sum of each letter's width plus 6.
    float ow = static_cast<float>(face->width("O") + face->width("K") + 6);
    EXPECT_EQ(s->dim->w, ow);
    EXPECT_EQ(s->dim->y2, 100);  // the caption's bottom edge
    // The caption height is truncated to a whole number before it is subtracted from the bottom
    // edge.
    EXPECT_EQ(s->dim->y1, 100 - static_cast<float>(static_cast<int>(s->_textHeight)));
    EXPECT_EQ(s->dim->x1, 400 - ow / 2);
    // All 200 letter scales start at 1; the first and last entries are checked.
    EXPECT_EQ(s->_textScale[0], 1.0f);
    EXPECT_EQ(s->_textScale[199], 1.0f);
}

TEST_F(Buttons, DeclarationValuesAndDefaults) {
    file("txt/en/captions.txt", "First\nSecond\n");
    struct Case {
        const char* what;
        std::string body;
        std::function<void(TButton&)> check;
    };
    const std::vector<Case> cases = {
        {"defaults of a text button", "TYP = TEXT_BUTTON TXT = Hi",
         [](TButton& b) {
             // Defaults: visible and active, placed at 0, white text (3 × 255 = 765), no font and
             // no hover margin.
             EXPECT_EQ(b._typ, BUTTON_TEXT);
             EXPECT_EQ(b._v, 1);
             EXPECT_EQ(b._a, 1);
             EXPECT_EQ(b.dim->x, 0);
             ASSERT_TRUE(b.rgb);
             EXPECT_EQ(b.rgb->r + b.rgb->g + b.rgb->b, 765);
             ASSERT_TRUE(b.outLine);  // a white outline unless NONE is given
             EXPECT_EQ(b.outLine->g, 255);
             EXPECT_FALSE(b._font);
             EXPECT_EQ(b._overAdX, 0);
         }},
        {"keys in any case, flags only TRUE",
         "typ = TEXT_BUTTON txt = Hi visible = true Active = 1 position = \"10  20\" OUTLINE = NONE",
         [](TButton& b) {
             // VISIBLE = true gives 1 but ACTIVE = 1 gives 0, so only the word TRUE, in any case,
             // sets a flag. "10  20" splits into "10", "" and "20", so the second item, which is
             // y, reads 0.
             EXPECT_EQ(b._v, 1);
             EXPECT_EQ(b._a, 0);
             EXPECT_EQ(b.dim->x, 10);
             EXPECT_EQ(b.dim->y, 0);  // two blanks: the middle item is empty
             EXPECT_FALSE(b.outLine);
         }},
        {"red -1 on a text button is white", "TYP = TEXT_BUTTON RGB = \"-1 5 5\" OUTLINE = \"1 2 3\"",
         [](TButton& b) {
             ASSERT_TRUE(b.rgb);
             // Only a red of -1 is replaced; the outline colour is taken as given.
             EXPECT_EQ(b.rgb->r, 255);
             EXPECT_EQ(b.outLine->b, 3);
         }},
        {"a short colour list reads the missing parts as 0", "TYP = TEXT_BUTTON RGB = \"7 8\"",
         [](TButton& b) {
             // "7 8" fills red and green and leaves blue at 0.
             EXPECT_EQ(b.rgb->g, 8);
             EXPECT_EQ(b.rgb->b, 0);
         }},
        {"text reference", "TYP = TEXT_BUTTON TXT = [txt/captions.txt|2]", [](TButton& b) { EXPECT_EQ(b._txt, "Second"); }},
        {"reference past the table", "TYP = TEXT_BUTTON TXT = [txt/captions.txt|3]",
         [](TButton& b) { EXPECT_EQ(b._txt, "(BEYOND TEXT ARRAY LENGTH!)"); }},
        {"reference without a line part", "TYP = TEXT_BUTTON TXT = [txt/nothing.txt]",
         [](TButton& b) { EXPECT_EQ(b._txt, "(BEYOND TEXT ARRAY LENGTH!)"); }},
        {"not a reference", "TYP = TEXT_BUTTON TXT = \"[abc\"", [](TButton& b) { EXPECT_EQ(b._txt, "[abc"); }},
        {"one bracket", "TYP = TEXT_BUTTON TXT = [", [](TButton& b) { EXPECT_EQ(b._txt, "["); }},
        {"hover margins", "TYP = TEXT_BUTTON OVERAD = \"4 -2\"",
         [](TButton& b) {
             // Hover margins may be negative.
             EXPECT_EQ(b._overAdX, 4);
             EXPECT_EQ(b._overAdY, -2);
         }},
    };
    // Each case declares a fresh button. SCOPED_TRACE labels failures raised inside the case's
    // check function.
    for (const auto& c : cases) {
        auto b = declare(c.body);
        ASSERT_TRUE(b) << c.what;
        SCOPED_TRACE(c.what);
        c.check(*b);
    }
    EXPECT_TRUE(takeNotices().empty());
}

// Type names are matched by case, unlike keys, so simple_button is refused and leaves a null
// entry. The FONT declaration adds nothing to the list, and t, which names the font before it is
// declared, still gets built.
TEST_F(Buttons, RefusedAndReportedDeclarations) {
    auto gui = layout(
        "BUTTON lower { TYP = simple_button }\n"
        "BUTTON t { TYP = TEXT_BUTTON FONT = later }\n"
        "FONT later { URL = gfx/fonts/none.ttf }\n");
    ASSERT_EQ(gui->_listaObiektow.size(), 2u);
    EXPECT_EQ(gui->_listaObiektow[0], nullptr);  // an empty place, passed over by every walk
    auto notices = takeNotices();
    // At least three notices arrive; the first two are checked in order and the font declaration's
    // notice is last.
    ASSERT_GE(notices.size(), 3u);
    EXPECT_EQ(notices[0], " >> BLAD! << : Unknown button type : 'simple_button' !");
    EXPECT_EQ(notices[1], " >> BLAD! << : Nie znaleziono czcionki : later");
    EXPECT_EQ(notices.back(), " >> BLAD! << : Nie podano scierzki do czcionki.");
    // One update and one draw must pass over the null entry without failing.
    gui->update();
    gui->draw();
}

// For each picture kind, a missing file is reported with its full path under bdir. The box then
// collapses onto POSITION with zero width. A hovered frame and a draw afterwards record no image
// draw call.
TEST_F(Buttons, MissingPictureGivesANoticeAndAnEmptyBox) {
    const char* kinds[] = {"SIMPLE_BUTTON", "BLEND_BUTTON", "FSTEP_BUTTON", "FSTEP_BLEND_BUTTON", "TEXT_SPEC_BUTTON2",
                           "ANIM_BUTTON"};
    for (const char* kind : kinds) {
        auto b = declare(std::string("TYP = ") + kind +
                         " GFX = gfx/missing.png SCHEMAT = \"[NORMAL] 1 2\" POSITION = \"30 40\"");
        ASSERT_TRUE(b) << kind;
        auto notices = takeNotices();
        ASSERT_FALSE(notices.empty()) << kind;
        EXPECT_EQ(notices[0], " >> BLAD! << : NO BUTTON FILE : " + bdir + "gfx/missing.png") << kind;
        EXPECT_EQ(b->dim->x1, 30) << kind;
        EXPECT_EQ(b->dim->x2, 30) << kind;
        EXPECT_EQ(b->dim->y2, 40) << kind;
        EXPECT_EQ(b->dim->w, 0) << kind;
        // The recorded calls are cleared so each kind is judged only by its own frame and draw.
        hb->frameCalls.clear();
        frame(*b, 1);
        b->draw(0, 0);
        for (const auto& call : hb->frameCalls) EXPECT_NE(call.kind, platform::DrawCall::Image) << kind;
    }
}

// These schemas give no usable frame: a name with no numbers, frames numbered 0, and an empty
// text. The button is still built, has no picture and leaves a notice. Frames a second apart and a
// draw must then run without failing.
TEST_F(Buttons, AnimSchemaWithoutFramesIsRefusedSafely) {
    picture("gfx/a.png", 100, 20);
    for (const char* schema : {"[NORMAL]", "[NORMAL] 0 0", ""}) {
        auto b = declare(std::string("TYP = ANIM_BUTTON GFX = gfx/a.png SCHEMAT = \"") + schema + "\"");
        ASSERT_TRUE(b) << schema;
        EXPECT_FALSE(b->_image) << schema;
        EXPECT_FALSE(takeNotices().empty()) << schema;
        frame(*b, 1);
        setClock(hb->clockMs + 1000);
        frame(*b, 1);
        b->draw(0, 0);
    }
}

// One schema case: slot names in order, the frame numbers of each slot, the delay of each slot,
// the highest frame number seen and the notice count expected.
struct SchemaCase {
    std::string schema;
    std::vector<std::string> names;
    std::vector<std::vector<int>> frames;
    std::vector<int> delays;
    int highest;
    int notices;
};

// Brackets around names are optional and the default delay is 500. A repeated name, matched in any
// case, appends frames to its slot and resets the delay to 500. "007" reads as 7, while signed
// tokens such as -1 and +1 become names. Spaces inside the brackets are allowed.
TEST_F(Buttons, SchemaReading) {
    const std::vector<SchemaCase> cases = {
        {"[NORMAL] 1 [OVER(80)] 2 3 4 3 [ACTIVE(60)] 5 6 7", {"NORMAL", "OVER", "ACTIVE"},
         {{1}, {2, 3, 4, 3}, {5, 6, 7}}, {500, 80, 60}, 7, 0},
        {"NORMAL 1 OVER(80) 2 3 4 3 ACTIVE(60) 5 6 7", {"NORMAL", "OVER", "ACTIVE"},
         {{1}, {2, 3, 4, 3}, {5, 6, 7}}, {500, 80, 60}, 7, 0},
        {"[NORMAL(100)] 1 2 [normal] 3", {"NORMAL"}, {{1, 2, 3}}, {500}, 3, 0},  // a repeat without delay: 500
        {"[NORMAL] 007 -1 2 +1", {"NORMAL", "-1", "+1"}, {{7}, {2}, {}}, {500, 500, 500}, 7, 0},
        {"[ NORMAL ( 40 ) ] 2", {"NORMAL"}, {{2}}, {40}, 2, 0},
        {"3 4 [NORMAL] 1", {"NORMAL"}, {{1}}, {500}, 1, 1},  // numbers before any name are left out
        {"[IDLE] 1", {"IDLE"}, {{1}}, {500}, 1, 2},          // no NORMAL: reported, then not found
    };
    for (const auto& c : cases) {
        // Each case uses a bare TButton and calls the schema reader directly, so no picture or
        // layout is involved.
        TButton b;
        b.interpretujSchemat(c.schema, 0);
        SCOPED_TRACE(c.schema);
        EXPECT_EQ(b._animData->anims, static_cast<int>(c.names.size()));
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(b._animData->animName[i], c.names[i]);
            // Only the first maxFrames[i] entries of frameN[i] are compared, and frames[i] must
            // equal that count.
            std::vector<int> got(b._animData->frameN[i], b._animData->frameN[i] + b._animData->maxFrames[i]);
            EXPECT_EQ(got, c.frames[i]);
            EXPECT_EQ(b._animData->frames[i], b._animData->maxFrames[i]);
            EXPECT_EQ(b._animData->frameDelta[i], c.delays[i]);
        }
        EXPECT_EQ(b.frames, c.highest);
        EXPECT_EQ(static_cast<int>(takeNotices().size()), c.notices);
    }
}

// A slot keeps at most 100 frame numbers: 130 numbers leave 100 and one notice. At most 10 names
// are kept.
TEST_F(Buttons, SchemaTablesAreBounded) {
    std::string many = "[NORMAL]";
    for (int i = 1; i <= 130; ++i) many += " " + std::to_string(i);
    TButton b;
    b.interpretujSchemat(many, 0);
    EXPECT_EQ(b._animData->maxFrames[0], 100);
    EXPECT_EQ(b.frames, 100);
    EXPECT_EQ(takeNotices().size(), 1u);

    std::string names;
    // Builds "[A0(10)] 1 [A1(11)] 2 … [A9(19)] 10". With NORMAL in front that makes 11 names, so
    // A9's delay of 19 and its frame 10 land in slot 0 beside NORMAL's 1.
    for (int i = 0; i < 10; ++i) names += "[A" + std::to_string(i) + "(" + std::to_string(10 + i) + ")] " +
                                          std::to_string(i + 1) + " ";
    TButton c;
    c.interpretujSchemat("[NORMAL] 1 " + names, 0);
    // The eleventh name has no slot: its delay and numbers go to slot 0.
    EXPECT_EQ(c._animData->anims, 10);
    EXPECT_EQ(c._animData->frameDelta[0], 19);
    EXPECT_EQ(c._animData->maxFrames[0], 2);
    EXPECT_EQ(takeNotices()[0], " >> BLAD! << : Nie mozna dodac wiecej niz 10 animacji!");
}

TEST_F(Buttons, HoverScaleSteps) {
    picture("gfx/p.png", 20, 20);
    auto simple = declare("GFX = gfx/p.png POSITION = \"100 100\"");
    // Each hovered frame adds 0.05, up to a cap of 1.1. The press frame drops the scale to 1.05, a
    // held frame after it grows back, and leaving takes 0.05 per frame down to 1.0.
    const struct {
        int over, pressed, held;
        float scale;
    } steps[] = {{1, 0, 0, 1.05f}, {1, 0, 0, 1.1f}, {1, 0, 0, 1.1f}, {1, 1, 1, 1.05f},
                 {1, 0, 1, 1.1f},  {0, 0, 0, 1.05f}, {0, 0, 0, 1.0f}, {0, 0, 0, 1.0f}};
    for (const auto& s : steps) {
        frame(*simple, s.over, s.pressed, s.held);
        EXPECT_FLOAT_EQ(simple->_buttonScale, s.scale);
    }
    // A text button held down keeps being reset: 1.05 in every frame.
    auto text = declare("TYP = TEXT_BUTTON TXT = Hold POSITION = \"100 100\"");
    for (int i = 0; i < 4; ++i) {
        frame(*text, 1, i == 0, 1);
        EXPECT_FLOAT_EQ(text->_buttonScale, 1.05f);
    }
}

// A 40 × 20 side-by-side blend has two 20-pixel cells; its alpha starts at 0 and rises while
// hovered.
TEST_F(Buttons, BlendAndCrossFade) {
    picture("gfx/two.png", 40, 20);
    auto blend = declare("TYP = BLEND_BUTTON GFX = gfx/two.png DIR = H POSITION = \"100 100\"");
    EXPECT_EQ(blend->_buttonAlpha, 0.0f);
    for (int i = 1; i <= 12; ++i) frame(*blend, 1);
    EXPECT_LT(blend->_buttonAlpha, 1.0f);
    frame(*blend, 1);
    EXPECT_EQ(blend->_buttonAlpha, 1.0f);  // 0.03 + 0.05 a frame: full at the 13th

    // 80 × 20 gives four FSTEP cells. The cross-fade starts with its new alpha at 1.
    picture("gfx/four.png", 80, 20);
    auto fade = declare("TYP = FSTEP_BLEND_BUTTON GFX = gfx/four.png POSITION = \"100 100\"");
    EXPECT_EQ(fade->_newAlpha, 1.0f);
    // Hover changes the step from 0 to 1 and restarts the fade at 0.05. A click moves it on to 1 →
    // 2. Inactive and not hovered moves it to 3.
    frame(*fade, 1);
    EXPECT_EQ(fade->_old4StepB, 0.0f);
    EXPECT_EQ(fade->_new4StepB, 1.0f);
    EXPECT_FLOAT_EQ(fade->_newAlpha, 0.05f);
    for (int i = 0; i < 25; ++i) frame(*fade, 1);
    EXPECT_EQ(fade->_newAlpha, 1.0f);
    frame(*fade, 1, 1, 1);
    EXPECT_EQ(fade->_old4StepB, 1.0f);
    EXPECT_EQ(fade->_new4StepB, 2.0f);
    fade->_a = 0;
    frame(*fade, 0);
    EXPECT_EQ(fade->_new4StepB, 3.0f);
}

// The box is widened to 0..1000 so the pointer at the handle point is inside whatever the
// caption's measured size.
TEST_F(Buttons, LetterWave) {
    auto b = declare("TYP = TEXT_SPEC_BUTTON1 TXT = \"Go on\" POSITION = \"100 100\"");
    b->dim->x1 = 0;
    b->dim->x2 = 1000;
    b->dim->y1 = 0;
    b->dim->y2 = 1000;
    frame(*b, 1);
    // The wave position grows 0.08 per hovered frame. The expected scales fit 1 plus twice its
    // fractional part: 0.08 gives 1.16 and 0.03 gives 1.06.
    EXPECT_FLOAT_EQ(b->_chrN, 0.08f);
    EXPECT_FLOAT_EQ(b->_textScale[0], 1.16f);
    EXPECT_EQ(b->_textScale[1], 1.0f);
    // Onto the blank (index 2): stepped over to the next letter.
    b->_chrN = 1.95f;
    frame(*b, 1);
    EXPECT_FLOAT_EQ(b->_chrN, 3.03f);
    EXPECT_FLOAT_EQ(b->_textScale[3], 1.06f);
    EXPECT_EQ(b->_textScale[1], 1.0f);
    // Leaving resets the position to 0 and all scales to 1.
    frame(*b, 0);
    EXPECT_EQ(b->_chrN, 0.0f);
    EXPECT_EQ(b->_textScale[3], 1.0f);

    // A caption longer than the 200 scales: the wave stops at the table's end.
    auto longer = declare("TYP = TEXT_SPEC_BUTTON1 TXT = " + std::string(260, 'x') + " POSITION = \"100 100\"");
    longer->dim->x1 = longer->dim->y1 = 0;
    longer->dim->x2 = longer->dim->y2 = 100000;
    // A position of 230 is past the 200 scales, so no entry changes and drawing the 260-letter
    // caption must still work.
    longer->_chrN = 230.0f;
    frame(*longer, 1);
    for (float s : longer->_textScale) EXPECT_EQ(s, 1.0f);
    longer->draw(0, 0);
}

// The clock is set before declaring, so NORMAL's first step falls due at 1000 + 100 = 1100.
TEST_F(Buttons, AnimationsFollowTheClock) {
    picture("gfx/anim.png", 50, 10);
    setClock(1000);
    auto b = declare(
        "TYP = ANIM_BUTTON GFX = gfx/anim.png DIR = H POSITION = \"100 100\" "
        "SCHEMAT = \"[NORMAL(100)] 1 2 [OVER(50)] 3 [ACTIVE(60)] 4 5\"");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->aktAnim, b->_animNormal);
    EXPECT_EQ(b->_animData->animTime, 1100);
    setClock(1099);
    frame(*b, 0);
    EXPECT_EQ(b->aktFrame, 0);
    setClock(1100);
    frame(*b, 0);
    EXPECT_EQ(b->aktFrame, 1);
    EXPECT_EQ(b->_animData->animTime, 1200);
    setClock(1250);  // late: the next frame is timed from now, one frame per step
    frame(*b, 0);
    EXPECT_EQ(b->aktFrame, 0);
    // The wrap from the last NORMAL frame back to 0 sets _wykonano to 1.
    EXPECT_EQ(b->_wykonano, 1);
    EXPECT_EQ(b->_animData->animTime, 1350);

    frame(*b, 1);  // the pointer arrives: OVER
    EXPECT_EQ(b->aktAnim, b->_animOver);
    frame(*b, 1, 1, 1);  // a click: ACTIVE plays one pass
    EXPECT_EQ(b->aktAnim, b->_animActive);
    // The click frame ran at 1250, so with ACTIVE's 60 ms the steps fall at 1310 and 1370,
    // completing its two frames.
    setClock(1310);
    frame(*b, 1);
    EXPECT_EQ(b->aktFrame, 1);
    setClock(1370);
    frame(*b, 1);  // pass complete
    EXPECT_EQ(b->_wykonano, 1);
    // After the completed pass, the hovered button returns to OVER, and leaving returns it to
    // NORMAL.
    frame(*b, 1);
    EXPECT_EQ(b->aktAnim, b->_animOver);
    frame(*b, 0);
    EXPECT_EQ(b->aktAnim, b->_animNormal);
}

TEST_F(Buttons, RoleMissingFromTheSchemaAliasesTheFirstAnimation) {
    // 50 pixels over a highest frame of 5 gives 10-pixel cells; NORMAL steps every 100 ms.
    picture("gfx/anim.png", 50, 10);
    setClock(0);
    auto b = declare("TYP = ANIM_BUTTON GFX = gfx/anim.png DIR = H SCHEMAT = \"[NORMAL(100)] 1 2 3 [ACTIVE] 4 5\"");
    // Without OVER, the OVER row runs for NORMAL: away from the pointer it
    // restarts every frame and stays on its first frame.
    for (int t = 0; t <= 500; t += 100) {
        setClock(t);
        frame(*b, 0);
        EXPECT_EQ(b->aktFrame, 0);
    }
    setClock(600);
    frame(*b, 1);
    EXPECT_EQ(b->aktFrame, 1);  // while hovered it runs
    setClock(700);
    frame(*b, 1);
    EXPECT_EQ(b->aktFrame, 2);
}

TEST_F(Buttons, FactoriesTakeLoadedPicturesAndTruncateOffsets) {
    // A pixmap of 30 × 10 RGBA bytes, 4 per pixel, all set to 255, made into a picture with its
    // handle at the top-left corner.
    platform::Pixmap px;
    px.w = 30;
    px.h = 10;
    px.rgba.assign(30 * 10 * 4, 255);
    auto img = platform::imageFromPixmap(px);
    img->setHandle(0, 0);
    auto b = button("b", img, 100, 100, 1, 1);
    EXPECT_EQ(b->dim->x1, 100);  // a loaded picture keeps its handle
    EXPECT_EQ(b->dim->x2, 130);
    // The offsets 2.9 and -2.9 are truncated toward zero, giving 2 and -2. A null caption colour
    // gives white.
    auto s = specTextButton2("s", img, "x", nullptr, 0, 0, nullptr, nullptr, 1, 1, 2.9f, -2.9f);
    EXPECT_EQ(s->dimAdX, 2);
    EXPECT_EQ(s->dimAdY, -2);
    ASSERT_TRUE(s->rgb);  // a missing caption colour is white
    EXPECT_EQ(s->rgb->r, 255);
}

}  // namespace
