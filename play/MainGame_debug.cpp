// The level screen's debug keys, answered only while the data folder carries
// the cheats marker: jump to an outcome, fill the power-up bar, add score,
// fire effects, switch the tile images.
#include "board/Chip.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/TileData.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "platform/Input.h"
#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

namespace {

// Returns the loaded profile, or nullptr when there is no manager or no profile, so each caller
// below checks it before writing.
TProfile* activeProfile() { return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr; }

// Key code of F6, counted five places past F1. This relies on the platform numbering the function
// keys in a row, as the F1+k loop in _controlKEYBOARDNormal also does.
constexpr int kF6 = platform::KEY_F1 + 5;

// Asks each tile kind in the board's list to load image set `set`. A missing board or an empty
// entry is skipped, and the result is 0 either way.
int loadTileSet(TM3Game* board, int set) {
    if (!board) return 0;
    for (const auto& kind : board->tilesList.toVector())
        if (kind) kind->loadGFx(set);
    return 0;
}

}  // namespace

int TMainGame::_controlKEYBOARD() {
    // Each key is read once per call, so several keys hit in one frame all act, in the order
    // listed here.
    if (cheatsMode == 0) return 0;
    if (platform::keyHit('J')) hideHint();
    if (platform::keyHit('Q')) addScore(512, 384, 3000);
    if (platform::keyHit('E')) CHEATWIN();
    if (platform::keyHit('W')) WIN();
    if (platform::keyHit('P')) LOSE();
    if (platform::keyHit('B') && m3Game) m3Game->startPoblysk();
    if (platform::keyHit('C')) CHEATRestart();
    if (platform::keyHit('R') && level) level->CreateLevelFrames();
    if (platform::keyHit('M')) FireLightning(512, 384, 10);
    if (platform::keyHit('S')) sendAllToOdpady();
    if (platform::keyHit('H')) showHint();
    // F6 marks all six power-ups unlocked on the profile and fills each of the level's six
    // counters to its TLevel::maxPowerUp value. Each half is skipped on its own when its object is
    // missing.
    if (platform::keyHit(kF6)) {
        TProfile* p = activeProfile();
        for (int i = 0; i < 6; ++i) {
            if (p) p->powerUpUnlocked[i] = 1;
            if (level) level->powerUp[i] = TLevel::maxPowerUp[i];
        }
    }
    return 0;
}

int TMainGame::_controlKEYBOARDNormal() {
    // A board is needed as well, because F1 to F4 act on the tile under the cursor.
    if (cheatsMode == 0 || !m3Game) return 0;
    // Bonus ids passed to getBonusChipData for F1, F2, F3 and F4, in that order.
    static const int kBonus[4] = {103, 106, 109, 112};
    for (int k = 0; k < 4; ++k) {
        if (!platform::keyHit(platform::KEY_F1 + k)) continue;
        const std::shared_ptr<TTile> t = m3Game->overTile;
        // A bonus is placed only when the cursor is over a tile holding a chip; otherwise the key
        // is dropped.
        if (t && t->chip) m3Game->createBonusOnChip(t->chip, m3Game->getBonusChipData(kBonus[k]), 1);
    }
    if (platform::keyHit('T')) setTiles1();
    if (platform::keyHit('Y')) setTiles2();
    if (platform::keyHit('U')) setTiles3();
    if (platform::keyHit('I')) setTiles4();
    if (platform::keyHit('O')) setTiles5();
    return 0;
}

int TMainGame::CHEATWIN() {
    // Before winning, each board chip whose data has a non-zero puzzleChip adds one to
    // level->puzzles, so those pieces count as collected.
    if (level)
        for (int r = 0; r < level->rows; ++r)
            for (int c = 0; c < level->cols; ++c) {
                const auto t = level->getTile(r, c);
                if (t && t->chip && t->chip->cd && t->chip->cd->puzzleChip != 0) level->puzzles += 1;
            }
    // After WIN the state is forced to NEXT-LEVEL and the profile is saved, so the jump ends the
    // level at once.
    WIN();
    setState("NEXT-LEVEL");
    if (mouse) mouse->setCursor("paw");
    if (TProfile* p = activeProfile()) p->save();
    return 0;
}

// Returns 0 and does nothing else, so the C key has no effect.
int TMainGame::CHEATRestart() { return 0; }

// setTiles1 to setTiles5 each pass their own number as the tile image set.
int TMainGame::setTiles1() { return loadTileSet(m3Game.get(), 1); }
int TMainGame::setTiles2() { return loadTileSet(m3Game.get(), 2); }
int TMainGame::setTiles3() { return loadTileSet(m3Game.get(), 3); }
int TMainGame::setTiles4() { return loadTileSet(m3Game.get(), 4); }
int TMainGame::setTiles5() { return loadTileSet(m3Game.get(), 5); }
