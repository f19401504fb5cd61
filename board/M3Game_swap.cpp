// The swap type: pressing and dragging or clicking two neighbours exchanges
// them; once both have slid home the exchange stands if it matched on either
// side or moved a bonus chip, and slides back otherwise.
#include <cstdlib>

#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/gui/Dim.h"
#include "platform/Input.h"

namespace {

// The move state of each direction code.
const char* const kMoveStates[8] = {"MOVE-LEFT-UP",    "MOVE-UP",   "MOVE-RIGHT-UP",  "MOVE-RIGHT",
                                    "MOVE-RIGHT-DOWN", "MOVE-DOWN", "MOVE-LEFT-DOWN", "MOVE-LEFT"};

// A chip has slid home when both of its offsets are 0.
bool still(const TChip& ch) { return ch.adx == 0 && ch.adY == 0; }

}  // namespace

// Runs each frame and returns 1 only on the frame in which a drag makes an exchange.
int TM3Game::_control_SWAP() {
    if (!mouse) return 0;
    if (!overTile) _lastOver = nullptr;
    // A press also goes through clickTile, so clicking two neighbours one after the other
    // exchanges them without a drag.
    if (mouse->leftPressed != 0 && overTile) {
        clickTile(overTile);
        mx = mouse->x;
        my = mouse->y;
        _lastOver = overTile;
    }
    // The first held frame only records where the drag began and the cell it started on; nothing
    // moves yet.
    if (!swapDim && mouse->leftHolded != 0) {
        if (overTile || _lastOver) {
            swapDim = createSimpleDim(mouse->x, mouse->y);
            swapTile = _lastOver ? _lastOver : overTile;
        }
        return 0;
    }
    // On later held frames the neighbour the drag points at is exchanged when both cells are
    // neighbours and both chips are idle.
    if (swapDim && mouse->leftHolded != 0) {
        auto target = getTileByMousePosition();
        if (target && target != swapTile && _chipsMayBeSwaped(swapTile, target) != 0) {
            // A player swap restarts both match counters.
            matcheSamoistne = 0;
            matcheDzwieki = 0;
            swapChips(swapTile, target);
            swapsCount += 1;
            overTilePom = target;
            overTile = nullptr;
            // One drag, one exchange: the button reads released until pressed again.
            mouse->clear();
            mx = mouse->x;
            my = mouse->y;
            return 1;
        }
        return 0;
    }
    // Releasing the button ends the drag. Because swapDim stays set while the button is held, a
    // drag start is taken only once per drag.
    if (mouse->leftHolded == 0) {
        swapDim = nullptr;
        swapTile = nullptr;
    }
    return 0;
}

int TM3Game::clickTile(const std::shared_ptr<TTile>& t) {
    // When a cell is already picked, clicking it again drops the pick, or destroys its chip if it
    // holds a bonus. Clicking a neighbour that may be swapped exchanges the two, and swapChips
    // clears the pick. Any other cell becomes the new pick.
    if (pickedTile) {
        if (pickedTile == t && t->haveBonus() != 0) {
            t->destroyChip();
            pickedTile = nullptr;
            return 0;
        }
        if (pickedTile == t) {
            pickedTile = nullptr;
            return 0;
        }
        if (_chipsMayBeSwaped(t, pickedTile) != 0) {
            swapChips(t, pickedTile);
            return 0;
        }
    }
    pickedTile = t;
    return 0;
}

int TM3Game::_chipsMayBeSwaped(const std::shared_ptr<TTile>& a, const std::shared_ptr<TTile>& b) {
    if (!a || !b) return 0;
    const int dc = std::abs(a->c - b->c);
    const int dr = std::abs(a->r - b->r);
    // Neighbours share a side only, so exactly one of dc and dr is 1. Example: (2,3) and (2,4)
    // qualify, while (2,3) and (3,4) do not.
    const bool neighbours = (dc == 1 && dr == 0) || (dr == 1 && dc == 0);
    if (!neighbours || !a->chip || !b->chip) return 0;
    return (a->chip->state.empty() && b->chip->state.empty()) ? 1 : 0;
}

int TM3Game::swapChips(const std::shared_ptr<TTile>& cellA, const std::shared_ptr<TTile>& cellB) {
    // Callers pass the chips' own cell links, which the relinking below changes.
    const std::shared_ptr<TTile> a = cellA;
    const std::shared_ptr<TTile> b = cellB;
    if (!a || !b || !a->chip || !b->chip) return 0;
    // Moving or chained chips are refused.
    if (a->chip->isMoving() != 0 || b->chip->isMoving() != 0) return 0;
    if (a->chain != 0 || b->chain != 0) return 0;
    TChipPtr A = a->chip;
    TChipPtr B = b->chip;
    // The chips are relinked at once and then slide, each with the move state toward its new cell.
    // Example: a at column 2 and b at column 3 give A code 3, MOVE-RIGHT.
    const int codeA = getKierunek(*getTilesVector(b, a));
    const int codeB = getKierunek(*getTilesVector(a, b));
    b->setChip(A);
    a->setChip(B);
    b->swap = a;
    a->swap = b;
    // The pair is queued so _updateTileSwaps can judge it once both chips have slid home.
    auto pair = std::make_shared<TPara>();
    pair->c1 = A;
    pair->c2 = B;
    swapsList.addLast(pair);
    A->setState(kMoveStates[codeA]);
    B->setState(kMoveStates[codeB]);
    pickedTile = nullptr;
    return 0;
}

