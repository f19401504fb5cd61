#include "player/ProfileManager.h"

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "platform/Files.h"

TProfileManager* profileManager = nullptr;
int profilesLoaded = 0;

int saveProfiles() {
    // Before the list was read, the manager holds an empty one; writing it
    // would wipe every profile of the player.
    if (profilesLoaded && profileManager) profileManager->save();
    return 0;
}

int TProfileManager::save() {
    auto f = createRCMFile();
    f->setFloat("Profiles::i", static_cast<float>(names.size()), 0);
    f->setString("Profiles::ActProfile", activeId, 0);
    for (size_t k = 0; k < names.size(); ++k) f->setString("Profiles::Profile" + std::to_string(k + 1), names[k], 0);
    f->save(Paths::profilesMainFile);
    return 0;
}

int TProfileManager::loadProfiles() {
    if (platform::fileType(Paths::profilesMainFile) == platform::PATH_NONE) save();
    auto f = loadRCMFile(Paths::profilesMainFile);
    activeId = upperText(f->getString("Profiles::ActProfile", 0));
    // The screen keeps at most eight profiles; a damaged count must not make
    // the run allocate without end.
    const float count = f->getFloat("Profiles::i", 0, 0);
    const int n = count >= 1 ? (count < 1000 ? static_cast<int>(count) : 1000) : 0;
    names.clear();
    for (int k = 1; k <= n; ++k) names.push_back(f->getString("Profiles::Profile" + std::to_string(k), 0));
    return 0;
}
