// The awards screen of the main menu: every award of the list of the active
// player's hero, in two columns of ten, bright when owned and faint when not,
// over its own background; OK fades it out and leads back to the main menu.
// Its fonts and its second text also serve the award pop-up.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"

class TAward;

class TAwardsScreen : public TEkran {
public:
    platform::ImagePtr back;   // gfx/gui/awards/back.jpg
    platform::FontPtr font1;   // 32 px: the title and the award titles
    platform::FontPtr font2;   // 20 px: the award descriptions
    platform::FontPtr font3;   // 72 px: the pop-up's heading and award title
    platform::FontPtr font4;   // 32 px: the pop-up's description
    platform::ImagePtr popUpPanel;  // gfx/gui/awards/popUp.png: the pop-up's backing, handle at its centre
    std::string txtTitle;          // line 1 of txt/<lang>/awardsScreen.txt
    std::string txtAwardReceived;  // line 2: the pop-up's heading

    // Texts, the award lists, the background, the fonts and the layout (with
    // the "OK" widget). Run once at load time, before the profiles are read.
    int setup() override;
    int draw() override;
    int update() override;
    virtual int _drawBack();
    // One award centred on x with its title's top at y.
    virtual int _drawAward(const TAward& award, int x, int y);
    virtual int _drawAwards();
    virtual int prepare();
    // Runs until the screen has faded to black after OK; "MAIN-MENU".
    virtual std::string mainloop();
    virtual int goExit();
};

// Created by the entry; lives for the run.
extern TAwardsScreen* awardsScreen;
