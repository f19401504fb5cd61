// The free-play menu and its resume window. Nothing in the game leads to them
// yet: they run when called, but load no layout or picture of their own, so
// the menu waits for a "MENU" button and the window for "resume", "new" or
// "exit" (or Esc) from a layout someone gives them.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"
#include "player/QuestContinue.h"

class TFreePlay : public TEkran {
public:
    platform::ImagePtr img;  // drawn at (100, 50) when there is one
    std::string wynik;       // the result, always ""
    int toExit = 0;

    int setup() override;
    int draw() override;
    int update() override;
    virtual int _drawBack();
    virtual int prepare(TEkran* caller);
    // Fades in, waits for "MENU", fades out. Returns "".
    virtual std::string mainLoop(TEkran* caller);
    virtual int _controlGUI();
};

// The quest-continue window's twin for free play: the same buttons and Esc,
// but it ends in the frame of the choice without fading, asks nothing before
// "new", draws the particles over its widgets and neither fades in nor
// flushes input as it opens.
class TFreePlayContinue : public TQuestContinue {
public:
    int setup() override;
    int draw() override;
    int update() override;
    int prepare(TEkran* caller) override;
    // "RESUME", "NEW", or "" for exit and Esc.
    std::string mainLoop(TEkran* caller) override;
    int goExit() override;
    int goResume() override;
    int goStartNew() override;
};

// Created by the entry; live for the run.
extern TFreePlay* freePlay;
extern TFreePlayContinue* freePlayContinue;
