// What the board answers about its level (chips, positions, directions, the
// cell a drag points at), its random picks of kinds and chips, and the coins.
#include <cstdlib>

#include "board/BoardLinks.h"
#include "board/ChainFinder.h"
#include "board/Level.h"
#include "board/MatchFinder.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/Mouse.h"
#include "framework/data/Strings.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "platform/Random.h"

namespace {

// Scan order: rows from the top, columns from the left.
template <class F>
void eachCell(const TM3Game& b, F&& f) {
    const int rows = b.rows();
    const int cols = b.cols();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (auto cell = b.cellAt(r, c))
                if (!f(cell)) return;
}

std::shared_ptr<TDim> positionOf(const std::shared_ptr<TTile>& cell) {
    // A truncated screen position, 0 on each axis when the cell has no dim, carrying the cell's
    // chip, which may be null.
    auto d = createSimpleDim(cell->dim ? truncToInt(cell->dim->x) : 0, cell->dim ? truncToInt(cell->dim->y) : 0);
    d->ch = cell->chip;
    return d;
}

template <class T>
std::shared_ptr<T> pick(const platform::TList<T>& list) {
    // Draws a 1-based position over the whole list; as in the other draws, an empty list yields
    // nothing.
    return list.at(platform::Rand(1, list.count()));
}

int sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

platform::TList<TChip> TM3Game::getAllChips() {
    platform::TList<TChip> out;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        if (cell->chip) out.addLast(cell->chip);
        return true;
    });
    return out;
}

platform::TList<TChip> TM3Game::getAllChipsLikeThisById(int id) {
    platform::TList<TChip> out;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        // Compares the raw kindId, with none of the +100 shift used by isBonus.
        if (cell->chip && cell->chip->kindId() == id) out.addLast(cell->chip);
        return true;
    });
    return out;
}

std::shared_ptr<TDim> TM3Game::getBonusTypeDim(const std::string& type) {
    const std::string want = upperText(type);
    std::shared_ptr<TDim> out;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        // Both type names go through upperText, so case does not matter. The first cell in scan
        // order wins.
        if (cell->chip && cell->chip->cd && upperText(cell->chip->cd->typ) == want) out = positionOf(cell);
        return !out;
    });
    return out;
}

std::shared_ptr<TDim> TM3Game::getChainDim(int chainLevel) {
    std::shared_ptr<TDim> out;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        // Any cell counts, with or without a chip; the first cell in scan order whose chain equals
        // chainLevel is returned.
        if (cell->chain == chainLevel) out = positionOf(cell);
        return !out;
    });
    return out;
}

std::shared_ptr<TDim> TM3Game::getPuzzleDim() {
    std::shared_ptr<TDim> out;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        if (cell->chip && cell->chip->cd && cell->chip->cd->puzzleChip != 0) out = positionOf(cell);
        return !out;
    });
    return out;
}

std::string TM3Game::getRandomBonusType() {
    const int k = platform::Rand(1, static_cast<int>(bonusyByType.size()));
    // The 1-based draw is checked against the vector's size before it is turned into a 0-based
    // index.
    if (k < 1 || k > static_cast<int>(bonusyByType.size())) return "";
    return bonusyByType[static_cast<size_t>(k - 1)];
}

platform::TList<TChip> TM3Game::getRandomChips(int n) {
    platform::TList<TChip> candidates;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        // Candidates are chips whose kind is proper on cells without a chain. The n draws are with
        // replacement, so one chip can appear several times in the result.
        if (cell->chip && cell->chip->cd && cell->chip->cd->proper() && cell->chain == 0)
            candidates.addLast(cell->chip);
        return true;
    });
    platform::TList<TChip> out;
    for (int i = 0; i < n; ++i) out.addLast(pick(candidates));
    return out;
}

