// The software mixer behind Audio.h, fed by the SDL backend's audio device.
#pragma once

#include <cstdint>

namespace platform::mixer {

// The SDL backend reports the device it opened (its sample rate, always
// stereo 16-bit) before starting it, and 0 after closing it. Without a device the channels still
// advance, on the backend's clock, so sounds end at the time they would have.
void setDeviceRate(int rate);
int deviceRate();

// Back to the state of a fresh process: every channel stopped, no device, the
// clock restarted (channel numbers keep counting, so an old one never names a
// new channel). For tests, which share one mixer within a process.
void reset();

// Mixes every playing channel into interleaved stereo frames. Runs on the
// audio thread while the backend holds the device lock.
void render(int16_t* out, int frames);

}  // namespace platform::mixer
