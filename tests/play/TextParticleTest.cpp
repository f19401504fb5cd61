// Captions, numbers and plate shards drawn as particles.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "play/effects/ParticleFactories.h"

using namespace effectstest;

namespace {

using platform::DrawCall;

// at sets the backend's clock, and walk draws a particle list and returns its draw calls.
class TextParticleTest : public EffectsFixture {};

// Caption 6 is held until 1250 ms, then drawn at scale 1 by 1.2. Its life is 2000 ms, so at 3250
// it has risen 80 px to y 304 and faded to alpha 0.
TEST_F(TextParticleTest, CaptionWobblesWhileItRisesAfterItsDelay) {
    auto p = createTextParticle(6, 512, 384, nullptr);
    ASSERT_TRUE(p);
    EXPECT_EQ(particlesList->count(), 1);
    at(1249);
    EXPECT_TRUE(walk().empty());
    at(1250);
    auto drawn = walk();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].image, TTextParticle::txtIMg[6]);
    EXPECT_FLOAT_EQ(drawn[0].state.scaleX, 1);
    EXPECT_FLOAT_EQ(drawn[0].state.scaleY, 1.2f);
    EXPECT_EQ(drawn[0].state.blend, platform::Blend::Alpha);

    at(1450);  // a tenth of its 2000 ms
    drawn = walk();
    ASSERT_EQ(drawn.size(), 1u);
    // A tenth of the way in, scaleX is 1.72, and the scaleY swing of 0.2 is scaled by 0.9 times
    // the wave term given.
    EXPECT_NEAR(drawn[0].state.scaleX, 1.72f, 1e-5f);
    EXPECT_NEAR(drawn[0].state.scaleY, 1 + 0.2f * 0.9f * 0.309017f, 1e-5f);
    EXPECT_FLOAT_EQ(drawn[0].y, 384 - 8);  // straight up 80 px over the life

    at(3250);
    drawn = walk();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_NEAR(drawn[0].state.scaleX, 1, 1e-5f);
    EXPECT_NEAR(drawn[0].state.scaleY, 1, 1e-5f);
    EXPECT_FLOAT_EQ(drawn[0].y, 304);
    EXPECT_FLOAT_EQ(drawn[0].state.alpha, 0);
}

// Numbers 0 to 3 return null, into the shared list or a given one, and add nothing; 4 to 9 each
// make a particle.
TEST_F(TextParticleTest, PraiseCaptionsAreNeverMade) {
    auto own = std::make_shared<TParticleList>();
    for (int n = 0; n < 4; ++n) {
        EXPECT_FALSE(createTextParticle(n, 0, 0, nullptr)) << n;
        EXPECT_FALSE(createTextParticle(n, 0, 0, own)) << n;
    }
    EXPECT_TRUE(particlesList->empty());
    EXPECT_TRUE(own->empty());
    for (int n = 4; n <= 9; ++n) EXPECT_TRUE(createTextParticle(n, 0, 0, own)) << n;
    EXPECT_EQ(own->count(), 6);
}

// Numbers 10 and 1000 still make particles, three in the list with the chain, but they draw
// nothing, and the chain's caption 12 is skipped too.
TEST_F(TextParticleTest, CaptionNumberOutsideThePicturesDrawsNothing) {
    auto text = createTextParticle(10, 0, 0, nullptr);
    auto far = createTextParticle(1000, 0, 0, nullptr);
    auto chain = createNumberAndTextParticle(3, 12, 0, 0, nullptr);
    at(1300);
    auto drawn = walk();
    // Only the chain's digit shows; no caption picture is looked up out of range.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].image, TScoreParticle::textImg[3]);
    EXPECT_EQ(particlesList->count(), 3);
}

// The caption's dr of 90 leaves its r at 0, while the shard turns in proportion to its elapsed
// time over a 1125 ms life.
TEST_F(TextParticleTest, CaptionKeepsItsRotationAPlateShardTurns) {
    auto caption = createTextParticle(6, 0, 0, nullptr);
    caption->dr = 90;
    createPlateParticles(1, 100, 100, 60, 60);
    auto shard = tilesParticles->first();
    at(1250);
    walk();
    walk(tilesParticles);
    at(2250);
    walk();
    walk(tilesParticles);
    EXPECT_FLOAT_EQ(caption->r, 0);
    EXPECT_GT(shard->r, 0);
    EXPECT_NEAR(shard->r, shard->dr * 1000.0f / 1125.0f, 1e-3f);  // 1000 ms into its 1125
}

