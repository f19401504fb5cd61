// Taking a chip off the board or changing it: destruction with its one-time
// payout, the chain break, the cross-fade into another kind, the flight to
// another cell, and the actions the rest of the game starts them with.
#include <cmath>
#include <iostream>

#include "board/BoardLinks.h"
#include "board/Chip.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Random.h"

namespace {

constexpr double kDegToRad = M_PI / 180.0;
float sinDeg(float deg) { return static_cast<float>(std::sin(static_cast<double>(deg) * kDegToRad)); }
float cosDeg(float deg) { return static_cast<float>(std::cos(static_cast<double>(deg) * kDegToRad)); }

// A cell without a dim counts as position 0.
int cellX(const TTile& t) { return t.dim ? truncToInt(t.dim->x) : 0; }
int cellY(const TTile& t) { return t.dim ? truncToInt(t.dim->y) : 0; }

}  // namespace

// The tile under a destroyed chip takes the hit; a plain cell passes it to the
// chests round it.
void TChip::hitCell() {
    if (!tile) return;
    if (tile->kindId() > 1)
        tile->matchHere(1);
    else
        tile->DestroyNChests();
}

void TChip::emitTypedParticles() {
    // Types 1 to 4 choose horizontal fire, vertical fire, bomb and cross. Type 0, the plain
    // destroy, emits nothing here.
    switch (destroyType) {
        case 1: generateDestroyParticlesFireHORIZONTAL(); break;
        case 2: generateDestroyParticlesFireVERTICAL(); break;
        case 3: generateDestroyParticlesBomb(); break;
        case 4: generateDestroyParticlesCross(); break;
        default: break;
    }
}

// Runs each frame while the chip is in DESTROY. It returns an empty string until the chip is gone,
// then returns DESTROYED. The latch shake advances even before startTime, so a latch that was
// started earlier keeps playing.
std::string TChip::_update_destroy() {
    _updateZatrzas();
    const int now = platform::millisecs();
    if (now < startTime) return "";
    // A chip still cross-fading into another kind waits until the change has finished.
    if (docelowyChip) return "";
    if (kindTyp() == "SHUFFLE") {
        s -= 0.05f * delta;
        a -= 0.05f * delta;
    } else if (toOdpad == 0) {
        destrA += 0.05f * delta;
        s = 1 + 0.25f * sinDeg(270 * destrA);
        a = cosDeg(90 * destrA);
        // Setting the scale to 0 past 1 is what lets the check at the end report DESTROYED.
        if (destrA > 1) {
            destrA = 1;
            s = 0;
        }
    }
    // A plain destroy (type 0) pays out on its first frame after startTime: it sends flying
    // resources, plays the sound, adds the score, fires a bonus and hits the cell.
    if (bylUsuwany == 0 && destroyType == 0) {
        TLevel* bound = boardLinks.boundLevel ? boardLinks.boundLevel() : nullptr;
        // Each of the bound level's six power-up slots whose id matches this kind sends a flying
        // resource from the cell, passing the slot index.
        if (bound && tile)
            for (int k = 0; k < 6; ++k)
                if (bound->powerUpId[k] == kindId() && boardLinks.flyingRes)
                    boardLinks.flyingRes(cellX(*tile), cellY(*tile), cd, k, 0);
        bylUsuwany = 1;
        globalSnd.playDestroyChip();
        giveScore();
        // Bonus kinds fire here. Their effects can destroy other chips, which then fire in turn.
        if (kindId() > 100) POWERUP();
        hitCell();
        bylUsuwany = 1;
    }
    // destroy() resets destroyTime to 0, so a typed destroy pays out here on its first frame after
    // startTime.
    if (now > destroyTime) {
        if (bylUsuwany == 0) {
            if (isCoin()) {
                if (tile && boardLinks.useCoin) boardLinks.useCoin(tile);
                return "";
            }
            hitCell();
            bylUsuwany = 1;
            // A typed destroy fires the bonus only on the normal level screen.
            if (levelScreenNormal() && kindId() > 100) POWERUP();
        }
        // Typed particles repeat every 40 ms.
        destroyTime = now + 40;
        emitTypedParticles();
    }
    // With toOdpad set, the chip waits until its latch has run out (eCount 0). It then puts a
    // falling piece on the cell, clears the cell's flying tile and hides itself.
    if (toOdpad != 0) {
        if (eCount != 0) return "";
        std::shared_ptr<TOdpad> piece;
        if (tile && boardLinks.createOdpad) piece = boardLinks.createOdpad(tile, 0);
        if (tile) {
            tile->_flyingTile = nullptr;
            tile->_odpad = piece;
        }
        _odpad = piece;
        s = 0;
        a = 0;
        return "DESTROYED";
    }
    // Shuffle chips shrink by 0.05 a frame until the scale is no longer positive. A plain fade
    // reaches that point when destrA passes 1.
    if (s > 0) return "";
    s = 0;
    return "DESTROYED";
}

