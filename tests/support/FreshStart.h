// The whole program started again inside a test process, as a fresh process
// would meet it: a data root that links the data folder's parts (no partner
// logos), a home folder whose settings ask for a window of the game's own
// size (the scripted players point in area coordinates, which then are the
// window's), that root as the current folder and that home as HOME, no
// player list read and no player known yet, the opening shows still to come
// and no music held from a start before. What the start changed is put back
// when the guard goes out of scope, the folders removed.
//   testsupport::FreshStart start("ew-campaign");
//   ... write profiles under start.prefs() ...
//   emberwickMain(composeGame);
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/Control.h"
#include "framework/StartupTestSupport.h"
#include "player/ProfileManager.h"
#include "support/Restore.h"
#include "support/TempDir.h"

namespace testsupport {

class FreshStart {
public:
    explicit FreshStart(const std::string& tag) : root(tag + "-root"), home(tag + "-home") {
        namespace fs = std::filesystem;
        for (const char* part : {"gfx", "data", "txt", "sfx"})
            fs::create_directory_symlink(fs::path(startuptest::dataDir()) / part, root.path / part);
        startuptest::writeAll(root.path / "noLogo.txt", "");
        startuptest::writeAll(prefs() / "Data/settings.dat", "settings {\n\tfullScreen = 0\n\twideScreen = 0\n}\n");
        fs::current_path(root.path);
        ::setenv("HOME", home.path.c_str(), 1);
        Control::showBegin = 1;
        if (profileManager) {
            profileManager->profiles.clear();
            profileManager->profile = nullptr;
        }
        startuptest::releaseMusic();
    }

    // The player's preferences folder: settings, the player list, profiles.
    std::filesystem::path prefs() const { return home.path / "Library/Preferences/.Emberwick"; }

    TempDir root, home;

private:
    Restore<int> keepLoaded_{profilesLoaded, 0};
};

}  // namespace testsupport
