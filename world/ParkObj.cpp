/*
 * Reads the park object catalogue, then fades, decorates and draws its objects. readParkObjects
 * fills parkObjects. Each object's update moves alpha toward dAlpha and calls parkLinks hooks when
 * a fade ends, while it runs, and every frame for effects. draw paints no sprites itself: it
 * queues one TDrawObj per sprite, tagged with its depth and owner, into park->drawObjects for the
 * park to draw.
 */
#include "world/ParkObj.h"

#include <cstdio>

#include "framework/DeltaTime.h"
#include "framework/data/RCMFile.h"
#include "platform/App.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/Park.h"
#include "world/ParkButton.h"

platform::TList<TParkObj> parkObjects;

std::shared_ptr<TParkObj> getParkObject(int id) {
    std::shared_ptr<TParkObj> found;
    // The callback returns false once a match is held. With no match the result stays null.
    parkObjects.forEach([&](const std::shared_ptr<TParkObj>& o) {
        if (o->id == id) found = o;
        return !found;
    });
    return found;
}

namespace {

// Scans linearly by address, on every draw and update. An object missing from the catalogue yields
// a null owner.
std::shared_ptr<TParkObj> selfOf(TParkObj* o) {
    // Objects are only ever held through the catalogue; find our own pointer there.
    std::shared_ptr<TParkObj> self;
    parkObjects.forEach([&](const std::shared_ptr<TParkObj>& p) {
        if (p.get() == o) self = p;
        return !self;
    });
    return self;
}

// Values are read as floats and truncated toward zero, so 2.9 gives 2 and -0.5 gives 0.
int intAt(TRCMFile& f, const std::string& key, int index = 0) { return static_cast<int>(f.getFloat(key, index)); }

TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

bool dialogActive() { return parkLinks.miniStoryActive && parkLinks.miniStoryActive(); }

}  // namespace

int readParkObjects(TRCMFile& f, const std::string& root) {
    parkObjects.clear();
    const int n = intAt(f, "objects::i");
    for (int k = 1; k <= n; k++) {
        const std::string key = "objects::obj" + std::to_string(k) + "::";
        auto o = std::make_shared<TParkObj>();
        // A negative sprite count is treated as 0.
        const int m = std::max(0, intAt(f, key + "objects"));
        o->id = intAt(f, key + "id");
        o->cena = intAt(f, key + "price");
        o->removes = intAt(f, key + "removes");
        const std::string button = f.getString(key + "button");
        if (!button.empty()) o->button = platform::loadImage(root + button);
        o->toClean = intAt(f, key + "toClean");
        o->better = intAt(f, key + "better");
        for (int j = 1; j <= m; j++) {
            const std::string path = f.getString(key + "gfx" + std::to_string(j));
            platform::ImagePtr img = path.empty() ? nullptr : platform::loadImage(root + path);
            if (!img) std::printf("NO FILE: %s%s   id = %d\n", root.c_str(), path.c_str(), o->id);
            // The draw loops index dim and position by the img index, so all three vectors must
            // grow together.
            o->img.push_back(img);
            // Example: obj3's second sprite reads objects::obj3::drawXY2 at index 0 for x and
            // index 1 for y.
            const std::string xy = key + "drawXY" + std::to_string(j);
            o->dim.push_back(createSimpleDim(intAt(f, xy, 0), intAt(f, xy, 1)));
            o->position.push_back(intAt(f, key + "position" + std::to_string(j)));
        }
        parkObjects.addLast(o);
    }
    // Flushes the NO FILE reports printed above.
    std::fflush(stdout);
    return 0;
}

// ------------------------------------------------------------------ drawing ----

int TParkObj::_drawNormal() {
    if (!park) return 0;
    auto self = selfOf(this);
    for (size_t i = 0; i < img.size(); i++)
        park->drawObjects.addLast(TDrawObj::CreateObj(img[i], dim[i]->x, dim[i]->y, alpha, self, position[i]));
    return 0;
}

