// What the board asks of the level screen's effects and of the active profile.
// Those parts are built apart; until they are, each link does the least that
// keeps the board consistent (no picture, no particle, no debris piece). The
// owner of an effect list points the matching link at its factory.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/Chip.h"
#include "board/ChipData.h"

class TOdpad;
class TChipFantom;
class TDim;
class TTile;
class TRGB;
class TM3Game;

struct TBoardLinks {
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
    // Debris: a piece carrying the cell's chip away (createOdpad), a puzzle
    // chip falling off the board (createSpecOdpad), a vanishing chip
    // (createOdpad2) and a replacement flying in (createOdpadReplace). Null
    // when no piece was made; the board goes on as if the piece had ended.
    std::function<std::shared_ptr<TOdpad>(const std::shared_ptr<TTile>& cell, int delay)> createOdpad;
    std::function<std::shared_ptr<TOdpad>(const std::shared_ptr<TTile>& cell)> createSpecOdpad;
    std::function<std::shared_ptr<TOdpad>(const std::shared_ptr<TTile>& cell)> createOdpad2;
    std::function<std::shared_ptr<TOdpad>(const std::shared_ptr<TTile>& cell, const TChipDataPtr& kind)>
        createOdpadReplace;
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

// The level screen's board, or the fallback when no level screen is there
// (the editor's board, tests).
TM3Game* levelScreenBoard(TM3Game* fallback);
// The level screen's state string; empty without a level screen.
const std::string& levelScreenState();
bool levelScreenNormal();
