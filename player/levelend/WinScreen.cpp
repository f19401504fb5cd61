/*
 * Runs the summary screen of a won level over the level's own screen. prepare() resets the stars,
 * state and input in _prepareSelf, builds the flying rows and credits the profile in
 * _prepareSummary, and lays out the bolts and starts the panel clock in _prepareEfekty. mainLoop
 * then updates and draws every frame. The state moves from "SHOW" to "WAIT"; an "OK" click while
 * waiting runs goContinue, which sets "HIDE", and the loop ends once fade2 and dFade2 are both 1.
 * The rows live in the global winTexts list, and TWinText reads the global winScreen for its fonts
 * and addY.
 */
#include "player/levelend/WinScreen.h"

#include "board/Level.h"
#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "framework/gui/GuiObject.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Numbers.h"
#include "play/MainGame.h"
#include "play/effects/Caption.h"
#include "play/effects/Emitter.h"
#include "play/effects/FireWork.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/levelend/WinText.h"
#include "player/profile/Profile.h"

TWinScreen* winScreen = nullptr;
std::function<void(TEkran* behind)> winAwardRules;

// Worked example: score 12345 gives 12345 × 0.0012 = 14.8, so a scoreBonus of 14. In timed mode,
// czas 255 gives 25.5, so a timeBonus of 25. The total is 14 + cash + 25 + coins, each step joined
// through addClamped.
TWinSummary winSummary(const TLevel& level, bool timed) {
    TWinSummary s;
    s.scoreBonus = truncToInt(static_cast<float>(level.score) * 0.0012f);
    // In relaxed mode timeBonus keeps its default 0, so it adds nothing to the total.
    if (timed) s.timeBonus = truncToInt(static_cast<float>(level.czas) * 0.1f);
    int total = addClamped(s.scoreBonus, level.cashCollected);
    total = addClamped(total, s.timeBonus);
    s.total = addClamped(total, level.coinsCollected);
    return s;
}

TWinScreen::TWinScreen() { id = "WinScreen"; }

// Each star image is named by place and earned flag, so star1_0 is the right place unearned. Every
// star image gets a centre handle, so it draws, rotates and scales around its starDim point.
int TWinScreen::setup() {
    auto table = loadTxtFile(bdir + "txt/winScreen.txt");
    txtGold = readTxtData(table, 3);
    txtScoreBonus = readTxtData(table, 4);
    txtTimeBonus = readTxtData(table, 5);
    txtGoldTotal = readTxtData(table, 6);
    txtScore = readTxtData(table, 7);
    txtTime = readTxtData(table, 8);
    txtCoinsCollected = readTxtData(table, 9);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            const std::string path =
                bdir + "gfx/gui/winScreen/star" + std::to_string(i) + "_" + std::to_string(j) + ".png";
            starImg[i][j] = platform::loadImage(path);
            platform::midHandle(starImg[i][j]);
        }
    }
    // The left and right stars rest at y 250 and the middle one at 235, higher up; _drawStars adds
    // addY to each.
    starDim[0].x = 408;
    starDim[0].y = 250;
    starDim[1].x = 616;
    starDim[1].y = 250;
    starDim[2].x = 512;
    starDim[2].y = 235;
    const std::string zavur = bdir + "gfx/fonts/Zavur.ttf";
    // The order matters: titlefont, dataFont, totalFont, smallFont and goldFont are font codes 0
    // to 4 in TWinText::draw.
    titlefont = FMLoadImageFont(zavur, 30);
    dataFont = FMLoadImageFont(zavur, 20);
    totalFont = FMLoadImageFont(zavur, 26);
    smallFont = FMLoadImageFont(zavur, 14);
    goldFont = FMLoadImageFont(zavur, 36);
    podkladka = platform::loadImage(bdir + "gfx/gui/winscreen/podkladka.png");
    goldPanel = platform::loadImage(bdir + "gfx/gui/winScreen/gold.png");
    zavurPanel = platform::loadImage(bdir + "gfx/gui/winScreen/zavur.png");
    coinImg = platform::loadImage(bdir + "gfx/gui/winScreen/coin.png");
    coinsImg = platform::loadImage(bdir + "gfx/gui/winScreen/coins.png");
    for (auto* im : {&goldPanel, &zavurPanel, &coinImg, &coinsImg}) platform::midHandle(*im);
    Gui = loadGui(bdir + "gfx/gui/winScreen/winScreen.gui");
    img = platform::loadImage(bdir + "gfx/gui/winScreen/panel.png");
    moveX = 40;
    platform::midHandle(img);
    return 0;
}

