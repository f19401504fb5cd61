// The drawing layer's state and argument checks, seen through the calls the
// headless backend records.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Backend.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "support/DrawState.h"

using namespace platform;

namespace {

// Every RGBA byte is 255, so each cell is opaque white; each frame past the first is another copy
// pushed onto cells.
ImagePtr solidImage(int w, int h, int frames = 1) {
    Pixmap p;
    p.w = w;
    p.h = h;
    p.rgba.assign(size_t(w) * h * 4, 255);
    auto img = imageFromPixmap(p);
    for (int i = 1; i < frames; ++i) img->cells.push_back(p);
    return img;
}

// Each test gets the backend from useHeadlessBackend and a reset drawing state, so values set by
// an earlier test stay out of its recorded calls.
class GraphicsTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &useHeadlessBackend();
        testsupport::resetDrawState();
    }
    HeadlessBackend* hb = nullptr;
};

}  // namespace

// Channels clamp to 0..255 (-5 gives 0, 300 and 256 give 255), alpha to 0..1 with NaN giving 0,
// and blend numbers 1..5 map to Mask, Solid, Alpha, Light, Shade while 0, 6 and -3 give Solid.
TEST_F(GraphicsTest, StateIsClampedAndSticky) {
    struct ColourCase {
        int r, g, b, er, eg, eb;
    } colours[] = {{-5, 300, 128, 0, 255, 128}, {0, 255, 256, 0, 255, 255}, {12, 34, 56, 12, 34, 56}};
    for (const auto& c : colours) {
        setColor(c.r, c.g, c.b);
        EXPECT_EQ(drawState().r, c.er);
        EXPECT_EQ(drawState().g, c.eg);
        EXPECT_EQ(drawState().b, c.eb);
        setClearColor(c.r, c.g, c.b);
        EXPECT_EQ(drawState().clearR, c.er);
        EXPECT_EQ(drawState().clearB, c.eb);
    }
    struct AlphaCase {
        float in, out;
    } alphas[] = {{1.5f, 1}, {-0.2f, 0}, {0.25f, 0.25f}, {NAN, 0}};
    for (const auto& a : alphas) {
        setAlpha(a.in);
        EXPECT_FLOAT_EQ(getAlpha(), a.out) << a.in;
    }
    struct BlendCase {
        int in;
        Blend out;
    } blends[] = {{1, Blend::Mask}, {2, Blend::Solid}, {3, Blend::Alpha}, {4, Blend::Light},
                  {5, Blend::Shade}, {0, Blend::Solid}, {6, Blend::Solid}, {-3, Blend::Solid}};
    for (const auto& b : blends) {
        setBlend(b.in);
        EXPECT_EQ(drawState().blend, b.out) << b.in;
    }

    // What was set is what every later call carries.
    setColor(1, 2, 3);
    setAlpha(0.5f);
    setBlend(Blend::Light);
    setRotation(30);
    setScale(2, -1);
    setOrigin(7, 8);
    drawRect(1, 2, 3, 4);
    drawLine(0, 0, 5, 5);
    // The setters record nothing; each draw call records a copy of the state current when it was
    // made.
    ASSERT_EQ(hb->frameCalls.size(), 2u);
    for (const DrawCall& c : hb->frameCalls) {
        EXPECT_EQ(c.state.g, 2);
        EXPECT_FLOAT_EQ(c.state.alpha, 0.5f);
        EXPECT_EQ(c.state.blend, Blend::Light);
        EXPECT_FLOAT_EQ(c.state.rotation, 30);
        EXPECT_FLOAT_EQ(c.state.scaleY, -1);
        EXPECT_FLOAT_EQ(c.state.originX, 7);
    }
}

TEST_F(GraphicsTest, ImagesDrawAboutTheirHandleAndNothingIsDrawnForAbsentFrames) {
    ImagePtr img = solidImage(10, 6, 2);
    img->setHandle(3, 4);
    // Frame 1 of the two-cell image is drawn, carrying the handle and the whole 10 by 6 cell as
    // its source.
    drawImage(img, 50, 60, 1);
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    const DrawCall& c = hb->frameCalls[0];
    EXPECT_EQ(c.kind, DrawCall::Image);
    EXPECT_EQ(c.frame, 1);
    EXPECT_FLOAT_EQ(c.handleX, 3);
    EXPECT_FLOAT_EQ(c.handleY, 4);
    EXPECT_FLOAT_EQ(c.srcW, 10);
    EXPECT_FLOAT_EQ(c.srcH, 6);

    hb->frameCalls.clear();
    // A null image, frame 2 (one past the last) and frame -1 each record no call.
    drawImage(nullptr, 0, 0);
    drawImage(img, 0, 0, 2);
    drawImage(img, 0, 0, -1);
    drawImageRect(nullptr, 0, 0, 0, 0, 5, 5);
    drawImageStretched(nullptr, 0, 0, 5, 5, 0, 0, 5, 5);
    EXPECT_TRUE(hb->frameCalls.empty());
    EXPECT_EQ(imageWidth(nullptr), 0);
    EXPECT_EQ(imageHeight(nullptr), 0);
}

