// Gravity: the chip-event pass (bottom-up), the straight fall pass, the side
// fall pass, and the cell tests that decide each move.
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "platform/Random.h"

namespace {

// A chain or a chest holds the cell's chip in place and stops it falling.
bool held(const TTile& t) { return t.chain != 0 || t.chest != 0; }

// A chip in a shuffle pair: until the pair has landed its cells are relinked
// by the pair alone; a fall would link the chip to a second cell.
bool inShufflePair(TChip& ch) { return ch.docelowyTile || ch.isInPair(); }

// Visits every cell whose chip, if any, is not in flight.
template <class Step>
void forEachGroundedCell(const TM3Game& game, Step step) {
    const int nr = game.rows();
    const int nc = game.cols();
    for (int r = 0; r < nr; ++r)
        for (int c = 0; c < nc; ++c) {
            auto cell = game.cellAt(r, c);
            // Cells whose chip is flying or in a shuffle pair are skipped; empty cells are still
            // visited.
            if (!cell || (cell->chip && (cell->chip->_flyingChip || inShufflePair(*cell->chip)))) continue;
            step(r, c);
        }
}

}  // namespace

// Rows are walked bottom-up, so a chip that falls into a row already passed is not met again this
// pass; the pass also sets this frame's bonus flags, cleared at the start of update().
int TM3Game::_updateTileChip() {
    const int nr = rows();
    const int nc = cols();
    for (int r = nr - 1; r >= 0; --r)
        for (int c = 0; c < nc; ++c) {
            auto cell = cellAt(r, c);
            if (!cell) continue;
            // Each cell's chip update returns an event; only CHECK-IF-CAN-FALL asks for a fall
            // decision: straight first, then sideways, else the chip is set to LAND.
            const std::string ev = cell->updateChip();
            if (cell->chip) {
                const std::string& typ = cell->chip->kindTyp();
                const int id = cell->chip->kindId();
                // A CROSSFIRE chip sets isCrossFire; if its id is not 101 it also sets
                // isCrossFire2. BOMB works alike with id 104.
                if (typ == "CROSSFIRE") {
                    isCrossFire = 1;
                    if (id != 101) isCrossFire2 = 1;
                }
                if (typ == "BOMB") {
                    isBomb = 1;
                    if (id != 104) isBomb2 = 1;
                }
                // Any chip with a non-empty kind type counts as a bonus.
                if (!typ.empty()) _isAnyBonus = 1;
            }
            if (ev == "CHECK-IF-CAN-FALL") {
                if (_chipMayFallDownMore(r, c))
                    fallChip(r, c);
                else if (_chipMaySideFallDown(r, c) == 0 && cell->chip)
                    cell->chip->setState("LAND");
            }
        }
    return 0;
}

// Rows are walked top-down, so a chip moved down is met again on its new row; whether it moves
// again depends on _chipMayFallDown, which needs an empty chip state.
int TM3Game::_updateChipFall() {
    forEachGroundedCell(*this, [this](int r, int c) {
        if (_chipMayFallDown(r, c, 0)) fallChip(r, c);
    });
    return 0;
}

int TM3Game::_updateChipSIDEFall() {
    forEachGroundedCell(*this, [this](int r, int c) { _chipMaySideFallDown(r, c); });
    return 0;
}

// The chip is linked to the cell below before the old cell is told it fell, and the chip's own
// cell link is updated last; callers have already tested that the cell below is free.
int TM3Game::fallChip(int r, int c) {
    auto from = cellAt(r, c);
    auto to = cellAt(r + 1, c);
    if (!from || !to || !from->chip) return 0;
    TChipPtr ch = from->chip;
    to->chip = ch;
    from->chipFallDown();
    ch->tile = to;
    return 0;
}

// d is 1 for right and -1 for left; the chip moves to the diagonal cell below.
int TM3Game::sideFallChip(int r, int c, int d) {
    auto from = cellAt(r, c);
    auto to = cellAt(r + 1, c + d);
    if (!from || !to) return 0;
    TChipPtr ch = from->chip;
    to->chip = ch;
    if (!ch) return 0;
    from->chipSideFallDown(d);
    ch->tile = to;
    return 0;
}

// A straight fall needs a chip with empty state and no flight or debris, a cell not chained or
// chested, and below it a real cell with no chip and no debris; the bottom row never falls.
int TM3Game::_chipMayFallDown(int r, int c, int) {
    if (r == rows() - 1) return 0;
    auto cell = cellAt(r, c);
    auto below = cellAt(r + 1, c);
    if (!cell || !below || !cell->chip) return 0;
    const TChip& ch = *cell->chip;
    if (!ch.state.empty()) return 0;
    if (below->chip || below->kindId() == 0 || below->_odpad) return 0;
    if (cell->chain != 0) return 0;
    if (ch._flyingChip || ch._odpad) return 0;
    if (cell->chest != 0) return 0;
    return 1;
}

// The event path's test ignores the chip's state and debris, but refuses chips in a shuffle pair.
int TM3Game::_chipMayFallDownMore(int r, int c) {
    if (r == rows() - 1) return 0;
    auto cell = cellAt(r, c);
    auto below = cellAt(r + 1, c);
    if (!cell || !below) return 0;
    if (below->kindId() == 0) return 0;
    if (!cell->chip) return 0;
    if (below->chip) return 0;
    if (held(*cell)) return 0;
    if (inShufflePair(*cell->chip)) return 0;
    return 1;
}

