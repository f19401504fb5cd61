/*
 * Loads the shared particle image set and runs each particle's timeline. On each update the clock
 * gives lifePer, the share of life gone. Alpha, scale, rotation and curve position are then set
 * between their start and end values. Drawing sets the render state and draws image n at the
 * current point. Lists are advanced and drawn in one walk by _drawParticles.
 */
#include "play/effects/Particle.h"

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "platform/App.h"
#include "platform/Numbers.h"
#include "play/effects/PlateParticle.h"
#include "play/effects/TextParticle.h"

std::vector<platform::ImagePtr> TParticle::img;

TParticleListPtr particlesList = std::make_shared<TParticleList>();
TParticleListPtr tilesParticles = std::make_shared<TParticleList>();

namespace {

// The set file gives its highest index; a damaged value must neither overflow
// the slot count nor reserve gigabytes of empty slots.
constexpr int kMaxParticleImages = 4096;

}  // namespace

// For example, a highest index of 10 gives 11 slots. A negative value gives none and no loads. A
// failed load leaves its slot empty and logs the path. img is only replaced once the whole set is
// built.
void TParticle::setup() {
    auto file = loadRCMFile(bdir + "data/particles.dat");
    int last = truncToInt(file->getFloat("particles::i"));
    if (last >= kMaxParticleImages) last = kMaxParticleImages - 1;
    const int slots = last + 1 > 0 ? last + 1 : 0;
    std::vector<platform::ImagePtr> set(static_cast<size_t>(slots));
    for (int k = 0; k <= last; ++k) {
        const std::string path = file->getString("particles::p" + std::to_string(k));
        platform::ImagePtr image = platform::loadImage(bdir + path, platform::IMG_FILTERED | platform::IMG_MIPMAPPED);
        if (image) {
            image->midHandle();
            set[static_cast<size_t>(k)] = std::move(image);
        } else {
            platform::notice("NO PARTICLE IMG: " + path);
        }
    }
    img = std::move(set);
}

bool TParticle::waiting() const { return platform::millisecs() < startTime; }

// Life counts from the first update at or after startTime, not from startTime itself. For example,
// with lifeTime 500 and 250 ms gone, lifePer is 0.5. lifePer is clamped at 1, so the last update
// uses end values before the particle removes itself.
void TParticle::_updateTime() {
    const int now = platform::millisecs();
    if (now < startTime) {
        lifePer = 0;
        return;
    }
    if (bornTime == 0) bornTime = now;
    const int elapsed = now - bornTime;
    // A life under 1 ms would divide by zero: it counts as 1 ms.
    const int life = lifeTime < 1 ? 1 : lifeTime;
    lifePer = static_cast<float>(elapsed) / static_cast<float>(life);
    if (lifePer > 1) lifePer = 1;
    if (elapsed > life) destroy();
}

// With SpecAlphaChange, alpha reaches da at half life and returns to startA at the end. For
// example, with startA 0, da 1 and lifePer 0.75, alpha is 1 - 0.5 = 0.5.
void TParticle::_updateAlpha() {
    if (SpecAlphaChange == 0) {
        a = startA + (da - startA) * lifePer;
    } else if (lifePer <= 0.5f) {
        a = startA + (da - startA) * lifePer / 0.5f;
    } else {
        a = startA + (da - startA) * (1 - (lifePer - 0.5f) / 0.5f);
    }
}

void TParticle::_updateScale() { s = startS + (ds - startS) * lifePer; }

void TParticle::_updatePosition() { r = startR + (dr - startR) * lifePer; }

// The same quadratic curve as the debris pieces. With the control point at the midpoint, the
// particle moves in a straight line at constant speed.
void TParticle::_updateMove() {
    per = lifePer;
    x = x1 + 2 * per * (mx - x1) + per * per * (x2 - 2 * mx + x1);
    y = y1 + 2 * per * (my - y1) + per * per * (y2 - 2 * my + y1);
}

void TParticle::update() {
    if (waiting()) return;
    // A particle that dies in the time step still takes its end values.
    _updateTime();
    // _updateTime runs first because every later step reads the lifePer it sets.
    _updateAlpha();
    _updateScale();
    _updatePosition();
    _updateMove();
}

void TParticle::draw() {
    if (waiting()) return;
    platform::setBlend(blend);
    platform::setRotation(r);
    if (rgb)
        platform::setColor(rgb->r, rgb->g, rgb->b);
    else
        platform::setColor(255, 255, 255);
    platform::setAlpha(a);
    platform::setScale(s, s);
    // An index outside the set draws no image, though the colour, blend and scale have already
    // been set.
    if (n >= 0 && n < static_cast<int>(img.size())) platform::drawImage(img[static_cast<size_t>(n)], x, y);
    if (_line != 0) {
        platform::setColor(255, 255, 255);
        platform::setScale(1, 1);
        platform::setRotation(0);
        platform::setAlpha(1);
        platform::drawLine(x1, y1, x2, y2);
    }
}

// If the owning list is gone, nothing happens.
void TParticle::destroy() {
    if (auto l = list.lock()) l->remove(this);
}

void setupParticles() {
    TParticle::setup();
    TPlateParticle::setupPlates();
    TScoreParticle::setup();
    TNumberParticle::setup();
    TTextParticle::setup();
}

void _updateParticles(const TParticleListPtr&) {}

void _drawParticles(const TParticleListPtr& list) {
    // Held for the walk: an owner may drop its list while a particle draws.
    TParticleListPtr l = list ? list : particlesList;
    if (l) {
        l->forEach([](const TParticlePtr& p) {
            p->update();
            p->draw();
        });
    }
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setAlpha(1);
}

void clearParticles(const TParticleListPtr& list) {
    TParticleListPtr l = list ? list : particlesList;
    if (l) l->clear();
}
