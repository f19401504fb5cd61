// Where the chip's events meet the board's rules: swap ends, landings, falls,
// the creator refill with its coin rule, puzzle pick-up, and the damage rules
// of breakable tiles, chests and chains.
#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/GlobalSnd.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "platform/Random.h"

std::string TTile::updateChip() {
    if (!chip) return "";
    TChipPtr ch = chip;  // the event may take the chip off the cell
    const std::string ev = ch->update();
    TM3Game* b = board();
    // self keeps this tile alive while the board's match checks run, since they are handed this
    // shared pointer.
    auto self = shared_from_this();
    // DESTROYED only clears the cell; FALL hands back CHECK-IF-CAN-FALL so the caller tests the
    // fall; every other event returns an empty string.
    if (ev == "DESTROYED") {
        chip = nullptr;
    } else if (ev == "FALL") {
        ch->setState("");
        return "CHECK-IF-CAN-FALL";
    } else if (ev == "LANDED") {
        ch->setState("");
        checkIfPuzzle();
        if (b) b->_isLandedMatch(self);
    } else if (ev == "CHECK_MATCH") {
        ch->setState("");
        if (b) b->_isLandedMatch(self);
    } else if (ev == "END_MOVE") {
        // A chip with a non-empty kind type is a bonus; when its swap ends it is destroyed rather
        // than matched.
        const bool bonus = !ch->kindTyp().empty();
        if (b && b->_isSwap(ch)) {
            if (bonus) {
                ch->setState("");
                ch->destroy(0);
            } else if (b->_isMatch(self) != 0) {
                b->_removePair(ch);
            }
        } else {
            if (b) b->_isMatch(self);
            ch->setState("");
            if (bonus)
                ch->destroy(0);
            else
                checkIfPuzzle();
        }
    } else if (ev == "END_CHAIN") {
        ch->setState("");
    }
    return "";
}

int TTile::checkIfPuzzle() {
    // Only a puzzle chip, on a cell without _odpad, whose cell below the level reports empty, is
    // sent down and reported as taken.
    if (!chip || !chip->cd || chip->cd->puzzleChip == 0 || _odpad) return 0;
    auto lvl = level.lock();
    if (!lvl || lvl->tileBelowIsEmpty(r, c) == 0) return 0;
    chip->sendMeDown();
    if (boardLinks.puzzleChipTaken) boardLinks.puzzleChipTaken();
    return 0;
}

int TTile::RandomMyChip() {
    TM3Game* b = board();
    if (!b) return 0;
    const int v = platform::Rand(0, 10);
    TChipPtr made;
    // The coin needs v of 8 or more, the coin deadline passed, and this tile being the one chosen
    // for the next coin; then the next coin tile and deadline are chosen again.
    if (v > 7 && platform::millisecs() > b->nextCoin && b->myNextCoinRandomTile.get() == this) {
        // A board without the coin kind drops an ordinary chip instead.
        if (auto coin = b->getChipData(56)) {
            made = createChip(coin);
            b->RandomNextCoinTile();
            b->ResetCoin();
        }
    }
    if (!made) {
        const int changing = boardLinks.pendingMatchType ? boardLinks.pendingMatchType() : 0;
        TM3Game* screen = levelScreenBoard(b);
        // Group chips come from getRandomChip2 when the pending match type is 3, or when none is
        // pending and the level screen's board uses match type 2.
        const bool group = changing == 3 || (changing == 0 && screen && screen->matchType == 2);
        made = group ? b->getRandomChip2() : b->getRandomChip();
    }
    if (made) {
        setChip(made);
        made->setState("MOVE-SHOW");
    }
    return 0;
}

int TTile::haveBonus() { return (chip && chip->isBonus()) ? 1 : 0; }

int TTile::destroyChip() {
    if (chip) chip->destroy(0);
    return 0;
}

int TTile::destroyChain() {
    if (chain == 0) return 0;
    // Each hit takes one chain layer; the result is 1 only when a layer was there to take.
    chain -= 1;
    if (chain < 0) chain = 0;
    if (dim && boardLinks.chainParticles) boardLinks.chainParticles(dim->x, dim->y);
    return 1;
}

int TTile::destroyChest() {
    float w = 0, h = 0;
    sizes(w, h);
    const float x = dim ? dim->x : 0.0f;
    const float y = dim ? dim->y : 0.0f;
    // Chest 2 cracks to 1 with particle style 4; chest 1 opens to 0 with style 3 and the cell is
    // checked for a landed match; a negative value is reset to 0.
    if (chest == 1) {
        chest = 0;
        if (boardLinks.plateParticles) boardLinks.plateParticles(x, y, w, h, 3);
        if (TM3Game* b = board()) b->_isLandedMatch(shared_from_this());
    } else if (chest == 2) {
        chest = 1;
        if (boardLinks.plateParticles) boardLinks.plateParticles(x, y, w, h, 4);
    } else if (chest < 0) {
        chest = 0;
    }
    return 0;
}

int TTile::DestroyNChest(int row, int col) {
    auto lvl = level.lock();
    // Neighbours off the board, such as row -1 or col equal to cols, are ignored.
    if (!lvl || row < 0 || col < 0 || row > lvl->rows - 1 || col > lvl->cols - 1) return 0;
    auto cell = lvl->getTile(row, col);
    if (cell && cell->chest != 0) cell->destroyChest();
    return 0;
}

int TTile::DestroyNChests() {
    DestroyNChest(r - 1, c);
    DestroyNChest(r, c - 1);
    DestroyNChest(r, c + 1);
    DestroyNChest(r + 1, c);
    return 0;
}

int TTile::matchHere(int hitNeighbours) {
    if (hitNeighbours != 0) DestroyNChests();
    const int kind = kindId();
    // Only kinds 2 and 3 step down, to kinds 1 and 2; the particles use style 1 for kind 2 and
    // style 2 for kind 3.
    if (kind != 2 && kind != 3) return 0;
    TM3Game* b = board();
    TTileDataPtr lower = b ? b->getTileData(kind - 1) : nullptr;
    if (!lower) return 0;  // a board without the lower kind leaves the tile as it is
    float w = 0, h = 0;
    sizes(w, h);
    const float x = dim ? dim->x : 0.0f;
    const float y = dim ? dim->y : 0.0f;
    if (boardLinks.plateParticles) boardLinks.plateParticles(x, y, w, h, kind == 2 ? 1 : 2);
    lastA = 1.0f;
    td = lower;
    // Each step down adds one to the level's tilesCount.
    if (auto lvl = level.lock()) lvl->tilesCount += 1;
    globalSnd.playTileBreak();
    if (boardLinks.tileSteppedDown) boardLinks.tileSteppedDown();
    if (boardLinks.flyingCash) boardLinks.flyingCash(truncToInt(x), truncToInt(y));
    return 0;
}

int TTile::chipFallDown() {
    if (!chip) return 0;
    chip->setState("FALL-DOWN");
    // The fall state is set before the pointer is dropped, because chip is the cell's only handle
    // on the chip.
    chip = nullptr;
    return 0;
}

int TTile::chipSideFallDown(int d) {
    if (!chip) return 0;
    if (d == -1)
        chip->setState("FALL-LEFT-DOWN");
    else if (d == 1)
        chip->setState("FALL-RIGHT-DOWN");
    // A direction other than -1 or 1 sets no state but still takes the chip off the cell.
    chip = nullptr;
    return 0;
}
