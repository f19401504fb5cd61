#include "play/MainGame.h"

#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"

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
