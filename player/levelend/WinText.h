// The flying rows of a won level's summary: each label and each value is one
// item that waits for its moment, flies into place along a curve while fading
// in, rests, and flies back out when the player continues. Items only show;
// the summary's values reach the profile without them.
#pragma once

#include <memory>
#include <string>

#include "platform/Graphics.h"
#include "platform/List.h"

class TWinText {
public:
    virtual ~TWinText() = default;

    float x1 = 0, y1 = 0;  // start of the flight
    float x2 = 0, y2 = 0;  // rest point
    float mx = 0, my = 0;  // control point of the curve
    float per = 0;         // flight progress, 0 at the start, 1 at rest
    float p = 0;           // eased progress
    float dPer = 1;        // target of per: 0 flies the item back out
    float x = 0, y = 0;    // current top-left of the text
    float alpha = 0;
    float rot = 0;
    int r = 255, g = 255, b = 255;
    std::string txt;
    int time = 0;          // clock ms before which the item neither moves nor draws
    int tf = 0;            // font code: the win screen's fonts 0 to 4
    platform::ImagePtr myImg;  // drawn after the text; none for a value
    int typ = 0;           // 0 standard, 1 gold: both fly alike

    // Shift of the text in the draw in progress: -50 beside an image, else 0.
    static int ImgWid;

    virtual int draw();
    virtual int _updateStandard();
    virtual int _updateGold();
    virtual int update();
    static int drawAll();
    static int updateAll();
};
using TWinTextPtr = std::shared_ptr<TWinText>;

// The items of the current summary; replaced by a new list at every summary.
extern std::shared_ptr<platform::TList<TWinText>> winTexts;

// A label dropping in from 300 pixels above its rest point.
TWinTextPtr CreateWinText(const std::string& text, int fontCode, int x, int y, int delay,
                          const platform::ImagePtr& image);
// A yellow value rising from 300 pixels below its rest point.
TWinTextPtr CreateWinText2(const std::string& text, int fontCode, int x, int y, int delay);
