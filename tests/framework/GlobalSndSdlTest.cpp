// The sound manager on the SDL backend: with SDL's disk audio driver the mixed
// output of the game's own menu music must not be silent, and with no usable
// audio driver the game goes on, silently.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "framework/Options.h"
#include "framework/SystemFolders.h"
#include "platform/App.h"
#include "platform/Headless.h"
#include "platform/Mixer.h"
#include "platform/SdlBackend.h"
#include "support/TestData.h"
#include "support/Restore.h"

namespace {

using testsupport::kData;

class GlobalSndSdlTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kData + "data/globalSnd.dat")) {
            GTEST_SKIP() << "no data folder at " << kData;
        }
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        bdir = kData;
        options = &settings;
        delta = 1.0f;
    }

    void TearDown() override {
        if (IsSkipped()) return;
        platform::useHeadlessBackend();  // closes the SDL audio device
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
    }

    // Starts the SDL backend with the given audio driver; a subsystem left over
    // from an earlier test would keep its driver, so audio starts afresh.
    bool startSdl(const char* driver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", driver, 1);
        return platform::useSdlBackend();
    }

    // About a second of frames with the menu music.
    void playMenuMusic(TGlobalSnd& snd) {
        snd.setup();
        snd.setMusicVol(settings.musicVol);
        snd.playMyMusic("main menu");
        for (int frame = 0; frame < 60; ++frame) {
            snd.update();
            platform::delay(16);
        }
    }

    TOptions settings;
    testsupport::Restore<std::string> keepRoot{bdir};
    testsupport::Restore<TOptions*> keepOptions{options};
    testsupport::Restore<float> keepDelta{delta};
};

TEST_F(GlobalSndSdlTest, DiskDriverRecordsTheMusic) {
    const auto file = std::filesystem::temp_directory_path() / "emberwick-disk-audio.raw";
    std::filesystem::remove(file);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ASSERT_TRUE(startSdl("disk")) << SDL_GetError();
    ASSERT_GT(platform::mixer::deviceRate(), 0) << "the disk driver did not open";

    TGlobalSnd snd;
    playMenuMusic(snd);
    EXPECT_NE(snd.newMusicCHN, 0);
    EXPECT_TRUE(platform::channelPlaying(snd.newMusicCHN));
    platform::useHeadlessBackend();  // flushes and closes the file

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 44100u) << "less than a quarter second was written";
    int peak = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const int16_t s = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8));
        peak = std::max(peak, std::abs(int(s)));
    }
    // The music plays at 0.3 of full scale once faded in.
    EXPECT_GT(peak, 1000) << "the mixed output is silent";
    std::filesystem::remove(file);
    unsetenv("SDL_DISKAUDIOFILE");
}

TEST_F(GlobalSndSdlTest, WithoutAudioDeviceTheGameGoesOnSilently) {
    ASSERT_TRUE(startSdl("no-such-audio-driver"));
    EXPECT_EQ(platform::mixer::deviceRate(), 0);

    TGlobalSnd snd;
    playMenuMusic(snd);
    snd.click();
    // The channels are still kept, so the manager's rules hold without sound.
    EXPECT_NE(snd.newMusicCHN, 0);
    EXPECT_TRUE(platform::channelPlaying(snd.newMusicCHN));
    EXPECT_NE(snd.getSoundData("click")->chn[0], 0);
}

}  // namespace
