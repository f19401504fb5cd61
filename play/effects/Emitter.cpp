/*
 * Runs the emitters in emittersList. A bonus emitter flies from its start to a target along a
 * curve eased by the sine of its progress, and puffs particles of its generateType whenever the
 * millisecond clock passes partTime. Once its progress has sat at 1 for a whole update it destroys
 * itself: the chip on its target cell goes through emitterDestroysChip, and if chips remain in
 * nextTiles the first is taken off and a new emitter starts from the current position toward it,
 * so a chain is visited one chip after another.
 */
#include "play/effects/Emitter.h"

#include "board/Chip.h"
#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "play/effects/ParticleFactories.h"

using platform::Rand;
using platform::Rnd;

platform::TList<TEmitter> emittersList;
void (*emitterDestroysChip)(const TChipPtr& chip) = [](const TChipPtr& chip) { chip->destroy(0); };

void TBonusEmitter::update() {
    const float old = per;
    per += perSpeed * delta;
    if (per > 1) per = 1;
    // Eased: fast from the start, slowing down to the target.
    const float t = sinD(90 * per);
    x = x1 + 2 * t * (mx - x1) + t * t * (x2 - 2 * mx + x1);
    y = y1 + 2 * t * (my - y1) + t * t * (y2 - 2 * my + y1);
    // per reached 1 in an earlier update, so the emitter rests on the target for one update before
    // ending. Example: per 0.5 gives t about 0.707, well past halfway.
    if (per == 1 && old == 1) destroy();
    const int now = platform::millisecs();
    // partTime starts at 0, so the first update always puffs; later puffs follow every
    // partInterwal ms.
    if (now > partTime) {
        generate();
        partTime = now + partInterwal;
    }
}

void TBonusEmitter::generate() {
    switch (generateType) {
        case 0: generate0(); break;
        case 1: generate1(); break;
        case 2: generate2(); break;
        default: break;
    }
}

void TBonusEmitter::generate0() {
    // 36 fire sparks per puff, each from within 10 pixels of the emitter to within 10 across and
    // 20 up or down.
    for (int group = 0; group < 12; ++group) {
        for (int k = 0; k < 3; ++k) {
            const int ey = truncToInt(y + static_cast<float>(Rand(-20, 20)));
            const int ex = truncToInt(x + static_cast<float>(Rand(-10, 10)));
            const int sy = truncToInt(y + static_cast<float>(Rand(-10, 10)));
            const int sx = truncToInt(x + static_cast<float>(Rand(-10, 10)));
            createChipFireParticle(sx, sy, ex, ey, 0);
        }
    }
}

namespace {

// 8 particles of the first colour, then 5 of the second, round the emitter.
void puff(const TBonusEmitter& e, TRGBPtr (*first)(int), TRGBPtr (*second)(int)) {
    for (int k = 0; k < 13; ++k) {
        const int v = Rand(200, 255);
        const float ey = e.y + static_cast<float>(Rand(-20, 20));
        const float ex = e.x + static_cast<float>(Rand(-10, 10));
        const float sy = e.y + static_cast<float>(Rand(-10, 10));
        const float sx = e.x + static_cast<float>(Rand(-10, 10));
        const int n = Rand(0, 3);
        createParticle(n, sx, sy, ex, ey, e.x, e.y, k < 8 ? first(v) : second(v), 1, 0, 0.5f, 1.5f, 0, 0, 4, 0, 600,
                       nullptr);
    }
}

}  // namespace

void TBonusEmitter::generate1() {
    puff(*this, [](int v) { return createRGB(0, v, 0); }, [](int v) { return createRGB(v, v, 0); });
}

void TBonusEmitter::generate2() {
    puff(*this, [](int v) { return createRGB(v, 0, v); }, [](int v) { return createRGB(0, v, v); });
}

void TBonusEmitter::destroy() {
    if (tile && tile->chip && emitterDestroysChip) emitterDestroysChip(tile->chip);
    if (nextTiles && !nextTiles->empty()) {
        const TChipPtr next = nextTiles->removeFirst();
        // The follow-on starts with no delay, lifetime 300 and a puff every 15 ms, sharing the
        // same list; a null next chip gives a null tile, so that emitter ends where it starts.
        createBonusEmitter(next ? next->tile : nullptr, x, y, 0, 300, nextTiles, 15);
    }
    emittersList.remove(this);
}

void _updateEmitters(platform::TList<TEmitter>* list) {
    // Null means the global emittersList.
    platform::TList<TEmitter>& l = list ? *list : emittersList;
    l.forEach([](const TEmitterPtr& e) { e->update(); });
}

namespace {

TBonusEmitterPtr registered(TBonusEmitterPtr e, const TTilePtr& tile, int delay, int lifeTime, int interval) {
    e->partInterwal = interval;
    e->tile = tile;
    // The delay only shifts startTime and endTime, which update does not read.
    e->startTime = platform::millisecs() + delay;
    e->lifeTime = lifeTime;
    e->endTime = e->startTime + lifeTime;
    // Every emitter, chained ones included, plays the sound when registered.
    globalSnd.playSzu();
    emittersList.addLast(e);
    return e;
}

}  // namespace

TBonusEmitterPtr createBonusEmitter(const TTilePtr& tile, float x, float y, int delay, int lifeTime,
                                    const TChipListPtr& nextTiles, int interval) {
    auto e = std::make_shared<TBonusEmitter>();
    e->x1 = x;
    e->y1 = y;
    // A chip of the chain that has left the board has no cell: the emitter
    // then ends where it starts instead of reading a missing cell.
    const bool placed = tile && tile->dim;
    e->x2 = placed ? tile->dim->x : x;
    e->y2 = placed ? tile->dim->y : y;
    // Leaves moving up or down towards the target's height, arrives sideways.
    e->mx = e->x1;
    e->my = e->y2;
    e->nextTiles = nextTiles;
    return registered(e, tile, delay, lifeTime, interval);
}

namespace {

TBonusEmitterPtr cornerEmitter(const TTilePtr& tile, float x1, float y1, float x2, float y2, int delay, int lifeTime,
                               int interval, int type) {
    auto e = std::make_shared<TBonusEmitter>();
    e->x1 = x1;
    e->y1 = y1;
    e->x2 = x2;
    e->y2 = y2;
    // The control point is one of the four corners of a 1024 by 768 area, so the path bows toward
    // that corner.
    switch (Rand(0, 3)) {
        case 0: e->mx = 1024, e->my = 0; break;
        case 1: e->mx = 0, e->my = 0; break;
        case 2: e->mx = 1024, e->my = 768; break;
        default: e->mx = 0, e->my = 768; break;
    }
    // 0.010 to 0.020 per unit of delta, so the flight takes 50 to 100 units.
    e->perSpeed = 0.015f + Rnd(-0.005f, 0.005f);
    e->generateType = type;
    return registered(e, tile, delay, lifeTime, interval);
}

}  // namespace

TBonusEmitterPtr createBonusEmitter2(const TTilePtr& tile, float x1, float y1, float x2, float y2, int delay,
                                     int lifeTime, int, int interval) {
    return cornerEmitter(tile, x1, y1, x2, y2, delay, lifeTime, interval, 1);
}

TBonusEmitterPtr createBonusEmitter3(const TTilePtr& tile, float x1, float y1, float x2, float y2, int delay,
                                     int lifeTime, int, int interval) {
    return cornerEmitter(tile, x1, y1, x2, y2, delay, lifeTime, interval, 2);
}

void CrossBetweenScreens() {}
