// The lightning power-up's bolt pieces: three line images shared by every bolt.
#pragma once

#include <string>

#include "platform/Graphics.h"

class TLGLine {
public:
    virtual ~TLGLine() = default;
    // 0: the bolt's end, handle at its right edge; 1 and 2: middle pieces,
    // handle at their left edge; all at half the end piece's height.
    static platform::ImagePtr img[3];
};

// Loads the three line images (paths as given) and sets their handles.
int LGSetup(const std::string& path0, const std::string& path1, const std::string& path2);
