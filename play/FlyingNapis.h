// The large captions that fly across the level screen when a level opens or
// the match type changes: each rushes in, drifts slowly through the middle
// and rushes out fading, then leaves its list.
#pragma once

#include <memory>
#include <string>

#include "framework/gui/RGB.h"
#include "platform/Graphics.h"
#include "platform/List.h"

class TFlyingNapis {
public:
    virtual ~TFlyingNapis() = default;

    std::string txt;
    float x = 0, y = 0;  // centre of the text
    float dx = 0;        // x at which the phase ends
    float sx = 0;        // x at which the phase began
    float per = 0;       // progress of the phase, 0 to 1
    float moveSide = 0;  // 1 to the right, -1 to the left
    TRGBPtr rgb;
    std::string state;   // "BEGIN", "SLOW-MODE", "FLY-OUT"
    platform::FontPtr myFont;
    int startTime = 0;   // neither moves nor shows before it

    // The two caption fonts: 0 the normal one (72 px), 1 the large one (100 px).
    static platform::FontPtr font[2];

    virtual int _update_begin();
    virtual int _update_slow();
    virtual int _update_fly_out();
    virtual int update();
    virtual int destroy();
    virtual int draw();

private:
    // One step of a phase; true once the phase has run to its end.
    bool step(float speed, bool eased);
};
using TFlyingNapisPtr = std::shared_ptr<TFlyingNapis>;
using TFlyingNapisList = platform::TList<TFlyingNapis>;

extern std::shared_ptr<TFlyingNapisList> flyingNapisy;

// big 1 takes the large font; side 1 flies right, -1 left; delay in ms.
TFlyingNapisPtr createFlyingNapis(const std::string& text, int big, float x, float y, float dx, const TRGBPtr& rgb,
                                  int side, int delay);
void _updateFlyingNapisy();
void _drawFlyingNapisy();
void setupNapisy();
