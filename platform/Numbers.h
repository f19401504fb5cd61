// Numbers read from data, layout and level files are floats (or whole numbers
// that pass through floats); wherever the game needs an int it truncates
// toward zero. Those files come from the data folder and the user's folder, so
// a value can be anything: outside the int range (or not a number) a plain
// cast is undefined. These conversions pin such values to the nearest int and
// read NaN as 0; every value in range converts exactly as a cast would.
#pragma once

#include <cmath>
#include <limits>

inline int truncToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

inline int truncToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0) return std::numeric_limits<int>::max();
    if (v <= -2147483649.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Sums and differences of whole numbers taken from files, pinned to the int
// range instead of overflowing.
inline int addClamped(int a, int b) {
    long long s = static_cast<long long>(a) + b;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(s);
}
