// A tile kind: what a board cell is (0 no cell, 1 plain, 2 and 3 breakable)
// and its picture, read from data/tiles.dat.
#pragma once

#include <memory>
#include <string>

#include "platform/Graphics.h"

class TRCMFile;
class TM3Game;

class TTileData {
public:
    int id = 0;
    platform::ImagePtr gfx;
    int frameW = 0;
    int frameH = 0;
    int frames = 0;
    int match = 0;  // break value, summed into a level's log_tilesToBrake
    std::string url;
    TM3Game* m3Game = nullptr;

    // Draws cell `frame` centred on (x, y) under the current drawing state; a
    // kind with id 0 draws only when forced. A kind without a picture draws nothing.
    int draw(int x, int y, int frame, int force);
    // Replaces the picture with tile set 1..5: the kind's own file, or the file
    // of the same name with one to four underscores in front. Other sets do nothing.
    int loadGFx(int set);
};

using TTileDataPtr = std::shared_ptr<TTileData>;

// Reads record tiles::tile<n>; a picture that does not load is reported with a notice.
TTileDataPtr loadTile(TRCMFile& file, int n);
