// The loading screen: it runs the one-time set-up of every screen and manager
// in five parts, loads the music tracks between them, and after each step
// redraws itself with a progress bar; it ends with a short fade from its own
// picture to the main menu's.
//
// Its constructor already reads its pictures, caption, font and the sound
// catalogue's counts, before the language is known and before any graphics
// mode is open, so those always come from the "en" folders.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"

class TLoadingScreen : public TEkran {
public:
    TLoadingScreen();

    platform::ImagePtr back;  // background
    platform::ImagePtr img;   // progress picture: faint in full, solid up to the progress
    platform::ImagePtr logo;  // the game's title, centre handle
    platform::ImagePtr rib;   // the ribbon under it, centre handle
    platform::FontPtr font;
    int p = 0;                // steps taken
    int maxProgress = 0;      // steps expected: sound effects + music tracks + 34
    std::string txt;          // caption at the foot of the screen

    int draw() override;
    int update() override;
    virtual int _drawBack();
    virtual int _drawProgress();
    virtual int PART1();
    virtual int PART2();
    virtual int PART3();
    virtual int PART4();
    virtual int PART5();
    // One more step of the bar, and one frame.
    virtual int progress();
    virtual int drawMe();
    virtual int ShowEnd();
};

// Width of the solid part of the bar: the picture's width times the progress,
// never wider than the picture (the expected total can fall short of the steps
// taken when the catalogue lists fewer than ten music tracks).
float loadingBarWidth(int p, int maxProgress, int pictureWidth);

// Created by the entry; lives for the run.
extern TLoadingScreen* loading;
