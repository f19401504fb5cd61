// Binding a level to the board and the fixed order of its passes each frame.
#include <iostream>

#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/DeltaTime.h"
#include "framework/System.h"
#include "framework/data/Strings.h"
#include "platform/App.h"
#include "platform/Input.h"

// With no level every position yields no cell; bounds handling is left to getTile.
std::shared_ptr<TTile> TM3Game::cellAt(int r, int c) const { return level ? level->getTile(r, c) : nullptr; }

// Rows are the outer size of the tile grid and columns the first row's size, so every row is taken
// to have equal length.
int TM3Game::rows() const { return level ? static_cast<int>(level->tile.size()) : 0; }

int TM3Game::cols() const {
    if (!level || level->tile.empty()) return 0;
    return static_cast<int>(level->tile[0].size());
}

// matchType is matched upper-cased; an unknown name leaves the previous match type in place.
int TM3Game::setLevel(const std::shared_ptr<TLevel>& lvl) {
    level = lvl;
    if (!level) return 0;
    const std::string t = upperText(level->matchType);
    if (t == "SWAP")
        matchType = 0;
    else if (t == "CHAIN")
        matchType = 1;
    else if (t == "GROUP")
        matchType = 2;
    swapsCount = 0;
    level->highestMatch = 0;
    log_matches4 = log_matches5 = log_matches6 = log_matchesMore = 0;
    level->log_iloscMatchy = 0;
    level->log_zmatchowaneChipsy = 0;
    level->log_lastTileBrakeTime = 0;
    bylOstatniTiles = 0;
    bonusList.forEach([](const TChipDataPtr& k) { k->ileRazy = 0; });
    // Swaps and shuffle pairs of the previous level name its chips and cells;
    // carried over they would move chips of a level no longer on the board.
    swapsList.clear();
    listaPar.clear();
    CreatorsList.clear();
    // Cells with a nonzero creator are listed in row order, after the grid is bound.
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) {
            auto cell = cellAt(r, c);
            if (cell && cell->creator != 0) CreatorsList.addLast(cell);
        }
    RandomNextCoinTile();
    return 0;
}

// Bonus flags are cleared first so _updateTileChip sets them fresh; straight fall runs before side
// fall. The result is always null.
std::shared_ptr<TTile> TM3Game::update() {
    ++playedFrames;
    isBomb = isCrossFire = isBomb2 = isCrossFire2 = _isAnyBonus = 0;
    _updateTiles();
    _updateTileSwaps();
    _updateTileChip();
    _updateTileOver();
    _updateFrameAlpha();
    _updateChipFall();
    _updateOverAnim();
    _updatePary();
    _updateChipsGroup();
    _updateChipSIDEFall();
    if (boardLinks.updateChipFantoms) boardLinks.updateChipFantoms();
    _updateBlysk();
    _updatePoblysk();
    // With cheats on, B sets poblyskTime 10 ms into the past.
    if (cheatsMode && platform::keyHit('B')) poblyskTime = platform::millisecs() - 10;
    return nullptr;
}

// Layer order: tiles, frame, chips, chests over chips, pairs, chains, the drawn chain, then
// fantoms and the debug overlay on top.
int TM3Game::draw() {
    _drawTiles();
    _drawRamka();
    _drawChips();
    _drawChests();
    _drawOverChips();
    _drawPaires();
    _drawLevelChains();
    _drawChain();
    _drawOverImg();
    if (boardLinks.drawChipFantoms) boardLinks.drawChipFantoms();
    _drawDebug();
    return 0;
}

// Nonzero blocked ignores input; match type 0 is swap, 1 chain, 2 click, any other does nothing.
int TM3Game::controlGame(int blocked) {
    if (blocked != 0) return 0;
    switch (matchType) {
        case 0: return _control_SWAP();
        case 1: return _control_CHAIN();
        case 2: return _control_CLICK();
        default: return 0;
    }
}

int TM3Game::setLevelPosition(float x, float y) {
    if (level) level->setPosition(x, y);
    return 0;
}

int TMatchInfo::update(int endTime) {
    // From 500 ms before endTime on, the target alpha is forced to 0.
    if (platform::millisecs() - endTime > -500) da = 0;
    // a moves toward da by 0.05 × delta per call without passing it: a 0.2, da 1, delta 1 gives
    // 0.25.
    if (a < da) {
        a += 0.05f * delta;
        if (a > da) a = da;
    }
    if (a > da) {
        a -= 0.05f * delta;
        if (a < da) a = da;
    }
    return 0;
}

