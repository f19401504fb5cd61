#include "play/MainGame.h"

#include "board/Level.h"
#include "board/M3Game.h"
#include "board/M3Para.h"
#include "board/Tile.h"
#include "play/EffectLinks.h"
#include "play/StarEffect.h"
#include "play/TypeButton.h"
#include "play/effects/BoardEffects.h"
#include "play/effects/FireWork.h"
#include "platform/Numbers.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

TMainGame* mainGame = nullptr;
TEffectLinks effectLinks{[](float x, float y) { createFireWorksBlast_Gold(x, y); }};

TMainGame::TMainGame() { linkBoardToLevelScreen(); }

TMainGame::~TMainGame() = default;

int TMainGame::setup() {
    _setupGUI();
    _setupGame();
    _setupTexts();
    // The timing overlay needs only some small font: the drawing layer's own.
    systemFont = platform::loadFont("", 12);
    return 0;
}

int TMainGame::addScore(int, int, int points) {
    if (!level) return 0;
    level->score = addClamped(level->score, points);
    if (level->stars == 3) return 0;
    // A star an effect is still carrying to the panel counts as won.
    int n = level->stars;
    starEffectsList.forEach([&n](const TStarEffectPtr& e) {
        if (e->adding > n) n = e->adding;
    });
    // A level the catalogue does not know has no thresholds: no star.
    if (!actLd) return 0;
    int threshold = 0;
    float fx = 750;
    switch (n) {
    case 0: threshold = actLd->score1; break;
    case 1: threshold = actLd->score2; break;
    case 2:
        threshold = actLd->score3;
        fx = 823;
        break;
    default: return 0;
    }
    if (level->score > threshold) {
        level->stars = n + 1;
        starsA = 0;
        if (effectLinks.goldFireworks) effectLinks.goldFireworks(fx, 20);
    }
    return 0;
}

int TMainGame::setLevel(const std::shared_ptr<TLevel>& lvl) {
    // Before the level changes: a puzzle still in flight counts for its own.
    _bindEffectLists();
    level = lvl;
    if (m3Game) {
        m3Game->setLevel(lvl);
        m3Game->pickedTile = nullptr;
        const bool timed = profileManager && profileManager->profile && profileManager->profile->gameMode == "TIMED";
        if (lvl) {
            m3Game->setLevelPosition(timed ? 512.0f : 534.0f, 386.0f);
            m3Game->_updateTiles();
        }
    }
    // No player, nothing to save: the level is still bound.
    if (profileManager && profileManager->profile) profileManager->profile->save();
    for (auto& k : chipTab) k = nullptr;
    if (!lvl) return 0;
    int k = 0;
    lvl->availableChips.forEach([&](const TChipDataPtr& kind) {
        if (k >= 6) return false;
        chipTab[k] = kind;
        lvl->powerUpId[k] = kind ? kind->id : 0;
        ++k;
        return true;
    });
    return 0;
}

int TMainGame::resetPowerUps() { return 0; }
