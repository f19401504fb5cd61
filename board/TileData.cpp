/*
 * Draws a tile kind's picture, swaps it for another tile set's file, and builds a kind from its
 * record in the tiles file, loading its picture. Pictures from both loaders get a mid handle, so a
 * draw at (x, y) lands on the cell centre rather than its corner.
 */
#include "board/TileData.h"

#include "board/KindPicture.h"
#include "board/Truncate.h"
#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "platform/App.h"
#include "platform/Files.h"

int TTileData::draw(int x, int y, int frame, int force) {
    if (id == 0 && force == 0) return 0;
    if (!gfx) return 0;
    platform::drawImage(gfx, static_cast<float>(x), static_cast<float>(y), frame);
    return 0;
}

int TTileData::loadGFx(int set) {
    if (set < 1 || set > 5) return 0;
    std::string file = url;
    // Set 1 is url itself; set 3 with url a/b.png loads a/__b.png, with set - 1 underscores before
    // the file name.
    if (set > 1)
        file = platform::folderPart(url) + "/" + std::string(static_cast<size_t>(set - 1), '_') +
               platform::fileNamePart(url);
    gfx = platform::loadImage(file, platform::IMG_DEFAULT);
    if (gfx) gfx->midHandle();
    return 0;
}

TTileDataPtr loadTile(TRCMFile& file, int n) {
    auto td = std::make_shared<TTileData>();
    const std::string key = "tiles::tile" + std::to_string(n) + "::";
    td->id = truncToInt(file.getFloat(key + "id", 0));
    td->frames = truncToInt(file.getFloat(key + "frames", 0));
    td->frameW = truncToInt(file.getFloat(key + "framesDim", 0));
    // framesDim holds two values: index 0 is the frame width, index 1 the frame height.
    td->frameH = truncToInt(file.getFloat(key + "framesDim", 1));
    td->url = bdir + file.getString(key + "gfx", 0);
    td->match = truncToInt(file.getFloat(key + "match", 0));

    td->gfx = loadKindPicture(td->url, td->frames, td->frameW, td->frameH, "TILE");
    if (td->gfx) td->gfx->midHandle();
    return td;
}
