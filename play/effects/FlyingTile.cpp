/*
 * Board cells are carried along a quadratic curve eased by a sine, drawn with their tile, chip and
 * chest while they fade in or out. createFlyingTile links the cell to a new flight in flyingTiles,
 * and a route setter then picks the start, control point and end. Each frame, update advances per
 * by speed times delta, and draw renders the cell at the computed point. The flight unlinks and
 * removes itself on the update after per reaches 1. newFlyingTiles swaps in an empty list and lets
 * go of the old list's cells.
 */
#include "play/effects/FlyingTile.h"

#include <cmath>

#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

std::shared_ptr<TFlyingTileList> flyingTiles = std::make_shared<TFlyingTileList>();

void newFlyingTiles() {
    auto old = flyingTiles;
    flyingTiles = std::make_shared<TFlyingTileList>();
    // Only links that still point at the old flight are cleared; a cell already taken by a newer
    // flight keeps that link.
    for (const auto& f : old->toVector())
        if (f && f->tile && f->tile->_flyingTile == f) f->tile->_flyingTile = nullptr;
}

TFlyingTilePtr createFlyingTile(const std::shared_ptr<TTile>& tile) {
    TFlyingTilePtr f = std::make_shared<TFlyingTile>();
    f->tile = tile;
    if (tile) tile->_flyingTile = f;
    f->rot = static_cast<float>(platform::Rand(0, 360));
    flyingTiles->addLast(f);
    return f;
}

void _updateFlyingTiles() {
    auto list = flyingTiles;
    list->forEach([](const TFlyingTilePtr& f) { f->update(); });
}

void _drawFlyingTiles() {
    auto list = flyingTiles;
    list->forEach([](const TFlyingTilePtr& f) { f->draw(); });
}

float TFlyingTile::tileX() const { return tile && tile->dim ? tile->dim->x : 0.0f; }
float TFlyingTile::tileY() const { return tile && tile->dim ? tile->dim->y : 0.0f; }

int TFlyingTile::countPosition() {
    // This is sine easing: s is 0.5 at per 1/3 and 1 at per 1, so motion starts fast and slows
    // into the end.
    const float s = sinD(90.0f * per);
    x = x1 + 2 * s * (mx - x1) + s * s * (x2 - 2 * mx + x1);
    y = y1 + 2 * s * (my - y1) + s * s * (y2 - 2 * my + y1);
    return 0;
}

int TFlyingTile::update() {
    if (platform::millisecs() < startTime) return 0;
    byloBegin = 1;
    // This is checked before advancing, so the final position at per 1 is computed and drawn for
    // one frame before endFly runs.
    const bool wasDone = per == 1.0f;
    per += speed * delta;
    if (per > 1) per = 1;
    if (wasDone) endFly();
    countPosition();
    return 0;
}

int TFlyingTile::endFly() {
    // A cell already taken over by a newer flight keeps that link.
    if (tile && tile->_flyingTile.get() == this) tile->_flyingTile = nullptr;
    flyingTiles->remove(this);
    return 0;
}

// Tile image, the chip with its shadow, and the chest, at alpha v.
void TFlyingTile::drawCell(float v, float tileRot, float chipRot) {
    if (!tile) return;
    if (tile->td) platform::drawImage(tile->td->gfx, x, y);
    platform::setRotation(chipRot);
    if (tile->chip && tile->chip->cd) {
        platform::setAlpha(0.4f * v);
        platform::setColor(0, 0, 0);
        platform::drawImage(tile->chip->cd->gfx, x + 2, y + 2);
        platform::setColor(255, 255, 255);
        platform::setAlpha(v);
        platform::drawImage(tile->chip->cd->gfx, x, y);
    }
    if (tile->chest != 0) {
        platform::setRotation(tileRot);
        platform::setColor(255, 255, 255);
        platform::setBlend(platform::Blend::Alpha);
        platform::setAlpha(v);
        platform::setScale(1, 1);
        TM3Game* b = tile->board();
        // Chest values 1 and 2 pick the board's first and second chest images.
        if (b && tile->chest >= 1 && tile->chest <= 2) platform::drawImage(b->chestImg[tile->chest - 1], x, y);
    }
}

int TFlyingTile::drawWhen() {
    if (drawWhenBeforeTime != 1) return 0;
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(1);
    drawCell(1, 0, 0);
    return 0;
}

int TFlyingTile::draw() {
    if (platform::millisecs() < startTime) return drawWhen();
    const float s = sinD(90.0f * per);
    platform::setRotation(0);
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    // When flying in, v follows s from 0 to 1; when flying out (reverse 1), it falls from 1 to 0.
    const float v = std::fabs(reverse - s);
    platform::setAlpha(v);
    platform::setScale(1, 1);
    float tileRot = 0, chipRot = 0;
    if (rotate == 1) {
        // Both angles end in the same orientation. At v 0 the tile is at rot and the chip at
        // rot+360; at v 1 they are at 360 and 0. For example, rot 90 and v 0.5 give 225 for both.
        tileRot = (1 - v) * rot + v * 360;
        chipRot = (1 - v) * (rot + 360);
    }
    platform::setRotation(tileRot);
    drawCell(v, tileRot, rotate == 1 ? chipRot : 0);
    return 0;
}

// The start point is the cell's position shifted by (dx, dy).
int TFlyingTile::setFlyInSimple(float dx, float dy) { return setFlyInSimple1(tileX() + dx, tileY() + dy); }

int TFlyingTile::setFlyInSimple1(float px, float py) {
    x1 = px;
    y1 = py;
    x2 = tileX();
    y2 = tileY();
    // Half the distance in the positive direction on each axis, whichever way
    // the cell travels: a start below or right of the cell swings out first.
    mx = x1 + std::fabs(x2 - x1) / 2;
    // For example, a start of (100, 100) and a cell at (300, 50) give a control point of (200,
    // 125).
    my = y1 + std::fabs(y2 - y1) / 2;
    per = 0;
    reverse = 0;
    return 0;
}

int TFlyingTile::setFlyInSimple2(float px, float py) {
    x1 = px;
    y1 = py;
    x2 = tileX();
    y2 = tileY();
    // The control point sits at the start's x and the cell's y.
    mx = x1;
    my = y2;
    per = 0;
    reverse = 0;
    return 0;
}

int TFlyingTile::setFlyingRoute(float ax, float ay, float bx, float by) {
    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    // The control point sits at the end's x and the start's y. per and reverse are left unchanged,
    // so callers must set them.
    mx = x2;
    my = y1;
    return 0;
}

int TFlyingTile::setFlyingIn(float px, float py) {
    setFlyingRoute(px, py, tileX(), tileY());
    per = 0;
    reverse = 0;
    return 0;
}

int TFlyingTile::setFlyingOut(float px, float py) {
    setFlyingRoute(tileX(), tileY(), px, py);
    per = 0;
    // Flying out fades the cell from full strength down to nothing.
    reverse = 1;
    return 0;
}
