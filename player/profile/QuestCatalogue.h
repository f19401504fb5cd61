// What the profile needs to know of the quest's stages and levels: their
// counts, the files of the levels and which levels are additional. The quest
// catalogue itself belongs to the world; the profile asks it through this
// small interface, so it can be handed any catalogue (the game's own, or a
// fixed table in tests). Without a catalogue every stage is missing.
#pragma once

#include <memory>
#include <string>
#include <vector>

// One level of a stage as the profile sees it.
struct TQuestLevelInfo {
    int id = 0;           // number of the level within its stage, from 1
    std::string url;      // path of its level file
    int additional = 0;   // 1 for an additional level
};

// One stage as the profile sees it.
struct TQuestStageInfo {
    int id = 0;
    int posX = 0;  // the stage's anchor on the world map
    int posY = 0;
    int ile = 0;     // number of normal levels
    int ileAdd = 0;  // number of all levels, additional ones included
    std::vector<TQuestLevelInfo> levels;  // every level, in level order
};
using TQuestStagePtr = std::shared_ptr<const TQuestStageInfo>;

class TQuestCatalogue {
public:
    virtual ~TQuestCatalogue() = default;
    // Number of stages of the catalogue.
    virtual int stageCount() const = 0;
    // The first stage with that id; null when there is none.
    virtual TQuestStagePtr getStageData(int id) const = 0;
    // The level with that id inside that stage; null when either is missing.
    virtual const TQuestLevelInfo* getQuestLevelData(int stageId, int levelId) const;
};

// A catalogue held as a table, filled by whoever makes it.
class TFixedQuestCatalogue : public TQuestCatalogue {
public:
    std::vector<TQuestStagePtr> stages;

    int stageCount() const override;
    TQuestStagePtr getStageData(int id) const override;
};

// The catalogue the profiles ask; null reads as a catalogue without stages.
extern TQuestCatalogue* questCatalogue;

// Shorthands over questCatalogue for the profile code.
int questStageCount();
TQuestStagePtr questStage(int id);
const TQuestLevelInfo* questLevelData(int stageId, int levelId);
