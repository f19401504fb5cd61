// The end-of-game roll: the credits screen's twin for the end of the campaign,
// in larger type (bluehigh.ttf at 26, 42 and 60 pixels) and with nothing behind
// its picture but the cleared screen. It is set up at loading and kept; no
// state of the screen flow shows it yet, so whatever ends the campaign calls
// its mainLoop.
#pragma once

#include "player/Credits.h"

class TEndOfGame : public TCredits {
public:
    int setup() override;
    // The picture alone.
    int _drawBack() override;
};

// Created by the entry; lives for the run.
extern TEndOfGame* endOfGame;
