// Swap-type matches: the runs through one cell are destroyed, or, for a match
// of the bonus size, their ghosts fly onto the cell's chip to make it a bonus
// chip; the counters, the coin and the spontaneous bonus ride along. Also the
// bonus chips made on chips already on the board.
#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/GlobalSnd.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "platform/Random.h"

// A placeholder that does nothing and always returns 0.
int TM3Game::_____CHECKING____() { return 0; }

// Runs the swap finder on the cell and returns the number of chips matched. It returns 0 when the
// list is missing or holds two or fewer chips, so any non-zero return means a run of 3 or more has
// been destroyed or merged.
int TM3Game::_isMatch(const std::shared_ptr<TTile>& cell) {
    auto list = getMatchedChipsSwap(cell);
    if (!list || list->count() <= 2) return 0;
    // The coin timer is checked before anything is cleared. Once past nextCoin it is rearmed, 25
    // to 33 seconds ahead by ResetCoin, and one chip on the board turns into a coin.
    if (platform::millisecs() > nextCoin) {
        ResetCoin();
        GiveRandomCoin();
    }
    const int n = list->count();
    // Counters by size: a run of 3 bumps none of these, runs of 4, 5 and 6 each have their own,
    // and 7 or more share the last one.
    if (n == 4) log_matches4 += 1;
    if (n == 5) log_matches5 += 1;
    if (n == 6) log_matches6 += 1;
    if (n >= 7) log_matchesMore += 1;
    if (level && n > level->highestMatch) level->highestMatch = n;
    // The chip now on this cell is taken before anything is destroyed; in the bonus branch it is
    // the one chip of the run that survives.
    const TChipPtr receiver = cell->chip;
    if (level) {
        level->log_iloscMatchy += 1;
        level->log_zmatchowaneChipsy += n;
    }
    // With no settings the bonus size is 0, so every match takes the bonus branch. Example: with a
    // bonus size of 5, a run of 4 is destroyed, while a run of 5 or 6 merges.
    const int bonusSize = settings ? settings->swap_bonusMatch : 0;
    if (n < bonusSize) {
        if (receiver) receiver->destroy(0);
        list->forEach([](const TChipPtr& ch) { ch->destroy(0); });
    } else {
        platform::TList<TChipFantom> ghosts;
        // Every chip but the receiver is destroyed; the receiver marks its cell and gives its
        // score instead. A ghost is made for every chip, the receiver included, unless the chip
        // already has a target chip.
        list->forEach([&](const TChipPtr& ch) {
            if (ch == receiver) {
                if (ch->tile) ch->tile->matchHere(1);
                ch->giveScore();
            } else {
                ch->destroy(0);
            }
            if (boardLinks.createChipFantom && !ch->docelowyChip) ghosts.addLast(boardLinks.createChipFantom(ch));
        });
        _moveFantomsToOne(ghosts, cell);
    }
    // matcheSamoistne counts the matches since the last player swap, which resets it to 0. On the
    // eighth match a random chip becomes a bonus chip and the count restarts.
    matcheSamoistne += 1;
    matcheDzwieki += 1;
    if (matcheSamoistne > 7) {
        matcheSamoistne = 0;
        createBonus1();
    }
    return n;
}

// Only the swap type checks landed chips. The match size is dropped and 0 is always returned.
int TM3Game::_isLandedMatch(const std::shared_ptr<TTile>& cell) {
    if (matchType == 0) _isMatch(cell);
    return 0;
}

int TM3Game::_moveFantomsToOne(const platform::TList<TChipFantom>& fantoms, const std::shared_ptr<TTile>& cell) {
    // The create-bonus sound plays even when the cell or its chip is missing and nothing else
    // happens.
    globalSnd.playCreateBonus();
    if (!cell || !cell->chip) return 0;
    // Straight to idle: no pick dropped, no landing sound.
    cell->chip->state.clear();
    const int count = fantoms.count();
    // Every ghost gets the cell's position, its chip and the total ghost count.
    if (boardLinks.sendChipFantom)
        for (const auto& g : fantoms.toVector()) boardLinks.sendChipFantom(g, cell->dim, cell->chip, count);
    if (cell->dim && boardLinks.reverseBlastParticle)
        boardLinks.reverseBlastParticle(truncToInt(cell->dim->x), truncToInt(cell->dim->y), 0);
    return 0;
}

// Cross-fire takes precedence: the bomb value is returned only when isCrossFire is 0.
int TM3Game::isAnyBonus() { return isCrossFire != 0 ? isCrossFire : isBomb; }

int TM3Game::isBonus(int id) {
    // Ids below 100 are shifted up by 100 before comparing, so 7 and 107 look for the same chips,
    // as in getBonusDim.
    const int want = id < 100 ? id + 100 : id;
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) {
            auto t = cellAt(r, c);
            if (t && t->chip && t->chip->kindId() == want) return 1;
        }
    return 0;
}

int TM3Game::createBonusOnChip(const TChipPtr& chip, const TChipDataPtr& kind, int flag) {
    if (chip) chip->changeTo(kind, flag);
    return 0;
}

int TM3Game::createBonus() { return 0; }

int TM3Game::createBonus1() {
    // Nothing happens off the normal level screen. One candidate is drawn at a 1-based position,
    // and an empty list yields no chip, so the function returns early.
    if (!levelScreenNormal()) return 0;
    auto candidates = createChipsList2();
    auto chosen = candidates.at(platform::Rand(1, candidates.count()));
    if (!chosen) return 0;
    createBonusOnChip(chosen, getRandomBonus1(), 1);
    globalSnd.playCreateBonus();
    return 0;
}

platform::TList<TChip> TM3Game::createChipsList2() {
    platform::TList<TChip> out;
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) {
            auto t = cellAt(r, c);
            // Only idle, unlinked chips qualify. The cell must have no chest and no chain, and the
            // chip must have an empty state, no target chip and no puzzle flag on its kind.
            if (!t || t->chest != 0 || t->chain != 0 || !t->chip) continue;
            const auto& ch = t->chip;
            if (!ch->state.empty() || ch->docelowyChip || (ch->cd && ch->cd->puzzleChip != 0)) continue;
            out.addLast(ch);
        }
    return out;
}
