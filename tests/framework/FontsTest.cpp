#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/TxtFile.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "support/TestData.h"

namespace {

using testsupport::kData;

class FontsTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        savedLang = lang;
        savedBdir = bdir;
        bdir = kData;
    }
    void TearDown() override {
        lang = savedLang;
        bdir = savedBdir;
    }
    static size_t cacheSize() { return TMyFont::listaFontow.size(); }
    platform::HeadlessBackend* hb = nullptr;
    std::string savedLang, savedBdir;
};

TEST_F(FontsTest, CacheKeysOnPathWithoutCaseAndOnSize) {
    size_t before = cacheSize();
    auto a = FMLoadImageFont(kData + "gfx/fonts/Zavur.ttf", 71);
    auto b = FMLoadImageFont(kData + "gfx/fonts/zavur.ttf", 71);
    auto c = FMLoadImageFont(kData + "gfx/fonts/Zavur.ttf", 99);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a->pixelSize, 71);
    EXPECT_EQ(cacheSize(), before + 2);
    EXPECT_EQ(TMyFont::listaFontow[before]->url, kData + "gfx/fonts/Zavur.ttf");  // the first load's path
}

TEST_F(FontsTest, FailedLoadIsRememberedAndNotRetried) {
    const std::string missing = testing::TempDir() + "emberwick-font-appears-later.ttf";
    std::remove(missing.c_str());
    size_t before = cacheSize();
    EXPECT_FALSE(FMLoadImageFont(missing, 20));
    // Even once the file exists, the cached failure stands for this run.
    std::string bytes;
    ASSERT_TRUE(platform::readFile(kData + "gfx/fonts/Zavur.ttf", bytes));
    ASSERT_TRUE(platform::writeFile(missing, bytes));
    EXPECT_FALSE(FMLoadImageFont(missing, 20));
    EXPECT_EQ(cacheSize(), before + 1);
    EXPECT_TRUE(FMLoadImageFont(missing, 21));
    std::remove(missing.c_str());
}

TEST_F(FontsTest, JapaneseSwapsEveryFontForBookmanJp) {
    struct Case {
        const char* lang;
        const char* expectedFile;
    };
    const Case cases[] = {{"jp", "gfx/fonts/bookman_jp.ttf"}, {"JP", "gfx/fonts/Zavur.ttf"},
                          {"en", "gfx/fonts/Zavur.ttf"}};
    int size = 33;
    for (const auto& c : cases) {
        lang = c.lang;
        FMLoadImageFont(kData + "gfx/fonts/Zavur.ttf", size);
        EXPECT_EQ(TMyFont::listaFontow.back()->url, kData + c.expectedFile) << c.lang;
        EXPECT_EQ(TMyFont::listaFontow.back()->size, size);
        ++size;
    }
}

TEST_F(FontsTest, DeclarationsRegisterUnderTheirNameAndReportBadPaths) {
    TRGMFontList layout;
    size_t before = cacheSize();
    TRGMFont::createFromList("Title", {{"url", "gfx/fonts/Zavur.ttf"}, {"SIZE", "57"}}, &layout);
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(cacheSize(), before + 2);  // the probe at 12 and the size asked for
    TRGMFont* f = TRGMFont::getByID("TITLE", &layout);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->_font);
    EXPECT_EQ(f->_font->pixelSize, 57);

    // A second declaration of the same name does not hide the first.
    TRGMFont::createFromList("title", {{"URL", "gfx/fonts/Bookman.ttf"}}, &layout);
    EXPECT_EQ(TRGMFont::getByID("title", &layout), f);
    EXPECT_EQ(layout[1]->_font->pixelSize, 12);

    // A bad URL is reported and a later good one still wins; a non-number size is 0.
    hb->notices.clear();
    TRGMFont::createFromList("mixed", {{"URL", "gfx/fonts/none.ttf"}, {"URL", "gfx/fonts/Bookman.ttf"}, {"SIZE", "big"}},
                             &layout);
    ASSERT_EQ(hb->notices.size(), 1u);
    EXPECT_EQ(hb->notices[0].rfind(" >> BLAD! << : Nie moge znalezc czcionki : gfx/fonts/none.ttf  fileType = 0  filePath : ", 0),
              0u);
    ASSERT_TRUE(TRGMFont::getByID("MIXED", &layout));

    // Without any good URL nothing is registered.
    hb->notices.clear();
    TRGMFont::createFromList("nothing", {{"SIZE", "20"}}, &layout);
    ASSERT_EQ(hb->notices.size(), 1u);
    EXPECT_EQ(hb->notices[0], " >> BLAD! << : Nie podano scierzki do czcionki.");
    EXPECT_EQ(TRGMFont::getByID("nothing", &layout), nullptr);

    // Without a layout the shared list is used.
    TRGMFont::createFromList("shared-font", {{"URL", "gfx/fonts/bluehigh.ttf"}}, nullptr);
    EXPECT_TRUE(TRGMFont::getByID("SHARED-FONT", nullptr));
    EXPECT_EQ(TRGMFont::getByID("shared-font", &layout), nullptr);
}

// The questions, the mode window's small print and the story's lines come in
// the dialog face, every title and number in the display face: one family,
// so no screen looks borrowed from another game.
TEST_F(FontsTest, DialogFaceIsOfTheDisplayFacesFamily) {
    const std::string display = kData + "gfx/fonts/Zavur.ttf";
    const std::string dialog = kData + "gfx/fonts/Bookman.ttf";
    if (!std::filesystem::exists(display)) GTEST_SKIP() << "no data folder at " << kData;
    FT_Library ft = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&ft), 0);
    auto family = [&](const std::string& path) {
        FT_Face face = nullptr;
        std::string name = "(unreadable)";
        if (FT_New_Face(ft, path.c_str(), 0, &face) == 0) {
            name = face->family_name ? face->family_name : "";
            FT_Done_Face(face);
        }
        return name;
    };
    EXPECT_EQ(family(dialog), family(display));
    FT_Done_FreeType(ft);
}

}  // namespace
