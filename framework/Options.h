// The player's settings for the whole run, kept in Data/settings.dat under the
// per-user folder. (The options window that edits them joins this class later.)
#pragma once

#include <string>

class TOptions {
public:
    TOptions() = default;
    virtual ~TOptions() = default;

    int fullScreen = 1;
    int wideScreen = 0;
    int customCursor = 0;
    int actCursorN = 0;   // pointer style 0..3
    float soundVol = 0.5f;
    float musicVol = 0.3f;
    int debugMode = 1;    // never saved or loaded

    // Writes the six settings, replacing the file. Returns 0.
    virtual int saveOptions();
    // Reads the settings; a missing file is first written from the current
    // values. Volumes below 0.05 (or not numbers) read as 0. Returns 0.
    virtual int loadOptions();
    // Clamps both volumes to 0..1. Returns 0.
    virtual int checkSoundStuff();

    static std::string settingsPath();  // myDocsFolder + "/Data/settings.dat"
};

// Created by the entry; lives for the run.
extern TOptions* options;
