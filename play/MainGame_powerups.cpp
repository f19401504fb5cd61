// The power-up bar: which slots a level unlocks, the click that fires a full
// slot, and the six power-ups: four arm a tool for the next click on the
// board, random removal and shuffle act at once.
#include <string>

#include "board/Level.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/gui/Dim.h"
#include "platform/Random.h"
#include "play/MainGame.h"
#include "play/PowerUpUse.h"
#include "play/effects/Emitter.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

namespace {

TProfile* activeProfile() { return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr; }


// The tool modes of the four tool slots, by slot.
int toggleMode(int current, int mode) { return current == mode ? 0 : mode; }

}  // namespace

int TMainGame::_preparePowerUps() {
    TProfile* p = activeProfile();
    if (!p || !level) return 0;
    p->checkPowerUps();
    for (int i = 0; i < 6; ++i) {
        if (p->powerUpUnlocked[i] != 0) continue;
        level->powerUpId[i] = 0;
        chipTab[i] = nullptr;
    }
    return 0;
}

int TMainGame::_updatePowerUpsOver() {
    overPowerUp = -1;
    if (!mouse || !level) return 0;
    TProfile* p = activeProfile();
    const int h = heroSet(p ? p->hero : 0);
    for (int i = 0; i < 6; ++i) {
        const platform::ImagePtr& img = powerUpImg[h][i][0];
        if (mouse->inRect(180 + 118 * i, 670, platform::imageWidth(img), platform::imageHeight(img))) overPowerUp = i;
    }
    if (mouse->leftPressed != 0 && overPowerUp >= 0 &&
        level->powerUp[overPowerUp] == TLevel::maxPowerUp[overPowerUp])
        useBonus(overPowerUp);
    return 0;
}

int TMainGame::useBonus(int k) {
    // A live power-up emitter swallows the click.
    if (!emittersList.empty()) return 0;
    switch (k) {
    case 0: return useBonus_hammer();
    case 1: return useBonus_bomba();
    case 2: return useBonus_losoweUsun();
    case 3: return useBonus_shuffle();
    case 4: return useBonus_zamienNiektore();
    case 5: return useBonus_VanishColor();
    default: return 0;
    }
}

int TMainGame::useBonus_hammer() {
    tryb = toggleMode(tryb, 1);
    return 0;
}

int TMainGame::useBonus_bomba() {
    tryb = toggleMode(tryb, 3);
    return 0;
}

int TMainGame::useBonus_zamienNiektore() {
    tryb = toggleMode(tryb, 4);
    // A freshly armed tool picks its chips afresh on the next target.
    if (tryb == 4) vanishList = platform::TList<TChip>();
    return 0;
}

int TMainGame::useBonus_VanishColor() {
    tryb = toggleMode(tryb, 2);
    return 0;
}

int TMainGame::useBonus_losoweUsun() {
    TProfile* p = activeProfile();
    if (p && p->hero == 0) globalSnd.playMySound("boiling", 1.0f);
    else globalSnd.playPiorun();
    FireLightning(465, 720, 18);
    bonusUse[2] += 1;
    if (level) level->powerUp[2] = 0;
    countProfileUse(2);
    checkAward(2);
    return 0;
}

int TMainGame::useBonus_shuffle() {
    sendAllToOdpady();
    globalSnd.playMySound("shuffle" + std::to_string(platform::Rand(1, 2)), 1.0f);
    if (level) level->powerUp[3] = 0;
    countProfileUse(3);
    checkAward(3);
    return 0;
}

int TMainGame::ShowPowerUp(int i) {
    if (i >= 0 && i < 6) powerUpShow[i][0] = 1.0f;
    return 0;
}

std::shared_ptr<TDim> TMainGame::getPowerUpDim(int n) {
    static const int kX[6] = {225, 345, 460, 575, 695, 815};
    if (n < 1 || n > 6) return nullptr;
    return createSimpleDim(kX[n - 1], 650);
}
