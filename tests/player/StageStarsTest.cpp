// A stage's stars on the world map: the share that fills each slot, the fill
// drawn from the slot's bottom edge, the count text, and the unlock show with
// its sparkles.
#include <gtest/gtest.h>

#include <memory>

#include "framework/DeltaTime.h"
#include "platform/Headless.h"
#include "play/effects/Particle.h"
#include "player/profile/ProfileStage.h"
#include "support/DrawState.h"
#include "support/Restore.h"

namespace {

TEST(StageStars, ShareFillsTheTopThenTheLeftThenTheRightSlot) {
    struct Case {
        float per, top, left, right;
    } cases[] = {
        {0.0f, 0, 0, 0},
        {0.165f, 0.5f, 0, 0},
        {0.33f, 1, 0, 0},      // exactly a third: top full, sides empty
        {0.495f, 1, 0.5f, 0},
        {0.66f, 1, 1, 0},      // two full stars
        {0.83f, 1, 1, 0.5f},   // the last slot counts in 0.34
        {1.0f, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const TStarFill f = starFillOf(c.per);
        EXPECT_NEAR(f.top, c.top, 1e-5) << c.per;
        EXPECT_NEAR(f.left, c.left, 1e-5) << c.per;
        EXPECT_NEAR(f.right, c.right, 1e-5) << c.per;
    }
}

class StageStarsDraw : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        platform::setVirtualResolution(1024, 768);
        testsupport::resetDrawState();
        platform::Pixmap px;
        px.w = 40;
        px.h = 41;  // odd: the half is truncated
        px.rgba.assign(static_cast<size_t>(px.w * px.h * 4), 255);
        TProfileStage::star = platform::imageFromPixmap(px);
        platform::midHandle(TProfileStage::star);
        auto info = std::make_shared<TQuestStageInfo>();
        info->posX = 300;
        info->posY = 200;
        info->ile = 10;
        info->ileAdd = 14;
        stage.stage = info;
        stage.stars = 7;
        particlesList = std::make_shared<platform::TList<TParticle>>();
        delta = 1;
    }
    void TearDown() override {
        TProfileStage::star = nullptr;
        testsupport::resetDrawState();
    }
    std::vector<platform::DrawCall> calls(platform::DrawCall::Kind kind) {
        std::vector<platform::DrawCall> out;
        for (const auto& c : hb->frameCalls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }

    platform::HeadlessBackend* hb = nullptr;
    TProfileStage stage;
    testsupport::Restore<float> keepDelta{delta};
    testsupport::Restore<TParticleListPtr> keepParticles{particlesList};
};

TEST_F(StageStarsDraw, SettledDisplayDrawsDarkSlotsBottomFillsAndTheCount) {
    stage.starPer = 0.5f;
    hb->frameCalls.clear();
    stage.draw();
    const auto slots = calls(platform::DrawCall::Image);
    ASSERT_EQ(slots.size(), 3u);
    const float at[3][2] = {{300, 150}, {230, 200}, {370, 200}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slots[i].x, at[i][0]);
        EXPECT_EQ(slots[i].y, at[i][1]);
        EXPECT_EQ(slots[i].state.r, 0);
        EXPECT_FLOAT_EQ(slots[i].state.alpha, 0.75f);
    }
    // Fills: the top whole, the left by the share past the first third, the right none.
    const auto fills = calls(platform::DrawCall::ImageRect);
    ASSERT_EQ(fills.size(), 2u);  // an empty fill draws nothing
    EXPECT_EQ(fills[0].x, 300 - 20);
    EXPECT_EQ(fills[0].y, 150 + 20 - 41.0f);
    EXPECT_EQ(fills[0].srcY, 0);
    EXPECT_EQ(fills[0].srcH, 41);
    const float part = 41.0f * ((0.5f - 0.33f) / 0.33f);
    EXPECT_EQ(fills[1].x, 230 - 20);
    EXPECT_FLOAT_EQ(fills[1].y, 200 + 20 - part);
    EXPECT_FLOAT_EQ(fills[1].srcY, 41 - part);
    EXPECT_FLOAT_EQ(fills[1].srcH, part);
    EXPECT_EQ(fills[1].state.r, 255);
    EXPECT_EQ(fills[1].state.alpha, 1);
    const auto texts = calls(platform::DrawCall::Text);
    ASSERT_EQ(texts.size(), 5u);  // four outline copies, then the white text
    for (const auto& t : texts) EXPECT_EQ(t.text, "7/30");
    EXPECT_EQ(texts[4].state.r, 255);
    EXPECT_EQ(texts[4].y, 200);
    EXPECT_EQ(texts[0].state.r, 0);
}

TEST_F(StageStarsDraw, CountGoesToThreeTimesAllLevelsOnceTheAdditionalOnesAreUnlocked) {
    stage.additionalUnlocked = 1;
    stage.draw();
    const auto texts = calls(platform::DrawCall::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "7/42");
}

TEST_F(StageStarsDraw, UnlockShowStartsWithTheTopSlotWholeAndNothingElse) {
    stage.showPer = 0;
    stage.draw();
    const auto slots = calls(platform::DrawCall::Image);
    ASSERT_EQ(slots.size(), 3u);
    // The top slot at its rest point, at full size; the sides at scale and alpha 0.
    EXPECT_NEAR(slots[0].x, 300, 1e-3);
    EXPECT_NEAR(slots[0].y, 150, 1e-3);
    EXPECT_FLOAT_EQ(slots[0].state.alpha, 0.75f);
    EXPECT_EQ(slots[0].state.r, 0);
    EXPECT_EQ(slots[1].state.alpha, 0);
    EXPECT_EQ(slots[2].state.scaleX, 0);
    EXPECT_TRUE(calls(platform::DrawCall::Text).empty());
    EXPECT_TRUE(calls(platform::DrawCall::ImageRect).empty());
}

TEST_F(StageStarsDraw, UnlockShowSparklesOnlyForMovingSlotsAndEndsExactlyAtOne) {
    hb->clockMs = 1000;
    stage.showPer = 0.1f;  // top slot flying, sides not yet
    stage.update();
    EXPECT_EQ(particlesList->count(), 1);
    stage.update();  // within 25 ms of the last burst: none
    EXPECT_EQ(particlesList->count(), 1);
    hb->clockMs += 26;
    stage.showPer = 0.5f;  // all three flying
    stage.update();
    EXPECT_EQ(particlesList->count(), 4);
    // A long frame ends the show at exactly 1, and its burst uses the final
    // phases: every slot at rest, so no sparkle.
    hb->clockMs += 26;
    delta = 500;
    stage.update();
    EXPECT_EQ(stage.showPer, 1.0f);
    EXPECT_EQ(particlesList->count(), 4);
    // A settled stage neither moves nor sparkles.
    hb->clockMs += 26;
    stage.update();
    EXPECT_EQ(particlesList->count(), 4);
}

TEST_F(StageStarsDraw, ShowAdvancesSevenThousandthsPerFrameScaledByDelta) {
    for (float d : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(d);
        delta = d;
        stage.showPer = 0;
        stage.update();
        EXPECT_NEAR(stage.showPer, 0.007f * d, 1e-6f);
        stage.update();
        EXPECT_NEAR(stage.showPer, 0.014f * d, 1e-6f);
    }
    stage.showPer = 0.998f;  // the last step stops at 1
    stage.update();
    EXPECT_EQ(stage.showPer, 1.0f);
}

}  // namespace
