#include "board/BoardLinks.h"

#include "board/M3Game.h"
#include "play/MainGame.h"

TBoardLinks boardLinks;

TM3Game* levelScreenBoard(TM3Game* fallback) {
    if (mainGame && mainGame->m3Game) return mainGame->m3Game.get();
    return fallback;
}

const std::string& levelScreenState() {
    static const std::string none;
    return mainGame ? mainGame->state : none;
}

bool levelScreenNormal() { return levelScreenState() == "NORMAL"; }
