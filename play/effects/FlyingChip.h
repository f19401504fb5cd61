// A chip carried off the board on a spiral around a centre point, with a
// trail: the suck effect pulls chips inwards until they vanish at the centre,
// the rotate effect flings a chip outwards until it leaves the screen. While
// it flies the chip links back to it, and the board neither draws the chip on
// its cell nor lets anything fall into that cell.
#pragma once

#include <memory>

#include "platform/List.h"

class TChip;
class TTile;
class TFlyingChip;
using TFlyingChipPtr = std::shared_ptr<TFlyingChip>;
using TFlyingChipList = platform::TList<TFlyingChip>;

class TFlyingChip {
public:
    virtual ~TFlyingChip() = default;

    std::shared_ptr<TChip> chip;
    std::shared_ptr<TTile> tile;  // the chip's cell until the chip leaves it
    float odl = 0;                // distance from the centre
    float rot = 0;                // angle around the centre, degrees
    int startTime = 0;
    float cx = 0, cy = 0;
    float x = 0, y = 0;
    float scale = 1;
    int bylo = 0;        // the inward flight has reached the centre once
    float vr = 0;        // angular speed (horizontal speed when falling)
    float vo = 0;        // inward speed (vertical speed when falling)
    float lpx = 0, lpy = 0;
    int lastPart = 0;
    int startRot = 0;
    int dontMatch = 0;   // leaving the cell does not hit it
    int nextPart = 0;
    int spec = 0;        // 0 inward spiral, 1 outward spiral, 2 falling
    float odlV = 0;      // outward speed
    float p = 1;
    float lastPosX = 0, lastPosY = 0;
    float startOdl = 0;
    int zastartowanie = 0;
    float lastX = 0, lastY = 0;  // where the last trail batch was made

    // Working points of the particle batches, shared by all flying chips.
    static float pomx, pomy, pomdX, pomDY, pommx, pommy;

    virtual int draw();
    virtual int countPosition();
    virtual int updateSpec();
    virtual int updateSpec2();
    virtual int update();
    virtual int destroy();
    virtual int generateParts();
    virtual int generateSpecParts();

private:
    void updateScale();
    // Lets go of the cell; the chip leaves it (and hits it when `hit`) only
    // while the cell still holds this very chip.
    void leaveCell(bool hit);
};

extern std::shared_ptr<TFlyingChipList> flyingChips;

// A flight for the chip on `tile`, at `distance` and `angle` (degrees) from
// the centre (cx, cy), starting `delay` ms from now; the chip is linked to it.
// The caller appends it to flyingChips.
TFlyingChipPtr createFlyingChip(const std::shared_ptr<TTile>& tile, int cx, int cy, float distance, float angle,
                                int delay);
// A new empty list; the chips of flights still in the old one are unlinked.
void newFlyingChips();
void _updateFlyingChips();
void _drawFlyingChips();
