/*
 * Loads the panel, its message, its buttons and its font in setup. mainLoop then runs frame by
 * frame until the panel has faded out, and returns the answer. Each frame the level behind is
 * updated and drawn through mainGame, and the panel, GUI, particles and mouse are drawn over it.
 * prepare fades the panel in, and a button press sets both targets to 0 and stores its answer.
 */
#include "player/levelend/LoseScreen.h"

#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/TextDraw.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "play/MainGame.h"
#include "play/effects/Emitter.h"
#include "play/effects/Particle.h"

TLoseScreen* loseScreen = nullptr;

TLoseScreen::TLoseScreen() { id = "LoseScreen"; }

int TLoseScreen::setup() {
    auto table = loadTxtFile(bdir + "txt/loseScreen.txt");
    txtInfo = readTxtData(table, 1);
    Gui = loadGui(bdir + "gfx/gui/loseScreen/loseScreen.gui");
    img = platform::loadImage(bdir + "gfx/gui/loseScreen/panel.png");
    platform::midHandle(img);
    font = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 36);
    return 0;
}

int TLoseScreen::_updateBack() {
    // Keeps the level screen updating behind the panel.
    if (mainGame) mainGame->_updateFromOtherScreen();
    return 0;
}

int TLoseScreen::update() {
    _updateSystem(0);
    _updateBack();
    _updateAlpha();
    _updateFade();
    _updateEmitters();
    _updateParticles();
    _updateGui();
    return 0;
}

int TLoseScreen::_drawBack() {
    if (mainGame) mainGame->draw();
    platform::setColor(255, 255, 255);
    platform::setScale(1, 1);
    platform::setRotation(0);
    // The fade dims the level before the panel is drawn over it.
    _drawFade();
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::setBlend(platform::Blend::Alpha);
    platform::drawImage(img, 512, 370);
    platform::setColor(247, 222, 113);
    platform::setFont(font);
    drawSpecText(txtInfo, 360, 250, 305, "CENTER", -1, nullptr, 1);
    return 0;
}

int TLoseScreen::draw() {
    _drawBack();
    _drawGui();
    _drawParticles();
    _drawMouse();
    return 0;
}

int TLoseScreen::prepare() {
    toExit = 0;
    alpha = 0;
    // With dAlpha at 1 the exit test cannot hold until a button sets dAlpha to 0.
    dAlpha = 1;
    dFade = 0.5f;
    // Cleared so that an answer from an earlier run is not returned.
    wynik = "";
    return 0;
}

int TLoseScreen::goMAIN_MENU() {
    wynik = "MAIN-MENU";
    dAlpha = 0;
    dFade = 0;
    return 0;
}

int TLoseScreen::goRESTART() {
    dAlpha = 0;
    dFade = 0;
    wynik = "RESTART";
    return 0;
}

std::string TLoseScreen::mainLoop() {
    prepare();
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        if (Gui && Gui->clickedItem("RESTART")) goRESTART();
        if (Gui && Gui->clickedItem("MAINMENU")) goMAIN_MENU();
        // Exits only once a button has set dAlpha to 0 and alpha has come down to 0.
        if (dAlpha == 0 && alpha == 0) toExit = 1;
    } while (!toExit);
    return wynik;
}
