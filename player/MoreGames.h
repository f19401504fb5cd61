// The more-games screen: other games as a carousel of pictures over a full
// background, read from data/MORE_GAMES.dat at every visit:
//
//   games {
//   	i = 2
//   	game1 {
//   		gfx = "gfx/gui/more/game1.png"
//   		id = 1
//   		url = "https://example.org/games/one"
//   	}
//   	game2 { ... }
//   }
//
// The game in focus stands at the left at full size, the following ones
// shrink to its right; PREV and NEXT (or Right and Left held) slide the row by
// one game with an eased move, and a click on the game in focus opens its
// address in the web browser. The row stops at the first and the last game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/Gui.h"
#include "platform/Graphics.h"

// One slot of the carousel; an empty slot has no picture.
class TGameCom {
public:
    virtual ~TGameCom() = default;
    int id = 0;
    platform::ImagePtr img;
    float x = 0;  // resting centre x
    float s = 0;  // resting scale
    float a = 0;  // resting alpha
    std::string url;
    virtual int update() { return 0; }
};
using TGameComPtr = std::shared_ptr<TGameCom>;

class TMoreGames {
public:
    // More games than this in the list file are not read: a damaged count
    // must not make a visit load without end.
    static constexpr int kMostGames = 100;

    virtual ~TMoreGames() = default;

    TGuiPtr gui;
    float fade = 0;   // black cover, 1 black
    float dFade = 0;
    platform::ImagePtr back;
    std::vector<TGameComPtr> games;  // 2n + 4 slots: n + 2 empty ones, the games, two empty ones
    int ind = 0;                     // the focus slot, n + 2
    float p = 0;                     // the running move: towards -1 (next game) or +1 (previous)
    float dP = 0;
    TGameComPtr over;                // the focus game under the pointer, or none
    int _yy = 340;                   // the row's centre line
    platform::ImagePtr readImg[2];   // the label under every game, and its highlight

    // Loads the background, the list, the pictures, the layout and the
    // labels. Without the background it stops at once and keeps what an
    // earlier visit left (nothing on a first visit).
    virtual int setup();
    // Resting places relative to the focus slot.
    virtual int createTabs();
    virtual int _drawBack();
    // Offsets of slot i for the running move, eased by sin(|p| x 90 degrees).
    virtual float getS(int i);
    virtual float getA(int i);
    virtual float getAX(int i);
    virtual int _drawGames();
    virtual int _drawGui();
    virtual int _drawFade();
    virtual int draw();
    virtual int moveAllLeft();
    virtual int moveAllRight();
    virtual int check();
    virtual int _updateGames();
    virtual int _updateGui();
    virtual int _updateFade();
    virtual int update();
    virtual int prepare();
    // One visit; always "MAIN-MENU".
    virtual std::string mainLoop();
    // Towards the next game (the row slides left).
    virtual int _prev();
    // Towards the previous game.
    virtual int _next();

    // The slot at i, or none outside the row.
    TGameComPtr slot(int i) const;
    // 1 when slot i holds a picture.
    int filled(int i) const;
};

// Created by the entry; lives for the run.
extern TMoreGames* moreGames;
