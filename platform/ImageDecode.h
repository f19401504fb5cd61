// Decoding of PNG and JPEG bytes into RGBA pixels, shared by the image loaders
// and the decoder tests.
#pragma once

#include <string>

#include "platform/Graphics.h"

namespace platform {

// Decodes PNG or JPEG bytes, recognised by their signature. False for anything
// else, or for a truncated, corrupt or absurdly large picture. hadAlpha tells
// whether the file carried an alpha channel or transparency.
bool decodeImage(const std::string& bytes, Pixmap& out, bool& hadAlpha);

// Reads a file and decodes it as above; false for a missing file too.
bool decodeFile(const std::string& path, Pixmap& out, bool& hadAlpha);

// Makes exactly black pixels transparent.
void applyMask(Pixmap& pm);

// Whether the image was loaded from a file (loadImage, loadAnimImage), so
// that its frames may give up their decoded pixels (their sizes stay) to a
// backend that holds them on its own side: restorePixels decodes them again.
bool pixelsRestorable(const Image& img);
// Decodes again the pixels of every frame that gave them up. False when the
// file no longer gives the same picture; those frames stay without pixels.
bool restorePixels(Image& img);

}  // namespace platform
