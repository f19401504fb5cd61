// The level screen's HUD: the score bar's fill against the star thresholds
// (equal or zero thresholds included), the stars' cross-fade, and the time
// glass of a timed level, with a level that has no full time.
#include <cmath>

#include "LevelScreenFixture.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "board/Tile.h"
#include "framework/System.h"
#include "platform/Input.h"
#include "support/Restore.h"

namespace {

// Each case is stars won, score, the three thresholds and the length expected on a 300-pixel bar.
// With thresholds 1000/2000/3000 the table puts the first star at 166, so 500 gives half of that,
// 83. From 166 the next segment is 60 wide, so 1500 gives 166 + 30 = 196. Two stars start at 240,
// so 2500 gives 270, and 1000 with two stars gives 240 - 60 = 180. Below 0 the length is held at
// 0, and past 300 it is cut to 300.
TEST(ScoreLine, FillFollowsTheStarsAndStaysInsideTheBar) {
    struct Case {
        int stars, score, s1, s2, s3;
        float len;
    } cases[] = {
        {0, 500, 1000, 2000, 3000, 83},
        {1, 1000, 1000, 2000, 3000, 166},   // no step at the first star
        {1, 1500, 1000, 2000, 3000, 196},
        {2, 2000, 1000, 2000, 3000, 240},   // 14 pixels forward at the second
        {2, 2500, 1000, 2000, 3000, 270},
        {3, 10, 1000, 2000, 3000, 300},     // full whatever the score
        {0, 5000, 1000, 2000, 3000, 300},   // cut to the bar
        {2, 1000, 1000, 2000, 3000, 180},
        {5, 1000, 1000, 2000, 3000, 0},
        {1, -500, 1000, 2000, 3000, 76},
        {0, -10, 1000, 2000, 3000, 0},      // never below 0
        // Thresholds with nothing between them: the segment shows full.
        {0, 0, 0, 0, 0, 166},
        {1, 700, 700, 700, 900, 226},
        {2, 900, 700, 900, 900, 300},
        {2, 900, 700, 900, 800, 300},
    };
    for (const auto& c : cases) {
        const float len = scoreLineLength(c.stars, c.score, c.s1, c.s2, c.s3, 300);
        // The equal-threshold cases have a score span of zero width, and the length must still
        // come out as a number.
        EXPECT_FALSE(std::isnan(len));
        EXPECT_FLOAT_EQ(len, c.len) << c.stars << " " << c.score << " " << c.s1 << " " << c.s2 << " " << c.s3;
    }
}

// Every HUD picture gets a known size, so the frame's draw calls can be found by image and their
// source rectangles read as pixels. The thresholds match the score-line table's main rows.
class LevelHud : public playtest::LevelScreenFixture {
protected:
    void SetUp() override {
        LevelScreenFixture::SetUp();
        // _drawTime reads the game mode from this profile, so the profile has to exist before any
        // time test runs.
        players.profile = std::make_shared<TProfile>();
        screen.pasek = picture(300, 20);
        screen.timeLine = picture(20, 400);
        screen.timeBar = picture(24, 8);
        for (auto& s : screen.starImg) s = picture(40, 40);
        screen.actLd = std::make_shared<TLevelData>();
        screen.actLd->score1 = 1000;
        screen.actLd->score2 = 2000;
        screen.actLd->score3 = 3000;
    }
    // Picks this frame's recorded draw calls whose image is exactly the given one, in drawing
    // order.
    std::vector<platform::DrawCall> callsOf(const platform::ImagePtr& img) {
        std::vector<platform::DrawCall> out;
        for (const auto& c : hb->frameCalls)
            if (c.image == img) out.push_back(c);
        return out;
    }
    TProfileManager players;
    // Binds the program-wide profile manager to this fixture's own until the fixture goes.
    testsupport::Restore<TProfileManager*> keepPlayers{profileManager, &players};
};

// With 1500 points and one star the fill is 196 of the bar's 300 pixels, as in the score-line
// table. Only the left part of the picture is drawn, at full height.
TEST_F(LevelHud, ScoreBarDrawsTheLeftPartOfTheFill) {
    screen.level->score = 1500;
    screen.level->stars = 1;
    screen._drawScoreLine();
    auto calls = callsOf(screen.pasek);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].x, 546);
    EXPECT_EQ(calls[0].y, 1);
    EXPECT_FLOAT_EQ(calls[0].srcW, 196);
    EXPECT_FLOAT_EQ(calls[0].srcH, 20);
}

// With starsA at 0.25 the previous star picture shows at 1 - 0.25 and the new one at 0.25. At 1
// only the new one is drawn, and with no stars none is drawn.
TEST_F(LevelHud, StarsCrossFadeThenStandAlone) {
    screen.level->stars = 3;
    screen.starsA = 0.25f;
    screen._drawPanele();
    auto two = callsOf(screen.starImg[1]);
    auto three = callsOf(screen.starImg[2]);
    ASSERT_EQ(two.size(), 1u);
    ASSERT_EQ(three.size(), 1u);
    EXPECT_FLOAT_EQ(two[0].state.alpha, 0.75f);
    EXPECT_FLOAT_EQ(three[0].state.alpha, 0.25f);
    EXPECT_EQ(three[0].x, 825);
    hb->frameCalls.clear();
    screen.starsA = 1;
    screen._drawPanele();
    EXPECT_TRUE(callsOf(screen.starImg[1]).empty());
    ASSERT_EQ(callsOf(screen.starImg[2]).size(), 1u);
    hb->frameCalls.clear();
    screen.level->stars = 0;
    screen._drawPanele();
    for (auto& s : screen.starImg) EXPECT_TRUE(callsOf(s).empty());
}

