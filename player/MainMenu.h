// The main menu: the first full screen of the game and the hub the screen flow
// returns to. Its result is the next state: "NEW-QUEST" or "RESUME-QUEST"
// (PLAY, through the quest-continue, mode and hero windows), "AWARDS",
// "MORE-GAMES" or "END" (EXIT or Esc, after a yes/no question). OPTIONS opens
// the options window over it; the hero figure or the profile line opens the
// profile manager.
//
// Behind the buttons runs an animated scene: the house, pulsing windows and
// light, glowing water with drops, a cauldron's sparkles, chimney smoke,
// falling feathers, the title that flies in on the first visit of a run, the
// captions of the hovered button, and the player's hero with the profile line.
// The windows over the menu draw it and keep it moving (_updateFromOtherScreen).
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "play/effects/Particle.h"
#include "platform/Graphics.h"

class TMainMenu : public TEkran {
public:
    platform::ImagePtr panelik;
    platform::ImagePtr back[2];  // the house before and after the park is rebuilt
    platform::ImagePtr title;    // per-language, centre handle
    platform::ImagePtr water;    // centre handle
    platform::ImagePtr leaves;
    platform::ImagePtr przykrywka;  // covers the foot of the chimney smoke
    platform::ImagePtr galaz;       // top-right branch
    platform::ImagePtr galaz2;      // top-left branch
    platform::ImagePtr okna[3];
    int oknoX[3] = {330, 723, 539};
    int oknoY[3] = {439, 372, 221};
    platform::ImagePtr heroImg;  // the active player's figure, or none
    platform::ImagePtr ribon;    // per-language, centre handle
    platform::ImagePtr greenLight;
    platform::ImagePtr pin;
    int hAdX = 0;
    int overHero = 0;
    std::string txtAreYouSure;
    float oknoA[4] = {0, 0, 0, 0};   // 0-2 the windows, 3 the green light
    float dOknoA[4] = {0, 0, 0, 0};
    platform::FontPtr font1, font2, font3, font4;
    float heroA = 0;
    TParticleListPtr smokeParts;
    std::string txtPlayers, txtAwards, txtSettings, txtPlay;
    std::string txtProfileText, txtProfile1, txtProfile2;
    float waterA = 0, dWaterA = 0;
    float addA = 0;  // glow of the captions, again from 0 on every entry
    unsigned ownStep = 0;  // systemStepCount as of the menu's own last update
    int waterTime = 0, titleTime = 0, kociolTime = 0, dymTime = 0;
    int showMeTheBegining = 0;
    float beginPer = 0;
    float dBeginPer = 0;

    TMainMenu();

    int setup() override;
    int update() override;
    int draw() override;

    virtual int _drawBack();
    virtual int _drawFeathers();
    virtual int _drawWater();
    virtual int _drawOkna();
    virtual int _drawPrzykrywka();
    virtual int _drawLogo();
    virtual int _drawTitleText(const std::string& text, int x, int y, float body, float glow);
    virtual int _drawTitles();
    virtual int _drawProfile();
    virtual int _drawHero();
    virtual int _updateEnviroment();
    virtual int _updateFromOtherScreen();
    virtual int _updateBegining();
    virtual int _updateHero();

    virtual int _prepareProfileManagerButton();
    virtual int _prepareSelf();
    // showBegin 1 (the first visit of the run) plays the opening show instead
    // of the fade from black.
    virtual int prepare(int showBegin);
    virtual std::string mainLoop(int showBegin);
    virtual int _controlKEYBOARD();
    virtual int _controlGUI();
    virtual int goProfileManager();
    virtual int goPlay();
    virtual int goAwards();
    virtual int goSettings();
    virtual int goExit();
    virtual int goOut();
    virtual int goMore();
    // The free-play menu over this one; nothing leads here yet.
    virtual int goFreePlay();
};

// Created by the entry; lives for the run.
extern TMainMenu* mainMenu;

// The pulse of the scene's lights: v moves toward d (0 or 1) at k per unit of
// delta, and d flips in the step that reaches it, so a pulse never rests.
void pulseStep(float& v, float& d, float k, float dt);
