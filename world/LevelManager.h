// The quest catalogue: the campaign's stages (one per district of the world
// map) and the levels inside each, with their level files, star thresholds
// and additional marks, read once at start-up from data/stages.dat and the
// titles from txt/<lang>/stages.txt. Nothing writes it afterwards; progress
// lives in the profile, whose stage records point at these stages.
//
//   stages {
//   	i = 5
//   	stage1 {
//   		position = 300, 560
//   		title = 1
//   		levels = 4
//   		level1 = "data/levels/quest/s1-l1.lvl", "1000 2500 4000"
//   		level4 = "data/levels/quest/s1-l4.lvl", "1000 2500 4000 extra"
//   	}
//   }
//
// Value 1 of a level is split at single blanks: three pieces (or any count
// other than four) make a normal level, exactly four an additional one.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TLevelData {
public:
    virtual ~TLevelData() = default;

    int id = 0;          // entry number within the stage, from 1
    std::string url;     // data root + the file path; empty when the entry names no file
    int score1 = 0;      // star thresholds
    int score2 = 0;
    int score3 = 0;
    int additional = 0;  // 1 for an additional level
};
using TLevelDataPtr = std::shared_ptr<TLevelData>;

class TStageData {
public:
    virtual ~TStageData() = default;

    int id = 0;     // stage number, from 1
    int posX = 0;   // anchor of the stage's stars on the world map
    int posY = 0;
    int ile = 0;    // normal levels
    int ileAdd = 0; // all levels, normal and additional: the "levels" count
    std::vector<TLevelDataPtr> levels;  // in entry order
    int normalLevels = 0;      // never filled; the counts in use are ile and ileAdd
    int additionalLevels = 0;
    std::string title;
};
using TStageDataPtr = std::shared_ptr<TStageData>;

class TLevelManager {
public:
    virtual ~TLevelManager() = default;

    std::vector<TStageDataPtr> stages;  // in file order
    // Kept empty: no part of the game fills or reads them.
    std::vector<TLevelDataPtr> freePlayLevels;
    std::vector<TLevelDataPtr> puzzleList;
    std::vector<TLevelDataPtr> puzzleList2;

    // Reads bdir + "data/stages.dat" and the title table, replacing stages. Returns 0.
    virtual int _setupQuestLevels();
    virtual int setup();
    // The first stage with that id; null when there is none.
    virtual TStageData* getStageData(int stageId);
    // The first level with that id in a stage with that id (later stages of a
    // repeated id are searched too); null when there is none.
    virtual TLevelData* getQuestLevelData(int stageId, int levelId);
};

// The thresholds and mark of a level entry's value 1, as the catalogue reads
// them: pieces at single blanks (an empty last piece dropped), missing pieces
// read 0, exactly four pieces mark an additional level.
void readLevelValue(const std::string& value, TLevelData& level);

// Created by the entry; lives for the run.
extern TLevelManager* levelManager;
