#include "play/MainGame.h"

#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

TMainGame* mainGame = nullptr;

int TMainGame::addScore(int, int, int points) {
    if (level) level->score += points;
    return 0;
}

int TMainGame::useCoin(const std::shared_ptr<TTile>& cell) {
    if (cell && cell->chip) cell->chip->DeleteMe();
    if (m3Game) m3Game->overTile = nullptr;
    return 0;
}

int TMainGame::setLevel(const std::shared_ptr<TLevel>& lvl) {
    level = lvl;
    if (profileManager && profileManager->profile) profileManager->profile->save();
    return 0;
}

int TMainGame::resetPowerUps() { return 0; }
