// What the power-ups do on the board: the four tools applied to the clicked
// cell (each spends its charge and counts the use), the lightning start of the
// random removal, the cross fire's cell pattern and its fire.
#include <cmath>

#include "board/Chip.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/Degrees.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "platform/Input.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "play/MainGame.h"
#include "play/PowerUpUse.h"
#include "play/effects/Lightning.h"
#include "play/effects/ParticleFactories.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

namespace {

TProfile* activeProfile() { return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr; }

// A tool acts only while the left button reads pressed; useHammerOnTile2 is the one tool entry
// here that skips this test.
bool pressed() { return mouse && mouse->leftPressed != 0; }

// A missing tile, chip or chip data counts as no puzzle chip, so the tool goes ahead.
bool onPuzzleChip(const std::shared_ptr<TTile>& t) { return t && t->chip && t->chip->cd && t->chip->cd->puzzleChip != 0; }

void clearPointer() {
    if (mouse) mouse->clear();
    platform::flushMouse();
}

// A refused cell costs the bad-match sound only: the tool stays armed.
void refuse() {
    globalSnd.playBadMatch();
    platform::flushMouse();
    if (mouse) mouse->clear();
}


// Still on its cell: a preview's chips may have left the board since.
bool onItsCell(const TChipPtr& chip) { return chip && chip->tile && chip->tile->chip == chip; }

float dimX(const std::shared_ptr<TTile>& t) { return t && t->dim ? t->dim->x : 0; }
float dimY(const std::shared_ptr<TTile>& t) { return t && t->dim ? t->dim->y : 0; }

}  // namespace

// The order of cases matters: a tile with a chest loses the chest even when it also holds a chip.
// Only otherwise is the chip destroyed and the level asked to move chips up into the cell, and an
// empty cell gets matchHere(1). The slot's charge is then emptied.
int TMainGame::useHammerOnTile(const std::shared_ptr<TTile>& t) {
    if (!pressed() || !t) return 0;
    if (onPuzzleChip(t)) return refuse(), 0;
    globalSnd.playHammerBreak();
    if (t->chest > 0) {
        t->destroyChest();
    } else if (t->chip) {
        t->chip->destroy(0);
        if (level) level->moveChipsUp(t);
    } else {
        t->matchHere(1);
    }
    if (level) level->powerUp[0] = 0;
    return hammerStruck();
}

// Unlike useHammerOnTile, it needs no press, has no chest case and leaves the hammer slot's charge
// untouched. It still disarms the tool and counts a use through hammerStruck.
int TMainGame::useHammerOnTile2(const std::shared_ptr<TTile>& t) {
    if (!t) return 0;
    if (onPuzzleChip(t)) return refuse(), 0;
    globalSnd.playHammerBreak();
    if (t->chip) {
        t->chip->destroy(0);
        if (level) level->moveChipsUp(t);
    } else {
        t->matchHere(1);
    }
    return hammerStruck();
}

// What every blow of the hammer ends with: the tool put down and the use counted.
int TMainGame::hammerStruck() {
    if (mouse) mouse->leftPressed = 0;
    clearPointer();
    // Mode 0 is no tool armed; useBonus_hammer arms mode 1, and a second click on the slot toggles
    // it back to 0.
    tryb = 0;
    if (m3Game) m3Game->pickedTile = nullptr;
    bonusUse[0] += 1;
    countProfileUse(0);
    checkAward(0);
    return 0;
}

int TMainGame::useCrossFireOnTile(const std::shared_ptr<TTile>& t) {
    if (!pressed() || !t) return 0;
    if (onPuzzleChip(t)) return refuse(), 0;
    const int r = t->r, c = t->c;
    platform::TList<TTile> cells = createTilesListForCrossFireX(r, c);
    TProfile* p = activeProfile();
    const bool girl = p && p->hero == 0;
    // Twenty rings outward. At step k, each of the four diagonals gets a segment from the cell k
    // steps out back toward the clicked cell, timed at k/20. So k = 1 starts at 0.05 and k = 20 at
    // 1.0, and crossSegment spreads each segment over another 0.05.
    for (int k = 1; k <= 20; ++k) {
        const float time = static_cast<float>(k) / 20.0f;
        static const int seg[4][4] = {{1, 1, -1, -1}, {-1, 1, 1, -1}, {-1, -1, 1, 1}, {1, -1, -1, 1}};
        for (const auto& s : seg) {
            // A segment with an end off the board is dropped inside crossSegment, so k may run
            // past the board's edge.
            if (girl) GenerateCrossParticles(r + s[0] * k, c + s[1] * k, s[2], s[3], time);
            else GenerateCrossParticlesMale(r + s[0] * k, c + s[1] * k, s[2], s[3], time);
        }
    }
    // A chip cell without a chest is destroyed with type 4 and its truncated pixel distance from
    // the clicked cell: 60 px across and 60 down gives sqrt(7200) = 84.85, so 84. A chest is
    // broken instead, even with a chip on it; any other cell gets matchHere(0).
    for (const auto& u : cells.toVector()) {
        if (u->chip && u->chest == 0) {
            const float dx = dimX(u) - dimX(t), dy = dimY(u) - dimY(t);
            u->chip->setDestroyType(4);
            u->chip->destroy(truncToInt(std::sqrt(dx * dx + dy * dy)));
        } else if (u->chest > 0) {
            u->destroyChest();
        } else {
            u->matchHere(0);
        }
    }
    if (mouse) mouse->leftPressed = 0;
    clearPointer();
    if (m3Game) m3Game->pickedTile = nullptr;
    tryb = 0;
    if (level) level->powerUp[1] = 0;
    countProfileUse(1);
    checkAward(1);
    globalSnd.playCrossFireGuiPowerUp();
    bonusUse[1] += 1;
    return 0;
}

