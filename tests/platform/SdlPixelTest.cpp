// The SDL backend draws for real (SDL's offscreen or dummy video driver) and
// the grabbed back buffer is checked pixel by pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/App.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/SdlBackend.h"
#include "support/DrawState.h"
#include "support/TempDir.h"
#include "support/TestPng.h"

using namespace platform;

namespace {

constexpr int W = 64, H = 64;

// A w x h image of one colour, or of two colours split down the middle.
ImagePtr makeImage(int w, int h, uint32_t left, uint32_t right, int flags = 0) {
    Pixmap p;
    p.w = w;
    p.h = h;
    p.rgba.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = x < w / 2 ? left : right;
            uint8_t* px = &p.rgba[(size_t(y) * w + x) * 4];
            px[0] = uint8_t(c >> 24);
            px[1] = uint8_t(c >> 16);
            px[2] = uint8_t(c >> 8);
            px[3] = uint8_t(c);
        }
    return imageFromPixmap(p, flags);
}

struct Rgb {
    int r, g, b;
};

class SdlPixelTest : public testing::Test {
protected:
    void SetUp() override {
        if (!started()) GTEST_SKIP() << "no SDL video driver could open a window: " << SDL_GetError();
        setVirtualResolution(W, H);
        testsupport::resetDrawState();
        setClearColor(0, 0, 0);
        cls();
    }
    void TearDown() override { testsupport::resetDrawState(); }

    // The SDL backend once per program; the drivers tried in order.
    static bool started() {
        static int state = -1;
        if (state < 0) {
            state = 0;
            for (const char* driver : {"", "offscreen", "dummy"}) {
                if (*driver) {
                    SDL_QuitSubSystem(SDL_INIT_VIDEO);
                    setenv("SDL_VIDEODRIVER", driver, 1);
                }
                if (useSdlBackend() && openGraphics(W, H, 0)) {
                    state = 1;
                    break;
                }
            }
        }
        return state == 1;
    }

    Rgb at(int x, int y) {
        ImagePtr shot = grabImage(0, 0, W, H);
        EXPECT_TRUE(shot);
        if (!shot) return {-1, -1, -1};
        const uint32_t p = shot->cells[0].pixel(x, y);
        return {int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)};
    }

    void expectAt(int x, int y, Rgb want, int tolerance = 3) {
        const Rgb got = at(x, y);
        EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
    }
};

}  // namespace

TEST_F(SdlPixelTest, ColourAlphaAndEachBlendMode) {
    ImagePtr white = makeImage(8, 8, 0xFFFFFFFF, 0xFFFFFFFF);
    struct Case {
        const char* name;
        Rgb background;
        uint32_t pixel;  // the image's colour
        Rgb tint;
        float alpha;
        Blend blend;
        Rgb expected;
    } cases[] = {
        {"alpha, tinted", {0, 0, 0}, 0xFFFFFFFF, {200, 100, 50}, 1, Blend::Alpha, {200, 100, 50}},
        {"alpha, half", {0, 0, 0}, 0xFFFFFFFF, {255, 255, 255}, 0.5f, Blend::Alpha, {128, 128, 128}},
        {"alpha, half-transparent pixel", {0, 0, 200}, 0xFF000080, {255, 255, 255}, 1, Blend::Alpha, {128, 0, 100}},
        {"light", {100, 100, 100}, 0x323C46FF, {255, 255, 255}, 1, Blend::Light, {150, 160, 170}},
        {"light, weighted", {100, 100, 100}, 0xC8C8C8FF, {255, 255, 255}, 0.5f, Blend::Light, {200, 200, 200}},
        {"shade", {200, 100, 50}, 0x80FF00FF, {255, 255, 255}, 1, Blend::Shade, {100, 100, 0}},
        {"solid keeps a transparent pixel's colour", {0, 0, 0}, 0xFF000000, {255, 255, 255}, 1, Blend::Solid,
         {255, 0, 0}},
        {"alpha hides a transparent pixel", {0, 90, 0}, 0xFF000000, {255, 255, 255}, 1, Blend::Alpha, {0, 90, 0}},
        {"mask draws a pixel at least half opaque fully", {0, 0, 0}, 0x00FF0090, {255, 255, 255}, 1, Blend::Mask,
         {0, 255, 0}},
        {"mask leaves a pixel under half opaque out", {0, 0, 90}, 0x00FF0070, {255, 255, 255}, 1, Blend::Mask,
         {0, 0, 90}},
        // At no alpha only the blends that ignore alpha land.
        {"alpha, none", {10, 20, 30}, 0xFFFFFFFF, {255, 255, 255}, 0, Blend::Alpha, {10, 20, 30}},
        {"light, none", {10, 20, 30}, 0xFFFFFFFF, {255, 255, 255}, 0, Blend::Light, {10, 20, 30}},
        {"shade ignores alpha", {200, 100, 50}, 0x80FF00FF, {255, 255, 255}, 0, Blend::Shade, {100, 100, 0}},
        {"mask ignores alpha", {0, 0, 0}, 0x00FF00FF, {255, 255, 255}, 0, Blend::Mask, {0, 255, 0}},
        {"solid ignores alpha", {0, 0, 0}, 0xFF0000FF, {255, 255, 255}, 0, Blend::Solid, {255, 0, 0}},
    };
    for (const Case& c : cases) {
        testsupport::resetDrawState();
        setClearColor(c.background.r, c.background.g, c.background.b);
        cls();
        ImagePtr img = makeImage(8, 8, c.pixel, c.pixel);
        setColor(c.tint.r, c.tint.g, c.tint.b);
        setAlpha(c.alpha);
        setBlend(c.blend);
        drawImage(img, 10, 10);
        SCOPED_TRACE(c.name);
        expectAt(13, 13, c.expected);
        expectAt(30, 30, c.background);  // outside the image
    }
    (void)white;
}

