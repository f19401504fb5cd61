/*
 * Builds particles of fixed looks. Each factory chooses an image index, colour, path, fade,
 * growth, spin, blend and life, then passes them to createParticle. createParticle fills a new
 * particle with fillParticle and appends it with appendParticle to the given list. Bursts fly
 * straight out in a random direction, sparks run between two given points, and sparkles, blasts
 * and clouds stay in place or drift a little.
 */
#include "play/effects/ParticleFactories.h"

#include <algorithm>

#include "framework/Degrees.h"
#include "platform/Random.h"
#include "play/effects/ParticleFill.h"

using platform::Rand;
using platform::Rnd;

// The arguments from startA to blend are packed into one brace list in this order before filling,
// and the particle is returned after it has been appended.
TParticlePtr createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my, const TRGBPtr& rgb,
                            float startA, float endA, float startS, float endS, float startR, float endR, int blend,
                            int delay, int lifeTime, const TParticleListPtr& list) {
    auto p = std::make_shared<TParticle>();
    fillParticle(*p, n, x1, y1, x2, y2, mx, my, rgb, {startA, endA, startS, endS, startR, endR, blend}, delay,
                 lifeTime);
    appendParticle(p, list);
    return p;
}

// ------------------------------------------------------------------ bursts ----

namespace {

struct Burst {
    float radius;
    int image;  // -1: int 0..1
    float startA, endA;
    float startS, endS;
    float endR;
    int blend;
    int life;
};

// One particle flying straight out from (x, y) at constant speed.
TParticlePtr burst(float x, float y, const TRGBPtr& rgb, int delay, const Burst& b) {
    const int theta = Rand(1, 360);
    const float ex = x + b.radius * cosD(static_cast<float>(theta));
    const float ey = y + b.radius * sinD(static_cast<float>(theta));
    const int n = b.image < 0 ? Rand(0, 1) : b.image;
    return createParticle(n, x, y, ex, ey, (x + ex) / 2, (y + ey) / 2, rgb, b.startA, b.endA, b.startS, b.endS, 0,
                          b.endR, b.blend, delay, b.life, nullptr);
}

float fx(int v) { return static_cast<float>(v); }

}  // namespace

// The only burst that spins, a full 360 degrees over its 500 ms.
TParticlePtr createChipDestroyParticle(int x, int y, const TRGBPtr& rgb, int delay) {
    return burst(fx(x), fx(y), rgb, delay, {24, -1, 1, 0, 0.5f, 1, 360, 4, 500});
}

// Same as createChipDestroyParticle but with blend 3 and no spin.
TParticlePtr createChipDestroyParticleNOLIGHT(int x, int y, const TRGBPtr& rgb, int delay) {
    return burst(fx(x), fx(y), rgb, delay, {24, -1, 1, 0, 0.5f, 1, 0, 3, 500});
}

// Wider bursts: 34 px here, 36 px for the power-up.
TParticlePtr createChipVanishParticle(int x, int y, const TRGBPtr& rgb, int delay) {
    return burst(fx(x), fx(y), rgb, delay, {34, -1, 1, 0, 0.5f, 1, 0, 4, 500});
}

TParticlePtr createPowerUpActivateParticle(int x, int y, const TRGBPtr& rgb, int delay) {
    return burst(fx(x), fx(y), rgb, delay, {36, -1, 1, 0, 0.5f, 1, 0, 4, 500});
}

// The colour is blue or cyan, at a brightness of 150 to 255.
TParticlePtr createShowDogParticle(int x, int y, int delay) {
    const int v = Rand(150, 255);
    const TRGBPtr rgb = Rand(0, 1) == 1 ? createRGB(0, 0, v) : createRGB(0, v, v);
    return burst(fx(x), fx(y), rgb, delay, {24, -1, 1, 0, 0.5f, 1, 0, 4, 500});
}

// The same burst as createChipDestroyParticleNOLIGHT but with blend 4 and a shorter life (300 ms
// here, 600 ms in the next).
TParticlePtr createChipDestroyParticle1(int x, int y, const TRGBPtr& rgb, int delay) {
    return burst(fx(x), fx(y), rgb, delay, {24, -1, 1, 0, 0.5f, 1, 0, 4, 300});
}

TParticlePtr createChipDestroyParticle2(int x, int y, const TRGBPtr& rgb, int delay) {
    return burst(fx(x), fx(y), rgb, delay, {24, -1, 1, 0, 0.5f, 1, 0, 4, 600});
}

// Image 1 at a fixed scale of 1, living 200 ms here and 300 ms in the next.
TParticlePtr createChipDestroyParticle3(int x, int y, const TRGBPtr& rgb, int delay) {
    return burst(fx(x), fx(y), rgb, delay, {24, 1, 1, 0, 1, 1, 0, 4, 200});
}

TParticlePtr createChipDestroyParticle4(int x, int y, const TRGBPtr& rgb, int delay) {
    return burst(fx(x), fx(y), rgb, delay, {24, 1, 1, 0, 1, 1, 0, 4, 300});
}