int TWinScreen::getTimeBonus() { return mainGame && mainGame->level ? mainGame->level->czas * 5 : 0; }

int TWinScreen::getTotalScore() { return mainGame && mainGame->level ? mainGame->level->score : 0; }

// The stars start swinging in 2000, 2300 and 2600 ms from now, in the order left, right, middle.
// starBylo is cleared so each earned star can burst again.
int TWinScreen::_prepareSelf() {
    const int now = platform::millisecs();
    for (int i = 0; i < 3; ++i) {
        starTime[i] = now + 2000 + 300 * i;
        starPer[i] = 0;
        dStarPer[i] = 1;
        starBylo[i] = 0;
    }
    // Without a game or level the value is -1 and falls to the default case, which leaves starType
    // as it was.
    const int stars = mainGame && mainGame->level ? mainGame->level->stars : -1;
    // One star earns the left place, two the left and right, three the middle too.
    switch (stars) {
        case 0: starType = {0, 0, 0}; break;
        case 1: starType = {1, 0, 0}; break;
        case 2: starType = {1, 1, 0}; break;
        case 3: starType = {1, 1, 1}; break;
        default: break;
    }
    if (mainGame) mainGame->StopBlysk();
    toExit = 0;
    fSpeed = 0.025f;
    aSpeed = 0.1f;
    STANDARD_DATA();
    state = "SHOW";
    fade2 = 0;
    dFade2 = 0;
    showCount = 0;
    platform::flushMouse();
    platform::flushKeys();
    if (mouse) mouse->clear();
    fireTime = now;
    endStarsTime = now + 3000;
    return 0;
}

namespace {

// label points at one of the screen's txt strings. y is the rest row and delay the ms before the
// item flies. total selects the gold font, font code 4 and coinsImg.
struct Row {
    const std::string* label;
    int value;
    int y;
    int delay;
    bool total;
};

}  // namespace

// Labels end at one right edge, values start at one left edge; the total
// row is measured and drawn in the big gold font.
static void buildRows(TWinScreen& ws, const Row* rows, int count) {
    // A fresh list replaces the last summary's items, so rows never pile up across wins.
    winTexts = std::make_shared<platform::TList<TWinText>>();
    platform::setFont(ws.titlefont);
    for (int i = 0; i < count; ++i) {
        const Row& r = rows[i];
        // The font is never set back, but the total row is last in both layouts.
        if (r.total) platform::setFont(ws.goldFont);
        // Labels are right-aligned to addX + 580. With addX 40, a 200-pixel label starts at x 420.
        const int x = ws.addX + 580 - platform::textWidth(*r.label);
        winTexts->addLast(CreateWinText(*r.label, r.total ? 4 : 0, x, r.y, r.delay, r.total ? ws.coinsImg : ws.coinImg));
    }
    // Values go in a second pass, left-aligned at addX + 600, each with its label's delay, so a
    // label and its value fly together.
    for (int i = 0; i < count; ++i) {
        const Row& r = rows[i];
        winTexts->addLast(CreateWinText2(std::to_string(r.value), r.total ? 4 : 0, ws.addX + 600, r.y, r.delay));
    }
}

