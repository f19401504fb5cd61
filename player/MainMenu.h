// The main menu: the first full screen of the game and the hub the screen flow
// returns to. Its result is the next state: "NEW-QUEST" (PLAY) or "END" (EXIT
// or Esc); OPTIONS opens the options window over it.
//
// Stand-in until the menus arrive: the house picture, the title with its
// ribbon and the buttons of its layout, without the animated scene, the
// profile line or the quit question.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"

class TMainMenu : public TEkran {
public:
    platform::ImagePtr back[2];  // the house pictures; the loading screen fades into number 0 or 1
    platform::ImagePtr galaz2;   // the branch over the top-left corner
    platform::ImagePtr title;    // per-language title, centre handle
    platform::ImagePtr ribon;    // per-language ribbon, centre handle

    int setup() override;
    int update() override;
    int draw() override;

    // showBegin 1 (the first visit of the run) starts without the fade from black.
    virtual int prepare(int showBegin);
    virtual std::string mainLoop(int showBegin);
    virtual int _controlGUI();
    virtual int _controlKEYBOARD();
    virtual int goPlay();
    virtual int goSettings();
    virtual int goExit();
    virtual int goOut();
};

// Created by the entry; lives for the run.
extern TMainMenu* mainMenu;
