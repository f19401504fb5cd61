/*
 * Answers stage and level lookups for the profile. The level lookup is built on any catalogue's
 * getStageData, the fixed table is searched linearly, and the free shorthands act as an empty
 * catalogue while questCatalogue is null.
 */
#include "player/profile/QuestCatalogue.h"

TQuestCatalogue* questCatalogue = nullptr;

const TQuestLevelInfo* TQuestCatalogue::getQuestLevelData(int stageId, int levelId) const {
    const TQuestStagePtr stage = getStageData(stageId);
    if (!stage) return nullptr;
    // The pointer returned points into the stage's level vector, so it lives only while the
    // catalogue holds that stage.
    for (const TQuestLevelInfo& l : stage->levels)
        if (l.id == levelId) return &l;
    return nullptr;
}

int TFixedQuestCatalogue::stageCount() const { return static_cast<int>(stages.size()); }

TQuestStagePtr TFixedQuestCatalogue::getStageData(int id) const {
    // Null entries are skipped, and with duplicate ids the first one in the table wins.
    for (const TQuestStagePtr& s : stages)
        if (s && s->id == id) return s;
    return nullptr;
}

int questStageCount() { return questCatalogue ? questCatalogue->stageCount() : 0; }

TQuestStagePtr questStage(int id) { return questCatalogue ? questCatalogue->getStageData(id) : nullptr; }

const TQuestLevelInfo* questLevelData(int stageId, int levelId) {
    return questCatalogue ? questCatalogue->getQuestLevelData(stageId, levelId) : nullptr;
}
