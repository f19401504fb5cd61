// Counting a power-up's use, shared by the bar and the board actions.
#pragma once

#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

// One more use of the slot in the active profile.
inline void countProfileUse(int slot) {
    if (slot < 0 || slot > 5 || !profileManager || !profileManager->profile) return;
    profileManager->profile->powerUpsUse[slot] += 1;
}

// The award for the slot's uses, where the game has one.
inline void checkAward(int slot) {
    if (levelScreenLinks.powerUpAward) levelScreenLinks.powerUpAward(slot);
}