// Kinds above 100 are passed over without the refusal sound, leaving the tool armed. The clicked
// chip's data is taken once and given to every chip of vanishList still on its cell. The list is
// filled from getRandomChipsWithout(30, kind) only when empty, as useBonus_zamienNiektore leaves
// it when arming.
int TMainGame::useZamienOnTile(const std::shared_ptr<TTile>& t) {
    if (!pressed() || !t || !t->chip) return 0;
    if (onPuzzleChip(t)) return refuse(), 0;
    if (t->chip->kindId() > 100) return 0;
    const TChipDataPtr kind = t->chip->cd;
    if (vanishList.empty() && m3Game) vanishList = m3Game->getRandomChipsWithout(30, kind);
    for (const auto& chip : vanishList.toVector())
        if (onItsCell(chip)) chip->replaceChipData(kind);
    clearPointer();
    globalSnd.playMySound("zavur2", 1.0f);
    tryb = 0;
    if (m3Game) m3Game->pickedTile = nullptr;
    bonusUse[4] += 1;
    vanishList.clear();
    if (level) level->powerUp[4] = 0;
    countProfileUse(4);
    checkAward(4);
    return 0;
}

// Has no puzzle-chip test, unlike the other tools. vanishList is overwritten with the chips of the
// clicked kind id, each one still on its cell vanishes, and the list is emptied so a later Zamien
// use picks afresh.
int TMainGame::useVanishOnTile(const std::shared_ptr<TTile>& t) {
    if (!pressed() || !t || !t->chip) return 0;
    if (m3Game) vanishList = m3Game->getAllChipsLikeThisById(t->chip->kindId());
    for (const auto& chip : vanishList.toVector())
        if (onItsCell(chip)) chip->vanish();
    vanishList.clear();
    clearPointer();
    globalSnd.playMySound("zavur1", 1.0f);
    tryb = 0;
    if (m3Game) m3Game->pickedTile = nullptr;
    bonusUse[5] += 1;
    if (level) level->powerUp[5] = 0;
    countProfileUse(5);
    checkAward(5);
    return 0;
}

// Replaces any lightning already held; useBonus_losoweUsun fires it from (465, 720) over 18 chips.
// Without a board nothing starts.
int TMainGame::FireLightning(int x, int y, int n) {
    if (!m3Game) return 0;
    lightning = CreateLightning(x, y, m3Game->getRandomChips(n));
    return 0;
}

// 1 only for a place inside the grid whose tile has data of a kind other than 0; row == rows or
// any negative index gives 0.
int TMainGame::goodDim(int r, int c) {
    if (!level || r < 0 || c < 0 || r > level->rows - 1 || c > level->cols - 1) return 0;
    const std::shared_ptr<TTile> t = level->getTile(r, c);
    return t && t->td && t->td->id != 0 ? 1 : 0;
}

// Ring k adds up-left, up-right, down-right and down-left, in that order, where each is a real
// cell. On an 8 x 8 board from (3, 3), ring 1 adds (2, 2), (2, 4), (4, 4), (4, 2). At k = 0 all
// four corners are the clicked cell, so it enters the list four times. From k = rows on, every
// corner is off the grid, so the bound only adds empty checks.
platform::TList<TTile> TMainGame::createTilesListForCrossFireX(int r, int c) {
    platform::TList<TTile> out;
    if (!level) return out;
    const int last = 2 * level->rows * level->cols;
    for (int k = 0; k <= last; ++k) {
        const int cells[4][2] = {{r - k, c - k}, {r - k, c + k}, {r + k, c + k}, {r + k, c - k}};
        for (const auto& rc : cells)
            if (goodDim(rc[0], rc[1])) out.addLast(level->getTile(rc[0], rc[1]));
    }
    return out;
}

