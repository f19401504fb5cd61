#include "framework/Options.h"

#include <cmath>

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "platform/Files.h"

TOptions* options = nullptr;

namespace {

// Truncation toward zero that stays defined for any float a file can hold.
int truncToInt(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace

std::string TOptions::settingsPath() { return myDocsFolder + "/Data/settings.dat"; }

int TOptions::saveOptions() {
    auto f = createRCMFile();
    f->setFloat("settings::fullScreen", static_cast<float>(fullScreen), 0);
    f->setFloat("settings::wideScreen", static_cast<float>(wideScreen), 0);
    f->setFloat("settings::customCursor", static_cast<float>(customCursor), 0);
    f->setFloat("settings::musicVolume", musicVol, 0);
    f->setFloat("settings::soundVolume", soundVol, 0);
    f->setFloat("settings::actCursorN", static_cast<float>(actCursorN), 0);
    f->save(settingsPath());
    return 0;
}

int TOptions::loadOptions() {
    const std::string path = settingsPath();
    if (platform::fileType(path) == platform::PATH_NONE) saveOptions();
    auto f = loadRCMFile(path);
    fullScreen = truncToInt(f->getFloat("settings::fullScreen", 0, 0));
    wideScreen = truncToInt(f->getFloat("settings::wideScreen", 0, 0));
    customCursor = truncToInt(f->getFloat("settings::customCursor", 0, 0));
    soundVol = f->getFloat("settings::soundVolume", 0, 0);
    musicVol = f->getFloat("settings::musicVolume", 0, 0);
    actCursorN = truncToInt(f->getFloat("settings::actCursorN", 0, 0));
    // Written so that a value that is not a number also becomes 0.
    if (!(musicVol >= 0.05f)) musicVol = 0.0f;
    if (!(soundVol >= 0.05f)) soundVol = 0.0f;
    return 0;
}

int TOptions::checkSoundStuff() {
    if (!(musicVol >= 0.0f)) musicVol = 0.0f;
    if (!(soundVol >= 0.0f)) soundVol = 0.0f;
    if (musicVol > 1.0f) musicVol = 1.0f;
    if (soundVol > 1.0f) soundVol = 1.0f;
    return 0;
}
