// A level run on the level screen without the win and lose screens: they only
// count, the lose screen sends the player to the main menu; the effect lists
// are fresh and the board is linked to them, as in the game.
#pragma once

#include <memory>
#include <string>

#include "play/FlyingNapis.h"
#include "play/MainGame.h"
#include "play/effects/BoardEffects.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/Odpad.h"
#include "play/effects/Particle.h"

namespace playtest {

inline void countedLevelRun(int& wins, int& losses) {
    levelScreenLinks = TLevelScreenLinks();
    levelScreenLinks.winScreen = [&wins] { ++wins; };
    levelScreenLinks.loseScreen = [&losses] {
        ++losses;
        return std::string("MAIN-MENU");
    };
    particlesList = std::make_shared<platform::TList<TParticle>>();
    odpady = std::make_shared<TOdpadList>();
    flyingTiles = std::make_shared<TFlyingTileList>();
    flyingNapisy = std::make_shared<TFlyingNapisList>();
    linkBoardEffects();
}

}  // namespace playtest
