// Base of everything that runs its own frame loop on the 1024 x 768 area: full
// screens, modal windows, the loading and partner screens, and a few managers.
// The base has no loop: each subclass writes its prepare and main loop and calls
// the shared steps below every frame.
//
// Full screen: prepare (fade 1, dFade 0); each frame clear, update (system step,
// _updateFade, _updateGui), draw (art, _drawGui, _drawFade), myFlip; leave by
// dFade = 1 and return wynik once fade == dFade == 1.
// Modal window: prepare (ekran = caller, alpha 0, dAlpha 1, dFade = dimming);
// draw runs ekran->draw() first; leave once alpha == dAlpha == 0 (or on _exit).
#pragma once

#include <memory>
#include <string>

#include "platform/Graphics.h"

class TGui;

class TEkran {
public:
    TEkran() = default;
    virtual ~TEkran() = default;

    std::string id = "Screen Object";  // the tutorial shows a tip only on the screen of that name
    std::string wynik;                 // the loop's result
    int _exit = 0;
    float alpha = 1.0f;   // opacity of the object's own art, copied to its widgets
    float dAlpha = 1.0f;
    float aSpeed = 0.05f; // per unit of delta: the whole range in a third of a second
    float fade = 0.0f;    // opacity of the black overlay; 1 is fully black
    float dFade = 0.0f;
    float fSpeed = 0.05f;
    std::shared_ptr<TGui> Gui;  // set by setup from loadGui; none without widgets
    int guiLocked = 0;          // kept for layout compatibility; the tree's own lock is what counts
    TEkran* ekran = nullptr;    // the calling screen, drawn behind a modal window (not owned)
    std::string state;

    virtual int setup();
    virtual int _drawGui();
    // Black overlay over the whole area at alpha = fade, drawn even at 0. Leaves
    // the colour black and the alpha at fade.
    virtual int _drawFade();
    virtual int _drawMouse();
    virtual int draw();
    // One step of fade / alpha toward its target; never overshoots, lands exactly.
    virtual int _updateFade();
    virtual int _updateAlpha();
    // Copies alpha into every widget, then updates the tree.
    virtual int _updateGui();
    virtual int update();
    // Clears, draws this object and grabs the area less one pixel each way.
    virtual platform::ImagePtr _getMyScreen();
    // 100 frame-timer steps, so the first frame's delta is near 0.
    virtual int _prepareDelta();
    virtual int STANDARD_DATA();
    virtual int lockGui();
    virtual int unlockGui();
};

// The approach rule shared by fades: one step of speed * d toward target,
// clamped onto the target.
float approachValue(float value, float target, float speed, float d);
