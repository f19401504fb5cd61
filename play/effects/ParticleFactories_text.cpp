// The factories of shards, chain links, numbers and captions.
#include "platform/Random.h"
#include "play/effects/ParticleFactories.h"
#include "play/effects/ParticleFill.h"

using platform::Rand;

namespace {

float fx(int v) { return static_cast<float>(v); }

TRGBPtr white() { return createRGB(255, 255, 255); }

}  // namespace

void createPlateParticles(int type, float x, float y, float, float) {
    // Chests lie over the chips, so their shards fly over everything; plate
    // shards are drawn with the tiles.
    const TParticleListPtr list = (type == 3 || type == 4) ? particlesList : tilesParticles;
    // The 4 x 4 grid of shards 12 pixels apart spans 36 pixels from (ox, oy), so the columns sit
    // at x-21, x-9, x+3 and x+15.
    const float ox = x - 21, oy = y - 21;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            const float sx = ox + fx(12 * i), sy = oy + fx(12 * j);
            // Jumps up and sideways, then falls.
            const float ex = sx + fx(Rand(-50, 50));
            // The end lies 200 to 300 below the start while the control point lies 50 to 70 above
            // it, so each shard rises first and then falls.
            const float ey = sy + fx(Rand(200, 300));
            const float my = sy - fx(Rand(50, 70));
            const float endR = fx(Rand(100, 200));
            auto p = std::make_shared<TPlateParticle>();
            // n is type - 1, so types 1 to 4 pick sheets 0 to 3, and TPlateParticle::draw skips
            // any other n. Alpha fades from 1 to 0, scale stays 1, and rotation turns from 0 to
            // endR over 1125 ms.
            fillParticle(*p, type - 1, sx, sy, ex, ey, ex, my, white(), {1, 0, 1, 1, 0, endR, 3}, 0, 1125);
            // The frame matches the shard's grid cell, so each shard shows the piece from its own
            // place: i = 2, j = 1 gives frame 6.
            p->frame = 4 * j + i;
            appendParticle(p, list);
        }
    }
}

void createChainParticles(float x, float y) {
    for (int k = 0; k < 10; ++k) {
        // Each link takes five random draws in the order n, ex, ey, my, endR; reordering them
        // changes the replayed bursts. n picks an image between 15 and 20 from the shared set.
        const int n = Rand(15, 20);
        const float ex = x + fx(Rand(-70, 70));
        const float ey = y + fx(Rand(100, 200));
        const float my = y - fx(Rand(30, 50));
        const float endR = fx(Rand(100, 200));
        createParticle(n, x, y, ex, ey, ex, my, white(), 1, 0, 1, 1, 0, endR, 3, 0, 1000, particlesList);
    }
}

std::shared_ptr<TScoreParticle> createScoreParticle(int value, float x, float y, const TParticleListPtr& list,
                                                    int delay) {
    auto p = std::make_shared<TScoreParticle>();
    // Straight rise of 40 pixels over 3000 ms; the control point lies halfway between start and
    // end.
    fillParticle(*p, 0, x, y, x, y - 40, x, y - 20, white(), {1, 0, 1, 1, 0, 0, 3}, delay, 3000);
    // The glyph row is built before the particle joins a list.
    p->przeliczWpis(value);
    appendParticle(p, list);
    return p;
}

std::shared_ptr<TNumberParticle> createNumberParticle() { return nullptr; }

namespace {

std::shared_ptr<TNumberAndTextParticle> numberAndText(int value, int caption, float x, float y,
                                                      const TParticleListPtr& list, float scale) {
    auto p = std::make_shared<TNumberAndTextParticle>();
    // The caption number goes into n, which draw uses to pick the caption picture. The scale holds
    // at the given value from start to end.
    fillParticle(*p, caption, x, y, x, y - 50, x, y - 25, white(), {1, 0, scale, scale, 0, 0, 3}, 0, 3000);
    p->startTime = 0;  // shows at once
    p->przeliczWpis(value);
    appendParticle(p, list);
    return p;
}

}  // namespace

std::shared_ptr<TNumberAndTextParticle> createNumberAndTextParticle(int value, int caption, float x, float y,
                                                                    const TParticleListPtr& list) {
    return numberAndText(value, caption, x, y, list, 1);
}

std::shared_ptr<TNumberAndTextParticle> createNumberAndTextParticle2(int value, int caption, float x, float y,
                                                                     const TParticleListPtr& list) {
    return numberAndText(value, caption, x, y, list, 2);
}

std::shared_ptr<TTextParticle> createTextParticle(int caption, float x, float y, const TParticleListPtr& list) {
    // The four praise captions are asked for by the board but never shown.
    if (caption < 4) return nullptr;
    auto p = std::make_shared<TTextParticle>();
    // Starts after 250 ms and rises 80 pixels over 2000 ms.
    fillParticle(*p, caption, x, y, x, y - 80, x, y - 40, white(), {1, 0, 1, 1, 0, 0, 3}, 250, 2000);
    // With the wobble factors at 0, the caption draws at zero scale until _updatePer first runs.
    p->px = p->py = p->p = 0;
    appendParticle(p, list);
    return p;
}
