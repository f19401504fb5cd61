// Ogg Vorbis bytes from anywhere must decode or fail, never crash: whole, and
// as loading a file keeps them (long ones encoded, decoded as they play).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SoundDecode.h"

namespace {

void checkShape(const platform::SoundPtr& s) {
    if (s && (s->channels < 1 || s->channels > 2 || s->pcm.size() % size_t(s->channels) != 0)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkShape(platform::decodeSound(bytes, false));
    platform::SoundPtr kept = platform::openSound(bytes, true);
    checkShape(kept);
    if (kept && kept->ogg) {
        platform::SoundStream stream(*kept);
        for (size_t frame = 0; frame < kept->frames(); frame += 1021) stream.sample(frame, kept->channels - 1);
        stream.sample(0, 0);  // back to the start, as a loop does
    }
    return 0;
}
