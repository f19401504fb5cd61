#include "platform/SdlBackendImpl.h"

#include <chrono>
#include <thread>

namespace platform::sdl {

bool g_pacing = true;
int g_framesWaited = 0;

void SdlBackend::presentAtOnce() {
    atOnce_ = true;
    present();
    atOnce_ = false;
}

void SdlBackend::delay(int ms) {
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

// Every frame sleeps to the next 60 Hz deadline unless it is already due,
// in a window and in full screen alike. The vertical sync cannot be
// trusted to hold the frames: a frame left out is not presented, so
// nothing waits, and under some drivers (Xvfb, software GL) a present
// returns at once even with the sync on. When the present did wait for the
// vertical blank it returns at the deadline or after, and no sleep follows.
// Deadlines are kept on a sub-millisecond clock and slept to exactly: a
// whole-millisecond tick rounds each wait differently and makes the frames
// uneven by up to a millisecond. The wait is always a sleep, never a spin.
void SdlBackend::pace() {
    if (!g_pacing || atOnce_) return;
    using Clock = std::chrono::steady_clock;
    constexpr auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1000000000 / 60));
    const Clock::time_point now = Clock::now();
    // At the start, or more than half a frame late, the schedule starts
    // afresh: rushing frames out to catch up would only make them uneven.
    if (!paced_ || now > nextFrame_ + frame / 2) nextFrame_ = now;
    paced_ = true;
    if (now < nextFrame_) {
        ++g_framesWaited;
        std::this_thread::sleep_until(nextFrame_);
    }
    nextFrame_ += frame;
}

}  // namespace platform::sdl