int TM3Game::_updateTileSwaps() {
    bool markKeyRead = false;
    bool markKey = false;
    // Each frame a pair is removed when it ends, when one of its chips is destroyed, or when it
    // has lost a chip.
    swapsList.forEach([&](const std::shared_ptr<TPara>& p) {
        const TChipPtr c1 = p->c1;
        const TChipPtr c2 = p->c2;
        if (!c1 || !c2) {
            swapsList.remove(p);
            return;
        }
        // A pair has ended when both chips still report moving but both offsets are back to 0.
        const bool ended = c1->isMoving() != 0 && c2->isMoving() != 0 && still(*c1) && still(*c2);
        if (ended) {
            // Both cells are checked unconditionally, so one swap can match on both sides.
            const int m1 = _isMatch(c1->tile);
            const int m2 = _isMatch(c2->tile);
            // Moving a bonus chip is enough to keep the exchange; the bonus chip is then
            // destroyed.
            if (m1 != 0 || m2 != 0 || c1->isBonus() != 0 || c2->isBonus() != 0) {
                if (c1->isBonus() != 0) c1->destroy(0);
                if (c2->isBonus() != 0) c2->destroy(0);
            } else {
                // With no match and no bonus, the bad-match sound plays and the chips slide back.
                // reverse does not queue them again.
                globalSnd.playBadMatch();
                reverse(c1->tile, c2->tile);
            }
            swapsList.remove(p);
            return;
        }
        // In cheat mode the D key is read at most once per update, so every pair sees the same
        // answer.
        if (cheatsMode != 0) {
            if (!markKeyRead) {
                markKey = platform::keyHit('D') != 0;
                markKeyRead = true;
            }
            if (markKey)
                for (const TChipPtr& ch : {c1, c2})
                    if (ch->tile) ch->tile->oznacz = ch->tile->oznaczony = 1;
        }
        // When a chip is destroyed, its pair ends at once and both chips' offsets are zeroed.
        if (c1->state == "DESTROY" || c2->state == "DESTROY") {
            c1->adx = c1->adY = 0;
            c2->adx = c2->adY = 0;
            swapsList.remove(p);
        }
    });
    return 0;
}

int TM3Game::_isSwap(const TChipPtr& chip) {
    int found = 0;
    // Stops at the first pair that holds the chip.
    swapsList.forEach([&](const std::shared_ptr<TPara>& p) {
        if (p->c1 == chip || p->c2 == chip) found = 1;
        return found == 0;
    });
    return found;
}

int TM3Game::_removePair(const TChipPtr& chip) {
    std::shared_ptr<TPara> hit;
    // Removes only the first pair that holds the chip.
    swapsList.forEach([&](const std::shared_ptr<TPara>& p) {
        if (p->c1 == chip || p->c2 == chip) hit = p;
        return !hit;
    });
    if (hit) swapsList.remove(hit);
    return 0;
}

int TM3Game::reverse(const std::shared_ptr<TTile>& cellA, const std::shared_ptr<TTile>& cellB) {
    // Callers pass the chips' own cell links, which the relinking below changes.
    const std::shared_ptr<TTile> a = cellA;
    const std::shared_ptr<TTile> b = cellB;
    if (!a || !b) return 0;
    TChipPtr A = a->chip;
    TChipPtr B = b->chip;
    // Uses the same relinking and move states as swapChips, but without its checks and without
    // queuing. Null chips are allowed, and each chip present is marked reversing.
    const int codeA = getKierunek(*getTilesVector(b, a));
    const int codeB = getKierunek(*getTilesVector(a, b));
    b->setChip(A);
    a->setChip(B);
    b->swap = a;
    a->swap = b;
    if (A) A->reversing = 1;
    if (B) B->reversing = 1;
    if (A) A->setState(kMoveStates[codeA]);
    if (B) B->setState(kMoveStates[codeB]);
    return 0;
}

int TM3Game::_swapForMoment(const std::shared_ptr<TTile>& cellA, const std::shared_ptr<TTile>& cellB) {
    // Callers pass the chips' own cell links, which the relinking below changes.
    const std::shared_ptr<TTile> a = cellA;
    const std::shared_ptr<TTile> b = cellB;
    if (!a || !b) return 0;
    // Relinks the two chips with no move state, no swap links and no queue. Calling it again with
    // the cells swapped restores the board, which the hint searches rely on.
    TChipPtr A = a->chip;
    TChipPtr B = b->chip;
    b->setChip(A);
    a->setChip(B);
    return 0;
}

int TM3Game::_canSwap(const std::shared_ptr<TTile>& a, const std::shared_ptr<TTile>& b) {
    if (!a || !b) return 0;
    return (std::abs(a->c - b->c) == 1 || std::abs(a->r - b->r) == 1) ? 1 : 0;
}
