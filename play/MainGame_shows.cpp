// The level's opening show (every cell flies into place in one of seven
// patterns) and its closing show (every cell drops off the board), made of
// flying tiles.
#include <vector>

#include "board/Level.h"
#include "board/M3Game.h"
#include "board/M3Settings.h"
#include "board/Tile.h"
#include "board/TileData.h"
#include "framework/Degrees.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "platform/Random.h"
#include "play/MainGame.h"
#include "play/effects/FlyingTile.h"

namespace {

// A place that is a cell: kind 0 marks a place without one.
bool takesPart(const std::shared_ptr<TTile>& t) { return t && t->td && t->td->id != 0; }

// The level's grid, or false when it has no cell to show. A grid without
// rows or columns gets no show at all.
bool hasGrid(const TLevel* level) {
    // Checks the tile vectors hold at least rows x cols places, so the loops below stay within
    // tile[r][c].
    if (!level || level->rows <= 0 || level->cols <= 0) return false;
    if (static_cast<int>(level->tile.size()) < level->rows) return false;
    for (int r = 0; r < level->rows; ++r)
        if (static_cast<int>(level->tile[r].size()) < level->cols) return false;
    return true;
}

float sizeXOf(const TM3Game* board) { return board && board->settings ? board->settings->sizeX : 0.0f; }

}  // namespace

// Starts a new set of flying tiles and adds one per cell of a kind other than 0, row by row.
int TMainGame::initFlyingTiles() {
    newFlyingTiles();
    if (!hasGrid(level.get())) return 0;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c)
            if (takesPart(level->tile[r][c])) createFlyingTile(level->tile[r][c]);
    return 0;
}

int TMainGame::initBegin() {
    // Every tile's look is reset, kind 0 too, before one of seven shows is picked.
    if (hasGrid(level.get()))
        for (int r = 0; r < level->rows; ++r)
            for (int c = 0; c < level->cols; ++c)
                if (level->tile[r][c]) level->tile[r][c]->resetMyLook();
    switch (platform::Rand(0, 6)) {
    case 0: return initBegin_Show0();
    case 1: return initBegin_Show1();
    case 2: return initBegin_Show2();
    case 3: return initBegin_Show3();
    case 4: return initBegin_Show4();
    case 5: return initBegin_Show5();
    default: return initBegin_Show6();
    }
}

int TMainGame::initBegin_Show0() {
    initFlyingTiles();
    // Tiles start evenly spaced, in list order, on a circle of radius 800 around (512, 384): four
    // tiles would sit at 0, 90, 180 and 270 degrees.
    const int n = flyingTiles->count();
    int i = 0;
    flyingTiles->forEach([&](const TFlyingTilePtr& f) {
        const float g = static_cast<float>(i) * 360.0f / static_cast<float>(n);
        f->setFlyingIn(512 + 800 * cosD(g), 384 + 800 * sinD(g));
        ++i;
    });
    return 0;
}

// Fills a square growing from the top-left cell, clamped to the grid; each pass makes only cells
// not yet done, 5 ms apart. On 3 rows by 5 columns the passes cover 1 x 1, 2 x 2, 3 x 3, 3 x 4 and
// 3 x 5. Pattern 1 flies in from (-size, -size), 5 from (1024, 768), 6 from (2 * size, 2 * size).
int TMainGame::growingSquare(int pattern) {
    newFlyingTiles();
    if (!hasGrid(level.get())) return 0;
    const float size = sizeXOf(m3Game.get());
    const int now = platform::millisecs();
    std::vector<std::vector<bool>> done(level->rows, std::vector<bool>(level->cols, false));
    int rr = 0, cc = 0, delay = 0;
    for (;;) {
        bool found = false;
        for (int r = 0; r <= rr; ++r)
            for (int c = 0; c <= cc; ++c) {
                // Cells already made in an earlier pass are skipped; a link left
                // by a show dropped unfinished is not, or that cell would never
                // fly in and stay hidden.
                const auto& t = level->tile[r][c];
                if (done[r][c]) continue;
                done[r][c] = true;
                found = true;
                if (!takesPart(t)) continue;
                TFlyingTilePtr f = createFlyingTile(t);
                if (pattern == 1) f->setFlyInSimple(-size, -size);
                else if (pattern == 5) f->setFlyInSimple2(1024, 768);
                else f->setFlyInSimple(2 * size, 2 * size);
                f->startTime = now + delay;
                delay += 5;
                f->speed = 0.05f;
            }
        ++rr;
        ++cc;
        const bool cutR = rr > level->rows - 1;
        const bool cutC = cc > level->cols - 1;
        if (cutR) rr = level->rows - 1;
        if (cutC) cc = level->cols - 1;
        // found is set by any cell not yet done, kind 0 included, so a pass over only such cells
        // still lets the square grow.
        if ((cutR && cutC) || !found) break;
    }
    return 0;
}

