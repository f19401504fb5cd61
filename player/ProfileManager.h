// The profile list, Profiles/profiles.dat in the per-user folder, and the
// active profile. The manager owns every profile; the rest of the game reads
// and changes the active one through `profile` and saves with save().
//
// It is also the players' window over the main menu: a list of up to eleven
// rows that scrolls with UP and DOWN, where the player selects an entry with
// the mouse and makes (NEW, at most eight), renames or deletes profiles; OK
// commits the working list and makes the selected entry active, CANCEL and Esc
// drop it. A new or renamed profile's own file is written at once.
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

class TRCMFile;

class TProfileManager : public TEkran {
public:
    TProfilePtr profile;                     // the active profile, or none
    platform::TList<TProfile> profiles;      // the committed list, in file order
    std::string txtPlayer;                   // name of a profile made without asking
    TProfilePtr _profile;                    // the picked entry of the working list
    platform::TList<TProfile> _profilesList; // the working list (the same objects)
    platform::ImagePtr img;                  // the panel, top-left at (290, 140)
    platform::ImagePtr titleImg;             // the title plate, top-left at (310, 85)
    int toExit = 0;
    std::string txtTitle;                    // line 6 of profileManager.txt
    int startN = 0;                          // working-list index shown in the first row
    platform::FontPtr ProfileFont;
    platform::FontPtr titleFont;
    TProfilePtr clicked;                     // the selected entry: RENAME and DELETE act on it
    TProfilePtr over;                        // the entry under the pointer this frame

    static constexpr int kRows = 11;
    static constexpr int kMostProfiles = 8;  // NEW is offered below this many

    // Reads the window's texts, pictures, layout and fonts, and the ten hero
    // figures the main menu shows, each with its handle at the middle of its
    // bottom edge.
    int setup() override;
    int draw() override;
    int update() override;
    // The whole visit of the window over the main menu; saves on opening and on
    // leaving. Returns "".
    virtual std::string mainLoop();

    // Makes the active profile one named txtPlayer and saves. When a listed
    // profile already bears that name (without regard to case), that one
    // becomes active instead, and an unlisted file of that name is taken
    // over (profileNamed), so no file is written over. Returns 0.
    virtual int createNewProfile();
    // Writes the list file, then the active profile's own file. Returns 0.
    virtual int save();
    // Reads the list and every listed profile, and picks the active one. A
    // list file that does not read whole, or whose count is not the number
    // of named entries it holds, is kept aside. When no list names a
    // profile, the list is made again from the profile folders (see
    // listFromFolders) and written. The player is told once of every file
    // kept aside and of a list made again. Returns 0.
    virtual int loadProfiles();
    // The list file alone. Returns 0.
    int writeList();
    // The profiles a list that read whole and adds up names. Returns 0.
    int loadListed(TRCMFile& f);
    // Lists every profile folder whose profile.dat reads whole, named by the
    // file when its name gives that folder, else by the folder; the most
    // recently saved one becomes active. Returns the words for the player,
    // "" when none was found.
    std::string listFromFolders();
    // A new profile of that name. When a profile.dat is already in that
    // name's folder, the profile is read from it, never written over.
    TProfilePtr profileNamed(const std::string& name);
    // _profile = the working-list entry with the active profile's id (last wins).
    virtual int getAktProfile();
    // _profile = the first entry of the working list, or none.
    virtual int findAktProfile();

    // The listed profile whose id the name gives, other than except; none when
    // the name is free. NEW and RENAME refuse a name that is in use.
    virtual TProfilePtr profileWithName(const std::string& name, const TProfile* except = nullptr);
    // The working-list entry whose id the name gives; none when the name is
    // free there.
    virtual TProfilePtr entryWithName(const std::string& name);
    // The same over both lists (an entry made or kept there shares its folder
    // just as well).
    virtual TProfilePtr nameInUse(const std::string& name, const TProfile* except = nullptr);
    // When taken, tells the player the name is taken and gives true.
    bool refusedName(bool taken);

    // --- the window ---
    virtual int _drawBack();
    virtual int _drawProfile_OVER(const TProfilePtr& p, int x, int y);
    virtual int _drawProfile_OVER_AND_CLICKED(const TProfilePtr& p, int x, int y);
    virtual int _drawProfile_CLICKED(const TProfilePtr& p, int x, int y);
    virtual int _drawProfile(const TProfilePtr& p, int x, int y);
    virtual int _drawProfile_PICKED(const TProfilePtr& p, int x, int y);
    virtual int _drawProfile_PICKED_AND_CLICKED(const TProfilePtr& p, int x, int y);
    virtual int _drawProfiles();
    virtual int _updateBack();
    // Hover and selection by the mouse, then which buttons are offered.
    virtual int _updateProfiles();
    virtual int _prepareProfiles();
    virtual int _prepareSelf();
    virtual int prepare();
    virtual int _controlGUI();
    virtual int _controlKEYBOARD();
    virtual int DOWN();
    virtual int UP();
    virtual int goNEW();
    virtual int goRENAME();
    virtual int goDELETE();
    virtual int goOK();
    virtual int goCANCEL();

    // The working-list entry shown in row `row` (0 to 10), or none.
    TProfilePtr shownEntry(int row);
    // Top of the row of working-list index i.
    static int rowY(int i, int startN) { return 191 + 32 * (i - startN); }
};

// Created by the entry; lives for the run.
extern TProfileManager* profileManager;

// 1 once the profile list has been read: until then nothing may be written
// over it (a start that fails early must not wipe the player's profiles).
extern int profilesLoaded;

// The profile list and the active profile, only once they were loaded; the
// saving step of every saving point. Returns 0.
int saveProfiles();
