// Frame timing. Per-frame speeds are multiplied by `delta`, which is 1.0 when
// a frame took one sixtieth of a second; lifetimes and delays are deadlines on
// the millisecond clock instead.
#pragma once

#include <vector>

class TDeltaTime {
public:
    TDeltaTime();
    virtual ~TDeltaTime();

    int OldTime = 0;
    int ElapsedTime = 0;
    // 60 until SetFPS says otherwise, so a clock read before start-up (or in
    // a test) gives a finite delta rather than a division by zero.
    float dFps = 60;
    float dDelta = 1000.0f / 60;  // milliseconds of one nominal frame
    int CurrFps = 0;
    int FPSCounter = 0;
    int CurrTime = 0;
    int CheckTime = 0;

    // Every timer ever constructed, in order of construction.
    static std::vector<TDeltaTime*>& DeltaTList();

    virtual int Destroy();
    static TDeltaTime* Create(float fps);
    virtual int Update();
    virtual int FPS() const;
    virtual float CurrDelta() const;
    virtual int SetFPS(float fps);
};

// The frame timer; the entry calls SetFPS(60) on it before any screen runs.
extern TDeltaTime deltaTime;
// The frame factor as of the latest deltaUpdate; 0 until then.
extern float delta;
// Screen size recorded by initGraph; the game opens its screen elsewhere, so 0.
extern int RMScreenWidth;
extern int RMScreenHeight;

// The frame's timing step: updates the timer, refreshes `delta`, then handles
// pending window and system events.
void deltaUpdate();

// The millisecond clock as a real number, for widget timers.
double appTimer();

// A value easing toward a target by vSpeed per unit of delta, optionally
// bouncing between 0 and 1, with a sine and cosine of it kept up to date.
class TRMCounter {
public:
    virtual ~TRMCounter() = default;

    float v = 0;
    float dv = 0;
    float vSpeed = 0.05f;
    int switch_ = 0;  // "switch" is a keyword
    float perSin = 0;
    float sinValue = 90;
    float perCos = 0;
    float cosValue = 90;

    virtual int update();
    virtual void setValue(float x);
    virtual void setStartValue(float x);
    virtual void setSpeed(float x);
};

TRMCounter createRMCounter(float start, float target, int switchFlag);

class TDim;
class TRGB;
// Outlines a box with four lines in the current drawing state.
void drawDims(const TDim& d);
void SetColorRGB(const TRGB& c);
// Records the size and opens a window of it. The game opens its screen through
// the virtual-screen code instead.
void initGraph(int width, int height);
int initInterpreter();
