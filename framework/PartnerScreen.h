// Partner pictures shown at start: gfx/branding/partnerscreen-<n>.jpg for n = 1
// to 10, in numeric order, each out of black, for 1500 ms or until a click, and
// back to black. A name there that does not load as a picture ends the
// sequence at its turn, after its time on a black screen.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"
#include "platform/List.h"

class TBranding : public TEkran {
public:
    // Images are shared pointers, so the list holds small boxes around them.
    struct Picture {
        platform::ImagePtr img;  // none for a name that did not load
    };

    platform::TList<Picture> imgList;  // pictures still to show
    platform::ImagePtr aktImg;         // the picture on screen
    int time = 0;                      // clock deadline of the fade-out

    std::string root;  // data root the pictures are read from (bdir by default)

    int setup() override;
    int draw() override;
    int update() override;
    virtual int _updateTime();
    virtual int getNextImg();
    // 1 when there is nothing to show.
    virtual int prepare();
    virtual int mainLoop();
};

extern TBranding* branding;

constexpr int PARTNER_SCREEN_TIME = 1500;
constexpr int PARTNER_SCREEN_COUNT = 10;
