// Fireworks: bursts of 36 sparks flying out from one point, falling under
// gravity, spinning, and fading after half a second to a second. The level
// screen fires a gold burst when a star is reached; the win screen fires them
// while it shows the stars.
#pragma once

#include <memory>

#include "framework/gui/RGB.h"
#include "platform/Graphics.h"
#include "platform/List.h"

class TFireWork;
using TFireWorkPtr = std::shared_ptr<TFireWork>;

class TFireWork {
public:
    virtual ~TFireWork() = default;

    int time = 0;  // clock ms after which the spark fades
    float x = 0, y = 0;
    float ax = 0, ay = 0;  // velocity per unit of delta
    float ady = 0;         // gravity per unit of delta
    float adx = 0;
    float dcAx = 0;
    TRGBPtr rgb;
    float a = 1;
    int n = 0;  // index into img
    float rot = 0;

    // The live sparks in creation order; every new spark is appended.
    static platform::TList<TFireWork>& fireworksList();
    static platform::ImagePtr img[4];

    virtual void draw();
    virtual void update();
    virtual void destroy();
    static void updateAll();
    static void drawAll();

    // A spark exists only in fireworksList, so it is made through this.
    static TFireWorkPtr create();

protected:
    TFireWork() = default;
};

TFireWorkPtr createFireWork(float x, float y, float ax, float ay, const TRGBPtr& rgb);
// 36 white-tinted gold sparks and the firework sound.
void createFireWorksBlast_Gold(float x, float y);
// 36 sparks of random bright colours and the firework sound.
void createFireWorksBlast(float x, float y);
void _updateFireWorks();
void _drawFireWorks();
void setupFireWorks();
