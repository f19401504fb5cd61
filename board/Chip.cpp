/*
 * Holds the chip's queries, its state setter, the per-frame update and finishMove. setState moves
 * r and c to the target cell at once and sets adx and adY to the offset back to the cell it left,
 * so the chip is still drawn where it was. update runs a fixed series of passes and then
 * dispatches on the state string. finishMove settles the offsets when a state ends and returns the
 * event string the board acts on.
 */
#include "board/Chip.h"

#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/M3Para.h"
#include "board/Tile.h"
#include "framework/GlobalSnd.h"
#include "framework/data/Strings.h"
#include "platform/App.h"
#include "platform/Random.h"

platform::ImagePtr TChip::coinImg[21];
platform::ImagePtr TChip::poswiata[2];

namespace {

// rfind starting at position 0 can only match at the front, so this is a prefix test.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A draw of 0 gives -1 and a draw of 1 gives 1.
float randomSign() { return platform::Rand(0, 1) == 0 ? -1.0f : 1.0f; }

}  // namespace

TChip::TChip() {
    // Every chip consumes three draws of the shared generator, in this order.
    dShakeP = randomSign();
    sasX = randomSign();
    sasY = randomSign();
}

TM3Game* TChip::board() const {
    if (tile) {
        // The cell's level is tried first, then the cell kind, then the chip's own kind; a chip
        // with no cell goes straight to its kind.
        if (auto lvl = tile->level.lock())
            if (lvl->m3Game) return lvl->m3Game;
        if (tile->td && tile->td->m3Game) return tile->td->m3Game;
    }
    return cd ? cd->m3Game : nullptr;
}

float TChip::cellW() const {
    TM3Game* b = board();
    // Without a board or settings the size is 0, so the offsets setState derives from it are 0 as
    // well.
    return (b && b->settings) ? b->settings->sizeX : 0.0f;
}

float TChip::cellH() const {
    TM3Game* b = board();
    return (b && b->settings) ? b->settings->sizeY : 0.0f;
}

const std::string& TChip::kindTyp() const {
    // A function-level static keeps the returned reference valid when there is no kind.
    static const std::string none;
    return cd ? cd->typ : none;
}

int TChip::isInPair() {
    TM3Game* b = board();
    if (!b) return 0;
    int found = 0;
    b->listaPar.forEach([&](const std::shared_ptr<TM3Para>& p) {
        if (p->c1.get() == this || p->c2.get() == this) found = 1;
        // Returning false stops the scan once a pair holding this chip is found.
        return found == 0;
    });
    return found;
}

int TChip::isPicked() {
    // The level screen's picked cell decides; the chip's own board stands in only when there is no
    // screen.
    TM3Game* b = levelScreenBoard(board());
    if (!b || !b->pickedTile || !b->pickedTile->chip) return 0;
    return b->pickedTile->chip.get() == this ? 1 : 0;
}

int TChip::isSwaping() { return (tile && tile->swap) ? 1 : 0; }

int TChip::isMovingCheckSwap() {
    // A MOVE state does not count during a swap, but a target cell, a pending kind change or
    // destruction still does.
    if (startsWith(state, "MOVE") && !isSwaping()) return 1;
    if (docelowyTile) return 1;
    if (docelowyChip) return 1;
    if (state == "DESTROY") return 1;
    return 0;
}

int TChip::isMoving() {
    if (startsWith(state, "MOVE") || startsWith(state, "FALL")) return 1;
    // A landing counts as moving unless the board's matchType is 2; with no board it counts as
    // moving.
    if (state == "LAND" || state == "LAND_BACK") {
        TM3Game* b = board();
        if (!b || b->matchType != 2) return 1;
    }
    if (docelowyTile) return 1;
    if (state == "DESTROY") return 1;
    return 0;
}

// Ids above 100 count as bonus, so 101 is a bonus chip and 100 is not.
int TChip::isBonus() { return kindId() > 100 ? 1 : 0; }

int TChip::isCoin() { return (cd && cd->isCoin != 0) ? 1 : 0; }

int TChip::doingNothing() { return (!isMoving() && state != "DESTROY") ? 1 : 0; }

