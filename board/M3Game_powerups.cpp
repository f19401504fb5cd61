// Power-up actions on chips picked by position, by kind or at random, and the
// ring-shaped shake.
#include <cmath>

#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/Degrees.h"
#include "platform/App.h"
#include "platform/Random.h"

namespace {

// m chips moved from the pool to the result, each a random draw over what is
// left; a draw over an empty pool chooses nothing.
platform::TList<TChip> chooseWithoutRepeats(platform::TList<TChip>& pool, int m) {
    platform::TList<TChip> chosen;
    for (int i = 0; i < m; ++i) {
        TChipPtr ch = pool.at(platform::Rand(1, pool.count()));
        // A null draw still uses up one of the m turns, so fewer than m chips come back once the
        // pool is empty. Each chosen chip leaves the caller's pool.
        if (!ch) continue;
        pool.remove(ch);
        chosen.addLast(ch);
    }
    return chosen;
}

void destroyAll(platform::TList<TChip>& chips) {
    chips.forEach([](const TChipPtr& ch) { ch->destroy(0); });
}


}  // namespace

TChipPtr TM3Game::getChipByPos(int r, int c) {
    auto t = cellAt(r, c);
    // A missing cell and a cell of kindId 0 both give null.
    if (!t || t->kindId() == 0) return nullptr;
    return t->chip;
}

platform::TList<TChip> TM3Game::getChipsSQR(int row, int col, int radius) {
    platform::TList<TChip> out;
    // Covers (2*radius+1) squared positions, for example 9 for radius 1. Each getChipByPos result
    // is passed to addLast as it is, null included.
    for (int r = row - radius; r <= row + radius; ++r)
        for (int c = col - radius; c <= col + radius; ++c) out.addLast(getChipByPos(r, c));
    return out;
}

platform::TList<TChip> TM3Game::getAllChipsLikeThis(const TChipDataPtr& kind) {
    platform::TList<TChip> out;
    if (!kind) return out;
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) {
            auto t = cellAt(r, c);
            // Matching is by kind object, not by id: only chips holding the same kind pointer
            // count.
            if (t && t->chip && t->chip->cd == kind) out.addLast(t->chip);
        }
    return out;
}

int TM3Game::destroyChipsLikeThisOne(const std::shared_ptr<TTile>& cell, int level) {
    if (!cell || !cell->chip) return 0;
    auto pool = getAllChipsLikeThis(cell->chip->cd);
    // Level 1 takes 30%, level 2 half and level 3 all; any other level takes none. Example: 7
    // chips at level 1 give 7*0.3 = 2.1, truncated to 2.
    float factor = 0;
    if (level == 1) factor = 0.3f;
    if (level == 2) factor = 0.5f;
    if (level == 3) factor = 1.0f;
    const int m = truncToInt(static_cast<float>(pool.count()) * factor);
    auto chosen = chooseWithoutRepeats(pool, m);
    destroyAll(chosen);
    return 0;
}

int TM3Game::changeChipsOnThisOne(const std::shared_ptr<TTile>& cell, int radius) {
    if (!cell || !cell->chip) return 0;
    const TChipDataPtr kind = cell->chip->cd;
    // Every chip in the square takes the pressed chip's kind with flag 1, the pressed chip itself
    // included.
    getChipsSQR(cell->r, cell->c, radius).forEach([&](const TChipPtr& ch) { ch->changeTo(kind, 1); });
    return 0;
}

int TM3Game::destroyRandomChips(int level) {
    auto pool = getAllChips();
    // Levels 1 to 3 destroy 5, 10 or 15 chips, and fewer when the board holds fewer.
    const int m = (level >= 1 && level <= 3) ? 5 * level : 0;
    auto chosen = chooseWithoutRepeats(pool, m);
    destroyAll(chosen);
    return 0;
}

int TM3Game::SHAKE_CHIPS(int row, int col, int delay, int n) {
    const int N = n + 1;
    const int now = platform::millisecs();
    // Ring i, of radius 1 to n+1 around (row, col), is sampled at each whole degree from 0 to 360
    // and truncated to cells, so one cell is usually reached several times per ring.
    for (int i = 1; i <= N; ++i)
        for (int j = 0; j <= 360; ++j) {
            const float fi = static_cast<float>(i);
            const int r = truncToInt(static_cast<float>(row) + sinD(static_cast<float>(j)) * fi);
            const int c = truncToInt(static_cast<float>(col) + cosD(static_cast<float>(j)) * fi);
            auto t = cellAt(r, c);
            if (!t || !t->chip) continue;
            TChip& ch = *t->chip;
            // Once shaken a chip keeps its swings count: the innermost ring wins.
            if (ch.state == "DESTROY" || ch.eCount != 0) continue;
            // The swing shrinks outward. With n = 2, N = 3, ring 1 swings by 5*(2/3), about 3.3,
            // and ring 3 by 0; the side is chosen at random.
            const float p = 1.0f - fi / static_cast<float>(N);
            ch.zatrzas(platform::Rand(0, 1) == 0 ? p * 5.0f : -p * 5.0f, 0.3f, 0);
            // Ring i starts i*50 ms from now, so the shake spreads outward, while specZatrzas gets
            // the same now+delay on every ring.
            ch.specZatrzas = now + delay;
            ch.trzasStartTime = now + i * 50;
        }
    return 0;
}
