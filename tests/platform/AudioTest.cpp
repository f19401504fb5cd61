// Sounds: Ogg Vorbis files encoded here with oggenc (vorbis-tools), broken
// files, and the channels of the mixer on the headless backend.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Headless.h"
#include "platform/Mixer.h"
#include "platform/SoundDecode.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// One scratch folder per test program, so runs side by side never share files.
std::string tempPath(const std::string& name) {
    static const testsupport::TempDir dir("emberwick-audio");
    return dir.file(name);
}

std::string readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// A sine of `freq` Hz, `frames` long, encoded to Ogg Vorbis by oggenc.
std::string encodeSine(const std::string& name, int rate, int channels, int frames, double freq) {
    std::vector<int16_t> pcm(size_t(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm[size_t(i) * channels + c] = int16_t(12000 * std::sin(2 * M_PI * freq * i / rate) * (c == 0 ? 1 : -1));
    const std::string raw = tempPath(name + ".raw"), ogg = tempPath(name + ".ogg");
    writeBytes(raw, std::string(reinterpret_cast<const char*>(pcm.data()), pcm.size() * 2));
    const std::string cmd = "oggenc -Q -r -B 16 -C " + std::to_string(channels) + " -R " + std::to_string(rate) +
                            " --raw-endianness 0 -o '" + ogg + "' '" + raw + "'";
    if (std::system(cmd.c_str()) != 0) return "";
    return ogg;
}

double rms(const std::vector<int16_t>& s, size_t from, size_t to, size_t stride, size_t offset) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = from; i < to; ++i, ++n) {
        const double v = s[i * stride + offset];
        sum += v * v;
    }
    return n ? std::sqrt(sum / double(n)) : 0;
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &useHeadlessBackend();
        mixer::reset();
    }
    // A failed check must not leave channels or a device rate to the next test.
    void TearDown() override { mixer::reset(); }
    HeadlessBackend* hb = nullptr;
};

}  // namespace

TEST_F(AudioTest, OggDecodesWholeInto16BitPcm) {
    struct Case {
        int rate, channels, frames;
    } cases[] = {{22050, 1, 11025}, {44100, 2, 30000}};
    for (const Case& c : cases) {
        const std::string path = encodeSine("sine" + std::to_string(c.channels), c.rate, c.channels, c.frames, 441);
        if (path.empty()) GTEST_SKIP() << "oggenc is not available";
        SoundPtr s = loadSound(path, true);
        ASSERT_TRUE(s) << path;
        EXPECT_EQ(s->rate, c.rate);
        EXPECT_EQ(s->channels, c.channels);
        EXPECT_TRUE(s->loop);
        ASSERT_EQ(s->pcm.size(), size_t(c.frames) * c.channels);  // Vorbis keeps the exact length
        // A sine of amplitude 12000 has an RMS of about 8485 in every channel.
        for (int ch = 0; ch < c.channels; ++ch)
            EXPECT_NEAR(rms(s->pcm, 1000, size_t(c.frames) - 1000, size_t(c.channels), size_t(ch)), 8485, 400);
        if (c.channels == 2) {  // the right channel was written inverted
            double corr = 0;
            for (int i = 1000; i < 2000; ++i) corr += double(s->pcm[size_t(i) * 2]) * s->pcm[size_t(i) * 2 + 1];
            EXPECT_LT(corr, 0);
        }
        EXPECT_FALSE(loadSound(path)->loop);
    }
}

TEST_F(AudioTest, BrokenOggFilesGiveNull) {
    const std::string path = encodeSine("good", 22050, 1, 22050, 300);
    if (path.empty()) GTEST_SKIP() << "oggenc is not available";
    const std::string good = readBytes(path);
    ASSERT_GT(good.size(), 4000u);
    std::string damagedHeader = good;
    for (size_t i = 40; i < 120; ++i) damagedHeader[i] = char(damagedHeader[i] ^ 0x55);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in the headers", good.substr(0, 200)},
        {"cut in the audio", good.substr(0, good.size() / 2)},
        {"damaged headers", damagedHeader},
        {"not an Ogg file", std::string(5000, 'x')},
    };
    for (const Case& c : cases) {
        const std::string broken = tempPath("broken.ogg");
        writeBytes(broken, c.bytes);
        EXPECT_FALSE(loadSound(broken)) << c.name;
    }
    EXPECT_FALSE(loadSound(tempPath("missing.ogg")));
    EXPECT_TRUE(loadSound(path));
}

