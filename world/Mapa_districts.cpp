// The districts' own look on the world map: a district the player has not yet
// unlocked lies in greys under a padlock, and every district carries its name
// sign. The signs and padlocks are drawn over the drifting clouds.
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "player/profile/QuestCatalogue.h"
#include "world/Mapa.h"
#include "world/WorldDraw.h"

namespace {

// A district is open once its stage has a record in the active profile.
bool districtOpen(size_t index) {
    TProfile* p = profileManager ? profileManager->profile.get() : nullptr;
    return p && p->getProfileStageData(static_cast<int>(index) + 1);
}

}  // namespace

int TMapa::_drawLockedDistricts() {
    resetDrawState();
    for (size_t i = 0; i < districtLocked.size(); i++) {
        int x0, y0, x1, y1;
        if (districtOpen(i) || !stagePosition[i].bounds(x0, y0, x1, y1)) continue;
        platform::drawImage(districtLocked[i], static_cast<float>(x0), static_cast<float>(y0));
    }
    return 0;
}

int TMapa::_drawDistrictSigns() {
    resetDrawState();
    for (size_t i = 0; i < districtSign.size(); i++) {
        const auto stage = questStage(static_cast<int>(i) + 1);
        int x0, y0, x1, y1;
        if (!stage || !stagePosition[i].bounds(x0, y0, x1, y1)) continue;
        const bool open = districtOpen(i);
        // Centred across the district, below the stars drawn at its anchor.
        if (open) platform::setColor(255, 255, 255);
        else platform::setColor(175, 175, 180);
        platform::drawImage(districtSign[i], static_cast<float>((x0 + x1) / 2), static_cast<float>(stage->posY + 88));
        if (!open) {
            platform::setColor(255, 255, 255);
            platform::drawImage(padlock, static_cast<float>(stage->posX), static_cast<float>(stage->posY - 10));
        }
    }
    resetDrawState();
    return 0;
}
