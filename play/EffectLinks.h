// What the level screen's own operations ask of the effects, as links a test
// can point elsewhere; an empty link makes no effect and the screen goes on.
#pragma once

#include <functional>

struct TEffectLinks {
    // Gold firework burst with its sound, over the star bar when a star is won.
    std::function<void(float x, float y)> goldFireworks;
};

extern TEffectLinks effectLinks;
