// Image fonts: a TrueType face shipped by Debian (fonts-dejavu-core), measured
// against advances read straight from FreeType, and broken font files.
#include <gtest/gtest.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/FontAtlas.h"
#include "platform/Graphics.h"

#include "support/TempDir.h"

using namespace platform;

namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Whole-pixel advance of each code point, from FreeType at the same size,
// without going through the layer.
int referenceWidth(const std::u32string& text, int px) {
    FT_Library lib;
    EXPECT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face;
    EXPECT_EQ(FT_New_Face(lib, kDejaVu.c_str(), 0, &face), 0);
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(px));
    int w = 0;
    for (char32_t c : text) {
        FT_Load_Char(face, c, FT_LOAD_DEFAULT);
        w += int((face->glyph->advance.x + 32) >> 6);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return w;
}

// One scratch folder per test program, so runs side by side never share files.
std::string tempPath(const std::string& name) {
    static const testsupport::TempDir dir("emberwick-font");
    return dir.file(name);
}

}  // namespace

TEST(Font, WidthIsTheSumOfWholePixelAdvances) {
    struct Case {
        std::string utf8;
        std::u32string text;
        int px;
    } cases[] = {
        {"Hello, World", U"Hello, World", 20},
        {"iiiWWW", U"iiiWWW", 13},
        {"Gr\xC3\xBC\xC3\x9F" "e \xC3\xA9t\xC3\xA9", U"Grüße été", 31},  // Latin-1 range
        {"\xD0\x9F\xD1\x80\xD0\xB8\xE2\x82\xAC", U"При€", 24},            // rendered on demand
    };
    for (const Case& c : cases) {
        FontPtr f = loadFont(kDejaVu, c.px);
        ASSERT_TRUE(f) << c.utf8;
        EXPECT_EQ(f->pixelSize, c.px);
        const int expected = referenceWidth(c.text, c.px);
        EXPECT_GT(expected, 0);
        EXPECT_EQ(f->width(c.utf8), expected) << c.utf8;
    }
    FontPtr f = loadFont(kDejaVu, 20);
    EXPECT_EQ(f->width(""), 0);
    EXPECT_EQ(f->width("ABAB"), 2 * f->width("AB"));
}

TEST(Font, HeightIsOnePerFontWhateverTheText) {
    FontPtr small = loadFont(kDejaVu, 12), big = loadFont(kDejaVu, 40);
    ASSERT_TRUE(small);
    ASSERT_TRUE(big);
    EXPECT_GE(small->height(), 12);
    EXPECT_LT(small->height(), 24);
    EXPECT_GT(big->height(), small->height());

    setFont(big);
    const int h = textHeight("x");
    EXPECT_EQ(h, big->height());
    EXPECT_EQ(textHeight("\xC3\x89g|"), h);
    EXPECT_EQ(textHeight(""), h);
    EXPECT_EQ(textWidth("AB"), big->width("AB"));
    setFont(nullptr);
}

TEST(Font, GlyphsOutsideLatin1AreAddedToTheAtlasWhenFirstUsed) {
    FontPtr f = loadFont(kDejaVu, 18);
    ASSERT_TRUE(f);
    auto* ft = dynamic_cast<FtFont*>(f.get());
    ASSERT_NE(ft, nullptr);
    const int before = ft->atlasVersion();
    f->width("abc \xC3\xBF");  // Latin-1 glyphs exist from the start
    EXPECT_EQ(ft->atlasVersion(), before);
    f->width("\xCE\xA9");  // Greek capital omega
    EXPECT_GT(ft->atlasVersion(), before);
    const FtFont::Glyph& g = ft->glyph(U'\u03A9');
    ASSERT_GT(g.w, 0);
    // The glyph's coverage landed in the atlas.
    int covered = 0;
    for (int y = g.y; y < g.y + g.h; ++y)
        for (int x = g.x; x < g.x + g.w; ++x) covered += ft->coverage(x, y) > 128;
    EXPECT_GT(covered, 5);
}