TEST_F(SdlPixelTest, RotationAndScaleTurnAboutTheHandle) {
    // A 20 x 4 bar, red on its left half and blue on its right, turned about its centre.
    ImagePtr bar = makeImage(20, 4, 0xFF0000FF, 0x0000FFFF);
    midHandle(bar);
    setRotation(90);  // positive turns clockwise on screen: the left half goes up
    drawImage(bar, 32, 32);
    expectAt(32, 26, {255, 0, 0});
    expectAt(32, 38, {0, 0, 255});
    expectAt(26, 32, {0, 0, 0});

    cls();
    setRotation(0);
    setScale(-1, 2);  // mirrored and twice as tall
    drawImage(bar, 32, 32);
    expectAt(36, 32, {255, 0, 0});
    expectAt(28, 32, {0, 0, 255});
    expectAt(29, 35, {0, 0, 255});  // 2 * 2 pixels below the centre is still the bar
    expectAt(28, 37, {0, 0, 0});
}

TEST_F(SdlPixelTest, SubRectanglesTextRectanglesAndLines) {
    ImagePtr two = makeImage(16, 8, 0xFF0000FF, 0x00FF00FF);
    drawImageRect(two, 4, 4, 8, 0, 8, 8);  // only the green half
    expectAt(5, 5, {0, 255, 0});
    expectAt(11, 11, {0, 255, 0});
    expectAt(13, 5, {0, 0, 0});

    cls();
    drawImageStretched(two, 0, 0, 32, 16, 0, 0, 8, 8);  // red half stretched 4 x 2
    expectAt(30, 14, {255, 0, 0});
    expectAt(33, 5, {0, 0, 0});

    cls();
    setColor(255, 255, 0);
    drawRect(10, 10, 5, 5);
    setScale(2, 2);
    drawRect(40, 40, 5, 5);  // size scaled, position not
    expectAt(14, 14, {255, 255, 0});
    expectAt(15, 15, {0, 0, 0});
    expectAt(49, 49, {255, 255, 0});
    setScale(1, 1);

    cls();
    setColor(0, 255, 255);
    drawLine(5, 50, 15, 50);
    expectAt(5, 50, {0, 255, 255});
    expectAt(15, 50, {0, 255, 255});  // the last pixel is part of the line
    expectAt(17, 50, {0, 0, 0});

    cls();
    setColor(255, 255, 255);
    setFont(loadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 24));
    drawText("H", 20, 20);
    ImagePtr shot = grabImage(0, 0, W, H);
    ASSERT_TRUE(shot);
    int lit = 0, outside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool bright = (shot->cells[0].pixel(x, y) >> 24) > 128;
            const bool inBox = x >= 20 && x < 20 + textWidth("H") && y >= 20 && y < 20 + textHeight();
            (inBox ? lit : outside) += bright;
        }
    EXPECT_GT(lit, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(SdlPixelTest, OriginViewportAndVirtualResolution) {
    setClearColor(0, 0, 0);
    setViewport(0, 0, 16, 16);
    setColor(255, 0, 255);
    drawRect(0, 0, 40, 40);
    expectAt(15, 15, {255, 0, 255});
    expectAt(17, 17, {0, 0, 0});  // clipped by the viewport

    setViewport(32, 32, 8, 8);
    setClearColor(0, 80, 0);
    cls();  // clears only the viewport
    setViewport(0, 0, 0, 0);
    expectAt(35, 35, {0, 80, 0});
    expectAt(50, 50, {0, 0, 0});
    expectAt(5, 5, {255, 0, 255});

    setClearColor(0, 0, 0);
    cls();
    setOrigin(10, 20);
    setColor(255, 255, 255);
    drawRect(0, 0, 4, 4);
    setOrigin(0, 0);
    expectAt(11, 21, {255, 255, 255});
    expectAt(1, 1, {0, 0, 0});

    // Half the virtual size: everything is drawn twice as large, and a grab in
    // virtual pixels comes back at the virtual size.
    cls();
    setVirtualResolution(W / 2, H / 2);
    drawRect(0, 0, 8, 8);
    ImagePtr shot = grabImage(0, 0, W / 2, H / 2);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), W / 2);
    EXPECT_EQ(shot->cells[0].pixel(7, 7) >> 8, 0xFFFFFFu);
    EXPECT_EQ(shot->cells[0].pixel(9, 9) >> 8, 0u);
    setVirtualResolution(W, H);
    expectAt(15, 15, {255, 255, 255});
    expectAt(17, 17, {0, 0, 0});
}

TEST_F(SdlPixelTest, ReopeningTheModeKeepsTextures) {
    ImagePtr img = makeImage(4, 4, 0xFF8000FF, 0xFF8000FF);
    drawImage(img, 2, 2);  // makes its texture
    ASSERT_TRUE(img->backendData);
    ASSERT_TRUE(openGraphics(80, 60, 0));
    EXPECT_EQ(graphicsWidth(), 80);
    ASSERT_TRUE(openGraphics(W, H, 0));
    setVirtualResolution(W, H);
    cls();
    drawImage(img, 2, 2);
    expectAt(3, 3, {255, 128, 0});
    EXPECT_FALSE(openGraphics(0, 0, 0));
}

