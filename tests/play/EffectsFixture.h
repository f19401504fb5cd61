// A fixture for the effect tests: the headless backend with its clock at a
// known time, delta 1, empty effect lists, and small in-memory pictures in the
// particle sets so that every draw is recorded.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/DeltaTime.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Random.h"
#include "play/effects/Caption.h"
#include "play/effects/Emitter.h"
#include "play/effects/FireWork.h"
#include "play/effects/Particle.h"
#include "play/effects/PlateParticle.h"
#include "play/effects/TextParticle.h"
#include "support/DrawState.h"

namespace effectstest {

// A w x h picture (n frames side by side when cut) of one colour.
inline platform::ImagePtr picture(int w, int h, int frames = 1) {
    auto img = std::make_shared<platform::Image>();
    img->cellW = w;
    img->cellH = h;
    for (int k = 0; k < frames; ++k) {
        platform::Pixmap p;
        p.w = w;
        p.h = h;
        p.rgba.assign(static_cast<size_t>(w * h * 4), static_cast<uint8_t>(k + 1));
        img->cells.push_back(std::move(p));
    }
    img->midHandle();
    return img;
}

class EffectsFixture : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        hb->clockMs = 1000;
        savedDelta = delta;
        delta = 1.0f;
        particlesList = std::make_shared<TParticleList>();
        tilesParticles = std::make_shared<TParticleList>();
        TFireWork::fireworksList().clear();
        emittersList.clear();
        captionsList.clear();
        testsupport::resetDrawState();

        TParticle::img.clear();
        for (int k = 0; k <= 21; ++k) TParticle::img.push_back(picture(8 + k, 8 + k));
        TTextParticle::txtIMg.clear();
        for (int k = 0; k < 10; ++k) TTextParticle::txtIMg.push_back(picture(100 + k, 40));
        TScoreParticle::textImg.assign(12, nullptr);
        for (int k = 0; k <= 10; ++k) TScoreParticle::textImg[static_cast<size_t>(k)] = picture(20 + k, 30);
        TNumberParticle::textImg.assign(12, nullptr);
        for (int k = 0; k <= 9; ++k) TNumberParticle::textImg[static_cast<size_t>(k)] = picture(40 + k, 30);
        for (int k = 0; k < 4; ++k) TPlateParticle::image[k] = picture(12, 12, 16);
        for (int k = 0; k < 4; ++k) TFireWork::img[k] = picture(60 + k, 60 + k);
        hb->frameCalls.clear();
    }
    void TearDown() override {
        delta = savedDelta;
        particlesList = std::make_shared<TParticleList>();
        tilesParticles = std::make_shared<TParticleList>();
        TFireWork::fireworksList().clear();
        emittersList.clear();
        captionsList.clear();
        testsupport::resetDrawState();
    }

    // One walk of the list; returns the image draws it made.
    std::vector<platform::DrawCall> walk(const TParticleListPtr& list = nullptr) {
        hb->frameCalls.clear();
        _drawParticles(list);
        std::vector<platform::DrawCall> out;
        for (const auto& c : hb->frameCalls)
            if (c.kind == platform::DrawCall::Image) out.push_back(c);
        return out;
    }

    void at(int ms) { hb->clockMs = ms; }

    platform::HeadlessBackend* hb = nullptr;
    float savedDelta = 0;
};

}  // namespace effectstest