int TParkObj::_drawNormal2() {
    if (!park) return 0;
    // While a dialog runs the object keeps its own alpha. Otherwise it pulses with overPer, which
    // _updatePicked swings between 0 and 1.
    const float a = dialogActive() ? alpha : park->overPer;
    auto self = selfOf(this);
    for (size_t i = 0; i < img.size(); i++)
        park->drawObjects.addLast(TDrawObj::CreateObj(img[i], dim[i]->x, dim[i]->y, a, self, position[i]));
    return 0;
}

int TParkObj::drawOver() {
    // Draws straight to the screen, outside the depth queue, and restores alpha 1 afterwards.
    platform::setAlpha(park ? park->overPer : 1.0f);
    for (size_t i = 0; i < img.size(); i++) platform::drawImage(img[i], dim[i]->x, dim[i]->y);
    platform::setAlpha(1);
    return 0;
}

int TParkObj::draw() {
    if (alpha == 0 || !park) return 0;
    _drawParticles(smokeParts);
    bool highlighted = false;
    // While an offer is picked, only that object can be highlighted; otherwise the hovered
    // button's object is. In both cases only rubbish (toClean 1) pulses.
    if (park->pickedObj) {
        highlighted = park->pickedObj.get() == this && toClean == 1;
    } else {
        highlighted = park->overButton && park->overButton->po.get() == this && toClean == 1;
    }
    return highlighted ? _drawNormal2() : _drawNormal();
}

// ------------------------------------------------------------------ update ----

int TParkObj::update() {
    auto self = selfOf(this);  // keeps the object alive through a removal below
    // At 0.02 per delta unit, a full fade from 0 to 1 takes 50 units. Each end hook fires on the
    // call that passes the target and clamps to it.
    if (alpha < dAlpha) {
        alpha += 0.02f * delta;
        if (alpha > dAlpha) {
            alpha = dAlpha;
            if (parkLinks.fadeInEnded) parkLinks.fadeInEnded(*this);
        }
    }
    if (alpha > dAlpha) {
        alpha -= 0.02f * delta;
        if (alpha < dAlpha) {
            alpha = dAlpha;
            if (parkLinks.fadeOutEnded) parkLinks.fadeOutEnded(*this);
        }
    }
    // While a fade runs, a burst of building puffs fires at most every 50 ms.
    if (alpha != dAlpha && platform::millisecs() > partTime) {
        if (parkLinks.buildingParticles) parkLinks.buildingParticles(*this);
        partTime = platform::millisecs() + 50;
    }
    if (parkLinks.objectEffects) parkLinks.objectEffects(*this);
    // Rubbish that has fully faded out leaves the profile's park, and then the rubbishRemoved hook
    // runs.
    if (toClean == 1 && alpha == 0 && dAlpha == 0) {
        destroy();
        if (parkLinks.rubbishRemoved) parkLinks.rubbishRemoved();
    }
    // A replaced object that has faded out stays listed, hidden: the park is
    // saved with it, and the next load of the profile drops it.
    return 0;
}

int TParkObj::destroy() {
    // Removes by address, so it is this catalogue object that leaves the profile's list.
    if (TProfile* p = activeProfile()) p->parkItems.remove(this);
    return 0;
}

// --------------------------------------------------------------- draw item ----

int TDrawObj::draw() {
    // The full drawing state is set for every item, since queued sprites differ in alpha.
    platform::setAlpha(alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(255, 255, 255);
    platform::drawImage(img, x, y);
    return 0;
}

std::shared_ptr<TDrawObj> TDrawObj::CreateObj(const platform::ImagePtr& img, float x, float y, float alpha,
                                              const std::shared_ptr<TParkObj>& owner, int position) {
    auto d = std::make_shared<TDrawObj>();
    d->img = img;
    d->x = x;
    d->y = y;
    d->alpha = alpha;
    d->obj = owner;
    d->position = position;
    return d;
}
