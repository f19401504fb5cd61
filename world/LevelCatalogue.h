// The quest catalogue as the profiles see it (stage counts, level files and
// which levels are additional), taken from the level manager once it has read
// its stages.
#pragma once

#include "player/profile/QuestCatalogue.h"
#include "world/LevelManager.h"

TFixedQuestCatalogue questCatalogueOf(const TLevelManager& manager);
