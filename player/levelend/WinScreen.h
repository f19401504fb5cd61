// The summary of a won level, run by the level screen over itself once the
// level's closing animation is over. A frame of bolts opens the panel, the
// summary rows fly in with their values, three stars swing in (each earned one
// with a gold burst) and "OK" continues: the award rules run, the stars shrink,
// the rows fly out and a black cover ends the screen. Preparing it adds the
// level's score and the summary's total cash to the active profile.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "framework/Ekran.h"
#include "framework/gui/Dim.h"
#include "platform/Graphics.h"
#include "platform/List.h"
#include "play/effects/Lightning.h"

class TLevel;

class TWinScreen : public TEkran {
public:
    TWinScreen();

    platform::ImagePtr img;        // the panel, centre handle
    platform::ImagePtr podkladka;  // loaded, not drawn
    int toExit = 0;
    std::string state;             // "SHOW", "WAIT" or "HIDE"; the base's state is not used
    platform::ImagePtr coinImg;    // icon of the ordinary rows
    platform::ImagePtr coinsImg;   // icon of the total row
    platform::ImagePtr cashImg, timeImg, totalCashImg, scoreImg;  // never loaded
    platform::ImagePtr starImg[3][2];  // [place][earned]
    platform::FontPtr titlefont, dataFont, totalFont, smallFont, goldFont;  // font codes 0 to 4
    int endStarsTime = 0;
    int time = 0;
    int showCount = 0;
    std::array<int, 3> starTime{};
    std::array<int, 3> starType{};
    std::array<float, 3> starPer{};
    std::array<float, 3> dStarPer{};
    std::array<int, 3> starBylo{};
    std::array<TDim, 3> starDim{};
    int fireTime = 0;
    int lines = 0;                 // rows of a summary layout never built: always 0
    float moveX = 0;
    platform::ImagePtr goldPanel;   // loaded, not drawn
    platform::ImagePtr zavurPanel;  // loaded, not drawn
    float guiAlpha = 0;
    float dGuiAlpha = 0;
    std::string txtGold, txtScoreBonus, txtTimeBonus, txtGoldTotal, txtScore, txtTime, txtCoinsCollected;
    int addY = -50;
    std::array<float, 4> pRot{};
    std::array<float, 4> pOdl{};
    TDim midDim[2][4];
    std::array<TLightningBoltPtr, 4> midLight{};
    TLightningBoltPtr sideLight[2][4];
    float fade2 = 0;
    float dFade2 = 0;
    int fireTimes = 0;
    float lightPer = 0;
    int collectedPuzzles = 0;
    int addX = 40;
    float ImgOdl = 0;
    float showTime = 0;
    float panelShowTime = 1500;

    int setup() override;
    int draw() override;
    int update() override;
    virtual int _updateGUI();
    virtual int _drawLights();
    virtual int _drawBack();
    virtual int _drawData();
    virtual int _drawStars();
    virtual int _drawFade2();
    virtual int _updateBack();
    virtual int _update_STATE_Show();
    virtual int _update_STATE_Hide();
    virtual int _updateState();
    virtual int _updateEfekt();
    virtual int _updateFade2();
    virtual int getTimeBonus();
    virtual int getTotalScore();
    virtual int _prepareSelf();
    virtual int _prepareRelaxedMode();
    virtual int _prepareTimedMode();
    virtual int _prepareSummary();
    virtual int _prepareEfekty();
    virtual int _prepareReady();
    virtual int prepare();
    // Runs the screen until its black cover is complete; always "".
    virtual std::string mainLoop();
    virtual int goContinue();
};

// The summary's values of a won level (32-bit float factors, truncated).
struct TWinSummary {
    int scoreBonus = 0;
    int timeBonus = 0;  // timed mode only
    int total = 0;
};
TWinSummary winSummary(const TLevel& level, bool timed);

// The award rules run when the player continues, in their order, each given
// the screen to draw behind its pop-up. Unset until the awards exist.
extern std::function<void(TEkran* behind)> winAwardRules;

// Created by the entry; lives for the run.
extern TWinScreen* winScreen;
