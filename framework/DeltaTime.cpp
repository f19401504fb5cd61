/*
 * Keeps the frame clock and the shared timing globals. Each TDeltaTime adds itself to a static
 * list on construction and leaves it in Destroy. Update measures the frame and counts frames per
 * second, and deltaUpdate turns the global timer into the frame factor. It also holds the easing
 * counter and small drawing and screen helpers.
 */
#include "framework/DeltaTime.h"

#include <algorithm>
#include <cmath>

#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Graphics.h"

TDeltaTime deltaTime;
float delta = 0.0f;
int RMScreenWidth = 0;
int RMScreenHeight = 0;

std::vector<TDeltaTime*>& TDeltaTime::DeltaTList() {
    static std::vector<TDeltaTime*> list;
    return list;
}

TDeltaTime::TDeltaTime() { DeltaTList().push_back(this); }

TDeltaTime::~TDeltaTime() { Destroy(); }

int TDeltaTime::Destroy() {
    auto& list = DeltaTList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    return 0;
}

TDeltaTime* TDeltaTime::Create(float fps) {
    auto* t = new TDeltaTime();
    t->dFps = fps;
    // dDelta is milliseconds per frame: 60 fps gives about 16.67.
    t->dDelta = 1000.0f / fps;
    return t;
}

int TDeltaTime::Update() {
    CurrTime = platform::millisecs();
    // The clock is 32 bits and may wrap; the difference is taken modulo 2^32.
    ElapsedTime = static_cast<int>(static_cast<unsigned>(CurrTime) - static_cast<unsigned>(OldTime));
    OldTime = CurrTime;
    // About once a second CurrFps takes the count of frames since the last check; the frame that
    // rolls the check over starts the new count at 0.
    if (CurrTime > CheckTime) {
        CheckTime = static_cast<int>(static_cast<unsigned>(CurrTime) + 1000u);
        CurrFps = FPSCounter;
        FPSCounter = 0;
    } else {
        FPSCounter += 1;
    }
    return 0;
}

int TDeltaTime::FPS() const { return CurrFps; }

// 33 ms elapsed at 60 fps gives 33 / 16.67, about 1.98.
float TDeltaTime::CurrDelta() const { return static_cast<float>(ElapsedTime) / dDelta; }

int TDeltaTime::SetFPS(float fps) {
    dFps = fps;
    dDelta = 1000.0f / dFps;
    return 0;
}

void deltaUpdate() {
    deltaTime.Update();
    delta = deltaTime.CurrDelta();
    platform::processEvents();
}

double appTimer() { return static_cast<double>(platform::millisecs()); }

int TRMCounter::update() {
    // v moves toward dv without overshooting: v 0.9, dv 1, speed 0.05 and delta 4 give 1.1, which
    // is clamped to 1.
    if (v < dv) {
        v += vSpeed * delta;
        if (v > dv) v = dv;
    }
    if (v > dv) {
        v -= vSpeed * delta;
        if (v < dv) v = dv;
    }
    // With switch_ set, reaching the target flips it: 0 goes to 1, and any other target goes to 0.
    if (switch_ && v == dv) dv = dv == 0.0f ? 1.0f : 0.0f;
    constexpr float kRad = 3.14159265358979f / 180.0f;
    // The sine and cosine are of v times sinValue or cosValue degrees; the default 90 gives sin 1
    // at v 1.
    perSin = std::sin(sinValue * v * kRad);
    perCos = std::cos(cosValue * v * kRad);
    return 0;
}

void TRMCounter::setValue(float x) { dv = x; }
void TRMCounter::setStartValue(float x) { v = x; }
// Speed is kept positive; the direction comes from comparing v with dv.
void TRMCounter::setSpeed(float x) { vSpeed = std::fabs(x); }

TRMCounter createRMCounter(float start, float target, int switchFlag) {
    TRMCounter c;
    c.v = start;
    c.dv = target;
    c.switch_ = switchFlag;
    return c;
}

void drawDims(const TDim& d) {
    platform::drawLine(d.x, d.y, d.x + d.w, d.y);
    platform::drawLine(d.x + d.w, d.y, d.x + d.w, d.y + d.h);
    platform::drawLine(d.x + d.w, d.y + d.h, d.x, d.y + d.h);
    platform::drawLine(d.x, d.y + d.h, d.x, d.y);
}

void SetColorRGB(const TRGB& c) { platform::setColor(c.r, c.g, c.b); }

void initGraph(int width, int height) {
    RMScreenWidth = width;
    RMScreenHeight = height;
    platform::openGraphics(width, height, 0, 60);
}

int initInterpreter() { return 0; }
