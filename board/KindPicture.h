// Pictures of the board's catalogue entries (chips, tiles, border pieces).
#pragma once

#include <string>

#include "platform/Graphics.h"

// A strip of `frames` cells of frameW x frameH when frames >= 2, else one
// image; filtered and mipmapped. A file that does not load gives the notice
// "NO <what> FILE : " + url and null.
platform::ImagePtr loadKindPicture(const std::string& url, int frames, int frameW, int frameH,
                                   const std::string& what);
