// Timings of the sound manager, run by hand (never in CI, where the machine's
// load makes times meaningless): bench_sound, built with EMBERWICK_BENCH=ON.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "framework/GlobalSnd.h"
#include "framework/SystemFolders.h"
#include "platform/Audio.h"
#include "platform/Mixer.h"
#include "support/TestData.h"

namespace {

using Clock = std::chrono::steady_clock;

using testsupport::kData;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class SoundBench : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kData + "data/globalSnd.dat")) GTEST_SKIP() << "no data folder";
        saved = bdir;
        bdir = kData;
    }
    void TearDown() override {
        if (!IsSkipped()) bdir = saved;
    }
    std::string saved;
};

// Start-up decodes every effect; the loading screen then decodes tracks 1 to 9,
// and the rest decode at their first play. This decodes all of them.
TEST_F(SoundBench, DecodeWholeCatalogue) {
    TGlobalSnd snd;
    const auto start = Clock::now();
    snd.setup();
    const double effects = secondsSince(start);
    const auto tracksStart = Clock::now();
    for (int i = 1; i <= static_cast<int>(snd.musics.size()); ++i) snd._setupExactMusicByNR(i);
    const double tracks = secondsSince(tracksStart);
    double audioSeconds = 0;
    for (const auto& t : snd.musics) {
        ASSERT_NE(t->snd, nullptr);
        audioSeconds += double(t->snd->frames()) / t->snd->rate;
    }
    std::printf("decode: %zu effects in %.1f ms, %zu tracks (%.0f s of music) in %.1f ms, %.1f ms per track\n",
                snd.sounds.size(), effects * 1000, snd.musics.size(), audioSeconds, tracks * 1000,
                tracks * 1000 / double(snd.musics.size()));
}

// The mixer with 32 channels playing, as the audio device would call it.
TEST_F(SoundBench, MixerWith32Channels) {
    TGlobalSnd snd;
    snd.setup();
    for (int i = 1; i <= static_cast<int>(snd.musics.size()); ++i) snd._setupExactMusicByNR(i);
    const int rate = 48000;
    platform::mixer::setDeviceRate(rate);
    std::vector<platform::Channel> channels;
    for (int i = 0; i < 32; ++i) {
        // Looping tracks and effects marked to loop, so all 32 keep playing.
        platform::SoundPtr s;
        if (i < 16) {
            s = snd.musics[size_t(i) % snd.musics.size()]->snd;
        } else {
            s = std::make_shared<platform::Sound>(*snd.sounds[size_t(i) % snd.sounds.size()]->snd);
            s->loop = true;
        }
        const platform::Channel ch = platform::cueSound(s);
        platform::setChannelVolume(ch, 0.1f);
        platform::resumeChannel(ch);
        channels.push_back(ch);
    }
    const int block = 1024;
    const int blocks = rate * 10 / block;  // ten seconds of output
    std::vector<int16_t> out(size_t(block) * 2);
    const auto start = Clock::now();
    for (int b = 0; b < blocks; ++b) platform::mixer::render(out.data(), block);
    const double spent = secondsSince(start);
    const double audio = double(blocks) * block / rate;
    int alive = 0;
    for (platform::Channel ch : channels) alive += platform::channelPlaying(ch) ? 1 : 0;
    for (platform::Channel ch : channels) platform::stopChannel(ch);
    platform::mixer::setDeviceRate(0);
    std::printf("mixer: 32 channels, %.1f s of audio mixed in %.1f ms: %.2f%% of one core\n", audio, spent * 1000,
                100.0 * spent / audio);
    EXPECT_EQ(alive, 32);
    EXPECT_LT(spent / audio, 0.03);
}

}  // namespace
