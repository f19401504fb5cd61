// Fireworks: the gold burst, the firework sound, spark motion and fading.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "framework/GlobalSnd.h"
#include "framework/Options.h"
#include "platform/Audio.h"

using namespace effectstest;

namespace {

platform::SoundPtr shortTone() {
    auto s = std::make_shared<platform::Sound>();
    s->rate = 1000;
    s->channels = 1;
    s->pcm.assign(500, 1000);
    return s;
}

class FireWorkTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        savedOptions = options;
        options = &settings;
        auto e = std::make_unique<TSoundData>();
        e->id = "fireWork";
        e->snd = shortTone();
        globalSnd.sounds.push_back(std::move(e));
    }
    void TearDown() override {
        globalSnd.sounds.pop_back();
        options = savedOptions;
        EffectsFixture::TearDown();
    }
    // Channels are numbered in the order they are made: the difference of two
    // probes less one is the number of sounds started in between.
    static platform::Channel probe() {
        const platform::Channel ch = platform::cueSound(shortTone());
        platform::stopChannel(ch);
        return ch;
    }
    TOptions settings;
    TOptions* savedOptions = nullptr;
};

TEST_F(FireWorkTest, GoldBurstIs36SparksTenDegreesApartFromOneDegree) {
    const platform::Channel before = probe();
    createFireWorksBlast_Gold(750, 20);
    EXPECT_EQ(probe() - before - 1, 1);  // one sound for the burst, not one per spark

    auto sparks = TFireWork::fireworksList().toVector();
    ASSERT_EQ(sparks.size(), 36u);
    for (size_t k = 0; k < sparks.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& f = sparks[k];
        EXPECT_FLOAT_EQ(f->x, 750);
        EXPECT_FLOAT_EQ(f->y, 20);
        const float angle = std::atan2(f->ay, f->ax) * 180 / 3.14159265f;
        const float expected = 1 + 10.0f * static_cast<float>(k);
        EXPECT_NEAR(angle < 0 ? angle + 360 : angle, expected, 1e-3f);
        const float speed = std::hypot(f->ax, f->ay);
        EXPECT_GE(speed, 2 - 1e-5f);
        EXPECT_LT(speed, 3);
        EXPECT_TRUE(f->n == 2 || f->n == 3);
        EXPECT_GE(f->time, 1500);
        EXPECT_LE(f->time, 2000);
        EXPECT_GE(f->ady, 0.03f);
        EXPECT_LT(f->ady, 0.05f);
        ASSERT_TRUE(f->rgb);
        EXPECT_EQ(f->rgb->r, 255);
    }
    // The first flies right and slightly down.
    EXPECT_GT(sparks[0]->ax, 0);
    EXPECT_GT(sparks[0]->ay, 0);

    createFireWorksBlast_Gold(823, 20);
    auto all = TFireWork::fireworksList().toVector();
    ASSERT_EQ(all.size(), 72u);
    EXPECT_EQ(all[35], sparks[35]);
    EXPECT_FLOAT_EQ(all[36]->x, 823);
}

TEST_F(FireWorkTest, SparkFallsSpinsAndFadesAfterItsTime) {
    auto f = createFireWork(100, 100, 2, -1, createRGB(255, 255, 255));
    f->ady = 0.05f;
    f->time = 1500;
    _updateFireWorks();
    EXPECT_FLOAT_EQ(f->x, 102);  // moved with the old velocity
    EXPECT_FLOAT_EQ(f->y, 99);
    EXPECT_FLOAT_EQ(f->ay, -0.95f);
    EXPECT_FLOAT_EQ(f->rot, 3);
    EXPECT_FLOAT_EQ(f->a, 1);

    at(1501);
    _updateFireWorks();
    EXPECT_FLOAT_EQ(f->a, 0.95f);
    f->a = 0.02f;
    _updateFireWorks();
    EXPECT_FLOAT_EQ(f->a, 0);
    EXPECT_TRUE(TFireWork::fireworksList().empty());
}

TEST_F(FireWorkTest, SparkMadeAloneDrawsTheFirstPictureAdditiveAtHalfSize) {
    createFireWork(10, 20, 0, 0, createRGB(1, 2, 3));
    hb->frameCalls.clear();
    _drawFireWorks();
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    const auto& c = hb->frameCalls[0];
    EXPECT_EQ(c.image, TFireWork::img[0]);
    EXPECT_EQ(c.state.blend, platform::Blend::Light);
    EXPECT_FLOAT_EQ(c.state.scaleX, 0.5f);
    EXPECT_EQ(c.state.g, 2);
}

TEST_F(FireWorkTest, ColouredBurstUsesTheStarForEverySpark) {
    createFireWorksBlast(0, 0);
    auto sparks = TFireWork::fireworksList().toVector();
    ASSERT_EQ(sparks.size(), 36u);
    for (const auto& f : sparks) {
        EXPECT_EQ(f->n, 2);
        const int top = std::max({f->rgb->r, f->rgb->g, f->rgb->b});
        EXPECT_GE(top, 230);
    }
}

}  // namespace
