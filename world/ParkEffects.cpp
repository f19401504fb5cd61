/*
 * Gives park objects their particle effects and their dialog triggers. updateObjectEffects chooses
 * an effect by object id. Each effect fires on a clock deadline kept in the object (dymTime for
 * smoke, specPartTime for sparkles) and checked through due. Cabin smoke goes to the object's own
 * smokeParts, shop smoke to the park's list, and sparkles and building puffs to particlesList. The
 * CheckMiniStory functions start dialogs through miniStory and do nothing when it is absent.
 */
#include "world/ParkEffects.h"

#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Random.h"
#include "play/effects/Particle.h"
#include "play/effects/ParticleFactories.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/MiniStory.h"
#include "world/Park.h"
#include "world/ParkObj.h"

namespace {

// These are ints because createParticle takes its blend mode as an int.
constexpr int kAlphaBlend = static_cast<int>(platform::Blend::Alpha);
constexpr int kLightBlend = static_cast<int>(platform::Blend::Light);

// True once the clock is past the deadline, which then moves on by period.
bool due(int& deadline, int period) {
    // Example: with deadline 1000, period 500 and clock 1200, this returns true and sets the
    // deadline to 1700. Calls up to 1700 then return false.
    const int now = platform::millisecs();
    if (now <= deadline) return false;
    deadline = now + period;
    return true;
}

void sparkles(int& deadline, int x0, int x1, int y0, int y1) {
    // Every half second two particles appear at random points of the rectangle. Each is magenta or
    // cyan at random, turns a full circle either way and lives 7 to 9 seconds.
    if (!due(deadline, 500)) return;
    for (int k = 0; k < 2; k++) {
        const int x = platform::Rand(x0, x1);
        const int y = platform::Rand(y0, y1);
        const auto rgb = platform::Rand(0, 1) == 1 ? createRGB(255, 0, 255) : createRGB(0, 255, 255);
        const float endR = platform::Rand(0, 1) == 1 ? 360.0f : -360.0f;
        const int life = 7000 + platform::Rand(0, 2000);
        const int n = platform::Rand(9, 11);
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        auto p = createParticle(n, fx, fy, fx, fy, fx, fy, rgb, 0, 0.5f, 0.35f, 0.35f, 0, endR, kLightBlend, 0, life,
                                particlesList);
        if (p) p->SpecAlphaChange = 1;
    }
}

void startDialog(int id) {
    if (miniStory) miniStory->StartDialog(miniStory->getDialogByID(id));
}

TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

}  // namespace

int _updateCabinSmoke(TParkObj& o) {
    // The object's own smoke list is drawn and aged only while the object
    // shows: a hidden (replaced) cabin would fill it for the rest of the visit.
    if (o.alpha == 0) return 0;
    // Emits one puff every 300 ms from (683, 234), drifting up to y = -100 and right to x 763 to
    // 777.
    if (!due(o.dymTime, 300)) return 0;
    const int g = platform::Rand(200, 255);
    const bool turn = platform::Rand(0, 1) == 1;
    const int endX = 693 + platform::Rand(70, 84);
    const int n = platform::Rand(12, 13);
    createParticle(n, 683, 234, static_cast<float>(endX), -100, 700, 0, createRGB(g, g, g), 0.25f, 0.5f, 0.25f, 1,
                   turn ? 0.0f : 360.0f, turn ? 360.0f : 0.0f, kAlphaBlend, 0, 5000, o.smokeParts);
    return 0;
}

int _updateShopSmoke(TParkObj& o) {
    // The park is checked before due, so the deadline is not spent while there is no park. This
    // smoke goes to the park's list, so TParkObj::draw does not draw it.
    if (!park || !due(o.dymTime, 100)) return 0;
    const int g = platform::Rand(200, 255);
    const bool turn = platform::Rand(0, 1) == 1;
    const int endX = 648 + platform::Rand(50, 100);
    const int y = 490 + platform::Rand(-8, 2);
    const int x = 648 + platform::Rand(-8, 8);
    const int n = platform::Rand(12, 13);
    createParticle(n, static_cast<float>(x), static_cast<float>(y), static_cast<float>(endX), 350, 700, 400,
                   createRGB(g, g, g), 0.75f, 0, 0.1f, 1, turn ? 0.0f : 360.0f, turn ? 360.0f : 0.0f, kAlphaBlend, 0,
                   7000, park->smokeParts);
    return 0;
}

int _updateZavur(TParkObj& o) {
    sparkles(o.specPartTime, 0, 124, 160, 204);
    return 0;
}

int _updateZavurTree(TParkObj& o) {
    sparkles(o.specPartTime, 856, 856 + 160, 300, 300 + 90);
    return 0;
}

int updateObjectEffects(TParkObj& o) {
    switch (o.id) {
    case 22:
    case 35: return _updateCabinSmoke(o);
    case 24:
    case 37: return _updateShopSmoke(o);
    case 44: return _updateZavur(o);
    case 27: return _updateZavurTree(o);
    default: return 0;
    }
}

int generateBuildingParticles(TParkObj& o) {
    for (size_t i = 0; i < o.img.size(); i++) {
        const auto& img = o.img[i];
        // A sprite whose picture did not load has no rectangle to cover.
        if (!img || i >= o.dim.size() || !o.dim[i]) continue;
        // Example: a sprite at (300, 420) with handle (0, 0) and size 100 by 50 covers x 300..400
        // and y 420..470. Fifteen puffs land at random points there.
        const float left = o.dim[i]->x - img->handleX;
        const float top = o.dim[i]->y - img->handleY;
        const float right = left + static_cast<float>(platform::imageWidth(img));
        const float bottom = top + static_cast<float>(platform::imageHeight(img));
        for (int k = 0; k < 15; k++) {
            const int y = platform::Rand(static_cast<int>(top), static_cast<int>(bottom));
            const int x = platform::Rand(static_cast<int>(left), static_cast<int>(right));
            createCloudParticle2(static_cast<float>(x), static_cast<float>(y), particlesList);
        }
    }
    return 0;
}

int CheckMiniStory(TParkObj& o, TPark& p) {
    // Several tests can hold at once, and then the StartDialog calls follow in this order. Object
    // 7 always starts dialog 2. Objects 6 and 14 start dialogs 10 and 9 only while FinishedEtap
    // for phase 1 or 2 is false for them.
    if (o.id == 7) startDialog(2);
    if (p.FinishedEtap(0, o.id)) startDialog(3);
    if (p.FinishedEtap(1, o.id)) startDialog(4);
    if (o.id == 6 && !p.FinishedEtap(1, o.id)) startDialog(10);
    if (o.id == 14 && !p.FinishedEtap(2, o.id)) startDialog(9);
    return 0;
}

int CheckMiniStory2(TParkObj& o, TPark& p) {
    if (p.FinishedEtap(2, o.id)) startDialog(5);
    if (p.FinishedEtap(3, o.id)) startDialog(6);
    if (p.FinishedEtap(4, o.id)) startDialog(7);
    if (p.FinishedEtap(6, o.id)) startDialog(8);
    if (p.FinishedEtap(8, o.id)) startDialog(14);
    // The two quest checks ignore the object. While either quest test is true, every fade-in end
    // calls StartDialog for dialog 11 or 13.
    TProfile* prof = activeProfile();
    if (prof && prof->QUEST_ParkCleared()) startDialog(11);
    if (prof && prof->QUEST_ParkRebuild()) startDialog(13);
    if (o.id == 31 && !p.FinishedEtap(5, o.id)) startDialog(12);
    return 0;
}