// At most 21 cells: the 5 x 5 square around (r, c) without its four corners, clipped to the grid
// and taken row by row. Unlike the cross fire list, it keeps places of kind 0.
platform::TList<TTile> TMainGame::createTilesListByRound(int r, int c) {
    platform::TList<TTile> out;
    if (!level) return out;
    for (int rr = r - 2; rr <= r + 2; ++rr)
        for (int cc = c - 2; cc <= c + 2; ++cc) {
            if ((rr == r - 2 || rr == r + 2) && (cc == c - 2 || cc == c + 2)) continue;
            if (rr < 0 || cc < 0 || rr >= level->rows || cc >= level->cols) continue;
            out.addLast(level->getTile(rr, cc));
        }
    return out;
}

namespace {

// One wavy segment of fire between two cells; `spread` is the end points'
// random reach and `make` the particle.
template <class Make>
int crossSegment(TLevel* level, int r, int c, int dr, int dc, float t, int spread, Make make) {
    if (!level) return 0;
    auto inside = [&](int rr, int cc) { return rr >= 0 && cc >= 0 && rr < level->rows && cc < level->cols; };
    // Both ends must lie in the grid and have dims; otherwise the segment draws nothing.
    if (!inside(r, c) || !inside(r + dr, c + dc)) return 0;
    const std::shared_ptr<TTile> a = level->getTile(r, c), b = level->getTile(r + dr, c + dc);
    if (!a || !b || !a->dim || !b->dim) return 0;
    const float dx = b->dim->x - a->dim->x, dy = b->dim->y - a->dim->y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Cells of size 0 (no board settings) leave no segment to spread fire on.
    if (d == 0) return 0;
    const float angle = std::atan2(dy, dx) * (180.0f / 3.14159265358979f);
    // One particle per whole pixel of length, both ends included: cells 60 px apart across and
    // down give d = 84.85, so 84 steps and 85 particles.
    const int steps = truncToInt(d);
    for (int i = 0; i <= steps; ++i) {
        const float p = static_cast<float>(i) / d;
        const float fi = static_cast<float>(i);
        const float wave = 6 * sinD(360 * p);
        const float px = a->dim->x + fi * cosD(angle) + wave * cosD(angle - 90);
        const float py = a->dim->y + fi * sinD(angle) + wave * sinD(angle - 90);
        // Delay in milliseconds: t = 0.5 and p = 0.5 give (0.5 + 0.025) * 1000 = 525.
        const int delay = truncToInt((t + 0.05f * p) * 1000);
        const int oy = platform::Rand(-spread, spread);
        const int ox = platform::Rand(-spread, spread);
        make(truncToInt(px), truncToInt(py), truncToInt(px + static_cast<float>(ox)),
             truncToInt(py + static_cast<float>(oy)), delay);
    }
    return 0;
}

}  // namespace

int TMainGame::GenerateCrossParticles(int r, int c, int dr, int dc, float t) {
    return crossSegment(level.get(), r, c, dr, dc, t, 15,
                        [](int x1, int y1, int x2, int y2, int delay) { createChipFireParticle(x1, y1, x2, y2, delay); });
}

int TMainGame::GenerateCrossParticlesMale(int r, int c, int dr, int dc, float t) {
    return crossSegment(level.get(), r, c, dr, dc, t, 20,
                        [](int x1, int y1, int x2, int y2, int delay) { createChipFireParticle2(x1, y1, x2, y2, delay); });
}

// Sixty stars around (x, y). Each start is within 50 px on both axes, each end 60 to 200 px below
// its start, and a third point 30 to 60 px above it. Each star makes two particles, in blends 3
// and 4, sharing these points, but each with its own random colour and end rotation of 360 to 720.
int TMainGame::generateStarsEffect(int x, int y) {
    for (int i = 1; i <= 60; ++i) {
        const int sy = y + platform::Rand(-50, 50);
        const int sx = x + platform::Rand(-50, 50);
        const int ey = sy + platform::Rand(60, 200);
        const int ex = sx + platform::Rand(-50, 50);
        const int my = sy - platform::Rand(30, 60);
        for (int blend = 3; blend <= 4; ++blend) {
            const int life = 1000 + 100 * platform::Rand(1, 5);
            const int endRot = 360 + platform::Rand(0, 360);
            const int b = platform::Rand(0, 255), g = platform::Rand(0, 255), r = platform::Rand(0, 255);
            createParticle(8, static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ex),
                           static_cast<float>(ey), static_cast<float>(ex), static_cast<float>(my), createRGB(r, g, b),
                           1, 0, 0.5f, 1.5f, 0, static_cast<float>(endRot), blend, 25 * i, life, nullptr);
        }
    }
    return 0;
}
