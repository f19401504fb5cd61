// Sound: Ogg Vorbis files decoded into 16-bit PCM, whole at load or, for long
// ones, while they play, on channels. Every play gets a new channel, started
// paused. With no audio device everything still works and is silent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Sound {
    int rate = 44100;
    int channels = 2;             // 1 or 2
    std::vector<int16_t> pcm;     // interleaved samples, unless kept encoded
    bool loop = false;
    // A long sound (music) keeps its Ogg bytes instead, about a tenth of its
    // samples' size and no decoding at load; every channel playing it
    // decodes as it goes.
    std::shared_ptr<const std::string> ogg;
    size_t oggFrames = 0;

    size_t frames() const { return ogg ? oggFrames : channels > 0 ? pcm.size() / size_t(channels) : 0; }
};
using SoundPtr = std::shared_ptr<Sound>;
using Channel = int;  // 0 = no channel

// Null for a missing, truncated or corrupt file, long or short.
SoundPtr loadSound(const std::string& path, bool loop = false);
// A new channel playing the sound from its start, paused; 0 for a null sound.
Channel cueSound(const SoundPtr& sound);
Channel playSound(const SoundPtr& sound);  // cue + resume
void resumeChannel(Channel ch);
void pauseChannel(Channel ch);
void stopChannel(Channel ch);
void setChannelVolume(Channel ch, float volume);  // clamped to 0..1
// True while the channel exists, is not paused and has not ended.
bool channelPlaying(Channel ch);

}  // namespace platform
