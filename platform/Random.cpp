#include "platform/Random.h"

#include <cmath>
#include <utility>

namespace platform {

namespace {
constexpr int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr int64_t kMultiplier = 48271;
}  // namespace

int32_t ParkMiller::next() {
    state_ = static_cast<int32_t>((static_cast<int64_t>(state_) * kMultiplier) % kModulus);
    return state_;
}

float ParkMiller::nextUnit() {
    // States run from 1 to 2^31 - 2; shifting down by one spreads them over [0, 1).
    double u = static_cast<double>(next() - 1) / static_cast<double>(kModulus - 1);
    float f = static_cast<float>(u);
    // The top few states round up to 1.0 in a float; the range is half-open.
    if (f >= 1.0f) f = std::nextafter(1.0f, 0.0f);
    return f;
}

ParkMiller& globalRandom() {
    static ParkMiller generator;
    return generator;
}

int Rand(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    int64_t span = static_cast<int64_t>(hi) - lo + 1;
    int64_t r = globalRandom().next();
    return static_cast<int>(lo + r % span);
}

float Rnd(float lo, float hi) {
    float u = globalRandom().nextUnit();
    double v = static_cast<double>(lo) + (static_cast<double>(hi) - lo) * u;
    float f = static_cast<float>(v);
    // Rounding to float may land on the upper bound itself.
    if (hi > lo && f >= hi) f = std::nextafter(hi, lo);
    return f;
}

}  // namespace platform