TEST_F(SdlPixelTest, EventsArriveInTheGamesNumbering) {
    auto key = [](Uint32 type, SDL_Keycode sym, SDL_Scancode sc, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = sc;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    };
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode sc;
        int code;
    } keys[] = {
        {SDLK_a, SDL_SCANCODE_A, 'A'},          {SDLK_l, SDL_SCANCODE_L, 76},
        {SDLK_7, SDL_SCANCODE_7, '7'},          {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13}, {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},     {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_F1, SDL_SCANCODE_F1, 112},        {SDLK_F12, SDL_SCANCODE_F12, 123},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 162},  {SDLK_RCTRL, SDL_SCANCODE_RCTRL, 163},
        {SDLK_LALT, SDL_SCANCODE_LALT, 164},    {SDLK_LGUI, SDL_SCANCODE_LGUI, 91},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8}, {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        // a non-Latin layout: the key in the A position still counts as A
        {0x0444, SDL_SCANCODE_A, 'A'},
    };
    processEvents();
    flushKeys();
    for (const Case& k : keys) {
        key(SDL_KEYDOWN, k.sym, k.sc);
        key(SDL_KEYDOWN, k.sym, k.sc, 1);  // an auto-repeat is not a new press
        processEvents();
        EXPECT_TRUE(keyDown(k.code)) << k.code;
        key(SDL_KEYUP, k.sym, k.sc);
        processEvents();
        EXPECT_EQ(keyHit(k.code), 1) << k.code;
        EXPECT_FALSE(keyDown(k.code)) << k.code;
    }
    // Editing keys also arrive as characters, with their repeats; text as code points.
    std::vector<int> typed;
    for (int c; (c = getChar()) != 0;) typed.push_back(c);
    EXPECT_EQ(typed, (std::vector<int>{27, 27, 13, 13, 8, 8, 9, 9}));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "a\xC3\xA9\xE2\x82\xAC");
    SDL_PushEvent(&text);
    processEvents();
    EXPECT_EQ(getChar(), 'a');
    EXPECT_EQ(getChar(), 0xE9);
    EXPECT_EQ(getChar(), 0x20AC);
    EXPECT_EQ(getChar(), 0);

    // The pointer comes back in virtual pixels: here half the real size.
    setVirtualResolution(W / 2, H / 2);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.x = 40;
    click.button.y = 20;
    SDL_PushEvent(&click);
    processEvents();
    EXPECT_FLOAT_EQ(mouseX(), 20);
    EXPECT_FLOAT_EQ(mouseY(), 10);
    EXPECT_TRUE(mouseDown(MOUSE_RIGHT));
    EXPECT_EQ(mouseHit(MOUSE_RIGHT), 1);
    EXPECT_EQ(mouseHit(MOUSE_LEFT), 0);
    click.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&click);
    processEvents();
    EXPECT_FALSE(mouseDown(MOUSE_RIGHT));
    setVirtualResolution(W, H);

    EXPECT_FALSE(appQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    processEvents();
    EXPECT_TRUE(appQuitRequested());
}

namespace {

// A filtered, fully opaque image of distinct pixels: any filtering between
// neighbours shows up as a changed pixel.
ImagePtr noiseImage(int w, int h) {
    Pixmap p;
    p.w = w;
    p.h = h;
    p.rgba.resize(size_t(w) * h * 4);
    uint32_t seed = 12345;
    for (size_t i = 0; i < p.rgba.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        p.rgba[i] = (i % 4 == 3) ? 255 : uint8_t(seed >> 24);
    }
    return imageFromPixmap(p, IMG_FILTERED);
}

// 8 x 8 filtered stripes of black and white one pixel wide, white first:
// filtering between them gives grey.
ImagePtr stripesImage() {
    Pixmap stripes;
    stripes.w = stripes.h = 8;
    stripes.rgba.resize(8 * 8 * 4);
    for (int i = 0; i < 64; ++i)
        for (int k = 0; k < 4; ++k) stripes.rgba[size_t(i) * 4 + k] = (k == 3 || (i % 8) % 2 == 0) ? 255 : 0;
    return imageFromPixmap(stripes, IMG_FILTERED);
}

}  // namespace

TEST_F(SdlPixelTest, FilteredImagesLandTexelForTexelUnlessMovedByHalfAPixelScaledOrTurned) {
    ImagePtr noise = noiseImage(20, 12);
    ImagePtr striped = stripesImage();

    // In one frame: the stripes half a pixel off (filtered), then the noise on
    // whole pixels, then the stripes again on whole pixels. Switching the
    // filter for the later draws must not change the earlier one.
    drawImage(striped, 40.5f, 4);
    drawImage(noise, 5, 7);
    drawImageRect(noise, 30, 30, 4, 2, 10, 6);  // a sub-rectangle, also one to one
    drawImage(striped, 40, 20);
    ImagePtr shot = grabImage(0, 0, W, H);
    ASSERT_TRUE(shot);
    const Pixmap& got = shot->cells[0];
    const Pixmap& src = noise->cells[0];
    int differing = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) differing += (got.pixel(5 + x, 7 + y) >> 8) != (src.pixel(x, y) >> 8);
    EXPECT_EQ(differing, 0) << "an unscaled filtered image must keep its own pixels";
    differing = 0;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) differing += (got.pixel(30 + x, 30 + y) >> 8) != (src.pixel(4 + x, 2 + y) >> 8);
    EXPECT_EQ(differing, 0) << "a one-to-one sub-rectangle must keep its pixels";
    for (int x = 42; x < 46; ++x) {
        EXPECT_NEAR(int(got.pixel(x, 6) >> 24), 128, 12) << "half a pixel off is filtered, at x " << x;
        EXPECT_EQ(got.pixel(x, 22) >> 8, x % 2 == 0 ? 0xFFFFFFu : 0u) << "whole pixels are not, at x " << x;
    }

    // Scaled twice as large: the edge between two texels is filtered.
    cls();
    setScale(2, 2);
    drawImage(striped, 8, 8);
    setScale(1, 1);
    int grey = 0;
    for (int x = 8; x < 24; ++x) {
        const int v = at(x, 12).r;
        grey += v > 40 && v < 215;
    }
    EXPECT_GT(grey, 4);

    // Far off or at infinity, whole as such positions are, nothing lands.
    cls();
    drawImage(noise, 1e30f, 0);
    drawImage(noise, 0, -1e30f);
    drawImage(noise, std::numeric_limits<float>::infinity(), 0);
    shot = grabImage(0, 0, W, H);
    ASSERT_TRUE(shot);
    int lit = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) lit += (shot->cells[0].pixel(x, y) >> 8) != 0;
    EXPECT_EQ(lit, 0);

    // Turned a quarter: a filtered bar still turns about its handle.
    cls();
    ImagePtr bar = makeImage(20, 4, 0xFF0000FF, 0x0000FFFF, IMG_FILTERED);
    midHandle(bar);
    setRotation(90);
    drawImage(bar, 32, 32);
    expectAt(32, 26, {255, 0, 0}, 8);
    expectAt(32, 38, {0, 0, 255}, 8);
    expectAt(26, 32, {0, 0, 0});
}