// The rows of a mode's summary, then the profile's score and cash.
static int prepareMode(TWinScreen& ws, bool timed) {
    // With no level there are no rows and the profile is left unchanged.
    if (!mainGame || !mainGame->level) return 0;
    const TLevel& level = *mainGame->level;
    const TWinSummary s = winSummary(level, timed);
    if (timed) {
        const Row rows[] = {{&ws.txtGold, level.cashCollected, 320, 1500, false},
                            {&ws.txtCoinsCollected, level.coinsCollected, 365, 2000, false},
                            {&ws.txtTimeBonus, s.timeBonus, 415, 2500, false},
                            {&ws.txtScoreBonus, s.scoreBonus, 460, 3000, false},
                            {&ws.txtGoldTotal, s.total, 510, 4000, true}};
        buildRows(ws, rows, 5);
    } else {
        const Row rows[] = {{&ws.txtGold, level.cashCollected, 330, 1500, false},
                            {&ws.txtCoinsCollected, level.coinsCollected, 390, 2000, false},
                            {&ws.txtScoreBonus, s.scoreBonus, 450, 2500, false},
                            {&ws.txtGoldTotal, s.total, 510, 3500, true}};
        buildRows(ws, rows, 4);
    }
    // The profile is credited when the screen is prepared, not when the player presses OK.
    if (TProfile* p = profileManager ? profileManager->profile.get() : nullptr) {
        p->score = addClamped(p->score, level.score);
        p->allCash = addClamped(p->allCash, s.total);
    }
    return 0;
}

int TWinScreen::_prepareRelaxedMode() { return prepareMode(*this, false); }

int TWinScreen::_prepareTimedMode() { return prepareMode(*this, true); }

int TWinScreen::_prepareSummary() {
    lines = 0;
    TProfile* p = profileManager ? profileManager->profile.get() : nullptr;
    if (!p) return 0;
    // Only the two known modes earn: a profile with any other mode (an old or
    // hand-edited file) gets no rows and nothing added.
    if (p->gameMode == "RELAXED") _prepareRelaxedMode();
    else if (p->gameMode == "TIMED") _prepareTimedMode();
    return 0;
}

// Jumps straight to waiting, with fade, alpha and the GUI all full.
int TWinScreen::_prepareReady() {
    showCount = lines;
    alpha = 1;
    state = "WAIT";
    fade = 1;
    fSpeed = 0.0001f;
    guiAlpha = 1;
    dGuiAlpha = 1;
    fireTimes = 0;
    return 0;
}

// _prepareEfekty must run after the rows are built and last of all, because it sets showTime, the
// clock that update measures the opening against.
int TWinScreen::prepare() {
    clearParticles();
    TFireWork::fireworksList().clear();
    _prepareSelf();
    _prepareSummary();
    _prepareEfekty();
    globalSnd.playMySound("zip", 1.0f);
    return 0;
}

// dFade is set to 1 just above, so the check waits only for fade to reach 1 (the clamp makes it
// exactly 1). Then the chain waits for alpha and guiAlpha in turn before OK is accepted.
int TWinScreen::_update_STATE_Show() {
    dFade = 1;
    if (fade == 1 && dFade == 1) {
        dAlpha = 1;
        if (alpha == 1) {
            dGuiAlpha = 1;
            if (guiAlpha == 1) {
                time = platform::millisecs() + 500;
                showCount = 0;
                state = "WAIT";
            }
        }
    }
    return 0;
}

// This is the opening in reverse: the GUI fades first, then alpha. Only then does the black cover
// get its target of 1, and that ends mainLoop.
int TWinScreen::_update_STATE_Hide() {
    dGuiAlpha = 0;
    if (guiAlpha == 0) {
        dAlpha = 0;
        if (alpha == 0 && dAlpha == 0) dFade2 = 1;
    }
    return 0;
}

int TWinScreen::_updateState() {
    if (state == "SHOW") _update_STATE_Show();
    else if (state == "HIDE") _update_STATE_Hide();
    if (Gui) Gui->setGuiAlpha(alpha);
    return 0;
}