int TChip::eraseMe() {
    // The flying-chip link is dropped and the cell is emptied, but the chip keeps its own tile
    // link.
    _flyingChip = nullptr;
    if (tile) tile->chip = nullptr;
    return 0;
}

int TChip::setMyAlpha(float alpha) {
    a = alpha;
    return 0;
}

int TChip::setChipData(const TChipDataPtr& kind) {
    cd = kind;
    return 0;
}

int TChip::setDestroyType(int type) {
    destroyType = type;
    return 0;
}

int TChip::setState(const std::string& newState) {
    // DESTROY is final, so no later state replaces it.
    if (state == "DESTROY") return 0;
    // lastAvState keeps the argument as it was passed; state keeps the upper-cased text.
    lastAvState = newState;
    lastState = state;
    state = upperText(newState);
    // Destruction zeroes both offsets and skips the unpick, the sound and the move table below.
    if (state == "DESTROY") {
        adx = 0;
        adY = 0;
        return 0;
    }
    TM3Game* screen = levelScreenBoard(board());
    // Any other new state unpicks this chip's cell on the level screen's board.
    if (screen && tile && screen->pickedTile == tile) screen->pickedTile = nullptr;
    // The move sound plays only when a landing starts, not when LAND turns into LAND_BACK.
    if (startsWith(state, "LAND") && !startsWith(upperText(lastState), "LAND")) globalSnd.playChipMove();

    const float w = cellW();
    const float h = cellH();
    struct Entry {
        const char* name;
        int dr, dc;
        float ady, adxv;  // in cells
    };
    // Each entry steps r and c to the target cell and points the offset back at the cell left. For
    // example, MOVE-LEFT from column 4 with 60-pixel cells gives c = 3 and adx = 60.
    static const Entry moves[] = {
        {"MOVE-DOWN", 1, 0, -1, 0},       {"MOVE-UP", -1, 0, 1, 0},          {"MOVE-LEFT", 0, -1, 0, 1},
        {"MOVE-RIGHT", 0, 1, 0, -1},      {"MOVE-LEFT-UP", -1, -1, 1, 1},    {"MOVE-RIGHT-UP", -1, 1, 1, -1},
        {"MOVE-LEFT-DOWN", 1, -1, -1, 1}, {"MOVE-RIGHT-DOWN", 1, 1, -1, -1}, {"FALL-DOWN", 1, 0, -1, 0},
        {"FALL-LEFT-DOWN", 1, -1, -1, 1}, {"FALL-RIGHT-DOWN", 1, 1, -1, -1},
    };
    // The entry step is chosen by the argument exactly as passed.
    for (const Entry& e : moves) {
        // The match uses newState as passed, so a lower-case name is stored as the state but
        // neither moves the chip nor sets an offset.
        if (newState != e.name) continue;
        r += e.dr;
        c += e.dc;
        // A zero in the table leaves that offset as it was rather than clearing it.
        if (e.ady != 0) adY = e.ady * h;
        if (e.adxv != 0) adx = e.adxv * w;
        return 0;
    }
    // The entry states start fully transparent at scale 0.
    if (newState == "MOVE-SHOW" || newState == "MOVE-SHOW-2") {
        a = 0;
        s = 0;
    } else if (newState == "LAND" || newState == "LAND_BACK") {
        p = 0;
    }
    return 0;
}

std::string TChip::update() {
    // A chip with no kind destroys itself at once, with no delay.
    if (!cd) destroy(0);
    if (state == "DESTROY") specZatrzas = 0;
    // specZatrzas holds a time in ms; the latch runs once millisecs passes it and ends when eCount
    // drops below 0.
    if (specZatrzas != 0 && platform::millisecs() > specZatrzas) {
        _updateZatrzas();
        if (eCount < 0) {
            eCount = 0;
            specZatrzas = 0;
        }
    }
    // These passes run every frame, in this order, before the state handler and whatever the
    // state.
    _update_tile_Position();
    _update_change();
    _update_tileFly();
    _update_settings();
    _update_picked();
    _update_powerUp();
    _update_bonusRot();
    return _update_state();
}

