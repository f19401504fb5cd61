// A test program for the kill run (profile_kill.sh), built from the game's own
// libraries. "save" loads the profile list from the per-user folder of $HOME
// as the game does and then saves without pause through the game's save path
// (TProfileManager::save: profiles.dat, then the active profile's file), each
// time a new state in which every number of a profile tells the same
// generation; the active profile changes every round, so every file is
// written again and again. "check" reads every profiles.dat and profile.dat
// there and fails unless each reads whole and holds one generation only.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "player/ProfileManager.h"
#include "player/profile/KeptAside.h"
#include "player/profile/Profile.h"

namespace {

const char* const kNames[] = {"Ann", "Ben", "Cleo"};

// Every number of the profile from one generation g.
void makeGeneration(TProfile& p, int g) {
    p.score = g;
    p.allCash = g;
    p.nrLevelu = g % 50;
    p.nrStageu = g % 5 + 1;
    for (int& u : p.powerUpsUse) u = g;
    p.stagesData.clear();
    for (int s = 1; s <= g % 7 + 1; ++s) {
        auto stage = p.getProfileStageData_WithCreation(s);
        for (int k = 1; k <= g % 11; ++k) {
            auto l = p.getProfileLevelData_WithCreation(s, k);
            l->score = g;
            l->time = g;
            l->stars = g % 4;
        }
    }
}

int save() {
    TProfileManager manager;
    profileManager = &manager;
    manager.loadProfiles();
    for (const char* name : kNames) {
        manager.txtPlayer = name;
        manager.createNewProfile();
    }
    for (int g = 1;; ++g) {
        manager.profile = manager.profiles.at(g % manager.profiles.count() + 1);
        makeGeneration(*manager.profile, g);
        manager.save();
    }
}

bool fail(const std::string& path, const std::string& why) {
    std::printf("BROKEN %s: %s\n", path.c_str(), why.c_str());
    return false;
}

bool checkProfile(const std::string& path) {
    std::string bytes;
    if (!platform::readFile(path, bytes)) return fail(path, "unreadable");
    const std::string text = platform::decodeText(bytes);
    if (!readsWhole(text, "profile")) return fail(path, "does not read whole");
    TRCMFile f;
    f.loadFromText(text);
    TProfilePtr p = loadProfileFrom(f, path);
    const int g = p->score;
    TProfile want;
    makeGeneration(want, g);
    TRCMFile a, b;
    want.name = p->name;
    want.saveTo(a);
    p->saveTo(b);
    std::string wantText, gotText;
    for (const auto& grp : a._grupa._listaGrup) wantText += grp->save("");
    for (const auto& grp : b._grupa._listaGrup) gotText += grp->save("");
    if (g != 0 && wantText != gotText) return fail(path, "holds more than one state");
    return true;
}

bool checkList(const std::string& path) {
    std::string bytes;
    if (!platform::readFile(path, bytes)) return fail(path, "unreadable");
    const std::string text = platform::decodeText(bytes);
    if (!readsWhole(text, "Profiles")) return fail(path, "does not read whole");
    TRCMFile f;
    f.loadFromText(text);
    const int n = static_cast<int>(f.getFloat("Profiles::i"));
    const std::string active = f.getString("Profiles::ActProfile");
    bool activeListed = active == "NULL";
    for (int k = 1; k <= n; ++k) {
        const std::string key = "Profiles::Profile" + std::to_string(k);
        const std::string name = f.getString(key, 0);
        if (name.empty() || getProfileIdByName(name) != f.getString(key, 1)) return fail(path, "entry " + key);
        if (f.getString(key, 1) == active) activeListed = true;
    }
    if (f.getString("Profiles::Profile" + std::to_string(n + 1), 0) != "") return fail(path, "more entries than i");
    if (!activeListed) return fail(path, "the active id is not listed");
    return true;
}

int check() {
    const std::string profiles = myDocsFolder + "/Profiles";
    bool ok = true;
    int files = 0;
    if (platform::fileType(profiles + "/profiles.dat") != platform::PATH_NONE) {
        ok = checkList(profiles + "/profiles.dat") && ok;
        ++files;
    }
    for (const auto& e : std::filesystem::directory_iterator(profiles)) {
        const std::string file = e.path().string() + "/profile.dat";
        if (!e.is_directory() || platform::fileType(file) == platform::PATH_NONE) continue;
        ok = checkProfile(file) && ok;
        ++files;
    }
    std::printf("%s: %d files\n", ok ? "whole" : "BROKEN", files);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    platform::useHeadlessBackend();
    GetDataFolders();
    Paths::getPaths();
    if (argc == 2 && std::strcmp(argv[1], "save") == 0) return save();
    if (argc == 2 && std::strcmp(argv[1], "check") == 0) return check();
    std::fprintf(stderr, "usage: %s save|check\n", argv[0]);
    return 2;
}
