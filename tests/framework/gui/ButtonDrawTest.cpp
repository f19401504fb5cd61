// Where each button kind draws its frames, glow and caption, recorded by the
// headless backend.
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "framework/gui/Button.h"

namespace {

using platform::Blend;
using platform::DrawCall;

// Pictures are 40, 80 and 160 pixels wide and 20 high, so strips cut horizontally into 40-pixel
// cells; this is why every button reports a handle of 20, half a cell.
class ButtonDrawing : public guitest::GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        font("gfx/fonts/face.ttf");
        picture("gfx/one.png", 40, 20);
        picture("gfx/two.png", 80, 20);
        picture("gfx/four.png", 160, 20);
        gui = layout(
            "FONT f { URL = gfx/fonts/face.ttf SIZE = 24 }\n"
            "BUTTON simple { GFX = gfx/one.png POSITION = \"100 100\" }\n"
            "BUTTON anim { TYP = ANIM_BUTTON GFX = gfx/four.png DIR = H POSITION = \"200 100\" "
            "SCHEMAT = \"[NORMAL] 3 1 [OVER] 4\" }\n"
            "BUTTON blend { TYP = BLEND_BUTTON GFX = gfx/two.png DIR = H POSITION = \"300 100\" }\n"
            "BUTTON fstep { TYP = FSTEP_BUTTON GFX = gfx/four.png POSITION = \"400 100\" }\n"
            "BUTTON fade { TYP = FSTEP_BLEND_BUTTON GFX = gfx/four.png POSITION = \"500 100\" }\n"
            "BUTTON text { TYP = TEXT_BUTTON TXT = Options FONT = f RGB = \"10 20 30\" OUTLINE = \"1 2 3\" "
            "POSITION = \"600 300\" }\n"
            "BUTTON wave { TYP = TEXT_SPEC_BUTTON1 TXT = Go FONT = f OUTLINE = NONE POSITION = \"700 300\" }\n"
            "BUTTON label { TYP = TEXT_SPEC_BUTTON2 GFX = gfx/one.png TXT = Ok FONT = f RGB = \"9 8 7\" "
            "OUTLINE = NONE ADDDIM = \"3 -4\" POSITION = \"800 300\" }\n");
        // Any missing file or bad entry in the layout would post a notice, so an empty list shows
        // every button was built.
        ASSERT_TRUE(takeNotices().empty());
        // The loaded font is kept so the tests can measure captions the same way the buttons do.
        face = gui->_fonts.at(0)->_font;
        ASSERT_TRUE(face);
    }
    TButton& get(const std::string& id) { return *std::dynamic_pointer_cast<TButton>(gui->getItem(id)); }
    // Recorded calls are cleared first, so the result holds only this button's calls, drawn at
    // offset 0, 0.
    std::vector<DrawCall> drawn(TButton& b) {
        hb->frameCalls.clear();
        b.draw(0, 0);
        return hb->frameCalls;
    }

    TGuiPtr gui;
    platform::FontPtr face;
};

TEST_F(ButtonDrawing, SimpleButtonGlowIgnoresTheWidgetAlpha) {
    TButton& b = get("simple");
    auto calls = drawn(b);
    ASSERT_EQ(calls.size(), 1u);  // at rest: drawn once
    EXPECT_EQ(calls[0].kind, DrawCall::Image);
    EXPECT_EQ(calls[0].frame, 0);
    EXPECT_EQ(calls[0].x, 100);
    EXPECT_EQ(calls[0].handleX, 20);

    // A button scale of 1.25 adds a Light glow pass at alpha 0.25, one less than the scale, while
    // the widget alpha of 0 only reaches the picture pass.
    b._alpha = 0;
    b._buttonScale = 1.25f;
    b._scale = 1.5f;
    calls = drawn(b);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].state.alpha, 0);
    EXPECT_EQ(calls[0].state.scaleX, 1.5f);
    EXPECT_EQ(calls[1].state.blend, Blend::Light);
    EXPECT_FLOAT_EQ(calls[1].state.alpha, 0.25f);
    EXPECT_EQ(platform::drawState().alpha, 1.0f);  // left at 1, not at the widget's alpha
    EXPECT_EQ(platform::drawState().blend, Blend::Alpha);
}

