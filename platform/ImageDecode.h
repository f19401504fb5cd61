// Decoding of PNG and JPEG bytes into RGBA pixels, shared by the image loaders
// and the decoder tests.
#pragma once

#include <string>

#include "platform/Graphics.h"

namespace platform {

// Decodes PNG or JPEG bytes, recognised by their signature. False for anything
// else, or for a truncated, corrupt or absurdly large picture. hadAlpha tells
// whether the file carried an alpha channel or transparency. Without
// keepPixels the whole picture is decoded all the same, and fails where it
// would fail, but only its sizes are kept (the pixels stay empty).
bool decodeImage(const std::string& bytes, Pixmap& out, bool& hadAlpha, bool keepPixels = true);

// Reads a file and decodes it as above; false for a missing file too.
bool decodeFile(const std::string& path, Pixmap& out, bool& hadAlpha, bool keepPixels = true);

// Makes exactly black pixels transparent.
void applyMask(Pixmap& pm);

// Whether the image was loaded from a file (loadImage, loadAnimImage), so
// that its frames may give up their decoded pixels (their sizes stay) to a
// backend that holds them on its own side: the file's bytes, read at
// load, stay with the image, and restorePixels decodes them again.
bool pixelsRestorable(const Image& img);
// Decodes again, from the bytes kept since the load, the pixels of every
// frame that gave them up. False for an image not loaded from a file.
bool restorePixels(Image& img);

}  // namespace platform
