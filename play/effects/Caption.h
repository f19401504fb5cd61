// Captions. TCaption is a line of text in an image font that drifts, scales
// and fades by itself and leaves its list once faded or shrunk away. TLCCaption
// is the level-complete picture: it spins in at the centre of the screen,
// wobbles, flies off past the top edge, and shrinks away when the player
// continues from the win screen. The level screen holds the one live instance.
#pragma once

#include <memory>
#include <string>

#include "framework/gui/RGB.h"
#include "platform/Graphics.h"
#include "platform/List.h"

class TCaption {
public:
    virtual ~TCaption() = default;

    platform::FontPtr font;
    std::string txt;
    float x = 0, y = 0;    // centre of the text
    float ax = 0, ay = 0;  // movement per unit of delta
    float s = 0, ds = 0, sSpeed = 0;
    float a = 0, da = 0, aSpeed = 0;
    TRGBPtr rgb;

    virtual void draw();
    virtual void _updateAlpha();
    virtual void _updatePosition();
    virtual void _updateScale();
    virtual int _updateDestroy();
    virtual void update();
    virtual void destroy();
};
using TCaptionPtr = std::shared_ptr<TCaption>;

class TLCCaption : public TCaption {
public:
    float x1 = 0, y1 = 0;  // start of the fly-off
    float mx = 0, my = 0;  // its control point
    float x2 = 0, y2 = 0;  // its end
    float per = 0;         // progress of the current phase
    int state = 0;         // 0 spin in, 1 wobble, 2 fly off, 3 gone, 4 shrink
    float alpha = 0;
    float rot = 0;
    float scaleX = 1, scaleY = 1;

    // Advances once, then draws.
    void draw() override;
    void update() override;
    virtual void _update0();
    virtual void _update1();
    virtual void _update2();
    virtual void _update3();
    virtual void _update4();

private:
    // Moves per on by speed; true in the update in which it reaches 1.
    bool advance(float speed);
};
using TLCCaptionPtr = std::shared_ptr<TLCCaption>;

extern platform::TList<TCaption> captionsList;

// Rising, growing and fading text; white when rgb is null.
TCaptionPtr createLimesPassCaption(const std::string& txt, const platform::FontPtr& font, const TRGBPtr& rgb, float x,
                                   float y);
void _updateCaptions();
void _drawCaptions();
// A new level-complete caption, advanced once, into the level screen's lcCaption.
void CreateLCCaption();
