// A player profile: the player's name and hero, where the quest stands, what
// the player has earned and what is still pending for that player. The
// active one is profileManager->profile; every part of the game reads and
// changes it there.
//
// Profile.cpp holds the record, its lookups and queries, Profile_file.cpp the
// profile file (Profiles/<id>/profile.dat), Profile_quest.cpp the quest rules.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/List.h"
#include "player/profile/ProfileStage.h"

class TLevel;
class TParkObj;
class TAward;
class TDialog;
class TTutorialTip;
class TRCMFile;

class TProfile {
public:
    virtual ~TProfile() = default;

    std::string name;                        // as typed
    std::string url;                         // the file it was loaded from, or its id
    std::shared_ptr<TLevel> questLevel;      // the quest level in progress, or none
    std::shared_ptr<TLevel> freePlayLevel;   // nothing sets it
    int goToStageView = 0;                   // the map reopens the level picker
    int nrLevelu = 1;                        // current level within the stage; 0 none chosen
    int nrStageu = 1;                        // current stage id
    int puzzles = 0;
    int score = 0;
    int allCash = 0;
    int ulozone = 0;
    int hero = -1;                           // -1 none yet, 0 the girl, 1 the boy
    int byloStory2 = 0;
    int byloStory3 = 0;
    int byloStory4 = 0;
    int byloShowParkInfo = 0;
    int byloBoughtInPark = 0;
    platform::TList<TProfileStage> stagesData;
    platform::TList<TParkObj> parkItems;     // the park catalogue's own objects
    // Mini-dialogs still to show and awards won. These two keep the entries
    // their catalogues did not know when the file was read (as null), so a
    // save writes the same counts back; every reader skips them.
    std::vector<std::shared_ptr<TDialog>> miniStorys;
    std::vector<std::shared_ptr<TAward>> awards;
    int parkEtap = 0;                        // park building phase; not stored
    std::string gameType;                    // "MAIN-GAME", "MAPA", "PARK" or ""
    std::string gameMode = "TIMED";          // "TIMED" or "RELAXED"
    std::string matchType = "SWAP";          // "SWAP", "CHAIN" or "GROUP"
    int powerUpUnlocked[6] = {0, 0, 0, 0, 0, 0};
    int powerUpsUse[6] = {0, 0, 0, 0, 0, 0};
    int isKupioneRaz = 0;
    platform::TList<TTutorialTip> lekcjeTutoriala;  // tips still to show
    int tutorialOn = 1;

    // The hero pictures of each land (stage id - 1) and their offsets; the
    // profile manager's set-up loads them.
    static platform::ImagePtr charFemale[5];
    static platform::ImagePtr charMale[5];
    static int charFemaleX[5];
    static int charMaleX[5];
    // The element of those arrays for the current land: nrStageu - 1, held
    // to 0..4 (stages past the fifth, or 0 and below from an edited file,
    // have no pictures of their own).
    int heroLand() const;

    // --- the profile file (Profile_file.cpp)
    virtual std::string getMyID();
    virtual int _loadLevelDatas(TRCMFile& f);
    virtual int _loadPark(TRCMFile& f);
    virtual int _loadAwards(TRCMFile& f);
    virtual int _loadPowerUpsUse(TRCMFile& f);
    virtual int _loadDialogs(TRCMFile& f);
    virtual int _saveLevelDatas(TRCMFile& f);
    virtual int _savePark(TRCMFile& f);
    virtual int _saveAwards(TRCMFile& f);
    virtual int _savePowerUpsUse(TRCMFile& f);
    virtual int _saveDialogs(TRCMFile& f);
    // Writes profile.dat (and questlevel.lvl while a level is in progress) into
    // the folder of the profile's id. A failed write is reported on standard
    // error and leaves the old file. Returns 0.
    virtual int save();
    // The entries of profile.dat, in the writer's order, into a file in memory.
    virtual int saveTo(TRCMFile& f);

    // --- quest rules (Profile_quest.cpp)
    virtual int checkPowerUps();

    // --- the record (Profile.cpp)
    virtual TProfileStagePtr getProfileStageData(int stageId);
    virtual TProfileLevelPtr getProfileLevelData(int stageId, int levelId);
    virtual TProfileStagePtr getProfileStageData_WithCreation(int stageId);
    virtual TProfileLevelPtr getProfileLevelData_WithCreation(int stageId, int levelId);
    // Records the level just won at the current stage and level. Returns 0.
    virtual int giveActLevelData(const std::shared_ptr<TLevel>& level);
    virtual int canResumeQuest();
    virtual int newStage();
    virtual int HaveAward(const std::shared_ptr<TAward>& award);
    virtual int HaveAwardById(int id);
    virtual int GetHouseImageNumber();
    virtual int iAmMale();

    // --- quest rules (Profile_quest.cpp)
    virtual int QUEST_AbsolutelyLastLevel();
    virtual int QUEST_ByLTutorial(const std::string& tipId);
    virtual int QUEST_ParkStage1();
    virtual int QUEST_ParkStage2();
    virtual int QUEST_ParkStage3();
    virtual int QUEST_UnlockedAdditional();
    virtual int QUEST_CheckUnlockingAnyAdditionals();
    virtual int QUEST_ActLevelIsLastInStage();
    virtual int QUEST_HowManyStars(int stageId, int levelId);
    virtual int QUEST_PassedLevels();
    virtual int QUEST_PassedStage(int stageId);
    virtual int QUEST_PassedStage2(int stageId);
    virtual int QUEST_HaveParkObject(const std::shared_ptr<TParkObj>& obj);
    virtual int QUEST_HaveParkObjectById(int id);
    virtual int QUEST_newPark();
    virtual int QUEST_UnlockStage(int n);
    virtual int QUEST_startNew();
    virtual int QUEST_loadActLevel();
    virtual int QUEST_ParkCleared();
    virtual int QUEST_ParkRebuild();
    virtual int QUEST_ParkDone();
    virtual std::string getNextStage();
};

using TProfilePtr = std::shared_ptr<TProfile>;

// The profile's id: the name upper-cased, each UTF-16 unit as its decimal
// code followed by "-" ("Ann" gives "65-78-78-", "" gives "").
std::string getProfileIdByName(const std::string& name);
std::string getProfileIdByName(const TProfile& profile);
// The name an id was made from, in upper case ("65-78-78-" gives "ANN");
// "" when the text is no id of a name.
std::string profileNameFromId(const std::string& id);
// Where the profile of that name keeps its file: the folder of its id
// below the per-user folder's Profiles, then "/profile.dat".
std::string profileFileOf(const std::string& name);

// A text as the profile files keep it: it is written between double quotes on
// one line, so quotes, braces and control characters, which would change what
// the line reads as, are left out. Names are taken in this form when read, so
// a name and the folder made from it stay the same after a save.
std::string fileText(const std::string& text);

// Reads the profile at path (and the questlevel.lvl beside it). Never fails:
// a missing file gives the values an empty file yields, and a file that does
// not read whole is first kept aside beside itself (see KeptAside.h) and then
// read as a missing one.
TProfilePtr loadProfile(const std::string& path);
// The same from a file already in memory; path is where it came from.
TProfilePtr loadProfileFrom(TRCMFile& f, const std::string& path);