// Runs in DESTROY-CHAIN. It breaks the tile's chain once, then counts destrChain from 1 down to 0
// in about 20 frames and returns END_CHAIN, leaving the chip itself in place.
std::string TChip::_update_destroy_chain() {
    const int now = platform::millisecs();
    if (now < startTime) return "";
    if (bylUsuwanyLancuch == 0) {
        if (tile) tile->destroyChain();
        bylUsuwanyLancuch = 1;
        globalSnd.playChainBreak();
    }
    destrChain -= 0.05f * delta;
    if (destrChain < 0) destrChain = 0;
    if (destrChain == 0) return "END_CHAIN";
    if (now > destroyTime) {
        destroyTime = now + 40;
        emitTypedParticles();
    }
    return "";
}

// Cross-fades from cd to docelowyChip over about 20 frames. Once changeP passes 1, the new kind
// takes over at full alpha.
int TChip::_update_change() {
    if (!docelowyChip) return 0;
    changeP += 0.05f * delta;
    if (changeP > 1) {
        cd = docelowyChip;
        a = 1;
        changeP = 0;
        docelowyChip = nullptr;
    }
    return 0;
}

// Moves the chip along a quadratic Bezier from startDim through mDim to endDim. tileP rises by
// 0.03 a frame and stops at 1, about 34 frames. For example, with x values 0, 50 and 100 at t 0.5,
// X is 0 + 50 + 0.25·0 = 50. Only the offset from the start is stored.
int TChip::_update_tileFly() {
    if (!docelowyTile) return 0;
    tileP += 0.03f * delta;
    if (tileP > 1) tileP = 1;
    if (startDim && mDim && endDim) {
        const float t = tileP;
        const float X = startDim->x + 2 * t * (mDim->x - startDim->x) + t * t * (startDim->x - 2 * mDim->x + endDim->x);
        const float Y = startDim->y + 2 * t * (mDim->y - startDim->y) + t * t * (startDim->y - 2 * mDim->y + endDim->y);
        adx = X - startDim->x;
        adY = Y - startDim->y;
    }
    // On landing, tile switches to the target and the offset is cleared.
    if (tileP == 1) {
        tile = docelowyTile;
        docelowyTile = nullptr;
        adx = 0;
        adY = 0;
    }
    return 0;
}

int TChip::giveScore() {
    if (tile && cd && boardLinks.addScore) boardLinks.addScore(cellX(*tile), cellY(*tile), cd->score);
    return 0;
}

// The rising number belongs to the effects; the score itself is paid here.
int TChip::giveScore2() { return giveScore(); }

// Hands the chip's place to a special falling piece and empties the cell's chip pointer.
int TChip::sendMeDown() {
    if (!tile) return 0;
    if (boardLinks.createSpecOdpad) boardLinks.createSpecOdpad(tile);
    tile->chip = nullptr;
    return 0;
}

// Hands the chip's place to a falling piece after the delay and empties the cell's chip pointer.
int TChip::SendToOdpad(int delay) {
    if (!tile) return 0;
    if (boardLinks.createOdpad) boardLinks.createOdpad(tile, delay);
    tile->chip = nullptr;
    return 0;
}

int TChip::giveResource(int) { return 0; }

// Starts a chain break after delay ms. The per-frame work happens in _update_destroy_chain.
int TChip::destroyChain(int delay) {
    startTime = platform::millisecs() + delay;
    destrChain = 1.0f;
    bylUsuwanyLancuch = 0;
    setState("DESTROY-CHAIN");
    if (boardLinks.chainBroken) boardLinks.chainBroken();
    return 0;
}

