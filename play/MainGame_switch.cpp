// The whole-board clear and the match-type switch: every chip but the puzzle
// chips falls off as debris; once the debris is gone the board refills, and a
// pending switch takes effect with its captions and a short hold.
#include "board/Chip.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "play/FlyingNapis.h"
#include "play/MainGame.h"
#include "play/TypeButton.h"
#include "play/effects/Odpad.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

namespace {

TProfile* activeProfile() { return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr; }

// The two captions of a match type: its name from the left, the level from
// the right.
void typeCaptions(TMainGame& g, int mt, int delay) {
    const std::string name = mt >= 0 && mt < 3 ? g.txtMatch[mt] : std::string();
    const TProfile* p = activeProfile();
    const std::string levelText = g.txtLevel + std::to_string(p ? p->nrLevelu : 0);
    createFlyingNapis(name, 1, -300, 280, 312, createRGB(0, 255, 255), 1, delay);
    createFlyingNapis(levelText, 0, 1300, 460, 612, createRGB(0, 255, 255), -1, delay);
}

}  // namespace

int TMainGame::ChangeMatchType(int n) {
    StopBlysk();
    changingMatchType = n;
    // The refill applies the new type once the debris is gone, then announces it.
    onDebrisMatchTypeApplied = [] {
        if (mainGame) mainGame->_prepareNapisy2();
    };
    sendAllToOdpady();
    if (level) level->nextChangeTime = static_cast<int>(TLevel::waitForChangeTime);
    int main = -1, spot1 = -1, spot3 = -1;
    const char* name = nullptr;
    switch (n) {
    case 1: main = 0, spot1 = 1, spot3 = 2, name = "SWAP"; break;
    case 2: main = 1, spot1 = 0, spot3 = 2, name = "CHAIN"; break;
    case 3: main = 2, spot1 = 1, spot3 = 0, name = "GROUP"; break;
    default: return 0;
    }
    if (TProfile* p = activeProfile()) p->matchType = name;
    if (typeButton[main]) typeButton[main]->FlyTo(pos2X, pos2Y);
    if (typeButton[spot1]) typeButton[spot1]->FlyTo(pos1X, pos1Y);
    if (typeButton[spot3]) typeButton[spot3]->FlyTo(pos3X, pos3Y);
    return 0;
}

int TMainGame::sendAllToOdpady() {
    // Debris still falling from an earlier clear is finished first, so no
    // chip is lost and no cell stays hidden.
    newOdpady();
    if (!level) return 0;
    int delay = 0;
    for (int r = level->rows - 1; r >= 0; --r) {
        if (r >= static_cast<int>(level->tile.size())) continue;
        const auto& row = level->tile[r];
        for (int c = 0; c < level->cols && c < static_cast<int>(row.size()); ++c) {
            const auto& cell = row[c];
            if (!cell || !cell->chip) {
                delay += 3;
                continue;
            }
            if (cell->chip->cd && cell->chip->cd->puzzleChip != 0) continue;
            if (TOdpadPtr piece = createOdpad(cell, delay)) piece->drawTilesShadow = 0;
            delay += 3;
        }
    }
    return 0;
}

int TMainGame::_prepareNapisy() {
    flyingNapisy = std::make_shared<TFlyingNapisList>();
    const TProfile* p = activeProfile();
    int k = 0;
    if (p && p->matchType == "CHAIN") k = 1;
    else if (p && p->matchType == "GROUP") k = 2;
    typeCaptions(*this, k, 1000);
    dZnakPer = 0;
    znakTime = platform::millisecs() + 1000;
    return 0;
}

int TMainGame::_prepareNapisy2() {
    flyingNapisy = std::make_shared<TFlyingNapisList>();
    typeCaptions(*this, m3Game ? m3Game->matchType : 0, 200);
    const int now = platform::millisecs();
    dZnakPer = 0;
    byloZnak = 0;
    znakPer = 0;
    znakTime = now + 200;
    znakWaitTime = now + 1500;
    setState("WAIT-TRYB");
    return 0;
}
