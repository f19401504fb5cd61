// The credits screen and its twin, the end-of-game roll: line markers,
// scrolling and its restart, fades and the way out.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include "DataScreenFixture.h"
#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/Options.h"
#include "framework/SystemFolders.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "player/Credits.h"
#include "support/DrawState.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "world/EndOfGame.h"

namespace {

TEST(CreditLineTest, MarkersChooseTheSizeAndLoseTheirEnds) {
    auto f1 = platform::loadFont("", 12), f2 = platform::loadFont("", 13), f3 = platform::loadFont("", 14);
    struct Case {
        const char* line;
        const char* txt;
        int font;  // 1..3, 0 for no line
    };
    const Case cases[] = {
        {"#The Emberwick team#", "The Emberwick team", 2},
        {"$Emberwick$", "Emberwick", 3},
        {"#No end mark", "No end mar", 2},  // the last character goes, whatever it is
        {"#", "", 2},
        {"$", "", 3},
        {"#Zo\xc3\xab", "Zo", 2},  // one character, not one byte
        {"Plain line#", "Plain line#", 1},
        {" #not a marker", " #not a marker", 1},
        {" ", " ", 1},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto line = creditLine(c.line, f1, f2, f3);
        if (c.font == 0) {
            EXPECT_EQ(line, nullptr);
            continue;
        }
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->txt, c.txt);
        EXPECT_EQ(line->font, (c.font == 1 ? f1 : c.font == 2 ? f2 : f3));
    }
}

class CreditsTest : public testsupport::DataScreenFixture {
protected:
    void SetUp() override {
        openScreen("gfx/gui/credits/back.jpg");
        if (!screenOpen()) return;
        savedOptions = options;
        options = nullptr;
        std::filesystem::create_directory_symlink(testsupport::kData + "gfx", dir.file("gfx"));
        bdir = dir.str();
        testsupport::resetDrawState();
    }
    void TearDown() override {
        if (hb) options = savedOptions;
        DataScreenFixture::TearDown();
    }
    void setText(const std::string& text) { dir.write("txt/en/credits.txt", text); }
    // Tops of the lines one draw puts on screen.
    std::vector<float> drawnTops(TCredits& screen) {
        hb->frameCalls.clear();
        screen._drawCredits();
        std::vector<float> tops;
        for (const auto& c : hb->frameCalls)
            if (c.kind == platform::DrawCall::Text) tops.push_back(c.y);
        return tops;
    }

    TOptions* savedOptions = nullptr;
    testsupport::TempDir dir;
};

TEST_F(CreditsTest, LinesStackByTheirFontsAndTheTextStartsAgainBelowTheScreen) {
    setText("#Team#\nsmall\n\n$Big$\n");
    TCredits screen;
    screen.setup();
    ASSERT_EQ(screen.lista.size(), 3u);  // the empty line is dropped
    ASSERT_TRUE(screen.font1 && screen.font2 && screen.font3);
    EXPECT_EQ(screen.font1->pixelSize, 24);
    EXPECT_EQ(screen.font2->pixelSize, 34);
    EXPECT_EQ(screen.font3->pixelSize, 42);
    const int h1 = screen.font1->height(), h2 = screen.font2->height(), h3 = screen.font3->height();

    screen.prepare();
    EXPECT_FLOAT_EQ(screen.y, 768);
    EXPECT_FLOAT_EQ(screen.alpha, 0);
    EXPECT_EQ(drawnTops(screen), (std::vector<float>{768, 768.0f + h2 + 2, 768.0f + h2 + 2 + h1 + 2}));
    // Black, centred on x 512.
    hb->frameCalls.clear();
    screen._drawCredits();
    const auto& first = hb->frameCalls.front();
    EXPECT_EQ(first.state.r + first.state.g + first.state.b, 0);
    platform::setFont(screen.font2);
    EXPECT_FLOAT_EQ(first.x, static_cast<float>(512 - platform::textWidth("Team") / 2));

    const float total = static_cast<float>(h1 + h2 + h3 + 6);
    screen.y = -total + 0.5f;  // the last line still ends on the screen
    drawnTops(screen);
    EXPECT_FLOAT_EQ(screen.y, -total + 0.5f);
    screen.y = -total - 0.5f;  // all of it above the top edge
    auto tops = drawnTops(screen);
    EXPECT_EQ(tops.front(), static_cast<float>(static_cast<int>(-total - 0.5f)));  // this frame still drawn
    EXPECT_FLOAT_EQ(screen.y, 800);

    // It moves one pixel a frame at 60 frames a second.
    screen.prepare();
    delta = 1;
    screen._updateMove();
    EXPECT_FLOAT_EQ(screen.y, 767);
}

