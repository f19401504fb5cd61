// The level screen. So far only the fields that the board's cells, levels and
// level files read and write; the screen itself grows on this class.
#pragma once

#include <memory>
#include <string>

class TLevel;
class TM3Game;

class TMainGame {
public:
    virtual ~TMainGame() = default;

    std::string state;                // the level's state, upper-case ("NORMAL", "WIN", ...)
    std::shared_ptr<TLevel> level;    // the bound level
    std::shared_ptr<TM3Game> m3Game;  // the board, made once by the board set-up
    int levelTime = 0;                // seconds played in the current level

    // Binds a level to the screen and saves the active profile. So far only
    // the binding and the save; the board's preparation grows here. Returns 0.
    virtual int setLevel(const std::shared_ptr<TLevel>& lvl);
    // Nothing to reset between levels. Returns 0.
    virtual int resetPowerUps();
};

// The one level screen, created by the program's entry; null before that.
extern TMainGame* mainGame;
