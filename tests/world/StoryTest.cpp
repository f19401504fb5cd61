// The story screen: reading story files (hero word, music, keys read by
// type, caption fonts and lines), the screen's loop from page to page on the
// headless backend, and the shipped stories.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "framework/Control.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "platform/Input.h"
#include "player/HeroPick.h"
#include "support/DrawState.h"
#include "support/ScreenFixture.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "support/TestPng.h"
#include "world/Story.h"

namespace {

// Builds an in-memory PNG of the given size with every pixel the same colour, so the tests can
// tell pictures apart only by their width and height.
std::string png(int w, int h) {
    return testpng::rgbaPng(w, h, [](int, int) { return 0x80C0FFFFu; });
}

// Points the globals bdir, questHero and story at this test's temporary folder and screen, and
// puts the old values back in TearDown.
class StoryTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The globals are saved before they are overwritten so that TearDown can restore them for
        // later tests.
        savedRoot = bdir;
        savedHero = questHero;
        savedStory = story;
        story = &screen;
        bdir = dir.str();
        // Stories pick caption lines by number from this file: txt 1 is "One line", txt 2 splits
        // at #ENTER# into "Top" and "Bottom", and txt 3 gives three display lines.
        dir.write("txt/en/storySpecTexts.txt", "One line\nTop#ENTER#Bottom\nA#ENTER#B#ENTER#C\n");
        testsupport::resetDrawState();
    }
    void TearDown() override {
        bdir = savedRoot;
        questHero = savedHero;
        story = savedStory;
        // The frame hook captures locals of the test that set it, so it is cleared before those
        // locals go away.
        hb->onPresent = nullptr;
        ScreenFixture::TearDown();
    }

    // A story of `pages` pages, each of `pictures` pictures of `ms` milliseconds.
    void writeStory(int n, int pages, int pictures, int ms, const std::string& atEnd = "MAPA") {
        std::string s = "story {\n\tatEnd = \"" + atEnd + "\"\n\tmusic = 2\n\ti = " + std::to_string(pages) + "\n";
        for (int p = 1; p <= pages; ++p) {
            s += "\tpart" + std::to_string(p) + " {\n\t\ti = " + std::to_string(pictures) + "\n";
            for (int k = 1; k <= pictures; ++k)
                s += "\t\timage" + std::to_string(k) + " {\n\t\t\timg = \"pic.png\"\n\t\t\ttime = " + std::to_string(ms) +
                     "\n\t\t\ttyp = 1\n\t\t\tscale = 1, 1\n\t\t}\n";
            s += "\t}\n";
        }
        dir.write("data/gameStory-" + std::to_string(n) + ".dat", s + "}\n");
        // Every picture names this one file, so it has to exist for the pictures to load.
        testpng::writeFile(dir.file("pic.png"), png(8, 8));
    }

    testsupport::TempDir dir;
    std::string savedRoot;
    int savedHero = 0;
    TStory screen;
    TStory* savedStory = nullptr;
};

