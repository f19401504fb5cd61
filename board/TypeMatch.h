// What the chain and the group types do alike with the chips they clear as
// one match.
#pragma once

#include <vector>

#include "board/Chip.h"
#include "platform/List.h"

class TChipFantom;
class TM3Game;

// Each chip gives its resources and the level counts the match; then every
// chip is destroyed, or, from the bonus size on, every chip but the keeper,
// whose cell takes a hit, which bursts without being destroyed, and onto
// which the ghosts of all the chips (its own included) are to fly; the ghosts
// are handed back. The level's largest match is raised last.
platform::TList<TChipFantom> clearTypeMatch(TM3Game& board, const std::vector<TChipPtr>& chips,
                                            const TChipPtr& keeper, bool bonus);
