// The level screen's side of the board effects: the debris, flying tiles,
// flying chips, chip ghosts and flying cash it runs each frame, the lists it
// renews for a level, and the coin it pays out.
#include "board/Chip.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/Mouse.h"
#include "framework/gui/Dim.h"
#include "play/MainGame.h"
#include "play/effects/ChipFantom.h"
#include "play/effects/FlyingCash.h"
#include "play/effects/FlyingChip.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/Odpad.h"

int TMainGame::_updateOdpady() {
    ::_updateOdpady();
    return 0;
}

int TMainGame::_drawOdpady() {
    ::_drawOdpady();
    return 0;
}

int TMainGame::_updateFlyingTiles() {
    ::_updateFlyingTiles();
    return 0;
}

int TMainGame::_drawFlyingTiles() {
    ::_drawFlyingTiles();
    return 0;
}

int TMainGame::_updateFlyingChips() {
    ::_updateFlyingChips();
    return 0;
}

int TMainGame::_drawFlyingChips() {
    ::_drawFlyingChips();
    return 0;
}

int TMainGame::_updateFlyingCash() {
    ::_updateFlyingCash();
    return 0;
}

int TMainGame::_drawFlyingCash() {
    ::_drawFlyingCash();
    return 0;
}

int TMainGame::_bindEffectLists() {
    newFlyingTiles();
    // Pieces still alive are finished first, so no chip stays hidden and a
    // puzzle in flight is counted for the level it left.
    newOdpady();
    return 0;
}

int TMainGame::_prepareEffectLists() {
    chipFantoms = std::make_shared<TChipFantomList>();
    newFlyingChips();
    // Money still in flight belongs to the run that ended: it must not land
    // in this one.
    flyingCash = std::make_shared<TFlyingCashList>();
    return 0;
}

int TMainGame::_destroyChipFantoms() {
    auto list = chipFantoms;
    list->forEach([](const TChipFantomPtr& g) { g->destroy(); });
    return 0;
}

int TMainGame::useCoin(const std::shared_ptr<TTile>& cell) {
    if (!cell || !cell->chip) return 0;
    if (cell->dim) CreateFlyingCoin(static_cast<int>(cell->dim->x), static_cast<int>(cell->dim->y));
    cell->chip->DeleteMe();
    if (m3Game) m3Game->overTile = nullptr;
    if (mouse) mouse->clear();
    return 0;
}
