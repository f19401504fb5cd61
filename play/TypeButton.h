// One of the three match-type buttons in the lower-left corner of the level
// screen. The active type's button sits at the active spot at full size; the
// two others sit at the side spots, smaller, and fill from the bottom as the
// match-type cool-down runs; once it has run they can be clicked. A change of
// type flies every button along a curve to its new spot.
#pragma once

#include <memory>

class TTypeButton {
public:
    virtual ~TTypeButton() = default;

    int mt = 0;       // 0 SWAP, 1 CHAIN, 2 GROUP; also the slot of its icon
    int x = 0;        // centre on the screen
    int y = 0;
    int state = 0;    // 0 resting, 1 flying
    float power = 1;  // cool-down fill: below 1 recharging
    float p = 0;      // progress of the flight
    float s = 1;      // drawing scale, 0.7 to 1
    float x1 = 0, y1 = 0;  // flight start
    float x2 = 0, y2 = 0;  // flight end
    float mx = 0, my = 0;  // control point of the flight curve

    // Draws the icon, faded with its filled part opaque while recharging.
    virtual int draw();
    virtual int _updateFly();
    // 1 when the button can be clicked and the pointer is over it.
    virtual int _updateOver();
    // Fill from the cool-down counter: whole seconds left and milliseconds to
    // the counter's next tick.
    virtual float CountPower(int n, float ms);
    // Scale, fill, flight and pointer test; 1 when clickable under the pointer.
    virtual int update();
    virtual int iAmFlyingToRightSpot();
    virtual int FlyTo(int tx, int ty);
};
using TTypeButtonPtr = std::shared_ptr<TTypeButton>;

TTypeButtonPtr CreateTypeButton(int mt, int x, int y);

// The icon's size as the button treats it, whatever the picture's own size.
constexpr int TYPE_BUTTON_W = 93;
constexpr int TYPE_BUTTON_H = 94;