// Music stays encoded and each channel decodes it as it plays; what the mixer
// gives must be what the whole decode gives, at any device rate, across the
// decoder's chunks and the loop's wrap back to the start.
TEST_F(AudioTest, LongSoundsPlayFromTheirEncodedBytesAsIfDecodedWhole) {
    const int rate = 22050, frames = rate * 12 + 777;
    const std::string path = encodeSine("long", rate, 2, frames, 330);
    if (path.empty()) GTEST_SKIP() << "oggenc is not available";
    const std::string bytes = readBytes(path);
    SoundPtr whole = decodeSound(bytes, true);
    ASSERT_TRUE(whole);
    SoundPtr kept = loadSound(path, true);
    ASSERT_TRUE(kept);
    ASSERT_TRUE(kept->ogg);
    EXPECT_TRUE(kept->pcm.empty());
    EXPECT_EQ(kept->frames(), size_t(frames));
    EXPECT_EQ(whole->frames(), size_t(frames));
    EXPECT_EQ(kept->rate, rate);
    EXPECT_EQ(kept->channels, 2);
    EXPECT_TRUE(kept->loop);

    auto playOut = [](const SoundPtr& s, int deviceRate, size_t blocks) {
        mixer::reset();
        mixer::setDeviceRate(deviceRate);
        std::vector<int16_t> all, block(1000 * 2);
        Channel ch = playSound(s);
        for (size_t i = 0; i < blocks; ++i) {
            mixer::render(block.data(), 1000);
            all.insert(all.end(), block.begin(), block.end());
        }
        stopChannel(ch);
        return all;
    };
    for (int deviceRate : {44100, 22050, 48000, 8000}) {
        // Past the end of the sound, so the loop wraps once.
        const size_t blocks = size_t(double(frames) * deviceRate / rate / 1000) + 20;
        const std::vector<int16_t> a = playOut(kept, deviceRate, blocks), b = playOut(whole, deviceRate, blocks);
        ASSERT_EQ(a.size(), b.size());
        size_t differ = 0;
        for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
        EXPECT_EQ(differ, 0u) << deviceRate;
        EXPECT_NEAR(rms(a, 0, a.size() / 2, 2, 1), 8485, 400) << deviceRate;  // not silence
    }

    // Without a device, a kept sound ends on the clock like a decoded one.
    mixer::reset();
    SoundPtr once = loadSound(path);
    ASSERT_TRUE(once && once->ogg);
    Channel ch = playSound(once);
    hb->clockMs += 12000;
    EXPECT_TRUE(channelPlaying(ch));
    hb->clockMs += 100;
    EXPECT_FALSE(channelPlaying(ch));

    // A long file cut short or damaged anywhere is refused, as a short one is.
    std::string flipped = bytes;
    flipped[bytes.size() / 2] = char(flipped[bytes.size() / 2] ^ 0x20);
    for (const std::string& broken : {bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() - 1), flipped}) {
        const std::string brokenPath = tempPath("long-broken.ogg");
        writeBytes(brokenPath, broken);
        EXPECT_FALSE(loadSound(brokenPath)) << broken.size();
    }
}

