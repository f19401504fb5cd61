/*
 * Chips fly around a centre point in one of three modes chosen by spec: 0 shrinks the distance to
 * the centre while spinning, 1 grows it while spinning the other way, and 2 drops the chip under
 * gravity. createFlyingChip builds a flight and links the chip to it; the caller appends the
 * flight to flyingChips, which update and draw walk every frame. Once the chip spins fast enough
 * it leaves its cell, hitting the cell unless told not to. destroy ends the flight and clears the
 * chip's link only if that link still points here.
 */
#include "play/effects/FlyingChip.h"

#include <cmath>

#include "board/Chip.h"
#include "board/Tile.h"
#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Random.h"
#include "play/effects/ParticleFactories.h"

using platform::Rand;

std::shared_ptr<TFlyingChipList> flyingChips = std::make_shared<TFlyingChipList>();

float TFlyingChip::pomx = 0;
float TFlyingChip::pomy = 0;
float TFlyingChip::pomdX = 0;
float TFlyingChip::pomDY = 0;
float TFlyingChip::pommx = 0;
float TFlyingChip::pommy = 0;

namespace {

float jitter(int range) { return static_cast<float>(Rand(-range, range)); }

}  // namespace

TFlyingChipPtr createFlyingChip(const std::shared_ptr<TTile>& tile, int cx, int cy, float distance, float angle,
                                int delay) {
    TFlyingChipPtr f = std::make_shared<TFlyingChip>();
    f->chip = tile ? tile->chip : nullptr;
    f->tile = tile;
    f->odl = distance;
    f->startOdl = distance;
    f->rot = angle;
    f->cx = static_cast<float>(cx);
    f->cy = static_cast<float>(cy);
    // This puts the chip at its polar start, so the trail points begin there rather than at 0,0.
    f->countPosition();
    f->lpx = f->x;
    f->lpy = f->y;
    f->lastPosX = f->x;
    f->lastPosY = f->y;
    f->startTime = platform::millisecs() + delay;
    if (f->chip) f->chip->_flyingChip = f;
    return f;
}

void newFlyingChips() {
    // A dropped flight would leave its chip undrawn and its cell closed for
    // good (and chip and flight holding each other): the chip is let go.
    for (const auto& f : flyingChips->toVector()) {
        // Only a link that still points at this flight is cleared, so a chip already owned by a
        // newer flight keeps that link.
        if (f->chip && f->chip->_flyingChip == f) f->chip->_flyingChip = nullptr;
        f->chip = nullptr;
        f->tile = nullptr;
    }
    flyingChips = std::make_shared<TFlyingChipList>();
}

void _updateFlyingChips() {
    // The local copy keeps the walked list alive if newFlyingChips replaces it during the pass.
    auto list = flyingChips;
    list->forEach([](const TFlyingChipPtr& f) { f->update(); });
}

void _drawFlyingChips() {
    auto list = flyingChips;
    list->forEach([](const TFlyingChipPtr& f) { f->draw(); });
}

int TFlyingChip::draw() {
    if (chip) chip->drawNormal2(x, y, 0, scale);
    return 0;
}

int TFlyingChip::countPosition() {
    lpx = x;
    lpy = y;
    x = cx + cosD(rot) * odl;
    y = cy + sinD(rot) * odl;
    return 0;
}

void TFlyingChip::updateScale() {
    // A flight that starts on its centre has no size to shrink from.
    scale = startOdl != 0 ? odl / startOdl : 0;
}

void TFlyingChip::leaveCell(bool hit) {
    if (!tile) return;
    // A chip moved off its cell meanwhile leaves the cell's new chip alone.
    if (chip && tile->chip == chip) {
        tile->chip = nullptr;
        if (hit) tile->matchHere(1);
    }
    tile = nullptr;
}

int TFlyingChip::update() {
    const int now = platform::millisecs();
    if (now < startTime) return 0;
    if (zastartowanie == 0) {
        // On the first running update only, the cell stops waiting for this erase.
        if (tile) tile->waitForEraseByRotate = 0;
        zastartowanie = 1;
    }
    // A falling chip moves its x and y directly, so the polar position is not applied.
    if (spec == 2) return updateSpec2();
    countPosition();
    if (spec == 1) return updateSpec();

    // Starting from vr 0 at delta 1, vr passes 1 after about 11 updates. From then on the chip
    // leaves its cell, and a trail batch follows every 100 ms.
    if (vr > 1) {
        leaveCell(true);
        if (now > lastPart) {
            lastPart = now + 100;
            generateParts();
        }
    }
    rot += vr * delta;
    odl -= vo * delta;
    vr += 0.1f * delta;
    if (vr > 4) vr = 4;
    vo += 0.03f * delta;
    updateScale();
    if (odl < 0) odl = 0;
    // The flight is destroyed on the update after odl first reaches 0, not on the same one, so the
    // chip gets one more frame at the centre.
    if (odl == 0) {
        if (bylo == 1) destroy();
        bylo = 1;
    }
    lastPosX = x;
    lastPosY = y;
    return 0;
}