TEST_F(TextParticleTest, ScoreShowsAPlusAndItsDigitsCentredOnItsPoint) {
    struct Case {
        int value;
        std::vector<int> glyphs;
    };
    for (const Case& c : {Case{25, {10, 2, 5}}, Case{0, {10, 0}}, Case{1234, {10, 1, 2, 3, 4}}}) {
        SCOPED_TRACE(c.value);
        particlesList->clear();
        auto p = createScoreParticle(c.value, 300, 200, nullptr, 0);
        EXPECT_EQ(p->tab, c.glyphs);
        auto drawn = walk();
        ASSERT_EQ(drawn.size(), c.glyphs.size());
        // Glyph k of the score set is 20 + k pixels wide here; each steps on by
        // width x 0.65 x 0.65, and the row is centred on x.
        float total = 0;
        // For 25 the glyphs 10, 2, 5 are 30, 22 and 25 px wide, stepping 12.675, 9.295 and
        // 10.5625, 32.5325 in all, so the plus starts at 300 - 16.266 = 283.734.
        for (int g : c.glyphs) total += static_cast<float>(20 + g) * 0.65f * 0.65f;
        float cx = 300 - total / 2;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].image, TScoreParticle::textImg[static_cast<size_t>(c.glyphs[i])]);
            EXPECT_NEAR(drawn[i].x, cx, 1e-3f);
            EXPECT_FLOAT_EQ(drawn[i].y, 200);
            EXPECT_FLOAT_EQ(drawn[i].state.scaleX, 0.65f);
            cx += static_cast<float>(20 + c.glyphs[i]) * 0.65f * 0.65f;
        }
    }
}

// With a delay of 500 the score first draws at 1500. At 3000 it is halfway, 20 px up from 100, and
// x does not drift.
TEST_F(TextParticleTest, ScoreWithTheBoardsDelayWaitsThenRises) {
    auto p = createScoreParticle(10, 100, 100, nullptr, 500);
    at(1499);
    EXPECT_TRUE(walk().empty());
    at(1500);
    EXPECT_FALSE(walk().empty());
    at(3000);
    walk();
    EXPECT_FLOAT_EQ(p->y, 80);  // halfway up its 40 px
    EXPECT_FLOAT_EQ(p->x, 100);
}

TEST_F(TextParticleTest, DoubleSizeChainNumberStepsWithItsScaleAndEndsWithTheCaption) {
    auto p = createNumberAndTextParticle2(12, 9, 400, 300, nullptr);
    EXPECT_EQ(p->tab, (std::vector<int>{1, 2}));
    auto drawn = walk();
    ASSERT_EQ(drawn.size(), 3u);
    // Digits 1 and 2 are 21 and 22 px wide: w1 is 8.8725 and w2 is 9.295, so the row starts at 400
    // - 9.08375 = 390.916, the 2 sits 17.745 on, and caption 9 sits a further 2 x w2 plus 100 past
    // that.
    const float w1 = 21 * 0.65f * 0.65f, w2 = 22 * 0.65f * 0.65f;
    // Centred on the unscaled width, stepping by the scaled one.
    const float start = 400 - (w1 + w2) / 2;
    EXPECT_EQ(drawn[0].image, TScoreParticle::textImg[1]);
    EXPECT_NEAR(drawn[0].x, start, 1e-3f);
    EXPECT_EQ(drawn[1].image, TScoreParticle::textImg[2]);
    EXPECT_NEAR(drawn[1].x, start + 2 * w1, 1e-3f);
    EXPECT_EQ(drawn[2].image, TTextParticle::txtIMg[9]);
    EXPECT_NEAR(drawn[2].x, start + 2 * (w1 + w2) + 100, 1e-3f);
    for (const auto& d : drawn) EXPECT_FLOAT_EQ(d.state.scaleX, 2 * 0.65f);
    // It shows at once and rises 50 px.
    EXPECT_EQ(p->startTime, 0);
    at(4000);
    walk();
    EXPECT_FLOAT_EQ(p->y, 250);
}

// The plain number has no plus glyph: 25 draws only 2 and 5, each glyph k of its set being 40 + k
// px wide here. The bare factory returns null.
TEST_F(TextParticleTest, PlainNumberUsesTheSecondDigitsWithoutASign) {
    TNumberParticle p;
    p.s = 1;
    p.a = 1;
    p.rgb = createRGB(255, 255, 255);
    p.przeliczWpis(25);
    EXPECT_EQ(p.tab, (std::vector<int>{2, 5}));
    EXPECT_NEAR(p.countWidth(), (42 + 45) * 0.65f * 0.65f, 1e-4f);
    hb->frameCalls.clear();
    p.draw();
    ASSERT_EQ(hb->frameCalls.size(), 2u);
    EXPECT_EQ(hb->frameCalls[1].image, TNumberParticle::textImg[5]);
    EXPECT_FALSE(createNumberParticle());
}

// A shard of plate 2 draws image 2 at its own frame, 5.
TEST_F(TextParticleTest, PlateShardShowsItsCellOfItsPlate) {
    TPlateParticle p;
    p.n = 2;
    p.frame = 5;
    p.s = 1;
    p.a = 1;
    p.x = 10;
    p.y = 20;
    p.rgb = createRGB(255, 255, 255);
    hb->frameCalls.clear();
    p.draw();
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    EXPECT_EQ(hb->frameCalls[0].image, TPlateParticle::image[2]);
    EXPECT_EQ(hb->frameCalls[0].frame, 5);
}

}  // namespace
