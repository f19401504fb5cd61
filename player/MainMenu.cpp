#include "player/MainMenu.h"

#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/Options.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "platform/Input.h"
#include "player/ProfileManager.h"
#include "player/HeroPick.h"

TMainMenu* mainMenu = nullptr;

int TMainMenu::setup() {
    const std::string dir = bdir + "gfx/gui/mainMenu/";
    back[0] = platform::loadImage(dir + "back.jpg");
    back[1] = platform::loadImage(dir + "back2.jpg");
    Gui = loadGui(dir + "mainMenu.gui");
    galaz2 = platform::loadImage(dir + "galazLeft.png");
    title = platform::loadImage(dir + lang + "/title.png");
    ribon = platform::loadImage(dir + lang + "/ribon.png");
    platform::midHandle(title);
    platform::midHandle(ribon);
    return 0;
}

int TMainMenu::prepare(int showBegin) {
    platform::flushMouse();
    if (mouse) mouse->clear();
    _exit = 0;
    dFade = 0;
    fade = 1;
    _updateGui();
    if (!(globalSnd.newMusicData && globalSnd.newMusicData->id == "main-menu")) globalSnd.playMyMusic("main-menu");
    globalSnd.playMyMusic("main menu");
    _prepareDelta();
    if (showBegin) fade = 0;
    return 0;
}

int TMainMenu::update() {
    _updateSystem(0);
    _updateGui();
    _updateFade();
    return 0;
}

int TMainMenu::draw() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::drawImage(back[0], 0, 0);
    platform::drawImage(galaz2, 0, 0);
    platform::drawImage(title, 512, 170);
    platform::drawImage(ribon, 512, 246);
    _drawGui();
    _drawFade();
    return 0;
}

int TMainMenu::goOut() {
    dFade = 1;
    return 0;
}

int TMainMenu::goPlay() {
    wynik = "NEW-QUEST";
    // The game-mode choice comes before the hero pick once it exists.
    if (heroPick) questHero = heroPick->mainLoop();
    return goOut();
}

int TMainMenu::goSettings() {
    if (options) options->mainLoop(this);
    return 0;
}

int TMainMenu::goExit() {
    goOut();
    saveProfiles();
    wynik = "END";
    return 0;
}

int TMainMenu::_controlGUI() {
    if (!Gui) return 0;
    if (Gui->clickedItem("PLAY")) goPlay();
    if (Gui->clickedItem("OPTIONS")) goSettings();
    if (Gui->clickedItem("EXIT")) goExit();
    return 0;
}

int TMainMenu::_controlKEYBOARD() {
    if (platform::keyHit(platform::KEY_ESCAPE)) goExit();
    return 0;
}

std::string TMainMenu::mainLoop(int showBegin) {
    prepare(showBegin);
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        if (fade == 0) {
            _controlGUI();
            _controlKEYBOARD();
        }
    } while (!(fade == 1 && dFade == 1));
    return wynik;
}
