// Board-wide bonus effects. None animates anything itself: each visits its
// cells once, in a fixed order, and schedules what happens to each (a delayed
// destroy, a shake, a flight, a tile burst, a chest or chain hit, a coin
// payout); the chips, cells and effects play it out in later frames.
#include <cmath>
#include <cstdlib>
#include <string>

#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "platform/Random.h"
#include "platform/Report.h"

namespace {

// A chip about to become a bonus chip becomes it at once, so that it fires;
// a change into any other kind is left running (destroy leaves such a chip).
void finishBonusChange(TChip& ch) {
    if (ch.docelowyChip && ch.docelowyChip->isBonus()) ch.FinishChanging();
}

// A coin is paid out by the level screen instead of being destroyed.
bool payCoin(const TTilePtr& cell) {
    if (!cell->chip || !cell->chip->isCoin()) return false;
    if (boardLinks.useCoin) boardLinks.useCoin(cell);
    return true;
}

// The square of a bomb or a suck: rows outer, columns inner, clipped to the
// board, its corners left out when the radius exceeds 1.
template <class Visit>
void forSquare(const TM3Game& g, int row, int col, int R, Visit visit) {
    for (int r = row - R; r <= row + R; ++r)
        for (int c = col - R; c <= col + R; ++c) {
            auto cell = g.cellAt(r, c);
            if (!cell) continue;
            if (R > 1 && std::abs(r - row) == R && std::abs(c - col) == R) continue;
            visit(cell, r - row, c - col);
        }
}

// The whole-pixel position of the effect's own cell.
bool centrePoint(const TM3Game& g, int row, int col, int& cx, int& cy) {
    auto centre = g.cellAt(row, col);
    if (!centre || !centre->dim) return false;
    cx = truncToInt(centre->dim->x);
    cy = truncToInt(centre->dim->y);
    return true;
}

float atan2Deg(float dy, float dx) { return static_cast<float>(std::atan2(dy, dx) * 180.0 / M_PI); }

// Distance and angle from the point (x, y) to the cell's position.
void polarFrom(int x, int y, const TTile& cell, float& distance, float& angle) {
    const float dx = (cell.dim ? cell.dim->x : 0.0f) - static_cast<float>(x);
    const float dy = (cell.dim ? cell.dim->y : 0.0f) - static_cast<float>(y);
    distance = std::sqrt(dx * dx + dy * dy);
    angle = atan2Deg(dy, dx);
}

}  // namespace

int TM3Game::BOMB(int row, int col, int R) {
    forSquare(*this, row, col, R, [&](const TTilePtr& cell, int dr, int dc) {
        if (cell->chest != 0) {
            cell->destroyChest();
            return;
        }
        if (cell->chip) {
            finishBonusChange(*cell->chip);
            if (payCoin(cell)) return;
        }
        const int delay = truncToInt(50.0f * std::sqrt(static_cast<float>(dr * dr + dc * dc)));
        CROSS(cell->r, cell->c, delay, 3);
    });
    return 0;
}

int TM3Game::CROSS(int r, int c, int delay, int burstKind) {
    auto cell = cellAt(r, c);
    if (!cell) return 0;
    if (cell->kindId() > 0) cell->generateDestroyParticles(delay, burstKind);
    if (!cell->chip) return 0;
    TChipPtr ch = cell->chip;
    finishBonusChange(*ch);
    if (payCoin(cell)) return 0;
    // Type 5 makes no chip particles: the visible burst is the tile's.
    ch->setDestroyType(5);
    ch->destroy(delay);
    return 0;
}

int TM3Game::CROSS_HORIZONTAL(int r, int c, int n) {
    for (int k = 1; k <= n; ++k) {
        CROSS2(r, c - k, k * 100);
        CROSS2(r, c + k, k * 100);
    }
    return 0;
}

int TM3Game::CROSS_VERTICAL(int r, int c, int n) {
    for (int k = 1; k <= n; ++k) {
        CROSS2(r - k, c, k * 100);
        CROSS2(r + k, c, k * 100);
    }
    return 0;
}

int TM3Game::CROSS2(int r, int c, int delay) {
    auto cell = cellAt(r, c);
    if (!cell || !cell->chip) return 0;
    TChipPtr ch = cell->chip;
    finishBonusChange(*ch);
    if (payCoin(cell)) return 0;
    if (ch->isBonus()) {
        ch->destroy(0);
    } else {
        ch->zatrzas(platform::Rand(1, 2) == 1 ? 8.0f : -8.0f, 0.3f, 0);
        ch->toOdpad = 1;
    }
    ch->destroy(delay);
    // The jolts start halfway to the destroy.
    ch->trzasStartTime = platform::millisecs() + delay / 2;
    return 0;
}

int TM3Game::CROSS_FAKE(const std::shared_ptr<TTile>& cell) {
    if (!cell) return 0;
    cell->chip = nullptr;
    std::shared_ptr<TOdpad> piece;
    if (boardLinks.createOdpadFake) piece = boardLinks.createOdpadFake(cell, 1000);
    cell->_flyingTile = nullptr;
    cell->_odpad = piece;
    platform::say("FAKE - " + std::to_string(cell->r) + ", " + std::to_string(cell->c));
    return 0;
}

int TM3Game::SUCK(int row, int col, int R) {
    int cx = 0, cy = 0;
    if (!centrePoint(*this, row, col, cx, cy)) return 0;
    int d = 0;
    forSquare(*this, row, col, R, [&](const TTilePtr& cell, int, int) {
        if (!cell->chip) return;
        TChipPtr ch = cell->chip;
        finishBonusChange(*ch);
        if (payCoin(cell)) return;
        if (ch->isBonus()) {
            ch->destroy(0);
            return;
        }
        // A chained chip stays, one chain level less, and takes no turn.
        if (cell->destroyChain() == 1) return;
        float distance = 0, angle = 0;
        polarFrom(cx, cy, *cell, distance, angle);
        if (boardLinks.createFlyingChip) boardLinks.createFlyingChip(cell, cx, cy, distance, angle, d, 0);
        d += 10;
    });
    return 0;
}

int TM3Game::ROTATE(int row, int col, int n) {
    int cx = 0, cy = 0;
    if (!centrePoint(*this, row, col, cx, cy)) return 0;
    for (int k = 1; k <= n; ++k) {
        const int delay = k * 150;
        ROTATE_TILE(cx, cy, row, col + k, delay);
        ROTATE_TILE(cx, cy, row, col - k, delay);
        ROTATE_TILE(cx, cy, row + k, col, delay);
        ROTATE_TILE(cx, cy, row - k, col, delay);
    }
    return 0;
}

int TM3Game::ROTATE_TILE(int x, int y, int r, int c, int delay) {
    auto cell = cellAt(r, c);
    if (!cell || !cell->chip) return 0;
    TChipPtr ch = cell->chip;
    if (payCoin(cell)) return 0;
    finishBonusChange(*ch);
    // The chain is tested before the bonus: a chained bonus chip only loses
    // the chain level and stays.
    if (cell->destroyChain() == 1) return 0;
    if (ch->isBonus()) {
        ch->destroy(0);
        return 0;
    }
    if (cell->chest != 0) {
        cell->destroyChest();
        return 0;
    }
    float distance = 0, angle = 0;
    polarFrom(x, y, *cell, distance, angle);
    cell->waitForEraseByRotate = 1;
    if (boardLinks.createFlyingChip) boardLinks.createFlyingChip(cell, x, y, distance, angle, delay, 1);
    return 0;
}
