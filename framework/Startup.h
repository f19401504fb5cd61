// Start-up: the entry brings the program up in a fixed order (data root,
// marker files, every program-wide object, title, per-user folders, language,
// exit hook), `init` loads the settings, opens the screen, shows the partner
// pictures and runs the loading screen, and `start` (Control.h) runs the
// screen flow until "END". `ending` is the saving hook: the exit hook, and the
// step some screens run when they open.
//
// The start-up names no game folder: the composition file beside the entry
// (framework/Wiring.h) creates the program-wide objects and fills the saving
// steps below, the loading screen's steps and the screen flow's states.
#pragma once

#include <functional>
#include <string>

#include "framework/Ending.h"
#include "framework/Markers.h"

// The whole program: the entry's steps, init and the screen flow. `compose`
// runs at the entry's step that creates the program-wide objects: it creates
// every one that does not exist yet (options, loading, mouse among them) and
// registers the game's screens and steps. Returns 0 when the flow has reached
// "END", or kUserFolderInUse, after telling the player and writing nothing,
// when another copy holds the per-user folder. Expects a backend to be
// installed.
int emberwickMain(const std::function<void()>& compose);

// Entry steps, in their order (each usable on its own by tests).
int readMarkers();                      // noTutorial, playLogOn and cheatsMode from bdir
std::string readAppTitle();             // line 1 of txt/<lang>/names.txt, trimmed
std::string readLanguage(const std::string& root);  // data/lang.txt trimmed; "en" without one
int systemSetup();                      // per-user folder tree and the profile paths; or kUserFolderInUse

// Second phase: settings, screen, cursors, pause texts, partner pictures,
// loading screen. Returns 0.
int init();
