/*
 * Fills the board's callback table, boardLinks, with lambdas so the board can reach the level
 * screen and the effect factories without calling them by name. The level-screen links look up
 * mainGame at every call, so they follow whichever screen is current and fall back to null, an
 * empty string, 0 or no action when there is none. The effect links mostly pass their arguments
 * straight on, filling in delays of 0, null owners and the flags the board leaves out. Both
 * functions only assign; nothing runs until the board invokes a link.
 */
#include "play/effects/BoardEffects.h"

#include <string>

#include "board/BoardLinks.h"
#include "board/M3Game.h"
#include "play/MainGame.h"
#include "play/effects/ChipFantom.h"
#include "play/effects/FlyingCash.h"
#include "play/effects/FlyingChip.h"
#include "play/effects/FlyingCharge.h"
#include "play/effects/Odpad.h"
#include "play/effects/Particle.h"
#include "play/effects/ParticleFactories.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

void linkBoardToLevelScreen() {
    // Hands out the raw board pointer while the level screen's m3Game keeps ownership, so the
    // pointer is only good as long as that screen holds the board.
    boardLinks.levelBoard = []() -> TM3Game* { return mainGame ? mainGame->m3Game.get() : nullptr; };
    boardLinks.levelState = [] { return mainGame ? mainGame->state : std::string(); };
    boardLinks.boundLevel = []() -> TLevel* { return mainGame ? mainGame->level.get() : nullptr; };
    boardLinks.levelTime = [] { return mainGame ? mainGame->levelTime : 0; };
    // Writes a saved clock value back into the level screen; with no level screen the value is
    // dropped.
    boardLinks.restoreLevelTime = [](int seconds) {
        if (mainGame) mainGame->levelTime = seconds;
    };
    boardLinks.addScore = [](int x, int y, int points) {
        if (mainGame) mainGame->addScore(x, y, points);
    };
    boardLinks.useCoin = [](const std::shared_ptr<TTile>& cell) {
        if (mainGame) mainGame->useCoin(cell);
    };
    boardLinks.chainBroken = [] {
        if (mainGame) mainGame->chainBroken = 1;
    };
    boardLinks.tileSteppedDown = [] {
        if (mainGame) mainGame->tileMatched = 1;
    };
    boardLinks.puzzleChipTaken = [] {
        // Each taken puzzle chip appends the level time at that moment, as text, to listaCzasow,
        // so the list gains one entry per chip in the order they were taken.
        if (mainGame) mainGame->listaCzasow.push_back(std::to_string(mainGame->levelTime));
    };
    boardLinks.pendingMatchType = [] { return mainGame ? mainGame->changingMatchType : 0; };
    boardLinks.markPulse = [] { return mainGame ? mainGame->oznP : 0.0f; };
    // Kind 2 gives last2 and kind 3 gives last3; any other kind, or no level screen, gives null.
    boardLinks.stepDownOverlay = [](int kind) -> platform::ImagePtr {
        if (!mainGame) return nullptr;
        return kind == 2 ? mainGame->last2 : kind == 3 ? mainGame->last3 : nullptr;
    };
}