TEST_F(StoryTest, ReadingAStoryFile) {
    testpng::writeFile(dir.file("gfx/Boy/hero-Boy.png"), png(40, 20));
    testpng::writeFile(dir.file("gfx/plain.png"), png(10, 10));
    const std::string font = "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf";
    std::filesystem::create_directories(dir.file("fonts"));
    // The caption font is copied from a fixed system path, so this test needs that font installed
    // there.
    std::filesystem::copy_file(font, dir.file("fonts/caption.ttf"));
    dir.write("data/gameStory-3.dat",
              "story {\n\tatEnd = \"CHECK_WHERE_TO_GO_FROM_PARK\"\n\tmusic = 1\n\ti = 2\n"
              "\tpart1 {\n\t\ti = 3\n\t\ttexts = 4\n"
              "\t\timage1 {\n\t\t\timg = \"gfx/#HERO#/hero-#HERO#.png\"\n\t\t\tposition = 10.5, 20\n"
              "\t\t\thandle = 4.9, 3\n\t\t\trot = 12.5\n\t\t\tonTop = 1\n\t\t\tmoveAlong = 1\n\t\t\trelease = 2\n"
              "\t\t\ttime = 1500.7\n\t\t\ttyp = 1\n\t\t\tscale = 0.5, 2\n\t\t\tvector = 3, 4\n\t\t}\n"
              "\t\timage2 {\n\t\t\timg = \"gfx/plain.png\"\n\t\t\ttyp = 2\n\t\t\tscale = 7, 8\n\t\t\tvector = -1, 0.5\n\t\t}\n"
              "\t\timage3 {\n\t\t\timg = \"gfx/none.png\"\n\t\t\ttyp = 4\n\t\t\tvector = 2, 2\n\t\t}\n"
              "\t\ttext1 {\n\t\t\tfont = \"fonts/caption.ttf|30\"\n\t\t\ttxt = 1\n\t\t\tstartTime = 200\n"
              "\t\t\tlifeTime = 3000\n\t\t}\n"
              "\t\ttext2 {\n\t\t\tfont = \"fonts/caption.ttf\"\n\t\t\ttxt = 2\n\t\t}\n"
              "\t\ttext3 {\n\t\t\ttxt = 3\n\t\t}\n"
              "\t\ttext4 {\n\t\t\tfont = \"fonts/caption.ttf|\"\n\t\t\ttxt = 9\n\t\t}\n"
              "\t}\n\tpart2 {\n\t\ttexts = 0\n\t}\n}\n");
    // Hero 1 turns #HERO# into Boy, so the path becomes gfx/Boy/hero-Boy.png, and that picture is
    // 40 pixels wide.
    questHero = 1;
    screen.loadStory(3);

    EXPECT_EQ(screen.wynik, "CHECK_WHERE_TO_GO_FROM_PARK");
    EXPECT_EQ(screen.music, 1);
    ASSERT_EQ(screen.storyParts.size(), 2u);
    const TStoryPart& page = *screen.storyParts[0];
    EXPECT_EQ(page.storyNumber, 3);
    EXPECT_EQ(page.numer, 1);
    EXPECT_EQ(screen.storyParts[1]->numer, 2);
    EXPECT_TRUE(screen.storyParts[1]->images.empty());
    ASSERT_EQ(page.images.size(), 3u);

    const TStoryImage& hero = *page.images[0];
    ASSERT_TRUE(hero.img) << "every #HERO# becomes Boy";
    EXPECT_EQ(hero.img->width(), 40);
    EXPECT_FLOAT_EQ(hero.x, 10.5f);
    EXPECT_FLOAT_EQ(hero.y, 20);
    // The handle 4.9, 3 is stored as the integer 4 in hx and on the image, while the position
    // keeps its fraction, 10.5.
    EXPECT_EQ(hero.hx, 4);
    EXPECT_FLOAT_EQ(hero.img->handleX, 4);
    EXPECT_FLOAT_EQ(hero.img->handleY, 3);
    EXPECT_FLOAT_EQ(hero.rot, 12.5f);
    EXPECT_EQ(hero.onTop, 1);
    EXPECT_EQ(hero.moveAlong, 1);
    EXPECT_EQ(hero.txtToRelease, 2);
    // A time of 1500.7 is read as the whole number 1500.
    EXPECT_EQ(hero.timeFrame, 1500);
    EXPECT_EQ(hero.myPart, screen.storyParts[0].get());
    EXPECT_EQ(hero.n, 1);
    EXPECT_FLOAT_EQ(hero.scale1, 0.5f);
    EXPECT_FLOAT_EQ(hero.scale2, 2);
    // A zoom (typ 1) keeps its scale but ignores its vector, and a slide-in (typ 2) keeps its
    // vector but ignores its scale.
    EXPECT_FLOAT_EQ(hero.vx, 0);  // no vector for a zoom

    const TStoryImage& slide = *page.images[1];
    EXPECT_FLOAT_EQ(slide.scale1, 1);  // no scale for a slide-in
    EXPECT_FLOAT_EQ(slide.vx, -1);
    EXPECT_FLOAT_EQ(slide.vy, 0.5f);
    const TStoryImage& missing = *page.images[2];
    // A picture whose file is missing is still kept in the list, with a null image, and its vector
    // is still read.
    EXPECT_FALSE(missing.img);
    EXPECT_FLOAT_EQ(missing.vx, 2);

    ASSERT_EQ(page.texts.size(), 4u);
    EXPECT_TRUE(page.texts[0]->font);
    // The "path|size" form gives the font and its pixel size, here 30.
    EXPECT_EQ(page.texts[0]->font->pixelSize, 30);
    EXPECT_EQ(page.texts[0]->txt, std::vector<std::string>{"One line"});
    EXPECT_EQ(page.texts[0]->startTime, 200);
    EXPECT_EQ(page.texts[0]->time, 3000);
    EXPECT_EQ(page.texts[0]->myNumber, 1);
    // A font value without both pieces takes the default font.
    EXPECT_FALSE(page.texts[1]->font);
    EXPECT_FALSE(page.texts[2]->font);
    EXPECT_FALSE(page.texts[3]->font);
    EXPECT_EQ(page.texts[1]->txt, (std::vector<std::string>{"Top", "Bottom"}));
    EXPECT_EQ(page.texts[2]->txt.size(), 3u);
    // A txt number past the end of the lines file gives a single BEYOND_TEXT_ARRAY line instead of
    // failing.
    EXPECT_EQ(page.texts[3]->txt, std::vector<std::string>{BEYOND_TEXT_ARRAY});

    // The girl's path; a hero of neither value has no hero word.
    questHero = 0;
    // With hero 0 the path needs the Girl picture, which does not exist yet, so the image is null
    // until it is written.
    screen.loadStory(3);
    EXPECT_FALSE(screen.storyParts[0]->images[0]->img);
    testpng::writeFile(dir.file("gfx/Girl/hero-Girl.png"), png(30, 20));
    screen.loadStory(3);
    ASSERT_TRUE(screen.storyParts[0]->images[0]->img);
    EXPECT_EQ(screen.storyParts[0]->images[0]->img->width(), 30);
    EXPECT_EQ(storyHeroWord(2), "");

    // Another story replaces the pages; a missing one has none and says so.
    writeStory(4, 1, 1, 100);
    screen.loadStory(4);
    EXPECT_EQ(screen.storyParts.size(), 1u);
    EXPECT_EQ(screen.wynik, "MAPA");
    EXPECT_EQ(screen.music, 2);
    // Stdout is captured so the test can read the message printed for a story file that does not
    // exist.
    testing::internal::CaptureStdout();
    screen.loadStory(9);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(screen.storyParts.empty());
    EXPECT_EQ(screen.wynik, "");
    EXPECT_EQ(screen.music, 0);
    EXPECT_NE(out.find("Story 9 has no pages"), std::string::npos) << out;
}

