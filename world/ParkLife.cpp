/*
 * Binds the park's link hooks to the cloud, character, effect and dialog functions. Each lambda
 * looks up park, miniStory and profileManager when it runs, not when it is linked. So linkParkLife
 * can run before these exist, and a missing one makes the hook do nothing.
 */
#include "world/ParkLife.h"

#include "framework/SystemFolders.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/MiniStory.h"
#include "world/Park.h"
#include "world/ParkCast.h"
#include "world/ParkCloud.h"
#include "world/ParkEffects.h"
#include "world/ParkObj.h"

void linkParkLife() {
    parkLinks.setupClouds = [] { setupParkClouds(bdir); };
    parkLinks.drawClouds = [] { TParkCloud::drawAll(); };
    parkLinks.prepareChars = [] {
        if (!park) return;
        const auto* p = profileManager ? profileManager->profile.get() : nullptr;
        // Without a profile the phase count is 0, which gives birds only.
        prepareChars(park->charsList, p ? p->parkEtap : 0);
    };
    parkLinks.phaseWalkers = [](int etap) {
        if (park) phaseWalkers(park->charsList, etap);
    };
    parkLinks.drawCharacters = [] {
        if (park) drawCharacters(park->charsList);
    };
    parkLinks.updateMiniStory = [] {
        if (miniStory) miniStory->update(park);
    };
    parkLinks.drawMiniStory = [] {
        if (miniStory) miniStory->draw(park);
    };
    // Reports 0 without a mini-story, so objects are drawn as when no dialog runs.
    parkLinks.miniStoryActive = [] { return miniStory ? miniStory->isActive() : 0; };
    parkLinks.objectEffects = [](TParkObj& o) { updateObjectEffects(o); };
    parkLinks.buildingParticles = [](TParkObj& o) { generateBuildingParticles(o); };
    parkLinks.fadeInEnded = [](TParkObj& o) {
        if (park) CheckMiniStory2(o, *park);
    };
    parkLinks.fadeOutEnded = [](TParkObj& o) {
        if (park) CheckMiniStory(o, *park);
    };
}