TEST_F(ButtonDrawing, StripKindsPickTheirCells) {
    TButton& anim = get("anim");
    auto calls = drawn(anim);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].frame, 2);  // frame number 3 is the third cell
    EXPECT_EQ(calls[0].x, 200);
    // aktFrame selects an entry of the NORMAL schema: entry 0 is frame 3 (cell 2), and entry 1 is
    // frame 1 (cell 0).
    anim.aktFrame = 1;
    EXPECT_EQ(drawn(anim).at(0).frame, 0);

    TButton& blend = get("blend");
    blend._alpha = 0.5f;
    blend._buttonAlpha = 0.5f;
    // The second cell is drawn over the first at the widget alpha times the button alpha, 0.5 ×
    // 0.5 = 0.25.
    calls = drawn(blend);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].frame, 0);
    EXPECT_EQ(calls[0].state.alpha, 0.5f);
    EXPECT_EQ(calls[1].frame, 1);
    EXPECT_EQ(calls[1].state.alpha, 0.25f);

    TButton& fstep = get("fstep");
    // Inactive and not under the pointer gives cell 3; under the pointer gives cell 1 even when
    // inactive; clicked or held while under it gives cell 2; held away from it gives cell 0.
    const struct {
        int over, clicked, held, active, cell;
    } steps[] = {{0, 0, 0, 1, 0}, {1, 0, 0, 1, 1}, {1, 1, 0, 1, 2}, {1, 0, 1, 1, 2},
                 {0, 0, 0, 0, 3}, {1, 0, 0, 0, 1}, {0, 0, 1, 1, 0}};
    for (const auto& s : steps) {
        fstep._over = s.over;
        fstep._clicked = s.clicked;
        fstep._holded = s.held;
        fstep._a = s.active;
        calls = drawn(fstep);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].frame, s.cell) << s.over << s.clicked << s.held << s.active;
        EXPECT_EQ(calls[0].x, 400);
        EXPECT_EQ(calls[0].handleX, 20);
    }

    TButton& fade = get("fade");
    fade._old4StepB = 1;
    fade._new4StepB = 2;
    fade._newAlpha = 0.4f;
    // The old step's cell is drawn at full alpha, with the new step's cell over it at _newAlpha.
    calls = drawn(fade);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].frame, 1);
    EXPECT_EQ(calls[0].state.alpha, 1.0f);
    EXPECT_EQ(calls[1].frame, 2);
    EXPECT_FLOAT_EQ(calls[1].state.alpha, 0.4f);
}

TEST_F(ButtonDrawing, TextButtonShadowOutlineTextAndGlow) {
    TButton& b = get("text");
    int w = face->width("Options");
    int h = face->height();
    // The caption is centred on the position using integer halves of the measured width and
    // height.
    int tx = 600 - w / 2;
    int ty = 300 - h / 2;
    auto calls = drawn(b);
    ASSERT_EQ(calls.size(), 7u);
    // Drawn in order: a shadow at +1, +1, four diagonal outline passes, the text itself, then a
    // glow pass.
    const std::pair<int, int> at[] = {{tx + 1, ty + 1}, {tx - 1, ty - 1}, {tx + 1, ty - 1}, {tx - 1, ty + 1},
                                      {tx + 1, ty + 1}, {tx, ty},         {tx, ty}};
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, DrawCall::Text);
        EXPECT_EQ(calls[i].text, "Options");
        EXPECT_EQ(calls[i].x, at[i].first) << i;
        EXPECT_EQ(calls[i].y, at[i].second) << i;
        EXPECT_EQ(calls[i].font, face);
    }
    EXPECT_EQ(calls[0].state.r, 0);  // shadow: black at 0.4
    EXPECT_FLOAT_EQ(calls[0].state.alpha, 0.4f);
    EXPECT_EQ(calls[1].state.b, 3);  // outline colour
    EXPECT_EQ(calls[5].state.g, 20);
    EXPECT_EQ(calls[6].state.blend, Blend::Light);  // the glow pass is made even at rest, at alpha 0
    EXPECT_EQ(calls[6].state.alpha, 0.0f);

    b._buttonScale = 1.1f;
    calls = drawn(b);
    // At scale 1.1 the caption glow is 0.2, twice the 0.1 that the picture glow gets in
    // PictureWithCaption.
    EXPECT_FLOAT_EQ(calls.back().state.alpha, 0.2f);
    EXPECT_EQ(platform::drawState().blend, Blend::Alpha);
}

