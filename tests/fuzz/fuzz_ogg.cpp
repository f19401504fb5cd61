// Ogg Vorbis bytes from anywhere must decode or fail, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SoundDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::SoundPtr s = platform::decodeSound(std::string(reinterpret_cast<const char*>(data), size), false);
    if (s && (s->channels < 1 || s->channels > 2 || s->pcm.size() % size_t(s->channels) != 0)) __builtin_trap();
    return 0;
}