int TWinScreen::_updateBack() {
    if (mainGame) mainGame->_updateFromOtherScreen();
    return 0;
}

// Every widget's alpha and target are forced to the shared guiAlpha each frame, so the widgets
// fade as one. Null entries are skipped.
int TWinScreen::_updateGUI() {
    guiAlpha = approachValue(guiAlpha, dGuiAlpha, 0.05f, delta);
    if (!Gui) return 0;
    for (const auto& w : Gui->_listaObiektow) {
        if (!w) continue;
        w->_alpha = guiAlpha;
        w->_dAlpha = guiAlpha;
    }
    Gui->update();
    return 0;
}

int TWinScreen::update() {
    // The opening runs on the clock: fade rises evenly to 1 over panelShowTime.
    float f = 1.0f - (showTime - static_cast<float>(platform::millisecs())) / panelShowTime;
    fade = f < 0 ? 0 : (f > 1 ? 1 : f);
    // State runs before the effects, and the level behind is updated each frame so it keeps
    // running under the panel.
    _updateSystem(0);
    _updateState();
    _updateBack();
    _updateEfekt();
    _updateAlpha();
    _updateFade2();
    _updateFireWorks();
    _updateFlyingTiles();
    _updateGUI();
    TWinText::updateAll();
    return 0;
}

// The level is drawn first as the backdrop, then the bolts. The panel appears from fade 0.5, with
// its alpha mapped from 0.5–1 to 0–1 (fade 0.75 gives 0.5). It is centred at y 350 because addY is
// −50.
int TWinScreen::_drawBack() {
    if (mainGame) mainGame->draw();
    _drawLights();
    if (fade >= 0.5f) {
        platform::setColor(255, 255, 255);
        platform::setBlend(platform::Blend::Alpha);
        platform::setAlpha((fade - 0.5f) / 0.5f);
        platform::setScale(1, 1);
        platform::setRotation(0);
        platform::drawImage(img, 512, static_cast<float>(400 + addY));
    }
    platform::setRotation(0);
    platform::setBlend(platform::Blend::Alpha);
    return 0;
}

int TWinScreen::_drawData() { return TWinText::drawAll(); }

// The order is the layering: backdrop, GUI, rows, stars, fireworks, particles, caption, then the
// black cover over all of it and the mouse on top.
int TWinScreen::draw() {
    _drawBack();
    _drawGui();
    _drawData();
    _drawStars();
    _drawFireWorks();
    _drawParticles();
    if (mainGame && mainGame->lcCaption) mainGame->lcCaption->draw();
    // Emitters and particles advance here, in draw, not in update.
    _updateEmitters();
    _updateParticles();
    _drawFade2();
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(1);
    platform::setRotation(0);
    platform::setScale(1, 1);
    _drawMouse();
    return 0;
}

// The award rules run first, while the summary is still shown behind their pop-ups. Star targets
// of 0 shrink the stars, and a dPer of 0 flies every row back out.
int TWinScreen::goContinue() {
    if (winAwardRules) winAwardRules(this);
    dStarPer = {0, 0, 0};
    state = "HIDE";
    if (mainGame && mainGame->lcCaption) mainGame->lcCaption->state = 4;
    if (winTexts) {
        winTexts->forEach([](const TWinTextPtr& t) {
            if (t) t->dPer = 0;
            return true;
        });
    }
    return 0;
}

std::string TWinScreen::mainLoop() {
    prepare();
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        // OK counts only in "WAIT", so clicks during the opening, and repeated clicks after hiding
        // has begun, are ignored.
        if (Gui && Gui->clickedItem("OK") && state == "WAIT") goContinue();
    } while (!(fade2 == 1 && dFade2 == 1));
    if (mainGame) {
        mainGame->fade = 1;
        mainGame->dFade = 1;
    }
    // This clears the particles left by the star bursts before the level screen resumes.
    clearParticles();
    return "";
}