// A side fall needs a movable chip on a real, unheld cell with no debris, outside the bottom row;
// each side is then tested separately.
int TM3Game::_chipMaySideFallDown(int r, int c) {
    auto cell = cellAt(r, c);
    if (!cell || !cell->chip) return 0;
    if (cell->chip->isMoving() || inShufflePair(*cell->chip)) return 0;
    if (cell->kindId() == 0 || held(*cell) || cell->_odpad) return 0;
    if (r + 1 == rows()) return 0;
    bool open[2] = {false, false};  // right, left
    const int dirs[2] = {1, -1};
    for (int i = 0; i < 2; ++i) {
        const int d = dirs[i];
        // R is nonzero when the diagonal target can take a chip that nothing can feed from
        // straight above; it excuses a blocked cell above the chip.
        const int R = _chipIsAbleToSideFall(r + 1, c + d);
        open[i] = _chipColumnFree(c + d) && (_chipAboveIsOk(r - 1, c) || R) &&
                  (_chipIsFreeUpSide(r - 1, c + d) || _chipIsChained(r, c + d) || _tileIsEmpty(r, c + d)) &&
                  _chipIsFree(r + 1, c + d) && (_chipIsFreeUp(r, c) || R) && _chipIsFreeOnSide(r, c + d);
    }
    // When both sides are open the direction is picked at random, each side equally likely.
    if (open[0] && open[1]) {
        sideFallChip(r, c, platform::Rand(0, 1) == 1 ? 1 : -1);
        return 1;
    }
    if (open[0]) {
        sideFallChip(r, c, 1);
        return 1;
    }
    if (open[1]) {
        sideFallChip(r, c, -1);
        return 1;
    }
    return 0;
}

// Every column is reported free.
int TM3Game::_chipColumnFree(int) { return 1; }

// Free means a real cell with no chip, chest or debris; a position with no cell is not free.
int TM3Game::_chipIsFree(int r, int c) {
    auto t = cellAt(r, c);
    if (!t) return 0;
    if (t->kindId() == 0 || t->chip || t->chest != 0 || t->_odpad) return 0;
    return 1;
}

// Returns 1 when the cell cannot feed a chip down: a hole, chained, chested or holding debris; no
// cell gives 0.
int TM3Game::_tileIsFreeUbove(int r, int c) {
    auto t = cellAt(r, c);
    if (!t) return 0;
    return (t->kindId() == 0 || t->chain != 0 || t->chest != 0 || t->_odpad) ? 1 : 0;
}

// No cell counts as empty; debris makes a cell not empty; otherwise only a hole (kind 0) is empty.
int TM3Game::_tileIsEmpty(int r, int c) {
    auto t = cellAt(r, c);
    if (!t) return 1;
    if (t->_odpad) return 0;
    return t->kindId() == 0 ? 1 : 0;
}

int TM3Game::_chipIsChained(int r, int c) {
    auto t = cellAt(r, c);
    return (t && held(*t)) ? 1 : 0;
}

// The cell above does not block when it is off the board, missing, empty, or its chip is held or
// it holds debris.
int TM3Game::_chipAboveIsOk(int r, int c) {
    auto t = cellAt(r, c);
    if (r < 0 || !t) return 1;
    if (!t->chip) return 1;
    return (held(*t) || t->_odpad) ? 1 : 0;
}

int TM3Game::_chipIsFreeUpSide(int r, int c) {
    // A column outside the board counts as clear before any cell is looked up.
    if (r < 0 || c < 0 || c > cols() - 1) return 1;
    return _chipAboveIsOk(r, c);
}

// The side cell on the same row does not compete when it is off the board, a hole, or its chip is
// held or it holds debris; an empty cell counts clear only if its creator is 0.
int TM3Game::_chipIsFreeOnSide(int r, int c) {
    auto t = cellAt(r, c);
    if (r < 0 || c < 0 || c > cols() - 1 || !t) return 1;
    if (t->kindId() == 0) return 1;
    if (t->chip) return (held(*t) || t->_odpad) ? 1 : 0;
    return t->creator != 0 ? 0 : 1;
}

// Clear when the cell above holds no chip or debris, or is held; the top row is always clear
// above.
int TM3Game::_chipIsFreeUp(int r, int c) {
    if (r - 1 < 0) return 1;
    auto t = cellAt(r - 1, c);
    if (!t) return 1;
    return ((t->chip || t->_odpad) && !held(*t)) ? 0 : 1;
}

// The target must be a real cell without debris whose chip, if any, is held; the result is then
// whether the cell above it cannot feed a chip, e.g. a hole above an empty target gives 1.
int TM3Game::_chipIsAbleToSideFall(int r, int c) {
    auto t = cellAt(r, c);
    if (!t) return 0;
    if (t->kindId() == 0 || t->_odpad) return 0;
    if (t->chip && !held(*t)) return 0;
    return _tileIsFreeUbove(r - 1, c);
}

// Returns 1 at the first chip, bottom row first, that may still fall straight.
int TM3Game::_chipsMayFallChecking() {
    for (int r = rows() - 1; r >= 0; --r)
        for (int c = 0; c < cols(); ++c)
            if (_chipMayFallDown(r, c, 0)) return 1;
    return 0;
}
