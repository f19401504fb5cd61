#include "play/MainGame.h"

#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

TMainGame* mainGame = nullptr;

int TMainGame::setLevel(const std::shared_ptr<TLevel>& lvl) {
    level = lvl;
    if (profileManager && profileManager->profile) profileManager->profile->save();
    return 0;
}

int TMainGame::resetPowerUps() { return 0; }
