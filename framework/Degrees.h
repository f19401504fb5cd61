// Sine and cosine of angles in degrees, as the effects measure every angle.
#pragma once

#include <cmath>

inline float sinD(float degrees) { return std::sin(degrees * (3.14159265358979f / 180.0f)); }
inline float cosD(float degrees) { return std::cos(degrees * (3.14159265358979f / 180.0f)); }
