// Money flying to the coin counter: a piece of cash for every breaking step of
// a tile plate, a coin for every coin chip paid out. The level's counters grow
// when an object lands, not when the money is earned.
#pragma once

#include <memory>

#include "platform/Graphics.h"
#include "platform/List.h"

class TFlyingCash;
using TFlyingCashPtr = std::shared_ptr<TFlyingCash>;
using TFlyingCashList = platform::TList<TFlyingCash>;

class TFlyingCash {
public:
    virtual ~TFlyingCash() = default;

    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx = 0, my = 0;
    float x = 0, y = 0;
    float per = 0;
    float alpha = 0;
    int startTime = 0;  // neither moves nor is drawn before it
    int partTime = 0;
    float lastX = 0, lastY = 0;
    int isCoin = 0;
    int coinFrame = 0;
    int coinTime = 0;

    static platform::ImagePtr img;

    virtual int update();
    virtual int generate();
    virtual int drawCoin();
    virtual int draw();
    virtual int destroy();
};

extern std::shared_ptr<TFlyingCashList> flyingCash;

// Cash from (x, y), leaving 1 to 500 ms from now.
TFlyingCashPtr CreateFlyingCash(int x, int y);
// A coin paid out at (x, y): it flies at once.
TFlyingCashPtr CreateFlyingCoin(int x, int y);
void _updateFlyingCash();
void _drawFlyingCash();
void setupFlyingCash();
