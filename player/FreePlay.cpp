/*
 * Two blocking window loops of one shape: prepare, then clear, update, draw, flip and read input
 * until an exit flag is set. TFreePlay fades in from 0 and ends only after a "MENU" click has set
 * dAlpha to 0 and alpha has come down to 0. TFreePlayContinue has no fade of its own. Its go
 * methods set _exit and the result together, so the loop ends at the check right after the choice.
 */
#include "player/FreePlay.h"

#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/gui/Gui.h"
#include "play/effects/Emitter.h"
#include "play/effects/Particle.h"
#include "platform/Input.h"

TFreePlay* freePlay = nullptr;
TFreePlayContinue* freePlayContinue = nullptr;

int TFreePlay::setup() { return 0; }

int TFreePlay::_drawBack() {
    // The caller's screen is drawn under the menu.
    if (ekran) ekran->draw();
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(alpha);
    platform::setRotation(0);
    platform::setScale(1, 1);
    if (img) platform::drawImage(img, 100, 50, 0);
    return 0;
}

int TFreePlay::draw() {
    _drawBack();
    _drawGui();
    return 0;
}

int TFreePlay::update() {
    _updateSystem(0);
    _updateAlpha();
    _updateGui();
    return 0;
}

int TFreePlay::prepare(TEkran* caller) {
    toExit = 0;
    ekran = caller;
    dAlpha = 1;
    alpha = 0;
    wynik = "";
    flushInput();
    return 0;
}

std::string TFreePlay::mainLoop(TEkran* caller) {
    prepare(caller);
    while (!toExit) {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        _controlGUI();
        // The fade-out must be complete before the loop ends.
        if (dAlpha == 0 && alpha == 0) toExit = 1;
    }
    return wynik;
}

int TFreePlay::_controlGUI() {
    if (Gui && Gui->clickedItem("MENU")) {
        dAlpha = 0;
        wynik = "";
    }
    return 0;
}

int TFreePlayContinue::setup() { return 0; }

int TFreePlayContinue::draw() {
    _drawBack();
    _drawGui();
    // Particles are drawn after the widgets, so they lie over them.
    _drawParticles();
    _drawFade();
    return 0;
}

int TFreePlayContinue::update() {
    _updateSystem(0);
    _updateFade();
    _updateAlpha();
    _updateEmitters();
    _updateParticles();
    _updateGui();
    return 0;
}

int TFreePlayContinue::prepare(TEkran* caller) {
    // Unlike TFreePlay::prepare, this sets no fade and does not flush input.
    ekran = caller;
    wynik = "";
    _exit = 0;
    return 0;
}

std::string TFreePlayContinue::mainLoop(TEkran* caller) {
    prepare(caller);
    while (!_exit) {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        _controlGUI();
        // Both control methods come from TQuestContinue and lead to the go methods here.
        _controlKEYBOARD();
    }
    return wynik;
}

int TFreePlayContinue::goExit() {
    _exit = 1;
    wynik = "";
    return 0;
}

int TFreePlayContinue::goResume() {
    _exit = 1;
    wynik = "RESUME";
    return 0;
}

int TFreePlayContinue::goStartNew() {
    _exit = 1;
    wynik = "NEW";
    return 0;
}