// 30 of 120 seconds is a quarter of the 400-pixel glass, 100 pixels. They are taken from source
// row 300 down and drawn 300 below the glass top at 55, so the glass empties from the top.
TEST_F(LevelHud, TimeGlassOnlyInTimedPlayAndEmptiesFromTheTop) {
    screen.level->czas = 30;
    screen.level->maxCzas = 120;
    screen.alpha = 1;
    players.profile->gameMode = "RELAXED";
    screen._drawTime();
    EXPECT_TRUE(callsOf(screen.timeLine).empty());

    players.profile->gameMode = "TIMED";
    screen._drawTime();
    auto fill = callsOf(screen.timeLine);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_FLOAT_EQ(fill[0].x, 944 + 41);
    EXPECT_FLOAT_EQ(fill[0].srcH, 100);
    EXPECT_FLOAT_EQ(fill[0].srcY, 300);
    EXPECT_FLOAT_EQ(fill[0].y, 55 + 300);
    EXPECT_EQ(callsOf(screen.timeBar).size(), 1u);  // a fill above 25 pixels has its marker

    // Half-way in, the glass is still sliding in from the right edge.
    hb->frameCalls.clear();
    // The slide follows sin(alpha · 90°): at alpha 1 the glass is 80 left of 1024, at 944; at 0.5
    // it is 80 · sin 45° left of 1024. Six seconds is 6/120 · 400 = 20 pixels, under the marker's
    // 25.
    screen.alpha = 0.5f;
    screen.level->czas = 6;  // 20 pixels: no marker
    screen._drawTime();
    fill = callsOf(screen.timeLine);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_NEAR(fill[0].x, 1024 - 80 * std::sin(45 * 3.14159265f / 180) + 41, 1e-3);
    EXPECT_TRUE(callsOf(screen.timeBar).empty());
}

// A full time of 0 draws neither the fill nor the marker.
TEST_F(LevelHud, LevelWithoutFullTimeShowsAnEmptyGlass) {
    players.profile->gameMode = "TIMED";
    screen.alpha = 1;
    screen.level->czas = 10;
    screen.level->maxCzas = 0;
    screen._drawTime();
    EXPECT_TRUE(callsOf(screen.timeLine).empty());
    EXPECT_TRUE(callsOf(screen.timeBar).empty());
}

}  // namespace

namespace {

// Alt with 1, 2 or 3 flips a tile drawing pass, only in cheat mode.
TEST_F(LevelHud, AltDigitsFlipTheTileDrawingPassesOnlyInCheatMode) {
    // Cheats start off, both passes start on, and all three values are put back when the test
    // ends.
    testsupport::Restore<int> keepCheats(cheatsMode, 0);
    testsupport::Restore<int> keep1(LightUpFromTile, 1);
    testsupport::Restore<int> keep2(LightUpFromTileBlysk, 1);
    auto press = [&](std::vector<int> keys) {
        platform::FrameInput f;
        f.keysDown = keys;
        hb->script.push_back(f);
        platform::present();
    };
    // Without cheat mode the same keys change nothing.
    press({platform::KEY_LALT, '1'});
    screen.update();
    EXPECT_EQ(LightUpFromTile, 1);
    cheatsMode = 1;
    // In cheat mode both listed digits flip their pass from 1 to 0.
    press({'1', '2'});
    screen.update();
    EXPECT_EQ(LightUpFromTile, 0);
    EXPECT_EQ(LightUpFromTileBlysk, 0);
    // Drops any frames left unused, so no later frame replays these keys.
    hb->script.clear();
}

}  // namespace

namespace {

// getCutString pads to the width with zeros and never cuts a longer number. getGameTime is full
// time minus time left: 125 - 30 = 95 s, "01:35". cutFloat keeps one decimal without rounding up,
// so 3.75 gives "3.7".
TEST_F(LevelHud, TextFormsOfScoreAndTimes) {
    EXPECT_EQ(screen.getCutString(42, 6), "000042");
    EXPECT_EQ(screen.getCutString(1234567, 6), "1234567");
    screen.level->score = 950;
    EXPECT_EQ(screen.getScoreString(), "000950");
    EXPECT_EQ(screen.getTimeString(65), "01:05");
    EXPECT_EQ(screen.getTimeString(600), "10:00");
    screen.level->czas = 30;
    screen.level->maxCzas = 125;
    EXPECT_EQ(screen.getTimeLeft(), "00:30");
    EXPECT_EQ(screen.getGameTime(), "01:35");
    EXPECT_EQ(cutFloat(3.75f), "3.7");
    EXPECT_EQ(cutFloat(12.0f), "12.0");
}

}  // namespace
