// Two windows on the main menu's PLAY road. The quest-continue window opens
// when the player has a level in progress: "RESUME", "NEW" (confirmed by a
// yes/no question, since a new quest replaces the saved progress) or "" (back).
// The mode window opens for every new quest: "TIMED" or "RELAXED"; it cannot
// be cancelled and reads no keys.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"

class TQuestContinue : public TEkran {
public:
    std::string txtAreYouSure;

    int setup() override;
    int draw() override;
    int update() override;
    virtual int _drawBack();
    virtual int prepare(TEkran* caller);
    virtual std::string mainLoop(TEkran* caller);
    virtual int _controlGUI();
    virtual int _controlKEYBOARD();
    virtual int goExit();
    virtual int goResume();
    virtual int goStartNew();
};

class TModeSelection : public TEkran {
public:
    platform::ImagePtr img;  // the spinning panel, centre handle
    std::string choice;      // "TIMED" or "RELAXED"
    float fade2 = 0;         // how far the panel has appeared
    float dFade2 = 0;

    int setup() override;
    int draw() override;
    int update() override;
    virtual int _drawBack();
    virtual int _drawPanel();
    virtual int _updateState();
    virtual int _updateFade2();
    virtual int prepare();
    virtual std::string mainloop();
};

extern TQuestContinue* questContinue;
extern TModeSelection* modeSelection;
