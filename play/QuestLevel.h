// The screen flow's preparation of a quest level: the active player's current
// level bound to the level screen and put at its start.
#pragma once

#include <string>

// The same level once more, from its start (after a restart or a loss):
// "MAIN-GAME", or, with no level to load, the flow's report of an unanswered
// "RESTART-LEVEL" and the main menu.
std::string restartLevel();

// The level screen with the bound level. A level whose file could not be read
// never opens: the player is told which file is wrong and goes back to the map
// (to the main menu when no player is chosen).
std::string playBoundLevel();
