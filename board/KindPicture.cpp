/*
 * Loads one catalogue picture, as an animation strip or a single image depending on the frame
 * count, and reports a file that fails to load by name before handing back the null.
 */
#include "board/KindPicture.h"

#include "platform/App.h"

platform::ImagePtr loadKindPicture(const std::string& url, int frames, int frameW, int frameH,
                                   const std::string& what) {
    const int flags = platform::IMG_FILTERED | platform::IMG_MIPMAPPED;
    platform::ImagePtr gfx = frames >= 2 ? platform::loadAnimImage(url, frameW, frameH, 0, frames, flags)
                                         : platform::loadImage(url, flags);
    if (!gfx) platform::notice("NO " + what + " FILE : " + url);
    return gfx;
}
