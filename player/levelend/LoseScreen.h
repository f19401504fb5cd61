// The panel over a lost level: one line of text and two buttons over the
// frozen, dimmed level screen. Its loop returns "RESTART" or "MAIN-MENU".
// Clicks count from the first frame until the panel has faded out, so a later
// click on the other button changes the answer; "MAINMENU" wins within a frame.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"

class TLoseScreen : public TEkran {
public:
    TLoseScreen();

    platform::ImagePtr img;  // the panel, centre handle
    int toExit = 0;
    std::string wynik;       // the answer so far; the base's wynik is not used
    std::string txtInfo;     // the panel's message
    platform::FontPtr font;

    int setup() override;
    int draw() override;
    int update() override;
    virtual int _drawBack();
    virtual int _updateBack();
    virtual int prepare();
    virtual std::string mainLoop();
    virtual int goMAIN_MENU();
    virtual int goRESTART();
};

// Created by the entry; lives for the run.
extern TLoseScreen* loseScreen;