void linkBoardEffects() {
    boardLinks.debrisCount = [] { return odpady->count(); };
    // Refills follow the player's chosen match type, not the board's own.
    boardLinks.profileMatchType = [] {
        return profileManager && profileManager->profile ? profileManager->profile->matchType : std::string();
    };
    boardLinks.updateChipFantoms = [] { _updateChipFantoms(); };
    boardLinks.drawChipFantoms = [] { _drawChipFantoms(); };
    boardLinks.createChipFantom = [](const TChipPtr& chip) { return createChipFantom(chip); };
    // A null ghost is skipped. The count is stored before moveTo because arrival delivers a bonus
    // only when it is above 0, and moveTo can destroy a ghost with no screen position at once.
    boardLinks.sendChipFantom = [](const TChipFantomPtr& ghost, const std::shared_ptr<TDim>& where, const TChipPtr& to,
                                   int count) {
        if (!ghost) return;
        ghost->iloscMatchy = count;
        ghost->moveTo(where, to);
    };
    // No colour and no owner are passed, so the factory's own defaults apply.
    boardLinks.reverseBlastParticle = [](int x, int y, int delay) {
        createReverseBlastParticle(float(x), float(y), delay, nullptr, nullptr);
    };
    boardLinks.chainCountParticle = [](int count, int caption, float x, float y) {
        createNumberAndTextParticle2(count, caption, x, y, nullptr);
    };
    // The plate shards live in a list of their own, advanced and drawn with
    // the tiles: above every tile, below the border and the chips.
    boardLinks.updateTileParticles = [] { _updateParticles(tilesParticles); };
    boardLinks.drawTileParticles = [] { _drawParticles(tilesParticles); };
    boardLinks.plateParticles = [](float x, float y, float w, float h, int type) {
        createPlateParticles(type, x, y, w, h);
    };
    boardLinks.chainParticles = [](float x, float y) { createChainParticles(x, y); };
    // light chooses the lit destroy effect; false gives the variant without light.
    boardLinks.chipDestroyParticle = [](int x, int y, const TRGBPtr& colour, int delay, bool light) {
        if (light)
            createChipDestroyParticle(x, y, colour, delay);
        else
            createChipDestroyParticleNOLIGHT(x, y, colour, delay);
    };
    boardLinks.coinParticle = [](int x, int y, const TRGBPtr& colour, int delay) {
        createChipDestroyParticle1(x, y, colour, delay);
    };
    boardLinks.reverseBlast = [](float x, float y, const TRGBPtr& colour) {
        createReverseBlastParticle(x, y, 0, colour, nullptr);
    };
    boardLinks.flyingCash = [](int x, int y) { CreateFlyingCash(x, y); };
    boardLinks.flyingRes = [](int x, int y, const TChipDataPtr& kind, int slot, int delay) {
        createFlyingRes(x, y, kind, slot, delay);
    };
    boardLinks.createOdpad = [](const std::shared_ptr<TTile>& cell, int delay) { return createOdpad(cell, delay); };
    // Special and second debris always start with no delay, unlike createOdpad, which takes the
    // board's delay.
    boardLinks.createSpecOdpad = [](const std::shared_ptr<TTile>& cell) { return createSpecOdpad(cell, 0); };
    boardLinks.createOdpad2 = [](const std::shared_ptr<TTile>& cell) { return createOdpad2(cell, 0); };
    boardLinks.createOdpadReplace = [](const std::shared_ptr<TTile>& cell, const TChipDataPtr& kind) {
        return createOdpadReplace(cell, kind);
    };
    // A debris piece drawn without the tile shadow and flagged doEraseFinaly; when createOdpad
    // returns null, null is passed back unchanged.
    boardLinks.createOdpadFake = [](const std::shared_ptr<TTile>& cell, int delay) {
        TOdpadPtr piece = createOdpad(cell, delay);
        if (piece) {
            piece->drawTilesShadow = 0;
            piece->doEraseFinaly = 1;
        }
        return piece;
    };
    // Unpacks the board's particle record field by field into the factory's argument order, with
    // no owner.
    boardLinks.particle = [](const TBoardParticle& p) {
        createParticle(p.n, p.x1, p.y1, p.x2, p.y2, p.mx, p.my, p.colour, p.startA, p.endA, p.startS, p.endS, p.startR,
                       p.endR, p.blend, p.delay, p.life, nullptr);
    };
    boardLinks.fireSpark = [](int x1, int y1, int x2, int y2, int delay) {
        createChipFireParticle(x1, y1, x2, y2, delay);
    };
    boardLinks.groundSpark = [](int x1, int y1, int x2, int y2, int delay, int life) {
        createGroundParticle(x1, y1, x2, y2, delay, life);
    };
    boardLinks.bigBlast = [](float x, float y, const TRGBPtr& colour, float factor) {
        createBigBlastParticle(x, y, 0, colour, nullptr, factor);
    };
    // red picks the fourth destroy effect, otherwise the third.
    boardLinks.bombSpark = [](int x, int y, const TRGBPtr& colour, int delay, bool red) {
        if (red)
            createChipDestroyParticle4(x, y, colour, delay);
        else
            createChipDestroyParticle3(x, y, colour, delay);
    };
    // An outward flight is marked spec and starts rotated by the angle truncated to whole degrees;
    // a null flight is dropped, and any other goes onto the end of flyingChips.
    boardLinks.createFlyingChip = [](const std::shared_ptr<TTile>& cell, int x, int y, float distance, float angle,
                                     int delay, int outward) {
        TFlyingChipPtr flight = createFlyingChip(cell, x, y, distance, angle, delay);
        if (!flight) return;
        if (outward) {
            flight->spec = 1;
            flight->startRot = static_cast<int>(angle);
        }
        flyingChips->addLast(flight);
    };
}
