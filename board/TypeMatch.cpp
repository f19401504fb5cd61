/*
 * Clears the chips of one match: resources, the level's match statistics, destruction or the
 * keeper's burst, and the list of ghosts made through the board links. The caller picks the keeper
 * and whether the match counts as bonus-sized.
 */
#include "board/TypeMatch.h"

#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"

platform::TList<TChipFantom> clearTypeMatch(TM3Game& board, const std::vector<TChipPtr>& chips,
                                            const TChipPtr& keeper, bool bonus) {
    const int n = static_cast<int>(chips.size());
    // Resources are given for all chips before any chip is destroyed.
    for (const auto& ch : chips) ch->giveResource(0);
    if (board.level) {
        board.level->log_iloscMatchy += 1;
        board.level->log_zmatchowaneChipsy += n;
    }
    platform::TList<TChipFantom> fantoms;
    for (const auto& ch : chips) {
        if (!bonus) {
            ch->destroy(0);
            continue;
        }
        if (ch == keeper) {
            if (ch->tile) ch->tile->matchHere(1);
            ch->generateDestroyParticlesNormal(-1);
        } else {
            ch->destroy(0);
        }
        if (boardLinks.createChipFantom) fantoms.addLast(boardLinks.createChipFantom(ch));
    }
    // n counts every chip of the match, the keeper included.
    if (board.level && n > board.level->highestMatch) board.level->highestMatch = n;
    return fantoms;
}