TEST_F(ButtonDrawing, LetterByLetterCaption) {
    TButton& b = get("wave");
    int wG = face->width("G");
    int wo = face->width("o");
    int W = face->width("Go");
    int H = face->height();
    int tx = 700 - W / 2;
    int ty = 300 - H / 2;
    // Only the first letter gets scale 2; each letter is centred on the pen by its scaled width
    // and _textHeight.
    b._textScale[0] = 2.0f;
    auto calls = drawn(b);
    ASSERT_EQ(calls.size(), 2u);  // no outline, no shadow, no glow
    EXPECT_EQ(calls[0].text, "G");
    EXPECT_FLOAT_EQ(calls[0].x, tx - wG * 2.0f / 2.0f);
    EXPECT_FLOAT_EQ(calls[0].y, ty - b._textHeight * 2.0f / 2.0f);
    EXPECT_EQ(calls[0].state.scaleX, 2.0f);
    EXPECT_EQ(calls[1].text, "o");
    EXPECT_FLOAT_EQ(calls[1].x, tx + wG + 3 - wo / 2.0f);  // the pen moves by the unscaled width + 3
    EXPECT_FLOAT_EQ(calls[1].y, ty - b._textHeight / 2.0f);
    EXPECT_EQ(calls[1].state.scaleX, 1.0f);
}

TEST_F(ButtonDrawing, PictureWithCaption) {
    TButton& b = get("label");
    b._buttonScale = 1.1f;
    int W = face->width("Ok");
    int H = face->height();
    auto calls = drawn(b);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, DrawCall::Image);
    EXPECT_EQ(calls[0].state.r, 255);  // the picture is never tinted
    EXPECT_EQ(calls[1].kind, DrawCall::Image);
    EXPECT_EQ(calls[1].state.blend, Blend::Light);
    EXPECT_EQ(calls[2].kind, DrawCall::Text);
    // ADDDIM moves the caption by 3 and -4 after it is centred; the centre is worked out in floats
    // and then truncated to int.
    EXPECT_EQ(calls[2].x, static_cast<int>(800 - W / 2.0f + 3));  // halved as reals, then the offset
    EXPECT_EQ(calls[2].y, static_cast<int>(300 - H / 2.0f - 4));
    EXPECT_EQ(calls[2].state.r, 9);
    EXPECT_EQ(calls[3].state.blend, Blend::Light);
    EXPECT_FLOAT_EQ(calls[3].state.alpha, 0.1f);
}

TEST_F(ButtonDrawing, ContainerDrawsVisibleWidgetsInListOrder) {
    get("blend")._v = 0;
    hb->frameCalls.clear();
    gui->draw();
    std::vector<float> xs;
    for (const auto& c : hb->frameCalls)
        if (c.kind == DrawCall::Image) xs.push_back(c.x);
    // The hidden button at 300 is skipped, the fade button adds two images at 500, and text-only
    // buttons add no images.
    EXPECT_EQ(xs, (std::vector<float>{100, 200, 400, 500, 500, 800}));
}

}  // namespace
