/*
 * Creates and runs the debris pieces held in the shared list odpady. Each create function sets a
 * piece's start point, drift, start time and links to its cell or chip, then appends it to the
 * list. Once a frame _updateOdpady advances every piece and _drawOdpady draws them. An ordinary
 * piece falls under gravity until it passes y 800. A replacement piece flies along a curve into
 * its cell. A puzzle piece drops a little, then curves away and bursts into particles. When no
 * ordinary piece is still falling, randomizeAll refills the cells and applies a pending match-type
 * change.
 */
#include "play/effects/Odpad.h"

#include "board/Chip.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "play/MainGame.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/ParticleFactories.h"

using platform::Rand;
using platform::Rnd;

// Walkers copy this pointer before they walk, so the list they walk stays alive even if newOdpady
// replaces it meanwhile.
std::shared_ptr<TOdpadList> odpady = std::make_shared<TOdpadList>();
std::function<void()> onDebrisMatchTypeApplied;

namespace {

int toInt(float v) { return static_cast<int>(v); }

// Shared start for a piece: the cell's position (0,0 without a cell or dim), the cell's chip, a
// random sideways speed between -1 and 1, no vertical speed, and a start time of now plus delay.
TOdpadPtr makePiece(const std::shared_ptr<TTile>& cell, int delay) {
    TOdpadPtr p = std::make_shared<TOdpad>();
    if (cell && cell->dim) {
        p->x = cell->dim->x;
        p->y = cell->dim->y;
    }
    p->chip = cell ? cell->chip : nullptr;
    p->ax = Rnd(-1, 1);
    p->ay = 0;
    p->time = platform::millisecs() + delay;
    return p;
}

}  // namespace

// The chip stays on the cell. Giving the cell a flying tile makes draw repaint the tile under the
// piece until randomizeAll or finishEarly clears it. Only chips whose kindId is above 101 get a
// link back to the piece.
TOdpadPtr createOdpad(const std::shared_ptr<TTile>& cell, int delay) {
    TOdpadPtr p = makePiece(cell, delay);
    p->tile = cell;
    p->speedUp = 1;
    if (cell) cell->_flyingTile = std::make_shared<TFlyingTile>();
    if (p->chip && p->chip->kindId() > 101) p->chip->_odpad = p;
    odpady->addLast(p);
    return p;
}

// The cell is emptied at once and doNotReplace keeps randomizeAll from refilling it.
TOdpadPtr createOdpad2(const std::shared_ptr<TTile>& cell, int delay) {
    TOdpadPtr p = makePiece(cell, delay);
    p->tile = cell;
    p->speedUp = 1;
    p->doNotReplace = 1;
    if (cell) cell->chip = nullptr;
    odpady->addLast(p);
    return p;
}

// A slower fall (gravity 0.7) of a copy of the chip. The chip is hidden on the board with a = 0,
// and finishEarly shows it again. No tile is stored, so randomizeAll only drops the piece.
TOdpadPtr createOdpad3(const std::shared_ptr<TTile>& cell, int delay) {
    if (!cell || !cell->chip) return nullptr;
    TOdpadPtr p = makePiece(cell, delay);
    p->speedUp = 0.7f;
    p->chip->_odpad = p;
    p->chip->a = 0;
    odpady->addLast(p);
    return p;
}

// The cell is emptied now. doEraseFinaly makes both randomizeAll and finishEarly erase the piece
// rather than refill.
TOdpadPtr createOdpad4(const std::shared_ptr<TTile>& cell, int delay) {
    TOdpadPtr p = makePiece(cell, delay);
    p->tile = cell;
    p->speedUp = 1;
    p->doEraseFinaly = 1;
    if (cell) cell->chip = nullptr;
    odpady->addLast(p);
    return p;
}

