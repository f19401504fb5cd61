// The profile list, Profiles/profiles.dat in the per-user folder: the names of
// the player profiles in order and the id of the active one.
//
// Stand-in until the profiles themselves arrive: the manager reads the list at
// start-up and writes back what it read, so a player's list passes through a
// run unchanged.
#pragma once

#include <string>
#include <vector>

#include "framework/Ekran.h"

class TProfileManager : public TEkran {
public:
    std::vector<std::string> names;  // Profiles::Profile1 .. Profiles::Profile<i>
    std::string activeId = "NULL";   // Profiles::ActProfile, upper-cased; "NULL" for none

    // Writes the list whole to Paths::profilesMainFile. Returns 0.
    virtual int save();
    // Reads the list, writing an empty one first when there is none. Returns 0.
    virtual int loadProfiles();
};

// Created by the entry; lives for the run.
extern TProfileManager* profileManager;

// 1 once the profile list has been read: until then nothing may be written
// over it (a start that fails early must not wipe the player's profiles).
extern int profilesLoaded;

// The profile list and the active profile, only once they were loaded; the
// saving step of every saving point. Returns 0.
int saveProfiles();
