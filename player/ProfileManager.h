// The profile list, Profiles/profiles.dat in the per-user folder, and the
// active profile. The manager owns every profile; the rest of the game reads
// and changes the active one through `profile` and saves with save().
//
//   Profiles {
//   	i = 2
//   	ActProfile = "65-78-78-"
//   	Profile1 = "Ann", "65-78-78-"
//   	Profile2 = "Ben", "66-69-78-"
//   }
//
// A listed name decides the folder its profile is read from; the stored id
// only recognises the active one. Names are kept unique without regard to
// case: two such names would read and write one profile.dat.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/List.h"
#include "player/profile/Profile.h"

class TProfileManager : public TEkran {
public:
    TProfilePtr profile;                     // the active profile, or none
    platform::TList<TProfile> profiles;      // the committed list, in file order
    std::string txtPlayer;                   // name of a profile made without asking
    TProfilePtr _profile;                    // the picked entry of the working list
    platform::TList<TProfile> _profilesList; // the working list (the same objects)

    // Reads the default profile name (line 7 of profileManager.txt) and the
    // ten hero figures the main menu shows, each with its handle at the
    // middle of its bottom edge.
    int setup() override;
    // Stand-in for the manager screen until it arrives: keeps the active
    // profile and saves the list and that profile, as the screen does when
    // it closes. Returns "".
    virtual std::string mainLoop();

    // Makes the active profile one named txtPlayer and saves. When a listed
    // profile already bears that name (without regard to case), that one
    // becomes active instead, so its file is not written over. Returns 0.
    virtual int createNewProfile();
    // Writes the list file, then the active profile's own file. Returns 0.
    virtual int save();
    // Reads the list and every listed profile, and picks the active one. A
    // list file that does not read whole is kept aside and read as empty; the
    // player is told once of every file kept aside. Returns 0.
    virtual int loadProfiles();
    // _profile = the working-list entry with the active profile's id (last wins).
    virtual int getAktProfile();
    // _profile = the first entry of the working list, or none.
    virtual int findAktProfile();

    // The listed profile whose id the name gives, other than except; none when
    // the name is free. NEW and RENAME refuse a name that is in use.
    virtual TProfilePtr profileWithName(const std::string& name, const TProfile* except = nullptr);
};

// Created by the entry; lives for the run.
extern TProfileManager* profileManager;

// 1 once the profile list has been read: until then nothing may be written
// over it (a start that fails early must not wipe the player's profiles).
extern int profilesLoaded;

// The profile list and the active profile, only once they were loaded; the
// saving step of every saving point. Returns 0.
int saveProfiles();