// Image 5 bursting only 12 px, fading from 0.75, growing 0.4 to 0.65 and spinning 360 to 540
// degrees in 200 ms.
TParticlePtr createChipDestroyParticle5(int x, int y, const TRGBPtr& rgb, int delay) {
    const int theta = Rand(1, 360);
    const float ex = fx(x) + 12 * cosD(static_cast<float>(theta));
    const float ey = fx(y) + 12 * sinD(static_cast<float>(theta));
    const float endR = fx(360 + Rand(0, 180));
    return createParticle(5, fx(x), fx(y), ex, ey, (fx(x) + ex) / 2, (fx(y) + ey) / 2, rgb, 0.75f, 0, 0.4f, 0.65f, 0,
                          endR, 4, delay, 200, nullptr);
}

// The colour argument is ignored; a null colour draws white. The start is moved up to 5 px each
// way, and the particle grows from 0.2..0.3 to 1.
TParticlePtr createChipDestroyParticle6(int x, int y, const TRGBPtr&, int delay) {
    x += Rand(-5, 5);
    y += Rand(-5, 5);
    const int theta = Rand(1, 360);
    const float ex = fx(x) + 10 * cosD(static_cast<float>(theta));
    const float ey = fx(y) + 10 * sinD(static_cast<float>(theta));
    const int n = Rand(0, 1);
    const float startS = Rnd(0.2f, 0.3f);
    return createParticle(n, fx(x), fx(y), ex, ey, (fx(x) + ex) / 2, (fx(y) + ey) / 2, nullptr, 1, 0, startS, 1, 0, 0,
                          4, delay, 300, nullptr);
}

// ------------------------------------------------------------------ sparks ----

namespace {

// Straight from the first point to the second at constant speed; the halving
// of the control point is done in whole numbers.
TParticlePtr spark(int n, int x1, int y1, int x2, int y2, const TRGBPtr& rgb, int delay, int life) {
    const int mx = x1 + (x2 - x1) / 2;
    const int my = y1 + (y2 - y1) / 2;
    return createParticle(n, fx(x1), fx(y1), fx(x2), fx(y2), fx(mx), fx(my), rgb, 1, 0, 0.5f, 1, 0, 0, 4, delay, life,
                          nullptr);
}

}  // namespace

// v is 100..150 and the red is doubled up to 255, so v 140 gives 255 (280 capped). One time in
// four the spark is pure red, otherwise orange.
TParticlePtr createChipFireParticle(int x1, int y1, int x2, int y2, int delay) {
    const int v = Rand(100, 150);
    const int hot = std::min(2 * v, 255);
    const TRGBPtr rgb =
        Rand(0, 3) == 0 ? createRGB(hot, 0, 0) : createRGB(hot, v, static_cast<int>(static_cast<float>(v) * 0.1f));
    return spark(2, x1, y1, x2, y2, rgb, delay, 500);
}

// One time in four the spark is pure blue, otherwise blue-green.
TParticlePtr createChipWaterFireParticle(int x1, int y1, int x2, int y2, int delay) {
    const int v = Rand(100, 150);
    const int cold = std::min(2 * v, 255);
    const TRGBPtr rgb = Rand(0, 3) == 0 ? createRGB(0, 0, cold) : createRGB(0, v, cold);
    return spark(2, x1, y1, x2, y2, rgb, delay, 500);
}

// One time in three the colour is brown earth, otherwise green grass. The life is chosen by the
// caller.
TParticlePtr createGroundParticle(int x1, int y1, int x2, int y2, int delay, int lifeTime) {
    TRGBPtr rgb;
    if (Rand(1, 3) == 1) {
        const int w = Rand(100, 110);  // earth
        rgb = createRGB(w, w / 2, static_cast<int>(static_cast<float>(w) * 0.1f));
    } else {
        const int v = Rand(150, 200);  // grass
        const int tenth = static_cast<int>(static_cast<float>(v) * 0.1f);
        rgb = createRGB(tenth, v, tenth);
    }
    return spark(4, x1, y1, x2, y2, rgb, delay, lifeTime);
}

// The two unnamed arguments are ignored. Colours are red 7 times in 10, a light orange once and
// yellow twice. The particle grows from 0.25 to 1.5 over 800 ms.
TParticlePtr createChipFireParticle2(int x, int y, int, int, int delay) {
    const int v = Rand(200, 255);
    const int k = Rand(1, 10);
    TRGBPtr rgb;
    if (k <= 7)
        rgb = createRGB(v, 0, 0);
    else if (k == 8)
        rgb = createRGB(v, v / 2, v / 4);
    else
        rgb = createRGB(v, v, 0);
    // Rises and speeds up: the control point is the start.
    const int ey = y - Rand(25, 55);
    const int ex = x + Rand(-25, 25);
    return createParticle(2, fx(x), fx(y), fx(ex), fx(ey), fx(x), fx(y), rgb, 1, 0, 0.25f, 1.5f, 0, 0, 4, delay, 800,
                          nullptr);
}