int TFlyingChip::updateSpec() {
    rot -= vr * delta;
    vr += 0.1f * delta;
    odl += odlV * delta;
    odlV += 0.05f * delta;
    if (odlV > 6) odlV = 6;
    if (x > 1024 || x < 0 || y > 768 || y < 0) destroy();
    // vr grows on every update, so leaving the cell waits only for the spin to pass 1. leaveCell
    // clears tile, so later calls do nothing.
    if (vr > 1) leaveCell(dontMatch == 0);
    generateSpecParts();
    return 0;
}

int TFlyingChip::updateSpec2() {
    x += vr * delta;
    y += vo * delta;
    vo += 0.1f * delta;
    // The horizontal speed grows away from zero in its own direction, and a speed of zero stays
    // zero. odl is not touched in this mode, so the scale stays fixed.
    const float sign = vr > 0 ? 1.0f : (vr < 0 ? -1.0f : 0.0f);
    vr += sign * 0.05f * delta;
    updateScale();
    if (y > 800) destroy();
    generateSpecParts();
    return 0;
}

int TFlyingChip::destroy() {
    // Only the inward spiral erases the chip, and only if it never left its cell; the other modes
    // have already let the cell go through leaveCell.
    if (spec == 0 && tile && chip && tile->chip == chip) {
        chip->eraseMe();
        tile->chip = nullptr;
    }
    if (chip && chip->_flyingChip.get() == this) chip->_flyingChip = nullptr;
    flyingChips->remove(this);
    return 0;
}

int TFlyingChip::generateParts() {
    // A position of 0,0 means there was no earlier batch, so the first batch collapses to a single
    // point.
    if (lastX == 0 && lastY == 0) {
        lastX = x;
        lastY = y;
    }
    // The trail takes ten steps back toward the previous batch point. Each step gets a white and a
    // cyan particle, with ±2 jitter on every point.
    const float dx = (lastX - x) / 10;
    const float dy = (lastY - y) / 10;
    for (int k = 0; k < 10; ++k) {
        const float fk = static_cast<float>(k);
        pomx = x + dx * fk + jitter(2);
        pomy = y + dy * fk + jitter(2);
        pomdX = x + dx * (fk + 1) + jitter(2);
        pomDY = y + dy * (fk + 1) + jitter(2);
        pommx = (pomx + pomdX) / 2 + jitter(2);
        pommy = (pomy + pomDY) / 2 + jitter(2);
        createParticle(2, pomdX, pomDY, pomx, pomy, pommx, pommy, createRGB(255, 255, 255), 1, 0, 0.2f, 0.5f, 0, 360, 4, 0,
                       250, nullptr);
        createParticle(2, pomx, pomy, pomdX, pomDY, pommx, pommy, createRGB(0, 255, 255), 1, 0, 0.5f, 1.2f, 0, 360, 4, 0,
                       250, nullptr);
    }
    lastX = x;
    lastY = y;
    return 0;
}

int TFlyingChip::generateSpecParts() {
    const int now = platform::millisecs();
    if (now <= nextPart) return 0;
    nextPart = now + 15;
    // This offset is 20 px long, at right angles to the spiral angle. Each batch, laid at most
    // every 15 ms, puts a blue and a cyan streak within ±7 of the chip.
    const float ex = 20 * cosD(rot - 90);
    const float ey = 20 * sinD(rot - 90);
    for (int k = 0; k < 2; ++k) {
        const float qx = x + jitter(7);
        const float qy = y + jitter(7);
        createParticle(21, qx, qy, qx + ex, qy + ey, qx, qy, k == 0 ? createRGB(0, 0, 255) : createRGB(0, 255, 255), 1, 0,
                       1, 1.5f, rot + 90, rot + 90, 4, 0, 500, nullptr);
    }
    return 0;
}
