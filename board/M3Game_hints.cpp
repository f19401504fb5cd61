// Whether a move is left in the current match type, and which is the best:
// the swap searches exchange two chips in place, ask the run finder on both
// cells and exchange them back before the next pair, so the board is the same
// before and after every call.
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/gui/Dim.h"

namespace {

bool locked(const TTile& t) { return t.chain > 0 || t.chest > 0 || !t.chip; }

int sideCount(const std::shared_ptr<platform::TList<TChip>>& list) {
    const int n = list ? list->count() : 0;
    return n < 3 ? 0 : n;
}

}  // namespace

namespace {

// Every pair of neighbours a swap may exchange, in scan order (a cell's right
// pair before its lower pair); `visit` returns false to stop.
template <class F>
void eachSwapPair(TM3Game& b, F&& visit) {
    const int rows = b.rows();
    const int cols = b.cols();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto cell = b.cellAt(r, c);
            if (!cell || cell->kindId() == 0) continue;
            if (c + 1 <= cols - 1) {
                auto right = b.cellAt(r, c + 1);
                if (right && !locked(*cell) && !locked(*right) && !visit(cell, right)) return;
            }
            if (r + 1 <= rows - 1) {
                auto below = b.cellAt(r + 1, c);
                if (below && !locked(*cell) && !locked(*below) && !visit(cell, below)) return;
            }
        }
}

// What exchanging the two chips would match: the sum of the sides that make
// a run of 3 or more.
int scorePair(TM3Game& b, const std::shared_ptr<TTile>& cell, const std::shared_ptr<TTile>& other) {
    b._swapForMoment(cell, other);
    const int first = sideCount(b.getMatchedChipsSwap(cell));
    const int second = sideCount(b.getMatchedChipsSwap(other));
    b._swapForMoment(other, cell);
    return first + second;
}

}  // namespace

int TM3Game::_MatchLeft_SWAP_short() {
    int found = 0;
    eachSwapPair(*this, [&](const std::shared_ptr<TTile>& a, const std::shared_ptr<TTile>& b) {
        if (scorePair(*this, a, b) > 0) found = 1;
        return found == 0;
    });
    return found;
}

int TM3Game::_MatchLeft_CLICK_short() {
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) {
            auto cell = cellAt(r, c);
            if (!cell || cell->kindId() <= 0) continue;
            auto list = getMatchedChips(cell);
            if (list && list->count() > 2) return 1;
        }
    return 0;
}

int TM3Game::_MatchLeft_CHAIN_short() {
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) {
            auto cell = cellAt(r, c);
            if (!cell || cell->kindId() <= 0) continue;
            auto list = getMatchedChipsChainSmall(cell);
            if (list && list->count() > 2) return 1;
        }
    return 0;
}

int TM3Game::_MatchLeft_short() {
    switch (matchType) {
        case 0: return _MatchLeft_SWAP_short();
        case 1: return _MatchLeft_CHAIN_short();
        case 2: return _MatchLeft_CLICK_short();
        default: return 0;
    }
}

std::shared_ptr<TMatchInfo> TM3Game::_noMatchLeft_SWAP() {
    auto info = std::make_shared<TMatchInfo>();
    eachSwapPair(*this, [&](const std::shared_ptr<TTile>& a, const std::shared_ptr<TTile>& b) {
        const int score = scorePair(*this, a, b);
        if (score > info->maxMatch) {
            info->maxMatch = score;
            info->tile1 = a;
            info->tile2 = b;
        }
        return true;
    });
    return info;
}

namespace {

// The cell with the largest finder list of 3 or more, the first on ties.
template <class Find>
std::shared_ptr<TMatchInfo> bestCell(TM3Game& b, bool skipChests, Find&& find) {
    auto info = std::make_shared<TMatchInfo>();
    for (int r = 0; r < b.rows(); ++r)
        for (int c = 0; c < b.cols(); ++c) {
            auto cell = b.cellAt(r, c);
            if (!cell || cell->kindId() <= 0 || (skipChests && cell->chest > 0)) continue;
            auto list = find(cell);
            if (!list || list->count() < 3) continue;
            if (list->count() > info->maxMatch) {
                info->maxMatch = list->count();
                info->tile1 = cell;
                info->tile2 = cell;
                info->zaznaczone = *list;
            }
        }
    return info;
}

}  // namespace

std::shared_ptr<TMatchInfo> TM3Game::_noMatchLeft_CLICK() {
    return bestCell(*this, false, [&](const std::shared_ptr<TTile>& cell) { return getMatchedChips(cell); });
}

std::shared_ptr<TMatchInfo> TM3Game::_noMatchLeft_CHAIN() {
    return bestCell(*this, true, [&](const std::shared_ptr<TTile>& cell) { return getMatchedChipsChain(cell); });
}

std::shared_ptr<TMatchInfo> TM3Game::_noMatchLeft() {
    switch (matchType) {
        case 0: return _noMatchLeft_SWAP();
        case 1: return _noMatchLeft_CHAIN();
        case 2: return _noMatchLeft_CLICK();
        default: return nullptr;
    }
}

std::shared_ptr<TM3Para> TM3Game::getMatchPair() {
    auto best = _noMatchLeft_SWAP();
    // With no swap left there are no cells to point at: the tutorial reads
    // null as no arrow.
    if (!best->tile1 || !best->tile2) return nullptr;
    auto pair = std::make_shared<TM3Para>();
    auto at = [](const TTile& t) {
        return createSimpleDim(t.dim ? truncToInt(t.dim->x) : 0, t.dim ? truncToInt(t.dim->y) : 0);
    };
    pair->d1 = at(*best->tile1);
    pair->d2 = at(*best->tile2);
    return pair;
}

std::shared_ptr<TDim> TM3Game::getBonusDim(int id) {
    const int want = id < 100 ? id + 100 : id;
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) {
            auto cell = cellAt(r, c);
            if (!cell || !cell->chip || cell->chip->kindId() != want) continue;
            auto d = createSimpleDim(cell->dim ? truncToInt(cell->dim->x) : 0, cell->dim ? truncToInt(cell->dim->y) : 0);
            d->ch = cell->chip;
            return d;
        }
    return nullptr;
}
