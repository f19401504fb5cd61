// The board's cell pass, pointer tracking, border alpha, the idle flashes and
// the rest test.
#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/DeltaTime.h"
#include "platform/App.h"

namespace {

// Calls f on every non-null cell, row by row and left to right; f returns false to end the walk
// early, and null cells are skipped without calling f.
template <class F>
void eachCell(TM3Game& b, F&& f) {
    const int rows = b.rows();
    const int cols = b.cols();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            auto cell = b.cellAt(r, c);
            if (cell && !f(cell)) return;
        }
}

// Maps 0 to 1 and any other value to 0, so a fade target alternates between its two ends.
float flip(float target) { return target == 0 ? 1.0f : 0.0f; }

}  // namespace

// Clears the hover pointers and the counters, then rebuilds the counters in one pass over the
// cells; the result is always null.
std::shared_ptr<TTile> TM3Game::_updateTiles() {
    if (boardLinks.updateTileParticles) boardLinks.updateTileParticles();
    // _overTile and overTileAny are cleared here and not set again in this pass; only
    // overTileAnyWithChips is refilled.
    _overTile = nullptr;
    overTileAnyWithChips = nullptr;
    overTileAny = nullptr;
    puzzles = 0;
    tilesToCollect = 0;
    isChest = 0;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        cell->level = level;
        cell->update();
        // isChest ends as the highest chest value on the board, 0 when no cell has one.
        if (cell->chest > isChest) isChest = cell->chest;
        if (cell->chip && cell->chip->cd && cell->chip->cd->puzzleChip != 0) puzzles += 1;
        // A kind-2 cell counts 1 and a kind-3 cell counts 2: two kind-2 cells and one kind-3 cell
        // give tilesToCollect 4.
        if (cell->kindId() == 2) tilesToCollect += 1;
        if (cell->kindId() == 3) tilesToCollect += 2;
        if (cell->updateOverAny()) overTileAnyWithChips = cell;
        return true;
    });
    // bylOstatniTiles latches, so the time is logged only on the first frame the count reaches
    // zero; without a levelTime link, 0 is logged.
    if (tilesToCollect == 0 && bylOstatniTiles == 0) {
        bylOstatniTiles = 1;
        if (level) level->log_lastTileBrakeTime = boardLinks.levelTime ? boardLinks.levelTime() : 0;
    }
    return nullptr;
}

int TM3Game::_updateTileOver() {
    overTile = nullptr;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        cell->level = level;
        // When several cells qualify, the last one in row-major order wins.
        if (cell->updateOver() != 0 && cell->canBeOver() != 0) overTile = cell;
        return true;
    });
    // A hovered cell whose chip is missing or moving is not kept as overTile.
    if (overTile && (!overTile->chip || overTile->chip->isMoving())) overTile = nullptr;
    return 0;
}

int TM3Game::_updateTileOver_EDITOR(int) {
    overTile = nullptr;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        cell->level = level;
        if (cell->updateOver_EDITOR() != 0) overTile = cell;
        return true;
    });
    return 0;
}

// Returns the first cell in row-major order whose updateOver reports the pointer and stops there,
// so cells after it keep their old over value; overTile is cleared and not set.
std::shared_ptr<TTile> TM3Game::_updateTileOver_BEZWZGLEDNIE() {
    overTile = nullptr;
    std::shared_ptr<TTile> found;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        cell->level = level;
        if (cell->updateOver() != 0) found = cell;
        return !found;
    });
    return found;
}

// Like the method above but with the inset rectangle of updateOverAny and no chest or flying-tile
// test; found is overwritten on each cell until one hits.
std::shared_ptr<TTile> TM3Game::_updateTileOver_BEZWZGLEDNIE2() {
    overTile = nullptr;
    std::shared_ptr<TTile> found;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        cell->level = level;
        found = cell->updateOverAny();
        return !found;
    });
    return found;
}

int TM3Game::_updateOverAnim() {
    // The frame counter wraps to 0, not by subtraction, once it passes maxOverImgF.
    overImgF += overImgAnimSpeed * delta;
    if (overImgF > maxOverImgF) overImgF = 0;
    return 0;
}