TEST_F(CreditsTest, WithoutLinesOnlyThePictureShowsAndThePositionStillRuns) {
    setText("\n\n");
    TCredits screen;
    screen.setup();
    EXPECT_TRUE(screen.lista.empty());
    screen.prepare();
    EXPECT_TRUE(drawnTops(screen).empty());
    EXPECT_FLOAT_EQ(screen.y, 768);
    screen.y = -0.5f;
    drawnTops(screen);
    EXPECT_FLOAT_EQ(screen.y, 800);
}

// A click on the very first frame fades the screen back out from the little
// alpha it reached; Esc, Enter and Space end it as well.
TEST_F(CreditsTest, AClickOrKeyFadesTheScreenOut) {
    setText("#Team#\nsmall\n");
    TCredits screen;
    screen.setup();
    struct Case {
        int key;  // 0: a click
    };
    for (const Case& c : {Case{0}, Case{platform::KEY_ESCAPE}, Case{platform::KEY_RETURN}, Case{platform::KEY_SPACE}}) {
        SCOPED_TRACE(c.key);
        int frames = 0;
        float maxAlpha = 0;
        hb->onPresent = [&](platform::HeadlessBackend& h) {
            if (++frames > 500) throw std::runtime_error("the credits did not end");
            maxAlpha = std::max(maxAlpha, screen.alpha);
            if (frames == 1) {
                if (c.key) h.tapKey(c.key);
                else h.click(500, 400);
            }
        };
        EXPECT_EQ(screen.mainLoop(), 0);
        hb->onPresent = nullptr;
        EXPECT_EQ(screen.alpha, 0);
        EXPECT_EQ(screen.dAlpha, 0);
        EXPECT_LT(maxAlpha, 0.3f);
        EXPECT_LT(frames, 20);
        EXPECT_LT(screen.y, 768);
    }
}

TEST_F(CreditsTest, TheCreditsShowTheOptionsWindowBehindAndTheEndRollNothing) {
    setText("#Team#\n");
    TOptions opts;
    opts.fade = 0.5f;  // the window's dimming of the screen that opened it
    options = &opts;
    TCredits credits;
    credits.setup();
    hb->frameCalls.clear();
    credits._drawBack();
    ASSERT_GE(hb->frameCalls.size(), 2u);
    EXPECT_NE(hb->frameCalls.front().image, credits.img);  // the options window first
    EXPECT_EQ(hb->frameCalls.back().image, credits.img);

    TEndOfGame roll;
    roll.setup();
    ASSERT_TRUE(roll.font1 && roll.font2 && roll.font3);
    EXPECT_EQ(roll.font1->pixelSize, 26);
    EXPECT_EQ(roll.font2->pixelSize, 42);
    EXPECT_EQ(roll.font3->pixelSize, 60);
    EXPECT_NE(roll.font1->path.find("bluehigh"), std::string::npos);
    ASSERT_EQ(roll.lista.size(), 1u);
    EXPECT_EQ(roll.lista[0]->font, roll.font2);
    hb->frameCalls.clear();
    roll._drawBack();
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    EXPECT_EQ(hb->frameCalls[0].image, roll.img);
    EXPECT_FLOAT_EQ(hb->frameCalls[0].x, 0);

    // The options window's credits button runs the screen start-up hands it.
    int runs = 0;
    static int* counter = nullptr;
    counter = &runs;
    auto saved = TOptions::runCredits;
    TOptions::runCredits = [] { return ++*counter, 0; };
    opts.goCREDITS();
    TOptions::runCredits = saved;
    EXPECT_EQ(runs, 1);
}

// The shipped credits name the project's own crews only, with a title in the
// largest size and role names in the middle one. They are a real roll: many
// roles, each with words of its own, not one filler line under every heading,
// so the scroll is full while it runs.
TEST(CreditsDataTest, TheShippedCreditsAreTheTeamsOwn) {
    const std::string data = testsupport::kData;
    if (!std::filesystem::exists(data + "txt/en/credits.txt")) GTEST_SKIP() << "no data folder at " << data;
    platform::useHeadlessBackend();
    const std::string savedRoot = bdir;
    bdir = data;
    TCredits screen;
    screen.setup();
    bdir = savedRoot;
    ASSERT_GE(screen.lista.size(), 30u);
    EXPECT_EQ(screen.lista.front()->txt, "Emberwick");
    EXPECT_EQ(screen.lista.front()->font, screen.font3);
    int roles = 0;
    std::map<std::string, int> uses;
    for (const auto& line : screen.lista) {
        if (line->font == screen.font2) ++roles;
        if (line->txt.find_first_not_of(' ') != std::string::npos) ++uses[line->txt];
        platform::setFont(line->font);
        EXPECT_LT(platform::textWidth(line->txt), 560) << line->txt;  // inside the scroll
    }
    EXPECT_GE(roles, 8);
    for (const auto& [text, n] : uses) EXPECT_EQ(n, 1) << "repeated line: " << text;
}

}  // namespace
