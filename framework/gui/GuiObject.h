// The base widget of the GUI toolkit. It carries what every widget has: the id
// screens find it by, the visible and active flags, the kind code, the box, an
// opacity and a scale that ease toward targets, a colour, hover margins, the
// frame's hover / click / hold flags and an optional key.
//
// A frame: the container calls update(), which turns the shared pointer and the
// key into the flags, runs the kind's own step (updateMe) and eases opacity and
// scale; later draw() paints the widget. Kind steps run for hidden and inactive
// widgets too.
#pragma once

#include <memory>
#include <string>

#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"

// Widget kind codes, stored in TGuiObject::_class. 4, 5 and 6 have no kind.
constexpr int RGM_button = 0;
constexpr int RGM_textlist = 1;
constexpr int RGM_window = 2;
constexpr int RGM_text = 3;
constexpr int RGM_img = 4;
constexpr int RGM_counter = 5;
constexpr int RGM_cont = 6;
constexpr int RGM_anim = 7;
constexpr int RGM_suwak = 8;
constexpr int RGM_textEntry = 9;
constexpr int RGM_bar = 10;
constexpr int RGM_control = 11;

class TGuiObject {
public:
    TGuiObject();
    virtual ~TGuiObject() = default;

    std::string _id;
    int _v = 0;        // visible: drawn by the container, reachable by the pointer
    int _a = 0;        // active: reacts to the pointer and to its key
    int _class = 0;    // kind code (RGM_*), picks the kind's per-frame step
    TDimPtr dim;       // the box: corners are the hit box, x / y the anchor
    float _alpha = 1.0f;
    float _dAlpha = 1.0f;
    float _scale = 1.0f;
    float _dScale = 1.0f;
    TRGBPtr rgb;
    float _overAdX = 0;  // hit box widening left and right
    float _overAdY = 0;  // and above and below
    int _over = 0;
    int _clicked = 0;
    int _holded = 0;     // button held, as of the last update with the pointer over
    float wzr = 0.03f;   // easing step per unit of delta
    int _key = 0;        // key code that clicks the widget; 0 is none
    float _loadDimX = 0;
    float _loadDimY = 0;

    // The shared null widget that lookups answer when nothing matches. It has a
    // box, so a screen that shows, hides or reads it stays safe.
    static const std::shared_ptr<TGuiObject>& Null();
    bool isNull() const { return this == Null().get(); }

    virtual int move(float dx, float dy);
    virtual int setPosition(int x, int y);
    virtual int clear();
    // ox, oy: the container's origin (0, 0 from a TGui).
    virtual int update(float ox, float oy);
    virtual int updateClass(int ox, int oy);
    virtual int updateParams();
    virtual int wygasAlpha();
    virtual int wygasScale();
    virtual int _drawFrame();
    virtual int draw(float ox, float oy);
    virtual int setKey(int key);
    virtual int setRGB(int r, int g, int b);
    virtual int setState(int v, int a);
    virtual int countDims();
    virtual int countDims2();

    // The kind's own per-frame step, run by updateClass for the kinds that have
    // one (chosen by _class). The origin arrives in whole pixels.
    virtual int updateMe(float ox, float oy);
};
using TGuiObjectPtr = std::shared_ptr<TGuiObject>;
