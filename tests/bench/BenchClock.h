// Wall time for the benchmarks, in milliseconds.
#pragma once

#include <chrono>

inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