TEST_F(StoryTest, PagesFollowOneAnotherAndTheStoryReturnsItsNextState) {
    writeStory(1, 2, 1, 1000);
    screen.loadStory(1);
    std::vector<int> pageOfFrame;
    // Runs once for each frame shown and records the page on screen at that moment, or 0 when no
    // page is on screen.
    hb->onPresent = [&](platform::HeadlessBackend&) {
        pageOfFrame.push_back(screen.actPart ? screen.actPart->numer : 0);
        // This guard ends a loop that never finishes instead of letting the test hang.
        if (pageOfFrame.size() > 1000) throw std::runtime_error("the story did not end");
    };
    EXPECT_EQ(screen.mainloop(), "MAPA");
    ASSERT_FALSE(pageOfFrame.empty());
    EXPECT_EQ(pageOfFrame.front(), 1);
    EXPECT_EQ(pageOfFrame.back(), 2);
    // About one second a page at 60 frames a second.
    const auto onPage1 = std::count(pageOfFrame.begin(), pageOfFrame.end(), 1);
    // A 1000 ms page at 60 frames a second should last about 60 frames, and the range 59 to 62
    // allows for rounding at the page's start and end.
    EXPECT_GE(onPage1, 59);
    EXPECT_LE(onPage1, 62);
    EXPECT_LE(pageOfFrame.size(), 125u);
    // When the story ends, mainloop has dropped its pages and left the fade fully at 1.
    EXPECT_TRUE(screen.storyParts.empty());
    EXPECT_FLOAT_EQ(screen.fade, 1);
}