// Needs a cell with a chip and a dim, else returns null. The control point (x2, y1) lies above the
// cell at the start height, so the path leaves sideways and bends down into the cell.
TOdpadPtr createOdpadReplace(const std::shared_ptr<TTile>& cell, const TChipDataPtr& kind) {
    if (!cell || !cell->chip || !cell->dim) return nullptr;
    TOdpadPtr p = std::make_shared<TOdpad>();
    // The new kind enters from the side nearer the cell.
    p->x1 = cell->dim->x > 512 ? 1070.0f : -50.0f;
    p->y1 = -70;
    p->x2 = cell->dim->x;
    p->y2 = cell->dim->y;
    p->mx = p->x2;
    p->my = p->y1;
    // Drawn once before its first update: at its start, not at the corner.
    p->x = p->x1;
    p->y = p->y1;
    p->chipData = kind;
    p->tile = cell;
    p->ax = Rnd(-1, 1);
    p->ay = 0;
    p->dy = cell->dim->y;
    p->speedUp = 0.3f;
    p->time = platform::millisecs();
    cell->chip->_odpad = p;
    odpady->addLast(p);
    // The old chip falls away as a hidden copy while the new kind flies in. This call runs last,
    // so the chip's _odpad ends up pointing at that falling copy.
    createOdpad3(cell, 0);
    return p;
}

// Puzzle piece: phase 0 drops it 42 px below the cell under gravity 5. Phase 1 then curves it to
// (962, 72) through a random control point at x -250..0, y 840..900, so it swings down and left
// before rising. A speed of 0.5 halves every phase rate.
TOdpadPtr createSpecOdpad(const std::shared_ptr<TTile>& cell, int delay) {
    TOdpadPtr p = std::make_shared<TOdpad>();
    if (cell && cell->dim) {
        p->x = cell->dim->x;
        p->y = cell->dim->y;
    }
    p->chip = cell ? cell->chip : nullptr;
    p->tile = cell;
    p->ax = 0;
    p->ay = 1;
    p->speedUp = 5;
    p->specChip = 1;
    p->time = platform::millisecs() + delay;
    p->speed = 0.5f;
    p->x1 = p->x;
    p->y1 = p->y + 42;
    p->x2 = 962;
    p->y2 = 72;
    const int cx = Rand(-250, 0);
    const int cy = Rand(840, 900);
    p->mx = static_cast<float>(cx);
    p->my = static_cast<float>(cy);
    odpady->addLast(p);
    return p;
}

// Expanded quadratic Bezier from (x1,y1) through control (mx,my) to (x2,y2). For example, with x1
// 0, mx 10, x2 20 and t 0.5: 0 + 10 + 0.25*(20-20+0) = 10. At t 1 it gives exactly x2.
void TOdpad::curveAt(float t) {
    x = x1 + 2 * t * (mx - x1) + t * t * (x2 - 2 * mx + x1);
    y = y1 + 2 * t * (my - y1) + t * t * (y2 - 2 * my + y1);
}

// Before its start time a piece stays idle, and a finished ordinary piece no longer moves. Motion
// is an Euler step scaled by delta, with gravity added to ay each step.
int TOdpad::update() {
    if (platform::millisecs() < time) return 0;
    if (finish != 0) return 0;
    if (chipData) return updateReplace();
    if (specChip != 0) return updateSpecChip();
    x += ax * delta;
    y += ay * delta;
    ay += speedUp * delta;
    if (y > 800) finish = 1;
    return 0;
}

int TOdpad::updateReplace() {
    per += 0.02f * delta;
    if (per > 1) per = 1;
    curveAt(sinD(90.0f * per));
    if (per == 1.0f) {
        if (tile && tile->chip) {
            tile->chip->cd = chipData;
            tile->chip->a = 1;
            tile->chip->_odpad = nullptr;
        }
        destroy();
    }
    return 0;
}

// The sparkle trail runs on every update (generate1 throttles it), whatever the phase.
int TOdpad::updateSpecChip() {
    generate1();
    switch (faza) {
        case 0: return updatePhase0();
        case 1: return updatePhase1();
        case 2: return updatePhase2();
        case 3: return updatePhase3();
        case 4: return updatePhase4();
        case 5: return updatePhase5();
        case 6: return updatePhase6();
        default: return 0;
    }
}

// On passing y1 the piece snaps to it and starts the curve. The cell is emptied only at this
// point, so until then the board still holds the chip.
int TOdpad::updatePhase0() {
    x += ax * delta;
    y += ay * delta;
    ay += speedUp * delta;
    if (y > y1) {
        y = y1;
        faza = 1;
        if (tile) {
            tile->_flyingTile = nullptr;
            tile->chip = nullptr;
        }
    }
    return 0;
}

// With speed 0.5 and delta 1, per grows 0.0125 per update, so the curve takes 80 updates.
int TOdpad::updatePhase1() {
    per += 0.025f * delta * speed;
    if (per > 1) per = 1;
    curveAt(per);
    if (per == 1.0f) destroy();
    return 0;
}

