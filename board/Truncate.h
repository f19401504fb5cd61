// Numbers in data files are floats; wherever the board needs a whole number it
// truncates toward zero. A value outside the int range (or not a number) would
// make a plain cast undefined, and level files come from the user's folder, so
// such values are pinned to the nearest int, and NaN reads as 0.
#pragma once

#include <cmath>
#include <limits>

inline int truncToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
