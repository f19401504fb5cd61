// Which quest level the map plays next: unplayed levels before poorly starred
// ones, stages in catalogue order, the earliest stage with work left first.
#include "world/Mapa.h"

#include <vector>

#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "player/profile/ProfileStage.h"
#include "player/profile/QuestCatalogue.h"

namespace {

TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// The catalogue's stage ids, in catalogue order.
std::vector<int> catalogueStageIds() {
    std::vector<int> ids;
    // A fixed catalogue's stage list is read directly and null entries are skipped; any other
    // catalogue is asked by 1-based index up to questStageCount.
    if (auto* fixed = dynamic_cast<TFixedQuestCatalogue*>(questCatalogue)) {
        for (const auto& s : fixed->stages)
            if (s) ids.push_back(s->id);
        return ids;
    }
    const int n = questStageCount();
    for (int i = 1; i <= n; i++) {
        if (auto s = questStage(i)) ids.push_back(s->id);
    }
    return ids;
}

}  // namespace

int TMapa::FindUnplayedLevel(int withAdditional) {
    TProfile* p = activeProfile();
    if (!p) return 0;
    for (int id : catalogueStageIds()) {
        auto record = p->getProfileStageData(id);
        // The earliest catalogue stage without a record gets one created and plays from level 1.
        if (!record) {
            p->getProfileStageData_WithCreation(id);
            p->nrLevelu = 1;
            p->nrStageu = id;
            p->QUEST_loadActLevel();
            return 1;
        }
        if (record->AllLevelsDone()) continue;
        const int n = record->GetFirstUnplayed(withAdditional);
        // A result of -1 moves the search on to the next stage.
        if (n == -1) continue;
        // A stage whose levels are all won, though its additional ones were
        // declined, points past its last level: nothing to play there.
        if (n <= 0 || !questLevelData(id, n)) continue;
        p->nrLevelu = n;
        p->nrStageu = record->id;
        p->QUEST_loadActLevel();
        return 1;
    }
    return 0;
}

int TMapa::FindLessStarLevel(int /*withAdditional*/) {
    TProfile* p = activeProfile();
    if (!p) return 0;
    for (int id : catalogueStageIds()) {
        auto record = p->getProfileStageData(id);
        if (!record || record->AllStars()) continue;
        // The first stage not fully starred supplies the level from FindLessStars(0). Nothing is
        // loaded here; goPlay loads the level afterwards, and withAdditional is ignored.
        p->nrLevelu = record->FindLessStars(0);
        p->nrStageu = id;
        return 1;
    }
    return 0;
}

int TMapa::thereIsNotPlayedLevel() { return 0; }

int TMapa::thereIsNo3StarLevel() {
    TProfile* p = activeProfile();
    if (!p) return 0;
    for (int k = 1; k <= p->stagesData.count(); k++) {
        auto record = p->stagesData.at(k);
        for (int l = 1; l <= record->levels.count(); l++) {
            auto level = record->levels.at(l);
            // This search follows the profile's record order, not catalogue order, and stops at
            // the first level under three stars.
            if (level->stars < 3) {
                p->nrStageu = record->id;
                p->nrLevelu = level->id;
                p->QUEST_loadActLevel();
                return 1;
            }
        }
    }
    return 0;
}

int TMapa::goPlay() {
    // Both searches only change nrStageu and nrLevelu. The level is always loaded afterwards, so
    // if neither search finds anything, the profile's current level is loaded and the map still
    // fades out to the game.
    if (!FindUnplayedLevel(1)) FindLessStarLevel(1);
    if (TProfile* p = activeProfile()) p->QUEST_loadActLevel();
    dFade = 1;
    wynik = "MAIN-GAME";
    return 0;
}

int TMapa::goPlayWithoutAdditional() {
    // Same as goPlay, but passes 0 to the unplayed search.
    if (!FindUnplayedLevel(0)) FindLessStarLevel(0);
    if (TProfile* p = activeProfile()) p->QUEST_loadActLevel();
    dFade = 1;
    wynik = "MAIN-GAME";
    return 0;
}

int TMapa::goPark() {
    // Starts the fade-out. mainloop returns "PARK" once it completes.
    dFade = 1;
    wynik = "PARK";
    return 0;
}
