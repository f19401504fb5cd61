// The quest's steps after the park's PLAY: a story scene once the park has
// reached its next stage, the level picker when additional levels have just
// been unlocked, else the next level (or the map when the stage is over).
#pragma once

#include <string>

// The next state after the park: "STORY", "SHOW-STAGE", "MAIN-GAME" or "MAPA".
std::string checkWhereToGoFromPark();
// Saves the player, moves to the next level of the stage ("MAIN-GAME"), or to
// the first level of the next stage, or past the last stage to a level short
// of three stars ("MAPA"); the level is loaded and bound to the level screen.
std::string questPrepareNextLevel();
