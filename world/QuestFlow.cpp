/*
 * Picks the state that follows the park's PLAY and moves the quest on to its next level.
 * checkWhereToGoFromPark first looks for a story scene not yet shown, in the order 2, 3, 4, and
 * then for freshly unlocked additional levels. Failing both, it falls through to
 * questPrepareNextLevel. That function saves the profile, steps the level, and compares it with
 * the stage's last level to choose between the level itself, the next stage, or a wrap back to the
 * first stage. All of this state lives in the active profile; with no profile every path answers
 * "MAPA".
 */
#include "world/QuestFlow.h"

#include <cstdio>

#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "player/profile/ProfileStage.h"
#include "player/profile/QuestCatalogue.h"
#include "world/Mapa.h"
#include "world/Story.h"

namespace {

TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// Loads the profile's current stage and level and hands it to the main game, so each path through
// questPrepareNextLevel leaves a level ready whichever state it names.
std::string prepareLevel(TProfile& p, const std::string& next) {
    p.QUEST_loadActLevel();
    if (mainGame) {
        if (p.questLevel) mainGame->setLevel(p.questLevel);
        mainGame->setStartData();
    }
    return next;
}

// The flag is set through the reference, so each story scene starts only once for a profile.
std::string startStory(int& shown, int n) {
    if (story) {
        story->setup();
        story->loadStory(n);
    }
    shown = 1;
    return "STORY";
}

}  // namespace

std::string questPrepareNextLevel() {
    TProfile* p = activeProfile();
    if (!p) return "MAPA";
    p->save();
    // The quest steps over the level it stands on once that level is won.
    // After a district's last level it already stands on the next district's
    // first; the park's PLAY from there must play that one, not skip it.
    if (p->nrLevelu == 0 || p->getProfileLevelData(p->nrStageu, p->nrLevelu)) p->nrLevelu++;
    const TProfileStagePtr record = p->getProfileStageData(p->nrStageu);
    const TQuestStagePtr stage = questCatalogue ? questCatalogue->getStageData(p->nrStageu) : nullptr;
    int last = 0;
    // The additional count applies only when the stage record has both unlocked and started its
    // additional levels. With no catalogue entry last stays 0, so any level moves on to the next
    // stage. Example: ile 20 and nrLevelu stepped to 21 gives the next stage.
    if (stage) last = record && record->additionalUnlocked && record->additionalStart ? stage->ileAdd : stage->ile;
    if (p->nrLevelu <= last) return prepareLevel(*p, "MAIN-GAME");
    if (p->nrStageu + 1 <= questStageCount()) {
        p->nrStageu++;
        p->nrLevelu = 1;
        p->QUEST_UnlockStage(p->nrStageu);
        return prepareLevel(*p, "MAPA");
    }
    // Past the last stage the position is reset to stage 1, level 1, unless the map exists and its
    // thereIsNo3StarLevel check is true.
    if (!(mapa && mapa->thereIsNo3StarLevel())) {
        p->nrStageu = 1;
        p->nrLevelu = 1;
    }
    return prepareLevel(*p, "MAPA");
}

std::string checkWhereToGoFromPark() {
    TProfile* p = activeProfile();
    if (!p) return "MAPA";
    // The stories are tested from the earliest one, so a single visit to the park starts at most
    // one scene.
    if (p->byloStory2 == 0 && p->QUEST_ParkStage1() == 1) return startStory(p->byloStory2, 2);
    if (p->byloStory3 == 0 && p->QUEST_ParkStage2() == 1) return startStory(p->byloStory3, 3);
    if (p->byloStory4 == 0 && p->QUEST_ParkStage3() == 1) return startStory(p->byloStory4, 4);
    if (p->QUEST_UnlockedAdditional() == 1) return "SHOW-STAGE";
    // On a fresh start (stage 1, level 0) the level is still stepped to 1 and loaded, but the
    // state is forced to "MAPA" instead of the "MAIN-GAME" that questPrepareNextLevel would
    // return, and the state is also printed to standard output.
    if (p->nrLevelu == 0 && p->nrStageu == 1) {
        questPrepareNextLevel();
        std::puts("MAPA");
        std::fflush(stdout);
        return "MAPA";
    }
    return questPrepareNextLevel();
}
