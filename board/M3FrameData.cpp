/*
 * Builds one border piece kind from a record of a loaded data file. Each number is read as a float
 * and truncated, the picture is loaded as a strip of frames, and its handle is set so the piece
 * draws offset from its cell's position.
 */
#include "board/M3FrameData.h"

#include "board/KindPicture.h"
#include "board/Truncate.h"
#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "platform/App.h"

TM3FrameDataPtr loadM3Frame(TRCMFile& file, int n) {
    auto fd = std::make_shared<TM3FrameData>();
    const std::string key = "frames::frame" + std::to_string(n) + "::";
    fd->id = truncToInt(file.getFloat(key + "id", 0));
    fd->frames = truncToInt(file.getFloat(key + "frames", 0));
    fd->typ = file.getString(key + "typ", 0);
    // framesDim holds width then height, and dir holds dx then dy.
    fd->frameW = truncToInt(file.getFloat(key + "framesDim", 0));
    fd->frameH = truncToInt(file.getFloat(key + "framesDim", 1));
    fd->adx = truncToInt(file.getFloat(key + "addX", 0));
    fd->ady = truncToInt(file.getFloat(key + "addY", 0));
    fd->dx = truncToInt(file.getFloat(key + "dir", 0));
    fd->dy = truncToInt(file.getFloat(key + "dir", 1));
    int orn = truncToInt(file.getFloat(key + "orn", 0));
    fd->url = bdir + file.getString(key + "gfx", 0);

    // Border pieces are reported as tiles.
    fd->gfx = loadKindPicture(fd->url, fd->frames, fd->frameW, fd->frameH, "TILE");
    // Without a picture the handle is not set; the kind stays in the catalogue and draws nothing.
    if (!fd->gfx) return fd;
    if (orn != 0)
        fd->gfx->setHandle(static_cast<float>(fd->gfx->width() / 2 + fd->adx),
                           static_cast<float>(fd->gfx->height() / 2 + fd->ady));
    else
        fd->gfx->setHandle(static_cast<float>(fd->adx + 24), static_cast<float>(fd->ady + 24));
    return fd;
}
