// One cell of a level's border grid: a position, an alpha and the piece kinds
// drawn on top of one another there.
#pragma once

#include <memory>
#include <string>

#include "board/M3FrameData.h"
#include "board/TileData.h"
#include "platform/List.h"

class TLevel;

class TM3Frame {
public:
    virtual ~TM3Frame() = default;

    std::weak_ptr<TLevel> lvl;
    platform::TList<TM3FrameData> lista;
    float x = 0;
    float y = 0;
    float a = 0;
    float s = 1;
    TTileDataPtr td;  // kind of the tile cell under this border cell, if any

    // The ids of the pieces, separated by single blanks, between double quotes.
    virtual std::string getString();
    virtual int draw();
};

using TM3FramePtr = std::shared_ptr<TM3Frame>;
