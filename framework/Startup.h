// Start-up: the entry brings the program up in a fixed order (data root,
// marker files, every program-wide object, title, per-user folders, language,
// exit hook), `init` loads the settings, opens the screen, shows the partner
// pictures and runs the loading screen, and `start` (Control.h) runs the
// screen flow until "END". `ending` is the saving hook: the exit hook, and the
// step some screens run when they open.
#pragma once

#include <string>

// Marker files of the data root: the kind of the path (0 none, 1 file,
// 2 folder), so a folder of that name switches the feature on as a file does.
extern int noTutorial;  // noTutorial.txt
extern int playLogOn;   // playLog.txt
// 1 once the profile list has been read: until then nothing may be written
// over it (a start that fails early must not wipe the player's profiles).
extern int profilesLoaded;

// The play-log recorder's steps, handed in by the composition file: `start`
// once the program-wide objects exist, `save` as the last step of `ending`.
struct PlayLogHooks {
    int (*start)() = nullptr;
    int (*save)() = nullptr;
};
extern PlayLogHooks playLogHooks;

// The whole program: the entry's steps, init and the screen flow. Returns 0
// when the flow has reached "END". Expects a backend to be installed.
int emberwickMain();

// Entry steps, in their order (each usable on its own by tests).
int readMarkers();                      // noTutorial, playLogOn and cheatsMode from bdir
int createProgramObjects();             // every program-wide object that does not exist yet
std::string readAppTitle();             // line 1 of txt/<lang>/names.txt, trimmed
std::string readLanguage(const std::string& root);  // data/lang.txt trimmed; "en" without one
int systemSetup();                      // per-user folder tree and the profile paths

// Second phase: settings, screen, cursors, pause texts, partner pictures,
// loading screen. Returns 0.
int init();
// Saves the profile list (only once it was loaded) and the settings, and hands
// the play log on. Returns 0.
int ending();
// The profile list and the active profile, only once they were loaded.
int saveProfiles();
