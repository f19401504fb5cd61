// The game's one random generator: Park-Miller minimal standard (multiplier
// 48271, modulus 2^31 - 1), state 4660 at start, never reseeded, so every run
// draws the same sequence.
#pragma once

#include <cstdint>

namespace platform {

class ParkMiller {
public:
    explicit ParkMiller(int32_t seed = 4660) : state_(seed) {}
    int32_t next();          // the next state, 1 .. 2^31 - 2
    float nextUnit();        // a real in [0, 1)
    int32_t state() const { return state_; }
    void setState(int32_t s) { state_ = s; }

private:
    int32_t state_;
};

ParkMiller& globalRandom();
// An integer from lo to hi, both ends included; lo > hi draws from hi to lo.
int Rand(int lo, int hi);
// A real in [lo, hi).
float Rnd(float lo, float hi);

}  // namespace platform
