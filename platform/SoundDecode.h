// Decoding of Ogg Vorbis bytes, shared by loadSound and the decoder's fuzz target.
#pragma once

#include <string>

#include "platform/Audio.h"

namespace platform {

// The whole stream as 16-bit PCM; null for a truncated, corrupt or unplayable one.
SoundPtr decodeSound(const std::string& bytes, bool loop);

}  // namespace platform
