// The level screen. So far only the fields that the board's cells, levels and
// level files read and write; the screen itself grows on this class.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"

class TLCCaption;
class TLevel;
class TM3Game;
class TTile;

class TMainGame {
public:
    virtual ~TMainGame() = default;

    std::string state;                // the level's state, upper-case ("NORMAL", "WIN", ...)
    std::shared_ptr<TLevel> level;    // the bound level
    std::shared_ptr<TM3Game> m3Game;  // the board, made once by the board set-up
    int levelTime = 0;                // seconds played in the current level
    int changingMatchType = 0;        // pending switch: 0 none, 1 SWAP, 2 CHAIN, 3 GROUP
    int chainBroken = 0;              // a chain broke (read by the tutorial)
    int tileMatched = 0;              // a breakable tile stepped down
    std::vector<std::string> listaCzasow;  // level times of the puzzle pick-ups, as text
    float oznP = 0;                   // pulse phase of the marked cells, 0 to 1
    platform::ImagePtr last2, last3;  // overlays of a tile that just stepped down

    // Points scored at a screen position: added to the level's score.
    virtual int addScore(int x, int y, int points);
    // A coin taken: the coin chip leaves its cell.
    virtual int useCoin(const std::shared_ptr<TTile>& cell);

    // Binds a level to the screen and saves the active profile. So far only
    // the binding and the save; the board's preparation grows here. Returns 0.
    virtual int setLevel(const std::shared_ptr<TLevel>& lvl);
    // Nothing to reset between levels. Returns 0.
    virtual int resetPowerUps();
    std::shared_ptr<TLCCaption> lcCaption;  // the level-complete caption, null when none
};

// The one level screen, created by the program's entry; null before that.
extern TMainGame* mainGame;
