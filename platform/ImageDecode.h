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

// Makes exactly black pixels transparent.
void applyMask(Pixmap& pm);

}  // namespace platform
