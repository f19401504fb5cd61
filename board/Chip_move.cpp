// The chip's movement: straight swap moves, the hop above a hammered cell,
// straight and diagonal falls, the landing bounce and the entry of new chips.
// The entry step of each state has already moved the chip's row and column and
// set its offset one cell back; these handlers bring the offset to 0.
#include <cmath>

#include "board/Chip.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/DeltaTime.h"

namespace {

float sinDeg(float deg) { return static_cast<float>(std::sin(static_cast<double>(deg) * M_PI / 180.0)); }

}  // namespace

int TChip::_update_tile_Position() {
    if (tile) {
        r = tile->r;
        c = tile->c;
    }
    return 0;
}

int TChip::_update_settings() {
    TM3Game* b = board();
    if (b && b->settings) {
        xSpeed = b->settings->xSpeed;
        ySpeed = b->settings->ySpeed;
    }
    return 0;
}

int TChip::moveUpToFall() {
    _ay = -7;
    setState("MOVE-UP-TO-FALL-DOWN");
    return 0;
}

int TChip::moveDownToFall() {
    setState("MOVE-DOWN-TO-FALL-DOWN");
    return 0;
}

std::string TChip::finishStraight(float& offset) {
    offset = 0;
    _update_tile_Position();
    return "END_MOVE";
}

std::string TChip::_update_move_left() {
    adx -= xSpeed / 3 * delta * 1.3f;
    return adx < 0 ? finishStraight(adx) : "";
}

std::string TChip::_update_move_right() {
    adx += xSpeed / 3 * delta * 1.3f;
    return adx > 0 ? finishStraight(adx) : "";
}

std::string TChip::_update_move_up() {
    adY -= ySpeed / 3 * delta * 1.3f;
    return adY < 0 ? finishStraight(adY) : "";
}

std::string TChip::_update_move_down() {
    adY += ySpeed / 3 * delta * 1.3f;
    return adY > 0 ? finishStraight(adY) : "";
}

// A chip moved diagonally keeps its offset: nothing brings it home.
std::string TChip::_update_move_left_up() { return ""; }
std::string TChip::_update_move_right_up() { return ""; }
std::string TChip::_update_move_left_down() { return ""; }
std::string TChip::_update_move_right_down() { return ""; }

std::string TChip::_update_move_up_to_fall() {
    _ay += ySpeed / 18 * delta;
    // A long frame can carry the speed across the window round 0 in one step;
    // the hop turns to falling once it no longer rises, so it can never sink
    // for ever while counting as moving.
    if (std::fabs(_ay) < 1 || _ay >= 0) {
        _ay = 0;
        moveDownToFall();
    }
    adY += _ay;  // the rise is not scaled by delta
    return "";
}

std::string TChip::accelerate(bool diagonal, float dir) {
    const float h = cellH();
    if (diagonal) {
        if (adY < 0 && a < 1) a = h > 0 ? std::fabs(adY / h) : 1.0f;
    } else if (a < 1) {
        a = h > 0 ? std::fabs(_ay / h) : 1.0f;
    }
    if (_ay < 5) _ay = 5;
    _ay += ySpeed / 10 * delta;
    if (_ay > h) _ay = h;
    adY += _ay * delta;
    if (diagonal) adx += dir * (_ay * delta);
    if (adY > 0) {
        adY = 0;
        if (diagonal)
            adx = 0;
        else
            a = 1;
        _update_tile_Position();
        return "FALL";
    }
    return "";
}

std::string TChip::_update_move_down_to_fall() { return accelerate(false, 0); }
std::string TChip::_update_fall_down() { return accelerate(false, 0); }
std::string TChip::_update_fall_left_down() { return accelerate(true, -1); }
std::string TChip::_update_fall_right_down() { return accelerate(true, 1); }

std::string TChip::_update_land() {
    _ay = 0;
    p += 0.1f * delta;
    if (p > 1) p = 1;
    adY = -(cellH() / 2 / 2) * sinDeg(90 * p);
    if (p == 1) setState("LAND_BACK");
    return "CHECK-MATCH";
}

std::string TChip::_update_land_back() {
    _ay = 0;
    p += 0.1f * delta;
    if (p > 1) p = 1;
    adY = -(cellH() / 2 / 2) * (1 - sinDeg(90 * p));
    return p == 1 ? "LANDED" : "";
}

std::string TChip::_update_show() {
    a = 0;
    s = 1;
    adY = -cellH();
    state = "FALL-DOWN";  // straight into the fall: no entry step, the row stays
    return "";
}

std::string TChip::_update_show_2() {
    a = 0;
    s = 1;
    state = "FALL-DOWN";  // falls from where its caller put it
    return "";
}

std::string TChip::_update_LIE() {
    setState("");
    return "LANDED";
}

std::string TChip::_update_replace() {
    if (_odpad) return "";
    setState("");
    return "CHECK_MATCH";
}
