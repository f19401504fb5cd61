/*
 * Manages the ghost chips in chipFantoms: createChipFantom copies a chip's picture, position,
 * alpha and scale, moveTo starts a flight to a cell, and update moves flying ghosts along an eased
 * curve. On arrival a ghost whose iloscMatchy is above 0 calls giveBonus, which reads the board's
 * match type, that type's bonus size and the profile's hero, asks chooseBonusKind for an id and
 * turns the target chip into that kind. Every ghost removes itself on arrival.
 */
#include "play/effects/ChipFantom.h"

#include "board/BoardLinks.h"
#include "board/Chip.h"
#include "board/M3Game.h"
#include "board/M3Settings.h"
#include "board/Tile.h"
#include "framework/DeltaTime.h"
#include "framework/gui/Dim.h"
#include "platform/Random.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

std::shared_ptr<TChipFantomList> chipFantoms = std::make_shared<TChipFantomList>();

TChipFantomPtr createChipFantom(const std::shared_ptr<TChip>& chip) {
    if (!chip || chip->docelowyChip) return nullptr;
    TChipFantomPtr g = std::make_shared<TChipFantom>();
    if (chip->cd) g->img = chip->cd->gfx;
    g->x = chip->screenX;
    g->y = chip->screenY;
    g->a = chip->a;
    g->s = chip->sx;
    g->da = g->a;
    g->ds = g->s;
    chipFantoms->addLast(g);
    return g;
}

void _updateChipFantoms() {
    // The local copy of the shared pointer keeps the list alive for the whole pass even if
    // chipFantoms is replaced meanwhile.
    auto list = chipFantoms;
    list->forEach([](const TChipFantomPtr& g) { g->update(); });
}

void _drawChipFantoms() {
    auto list = chipFantoms;
    list->forEach([](const TChipFantomPtr& g) { g->draw(); });
}

int TChipFantom::draw() {
    platform::setAlpha(a);
    platform::setBlend(blend);
    platform::setScale(s, s);
    platform::setRotation(r);
    platform::drawImage(img, x, y);
    return 0;
}

int TChipFantom::update() {
    if (state == "MOVE") _update_move();
    return 0;
}

int TChipFantom::destroy() {
    chipFantoms->remove(this);
    return 0;
}

int TChipFantom::moveTo(const std::shared_ptr<TDim>& dim, const std::shared_ptr<TChip>& chip) {
    x1 = x;
    y1 = y;
    x2 = dim ? dim->x : 0.0f;
    y2 = dim ? dim->y : 0.0f;
    // Start plus the distance with its own sign: the control point is the end.
    mx = x2;
    my = y2;
    dChip = chip;
    per = 0;
    state = "MOVE";
    // A chip that never had a screen position gives nothing to fly from.
    if (x1 == 0 && y1 == 0) destroy();
    return 0;
}

int TChipFantom::_update_move() {
    // A flight takes 20 units of delta. With the control point at the end the curve reduces to
    // start + (end - start)(2 per - per²): halfway in time, three quarters of the way.
    per += 0.05f * delta;
    if (per > 1) per = 1;
    x = x1 + 2 * per * (mx - x1) + per * per * (x2 - 2 * mx + x1);
    y = y1 + 2 * per * (my - y1) + per * per * (y2 - 2 * my + y1);
    if (per == 1.0f) {
        if (iloscMatchy > 0) giveBonus(iloscMatchy);
        destroy();
    }
    return 0;
}

TBonusChoice chooseBonusKind(int matchType, int hero, int n, int size) {
    const int d = n - size;
    // Step 0 when n is 0 to 2 below the size, 1 or 2 when that far above, 3 otherwise. Example:
    // size 4, n 6 gives step 2.
    const int step = (d >= -2 && d <= 0) ? 0 : d == 1 ? 1 : d == 2 ? 2 : 3;
    if (matchType == 0) {
        if (hero == 0) {
            if (step == 0) {
                // Swap, hero 0, step 0: a random pick between 108 and 102; 108 falls back to 103,
                // 102 to nothing.
                const int id = platform::Rand(0, 1) == 1 ? 108 : 102;
                return {id, id == 102 ? 0 : 103};
            }
            return {step == 1 ? 109 : 103, 103};
        }
        if (hero == 1) {
            if (step == 0) return {platform::Rand(0, 2) == 0 ? 111 : 105, 106};
            return {step == 1 ? 112 : 106, 106};
        }
        return {};
    }
    if (matchType == 1 || matchType == 2) {
        // Chain and group index these by step, so step 3, which also covers matches more than 2
        // below the size, gives 103 or 106.
        static const int girl[4] = {108, 102, 109, 103};
        static const int boy[4] = {111, 105, 112, 106};
        if (hero == 0) return {girl[step], 103};
        if (hero == 1) return {boy[step], 106};
    }
    return {};
}

int TChipFantom::giveBonus(int n) {
    if (!dChip || dChip->docelowyChip) return 0;
    TM3Game* board = levelScreenBoard(dChip->tile ? dChip->tile->board() : nullptr);
    if (!board || !board->settings) return 0;
    const int type = board->matchType;
    const int size = type == 0 ? board->settings->swap_bonusMatch
                   : type == 1 ? board->settings->chain_bonusMatch
                               : board->settings->group_bonusMatch;
    // -1 with no profile, which chooseBonusKind answers with {0, 0}, leaving the chip unchanged.
    const int hero = profileManager && profileManager->profile ? profileManager->profile->hero : -1;
    const TBonusChoice pick = chooseBonusKind(type, hero, n, size);
    TChipDataPtr kind = pick.id ? board->getBonusChipData(pick.id) : nullptr;
    if (!kind && pick.fallback) kind = board->getBonusChipData(pick.fallback);
    if (kind) dChip->changeTo(kind, 0);
    return 0;
}