TEST_F(StoryTest, ClicksHurryThePicturesAndTheLastClickEndsAtOnce) {
    writeStory(1, 2, 3, 5000);
    screen.loadStory(1);
    int frames = 0;
    hb->onPresent = [&](platform::HeadlessBackend& h) {
        if (++frames > 500) throw std::runtime_error("the story did not end");
        // The right button counts as the left.
        if (h.script.empty()) h.click(500, 300, frames % 2 ? platform::MOUSE_LEFT : platform::MOUSE_RIGHT);
    };
    EXPECT_EQ(screen.mainloop(), "MAPA");
    // Six pictures and one page change, each a click of three frames: well
    // before the half minute the pictures would take.
    EXPECT_LT(frames, 40);
    // The last page was left by the click, without its fade to black.
    EXPECT_LT(screen.storyFade, 1);
    EXPECT_EQ(screen.actPart->numer, 2);
}

TEST_F(StoryTest, AStoryWithoutPagesWaitsForAClick) {
    testing::internal::CaptureStdout();
    screen.loadStory(7);
    // The "has no pages" message for story 7 is captured and thrown away.
    testing::internal::GetCapturedStdout();
    int frames = 0;
    hb->onPresent = [&](platform::HeadlessBackend& h) {
        // A single click at frame 100 is the only thing that ends a story with no pages, and its
        // result is the empty next state.
        if (++frames == 100) h.click(10, 10);
        if (frames > 500) throw std::runtime_error("the story did not end");
    };
    EXPECT_EQ(screen.mainloop(), "");
    EXPECT_GT(frames, 100);
}

// The shipped stories, for both heroes: every picture and font loads, every
// caption names a line of one or two display lines, zooms have a scale, and
// each story leads to a state a screen answers.
TEST(StoryDataTest, TheShippedStoriesAreComplete) {
    const std::string data = testsupport::kData;
    if (!std::filesystem::exists(data + "data/gameStory-1.dat")) GTEST_SKIP() << "no data folder at " << data;
    // No fixture runs here, so the headless backend is chosen directly before any font or picture
    // is loaded.
    platform::useHeadlessBackend();
    const std::string savedRoot = bdir;
    const int savedHero = questHero;
    bdir = data;
    TStory screen;
    for (int n = 1; n <= 4; ++n) {
        for (int hero : {0, 1}) {
            SCOPED_TRACE("story " + std::to_string(n) + " hero " + std::to_string(hero));
            questHero = hero;
            testing::internal::CaptureStdout();
            screen.loadStory(n);
            // Empty output means loading printed no complaint, such as a story with no pages.
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
            EXPECT_TRUE(screen.wynik == "MAPA" || screen.wynik == "CHECK_WHERE_TO_GO_FROM_PARK") << screen.wynik;
            EXPECT_TRUE(screen.music == 0 || screen.music == 1);
            ASSERT_FALSE(screen.storyParts.empty());
            for (const auto& page : screen.storyParts) {
                ASSERT_FALSE(page->images.empty());
                int caption = 0;
                for (const auto& pic : page->images) {
                    EXPECT_GT(pic->timeFrame, 0);
                    EXPECT_TRUE(pic->typ >= 1 && pic->typ <= 4) << pic->typ;
                    // Only a picture of typ 3 is allowed to have no image.
                    if (pic->typ != 3) {
                        EXPECT_TRUE(pic->img) << "page " << page->numer << " picture " << pic->n;
                    }
                    if (pic->typ == 1) {
                        EXPECT_GT(pic->scale1 * pic->scale2, 0);
                    }
                    if (pic->txtToRelease) {
                        EXPECT_LE(pic->txtToRelease, static_cast<int>(page->texts.size()));
                    }
                }
                for (const auto& t : page->texts) {
                    ++caption;
                    EXPECT_TRUE(t->font) << "caption " << caption;
                    EXPECT_GT(t->time, 500);
                    ASSERT_FALSE(t->txt.empty());
                    EXPECT_LE(t->txt.size(), 2u);
                    EXPECT_NE(t->txt[0], BEYOND_TEXT_ARRAY);
                    for (const auto& line : t->txt) {
                        // The font is set before each measurement because textWidth measures with
                        // the font that is current.
                        platform::setFont(t->font);
                        EXPECT_LT(platform::textWidth(line), 1000) << line;
                    }
                }
            }
        }
    }
    questHero = savedHero;
    bdir = savedRoot;
}

}  // namespace