// -------------------------------------------------- sparkles, blasts, clouds ----

TParticlePtr createGoldParticle(float x, float y) {
    const float endR = fx(Rand(0, 4) * 90);
    return createParticle(1, x, y, x, y, x, y, createRGB(200, 200, 0), 1, 0, 1, 2, 0, endR, 4, 0, 1000, nullptr);
}

// Falls 50 to 100 px with the control point at the start, so it speeds up, and turns a full circle
// in 400 to 700 ms.
TParticlePtr createGoldParticle2(float x, float y) {
    const int life = Rand(400, 700);
    const float ey = y + fx(Rand(50, 100));
    return createParticle(1, x, y, x, ey, x, y, createRGB(200, 200, 0), 1, 0, 1, 2, 0, 360, 4, 0, life, nullptr);
}

// White or gold, image 1 or 2, turning anywhere from -360 to 360 degrees.
TParticlePtr createGoldParticle3(float x, float y) {
    const float endR = fx(Rand(-360, 360));
    const TRGBPtr rgb = Rand(0, 1) == 1 ? createRGB(255, 255, 255) : createRGB(200, 200, 0);
    const int n = Rand(1, 2);
    return createParticle(n, x, y, x, y, x, y, rgb, 1, 0, 1, 2, 0, endR, 4, 0, 1000, nullptr);
}

// Stays in place and shrinks from 0.5 to nothing over 1 s.
TParticlePtr createWaterParticle(float x, float y) {
    const TRGBPtr rgb = createRGB(200 + Rand(1, 55), 255, 255);
    return createParticle(0, x, y, x, y, x, y, rgb, 1, 0, 0.5f, 0, 0, 0, 4, 0, 1000, nullptr);
}

// Four image-5 particles stacked on the same point, with their own colours and lives of 500 to 800
// ms. Only the last one (700 ms) is returned.
TParticlePtr createBlastParticle(float x, float y, int delay, const TRGBPtr& rgb, const TParticleListPtr& list) {
    const int v = Rand(180, 250);
    const TRGBPtr colours[4] = {rgb, createRGB(v, v, 0), createRGB(0, v, 0), rgb};
    const int lives[4] = {600, 500, 800, 700};
    TParticlePtr last;
    for (int k = 0; k < 4; ++k)
        last = createParticle(5, x, y, x, y, x, y, colours[k], 1, 0, 0.2f, 1.5f, 0, 0, 4, delay, lives[k], list);
    return last;
}

// The colour argument is ignored. The particle shrinks from 1.5 to 0.1 while fading from 0.5.
TParticlePtr createReverseBlastParticle(float x, float y, int delay, const TRGBPtr&, const TParticleListPtr& list) {
    return createParticle(7, x, y, x, y, x, y, nullptr, 0.5f, 0, 1.5f, 0.1f, 0, 0, 4, delay, 500, list);
}

namespace {

// Two layers on one point, blend 3 at alpha 1 and blend 4 at 0.7. Both grow to twice the factor
// and turn a full circle; the second layer is returned.
TParticlePtr bigBlast(float x, float y, int delay, const TRGBPtr& rgb, const TParticleListPtr& list, float factor,
                      int life) {
    createParticle(7, x, y, x, y, x, y, rgb, 1, 0, 0.2f, 2 * factor, 0, 360, 3, delay, life, list);
    return createParticle(7, x, y, x, y, x, y, rgb, 0.7f, 0, 0.2f, 2 * factor, 0, 360, 4, delay, life, list);
}

}  // namespace

TParticlePtr createBigBlastParticle(float x, float y, int delay, const TRGBPtr& rgb, const TParticleListPtr& list,
                                    float factor) {
    return bigBlast(x, y, delay, rgb, list, factor, 700);
}

TParticlePtr createBigBlastParticle2(float x, float y, int delay, const TRGBPtr& rgb, const TParticleListPtr& list,
                                     float factor) {
    return bigBlast(x, y, delay, rgb, list, factor, 400);
}

// The control point at a corner bends the path. When upFirst, the control is (x, ey), so the
// particle moves vertically before drifting sideways; otherwise the reverse.
TParticlePtr createCloudParticle(float x, float y, const TParticleListPtr& list) {
    const float ey = y + fx(Rand(-25, 25));
    const float ex = x + fx(Rand(-15, 15));
    // Rising first or drifting sideways first.
    const bool upFirst = Rand(0, 1) == 1;
    const float mx = upFirst ? x : ex;
    const float my = upFirst ? ey : y;
    const int n = Rand(9, 13);
    return createParticle(n, x, y, ex, ey, mx, my, nullptr, 0.8f, 0, 0, 1, 0, 0, 3, 0, 2000, list);
}

// Identical to createCloudParticle.
TParticlePtr createCloudParticle2(float x, float y, const TParticleListPtr& list) { return createCloudParticle(x, y, list); }
