// A board cell (its tile, chip and chest) carried along an eased curve while
// the board leaves the cell undrawn; the opening and closing shows are made
// of these. A bare flying tile in no list only hides its cell (debris).
#pragma once

#include <memory>

#include "platform/List.h"

class TTile;
class TFlyingTile;
using TFlyingTilePtr = std::shared_ptr<TFlyingTile>;
using TFlyingTileList = platform::TList<TFlyingTile>;

class TFlyingTile {
public:
    virtual ~TFlyingTile() = default;

    std::shared_ptr<TTile> tile;
    int drawWhenBeforeTime = 0;  // drawn resting before startTime
    int startTime = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx = 0, my = 0;
    float x = 0, y = 0;
    float per = 0;
    float rot = 0;
    float reverse = 0;  // 0 flies in (fades in), 1 flies out (fades out)
    float speed = 0.01f;
    int rotate = 1;
    int byloBegin = 0;

    virtual int drawWhen();
    virtual int draw();
    virtual int update();
    virtual int endFly();
    virtual int countPosition();
    virtual int setFlyInSimple(float dx, float dy);
    virtual int setFlyInSimple1(float px, float py);
    virtual int setFlyInSimple2(float px, float py);
    virtual int setFlyingRoute(float ax, float ay, float bx, float by);
    virtual int setFlyingIn(float px, float py);
    virtual int setFlyingOut(float px, float py);

private:
    float tileX() const;
    float tileY() const;
    void drawCell(float v, float tileRot, float chipRot);
};

extern std::shared_ptr<TFlyingTileList> flyingTiles;

// A new empty list; the cells of flights still in the old one are let go, so
// they draw themselves again and no cell and flight keep each other alive.
void newFlyingTiles();

// Links the tile to a new flying tile in flyingTiles; the caller sets its route.
TFlyingTilePtr createFlyingTile(const std::shared_ptr<TTile>& tile);
void _updateFlyingTiles();
void _drawFlyingTiles();
