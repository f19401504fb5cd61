// The shared pointer: one TMouse polled once a frame by the system step, read
// by every screen and widget of that frame, plus the set of cursor images.
// Positions are in the 1024 x 768 area's pixels; over a letterbox band they
// run outside 0..1023 / 0..767 and are passed on as they are.
#pragma once

#include <memory>
#include <string>

#include "platform/Graphics.h"
#include "platform/List.h"

class TCursor {
public:
    virtual ~TCursor() = default;

    std::string _id;           // matched without regard to case
    platform::ImagePtr _img;   // one image or an animation strip
    int _time = 0;             // clock deadline of the next animation step
    int _timeDelta = 0;        // ms per frame; 0 = not animated
    int _frame = 0;
    int _maxFrames = 0;        // last frame index; 0 for a single image
    int _hx = 0, _hy = 0;      // hot spot, set as the image handle

    // Draws the cursor with its hot spot at (x, y); leaves colour white, scale 1,
    // alpha 1, alpha blending and rotation 0.
    virtual int draw(int x, int y);
    // One animation step when due; 1 when the frame advanced.
    virtual int update();
};

class TMouse {
public:
    TMouse();  // becomes TMouse::_m
    virtual ~TMouse();

    platform::TList<TCursor> listaKursorow;  // every loaded cursor, in load order
    int x = 0, y = 0;        // this frame's position (virtual pointer truncated toward zero)
    int px = 0, py = 0;      // previous frame's position
    int vx = 0, vy = 0;      // px - x, py - y: positive when the pointer moved left / up
    int leftPressed = 0;     // left presses since the last poll; 1 when the right button was pressed
    int rightPressed = 0;
    int leftHolded = 0;      // 1 while the left (or the right) button is down
    int rightHolded = 0;
    int middleHit = 0;
    int middleHold = 0;
    int lHoldTime = 0, rHoldTime = 0;
    int _lastLHolded = 0, _lastRHolded = 0;
    int _v = 1;              // 1: the current cursor is drawn
    std::shared_ptr<TCursor> cur;
    int _leftHolded = 0;     // updateSpec only: a left hold is being timed
    int _leftHoldedTime = 0;
    platform::ImagePtr point;
    int actCurImgN = 0, mousePart = 0;
    int wasHit = 0;

    static TMouse* _m;

    // Alternative poll: click reported on release of a short press, holds from
    // 100 ms on, and (in full screen) the position clamped to the area.
    virtual int updateSpec();
    // The frame's poll; returns the current cursor's update result.
    virtual int update();
    virtual int draw();
    virtual int show();
    virtual int hide();
    // Edges included: a rectangle of width w covers w + 1 columns.
    virtual int inRect(int rx, int ry, int w, int h);
    template <class Dim>
    int inDim(const Dim& d) const {
        float fx = static_cast<float>(x), fy = static_cast<float>(y);
        return (d.x <= fx && fx <= d.x + d.w && d.y <= fy && fy <= d.y + d.h) ? 1 : 0;
    }
    // From a file: frames >= 2 cuts the file into that many cells side by side.
    // A file that does not load adds no cursor and leaves the current one.
    virtual int loadCursor(const std::string& id, const std::string& path, int hx, int hy, int frames,
                           int timeDelta);
    virtual int loadCursor(const std::string& id, const platform::ImagePtr& img, int hx, int hy, int frames,
                           int timeDelta);
    // "paw" in any case means "paw" + the pointer style chosen in the options.
    virtual int setCursor(const std::string& id);
    // Consumes the frame's click: flushes the platform's mouse input and zeroes
    // presses and holds; the position stays.
    virtual int clear();
};

// The program-wide pointer, created by the entry.
extern TMouse* mouse;
TMouse* _mysz();

// What a window does as it opens, so that the click or key that opened it does
// not answer it: drops pending key hits, typed characters and mouse presses,
// and clears the shared pointer's buttons.
void flushInput();

// Loads the game's twelve cursors (four pointer styles, eight tool cursors) from
// gfx/gui/ under root, hot spot (1, 1), then selects "paw".
int loadGameCursors(TMouse& m, const std::string& root);
