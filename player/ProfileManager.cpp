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

// The count the list states, when it is a whole number the game could have
// written; -1 otherwise ("abc", negative, past kMaxListed, a fraction).
int statedCount(const TRCMGroup& list) {
    const TRCMEntry* e = list.getEntry("i");
    if (!e || e->_type != _RCM_number || e->_value.size() != 1) return -1;
    const std::string text = trimText(e->_value[0]);
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == 0 || digits > 9) return -1;
    const float v = rcmRealReading(text);
    if (v != static_cast<float>(rcmIntReading(text)) || v > kMaxListed) return -1;
    return rcmIntReading(text);
}

// A listed name that no saved player answers to and that is not text as a
// player types it: bytes that were no UTF-8 in the list (read as Latin-1, or
// lost to U+FFFD in a list marked UTF-8), naming a folder that holds no
// profile. Loaded, it would stand in the list as a blank player, unsaid,
// possibly as the active one while the real one's files lie unlisted.
bool ghostName(const std::string& name) {
    if (name.find("\xEF\xBF\xBD") != std::string::npos) return true;
    const std::string bytes = platform::encodeText(name);
    if (platform::u32ToUtf8(platform::utf8ToU32(bytes)) == bytes) return false;
    return platform::fileType(profileFileOf(name)) == platform::PATH_NONE;
}

// True when the list's count is the number of entries it holds, those are
// Profile1 to Profile<count>, once each, each with a name (no ghost): the only lists
// the game writes. Anything else would load blank profiles or drop some,
// and be written back so.
bool listAddsUp(TRCMFile& f) {
    const TRCMGroup* list = f._grupa.getGroup("Profiles");
    if (!list) return false;
    const int n = statedCount(*list);
    if (n < 0) return false;
    std::vector<bool> seen(static_cast<size_t>(n) + 1, false);
    int entries = 0;
    for (const auto& e : list->_listaWpisow) {
        const int k = rcmKeyNumber(e->_id, "Profile");
        if (k == 0) continue;
        if (k > n || seen[static_cast<size_t>(k)] || e->_value.empty() || fileText(e->_value[0]).empty()) return false;
        if (ghostName(fileText(e->_value[0]))) return false;
        seen[static_cast<size_t>(k)] = true;
        ++entries;
    }
    return entries == n;
}

}  // namespace

int TProfileManager::writeList() {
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
    return 0;
}

int TProfileManager::save() {
    writeList();
    if (profile) profile->save();
    return 0;
}

int TProfileManager::loadProfiles() {
    if (tutorial) tutorial->setup();
    TRCMFile f;
    // A list that does not read whole, or whose count does not add up, is
    // kept aside and goes on as a missing one.
    TFileRead read = readWholeOrKeepAside(Paths::profilesMainFile, "Profiles", f);
    if (read == TFileRead::Whole && !listAddsUp(f)) read = keepAside(Paths::profilesMainFile);
    if (read == TFileRead::Whole) loadListed(f);
    // Without a list that names a profile, the profiles are found in their
    // folders: a blank default profile must never be written over one.
    const std::string found = profiles.count() == 0 ? listFromFolders() : std::string();
    std::vector<std::string> madeAgain;
    if (!found.empty()) madeAgain.push_back(Paths::profilesMainFile);
    std::string message = keptAsideMessage(takeKeptAsideReport(), madeAgain);
    if (!found.empty()) message += (message.empty() ? "" : "\n\n") + found;
    if (read != TFileRead::Whole || !found.empty()) writeList();
    if (!message.empty()) platform::notice(message);
    return 0;
}

int TProfileManager::loadListed(TRCMFile& f) {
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
        if (TProfilePtr first = profileWithName(name)) {
            if (active) profile = first;
            continue;
        }
        TProfilePtr p = loadProfile(profileFileOf(name));
        p->name = name;
        profiles.addLast(p);
        if (active) profile = p;
    }
    return 0;
}

std::string TProfileManager::listFromFolders() {
    long long newest = -1;
    std::string names;
    for (const std::string& id : platform::folderNames(Paths::profilesPath)) {
        if (profiles.count() >= kMaxListed) break;
        const std::string path = Paths::profilesPath + id + "/profile.dat";
        std::string text;
        // Only a file that reads whole is the player's: anything else stays
        // as it is, for the list to name or a later look.
        if (!readPlayerFile(path, "profile", text)) continue;
        TRCMFile f;
        f.loadFromText(text);
        // The folder decides the name; the one in the file is taken when it
        // still gives that folder (it keeps the letter case the player typed).
        std::string name = fileText(f.getString("profile::name"));
        if (name.empty() || getProfileIdByName(name) != id) name = profileNameFromId(id);
        if (name.empty() || profileWithName(name)) continue;
        TProfilePtr p = loadProfileFrom(f, path);
        p->name = name;
        profiles.addLast(p);
        names += (names.empty() ? "" : ", ") + name;
        const long long saved = platform::modifiedTime(path);
        if (saved > newest) {
            newest = saved;
            profile = p;
        }
    }
    if (names.empty()) return "";
    return "The list of players could not be used, so it was made again from the players' own files: " + names +
           ". " + profile->name + " plays on.";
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
        p = profileNamed(name);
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

TProfilePtr TProfileManager::profileNamed(const std::string& name) {
    const std::string path = profileFileOf(name);
    if (platform::fileType(path) == platform::PATH_NONE) {
        auto p = std::make_shared<TProfile>();
        p->name = name;
        return p;
    }
    // A file no list names (the list was lost, or the profile was deleted
    // from it): the new profile takes it over instead of writing over it.
    TProfilePtr p = loadProfile(path);
    p->name = name;
    const std::string message = keptAsideMessage(takeKeptAsideReport());
    if (!message.empty()) platform::notice(message);
    return p;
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