int TM3Game::_updateFrameAlpha() {
    // rAlpha moves toward dRAlpha by 0.05 per unit of delta and is clamped so it never overshoots:
    // at delta 1, going from 0 to 1 takes 20 frames.
    if (rAlpha < dRAlpha) {
        rAlpha += 0.05f * delta;
        if (rAlpha > dRAlpha) rAlpha = dRAlpha;
    }
    if (rAlpha > dRAlpha) {
        rAlpha -= 0.05f * delta;
        if (rAlpha < dRAlpha) rAlpha = dRAlpha;
    }
    if (level) level->setFrameAlpha(rAlpha);
    return 0;
}

// Runs the board flash as a pulse: the rise ends by flipping the target to 0 and counting a peak,
// and the fall either starts another pulse or schedules the next flash.
int TM3Game::_updateBlysk() {
    const int now = platform::millisecs();
    // From blyski 0: rise (1 peak), fall, rise again (2 peaks), fall, then wait 40 s. Since blyski
    // is not reset here, each later cycle is a single pulse.
    if (blyskA < dBlyskA) {
        blyskA += 0.05f * delta;
        if (blyskA >= dBlyskA) {
            blyskA = dBlyskA;
            dBlyskA = flip(dBlyskA);
            blyski += 1;
        }
    }
    // A falling fade clamps at the target, so the equality test below can end the pulse.
    if (blyskA > dBlyskA) {
        blyskA -= 0.05f * delta;
        if (blyskA <= dBlyskA) {
            blyskA = dBlyskA;
            // While fewer than two peaks have been counted, the target goes back to 1; otherwise
            // the next flash is due 40000 ms from now.
            if (blyski < 2)
                dBlyskA = flip(dBlyskA);
            else
                blyskTime = now + 40000;
        }
    }
    // This is only reached when the timer set by the fall or by the 5 s retry has passed.
    if (now > blyskTime) {
        // The flash waits for the after-flash wave to leave the last cell; an
        // empty grid has no last cell and no wave.
        auto last = cellAt(rows() - 1, cols() - 1);
        if (!last || last->startBlysk == 0) {
            dBlyskA = flip(dBlyskA);
            // Pushing the timer 500000 ms ahead keeps it from firing again while the pulse now
            // starting runs.
            blyskTime = now + 500000;
        } else {
            blyskTime = now + 5000;
        }
    }
    return 0;
}

// Checks every 45 s and starts the wave only while the board flash is fully off, with both the
// target and the alpha at 0.
int TM3Game::_updatePoblysk() {
    const int now = platform::millisecs();
    if (now > poblyskTime) {
        poblyskTime = now + 45000;
        // While the wave runs, the last cell's startBlysk is set, which holds back the board flash
        // in _updateBlysk.
        if (dBlyskA == 0 && blyskA == 0) startPoblysk();
    }
    return 0;
}

int TM3Game::startPoblysk() {
    const int now = platform::millisecs();
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        // Start times are staggered by anti-diagonal: (0,0) starts after 200 ms and (2,3) after
        // 700 ms, so the wave spreads from the top-left corner; TTile::updateBlysk plays it.
        cell->blyskTime = now + (cell->r + cell->c + 2) * 100;
        cell->startBlysk = 1;
        return true;
    });
    return 0;
}

int TM3Game::cleanUpFlashes() {
    // The board flash is switched off with its next start at least 20 s away; each cell's wave is
    // stopped, but its own blyskTime is left as it was.
    blyskTime = platform::millisecs() + 20000;
    blyskA = 0;
    dBlyskA = 0;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        cell->startBlysk = 0;
        cell->blyskA = 0;
        cell->dBlyskA = 0;
        return true;
    });
    return 0;
}

// Returns 1 only when no debris is counted and every chip reports doingNothing non-zero; without a
// debrisCount link, debris is ignored.
int TM3Game::_nothingIsHappening() {
    if (boardLinks.debrisCount && boardLinks.debrisCount() > 0) return 0;
    int rest = 1;
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        // Cells without a chip never break the rest, and the walk stops at the first busy chip.
        if (cell->chip && cell->chip->doingNothing() == 0) rest = 0;
        return rest == 1;
    });
    return rest;
}

// Returns a plus the fraction c/d of the distance between a and b, truncated; a d of 0 returns a.
int TM3Game::rawRand(int a, int b, int c, int d) {
    if (d == 0) return a;
    // The distance has no sign and is always added to a: a 2, b 10, c 3, d 4 gives 2 + 8·3/4 = 8.
    const float dist = static_cast<float>(b > a ? b - a : a - b);
    return truncToInt(static_cast<float>(a) + dist * static_cast<float>(c) / static_cast<float>(d));
}
