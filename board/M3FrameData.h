// A border piece kind: a straight side, an outer or inner corner, or a plant
// decoration, read from data/frames.dat.
#pragma once

#include <memory>
#include <string>

#include "platform/Graphics.h"

class TRCMFile;
class TM3Game;

class TM3FrameData {
public:
    TM3Game* m3Game = nullptr;
    int id = 0;
    platform::ImagePtr gfx;
    int frames = 0;
    int frameW = 0;
    int frameH = 0;
    std::string url;
    int dx = 0;  // direction from the border cell to the tile it borders
    int dy = 0;
    std::string typ;  // "" sides and outer corners, "IN" inner corners
    int ady = 0;
    int adx = 0;
};

using TM3FrameDataPtr = std::shared_ptr<TM3FrameData>;

// Reads record frames::frame<n>; never null, also when the picture failed to
// load (reported with a notice).
TM3FrameDataPtr loadM3Frame(TRCMFile& file, int n);
