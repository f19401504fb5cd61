// The road to a level while the world map is not in the game: the flow's
// "MAPA" goes straight to the player's current quest level (the first level
// of the quest for a new one). The map replaces this when it joins the flow.
#pragma once

#include <string>

// Binds the active player's current quest level to the level screen and puts
// it at its start; "MAIN-GAME", or, with no level to load, the flow's report
// of an unanswered "MAPA" and the main menu.
std::string levelStandIn();
// The same level once more, from its start (after a restart or a loss).
std::string restartLevel();