namespace {

// A side x side picture of black and white blocks (white where the block's
// row and column differ in evenness, or the other way round when inverted).
Pixmap checks(int side, int block, bool inverted = false) {
    Pixmap p;
    p.w = p.h = side;
    p.rgba.resize(size_t(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const uint8_t v = (((x / block + y / block) % 2) != 0) != inverted ? 255 : 0;
            uint8_t* px = &p.rgba[(size_t(y) * side + x) * 4];
            px[0] = px[1] = px[2] = v;
            px[3] = 255;
        }
    return p;
}

}  // namespace

TEST_F(SdlPixelTest, MipmappedImagesAverageWhenDrawnSmall) {
    // Drawn 1/n as large a quarter pixel off, every pixel's single sample lands
    // inside a black block; its mipmap averages each n x n square into grey.
    auto drawSmall = [](const ImagePtr& img, float scale, float x, float y) {
        setScale(scale, scale);
        drawImage(img, x, y);
        setScale(1, 1);
    };
    // Pixels of the row y, from x0 + 2 on, that are mid-grey (of 12).
    auto greyAlong = [&](int x0, int y) {
        int grey = 0;
        for (int x = x0 + 2; x < x0 + 14; ++x) {
            const int v = at(x, y).r;
            grey += v > 90 && v < 165;
        }
        return grey;
    };
    // Blocks of 4 x 4 at an eighth of their size, each picture its own texture.
    ImagePtr plain = imageFromPixmap(checks(128, 4), IMG_FILTERED);
    ImagePtr mipmapped = imageFromPixmap(checks(128, 4), IMG_FILTERED | IMG_MIPMAPPED);
    cls();
    drawSmall(plain, 0.125f, 4.25f, 8.25f);
    drawSmall(mipmapped, 0.125f, 36.25f, 8.25f);
    EXPECT_EQ(greyAlong(4, 14), 0) << "without mipmaps the samples fall on black";
    const char* driver = SDL_GetCurrentVideoDriver();
    if (greyAlong(36, 14) == 0 && driver && std::string(driver) == "dummy")
        GTEST_SKIP() << "the software renderer has no mipmaps";
    EXPECT_EQ(greyAlong(36, 14), 12);

    // Drawn one to one (a plain copy, without filtering) and then small
    // again: the switch of filter keeps the mipmaps.
    cls();
    drawImage(mipmapped, 0, 0);
    cls();
    drawSmall(mipmapped, 0.125f, 36.25f, 8.25f);
    EXPECT_EQ(greyAlong(36, 14), 12);

    // Small pictures share pages; mipmapped ones get mipmaps there too, kept
    // from the neighbours' texels, and rebuilt when the page takes another.
    // Blocks of 2 x 2 at a quarter of their size.
    ImagePtr smallPlain = imageFromPixmap(checks(64, 2), IMG_FILTERED);
    ImagePtr smallMip = imageFromPixmap(checks(64, 2), IMG_FILTERED | IMG_MIPMAPPED);
    ImagePtr smallMip2 = imageFromPixmap(checks(64, 2, true), IMG_FILTERED | IMG_MIPMAPPED);
    cls();
    drawSmall(smallPlain, 0.25f, 4.25f, 40.25f);
    drawSmall(smallMip, 0.25f, 36.25f, 40.25f);
    EXPECT_EQ(greyAlong(4, 46), 0);
    EXPECT_EQ(greyAlong(36, 46), 12);
    cls();
    drawSmall(smallMip2, 0.25f, 4.25f, 40.25f);
    drawSmall(smallMip, 0.25f, 36.25f, 40.25f);
    EXPECT_EQ(greyAlong(4, 46), 12) << "a picture added to the page";
    EXPECT_EQ(greyAlong(36, 46), 12);
}

TEST_F(SdlPixelTest, OpaqueImagesAndFillsAtFullAlphaReplaceAndOtherwiseBlend) {
    // Opaque but for one transparent pixel: that pixel must still show what is below.
    Pixmap p;
    p.w = p.h = 4;
    p.rgba.assign(4 * 4 * 4, 255);
    for (int i = 0; i < 16; ++i) p.rgba[size_t(i) * 4 + 1] = 0;  // magenta
    p.rgba[(1 * 4 + 1) * 4 + 3] = 0;
    ImagePtr holed = imageFromPixmap(p, IMG_FILTERED);
    ImagePtr solid = makeImage(4, 4, 0x80C0FFFF, 0x80C0FFFF, IMG_FILTERED);
    struct Case {
        const char* name;
        ImagePtr img;  // null: a filled rectangle
        Rgb tint;
        float alpha;
        Rgb atHole, atBody;
    } cases[] = {
        {"opaque, full alpha, tinted", solid, {255, 128, 0}, 1, {128, 96, 0}, {128, 96, 0}},
        {"opaque, half alpha", solid, {255, 255, 255}, 0.5f, {64, 146, 178}, {64, 146, 178}},
        {"one transparent pixel", holed, {255, 255, 255}, 1, {0, 100, 100}, {255, 0, 255}},
        {"filled rectangle, full alpha", nullptr, {10, 20, 30}, 1, {10, 20, 30}, {10, 20, 30}},
        {"filled rectangle, half alpha", nullptr, {200, 0, 0}, 0.5f, {100, 50, 50}, {100, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::resetDrawState();
        setClearColor(0, 100, 100);
        cls();
        setColor(c.tint.r, c.tint.g, c.tint.b);
        setAlpha(c.alpha);
        if (c.img) drawImage(c.img, 10, 10);
        else drawRect(10, 10, 4, 4);
        expectAt(11, 11, c.atHole);
        expectAt(12, 12, c.atBody);
        expectAt(15, 15, {0, 100, 100});
    }

    // The same image twice in one frame under two tints and alphas: each
    // keeps its own, however the draws are batched.
    testsupport::resetDrawState();
    setClearColor(0, 0, 0);
    cls();
    ImagePtr white = makeImage(4, 4, 0xFFFFFFFF, 0xFFFFFFFF, IMG_FILTERED);
    setColor(255, 0, 0);
    drawImage(white, 2, 2);
    setColor(0, 255, 0);
    setAlpha(0.5f);
    drawImage(white, 8, 2);
    setAlpha(1);
    setColor(0, 0, 255);
    setRotation(90);  // turned, so drawn another way, between and after the others
    drawImage(white, 14, 2);
    setRotation(0);
    expectAt(3, 3, {255, 0, 0});
    expectAt(9, 3, {0, 128, 0});
    expectAt(12, 4, {0, 0, 255});
}

TEST_F(SdlPixelTest, ClearingThroughAViewportCoveringTheWindowClearsItAll) {
    setColor(255, 255, 255);
    drawRect(0, 0, W, H);
    setViewport(0, 0, W + 1, H + 1);
    setClearColor(0, 0, 120);
    cls();
    setViewport(0, 0, 0, 0);
    for (auto [x, y] : {std::pair{0, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}, {W / 2, H / 2}})
        expectAt(x, y, {0, 0, 120});

    // One pixel short on the right: the fill stops there.
    setViewport(0, 0, W - 1, H);
    setClearColor(120, 0, 0);
    cls();
    setViewport(0, 0, 0, 0);
    expectAt(W - 2, 5, {120, 0, 0});
    expectAt(W - 1, 5, {0, 0, 120});
}

TEST_F(SdlPixelTest, AWindowIsPacedToSixtyFramesASecondAndALateFrameIsNotFollowedByARush) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    present();
    auto t0 = Clock::now();
    for (int i = 0; i < 30; ++i) present();
    EXPECT_GE(ms(Clock::now() - t0), 29 * 1000.0 / 60);  // load can only make it slower

    // A frame two and a half frames late: the next one still waits its whole
    // frame instead of going out at once to make up for it.
    std::this_thread::sleep_for(std::chrono::milliseconds(42));
    present();
    t0 = Clock::now();
    present();
    EXPECT_GE(ms(Clock::now() - t0), 12);

    // Frames shown at once do not wait their turn, changing or not, and are
    // shown: what was drawn last is on the window. Thirty frames back to back
    // would wait for most of their turns if they were paced.
    const int waited = sdlFramesWaited();
    for (int i = 0; i < 30; ++i) {
        setClearColor(i % 2 ? 200 : 0, 0, 0);
        cls();
        presentAtOnce();
    }
    EXPECT_EQ(sdlFramesWaited(), waited);
    const int shown = sdlFramesRendered();
    setClearColor(0, 90, 0);
    cls();
    presentAtOnce();
    EXPECT_EQ(sdlFramesRendered(), shown + 1);
    setClearColor(0, 0, 0);
}

// Full screen paces too: a frame left out, or a present that does not wait
// for the vertical blank, must not let the loop run free at a full core.
TEST_F(SdlPixelTest, FullScreenIsPacedToSixtyFramesASecondWhetherFramesChangeOrNot) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    if (!openGraphics(W, H, 32)) GTEST_SKIP() << "no full-screen mode: " << SDL_GetError();
    setVirtualResolution(W, H);
    for (bool changing : {false, true}) {
        SCOPED_TRACE(changing ? "changing frames" : "frames like the one on show");
        present();
        const auto t0 = Clock::now();
        for (int i = 0; i < 30; ++i) {
            setClearColor(changing ? i * 8 : 0, 0, 0);
            cls();
            present();
        }
        EXPECT_GE(ms(Clock::now() - t0), 29 * 1000.0 / 60);
    }
    ASSERT_TRUE(openGraphics(W, H, 0));
    setVirtualResolution(W, H);
}

// The game draws every frame whole; one drawn exactly like the frame on show
// is neither drawn nor shown again, and anything else is.
TEST_F(SdlPixelTest, AFrameLikeTheOneOnShowIsLeftOutAndAnyDifferenceShowsIt) {
    ImagePtr tile = makeImage(8, 8, 0xFFFFFFFF, 0xFFFFFFFF);
    ImagePtr twin = makeImage(8, 8, 0xFFFFFFFF, 0xFFFFFFFF);  // same pixels, another image
    ImagePtr big = makeImage(W, H, 0x0000C0FF, 0x0000C0FF);
    struct Variant {
        float x = 10, alpha = 1;
        Rgb tint{255, 255, 255};
        bool useTwin = false;
        std::string text = "A";
    };
    auto frame = [&](const Variant& v) {
        testsupport::resetDrawState();
        setClearColor(0, 0, 0);
        cls();
        drawImage(big, 0, 0);
        setColor(v.tint.r, v.tint.g, v.tint.b);
        setAlpha(v.alpha);
        drawImage(v.useTwin ? twin : tile, v.x, 10);
        testsupport::resetDrawState();
        drawText(v.text, 40, 40);
    };

    present();  // shows the set-up's clear and takes the window's first events
    frame({});
    present();
    const int shown = sdlFramesRendered();
    frame({});
    present();
    EXPECT_EQ(sdlFramesRendered(), shown);
    expectAt(10, 10, {255, 255, 255});  // still the frame, read back after the left-out present
    expectAt(18, 10, {0, 0, 192});
    frame({});
    present();
    EXPECT_EQ(sdlFramesRendered(), shown);

    struct Case {
        const char* name;
        Variant v;
        std::pair<int, int> where;
        Rgb expected;
    } cases[] = {
        {"moved one pixel", {.x = 11}, {18, 10}, {255, 255, 255}},
        {"half transparent", {.alpha = 0.5f}, {12, 12}, {128, 128, 224}},
        {"tinted", {.tint = {255, 0, 0}}, {12, 12}, {255, 0, 0}},
        {"another image with the same pixels", {.useTwin = true}, {12, 12}, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame({});  // back to the base frame on show
        present();
        const int before = sdlFramesRendered();
        frame(c.v);
        present();
        EXPECT_EQ(sdlFramesRendered(), before + 1);
        expectAt(c.where.first, c.where.second, c.expected);
    }

    // Other text is another frame.
    frame({});
    present();
    int before = sdlFramesRendered();
    frame({.text = "B"});
    present();
    EXPECT_EQ(sdlFramesRendered(), before + 1);

    // The same draws at another virtual resolution land elsewhere: shown.
    frame({});
    present();
    before = sdlFramesRendered();
    setVirtualResolution(W / 2, H / 2);
    frame({});
    present();
    EXPECT_EQ(sdlFramesRendered(), before + 1);
    expectAt(12, 12, {255, 255, 255});  // read in virtual pixels, now two real ones each
    expectAt(20, 20, {0, 0, 192});
    setVirtualResolution(W, H);

    // A frame without draws differs from one with them, and matches another without.
    frame({});
    present();
    before = sdlFramesRendered();
    present();
    EXPECT_EQ(sdlFramesRendered(), before + 1);
    present();
    EXPECT_EQ(sdlFramesRendered(), before + 1);
}

TEST_F(SdlPixelTest, AGrabMidFrameSeesWhatWasDrawnSoFar) {
    auto frame = [&](bool check) {
        testsupport::resetDrawState();
        setClearColor(90, 0, 0);
        cls();
        if (check) {
            expectAt(5, 5, {90, 0, 0});
            expectAt(30, 30, {90, 0, 0});
        }
        setColor(0, 200, 0);
        drawRect(20, 20, 20, 20);
        if (check) {
            expectAt(5, 5, {90, 0, 0});
            expectAt(30, 30, {0, 200, 0});
        }
        setColor(0, 0, 200);
        drawRect(0, 0, 10, 10);
    };
    present();  // shows the set-up's clear and takes the window's first events
    frame(true);
    present();
    const int shown = sdlFramesRendered();
    // The same frame read mid-way is still the frame on show, and the rest of
    // it still reaches the back buffer for a grab after the present.
    frame(true);
    present();
    EXPECT_EQ(sdlFramesRendered(), shown);
    expectAt(5, 5, {0, 0, 200});
    expectAt(30, 30, {0, 200, 0});
    expectAt(50, 50, {90, 0, 0});
}

// Runs of image draws go out joined and small pictures share textures; what
// lands must be what drawing them one by one would give.
TEST_F(SdlPixelTest, JoinedDrawsKeepTheirOrderAndSharedPicturesFilterAsTheirOwn) {
    ImagePtr red = makeImage(8, 8, 0xFF0000FF, 0xFF0000FF);
    ImagePtr green = makeImage(8, 8, 0x00FF00FF, 0x00FF00FF);
    ImagePtr glow = makeImage(8, 8, 0x202020FF, 0x202020FF);
    // Alpha-blended pictures of two textures, interleaved: the later covers.
    setAlpha(0.75f);
    drawImage(red, 4, 4);
    drawImage(green, 8, 8);
    drawImage(red, 12, 12);
    // Additive ones, interleaved with those of another texture, add up.
    setBlend(Blend::Light);
    setAlpha(1);
    drawImage(glow, 40, 40);
    drawImage(red, 40, 40);
    drawImage(glow, 40, 40);
    expectAt(5, 5, {191, 0, 0});
    expectAt(10, 10, {48, 191, 0});
    expectAt(13, 13, {191, 48, 0});
    expectAt(41, 41, {255, 64, 64});

    // A small picture scaled up: its edge fades into its own edge colour as
    // clamping gives it, not into a neighbour on the shared texture.
    testsupport::resetDrawState();
    setClearColor(0, 0, 0);
    cls();
    ImagePtr split = makeImage(4, 4, 0x0000FFFF, 0xFFFF00FF, IMG_FILTERED);
    ImagePtr white = makeImage(4, 4, 0xFFFFFFFF, 0xFFFFFFFF, IMG_FILTERED);
    drawImage(white, 0, 40);  // a neighbour on the shared texture, drawn first
    setScale(8, 8);
    drawImage(split, 8, 8);
    expectAt(9, 20, {0, 0, 255});   // left edge: pure blue
    expectAt(38, 20, {255, 255, 0});  // right edge: pure yellow
}

// A small filtered picture shares a texture whose one-to-one draws sample an
// unfiltered twin: in one frame, draws one to one keep their texels, scaled
// ones are filtered, and the later draw covers the earlier whichever texture
// each went out with.
TEST_F(SdlPixelTest, ASharedFilteredPictureOneToOneAndScaledInOneFrameKeepsOrderAndFilter) {
    ImagePtr striped = stripesImage();
    ImagePtr red = makeImage(8, 8, 0xFF0000FF, 0xFF0000FF, IMG_FILTERED);

    drawImage(striped, 4, 4);    // one to one
    setScale(2.5f, 2.5f);
    drawImage(striped, 4, 20);   // scaled: filtered
    setScale(1, 1);
    drawImage(red, 8, 20);       // one to one, over the scaled stripes
    drawImage(striped, 40, 4);   // one to one again
    setScale(2.5f, 2.5f);
    drawImage(red, 36, 2);       // scaled, over the last stripes
    setScale(1, 1);

    ImagePtr shot = grabImage(0, 0, W, H);
    ASSERT_TRUE(shot);
    const Pixmap& got = shot->cells[0];
    for (int x = 4; x < 12; ++x)
        EXPECT_EQ(got.pixel(x, 8) >> 8, x % 2 == 0 ? 0xFFFFFFu : 0u) << "one to one keeps its texels, at x " << x;
    int grey = 0;
    for (int x = 4; x < 24; ++x) {
        const uint32_t p = got.pixel(x, 32);
        const int v = int(p >> 24);
        grey += v > 40 && v < 215 && int((p >> 16) & 0xFF) == v;
    }
    EXPECT_GT(grey, 3) << "scaled stripes are filtered";
    EXPECT_EQ(got.pixel(10, 22) >> 8, 0xFF0000u) << "the later one-to-one draw covers the scaled one";
    EXPECT_EQ(got.pixel(44, 8) >> 8, 0xFF0000u) << "the later scaled draw covers the one-to-one one";
}

// Where the driver keeps the back buffer through a present, a frame differing
// from the shown one in a few draws is drawn only where they land; the buffer
// must then hold the whole new frame: what moved is gone from where it was,
// shows where it went, and the rest stays as drawn.
TEST_F(SdlPixelTest, AFrameDrawnOnlyWhereItChangedLeavesTheWholeNewFrame) {
    if (!sdlKeepsBackBuffer()) GTEST_SKIP() << "this driver does not keep the back buffer through a present";
    ImagePtr back = makeImage(W, H, 0x204060FF, 0x604020FF);
    ImagePtr dot = makeImage(4, 4, 0xFF0000FF, 0xFF0000FF);
    const auto frame = [&](float x, float y, float turn, const char* text) {
        cls();
        drawImage(back, 0, 0);
        setRotation(turn);
        drawImage(dot, x, y);
        setRotation(0);
        if (text) drawText(text, 2, 2);
        present();
    };
    frame(10, 10, 0, nullptr);
    frame(10, 10, 0, nullptr);  // shown in full: both lists are known from here
    const int parts = sdlFramesDrawnInPart();
    // Every change here stays within one corner of the window.
    frame(20, 8, 0, nullptr);
    frame(24, 8, 45, "i");
    EXPECT_EQ(sdlFramesDrawnInPart(), parts + 2);

    // Read back without drawing: the buffer holds the frame last shown.
    ImagePtr shot = grabImage(0, 0, W, H);
    ASSERT_TRUE(shot);
    const Pixmap& got = shot->cells[0];
    EXPECT_EQ(got.pixel(11, 11) >> 8, 0x204060u) << "the first place is background again";
    EXPECT_EQ(got.pixel(21, 9) >> 8, 0x204060u) << "so is the second";
    EXPECT_EQ(got.pixel(25, 10) >> 8, 0xFF0000u) << "the turned dot shows where it went";
    EXPECT_EQ(got.pixel(50, 20) >> 8, 0x604020u) << "the rest is as drawn";
    int lit = 0;  // the text's pixels, brighter than the background
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 9; ++x) lit += (got.pixel(x, y) >> 24) > 0x80;
    EXPECT_GT(lit, 0);

    // Back to the first frame: any pixel left over would show.
    frame(10, 10, 0, nullptr);
    EXPECT_EQ(sdlFramesDrawnInPart(), parts + 3);
    shot = grabImage(0, 0, W, H);
    ASSERT_TRUE(shot);
    int differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool inDot = x >= 10 && x < 14 && y >= 10 && y < 14;
            const uint32_t want = inDot ? 0xFF0000u : x < W / 2 ? 0x204060u : 0x604020u;
            differing += (shot->cells[0].pixel(x, y) >> 8) != want;
        }
    EXPECT_EQ(differing, 0);
}