// The atlas keeps each glyph's coverage exactly as FreeType renders it, is as
// high as its glyphs need (one empty row under the lowest), keeps its glyphs
// when a later one grows it, and goes to a texture as white pixels whose alpha
// is the coverage.
TEST(Font, TheAtlasHoldsEachGlyphsCoverageAtTheHeightItNeeds) {
    const int px = 40;
    FontPtr f = loadFont(kDejaVu, px);
    ASSERT_TRUE(f);
    auto* ft = dynamic_cast<FtFont*>(f.get());
    ASSERT_NE(ft, nullptr);

    FT_Library lib;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(lib, kDejaVu.c_str(), 0, &face), 0);
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(px));
    auto sameAsFreeType = [&](char32_t c) {
        const FtFont::Glyph& g = ft->glyph(c);
        EXPECT_EQ(FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL), 0);
        const FT_Bitmap& bm = face->glyph->bitmap;
        EXPECT_EQ(g.w, int(bm.width));
        EXPECT_EQ(g.h, int(bm.rows));
        int differ = 0, inked = 0;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                const uint8_t want = bm.buffer[y * bm.pitch + x];
                differ += ft->coverage(g.x + x, g.y + y) != want;
                inked += want > 0;
            }
        EXPECT_EQ(differ, 0) << uint32_t(c);
        EXPECT_GT(inked, 0) << uint32_t(c);
    };
    auto lowestRow = [&](char32_t from, char32_t to) {
        int lowest = 0;
        for (char32_t c = from; c < to; ++c) lowest = std::max(lowest, ft->glyph(c).y + ft->glyph(c).h);
        return lowest;
    };

    const int latin1 = lowestRow(32, 256);
    EXPECT_EQ(ft->atlasHeight(), std::max({64, f->height() + 2, latin1 + 1}));
    EXPECT_GT(latin1, 2 * f->height());  // the glyphs took several shelves
    for (char32_t c : std::u32string(U"Ag@\u00e9\u00ff")) sameAsFreeType(c);

    const int before = ft->atlasHeight();
    const int greek = lowestRow(0x391, 0x3CA);
    EXPECT_GT(ft->atlasHeight(), before);
    EXPECT_EQ(ft->atlasHeight(), greek + 1);
    for (char32_t c : std::u32string(U"Ag@\u00e9\u00ff\u03a9\u03b2")) sameAsFreeType(c);

    const Pixmap pm = ft->atlasPixels();
    ASSERT_EQ(pm.w, ft->atlasWidth());
    ASSERT_EQ(pm.h, ft->atlasHeight());
    int wrong = 0;
    for (int y = 0; y < pm.h; ++y)
        for (int x = 0; x < pm.w; ++x) wrong += pm.pixel(x, y) != (0xFFFFFF00u | ft->coverage(x, y));
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(ft->coverage(-1, 0), 0);
    EXPECT_EQ(ft->coverage(0, pm.h), 0);

    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}

TEST(Font, DefaultFontStandsInForNone) {
    FontPtr def = loadFont("", 16);
    ASSERT_TRUE(def);
    setFont(nullptr);
    EXPECT_EQ(currentFont(), nullptr);
    EXPECT_GT(textWidth("Default"), 0);
    EXPECT_GT(textHeight(), 0);
}

TEST(Font, BrokenFontsGiveNull) {
    std::ifstream in(kDejaVu, std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(good.size(), 1000u);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut to its first 100 bytes", good.substr(0, 100)},
        {"text", "not a font"},
    };
    for (const Case& c : cases) {
        const std::string path = tempPath("broken.ttf");
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(c.bytes.data(), std::streamsize(c.bytes.size()));
        EXPECT_FALSE(loadFont(path, 20)) << c.name;
    }
    EXPECT_FALSE(loadFont(tempPath("missing.ttf"), 20));
    EXPECT_FALSE(loadFont(kDejaVu, 0));
    EXPECT_FALSE(loadFont(kDejaVu, -5));
}