TEST_F(AudioTest, ChannelsStartPausedAndFollowTheirCommands) {
    const std::string path = encodeSine("short", 22050, 1, 22050, 440);  // one second
    if (path.empty()) GTEST_SKIP() << "oggenc is not available";
    SoundPtr s = loadSound(path);
    ASSERT_TRUE(s);
    EXPECT_EQ(cueSound(nullptr), 0);
    EXPECT_EQ(playSound(nullptr), 0);

    Channel a = cueSound(s), b = cueSound(s);
    ASSERT_NE(a, 0);
    EXPECT_NE(a, b);  // every play gets its own channel
    EXPECT_FALSE(channelPlaying(a));
    resumeChannel(a);
    EXPECT_TRUE(channelPlaying(a));
    EXPECT_FALSE(channelPlaying(b));
    pauseChannel(a);
    EXPECT_FALSE(channelPlaying(a));
    resumeChannel(a);
    stopChannel(a);
    EXPECT_FALSE(channelPlaying(a));
    resumeChannel(a);  // a stopped channel stays gone
    EXPECT_FALSE(channelPlaying(a));
    EXPECT_FALSE(channelPlaying(0));
    EXPECT_FALSE(channelPlaying(987654));
    stopChannel(b);

    // Without a device, time on the backend's clock plays the sound out.
    SoundPtr looping = loadSound(path, true);
    Channel once = playSound(s), loop = playSound(looping), held = cueSound(s);
    hb->clockMs += 600;
    EXPECT_TRUE(channelPlaying(once));
    hb->clockMs += 500;
    EXPECT_FALSE(channelPlaying(once));  // ended by itself
    EXPECT_TRUE(channelPlaying(loop));
    resumeChannel(held);  // paused time does not count
    EXPECT_TRUE(channelPlaying(held));
    hb->clockMs += 5000;
    EXPECT_TRUE(channelPlaying(loop));
    EXPECT_FALSE(channelPlaying(held));
    stopChannel(loop);
}

TEST_F(AudioTest, MixerAppliesClampedVolumesToManyChannels) {
    // A constant signal makes the mixed level easy to predict.
    auto sound = std::make_shared<Sound>();
    sound->rate = 22050;
    sound->channels = 1;
    sound->pcm.assign(22050, 1000);
    sound->loop = true;

    mixer::setDeviceRate(44100);  // as if a device were open: the mixer's render drives time
    struct Case {
        float volume;
        int level;
    } cases[] = {{1.0f, 1000}, {0.5f, 500}, {2.0f, 1000}, {-1.0f, 0}, {NAN, 0}};
    std::vector<int16_t> out(512 * 2);
    for (const Case& c : cases) {
        Channel ch = playSound(sound);
        setChannelVolume(ch, c.volume);
        mixer::render(out.data(), 512);
        EXPECT_NEAR(out[100], c.level, 4) << c.volume;
        EXPECT_NEAR(out[101], c.level, 4) << c.volume;  // mono feeds both sides
        stopChannel(ch);
    }

    // Dozens of channels at once; the sum saturates instead of wrapping.
    std::vector<Channel> chans;
    for (int i = 0; i < 48; ++i) chans.push_back(playSound(sound));
    for (Channel ch : chans) EXPECT_TRUE(channelPlaying(ch));
    mixer::render(out.data(), 512);
    EXPECT_EQ(out[10], 32767);
    for (size_t i = 0; i < 24; ++i) pauseChannel(chans[i]);
    mixer::render(out.data(), 512);
    EXPECT_EQ(out[10], 24000);
    for (Channel ch : chans) stopChannel(ch);
    mixer::render(out.data(), 512);
    EXPECT_EQ(out[10], 0);

    // A non-looping channel that the device plays to its end frees itself.
    auto shortSound = std::make_shared<Sound>(*sound);
    shortSound->loop = false;
    shortSound->pcm.assign(100, 1000);  // 100 frames at 22050 = 200 device frames
    Channel once = playSound(shortSound);
    mixer::render(out.data(), 150);
    EXPECT_TRUE(channelPlaying(once));
    mixer::render(out.data(), 150);
    EXPECT_FALSE(channelPlaying(once));
    EXPECT_EQ(out[2 * 120], 0);  // silence after the end within the block
}
