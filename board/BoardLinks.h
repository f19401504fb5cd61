// What the board asks of the level screen, its effects and the active profile.
// The board names no folder above it: the level screen points these links at
// its own state and factories. An unset link does the least that keeps the
// board consistent (no picture, no particle, no debris piece, no score), which
// is how the editor's board and the board's own tests run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/Chip.h"
#include "board/ChipData.h"
#include "platform/Graphics.h"

class TOdpad;
class TChipFantom;
class TDim;
class TTile;
class TRGB;
class TM3Game;
class TLevel;

// One particle on a curved path: picture n from (x1, y1) to (x2, y2) about the
// control point (mx, my); alpha, scale and rotation from start to end; blend;
// delay and life in ms. A null colour draws white.
struct TBoardParticle {
    int n = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
    std::shared_ptr<TRGB> colour;
    float startA = 0, endA = 0, startS = 0, endS = 0, startR = 0, endR = 0;
    int blend = 0, delay = 0, life = 0;
};

struct TBoardLinks {
    // --- the level screen
    // The board it plays (null without a level screen) and its state string.
    std::function<TM3Game*()> levelBoard;
    std::function<std::string()> levelState;
    // The level bound to it (null when none).
    std::function<TLevel*()> boundLevel;
    // Seconds played in the level; a saved level in progress sets them back.
    std::function<int()> levelTime;
    std::function<void(int seconds)> restoreLevelTime;
    // A destroyed chip's points, shown rising at (x, y).
    std::function<void(int x, int y, int points)> addScore;
    // A coin on `cell` is paid out by the level screen instead of destroyed.
    std::function<void(const std::shared_ptr<TTile>& cell)> useCoin;
    // What the tutorial and the play log follow: a chain broke, a breakable
    // tile stepped down, a puzzle chip was taken (at the current level time).
    std::function<void()> chainBroken;
    std::function<void()> tileSteppedDown;
    std::function<void()> puzzleChipTaken;
    // A pending match-type switch: 0 none, 1 SWAP, 2 CHAIN, 3 GROUP.
    std::function<int()> pendingMatchType;
    // The pulse phase of marked cells, 0 to 1.
    std::function<float()> markPulse;
    // The overlay of a tile that just stepped down to kind 2 or 3.
    std::function<platform::ImagePtr(int kind)> stepDownOverlay;

    // --- effects and the profile
    // Live debris pieces (the board is at rest only while there are none).
    std::function<int()> debrisCount;
    // The active profile's match type text ("SWAP", "CHAIN", "GROUP").
    std::function<std::string()> profileMatchType;
    // The chip ghosts, once per frame after the board's own passes.
    std::function<void()> updateChipFantoms;
    std::function<void()> drawChipFantoms;
    // A ghost copy of a matched chip where it stands (null when none is made,
    // as for a chip about to change kind), and its flight onto the chip `to`
    // at `where`; `count` ghosts fly together and the first to arrive turns
    // `to` into a bonus chip. Without ghosts a big match makes no bonus chip.
    std::function<std::shared_ptr<TChipFantom>(const TChipPtr& chip)> createChipFantom;
    std::function<void(const std::shared_ptr<TChipFantom>& ghost, const std::shared_ptr<TDim>& where,
                       const TChipPtr& to, int count)>
        sendChipFantom;
    // The white spark shrinking onto a point where a bonus chip forms.
    std::function<void(int x, int y, int delay)> reverseBlastParticle;
    // The number of chips a chain cleared, with its caption, rising at (x, y).
    std::function<void(int count, int caption, float x, float y)> chainCountParticle;
    // The pieces of broken tile plates and chests.
    std::function<void()> updateTileParticles;
    std::function<void()> drawTileParticles;
    // One spark of a chip's destruction; light is additive blending.
    std::function<void(int x, int y, const std::shared_ptr<TRGB>& colour, int delay, bool light)> chipDestroyParticle;
    // One spark of a coin taken off the board.
    std::function<void(int x, int y, const std::shared_ptr<TRGB>& colour, int delay)> coinParticle;
    // Plate pieces of a broken tile (types 1, 2) or a chest (3, 4).
    std::function<void(float x, float y, float w, float h, int type)> plateParticles;
    std::function<void(float x, float y)> chainParticles;
    std::function<void(int x, int y)> flyingCash;
    // A power-up charge flying from a destroyed chip to slot `slot`.
    std::function<void(int x, int y, const TChipDataPtr& kind, int slot, int delay)> flyingRes;
    std::function<void(float x, float y, const std::shared_ptr<TRGB>& colour)> reverseBlast;
    // The sparks of power-up chips and bonus blasts: a particle on a curve,
    // fire and earth sparks between two points, a big blast ring at (x, y)
    // scaled by `factor`, and a bomb cell's yellow or red burst spark.
    std::function<void(const TBoardParticle& p)> particle;
    std::function<void(int x1, int y1, int x2, int y2, int delay)> fireSpark;
    std::function<void(int x1, int y1, int x2, int y2, int delay, int life)> groundSpark;
    std::function<void(float x, float y, const std::shared_ptr<TRGB>& colour, float factor)> bigBlast;
    std::function<void(int x, int y, const std::shared_ptr<TRGB>& colour, int delay, bool red)> bombSpark;
    // Debris: a piece carrying the cell's chip away (createOdpad), a puzzle
    // chip falling off the board (createSpecOdpad), a vanishing chip
    // (createOdpad2) and a replacement flying in (createOdpadReplace). Null
    // when no piece was made; the board goes on as if the piece had ended.
    std::function<std::shared_ptr<TOdpad>(const std::shared_ptr<TTile>& cell, int delay)> createOdpad;
    std::function<std::shared_ptr<TOdpad>(const std::shared_ptr<TTile>& cell)> createSpecOdpad;
    std::function<std::shared_ptr<TOdpad>(const std::shared_ptr<TTile>& cell)> createOdpad2;
    std::function<std::shared_ptr<TOdpad>(const std::shared_ptr<TTile>& cell, const TChipDataPtr& kind)>
        createOdpadReplace;
    // The empty piece a crossfire leaves on its own cell: it casts no shadow
    // and erases itself at its end.
    std::function<std::shared_ptr<TOdpad>(const std::shared_ptr<TTile>& cell, int delay)> createOdpadFake;
    // A flying chip for the chip on `cell`, spiralling about (x, y) from
    // `distance` pixels at `angle` degrees, starting after `delay` ms, appended
    // to the flying chips and linked from the chip: inward into (x, y) for a
    // suck (outward 0), outward off the screen for a rotate (outward 1, its
    // start angle the angle truncated). Unset, the chip stays on its cell.
    std::function<void(const std::shared_ptr<TTile>& cell, int x, int y, float distance, float angle, int delay,
                       int outward)>
        createFlyingChip;
};

extern TBoardLinks boardLinks;

// Sends one particle through the link (nothing when it is unset).
void boardParticle(int n, float x1, float y1, float x2, float y2, float mx, float my,
                   const std::shared_ptr<TRGB>& colour, float startA, float endA, float startS, float endS,
                   float startR, float endR, int blend, int delay, int life);

// The level screen's board, or the fallback when no level screen is there
// (the editor's board, tests).
TM3Game* levelScreenBoard(TM3Game* fallback);
// The level screen's state string; empty without a level screen.
std::string levelScreenState();
bool levelScreenNormal();
