// Wall time for the benchmarks, in milliseconds.
#pragma once

#include <chrono>
#include <ctime>

inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU time of the whole process, every thread (a software rasteriser's too),
// in milliseconds: the work done, which a loaded machine stretches less than
// wall time.
inline double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
