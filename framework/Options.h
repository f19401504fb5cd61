// The player's settings for the whole run, kept in Data/settings.dat under the
// per-user folder, and the options window that edits them.
//
// The window is modal: it runs its own frame loop over the screen that opened
// it (the main menu or the level screen), dimming it to half. It has switches
// for full screen and the game's own pointer, two volume sliders with plus and
// minus buttons, four pointer styles (click or keys 1 to 4), OK / Esc, and
// either a credits button (from the menu) or restart and main-menu buttons
// (from a level). Changes act at once; the file is written when it closes.
// The calling screen is kept in the base's `ekran` and the result ("",
// "RESTART" or "MAIN-MENU") in the base's `wynik`.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"

class TOptions : public TEkran {
public:
    TOptions() = default;
    ~TOptions() override = default;

    platform::ImagePtr kosc;      // slider knob, centre handle
    platform::ImagePtr pasek;     // bar fill
    platform::ImagePtr podSound;  // bar background
    platform::ImagePtr cursor[4]; // pointer-style previews

    int fullScreen = 1;
    int wideScreen = 0;
    int customCursor = 0;
    int actCursorN = 0;   // pointer style 0..3
    float soundVol = 0.5f;
    float musicVol = 0.3f;
    int debugMode = 1;    // never saved or loaded

    float zarAlpha = 0;   // help lamp; follows the pointer over "HELP", draws nothing
    float dZarAlpha = 0;
    float optAX = -80;    // shift of the volume bars on the panel
    float optAY = 0;
    int overCursor = 0;   // preview under the pointer, -1 for none
    int holdedMusic = 0;  // the music knob is being dragged
    int holdedSound = 0;
    int holdedNothing = 0;  // a press that began outside both bars is held

    // The calling screen that counts as the level screen: the window then
    // offers restart and main menu instead of the credits. Set by start-up
    // once the level screen exists.
    static TEkran* levelScreen;
    // Runs the credits screen over the window; set by start-up once the
    // credits exist. Unset, the credits button does nothing.
    static int (*runCredits)();

    // --- settings ---
    // Writes the six settings, replacing the file. Returns 0.
    virtual int saveOptions();
    // Reads the settings; a missing file is first written from the current
    // values. Volumes below 0.05 (or not numbers) read as 0. Hands the volumes
    // to the sound manager. Returns 0.
    // A file without a settings group counts as missing.
    virtual int loadOptions();
    // Clamps both volumes to 0..1 and hands them to the sound manager. Returns 0.
    virtual int checkSoundStuff();
    // Opens the display in the mode the settings ask for.
    virtual int openScreen();
    // Window <-> full screen, reopened at once.
    virtual int switchScreen();
    // customCursor on: the game draws its pointer and the system one is hidden.
    virtual int setupMouse();

    static std::string settingsPath();  // myDocsFolder + "/Data/settings.dat"

    // --- the window ---
    // Layout and pictures, once at start-up.
    int setup() override;
    int update() override;
    int draw() override;
    // Resets the window for a new opening over the given screen.
    virtual int prepare(TEkran* caller);
    // Runs the window until it has faded out, saves the settings and returns
    // the result.
    virtual std::string mainLoop(TEkran* caller);

    virtual int _drawBack();
    virtual int _drawPasek(float x, float y, float vol);
    virtual int _drawBars();
    virtual int _drawHelp();
    virtual int _drawCursors();
    virtual int _updateGUIOperations();
    virtual int mouseInMusicA();
    virtual int mouseInMusicB();
    virtual int mouseInSoundA();
    virtual int mouseInSoundB();
    virtual int _updateZarowka();
    virtual int _updateCursors();
    virtual int goCREDITS();
    virtual int goGallery();
    virtual int goRESTART();
    virtual int goMAINMENU();

    // Volume for a pointer x over a bar: 0 at the bar's left end, 1 at its right.
    float volumeAt(int x) const;

private:
    int applyVolumes();  // hands both volumes to the sound manager
    int _updateSliders();
    int _selectCursor(int n);
};

// Created by the entry; lives for the run.
extern TOptions* options;
