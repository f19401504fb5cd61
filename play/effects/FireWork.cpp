/*
 * Runs firework sparks. Each spark lives in one list owned by TFireWork, moves by its velocity
 * while the velocity gains adx and ady, spins, and after its time passes fades and removes itself.
 * Each blast function plays the firework sound once and throws 36 sparks outward in a ring, every
 * 10 degrees from 1 to 351, at speed 2 to 3. draw picks one of the four images that setupFireWorks
 * loads by n.
 */
#include "play/effects/FireWork.h"

#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "framework/SystemFolders.h"
#include "platform/App.h"
#include "platform/Random.h"

using platform::Rand;
using platform::Rnd;

platform::ImagePtr TFireWork::img[4];

platform::TList<TFireWork>& TFireWork::fireworksList() {
    // A function-local list is built on first use, so sparks can be made at any point without
    // depending on the order globals are set up in.
    static platform::TList<TFireWork> list;
    return list;
}

TFireWorkPtr TFireWork::create() {
    TFireWorkPtr f(new TFireWork());
    fireworksList().addLast(f);
    return f;
}

void TFireWork::update() {
    x += ax * delta;
    y += ay * delta;
    ax += adx * delta;
    ay += ady * delta;
    rot += 3 * delta;
    // time lies 500 to 1000 ms after creation; after it alpha drops 0.05 per unit of delta, so the
    // fade takes 20 units.
    if (platform::millisecs() > time) {
        a -= 0.05f * delta;
        if (a < 0) {
            a = 0;
            destroy();
        }
    }
}

void TFireWork::draw() {
    platform::setBlend(platform::Blend::Light);
    platform::setAlpha(a);
    platform::setRotation(rot);
    if (rgb)
        platform::setColor(rgb->r, rgb->g, rgb->b);
    else
        platform::setColor(255, 255, 255);
    platform::setScale(0.5f, 0.5f);
    // An n outside 0 to 3 draws nothing, though the spark still moves and fades.
    if (n >= 0 && n < 4) platform::drawImage(img[n], x, y);
}

void TFireWork::destroy() { fireworksList().remove(this); }

void TFireWork::updateAll() {
    fireworksList().forEach([](const TFireWorkPtr& f) { f->update(); });
}

void TFireWork::drawAll() {
    fireworksList().forEach([](const TFireWorkPtr& f) { f->draw(); });
}

TFireWorkPtr createFireWork(float x, float y, float ax, float ay, const TRGBPtr& rgb) {
    TFireWorkPtr f = TFireWork::create();
    f->x = x;
    f->y = y;
    f->ax = ax;
    f->ay = ay;
    f->rgb = rgb;
    f->time = platform::millisecs() + Rand(500, 1000);
    // ady adds 0.03 to 0.05 to ay each unit of delta, bending every spark toward larger y; adx
    // stays 0.
    f->ady = Rnd(0.03f, 0.05f);
    f->adx = 0;
    return f;
}

void createFireWorksBlast_Gold(float x, float y) {
    globalSnd.playFireWork();
    for (int deg = 1; deg < 360; deg += 10) {
        const float speed = Rnd(2, 3);
        const float theta = static_cast<float>(deg);
        TFireWorkPtr f = createFireWork(x, y, cosD(theta) * speed, sinD(theta) * speed, createRGB(255, 255, 255));
        // White sparks on picture 2 or 3, chosen by one random draw.
        f->n = Rand(0, 2) == 2 ? 2 : 3;
    }
}

void createFireWorksBlast(float x, float y) {
    globalSnd.playFireWork();
    for (int deg = 1; deg < 360; deg += 10) {
        const float speed = Rnd(2, 3);
        const float theta = static_cast<float>(deg);
        TRGBPtr rgb;
        switch (Rand(0, 5)) {
            case 0: rgb = createRGB(230 + Rand(0, 25), 0, 0); break;
            case 1: {
                // The first channel is drawn into its own variable so the two random draws land in
                // a fixed order; C++ leaves the order of call arguments unspecified.
                const int r = 230 + Rand(0, 25);
                rgb = createRGB(r, 230 + Rand(0, 25), 0);
                break;
            }
            case 2: rgb = createRGB(0, 230 + Rand(0, 25), 0); break;
            case 3: rgb = createRGB(0, 0, 230 + Rand(0, 25)); break;
            case 4: {
                const int g = 230 + Rand(0, 25);
                rgb = createRGB(0, g, 230 + Rand(0, 25));
                break;
            }
            default: {
                const int r = 230 + Rand(0, 25);
                rgb = createRGB(r, 0, 230 + Rand(0, 25));
                break;
            }
        }
        TFireWorkPtr f = createFireWork(x, y, cosD(theta) * speed, sinD(theta) * speed, rgb);
        f->n = 2;
    }
}

void _updateFireWorks() { TFireWork::updateAll(); }

void _drawFireWorks() { TFireWork::drawAll(); }

void setupFireWorks() {
    static const char* const files[4] = {"gfx/particles/3.png", "gfx/particles/1.png", "gfx/particles/star.png",
                                         "gfx/particles/star2.png"};
    for (int k = 0; k < 4; ++k) {
        TFireWork::img[k] = platform::loadImage(bdir + files[k], platform::IMG_FILTERED | platform::IMG_MIPMAPPED);
        platform::midHandle(TFireWork::img[k]);
    }
}
