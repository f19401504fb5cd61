#include "player/ProfileManager.h"

#include <algorithm>
#include <iostream>

#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "player/Tutorial.h"
#include "player/profile/KeptAside.h"
#include "platform/Report.h"

TProfileManager* profileManager = nullptr;
int profilesLoaded = 0;

int saveProfiles() {
    // Before the list was read, the manager holds an empty one; writing it
    // would wipe every profile of the player.
    if (profilesLoaded && profileManager) profileManager->save();
    return 0;
}

namespace {

// The profile screen keeps at most eight; a damaged count must not make the
// run load without end.
constexpr int kMaxListed = 1000;

}  // namespace

int TProfileManager::save() {
    auto f = createRCMFile();
    f->setFloat("Profiles::i", static_cast<float>(profiles.count()));
    f->setString("Profiles::ActProfile", profile ? profile->getMyID() : std::string("NULL"));
    int k = 0;
    profiles.forEach([&](const TProfilePtr& p) {
        const std::string key = "Profiles::Profile" + std::to_string(++k);
        f->setString(key, fileText(p->name), 0);
        f->setString(key, p->getMyID(), 1);
    });
    if (mayWriteOver(Paths::profilesMainFile)) f->save(Paths::profilesMainFile);
    // A profile deleted in the players' window whose folder a new entry took
    // keeps off that folder until the visit ends without OK.
    if (profile && !displaced.contains(profile)) profile->save();
    return 0;
}

int TProfileManager::loadProfiles() {
    if (platform::fileType(Paths::profilesMainFile) == platform::PATH_NONE) save();
    if (tutorial) tutorial->setup();
    TRCMFile f;
    // A list that does not read whole is kept aside and goes on as an empty one.
    readWholeOrKeepAside(Paths::profilesMainFile, "Profiles", f);
    const std::string wanted = upperText(f.getString("Profiles::ActProfile", 0));
    const int n = std::min(std::max(truncToInt(f.getFloat("Profiles::i", 0, 0)), 0), kMaxListed);
    for (int k = 1; k <= n; ++k) {
        const std::string key = "Profiles::Profile" + std::to_string(k);
        const std::string name = fileText(f.getString(key, 0));
        const std::string storedId = f.getString(key, 1);
        const bool active = storedId == wanted;
        if (active) platform::say(" >> PROFILE LOADING <<");
        // A second name with the same id would share the first one's file:
        // the first keeps it, and stands in for the second as the active one.
        // (Empty names, which no one can type, keep sharing the one file.)
        if (TProfilePtr first = name.empty() ? nullptr : profileWithName(name)) {
            if (active) profile = first;
            continue;
        }
        TProfilePtr p = loadProfile(myDocsFolder + "/Profiles/" + getProfileIdByName(name) + "/profile.dat");
        p->name = name;
        profiles.addLast(p);
        if (active) profile = p;
    }
    const std::string message = keptAsideMessage(takeKeptAsideReport());
    if (!message.empty()) platform::notice(message);
    return 0;
}

int TProfileManager::setup() {
    auto texts = loadTxtFile(bdir + "txt/profileManager.txt");
    txtTitle = readTxtData(texts, 6);
    txtPlayer = readTxtData(texts, 7);
    img = platform::loadImage(bdir + "gfx/gui/profileManager/panel.png");
    titleImg = platform::loadImage(bdir + "gfx/gui/profileManager/title.png");
    Gui = loadGui(bdir + "gfx/gui/profileManager/profileManager.gui");
    ProfileFont = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 32);
    titleFont = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 32);
    struct Land { const char* name; int femaleX; int maleX; };
    static const Land lands[5] = {
        {"oldTown", 7, -5}, {"castle", -18, -24}, {"asia", -13, -45}, {"museum", -30, -48}, {"city", -35, -25}};
    for (int k = 0; k < 5; ++k) {
        const std::string dir = bdir + "gfx/characters/" + lands[k].name;
        TProfile::charFemale[k] = platform::loadImage(dir + "_female.png");
        TProfile::charFemaleX[k] = lands[k].femaleX;
        TProfile::charMale[k] = platform::loadImage(dir + "_male.png");
        TProfile::charMaleX[k] = lands[k].maleX;
    }
    for (int k = 0; k < 5; ++k)
        for (const auto& img : {TProfile::charFemale[k], TProfile::charMale[k]})
            if (img) img->setHandle(static_cast<float>(img->width() / 2), static_cast<float>(img->height()));
    return 0;
}

int TProfileManager::createNewProfile() {
    const std::string name = fileText(txtPlayer);
    TProfilePtr p = profileWithName(name);
    if (!p) {
        p = std::make_shared<TProfile>();
        p->name = name;
        profiles.addLast(p);
    }
    profile = p;
    save();
    return 0;
}

int TProfileManager::getAktProfile() {
    if (!profile) return 0;
    const std::string id = profile->getMyID();
    _profilesList.forEach([&](const TProfilePtr& p) {
        if (p->getMyID() == id) _profile = p;
    });
    return 0;
}

int TProfileManager::findAktProfile() {
    _profile = _profilesList.first();
    return 0;
}

namespace {

TProfilePtr withName(platform::TList<TProfile>& list, const std::string& name, const TProfile* except) {
    const std::string id = getProfileIdByName(name);
    TProfilePtr found;
    list.forEach([&](const TProfilePtr& p) {
        if (p.get() != except && p->getMyID() == id) found = p;
        return !found;
    });
    return found;
}

}  // namespace

TProfilePtr TProfileManager::profileWithName(const std::string& name, const TProfile* except) {
    return withName(profiles, name, except);
}

TProfilePtr TProfileManager::entryWithName(const std::string& name) { return withName(_profilesList, name, nullptr); }

TProfilePtr TProfileManager::nameInUse(const std::string& name, const TProfile* except) {
    if (TProfilePtr p = profileWithName(name, except)) return p;
    return withName(_profilesList, name, except);
}
