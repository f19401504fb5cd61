// Decoding of Ogg Vorbis bytes: whole into PCM, or bit by bit as a channel plays.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace platform {

// The whole stream as 16-bit PCM; null for a truncated, corrupt or unplayable one.
SoundPtr decodeSound(const std::string& bytes, bool loop);

// What loadSound keeps: null unless the pages are whole; a long sound of
// one stream stays encoded and is decoded as it plays; anything else goes
// through decodeSound.
SoundPtr openSound(std::string bytes, bool loop);

// True when the bytes are whole Ogg pages, one logical stream after another
// (every checksum right, pages numbered without gaps, each stream marked
// where it starts and ends), which a cut or damaged file never is.
bool oggPagesWhole(const std::string& bytes);

// Ogg bytes in memory, read by vorbisfile through callbacks.
struct OggMemory {
    const std::string* bytes = nullptr;
    size_t pos = 0;
};

// One channel's decoder over a streamed sound's bytes. Remembers the last
// frame it handed out, so stepping a frame back for interpolation costs
// nothing; any other jump seeks.
class SoundStream {
public:
    explicit SoundStream(const Sound& sound);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // Sample `channel` of source frame `frame`; silence where decoding fails.
    int16_t sample(size_t frame, int channel);

private:
    void fill(size_t frame);

    std::shared_ptr<const std::string> bytes_;
    OggMemory file_;
    OggVorbis_File vf_{};
    bool open_ = false;
    int channels_ = 2;
    std::vector<int16_t> buf_;  // frames [start_, next_)
    size_t start_ = 0, next_ = 0;
};

}  // namespace platform