platform::TList<TChip> TM3Game::getRandomChipsWithout(int n, const TChipDataPtr& kind) {
    platform::TList<TChip> candidates;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        const auto& ch = cell->chip;
        // Leaves out chips of the given kind and puzzle chips. Unlike getRandomChips, chained
        // cells are allowed, and draws are again with replacement.
        if (ch && ch->cd != kind && !(ch->cd && ch->cd->puzzleChip != 0)) candidates.addLast(ch);
        return true;
    });
    platform::TList<TChip> out;
    for (int i = 0; i < n; ++i) out.addLast(pick(candidates));
    return out;
}

namespace {

TChipPtr chipOfKth(const platform::TList<TChipData>& kinds, int k) {
    // k is a 1-based position in the kinds list. A fresh chip of that kind is created, or null is
    // returned when no kind is found there.
    auto kind = kinds.at(k);
    return kind ? createChip(kind) : nullptr;
}

}  // namespace

TChipPtr TM3Game::getRandomChip() {
    if (!level) return nullptr;
    const int n = level->availableChips.count();
    int k = platform::Rand(1, n);
    const std::string profile = boardLinks.profileMatchType ? boardLinks.profileMatchType() : std::string();
    // On the GROUP profile with 6 to 8 kinds only the first five kinds are drawn. Example: 7 kinds
    // give Rand(1, 5); other profiles and other counts use all n.
    if (profile == "GROUP" && n >= 6 && n <= 8) k = platform::Rand(1, 5);
    return chipOfKth(level->availableChips, k);
}

TChipPtr TM3Game::getRandomChip2() {
    if (!level) return nullptr;
    const int n = level->availableChips.count();
    int k = platform::Rand(1, n);
    // Here the cap to the first five kinds applies whenever more than five are available, whatever
    // the profile.
    if (n > 5) k = platform::Rand(1, 5);
    return chipOfKth(level->availableChips, k);
}

TChipPtr TM3Game::getRandomChipEditor() {
    if (!level) return nullptr;
    return chipOfKth(level->availableChips, platform::Rand(1, level->availableChips.count()));
}

TChipDataPtr TM3Game::getRandomBonus() {
    if (!level) return nullptr;
    return pick(level->availableBonus);
}

TChipDataPtr TM3Game::getRandomBonus1() {
    static const int ids[4] = {101, 104, 107, 110};
    // One of four fixed bonus ids, each with equal chance, since Rand(0, 3) indexes the table.
    return getBonusChipData(ids[platform::Rand(0, 3)]);
}

platform::TList<TChip> TM3Game::getRandomChipsByDim(int a, int b) {
    auto all = getAllChips();
    const int n = all.count();
    // Takes n/10 chips, for example 4 of 47. Each hit is removed from the pool, so none repeats;
    // rawRand gets a value built from a, b and the step squared, plus rows+cols+n.
    const int steps = n / 10;
    platform::TList<TChip> out;
    for (int i = 1; i <= steps; ++i) {
        const int g = rawRand(1, all.count(), (a + 1) + (b + 1) * i * i, (level ? level->rows + level->cols : 0) + n);
        if (auto ch = all.at(g)) {
            all.remove(ch);
            out.addLast(ch);
        }
    }
    return out;
}

std::shared_ptr<TDim> TM3Game::getTilesVector(const std::shared_ptr<TTile>& a, const std::shared_ptr<TTile>& b) {
    if (!a || !b) return createSimpleDim(0, 0);
    // The vector from b to a as (columns, rows). Missing cells give (0, 0).
    return createSimpleDim(a->c - b->c, a->r - b->r);
}

int TM3Game::getKierunek(const TDim& v) {
    // Reduces the vector to signs and maps them to a code from 0 to 7 in kMoveStates order.
    // Example: x = +1 and y = 0 give codes[2][1] = 3, MOVE-RIGHT; (0, 0) also gives 0.
    const int x = v.x < 0 ? -1 : (v.x > 0 ? 1 : 0);
    const int y = v.y < 0 ? -1 : (v.y > 0 ? 1 : 0);
    static const int codes[3][3] = {
        // y = -1, 0, +1 for x = -1
        {0, 7, 6},
        // x = 0
        {1, 0, 5},
        // x = +1
        {2, 3, 4},
    };
    return codes[x + 1][y + 1];
}

