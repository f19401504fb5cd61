// Sounds from Ogg Vorbis files, and a small mixer of channels.
//
// A channel holds its sound, a play position in source frames, a paused flag,
// a volume and the loop flag. Channels that reach the end of a non-looping
// sound free themselves. With an audio device the mixer advances positions as
// it renders; without one (the headless backend, or no device at all) they
// advance by the backend's millisecond clock, so on the headless backend a
// non-looping sound stops playing once its duration has passed on the virtual
// clock, and a test can rely on that.
#include "platform/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/Mixer.h"
#include "platform/SoundDecode.h"

namespace platform {

namespace {

struct ChannelState {
    SoundPtr sound;
    double pos = 0;  // source frames
    bool paused = true;
    float volume = 1;
    bool loop = false;
    std::unique_ptr<SoundStream> stream;  // for a sound kept encoded

    // Sample `channel` (0 or 1 of a stereo sound, 0 of a mono one) of a source frame.
    int sample(size_t frame, int channel) {
        if (stream) return stream->sample(frame, channel);
        return sound->pcm[frame * size_t(sound->channels) + size_t(channel)];
    }
};

struct Mixer {
    std::map<Channel, ChannelState> channels;
    Channel nextId = 1;
    int deviceRate = 0;
    bool clockStarted = false;
    int32_t lastClock = 0;
    std::vector<int32_t> accumulator;
};

// Never destroyed: the audio thread may still call in while the program's
// statics are torn down.
Mixer& mix() {
    static Mixer* m = new Mixer;
    return *m;
}

struct AudioLock {
    AudioLock() { backend().lockAudio(); }
    ~AudioLock() { backend().unlockAudio(); }
};

// Moves a channel on by the given number of source frames; false when it ended.
bool advance(ChannelState& c, double frames) {
    const double total = static_cast<double>(c.sound->frames());
    if (total <= 0) return false;
    c.pos += frames;
    if (c.pos < total) return true;
    if (!c.loop) return false;
    c.pos = std::fmod(c.pos, total);
    return true;
}

// Without a device, time moves the channels. Called under the lock by every
// operation so what it reports matches the clock.
void advanceByClock(Mixer& m) {
    if (m.deviceRate > 0) return;
    const int32_t now = backend().millisecs();
    if (!m.clockStarted) {
        m.clockStarted = true;
        m.lastClock = now;
        return;
    }
    const int64_t dt = int64_t(now) - m.lastClock;
    m.lastClock = now;
    if (dt <= 0) return;  // another backend's clock, or wrapped: no time passed
    for (auto it = m.channels.begin(); it != m.channels.end();) {
        ChannelState& c = it->second;
        if (!c.paused && !advance(c, double(dt) * c.sound->rate / 1000.0)) it = m.channels.erase(it);
        else ++it;
    }
}

ChannelState* find(Mixer& m, Channel ch) {
    auto it = m.channels.find(ch);
    return it == m.channels.end() ? nullptr : &it->second;
}

}  // namespace

SoundPtr loadSound(const std::string& path, bool loop) {
    std::string bytes;
    if (path.empty() || !readFile(path, bytes)) return nullptr;
    return openSound(std::move(bytes), loop);
}

Channel cueSound(const SoundPtr& sound) {
    if (!sound || sound->frames() == 0) return 0;
    // Opened before the lock: the audio thread need not wait for it.
    auto stream = sound->ogg ? std::make_unique<SoundStream>(*sound) : nullptr;
    AudioLock lock;
    Mixer& m = mix();
    advanceByClock(m);
    Channel id = m.nextId;
    m.nextId = m.nextId >= 0x7FFFFFFF ? 1 : m.nextId + 1;
    ChannelState c;
    c.sound = sound;
    c.loop = sound->loop;
    c.stream = std::move(stream);
    m.channels[id] = std::move(c);
    return id;
}

Channel playSound(const SoundPtr& sound) {
    Channel ch = cueSound(sound);
    resumeChannel(ch);
    return ch;
}

void resumeChannel(Channel ch) {
    AudioLock lock;
    Mixer& m = mix();
    advanceByClock(m);
    if (ChannelState* c = find(m, ch)) c->paused = false;
}

void pauseChannel(Channel ch) {
    AudioLock lock;
    Mixer& m = mix();
    advanceByClock(m);
    if (ChannelState* c = find(m, ch)) c->paused = true;
}

void stopChannel(Channel ch) {
    AudioLock lock;
    Mixer& m = mix();
    advanceByClock(m);
    m.channels.erase(ch);
}

void setChannelVolume(Channel ch, float volume) {
    AudioLock lock;
    Mixer& m = mix();
    advanceByClock(m);
    if (ChannelState* c = find(m, ch)) c->volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

bool channelPlaying(Channel ch) {
    AudioLock lock;
    Mixer& m = mix();
    advanceByClock(m);
    const ChannelState* c = find(m, ch);
    return c && !c->paused;
}

namespace mixer {

void setDeviceRate(int rate) {
    // Called while the device is not running (before it starts, after it
    // closed), so no lock is taken and the backend is not consulted.
    Mixer& m = mix();
    m.deviceRate = std::max(rate, 0);
    m.clockStarted = false;
}

int deviceRate() { return mix().deviceRate; }

void reset() {
    AudioLock lock;
    Mixer& m = mix();
    m.channels.clear();
    m.deviceRate = 0;
    m.clockStarted = false;
    m.lastClock = 0;
}

void render(int16_t* out, int frames) {
    Mixer& m = mix();
    std::vector<int32_t>& acc = m.accumulator;  // kept, so the audio thread rarely allocates
    acc.assign(size_t(std::max(frames, 0)) * 2, 0);
    const int rate = m.deviceRate > 0 ? m.deviceRate : 44100;
    for (auto it = m.channels.begin(); it != m.channels.end();) {
        ChannelState& c = it->second;
        const Sound& s = *c.sound;
        const size_t total = s.frames();
        bool alive = true;
        if (!c.paused && total > 0) {
            const double step = double(s.rate) / rate;
            const int vol = static_cast<int>(c.volume * 256.0f);
            for (int i = 0; i < frames && alive; ++i) {
                // Linear interpolation between neighbouring source frames.
                const size_t i0 = static_cast<size_t>(c.pos);
                size_t i1 = i0 + 1;
                if (i1 >= total) i1 = c.loop ? 0 : i0;
                const double f = c.pos - double(i0);
                for (int ch = 0; ch < 2; ++ch) {
                    const int sc = s.channels == 2 ? ch : 0;
                    const double a = c.sample(i0, sc);
                    const double b = c.sample(i1, sc);
                    acc[size_t(i) * 2 + size_t(ch)] += static_cast<int32_t>((a + (b - a) * f) * vol) / 256;
                }
                alive = advance(c, step);
            }
        }
        if (!alive) it = m.channels.erase(it);
        else ++it;
    }
    for (size_t i = 0; i < acc.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
}

}  // namespace mixer

}  // namespace platform