// One leg of the long route: on arrival the old end starts the next leg.
int TOdpad::nextLeg(float rate, float ex, float ey, float cx, float cy) {
    per += rate * delta * speed;
    if (per > 1) per = 1;
    curveAt(per);
    if (per == 1.0f) {
        x1 = x2;
        y1 = y2;
        x2 = ex;
        y2 = ey;
        mx = cx;
        my = cy;
        per = 0;
        ++faza;
    }
    return 0;
}

// The arguments are read before nextLeg moves the end point, so y2 here (and x2 in the next lines)
// is the end of the leg now finishing.
int TOdpad::updatePhase2() { return nextLeg(0.06f, 700, 300, 700, y2); }
int TOdpad::updatePhase3() { return nextLeg(0.06f, 512, 500, x2, 500); }
int TOdpad::updatePhase4() { return nextLeg(0.07f, 400, 300, 400, y2); }
int TOdpad::updatePhase5() { return nextLeg(0.07f, 962, 72, x2, 72); }

// The last leg, which ends the piece instead of starting another.
int TOdpad::updatePhase6() {
    per += 0.06f * delta * speed;
    if (per > 1) per = 1;
    curveAt(per);
    if (per == 1.0f) destroy();
    return 0;
}

// For puzzle chips the scale is 1 in the drop, grows 1 to 2 over phase 1, stays 2 in phases 2 to
// 5, and shrinks 2 to 1 in phase 6. A delayed piece casts no shadow until its start time. The
// tile's chain and chest are drawn over the piece.
int TOdpad::draw() {
    if (tile && tile->_flyingTile) tile->drawOnlyTile(0, drawTilesShadow);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    if (chip && chip->cd) {
        if (chip->cd->puzzleChip != 0) {
            float s = 2;
            if (faza == 0) s = 1;
            else if (faza == 1) s = 1 + per;
            else if (faza == 6) s = 2 - per;
            platform::setScale(s, s);
        }
        if (platform::millisecs() > time) {
            platform::setColor(0, 0, 0);
            platform::setAlpha(0.5f);
            platform::drawImage(chip->cd->gfx, x + 4, y + 4);
        }
        platform::setColor(255, 255, 255);
        platform::setAlpha(1);
        platform::drawImage(chip->cd->gfx, x, y);
    }
    if (chipData) platform::drawImage(chipData->gfx, x, y);
    if (tile) {
        tile->drawOnlyChain();
        tile->drawOnlyChest();
    }
    return 0;
}

// arrived is set first so _updateOdpady stops counting the piece as in flight in this frame. A
// puzzle piece also bursts into particles and adds one to the level's puzzles.
int TOdpad::destroy() {
    arrived = true;
    odpady->remove(this);
    if (specChip != 0) {
        generate();
        if (mainGame && mainGame->level) mainGame->level->puzzles += 1;
    }
    unlink();
    return 0;
}

// Links are compared by address, so a link already moved to another piece is left alone.
void TOdpad::unlink() {
    if (tile && tile->_odpad.get() == this) tile->_odpad = nullptr;
    if (chip && chip->_odpad.get() == this) chip->_odpad = nullptr;
}

int TOdpad::erase() {
    odpady->remove(this);
    unlink();
    if (tile) tile->chip = nullptr;
    return 0;
}

// Each kind is ended its own way. A puzzle piece still falling has not emptied its cell yet, so
// that is done here, but only if the cell still holds the same chip. A piece of any other kind is
// dropped, and its hidden chip and flying tile are restored.
int TOdpad::finishEarly() {
    if (doEraseFinaly != 0) return erase();
    if (chipData) {
        per = 1;
        return updateReplace();
    }
    if (specChip != 0) {
        if (faza == 0 && tile) {
            tile->_flyingTile = nullptr;
            if (tile->chip == chip) tile->chip = nullptr;
        }
        return destroy();
    }
    odpady->remove(this);
    if (chip && chip->_odpad.get() == this) {
        chip->_odpad = nullptr;
        // The hidden old picture of a replaced chip shows again.
        if (chip->a == 0) chip->a = 1;
    }
    if (tile) {
        if (tile->_odpad.get() == this) tile->_odpad = nullptr;
        tile->_flyingTile = nullptr;
    }
    return 0;
}

