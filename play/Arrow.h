// A pulsing pointer arrow: the level screen's move hint shows a pair of them,
// and the tutorial's tips point with them too, some following a chip as it
// moves. It fades in by itself and bobs along its own axis; a target alpha of 0
// fades it out, and its owner drops it once it is gone.
#pragma once

#include <memory>

#include "platform/Graphics.h"

class TChip;
class TTutorialTip;

class TArrow {
public:
    virtual ~TArrow() = default;

    float x = 0;   // anchor on the virtual screen
    float y = 0;
    float p = 0;   // pulse phase, 0 to 1
    float dP = 1;
    float a = 0;   // opacity, 0 to 1
    float dA = 1;  // 1 while shown, 0 to fade out
    float rot = 0; // degrees; at 0 the picture points up
    int n = 0;     // which picture
    // The chip followed, when any. Held weakly: the board frees chips it has
    // matched away, and a freed chip must neither be kept alive nor read.
    std::weak_ptr<TChip> myObject;
    // The tip that made the arrow (none for the hint's arrows): when the chip
    // followed fires its bonus, the tip goes away.
    std::weak_ptr<TTutorialTip> myTip;

    // The two arrow pictures, centred: 0 the plain one, 1 the second of a pair.
    static platform::ImagePtr img[2];

    virtual int update();
    virtual int draw();
};
using TArrowPtr = std::shared_ptr<TArrow>;

// Loads the two pictures from the data folder.
void setupArrows();
