// The board in play of tests/board/PlayFixture.h with the real level screen
// behind the board's links.
#pragma once

#include "../board/PlayFixture.h"
#include "play/MainGame.h"
#include "play/effects/BoardEffects.h"

inline void linkScreen(TMainGame& screen) {
    mainGame = &screen;
    linkBoardToLevelScreen();
}
inline void unlinkScreen(TMainGame&) { mainGame = nullptr; }

namespace boardtest {
using LevelPlayFixture = BoardPlayFixture<TMainGame>;
}  // namespace boardtest
