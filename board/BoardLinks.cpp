/*
 * Thin wrappers over the links in boardLinks; each gives a harmless result when its link is unset.
 */
#include "board/BoardLinks.h"

TBoardLinks boardLinks;

void boardParticle(int n, float x1, float y1, float x2, float y2, float mx, float my,
                   const std::shared_ptr<TRGB>& colour, float startA, float endA, float startS, float endS,
                   float startR, float endR, int blend, int delay, int life) {
    if (!boardLinks.particle) return;
    boardLinks.particle(TBoardParticle{n, x1, y1, x2, y2, mx, my, colour, startA, endA, startS, endS, startR, endR,
                                       blend, delay, life});
}

TM3Game* levelScreenBoard(TM3Game* fallback) {
    // A link that is set but returns null also falls back, so the caller gets the screen's board
    // when there is one.
    TM3Game* screen = boardLinks.levelBoard ? boardLinks.levelBoard() : nullptr;
    return screen ? screen : fallback;
}

std::string levelScreenState() { return boardLinks.levelState ? boardLinks.levelState() : std::string(); }

// The comparison is exact, so the empty state given without a level screen counts as not normal.
bool levelScreenNormal() { return levelScreenState() == "NORMAL"; }
