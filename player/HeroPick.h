// The hero pick: a modal window over the main menu that asks, when a new quest
// starts, whether the story follows the girl or the boy. It fades in, waits for
// a click on a hero's button ("her", "his") or name, fades out and gives 0 for
// the girl or 1 for the boy. No choice, no way out.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"

class THeroPick : public TEkran {
public:
    platform::ImagePtr back;        // the panel, centre handle, drawn at (512, 384)
    platform::FontPtr titleFont;    // title and both names
    std::string txtTitle;           // lines 1..3 of txt/<lang>/heroPick.txt
    std::string txtHer;
    std::string txtHim;
    int overHero = -1;  // hero under the pointer this frame: 0 none, 1 girl, 2 boy
    int wyn = 0;        // 1 boy, 0 girl

    int setup() override;
    int draw() override;
    int update() override;
    virtual int _drawBack();
    virtual int _drawPanel();
    virtual int _drawHeroes();
    virtual int _updateOverText();
    virtual int prepare();
    // Blocks until a hero is chosen and the window has faded out; returns wyn.
    virtual int mainLoop();
    virtual int goHim();
    virtual int goHer();
};

// Created by the entry; lives for the run.
extern THeroPick* heroPick;

// The hero of the quest being started (0 girl, 1 boy), chosen before its
// profile is made: the new quest's profile keeps it as its hero, and the
// opening story reads it for its pictures.
extern int questHero;
