// The level screen. So far only the fields that the board's cells, levels and
// level files read and write; the screen itself grows on this class.
#pragma once

#include <memory>
#include <string>

class TLCCaption;
class TLevel;
class TM3Game;

class TMainGame {
public:
    virtual ~TMainGame() = default;

    std::string state;                // the level's state, upper-case ("NORMAL", "WIN", ...)
    std::shared_ptr<TLevel> level;    // the bound level
    std::shared_ptr<TM3Game> m3Game;  // the board, made once by the board set-up
    int levelTime = 0;                // seconds played in the current level
    std::shared_ptr<TLCCaption> lcCaption;  // the level-complete caption, null when none
};

// The one level screen, created by the program's entry; null before that.
extern TMainGame* mainGame;
