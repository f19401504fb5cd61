/*
 * Two modal windows that loop on their own until they fade out, while the main menu keeps
 * animating behind them through _updateFromOtherScreen. The quest window draws its caller as a
 * backdrop. Its buttons and Esc set wynik and start the fade, and mainLoop returns wynik once
 * alpha and dAlpha are both 0. The mode window spins its panel in through fade2 and shows its
 * buttons only when the panel is fully in. A choice switches it to HIDE, which reverses those
 * steps, and mainloop returns choice once the panel is gone.
 */
#include "player/QuestContinue.h"

#include <cmath>

#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "play/effects/Particle.h"
#include "platform/Input.h"
#include "player/MainMenu.h"
#include "player/PopUp.h"

TQuestContinue* questContinue = nullptr;
TModeSelection* modeSelection = nullptr;

int TQuestContinue::setup() {
    Gui = loadGui(bdir + "gfx/gui/resume/resume_quest.gui");
    txtAreYouSure = readTxtData(loadTxtFile(bdir + "txt/resume.txt"), 4);
    return 0;
}

int TQuestContinue::_drawBack() {
    // The caller's screen is the backdrop. The state set after it stops the caller's leftover
    // colour, alpha or scale from reaching this window's drawing.
    if (ekran) ekran->draw();
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(alpha);
    platform::setScale(1, 1);
    return 0;
}

int TQuestContinue::draw() {
    _drawBack();
    _drawFade();
    platform::setColor(255, 255, 255);
    _drawGui();
    return 0;
}

int TQuestContinue::update() {
    _updateSystem(0);
    _updateFade();
    _updateAlpha();
    _updateParticles();
    if (mainMenu) mainMenu->_updateFromOtherScreen();
    _updateGui();
    return 0;
}

int TQuestContinue::prepare(TEkran* caller) {
    // wynik is cleared here, so a window left by Esc or exit returns "". With alpha 0 and dAlpha
    // 1, the window fades in.
    ekran = caller;
    wynik = "";
    alpha = 0;
    dAlpha = 1;
    dFade = 0.5f;
    flushInput();
    return 0;
}

int TQuestContinue::_controlGUI() {
    if (!Gui) return 0;
    if (Gui->clickedItem("resume")) goResume();
    if (Gui->clickedItem("new")) goStartNew();
    if (Gui->clickedItem("exit")) goExit();
    return 0;
}

int TQuestContinue::_controlKEYBOARD() {
    // Esc acts exactly as the exit button does.
    if (platform::keyHit(platform::KEY_ESCAPE)) goExit();
    return 0;
}

int TQuestContinue::goExit() {
    // dAlpha 0 starts the fade-out. The loop ends once alpha has reached 0, so the window closes a
    // few frames later, not at once.
    dAlpha = 0;
    dFade = 0;
    wynik = "";
    return 0;
}

int TQuestContinue::goResume() {
    dAlpha = 0;
    dFade = 0;
    wynik = "RESUME";
    return 0;
}

int TQuestContinue::goStartNew() {
    // If the answer is no, nothing changes and the window stays open.
    if (yesOrNo(txtAreYouSure, this)) {
        dAlpha = 0;
        dFade = 0;
        wynik = "NEW";
    }
    return 0;
}

std::string TQuestContinue::mainLoop(TEkran* caller) {
    prepare(caller);
    // The loop always runs at least one frame. Because prepare sets dAlpha to 1, it keeps going
    // until one of the go calls sets dAlpha back to 0.
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        _controlGUI();
        _controlKEYBOARD();
    } while (!(alpha == 0 && dAlpha == 0));
    return wynik;
}

int TModeSelection::setup() {
    Gui = loadGui(bdir + "gfx/gui/modeSelection/modeSelection.gui");
    img = platform::loadImage(bdir + "gfx/gui/modeSelection/panel.png");
    // With the handle at the centre, the panel drawn at (512, 384) turns and scales about the
    // screen centre.
    platform::midHandle(img);
    return 0;
}

int TModeSelection::_drawBack() {
    if (mainMenu) mainMenu->draw();
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    // The menu backdrop is drawn at full alpha whatever the window's own alpha is.
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    return 0;
}

int TModeSelection::_drawPanel() {
    platform::setColor(255, 255, 255);
    // s = sin(fade2 x 90 degrees). At fade2 0.5, s is about 0.707, so the panel is at 0.707 scale
    // and alpha and turned about 255 degrees. At 1 it has made one full turn and stands upright at
    // full size.
    const float s = static_cast<float>(std::sin(90.0 * fade2 * M_PI / 180.0));
    platform::setRotation(360 * s);
    platform::setAlpha(s);
    platform::setScale(s, s);
    platform::drawImage(img, 512, 384);
    platform::setRotation(0);
    platform::setScale(1, 1);
    return 0;
}

int TModeSelection::draw() {
    _drawBack();
    _drawFade();
    _drawPanel();
    _drawGui();
    return 0;
}

int TModeSelection::_updateState() {
    // On SHOW the panel grows first, and the buttons (alpha) fade in only once fade2 equals 1. On
    // HIDE the buttons go first, and the panel shrinks once alpha equals 0. Both comparisons are
    // exact, so each step waits until the value lands on its target.
    if (state == "SHOW") {
        dFade2 = 1;
        if (fade2 == 1) dAlpha = 1;
    } else if (state == "HIDE") {
        dAlpha = 0;
        if (alpha == 0) dFade2 = 0;
    }
    return 0;
}

int TModeSelection::_updateFade2() {
    // fade2 moves toward dFade2 through approachValue, with step 0.05 and the frame delta.
    fade2 = approachValue(fade2, dFade2, 0.05f, delta);
    return 0;
}

int TModeSelection::update() {
    _updateSystem(0);
    _updateState();
    _updateFade();
    _updateFade2();
    _updateAlpha();
    if (mainMenu) mainMenu->_updateFromOtherScreen();
    _updateParticles();
    _updateGui();
    return 0;
}

int TModeSelection::prepare() {
    alpha = 0;
    // Unlike the quest window, dAlpha starts at 0, so the buttons wait for the panel to finish
    // appearing.
    dAlpha = 0;
    fade = 0;
    dFade = 0.5f;
    state = "SHOW";
    flushInput();
    return 0;
}

std::string TModeSelection::mainloop() {
    // The window cannot be cancelled: without both buttons it could never
    // close, so a layout that lacks them gives the timed game at once.
    if (!Gui || Gui->getItem("timed")->isNull() || Gui->getItem("relaxed")->isNull()) return choice = "TIMED";
    prepare();
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        // Clicks count only while dAlpha is 1, that is, after the panel is fully in and before
        // HIDE. If both buttons are clicked in one frame, RELAXED is the one kept.
        if (dAlpha == 1 && Gui) {
            if (Gui->clickedItem("timed")) {
                choice = "TIMED";
                state = "HIDE";
                dFade = 0;
            }
            if (Gui->clickedItem("relaxed")) {
                choice = "RELAXED";
                state = "HIDE";
                dFade = 0;
            }
        }
    } while (!(dFade2 == 0 && fade2 == 0));
    // This window reads no keys; one pressed here must not act on the next.
    platform::flushKeys();
    return choice;
}
