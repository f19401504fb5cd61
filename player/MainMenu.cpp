/*
 * Runs the main menu as a blocking loop and turns its buttons and keys into the string mainLoop
 * returns. prepare flushes input, builds the profile line and the hero figure, resets the fade and
 * the captions, and on the first visit starts the opening show; mainLoop first makes a profile if
 * none is active. Clicks and keys are read only while fade is 0. The go methods set wynik and call
 * goOut, which sets dFade to 1, and the loop ends once fade has reached 1. Options, the profile
 * manager and the quest windows run their own loops from inside a frame.
 */
#include "player/MainMenu.h"

#include <cctype>

#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/Options.h"
#include "framework/System.h"
#include "framework/SystemSteps.h"
#include "framework/gui/Gui.h"
#include "platform/Input.h"
#include "player/HeroPick.h"
#include "player/PopUp.h"
#include "player/FreePlay.h"
#include "player/ProfileManager.h"
#include "player/QuestContinue.h"

TMainMenu* mainMenu = nullptr;

// Chimney smoke has a list of its own, apart from particlesList, so it can be drawn at its own
// depth under the cover image.
TMainMenu::TMainMenu() : smokeParts(std::make_shared<TParticleList>()) {}

int TMainMenu::_prepareProfileManagerButton() {
    // Cleared first, so no profile or a hero of -1 leaves no figure.
    heroImg = nullptr;
    TProfilePtr p = profileManager ? profileManager->profile : nullptr;
    if (!p) return 0;
    txtProfileText = txtProfile1 + " " + p->name + txtProfile2;
    if (p->hero > -1) {
        // The land index picks which figure and x offset of the chosen hero are used.
        const int k = p->heroLand();
        if (p->hero == 0) {
            heroImg = TProfile::charFemale[k];
            hAdX = TProfile::charFemaleX[k];
        } else if (p->hero == 1) {
            heroImg = TProfile::charMale[k];
            hAdX = TProfile::charMaleX[k];
        }
    }
    return 0;
}

int TMainMenu::_prepareSelf() {
    platform::flushMouse();
    if (mouse) mouse->clear();
    _exit = 0;
    // Starting at fade 1 with dFade 0 is a fade-in from black, not the end condition (fade 1 with
    // dFade 1).
    dFade = 0;
    fade = 1;
    addA = 0;
    _updateGui();
    // The music restarts only if another track is current.
    if (!(globalSnd.newMusicData && globalSnd.newMusicData->id == "main-menu")) globalSnd.playMyMusic("main-menu");
    return 0;
}

int TMainMenu::prepare(int showBegin) {
    // Keys and clicks left unread by the screen before (Esc on the awards,
    // say) must not act here: Esc would ask whether to quit.
    flushInput();
    _prepareProfileManagerButton();
    _prepareSelf();
    globalSnd.playMyMusic("main menu");
    _prepareDelta();
    // The show replaces the fade-in: fade is 0 at once and beginPer climbs from 0.
    if (showBegin) {
        dFade = 0;
        fade = 0;
        showMeTheBegining = 1;
        beginPer = 0;
        dBeginPer = 1;
    } else {
        showMeTheBegining = 0;
    }
    return 0;
}

int TMainMenu::update() {
    _updateSystem(0);
    // Recorded so _drawTitles can tell a frame of the menu's own loop from one drawn under another
    // window.
    ownStep = systemStepCount;
    // The GUI stays still until beginPer is exactly 1.
    if (beginPer == 1) _updateGui();
    _updateHero();
    _updateFromOtherScreen();
    _updateBegining();
    _updateFade();
    return 0;
}

int TMainMenu::goOut() {
    dFade = 1;
    return 0;
}

int TMainMenu::goAwards() {
    dFade = 1;
    wynik = "AWARDS";
    return 0;
}

int TMainMenu::goMore() {
    dFade = 1;
    wynik = "MORE-GAMES";
    return 0;
}

int TMainMenu::goFreePlay() {
    if (freePlay) freePlay->mainLoop(this);
    return 0;
}

int TMainMenu::goProfileManager() {
    if (profileManager) profileManager->mainLoop();
    return 0;
}

int TMainMenu::goPlay() {
    wynik = "";
    TProfilePtr p = profileManager ? profileManager->profile : nullptr;
    if (p && p->canResumeQuest()) {
        std::string answer = questContinue ? questContinue->mainLoop(this) : std::string("RESUME");
        // Compared in upper case. Any other answer, such as "" from exit, leaves wynik empty and
        // the menu open.
        for (char& c : answer) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (answer == "RESUME") {
            wynik = "RESUME-QUEST";
            goOut();
        } else if (answer == "NEW") {
            wynik = "NEW-QUEST";
            goOut();
        }
    } else {
        wynik = "NEW-QUEST";
        goOut();
    }
    // The mode and hero windows run before the menu's fade-out, since goOut only set dFade.
    // Without those windows the defaults are "TIMED" and 1.
    if (wynik == "NEW-QUEST") {
        const std::string mode = modeSelection ? modeSelection->mainloop() : std::string("TIMED");
        const int hero = heroPick ? heroPick->mainLoop() : 1;
        // The story reads the hero of the quest being started from here.
        questHero = hero;
        if (p) {
            p->gameMode = mode;
            p->hero = hero;
        }
        // Rebuilds the figure for the hero just chosen.
        _prepareProfileManagerButton();
    }
    return 0;
}

int TMainMenu::goSettings() {
    if (options) options->mainLoop(this);
    return 0;
}

int TMainMenu::goExit() {
    if (yesOrNo(txtAreYouSure, this)) {
        goOut();
        // Profiles are saved before the menu ends with "END".
        saveProfiles();
        wynik = "END";
    }
    return 0;
}

int TMainMenu::_controlGUI() {
    if (!Gui) return 0;
    // Each button is checked in turn, and its go method may run a whole window loop before the
    // next check.
    if (Gui->clickedItem("PLAY")) goPlay();
    if (Gui->clickedItem("OPTIONS")) goSettings();
    if (Gui->clickedItem("AWARDS")) goAwards();
    if (Gui->clickedItem("EXIT")) goExit();
    if (Gui->clickedItem("manager")) goProfileManager();
    if (Gui->clickedItem("more")) goMore();
    return 0;
}

int TMainMenu::_controlKEYBOARD() {
    if (platform::keyHit(platform::KEY_ESCAPE)) goExit();
    // Space runs the mode window; its answer is not used.
    if (platform::keyHit(platform::KEY_SPACE) && modeSelection) modeSelection->mainloop();
    return 0;
}

std::string TMainMenu::mainLoop(int showBegin) {
    prepare(showBegin);
    // A profile is made before the first frame when none is active.
    if (profileManager && !profileManager->profile) {
        profileManager->createNewProfile();
        _prepareProfileManagerButton();
    }
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        // No input while a fade is under way.
        if (fade == 0) {
            _controlGUI();
            _controlKEYBOARD();
        }
    } while (!(fade == 1 && dFade == 1));
    // Particles are cleared as the menu leaves.
    clearParticles();
    return wynik;
}