TEST_F(GraphicsTest, SubRectanglesAreClippedToTheFrame) {
    ImagePtr img = solidImage(10, 8);
    // On the 10 by 8 image, a source at -2,-1 sized 5 by 4 is cut to 0,0 sized 3 by 3 and its
    // handle becomes -2,-1, so the visible part lands where it would have unclipped; 8,6 sized 5
    // by 5 becomes 2 by 2. Sources wholly off the image or of zero or negative size draw nothing.
    struct Case {
        float sx, sy, sw, sh, hx, hy;
        bool drawn;
        float ex, ey, ew, eh, ehx, ehy;
    } cases[] = {
        {2, 1, 5, 4, 0, 0, true, 2, 1, 5, 4, 0, 0},
        {-2, -1, 5, 4, 0, 0, true, 0, 0, 3, 3, -2, -1},  // the visible part stays in place
        {8, 6, 5, 5, 1, 1, true, 8, 6, 2, 2, 1, 1},
        {0, 0, 10, 8, 5, 4, true, 0, 0, 10, 8, 5, 4},
        {10, 0, 3, 3, 0, 0, false, 0, 0, 0, 0, 0, 0},
        {-5, 0, 5, 3, 0, 0, false, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 3, 0, 0, false, 0, 0, 0, 0, 0, 0},
        {0, 0, 3, -1, 0, 0, false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        hb->frameCalls.clear();
        drawImageRect(img, 100, 200, c.sx, c.sy, c.sw, c.sh, 0, c.hx, c.hy);
        if (!c.drawn) {
            EXPECT_TRUE(hb->frameCalls.empty()) << c.sx << "," << c.sy;
            continue;
        }
        ASSERT_EQ(hb->frameCalls.size(), 1u) << c.sx << "," << c.sy;
        const DrawCall& d = hb->frameCalls[0];
        EXPECT_EQ(d.kind, DrawCall::ImageRect);
        EXPECT_FLOAT_EQ(d.x, 100);
        EXPECT_FLOAT_EQ(d.srcX, c.ex);
        EXPECT_FLOAT_EQ(d.srcY, c.ey);
        EXPECT_FLOAT_EQ(d.srcW, c.ew);
        EXPECT_FLOAT_EQ(d.srcH, c.eh);
        EXPECT_FLOAT_EQ(d.handleX, c.ehx);
        EXPECT_FLOAT_EQ(d.handleY, c.ehy);
    }

    // Stretched: a source half outside keeps its scale, so the destination shrinks.
    hb->frameCalls.clear();
    // Destination 40 by 16 from a 10 by 8 source scales 4 across and 2 down; the source from x 5
    // is cut to 5 wide, so the destination shrinks to 5 × 4 = 20 wide while x 10 and height 16
    // stay.
    drawImageStretched(img, 10, 20, 40, 16, 5, 0, 10, 8);
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    const DrawCall& s = hb->frameCalls[0];
    EXPECT_FLOAT_EQ(s.srcW, 5);
    EXPECT_FLOAT_EQ(s.w, 20);
    EXPECT_FLOAT_EQ(s.h, 16);
    EXPECT_FLOAT_EQ(s.x, 10);
}

TEST_F(GraphicsTest, TextUsesTheDefaultFontWhenNoneIsChosen) {
    // With no font chosen, the call must carry the default font, measured as textWidth measures
    // it.
    drawText("Hi", 3, 4);
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    EXPECT_EQ(hb->frameCalls[0].kind, DrawCall::Text);
    ASSERT_TRUE(hb->frameCalls[0].font);
    EXPECT_EQ(hb->frameCalls[0].font->width("Hi"), textWidth("Hi"));
    EXPECT_EQ(hb->frameCalls[0].text, "Hi");
}

TEST_F(GraphicsTest, ModeAndVirtualResolutionAreForwarded) {
    // A zero size fails and leaves graphics closed, as does a size listed in failSizes; the
    // virtual resolution is kept apart from the mode, and a zero-width grab gives null.
    EXPECT_FALSE(openGraphics(0, 0, 0));
    EXPECT_FALSE(graphicsOpen());
    hb->failSizes.push_back({1024, 768});
    EXPECT_FALSE(openGraphics(1024, 768, 0));
    ASSERT_TRUE(openGraphics(800, 600, 0));
    EXPECT_EQ(graphicsWidth(), 800);
    EXPECT_EQ(graphicsHeight(), 600);
    setVirtualResolution(1024, 768);
    EXPECT_FLOAT_EQ(virtualWidth(), 1024);
    EXPECT_FLOAT_EQ(virtualHeight(), 768);
    setWindowTitle("Emberwick");
    EXPECT_EQ(windowTitle(), "Emberwick");
    EXPECT_FALSE(grabImage(0, 0, 0, 10));
}