std::shared_ptr<TTile> TM3Game::getTileByMousePosition() {
    if (!mouse || !swapDim) return nullptr;
    const int dx = mouse->x - truncToInt(swapDim->x);
    const int dy = mouse->y - truncToInt(swapDim->y);
    // A drag within 8 pixels of the press point on both axes points at nothing. Beyond that the
    // larger axis decides, and ties go vertical. Example: dx = 20 and dy = -5 give swapTile's
    // right neighbour.
    if (std::abs(dx) <= 8 && std::abs(dy) <= 8) return nullptr;
    if (std::abs(dx) > std::abs(dy)) return getChipByPositionVector(swapTile, sign(dx), 0);
    return getChipByPositionVector(swapTile, 0, sign(dy));
}

std::shared_ptr<TTile> TM3Game::getChipByPositionVector(const std::shared_ptr<TTile>& cell, int dc, int dr) {
    if (!cell) return nullptr;
    auto t = cellAt(cell->r + dr, cell->c + dc);
    // The neighbour is returned only if it holds a chip and has no chest.
    if (!t || !t->chip || t->chest != 0) return nullptr;
    return t;
}

TChipPtr TM3Game::getLastAddedChip() { return zaznaczone.last(); }

TChipPtr TM3Game::getLastBeforeAddedChip() {
    const int n = zaznaczone.count();
    if (n < 2) return getLastAddedChip();
    return zaznaczone.at(n - 1);
}

std::shared_ptr<platform::TList<TChip>> TM3Game::getMatchedChips(const std::shared_ptr<TTile>& cell) {
    // Each finder reads the level from a shared static, so that static is set before every call.
    matchFinder::Level = level;
    return matchFinder::findMatch(cell);
}
std::shared_ptr<platform::TList<TChip>> TM3Game::getMatchedChipsChain(const std::shared_ptr<TTile>& cell) {
    matchFinderC::Level = level;
    return matchFinderC::findMatch(cell);
}
std::shared_ptr<platform::TList<TChip>> TM3Game::getMatchedChipsChainSmall(const std::shared_ptr<TTile>& cell) {
    matchFinderC::Level = level;
    return matchFinderC::findMatchSmall(cell);
}
std::shared_ptr<platform::TList<TChip>> TM3Game::getMatchedChipsSwap(const std::shared_ptr<TTile>& cell) {
    matchFinderS::Level = level;
    return matchFinderS::findMatch(cell);
}

int TM3Game::ResetCoin() {
    // The next coin falls 25 to 33 seconds from now, in whole seconds.
    nextCoin = platform::millisecs() + 25000 + 1000 * platform::Rand(0, 8);
    return 0;
}

int TM3Game::RandomNextCoinTile() {
    // When the draw gives nothing, the previous tile is kept.
    if (auto cell = CreatorsList.at(platform::Rand(1, CreatorsList.count()))) myNextCoinRandomTile = cell;
    return 0;
}

platform::TList<TChip> TM3Game::getAllChipsForCoin() {
    platform::TList<TChip> out;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        // Coin candidates are non-bonus chips on cells with no chain and no chest.
        if (cell->chip && cell->chain == 0 && cell->chest == 0 && !cell->chip->isBonus()) out.addLast(cell->chip);
        return true;
    });
    return out;
}

int TM3Game::GiveRandomCoin() {
    // Callers rearm the timer before this call, so off the normal level screen the coin is
    // skipped, not delayed.
    if (!levelScreenNormal()) return 0;
    auto list = getAllChipsForCoin();
    if (auto ch = list.at(platform::Rand(1, list.count()))) ch->changeTo(getChipData(56), 1);
    return 0;
}
