// The star effect: held back until its delay has passed, growing in, flying to
// the panel, giving the level its star count as it starts shrinking, and
// leaving the level screen's list while the list is being walked.
#include <cmath>

#include "LevelScreenFixture.h"
#include "play/StarEffect.h"

namespace {

class StarEffectTest : public playtest::LevelScreenFixture {
protected:
    void SetUp() override {
        LevelScreenFixture::SetUp();
        TStarEffect::img = picture(8, 8);
        hb->clockMs = 10000;
    }
    void TearDown() override {
        TStarEffect::img = nullptr;
        LevelScreenFixture::TearDown();
    }
    // The level screen's draw pass over its star effects.
    void drawAll() {
        screen.starEffectsList.forEach([](const TStarEffectPtr& e) { e->draw(); });
    }
};

TEST_F(StarEffectTest, WaitsForItsDelay) {
    auto e = createStarEffect(300, 400, 500, 2);
    EXPECT_EQ(screen.starEffectsList.count(), 1);
    EXPECT_EQ(e->startTime, 10500);
    EXPECT_EQ(e->x2, 700.0f);
    EXPECT_EQ(e->y2, 30.0f);
    hb->frameCalls.clear();
    hb->clockMs = 10499;
    drawAll();
    EXPECT_TRUE(hb->frameCalls.empty());
    EXPECT_EQ(e->p, 0.0f);
    EXPECT_EQ(e->x, 300.0f);
    hb->clockMs = 10500;
    drawAll();
    EXPECT_EQ(hb->frameCalls.size(), 1u);
    EXPECT_GT(e->p, 0.0f);
}

TEST_F(StarEffectTest, HalfwayThroughGrowingIn) {
    TStarEffect e;
    e.p = 0.49f;
    e.update_begin();
    EXPECT_NEAR(e.s, 0.7071f, 1e-3f);
    EXPECT_NEAR(e.a, 0.7071f, 1e-3f);
    EXPECT_NEAR(e.rot, 254.6f, 0.1f);
}

TEST_F(StarEffectTest, WholeRunGivesTheStarsWhenShrinkingBegins) {
    screen.level->stars = 0;
    auto e = createStarEffect(300, 400, 0, 2);
    int steps = 0;
    while (e->state < 2 && steps < 1000) {
        drawAll();
        ++steps;
    }
    EXPECT_EQ(steps, 202);  // 101 growing in, 101 flying
    EXPECT_EQ(screen.level->stars, 0);
    EXPECT_NEAR(e->x, 700.0f, 1e-3f);
    EXPECT_NEAR(e->y, 30.0f, 1e-3f);
    drawAll();  // the first shrinking step hands over the count
    EXPECT_EQ(screen.level->stars, 2);
    EXPECT_EQ(e->adding, 0);
    EXPECT_EQ(e->x, 700.0f);
    EXPECT_EQ(e->y, 30.0f);
    screen.level->stars = 1;  // a count already given is not given again
    int shrink = 1;
    while (screen.starEffectsList.count() > 0 && shrink < 1000) {
        drawAll();
        ++shrink;
    }
    EXPECT_EQ(shrink, 41);
    EXPECT_EQ(screen.level->stars, 1);
    EXPECT_TRUE(screen.starEffectsList.empty());
}

TEST_F(StarEffectTest, EffectLeavingDuringTheWalkLetsTheNextOneRun) {
    auto first = createStarEffect(0, 0, 0, 0);
    auto second = createStarEffect(0, 0, 0, 0);
    first->state = 2;
    first->p = 0.01f;  // its next step ends it
    drawAll();
    EXPECT_EQ(screen.starEffectsList.count(), 1);
    EXPECT_GT(second->p, 0.0f);
}

TEST_F(StarEffectTest, FinishAllLastCountInListOrderDecides) {
    struct Case {
        int first, second, stars;
    } cases[] = {{1, 2, 2}, {2, 1, 1}, {0, 0, 3}, {2, 0, 2}};
    for (const auto& c : cases) {
        screen.starEffectsList.clear();
        screen.level->stars = 3;
        createStarEffect(0, 0, 0, c.first);
        createStarEffect(0, 0, 0, c.second);
        TStarEffect::FinishAll();
        EXPECT_EQ(screen.level->stars, c.stars) << c.first << " then " << c.second;
        EXPECT_EQ(screen.starEffectsList.count(), 2);
    }
}

TEST_F(StarEffectTest, DestroyGivesAHeldCountOnce) {
    auto e = createStarEffect(0, 0, 0, 3);
    e->destroy();
    EXPECT_EQ(screen.level->stars, 3);
    EXPECT_TRUE(screen.starEffectsList.empty());
    auto given = createStarEffect(0, 0, 0, 0);
    screen.level->stars = 1;
    given->destroy();
    EXPECT_EQ(screen.level->stars, 1);
}

}  // namespace