// Puzzle pieces are never destroyed: the tile takes the match, and a chained cell breaks its
// chain. On a chained cell, an ordinary chip only loses the chain, while a bonus chip breaks the
// chain at once and is still destroyed. A chip already in DESTROY ignores the call.
int TChip::destroy(int delay) {
    if (docelowyChip) return 0;
    if (cd && cd->puzzleChip != 0) {
        if (tile) {
            tile->matchHere(1);
            if (tile->chain != 0) destroyChain(delay);
        }
        return 0;
    }
    if (state == "DESTROY") return 0;
    if (tile && tile->chain != 0) {
        if (!isBonus()) {
            destroyChain(delay);
            return 0;
        }
        tile->destroyChain();
        bylUsuwanyLancuch = 1;
        globalSnd.playChainBreak();
    }
    setState("DESTROY");
    bylUsuwany = 0;
    startTime = platform::millisecs() + delay;
    destroyTime = 0;
    TM3Game* screen = levelScreenBoard(board());
    // Clears the level screen's picked tile so the dying chip cannot stay selected.
    if (screen && tile && screen->pickedTile == tile) screen->pickedTile = nullptr;
    return 0;
}

// Leaves the cell at once and throws 17 coin particles: 11 yellow ones of random brightness, then
// 6 white.
int TChip::DeleteMe() {
    TTilePtr cell = tile;
    if (cell) cell->chip = nullptr;
    const float fx = (cell && cell->dim) ? cell->dim->x : 0.0f;
    const float fy = (cell && cell->dim) ? cell->dim->y : 0.0f;
    for (int i = 0; i < 17; ++i) {
        int v = i < 11 ? platform::Rand(200, 255) : 255;
        auto colour = i < 11 ? createRGB(v, v, 0) : createRGB(255, 255, 255);
        int jy = platform::Rand(-10, 10);
        int jx = platform::Rand(-10, 10);
        if (boardLinks.coinParticle)
            boardLinks.coinParticle(truncToInt(fx + static_cast<float>(jx)), truncToInt(fy + static_cast<float>(jy)),
                                    colour, -500);
    }
    return 0;
}

int TChip::vanish() {
    if (!tile) return 0;
    if (boardLinks.createOdpad2) boardLinks.createOdpad2(tile);
    tile->chip = nullptr;
    return 0;
}

int TChip::FinishChanging() {
    cd = docelowyChip;
    changeP = 0;
    docelowyChip = nullptr;
    return 0;
}

// When there is a replacement piece, the piece carries the change and the chip's cd is left
// unchanged.
int TChip::replaceChipData(const TChipDataPtr& kind) {
    std::shared_ptr<TOdpad> piece;
    if (tile && boardLinks.createOdpadReplace) piece = boardLinks.createOdpadReplace(tile, kind);
    if (piece) {
        _odpad = piece;
    } else {
        // No replacement piece to animate it: the new kind is in place at once.
        cd = kind;
        a = 1;
    }
    setState("REPLACE");
    return 0;
}

int TChip::changeTo(const TChipDataPtr& kind, int blast) {
    // While a change is under way, a new one is ignored.
    if (docelowyChip) return 0;
    if (kind && kind->id == 56) globalSnd.playMySound("coinAppear", 1.0f);
    docelowyChip = kind;
    changeP = 0;
    // The reverse blast uses a jittered copy of the new kind's colour.
    if (blast != 0 && kind && tile && tile->dim && boardLinks.reverseBlast)
        boardLinks.reverseBlast(tile->dim->x, tile->dim->y, kind->getRGB());
    return 0;
}

int TChip::flyToTile(const std::shared_ptr<TTile>& target) {
    const float x = (tile && tile->dim) ? tile->dim->x : 0.0f;
    const float y = (tile && tile->dim) ? tile->dim->y : 0.0f;
    const float tx = (target && target->dim) ? target->dim->x : 0.0f;
    const float ty = (target && target->dim) ? target->dim->y : 0.0f;
    // mDim sits halfway across in x, with its y set to either 600 or 0 by a random draw.
    const int my = platform::Rand(1, 0) != 0 ? 600 : 0;
    startDim = createSimpleDim(truncToInt(x), truncToInt(y));
    endDim = createSimpleDim(truncToInt(tx), truncToInt(ty));
    mDim = createSimpleDim(truncToInt(x + (tx - x) / 2), my);
    docelowyTile = target;
    tileP = 0;
    return 0;
}

// Only the four move states have a reverse. Any other state gives an empty string, which reverse()
// then sets as the state.
std::string TChip::getMoveReverse() {
    if (state == "MOVE-LEFT") return "MOVE-RIGHT";
    if (state == "MOVE-RIGHT") return "MOVE-LEFT";
    if (state == "MOVE-UP") return "MOVE-DOWN";
    if (state == "MOVE-DOWN") return "MOVE-UP";
    return "";
}

int TChip::reverse() {
    std::string back = getMoveReverse();
    if (state != back) setState(back);
    return 0;
}