// finishEarly removes pieces from the old list, so the walk goes over a copied vector rather than
// the list itself.
void newOdpady() {
    auto old = odpady;
    for (const auto& p : old->toVector())
        if (p) p->finishEarly();
    odpady = std::make_shared<TOdpadList>();
}

// Erase pieces empty their cell and puzzle pieces are dropped. A refillable piece on a cell with a
// nonzero kindId gives the cell a random chip that starts above its place, with adY = r*20 - 500
// (r 3 gives -440), and shows it with MOVE-SHOW-2. Every other piece is only dropped.
int TOdpad::randomizeAll() {
    auto list = odpady;
    list->forEach([&](const TOdpadPtr& p) {
        if (p->doEraseFinaly != 0) {
            p->erase();
        } else if (p->specChip != 0) {
            p->unlink();
            list->remove(p.get());
        } else if (p->doNotReplace == 0 && p->tile && p->tile->kindId() != 0) {
            p->unlink();
            const auto& cell = p->tile;
            cell->RandomMyChip();
            cell->_flyingTile = nullptr;
            if (cell->chip) {
                cell->chip->adY = static_cast<float>(cell->r * 20 - 500);
                cell->chip->setState("MOVE-SHOW-2");
            }
            list->remove(p.get());
        } else {
            p->unlink();
            list->remove(p.get());
        }
    });
    if (mainGame) {
        if (mainGame->changingMatchType != 0) {
            // changingMatchType holds the new type plus one, with 0 meaning none pending; for
            // example, 3 sets matchType 2. The pending value is cleared in every case.
            if (mainGame->m3Game) mainGame->m3Game->matchType = mainGame->changingMatchType - 1;
            if (onDebrisMatchTypeApplied) onDebrisMatchTypeApplied();
        }
        mainGame->changingMatchType = 0;
    }
    return 0;
}

// An empty list also counts as all finished, so the refill runs on every update while no piece is
// left. Replacement and puzzle pieces never set finish, so they hold the refill until they destroy
// themselves.
void _updateOdpady() {
    bool allFinished = true;
    auto list = odpady;
    list->forEach([&](const TOdpadPtr& p) {
        p->update();
        if (p->finish == 0) allFinished = false;
        // A puzzle that arrived in this very update is counted by the level
        // already; counting it as in flight too would hold the win a frame.
        if (p->specChip != 0 && !p->arrived && mainGame && mainGame->m3Game) mainGame->m3Game->puzzles += 1;
    });
    if (allFinished) TOdpad::randomizeAll();
}

void _drawOdpady() {
    auto list = odpady;
    list->forEach([](const TOdpadPtr& p) { p->draw(); });
}

// 60 rounds of yellow, green and orange particles, 180 in all, scattered within 25 px. Delays of
// i*10 spread the burst over 10 to 600 ms.
int TOdpad::generate() {
    for (int i = 1; i <= 60; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int v = Rand(200, 255);
            TRGBPtr rgb;
            if (k == 0) rgb = createRGB(v, v, 0);
            else if (k == 1) rgb = createRGB(toInt(0.1f * static_cast<float>(v)), v, 0);
            else rgb = createRGB(v, toInt(0.5f * static_cast<float>(v)), toInt(0.1f * static_cast<float>(v)));
            const int oy = Rand(-25, 25);
            const int ox = Rand(-25, 25);
            createChipDestroyParticle1(toInt(x + static_cast<float>(ox)), toInt(y + static_cast<float>(oy)), rgb, i * 10);
        }
    }
    return 0;
}

// At most once per 20 ms: six yellow and six white particles within 25 px, with delays of 10 to 60
// ms.
int TOdpad::generate1() {
    const int now = platform::millisecs();
    if (now < partTime) return 0;
    partTime = now + 20;
    for (int i = 1; i <= 6; ++i) {
        const int v = Rand(200, 255);
        int oy = Rand(-25, 25);
        int ox = Rand(-25, 25);
        createChipDestroyParticle2(toInt(x + static_cast<float>(ox)), toInt(y + static_cast<float>(oy)), createRGB(v, v, 0), i * 10);
        oy = Rand(-25, 25);
        ox = Rand(-25, 25);
        createChipDestroyParticle2(toInt(x + static_cast<float>(ox)), toInt(y + static_cast<float>(oy)),
                                   createRGB(255, 255, 255), i * 10);
    }
    return 0;
}
