// A flying charge: one unit of power-up charge on its way from a destroyed
// chip to its slot in the power-up bar. It flies on a curve through a point
// near a screen corner and leaves a trail of glowing sparks in the chip kind's
// colour; it draws nothing itself. Its arrival adds the unit to the slot.
#pragma once

#include <memory>

#include "board/ChipData.h"
#include "platform/List.h"

class TFlyingRes {
public:
    virtual ~TFlyingRes() = default;

    TChipDataPtr cd;      // the destroyed chip's kind: the trail's colour
    int n = 0;            // the bar slot, 0 to 5
    float x = 0, y = 0;
    float x1 = 0, y1 = 0;
    float x2 = 0, y2 = 0;  // the middle of the slot's plate
    float mx = 0, my = 0;  // control point of the curve
    float per = 0;        // progress, 0 to 1
    float lastX = 0, lasty = 0;  // the previous frame's position; 0 for none
    float pSpeed = 0;
    int time = 0;         // clock ms from which the next trail may be laid
    int startTime = 0;

    virtual int draw();
    // The arrival: the unit joins the slot, the charge leaves the list.
    virtual int destroy();
    // The trail from the previous position to the current one.
    virtual int generate();
    virtual int update();
};
using TFlyingResPtr = std::shared_ptr<TFlyingRes>;
using TFlyingResList = platform::TList<TFlyingRes>;

// Every live charge in creation order; the level's preparation replaces it.
extern std::shared_ptr<TFlyingResList> flyingResList;

// A charge from (x, y) to slot n after `delay` ms; null (and nothing made)
// when the slot is already full or n is no slot.
TFlyingResPtr createFlyingRes(int x, int y, const TChipDataPtr& cd, int n, int delay);
int _updateFlyingResources();
int _drawFlyingResources();