// A picture from a file keeps no decoded copy, neither before it is first
// drawn nor once the renderer holds it, and draws the same; the bytes read at
// load stay with it, so the binary-alpha copy a mask draw needs, made only
// later, comes out the same when the file is gone by then. Pixels made in
// memory are kept.
TEST_F(SdlPixelTest, PicturesFromFilesKeepNoDecodedCopy) {
    testsupport::TempDir dir;
    // Red on the left, faint blue on the right; and a strip of two small cells.
    ImagePtr pic = loadImage(dir.write("pic.png", testpng::rgbaPng(W, H, [](int x, int) {
        return x < W / 2 ? 0xFF0000FFu : 0x0000FF60u;
    })), 0);
    ImagePtr strip = loadAnimImage(dir.write("strip.png", testpng::rgbaPng(8, 4, [](int x, int) {
        return x < 4 ? 0x00FF00FFu : 0xFFFFFFFFu;
    })), 4, 4, 0, 2, 0);
    ImagePtr made = makeImage(4, 4, 0x00FFFFFF, 0x00FFFFFF);
    ASSERT_TRUE(pic && strip && made);
    EXPECT_TRUE(pic->cells[0].rgba.empty());
    EXPECT_TRUE(strip->cells[0].rgba.empty());
    EXPECT_TRUE(strip->cells[1].rgba.empty());
    EXPECT_EQ(pic->width(), W);
    EXPECT_EQ(strip->frames(), 2);
    drawImage(pic, 0, 0);
    drawImage(strip, 8, 0, 1);
    drawImage(made, 0, 60);
    present();
    EXPECT_TRUE(pic->cells[0].rgba.empty());
    EXPECT_TRUE(strip->cells[1].rgba.empty());
    EXPECT_FALSE(strip->cells[0].rgba.empty());  // decoded with its strip, not drawn yet
    EXPECT_FALSE(made->cells[0].rgba.empty());
    ASSERT_TRUE(deleteFile(dir.file("pic.png")));

    cls();
    drawImage(pic, 0, 0);
    drawImage(strip, 8, 0, 1);
    expectAt(10, 20, {255, 0, 0});
    expectAt(9, 1, {255, 255, 255});

    cls();
    setBlend(Blend::Mask);
    drawImage(pic, 0, 0);
    testsupport::resetDrawState();
    expectAt(10, 20, {255, 0, 0});
    expectAt(50, 20, {0, 0, 0});  // faint: left out under the mask
    present();
    EXPECT_TRUE(pic->cells[0].rgba.empty());
}

