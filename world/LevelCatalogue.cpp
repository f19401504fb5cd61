/*
 * Copies each stage's id, map position, level counts and each level's id, file and additional flag
 * into a fresh catalogue in the manager's order, skipping null stages and levels.
 */
#include "world/LevelCatalogue.h"

TFixedQuestCatalogue questCatalogueOf(const TLevelManager& manager) {
    TFixedQuestCatalogue catalogue;
    for (const TStageDataPtr& stage : manager.stages) {
        if (!stage) continue;
        auto info = std::make_shared<TQuestStageInfo>();
        info->id = stage->id;
        info->posX = stage->posX;
        info->posY = stage->posY;
        info->ile = stage->ile;
        info->ileAdd = stage->ileAdd;
        for (const TLevelDataPtr& level : stage->levels) {
            if (!level) continue;
            info->levels.push_back({level->id, level->url, level->additional});
        }
        catalogue.stages.push_back(std::move(info));
    }
    return catalogue;
}