// Cells start 100 ms after now and 10 ms apart. Pattern 2 flies each cell in from y 768 at its own
// x; patterns 3 and 4 from x 1024 at its own y. Pattern 4 walks column by column; the others go
// row by row.
int TMainGame::sweep(int pattern) {
    newFlyingTiles();
    if (!hasGrid(level.get())) return 0;
    const int now = platform::millisecs();
    int delay = 100;
    auto one = [&](const std::shared_ptr<TTile>& t) {
        if (!takesPart(t)) return;
        TFlyingTilePtr f = createFlyingTile(t);
        const float tx = t->dim ? t->dim->x : 0.0f;
        const float ty = t->dim ? t->dim->y : 0.0f;
        if (pattern == 2) f->setFlyInSimple1(tx, 768);
        else f->setFlyInSimple1(1024, ty);
        f->startTime = now + delay;
        delay += 10;
        f->speed = 0.05f;
    };
    if (pattern == 4) {
        for (int c = 0; c < level->cols; ++c)
            for (int r = 0; r < level->rows; ++r) one(level->tile[r][c]);
    } else {
        for (int r = 0; r < level->rows; ++r)
            for (int c = 0; c < level->cols; ++c) one(level->tile[r][c]);
    }
    return 0;
}

int TMainGame::initBegin_Show1() { return growingSquare(1); }
int TMainGame::initBegin_Show2() { return sweep(2); }
int TMainGame::initBegin_Show3() { return sweep(3); }
int TMainGame::initBegin_Show4() { return sweep(4); }
int TMainGame::initBegin_Show5() { return growingSquare(5); }
int TMainGame::initBegin_Show6() { return growingSquare(6); }

int TMainGame::initEnd() {
    // The fly-away show is never the one drawn.
    if (platform::Rand(1, 1) == 0) return initEnd_FlyAway();
    return initEnd_FlyDown();
}

// Drops cells from the bottom-right back to the top-left, each straight down to y 800 at its own
// x, starting 10 ms after now and 8 ms apart. Unlike the fly-in shows, it sets drawWhenBeforeTime
// and zero rotate.
int TMainGame::initEnd_FlyDown() {
    newFlyingTiles();
    if (!hasGrid(level.get())) return 0;
    const int now = platform::millisecs();
    int delay = 10;
    for (int r = level->rows - 1; r >= 0; --r)
        for (int c = level->cols - 1; c >= 0; --c) {
            const auto& t = level->tile[r][c];
            if (!takesPart(t)) continue;
            TFlyingTilePtr f = createFlyingTile(t);
            f->setFlyingOut(t->dim ? t->dim->x : 0.0f, 800);
            f->countPosition();
            f->speed = 0.03f;
            f->startTime = now + delay;
            f->drawWhenBeforeTime = 1;
            f->rotate = 0;
            delay += 8;
        }
    return 0;
}

// Each tile leaves toward a random point 800 px from (512, 384), at speed 0.005 against 0.03 for
// the drop.
int TMainGame::initEnd_FlyAway() {
    initFlyingTiles();
    flyingTiles->forEach([](const TFlyingTilePtr& f) {
        const float a = static_cast<float>(platform::Rand(0, 360));
        f->setFlyingOut(512 + 800 * cosD(a), 384 + 800 * sinD(a));
        f->speed = 0.005f;
    });
    return 0;
}
