// The level-complete caption's phases and the drifting text caption.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "play/MainGame.h"

using namespace effectstest;

namespace {

class CaptionTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        saved = mainGame;
        mainGame = &screen;
    }
    void TearDown() override {
        mainGame = saved;
        EffectsFixture::TearDown();
    }
    TMainGame screen;
    TMainGame* saved = nullptr;
};

TEST_F(CaptionTest, LevelCompleteSpinsInWobblesAndFliesOffTheTop) {
    CreateLCCaption();
    auto c = screen.lcCaption;
    ASSERT_TRUE(c);
    // Advanced once before its first draw.
    EXPECT_FLOAT_EQ(c->per, 0.02f);
    EXPECT_FLOAT_EQ(c->scaleX, 0.02f);
    EXPECT_NEAR(c->rot, 14.4f, 1e-4f);
    EXPECT_FLOAT_EQ(c->alpha, 1);

    // Each phase takes its 50 or 100 updates at delta 1 (one more where the
    // float steps fall a hair short of 1).
    auto run = [&](int from) {
        int n = 0;
        while (c->state == from && n < 200) {
            c->update();
            ++n;
        }
        return n;
    };
    EXPECT_NEAR(run(0), 49, 1);  // one update was made by CreateLCCaption
    EXPECT_EQ(c->state, 1);
    EXPECT_FLOAT_EQ(c->per, 0);
    EXPECT_FLOAT_EQ(c->scaleX, 1);

    EXPECT_NEAR(run(1), 100, 1);
    EXPECT_EQ(c->state, 2);
    EXPECT_FLOAT_EQ(c->y2, -100);
    EXPECT_FLOAT_EQ(c->my, 584);

    float lowest = c->y;
    int steps = 0;
    while (c->state == 2 && steps < 200) {
        c->update();
        ++steps;
        lowest = std::max(lowest, c->y);
        EXPECT_FLOAT_EQ(c->x, 512);
    }
    EXPECT_NEAR(steps, 50, 1);
    EXPECT_EQ(c->state, 3);
    EXPECT_NEAR(c->y, -100, 1e-3f);
    EXPECT_NEAR(lowest - 384, 45, 1.5f);  // it dips before it shoots up

    c->update();  // resting out of sight
    EXPECT_EQ(c->state, 3);
    EXPECT_NEAR(c->y, -100, 1e-3f);
}

TEST_F(CaptionTest, ContinueShrinksFromTheCurrentPhasesProgress) {
    CreateLCCaption();
    auto c = screen.lcCaption;
    while (c->state == 0) c->update();
    for (int k = 0; k < 25; ++k) c->update();  // a quarter into the wobble
    ASSERT_EQ(c->state, 1);
    const float per = c->per;
    EXPECT_NEAR(per, 0.25f, 1e-4f);
    c->state = 4;
    c->update();
    EXPECT_NEAR(c->alpha, std::cos((per + 0.02f) * 3.14159265f / 2), 1e-4f);
    EXPECT_FLOAT_EQ(c->scaleX, c->alpha);
    for (int k = 0; k < 40; ++k) c->update();
    EXPECT_FLOAT_EQ(c->per, 1);
    EXPECT_NEAR(c->alpha, 0, 1e-6f);
    EXPECT_EQ(c->state, 4);
}

TEST_F(CaptionTest, DrawAdvancesAndShowsTheSixthCaptionPicture) {
    CreateLCCaption();
    auto first = screen.lcCaption;
    CreateLCCaption();  // replaces the earlier one
    EXPECT_NE(screen.lcCaption, first);
    hb->frameCalls.clear();
    screen.lcCaption->draw();
    EXPECT_FLOAT_EQ(screen.lcCaption->per, 0.04f);
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    const auto& call = hb->frameCalls[0];
    EXPECT_EQ(call.image, TTextParticle::txtIMg[5]);
    EXPECT_FLOAT_EQ(call.x, 512);
    EXPECT_FLOAT_EQ(call.y, 384);
    EXPECT_FLOAT_EQ(call.state.scaleX, 0.04f);
    EXPECT_EQ(call.state.blend, platform::Blend::Alpha);
    // Without its picture it draws nothing.
    TTextParticle::txtIMg.clear();
    hb->frameCalls.clear();
    screen.lcCaption->draw();
    EXPECT_TRUE(hb->frameCalls.empty());
}

TEST_F(CaptionTest, TextCaptionRisesGrowsFadesAndLeavesWhenFadedOut) {
    auto c = createLimesPassCaption("Well done", nullptr, nullptr, 300, 200);
    ASSERT_TRUE(c->rgb);
    EXPECT_EQ(c->rgb->g, 255);
    EXPECT_EQ(captionsList.count(), 1);
    _updateCaptions();
    EXPECT_FLOAT_EQ(c->y, 199.5f);
    EXPECT_FLOAT_EQ(c->s, 1.015f);
    EXPECT_FLOAT_EQ(c->a, 0.97f);
    int updates = 1;
    while (!captionsList.empty() && updates < 100) {
        _updateCaptions();
        ++updates;
    }
    // Gone in the update in which its alpha reaches 0, whatever its scale.
    EXPECT_EQ(updates, 34);
    EXPECT_FLOAT_EQ(c->a, 0);
    EXPECT_FLOAT_EQ(c->s, 1.5f);
}

TEST_F(CaptionTest, TextCaptionDrawsAShadowThenTheText) {
    auto c = createLimesPassCaption("Hi", nullptr, createRGB(10, 20, 30), 300, 200);
    hb->frameCalls.clear();
    _drawCaptions();
    ASSERT_EQ(hb->frameCalls.size(), 2u);
    const auto& shadow = hb->frameCalls[0];
    const auto& text = hb->frameCalls[1];
    EXPECT_EQ(shadow.state.r, 0);
    EXPECT_FLOAT_EQ(shadow.state.alpha, 0.5f);
    EXPECT_FLOAT_EQ(shadow.x, text.x + 2);
    EXPECT_FLOAT_EQ(shadow.y, text.y + 2);
    EXPECT_EQ(text.state.b, 30);
    EXPECT_FLOAT_EQ(text.x, 300 - platform::textWidth("Hi") / 2.0f);
    // A caption whose target equals its value changes nothing on that axis.
    c->ds = c->s;
    c->ay = 0;
    _updateCaptions();
    EXPECT_FLOAT_EQ(c->s, 1);
}

}  // namespace
