/*
 * Binds the player's current quest level to the level screen and answers the flow state to go to:
 * MAIN-GAME when a level is bound, MAIN-MENU otherwise.
 */
#include "play/LevelStandIn.h"

#include "board/Level.h"
#include "platform/Report.h"
#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

namespace {

std::string bindCurrentLevel() {
    TProfile* p = profileManager && profileManager->profile ? profileManager->profile.get() : nullptr;
    // With no profile or no level screen it leaves quietly; only a failed level load is reported.
    if (!p || !mainGame) return "MAIN-MENU";
    p->QUEST_loadActLevel();
    if (!p->questLevel || !mainGame->level) {
        platform::say("No quest level to play at stage " + std::to_string(p->nrStageu) + ", level " +
                      std::to_string(p->nrLevelu));
        return "MAIN-MENU";
    }
    mainGame->setStartData();
    return "MAIN-GAME";
}

}  // namespace

std::string levelStandIn() {
    TProfile* p = profileManager && profileManager->profile ? profileManager->profile.get() : nullptr;
    // A new quest has no level chosen yet: the map would offer the first.
    if (p && p->nrLevelu == 0) p->nrLevelu = 1;
    return bindCurrentLevel();
}

std::string restartLevel() { return bindCurrentLevel(); }
