// Points and stars: the score passes the level's thresholds strictly, one star
// per call at most, each star announced by a gold burst over the star bar.
#include <utility>
#include <vector>

#include "LevelScreenFixture.h"
#include "play/EffectLinks.h"
#include "play/StarEffect.h"

namespace {

// Each test starts with thresholds 100, 200 and 300 and records each gold burst's point instead of
// drawing it. The effect links are copied first and put back in TearDown, so the recording lambda,
// which holds this fixture, does not outlive it.
class ScoreTest : public playtest::LevelScreenFixture {
protected:
    void SetUp() override {
        LevelScreenFixture::SetUp();
        saved = effectLinks;
        effectLinks.goldFireworks = [this](float x, float y) { bursts.emplace_back(x, y); };
        thresholds(100, 200, 300);
    }
    void TearDown() override {
        effectLinks = saved;
        LevelScreenFixture::TearDown();
    }
    void thresholds(int s1, int s2, int s3) {
        // A fresh level data object on each call lets a test set its own thresholds over the
        // defaults from SetUp.
        screen.actLd = std::make_shared<TLevelData>();
        screen.actLd->score1 = s1;
        screen.actLd->score2 = s2;
        screen.actLd->score3 = s3;
    }

    TEffectLinks saved;
    std::vector<std::pair<float, float>> bursts;
};

// Reaching the threshold exactly is not enough: 1000 of 1000 earns nothing. One more point makes
// 1001, gives the first star, drops starsA from 1 to 0 and bursts once at (750, 20).
TEST_F(ScoreTest, ThresholdMustBeExceeded) {
    thresholds(1000, 2000, 3000);
    screen.starsA = 1;
    screen.addScore(0, 0, 1000);
    EXPECT_EQ(screen.level->stars, 0);
    EXPECT_TRUE(bursts.empty());
    EXPECT_EQ(screen.starsA, 1.0f);
    screen.addScore(0, 0, 1);
    EXPECT_EQ(screen.level->score, 1001);
    EXPECT_EQ(screen.level->stars, 1);
    EXPECT_EQ(screen.starsA, 0.0f);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0], std::make_pair(750.0f, 20.0f));
}

// 500 passes all three thresholds at once, yet the stars go 1, 2, 3 over three calls, counting the
// zero-point calls; the third star's burst moves to x 823.
TEST_F(ScoreTest, OneStarPerCallWhateverTheJump) {
    screen.addScore(0, 0, 500);
    EXPECT_EQ(screen.level->score, 500);
    EXPECT_EQ(screen.level->stars, 1);
    screen.addScore(0, 0, 0);
    EXPECT_EQ(screen.level->stars, 2);
    screen.addScore(0, 0, 0);
    EXPECT_EQ(screen.level->stars, 3);
    screen.addScore(0, 0, 0);
    screen.addScore(0, 0, 40);  // at three stars the score still grows, silently
    EXPECT_EQ(screen.level->stars, 3);
    EXPECT_EQ(screen.level->score, 540);
    const std::vector<std::pair<float, float>> expected = {{750, 20}, {750, 20}, {823, 20}};
    EXPECT_EQ(bursts, expected);
}

// With zero thresholds, a score of 0 is not above 0 and -5 is below it. Adding 6 makes 1, which
// passes the first threshold, and the next call passes the second.
TEST_F(ScoreTest, ThresholdOfZeroNeedsAScoreAboveZero) {
    thresholds(0, 0, 0);
    screen.addScore(0, 0, 0);
    EXPECT_EQ(screen.level->stars, 0);
    screen.addScore(0, 0, -5);  // negative points lower the score
    EXPECT_EQ(screen.level->score, -5);
    EXPECT_EQ(screen.level->stars, 0);
    screen.addScore(0, 0, 6);
    EXPECT_EQ(screen.level->stars, 1);
    screen.addScore(0, 0, 0);
    EXPECT_EQ(screen.level->stars, 2);
}

// Points added far off screen and points added on a second, hand-built screen give the same score,
// stars and burst point.
TEST_F(ScoreTest, PositionChangesNothing) {
    screen.addScore(-400, 9000, 150);
    TMainGame other;
    other.level = std::make_shared<TLevel>();
    other.actLd = screen.actLd;
    other.addScore(512, 384, 150);
    EXPECT_EQ(other.level->stars, screen.level->stars);
    EXPECT_EQ(other.level->score, screen.level->score);
    EXPECT_EQ(bursts.size(), 2u);
    EXPECT_EQ(bursts[0], bursts[1]);
}

// The effect holds the first star, so 150 over 100 earns nothing new. Adding 100 makes 250, over
// 200, and the level shows 2 with only that one burst.
TEST_F(ScoreTest, StarOnItsWayCountsAsWon) {
    // An effect still carrying the first star: the next threshold is the second.
    createStarEffect(100, 100, 0, 1);
    screen.addScore(0, 0, 150);
    EXPECT_EQ(screen.level->stars, 0);
    screen.addScore(0, 0, 100);
    EXPECT_EQ(screen.level->stars, 2);
    ASSERT_EQ(bursts.size(), 1u);
}

// Without level data the points still add up, but no star or burst comes.
TEST_F(ScoreTest, LevelTheCatalogueDoesNotKnowEarnsNoStar) {
    screen.actLd = nullptr;
    screen.addScore(0, 0, 100000);
    EXPECT_EQ(screen.level->score, 100000);
    EXPECT_EQ(screen.level->stars, 0);
    EXPECT_TRUE(bursts.empty());
}

TEST_F(ScoreTest, EmptyFireworkLinkStillAwardsTheStar) {
    effectLinks.goldFireworks = nullptr;
    screen.addScore(0, 0, 101);
    EXPECT_EQ(screen.level->stars, 1);
}

}  // namespace