std::string TChip::_update_state() {
    if (state.empty()) return "";
    if (state == "MOVE-SHOW") return _update_show();
    if (state == "MOVE-SHOW-2") return _update_show_2();
    if (state == "DESTROY") return _update_destroy();
    if (state == "DESTROY-CHAIN") return _update_destroy_chain();
    if (state == "LAND") return _update_land();
    if (state == "LAND_BACK") return _update_land_back();
    if (state == "LIE") return _update_LIE();
    if (state == "MOVE-LEFT") return _update_move_left();
    if (state == "MOVE-RIGHT") return _update_move_right();
    if (state == "MOVE-UP") return _update_move_up();
    if (state == "MOVE-LEFT-UP") return _update_move_left_up();
    if (state == "MOVE-RIGHT-UP") return _update_move_right_up();
    if (state == "MOVE-DOWN") return _update_move_down();
    if (state == "MOVE-LEFT-DOWN") return _update_move_left_down();
    if (state == "MOVE-RIGHT-DOWN") return _update_move_right_down();
    if (state == "MOVE-UP-TO-FALL-DOWN") return _update_move_up_to_fall();
    if (state == "MOVE-DOWN-TO-FALL-DOWN") return _update_move_down_to_fall();
    if (state == "FALL-DOWN") return _update_fall_down();
    if (state == "FALL-LEFT-DOWN") return _update_fall_left_down();
    if (state == "FALL-RIGHT-DOWN") return _update_fall_right_down();
    if (state == "REPLACE") return _update_replace();
    // A state not in this list does nothing and reports no event.
    return "";
}

std::string TChip::finishMove() {
    if (state == "MOVE-SHOW") {
        a = 1;
        s = 1;
        adY = 0;
        state.clear();
        return "";
    }
    if (state == "DESTROY") {
        s = 1;
        a = 1;
        return "";
    }
    if (state == "DESTROY-CHAIN") return "";
    // A landing ends in a hop. adY is set before setState, which leaves it alone for LAND_BACK;
    // 60-pixel cells give adY = -15, and the board is asked to check for matches at once.
    if (state == "LAND") {
        _ay = 0;
        p = 1;
        adY = -cellH() / 4;
        setState("LAND_BACK");
        return "CHECK-MATCH";
    }
    if (state == "LAND_BACK") {
        _ay = 0;
        p = 1;
        adY = 0;
        return "LANDED";
    }
    if (state == "LIE") {
        // An empty state returns the chip to rest.
        setState("");
        return "LANDED";
    }
    if (state == "MOVE-LEFT" || state == "MOVE-RIGHT") {
        adx = 0;
        _update_tile_Position();
        return "END_MOVE";
    }
    if (state == "MOVE-UP" || state == "MOVE-DOWN") {
        adY = 0;
        _update_tile_Position();
        return "END_MOVE";
    }
    // The diagonal moves report no event here and keep their state.
    if (state == "MOVE-LEFT-UP" || state == "MOVE-RIGHT-UP" || state == "MOVE-LEFT-DOWN" ||
        state == "MOVE-RIGHT-DOWN")
        return "";
    // The hop up turns into the fall down through moveDownToFall, with the vertical speed reset
    // first.
    if (state == "MOVE-UP-TO-FALL-DOWN") {
        _ay = 0;
        moveDownToFall();
        return "";
    }
    if (state == "MOVE-DOWN-TO-FALL-DOWN" || state == "FALL-DOWN") {
        adY = 0;
        a = 1;
        _update_tile_Position();
        return "FALL";
    }
    if (state == "FALL-LEFT-DOWN" || state == "FALL-RIGHT-DOWN") {
        adY = 0;
        adx = 0;
        _update_tile_Position();
        return "FALL";
    }
    if (state == "REPLACE") {
        // A replacement waits while its debris piece is still linked.
        if (_odpad) return "";
        setState("");
        return "CHECK_MATCH";
    }
    return "";
}

TChipPtr createChip(const TChipDataPtr& cd) {
    // The constructor's three random draws happen before the kind is set.
    auto chip = std::make_shared<TChip>();
    chip->setChipData(cd);
    return chip;
}