TEST(SoftwareRasterThreadsTest, AreLimitedOnMachinesWithMoreCoresUnlessACountIsSet) {
    const char* before = std::getenv("LP_NUM_THREADS");
    const std::string saved = before ? before : "";
    const auto now = [] {
        const char* v = std::getenv("LP_NUM_THREADS");
        return v ? std::string(v) : std::string("(unset)");
    };
    const std::string limit = std::to_string(kSoftwareRasterThreads);
    struct Case {
        const char* set;  // null: unset
        int cores;
        std::string want;
    } cases[] = {
        {nullptr, 8, limit},
        {nullptr, kSoftwareRasterThreads + 1, limit},
        {nullptr, kSoftwareRasterThreads, "(unset)"},  // as many threads as cores already
        {nullptr, 1, "(unset)"},
        {"6", 8, "6"},  // the player's own count
        {"0", 8, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set ? c.set : "unset") + ", cores " + std::to_string(c.cores));
        if (c.set) setenv("LP_NUM_THREADS", c.set, 1);
        else unsetenv("LP_NUM_THREADS");
        limitSoftwareRasterThreads(c.cores);
        EXPECT_EQ(now(), c.want);
    }
    if (before) setenv("LP_NUM_THREADS", saved.c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
}

TEST_F(SdlPixelTest, PicturesWithClearMarginsLandAsWholeOnesUnderEveryBlend) {
    // 8 x 8: a 2-pixel margin of red at alpha 0 round a body of green, whose
    // top-left pixel is half transparent; and one all clear.
    Pixmap p;
    p.w = p.h = 8;
    p.rgba.assign(8 * 8 * 4, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* px = &p.rgba[(size_t(y) * 8 + x) * 4];
            const bool body = x >= 2 && x < 6 && y >= 2 && y < 6;
            px[0] = body ? 0 : 255;
            px[1] = body ? 255 : 0;
            px[3] = body ? (x == 2 && y == 2 ? 128 : 255) : 0;
        }
    ImagePtr framed = imageFromPixmap(p, IMG_FILTERED);
    for (size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 0;
    ImagePtr clear = imageFromPixmap(p, IMG_FILTERED);
    const Rgb bg{0, 100, 100};
    struct Case {
        const char* name;
        Blend blend;
        Rgb margin, half, body;
    } cases[] = {
        {"alpha", Blend::Alpha, bg, {0, 178, 50}, {0, 255, 0}},
        {"light", Blend::Light, bg, {0, 228, 100}, {0, 255, 100}},
        {"mask", Blend::Mask, bg, {0, 255, 0}, {0, 255, 0}},
        {"solid", Blend::Solid, {255, 0, 0}, {0, 255, 0}, {0, 255, 0}},  // clear texels replace too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::resetDrawState();
        setClearColor(bg.r, bg.g, bg.b);
        cls();
        setBlend(c.blend);
        drawImage(framed, 10, 10);
        drawImageRect(framed, 30, 10, 1, 1, 4, 4);  // one pixel of margin on two sides
        drawImage(clear, 40, 10);
        expectAt(11, 11, c.margin);
        expectAt(12, 12, c.half);
        expectAt(13, 13, c.body);
        expectAt(15, 15, c.body);
        expectAt(16, 16, c.margin);
        expectAt(30, 30, bg);
        expectAt(30, 10, c.margin);
        expectAt(31, 11, c.half);
        expectAt(33, 13, c.body);
        expectAt(34, 14, bg);  // past the sub-rectangle
        expectAt(41, 11, c.blend == Blend::Solid ? Rgb{255, 0, 0} : bg);
        expectAt(43, 13, c.blend == Blend::Solid ? Rgb{0, 255, 0} : bg);
    }
}
