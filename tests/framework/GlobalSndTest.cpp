// The sound manager on the headless backend. What the player would hear is read
// back from the platform mixer: music tracks are constant tones on the left
// (track A) or right (track B, C) speaker, so one mixed frame gives each track's
// volume.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "framework/Options.h"
#include "framework/SystemFolders.h"
#include "platform/Audio.h"
#include "platform/Headless.h"
#include "platform/Mixer.h"
#include "platform/Random.h"
#include "support/TestData.h"
#include "support/Restore.h"

namespace {

// Every test tone uses this full-scale sample value, so a channel mixed at volume v reads back as
// v when `heard()` divides by it. For example, music at 0.3 renders 4800 and reads as 0.3.
constexpr float kLevel = 16000.0f;  // sample value of every test tone

// Builds an in-memory stereo sound at 1000 frames per second, with `left` and `right` as fractions
// of `kLevel`. For example, tone(1, 0, 10, true) holds 10000 frames (20000 interleaved samples) of
// 16000 on the left and 0 on the right, so the length in milliseconds equals the frame count on
// the virtual clock.
platform::SoundPtr tone(float left, float right, float seconds, bool loop) {
    auto s = std::make_shared<platform::Sound>();
    s->rate = 1000;
    s->channels = 2;
    s->loop = loop;
    // The frame count truncates, so 0.1 seconds gives 100 frames and 0.2 seconds gives 200.
    const int frames = static_cast<int>(seconds * 1000);
    for (int i = 0; i < frames; ++i) {
        // Samples are interleaved left then right, matching `channels = 2`.
        s->pcm.push_back(static_cast<int16_t>(left * kLevel));
        s->pcm.push_back(static_cast<int16_t>(right * kLevel));
    }
    return s;
}

struct Heard {
    float left, right;
};

// One mixed frame of everything that plays, as fractions of a full tone.
Heard heard() {
    int16_t out[2] = {0, 0};
    // Renders a single stereo frame. Because every tone is constant, any one frame gives the
    // summed level of all playing channels.
    platform::mixer::render(out, 1);
    return {out[0] / kLevel, out[1] / kLevel};
}

// One 1/256 volume step is about 0.0039, so this tolerance admits one step of rounding but not
// two.
constexpr float kTol = 0.006f;  // the mixer keeps volumes in 1/256 steps

class GlobalSndTest : public testing::Test {
protected:
    void SetUp() override {
        // Each test gets a fresh headless backend. Its clock starts at a known 1000 ms, so the
        // gaps tests add to `clockMs` are measured from a fixed point.
        backend = &platform::useHeadlessBackend();
        backend->clockMs = 1000;
        // Only this test's channels may sound: earlier tests of the program may
        // have left some in the shared mixer.
        platform::mixer::reset();
    }

    void TearDown() override { platform::mixer::reset(); }

    // The url names no file, so nothing is loaded from disk; the sound comes only from `snd`. A
    // nonzero `levelMusic` also lists the track in `levelMusics`, as the catalogue loader does.
    // The returned pointer stays valid because `snd_.musics` owns the object, and growing the
    // vector moves only the `unique_ptr`.
    TMusicData* addTrack(const std::string& id, platform::SoundPtr snd, int levelMusic = 0) {
        auto t = std::make_unique<TMusicData>();
        t->id = id;
        t->url = "/nonexistent/" + id + ".ogg";
        t->snd = std::move(snd);
        t->levelMusic = levelMusic;
        TMusicData* raw = t.get();
        snd_.musics.push_back(std::move(t));
        if (levelMusic) snd_.levelMusics.push_back(raw);
        return raw;
    }

    // Effects are registered the same way: `snd_.sounds` owns them, and the raw pointer lets a
    // test inspect `chn` and `lastTime`.
    TSoundData* addEffect(const std::string& id, platform::SoundPtr snd) {
        auto e = std::make_unique<TSoundData>();
        e->id = id;
        e->snd = std::move(snd);
        TSoundData* raw = e.get();
        snd_.sounds.push_back(std::move(e));
        return raw;
    }

    // Each `update()` is one frame. With `delta` at 1.0 a fade moves 0.05 per frame, so 20 frames
    // complete it.
    void frames(int n) {
        for (int i = 0; i < n; ++i) snd_.update();
    }

    platform::HeadlessBackend* backend = nullptr;
    TOptions settings;  // sound 0.5, music 0.3
    // The global `options` points at this fixture's settings for the test and is put back
    // afterwards. That is why tests can change the volumes through `settings`.
    testsupport::Restore<TOptions*> keepOptions{options, &settings};
    testsupport::Restore<float> keepDelta{delta, 1.0f};
    // Declared after the `Restore` members, so it is destroyed before them, while `options` and
    // `delta` still hold the test's values.
    TGlobalSnd snd_;
};

// ------------------------------------------------------------------ effects ----

TEST_F(GlobalSndTest, RepeatOfOneEffectWithin25msIsDropped) {
    struct Case {
        int gapMs;
        int plays;
    };
    // Each gap is measured on the virtual clock. Gaps under 25 ms drop the second play; 25 ms or
    // more give two overlapping channels at 0.5 each, so the left reads 1.0.
    for (const Case c : {Case{0, 1}, Case{10, 1}, Case{24, 1}, Case{25, 2}, Case{30, 2}}) {
        SCOPED_TRACE(c.gapMs);
        // A fresh manager per case, so no `lastTime` carries over from the previous gap.
        TGlobalSnd manager;
        auto e = std::make_unique<TSoundData>();
        e->id = "click";
        e->snd = tone(1, 1, 2.0f, false);
        manager.sounds.push_back(std::move(e));
        manager.playMySound("click", 1.0f);
        backend->clockMs += c.gapMs;
        manager.playMySound("click", 1.0f);
        // Each play sounds at the sound volume 0.5 on a channel of its own.
        EXPECT_NEAR(heard().left, 0.5f * c.plays, kTol);
        // Clears this case's channels so they are not summed into the next case's reading.
        platform::mixer::reset();
    }
}

// If the dropped play had moved `lastTime` to 23, the play at 28 would be only 5 ms after it and
// would be dropped too. Sounding at 28 shows the 25 ms window counts from 3.
TEST_F(GlobalSndTest, DroppedRepeatKeepsTheFirstPlaysTime) {
    TSoundData* click = addEffect("click", tone(1, 1, 2.0f, false));
    backend->clockMs = 3;  // the first play ever sounds, however early
    EXPECT_NE(click->playMeSpec(1.0f), 0);
    backend->clockMs += 20;
    EXPECT_EQ(click->playMeSpec(1.0f), 0);
    EXPECT_EQ(click->lastTime, 3);
    backend->clockMs += 5;  // 25 ms after the first play
    EXPECT_NE(click->playMeSpec(1.0f), 0);
}

// Lookup by id ignores case. Both effects sound at once on separate channels, and an unknown id
// neither fails nor plays.
TEST_F(GlobalSndTest, EffectsAreFoundWithoutRegardToCaseAndDoNotBlockEachOther) {
    addEffect("click", tone(1, 0, 2.0f, false));
    addEffect("Coin 1", tone(0, 1, 2.0f, false));
    snd_.playMySound("CLICK", 1.0f);
    snd_.playMySound("coin 1", 0.5f);
    snd_.playMySound("no such sound", 1.0f);
    const Heard h = heard();
    EXPECT_NEAR(h.left, 0.5f, kTol);
    EXPECT_NEAR(h.right, 0.25f, kTol);  // sound volume x factor
    EXPECT_EQ(snd_.getSoundData("Coin 2"), nullptr);
}

TEST_F(GlobalSndTest, SilentEffects) {
    TSoundData* click = addEffect("click", tone(1, 1, 2.0f, false));
    TSoundData* broken = addEffect("broken", nullptr);  // its file did not load

    // With the sound volume at 0 a click takes no channel at all, leaving `chn[0]` at 0.
    settings.soundVol = 0;
    snd_.click();
    EXPECT_EQ(click->chn[0], 0);
    settings.soundVol = 0.5f;

    // An effect whose sound is null gets no channel, whether it is asked for by name or by
    // pointer.
    snd_.playMySound("broken", 1.0f);
    snd_.playMySound(broken, 1.0f);
    EXPECT_EQ(broken->chn[0], 0);
    EXPECT_NEAR(heard().left, 0.0f, kTol);
}

TEST_F(GlobalSndTest, EndedEffectChannelLeavesItsSlot) {
    // 0.1 seconds is 100 frames, so the tone ends 100 ms after it starts on the virtual clock.
    TSoundData* click = addEffect("click", tone(1, 1, 0.1f, false));
    snd_.click();
    EXPECT_NE(click->chn[0], 0);
    // One update while the effect still plays must leave its slot alone.
    frames(1);
    EXPECT_NE(click->chn[0], 0);
    backend->clockMs += 200;  // past the effect's end on the virtual clock
    frames(1);
    EXPECT_EQ(click->chn[0], 0);
}

// -------------------------------------------------------------------- music ----

TEST_F(GlobalSndTest, FirstTrackFadesInOverTwentyFrames) {
    addTrack("park", tone(1, 0, 10, true));
    // The track starts at fade level 0, so nothing sounds until the first update. Each frame adds
    // 0.05 of the 0.3 music volume: 0.015 after 1 frame, 0.15 after 10, 0.3 from 20 on.
    snd_.playMyMusic("PARK");
    EXPECT_NEAR(heard().left, 0.0f, kTol);
    struct Step {
        int frames;
        float level;  // of the music volume
    };
    int done = 0;
    for (const Step s : {Step{1, 0.05f}, Step{10, 0.5f}, Step{20, 1.0f}, Step{40, 1.0f}}) {
        frames(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(heard().left, 0.3f * s.level, kTol) << s.frames;
    }
}

TEST_F(GlobalSndTest, ChangeOfTrackCrossFades) {
    addTrack("a", tone(1, 0, 10, true));
    addTrack("b", tone(0, 1, 10, true));
    snd_.playMyMusic("a");
    frames(20);
    // After 20 frames track "a" is at full volume on the left, which is the starting point for the
    // cross-fade below.
    const platform::Channel first = snd_.newMusicCHN;

    // Starting "b" moves "a" to the old slot without stopping it. From then on each frame takes
    // 0.05 from the old track and gives it to the new one, until frame 20 ends and frees the old
    // channel.
    snd_.playMyMusic("b");
    EXPECT_EQ(snd_.oldMusicCHN, first);
    EXPECT_EQ(snd_.newMusicData->id, "b");
    struct Step {
        int frames;
        float oldLevel, newLevel;
    };
    int done = 0;
    // The outgoing track holds full volume until the first fade step.
    for (const Step s : {Step{0, 1.0f, 0.0f}, Step{1, 0.95f, 0.05f}, Step{10, 0.5f, 0.5f},
                         Step{19, 0.05f, 0.95f}, Step{20, 0.0f, 1.0f}}) {
        frames(s.frames - done);
        done = s.frames;
        const Heard h = heard();
        EXPECT_NEAR(h.left, 0.3f * s.oldLevel, kTol) << s.frames;
        EXPECT_NEAR(h.right, 0.3f * s.newLevel, kTol) << s.frames;
    }
    EXPECT_EQ(snd_.oldMusicCHN, 0);
    EXPECT_FALSE(platform::channelPlaying(first));
    EXPECT_EQ(snd_.isOldMusicPlaying(), 0);
}

TEST_F(GlobalSndTest, SecondChangeWithinTheFadeStopsTheFirstTrack) {
    addTrack("a", tone(1, 0, 10, true));
    addTrack("b", tone(0, 1, 10, true));
    addTrack("c", tone(0, 1, 10, true));
    snd_.playMyMusic("a");
    frames(20);
    // "a" is fully faded in here. Five frames after "b" starts, "b" is at 0.25 and "a" at 0.75
    // when "c" is asked for.
    const platform::Channel a = snd_.newMusicCHN;
    snd_.playMyMusic("b");
    frames(5);
    const platform::Channel b = snd_.newMusicCHN;
    // A third track during a fade stops the outgoing "a" at once and makes the half-faded "b" the
    // outgoing track. Since "b" and "c" both play on the right, a right reading of exactly 0.3
    // after 20 frames shows "b" contributes nothing.
    snd_.playMyMusic("c");

    EXPECT_FALSE(platform::channelPlaying(a));
    EXPECT_EQ(snd_.oldMusicCHN, b);
    EXPECT_EQ(snd_.oldMusicData->id, "b");
    frames(20);
    const Heard h = heard();
    EXPECT_NEAR(h.left, 0.0f, kTol);   // nothing of "a" is left sounding
    EXPECT_NEAR(h.right, 0.3f, kTol);  // "b" gone, "c" at full music volume
    EXPECT_FALSE(platform::channelPlaying(b));
}

TEST_F(GlobalSndTest, CurrentTrackIsNeverRestarted) {
    // 0.2 seconds and not looping, so the jingle ends 200 ms after it starts.
    addTrack("jingle", tone(1, 0, 0.2f, false));
    snd_.playMyMusic("jingle");
    const platform::Channel ch = snd_.newMusicCHN;
    // Same id in another case: the playing channel is kept and no fade restarts.
    snd_.playMyMusic("Jingle");
    EXPECT_EQ(snd_.newMusicCHN, ch);

    backend->clockMs += 500;  // the jingle has ended
    // After the 500 ms step the jingle has ended and `mustPlayNewMusic` reports 1. Even so, asking
    // for the same id again neither restarts it nor takes a new channel.
    EXPECT_EQ(snd_.mustPlayNewMusic(), 1);
    snd_.playMyMusic("jingle");
    EXPECT_EQ(snd_.newMusicCHN, ch);
    EXPECT_FALSE(platform::channelPlaying(ch));
}

TEST_F(GlobalSndTest, AfterAnEndedTrackTheNextStartsWithoutCrossFade) {
    addTrack("jingle", tone(1, 0, 0.2f, false));
    addTrack("menu", tone(0, 1, 10, true));
    snd_.playMyMusic("jingle");
    backend->clockMs += 500;
    // Because the previous track has already ended, nothing is put in the old slot. The new track
    // fades in alone from level 0.
    snd_.playMyMusic("menu");
    EXPECT_EQ(snd_.oldMusicCHN, 0);
    EXPECT_EQ(snd_.oldMusicData, nullptr);
    EXPECT_NE(snd_.newMusicCHN, 0);
    EXPECT_EQ(snd_.newPer, 0.0f);
}

TEST_F(GlobalSndTest, TrackThatDoesNotLoadIsSkipped) {
    addTrack("a", tone(1, 0, 10, true));
    addTrack("missing", nullptr);  // its url names no file
    snd_.playMyMusic("a");
    frames(20);
    const platform::Channel ch = snd_.newMusicCHN;
    // Neither a track whose sound is null nor an unknown id disturbs the current track. It stays
    // at full music volume 0.3.
    snd_.playMyMusic("missing");
    snd_.playMyMusic("not in the catalogue");
    EXPECT_EQ(snd_.newMusicCHN, ch);
    EXPECT_EQ(snd_.newMusicData->id, "a");
    EXPECT_NEAR(heard().left, 0.3f, kTol);
}

TEST_F(GlobalSndTest, WinMusicIsTheLevelCompletedTrack) {
    addTrack("level-completed", tone(1, 0, 10, true));
    snd_.playWINMusic();
    ASSERT_NE(snd_.newMusicData, nullptr);
    EXPECT_EQ(snd_.newMusicData->id, "level-completed");
}

// --------------------------------------------------------------- level music ----

class LevelMusicTest : public GlobalSndTest {
protected:
    void SetUp() override {
        GlobalSndTest::SetUp();
        // Twelve level tracks in district order, two per district, all left-only tones, plus the
        // non-level "park" on the right. The road below maps stages 1 to 5 onto oldtown, castle,
        // asia, museum and city.
        for (const char* land : {"oldtown", "castle", "asia", "museum", "city", "neutral"}) {
            for (int i = 1; i <= 2; ++i) {
                addTrack(std::string("level-music-") + land + "-" + std::to_string(i), tone(1, 0, 10, true), 1);
            }
        }
        addTrack("park", tone(0, 1, 10, true));
    }

    // Returns an empty string while no track is current.
    std::string current() const { return snd_.newMusicData ? snd_.newMusicData->id : ""; }
};

TEST_F(LevelMusicTest, RotationWithinAStageAndAcrossStages) {
    struct Level {
        int stage;
        const char* track;  // "neutral" for either neutral track
    };
    const Level road[] = {
        {2, "level-music-castle-1"}, {2, "level-music-castle-2"}, {2, "neutral"},
        {2, "level-music-castle-1"}, {2, "level-music-castle-1"}, {2, "level-music-castle-2"},
        {4, "level-music-museum-1"}, {4, "level-music-museum-2"},
        {2, "level-music-castle-1"},  // back to another stage: the rotation starts again
        {1, "level-music-oldtown-1"}, {5, "level-music-city-1"}, {3, "level-music-asia-1"},
    };
    int n = 0;
    for (const Level& l : road) {
        SCOPED_TRACE(++n);
        // The 20 frames after each call finish any cross-fade, so the next call starts from a
        // settled state.
        snd_.playLevelMusic(l.stage);
        frames(20);
        // The neutral pick may be either neutral track, so only membership is checked.
        if (std::string(l.track) == "neutral") {
            EXPECT_TRUE(current() == "level-music-neutral-1" || current() == "level-music-neutral-2") << current();
        } else {
            EXPECT_EQ(current(), l.track);
        }
        // `lastStage` follows every call, including calls that repeat the same stage.
        EXPECT_EQ(snd_.lastStage, l.stage);
    }
}

TEST_F(LevelMusicTest, StageOutsideTheDistrictsKeepsTheCurrentTrack) {
    snd_.playMyMusic("park");
    // Stages 0, 6 and -1 fall outside 1 to 5. The current track keeps playing, yet `lastStage`
    // still records the stage.
    for (int stage : {0, 6, -1}) {
        snd_.playLevelMusic(stage);
        EXPECT_EQ(current(), "park");
        EXPECT_EQ(snd_.lastStage, stage);
    }
}

TEST_F(LevelMusicTest, RandomDrawsOnlyFromARangeThatExists) {
    auto& rng = platform::globalRandom();
    const int32_t before = rng.state();
    // With level tracks present, the call changes the shared generator's state.
    snd_.playLevelMusic(1);  // one discarded draw
    EXPECT_NE(rng.state(), before);

    // An empty catalogue must not draw at all, neither for a district stage nor for stage 9. The
    // generator is reset to the same starting state so any draw would show.
    TGlobalSnd empty;  // a catalogue without level music
    rng.setState(before);
    empty.playLevelMusic(1);
    empty.playLevelMusic(9);
    EXPECT_EQ(rng.state(), before);
    // Leaves the shared generator in a fixed state rather than one that depends on the draws
    // above.
    rng.setState(4660);
}

// --------------------------------------------------------------- volume rules ----

TEST_F(GlobalSndTest, MusicVolumeRules) {
    addTrack("a", tone(1, 0, 10, true));
    snd_.setMusicVol(0.3f);
    snd_.playMyMusic("a");
    frames(20);
    const platform::Channel ch = snd_.newMusicCHN;
    EXPECT_NEAR(heard().left, 0.3f, kTol);

    // Below 0.01 counts as 0: the music pauses.
    settings.musicVol = 0.005f;
    // The musicVol field reads back as 0, and the channel is paused rather than freed, so the same
    // channel can resume.
    snd_.setMusicVol(0.005f);
    EXPECT_EQ(snd_.musicVol, 0.0f);
    EXPECT_FALSE(platform::channelPlaying(ch));
    EXPECT_NEAR(heard().left, 0.0f, kTol);

    // Back on: the same channel resumes where it stopped.
    settings.musicVol = 0.3f;
    snd_.setMusicVol(0.3f);
    EXPECT_EQ(snd_.newMusicCHN, ch);
    EXPECT_TRUE(platform::channelPlaying(ch));
    // One update restores the level. The fade level stayed at 1.0 through the pause, so the
    // reading returns to the full 0.3.
    frames(1);
    EXPECT_NEAR(heard().left, 0.3f, kTol);

    // A new volume applies at once, scaled by the fade levels.
    settings.musicVol = 0.8f;
    snd_.setMusicVol(0.8f);
    // With the fade complete the scale is 1.0, so 0.8 is heard at once without any update.
    EXPECT_NEAR(heard().left, 0.8f, kTol);
}

TEST_F(GlobalSndTest, MusicVolumeDuringACrossFadeScalesBothTracks) {
    addTrack("a", tone(1, 0, 10, true));
    addTrack("b", tone(0, 1, 10, true));
    snd_.setMusicVol(0.3f);
    snd_.playMyMusic("a");
    frames(20);
    snd_.playMyMusic("b");
    // After 10 of 20 fade frames both tracks sit at level 0.5.
    frames(10);  // halfway
    settings.musicVol = 0.6f;
    snd_.setMusicVol(0.6f);
    const Heard h = heard();
    // 0.6 times each track's 0.5 fade level gives 0.3 on both speakers.
    EXPECT_NEAR(h.left, 0.3f, kTol);
    EXPECT_NEAR(h.right, 0.3f, kTol);
}

TEST_F(GlobalSndTest, PauseAndResumeWithTheApplication) {
    addTrack("a", tone(1, 0, 10, true));
    addTrack("b", tone(1, 0, 10, true));
    TSoundData* click = addEffect("click", tone(0, 1, 5, false));
    // A silent looping tone stands in for the ambient channel that the manager reaches through a
    // pointer.
    platform::Channel ambient = platform::playSound(tone(0, 0, 10, true));
    snd_.ambientChannel = &ambient;
    snd_.playMyMusic("a");
    frames(20);
    // "b" starts a cross-fade, so `newMusicCHN` and `oldMusicCHN` both hold channels when
    // everything is paused.
    snd_.playMyMusic("b");
    snd_.click();

    snd_.stopAllSounds();
    for (platform::Channel ch : {snd_.newMusicCHN, snd_.oldMusicCHN, ambient}) {
        EXPECT_FALSE(platform::channelPlaying(ch));
    }
    // The click is 5 seconds long, so if it has stopped here it was paused rather than ended.
    EXPECT_TRUE(platform::channelPlaying(click->chn[0]));  // effects run on

    snd_.resumeAllSounds();
    for (platform::Channel ch : {snd_.newMusicCHN, snd_.oldMusicCHN, ambient}) {
        EXPECT_TRUE(platform::channelPlaying(ch));
    }
}

TEST_F(GlobalSndTest, ShutDownFadesTheCurrentTrackOut) {
    addTrack("a", tone(1, 0, 10, true));
    snd_.playMyMusic("a");
    frames(20);
    const platform::Channel ch = snd_.newMusicCHN;
    // Shutting down hands the current track to the old slot, so it fades out as the outgoing side
    // of a cross-fade with no incoming track.
    snd_.shutDownMusic();
    EXPECT_EQ(snd_.newMusicCHN, 0);
    EXPECT_EQ(snd_.oldMusicCHN, ch);
    EXPECT_EQ(snd_.isOldMusicPlaying(), 1);
    frames(10);
    // Ten frames take the fade from 1.0 to 0.5, and 0.5 times 0.3 is 0.15.
    EXPECT_NEAR(heard().left, 0.15f, kTol);
    // Cutting the old track ends it at once instead of waiting for the fade to finish.
    snd_.CutOldMusic();
    EXPECT_EQ(snd_.isOldMusicPlaying(), 0);
}

// ---------------------------------------------------------------- catalogue ----

class CatalogueTest : public GlobalSndTest {
protected:
    void SetUp() override {
        GlobalSndTest::SetUp();
        // Tests here point `bdir` at their own roots. The saved value is put back before the base
        // teardown resets the mixer.
        savedRoot = bdir;
    }
    void TearDown() override {
        bdir = savedRoot;
        GlobalSndTest::TearDown();
    }
    std::string savedRoot;
};

TEST_F(CatalogueTest, ReadsTracksAndEffects) {
    const auto root = std::filesystem::temp_directory_path() / "emberwick-globalsnd-test";
    std::filesystem::create_directories(root / "data");
    {
        std::ofstream f(root / "data" / "globalSnd.dat");
        // The catalogue declares 2 musics and 2 sounds, one music marked as level music. The id
        // "building " keeps its trailing space inside the quotes.
        f << "globalSnd {\n\tmusics = 2\n\tsounds = 2\n"
             "\tmusic1 {\n\t\tid = \"park\"\n\t\turl = \"sfx/music/park.ogg\"\n\t\tlevelMusic = 0\n\t\tloop = 1\n\t}\n"
             "\tmusic2 {\n\t\tid = \"level-music-city-1\"\n\t\turl = \"sfx/music/city.ogg\"\n"
             "\t\tlevelMusic = 1\n\t\tloop = 0\n\t}\n"
             "\tsnd1 {\n\t\tid = \"building \"\n\t\turl = \"sfx/soundfx/a.ogg\"\n\t}\n"
             "\tsnd2 {\n\t\tid = \"zip\"\n\t\turl = \"sfx/soundfx/zip.ogg\"\n\t}\n}\n";
    }
    // The trailing slash matters because each url is `bdir` prepended verbatim, as the `url`
    // checks below show.
    bdir = root.string() + "/";
    int progress = 0;
    snd_.onProgress = [&] { ++progress; };
    snd_.setup();

    ASSERT_EQ(snd_.musics.size(), 2u);
    EXPECT_EQ(snd_.musics[0]->id, "park");
    EXPECT_EQ(snd_.musics[0]->url, bdir + "sfx/music/park.ogg");
    EXPECT_EQ(snd_.musics[0]->loop, 1);
    EXPECT_EQ(snd_.musics[0]->levelMusic, 0);
    EXPECT_EQ(snd_.musics[1]->levelMusic, 1);
    ASSERT_EQ(snd_.levelMusics.size(), 1u);
    EXPECT_EQ(snd_.levelMusics[0], snd_.musics[1].get());
    // Starts at 1 after setup, with one level track in the catalogue.
    EXPECT_EQ(snd_.aktLevelMusic, 1);
    ASSERT_EQ(snd_.sounds.size(), 2u);
    EXPECT_EQ(snd_.sounds[0]->id, "building ");
    EXPECT_EQ(snd_.sounds[1]->url, bdir + "sfx/soundfx/zip.ogg");
    // `onProgress` fires twice for this catalogue of two musics and two sounds.
    EXPECT_EQ(progress, 2);
    // No file exists: every entry stays silent, nothing fails.
    EXPECT_EQ(snd_.sounds[1]->snd, nullptr);
    snd_.playMySound("zip", 1.0f);
    snd_.playMyMusic("park");
    // A music entry whose file did not load gets no channel.
    EXPECT_EQ(snd_.newMusicCHN, 0);
    std::filesystem::remove_all(root);
}

TEST_F(CatalogueTest, MissingCatalogueGivesSilence) {
    bdir = "/nonexistent-emberwick-root/";
    const int32_t before = platform::globalRandom().state();
    snd_.setup();
    EXPECT_TRUE(snd_.musics.empty());
    EXPECT_TRUE(snd_.sounds.empty());
    // The generator state is unchanged, so setup drew nothing even though the catalogue is empty.
    EXPECT_EQ(platform::globalRandom().state(), before);  // no draw from an empty range
    snd_.click();
    // With the lists empty, neither a click nor level music starts anything, and nothing fails.
    snd_.playLevelMusic(1);
    EXPECT_EQ(snd_.newMusicCHN, 0);
}

// The game's own catalogue: every id the game asks for is there, and every file loads.
TEST_F(CatalogueTest, DataFolderHoldsEverySound) {
    const std::string& data = testsupport::kData;
    // This test needs the real data folder and is skipped without it.
    if (!std::filesystem::exists(data + "data/globalSnd.dat")) GTEST_SKIP() << "no data folder at " << data;
    bdir = data;
    snd_.setup();

    const char* const effects[] = {
        "click", "createBonus1", "torch", "piorun1", "tile-Break", "hammer-break-1", "chain-break",
        "chipDestroy1", "bomb1", "bomb2", "bomb3", "building 1", "building 2", "building 3", "building 4",
        "building 5", "cleaning 1", "cleaning 2", "cleaning 3", "cleaning 4", "cleaning 5", "szu", "chipMove2",
        "crossfire1", "crossfire2", "crossfire3", "fireWork", "bad-match", "chipMove", "shuffle", "shuffle1",
        "shuffle2", "boiling", "zavur1", "zavur2", "level-begin", "coinAppear", "Air 1", "Air 2", "Air 3",
        "Water 1", "Water 2", "Water 3", "Coin 1", "Coin 2", "Coin 3", "Coin 4", "Coin 5", "zip", "dog-1",
        "dog-2", "dog-3", "dog-4", "bad", "buildClick", "createPowerUp", "createPowerUp2", "createPowerUp3",
        "piorun2", "puzzle-matched", "puzzle-clicked", "building ", "cleaning "};
    for (const char* id : effects) EXPECT_NE(snd_.getSoundData(id), nullptr) << id;

    std::set<std::string> files;
    for (const auto& e : snd_.sounds) {
        ASSERT_NE(e->snd, nullptr) << e->id << " " << e->url;
        // No two entries share a file: the url must be new to the set shared by effects and music.
        EXPECT_TRUE(files.insert(e->url).second) << "shared file " << e->url;
        const float seconds = float(e->snd->frames()) / float(e->snd->rate);
        EXPECT_LE(seconds, 0.55f) << e->id;
        // Decoded on the workers as it decodes here, sample for sample.
        const platform::SoundPtr here = platform::loadSound(e->url, false);
        ASSERT_NE(here, nullptr) << e->id;
        EXPECT_EQ(e->snd->rate, here->rate) << e->id;
        EXPECT_TRUE(e->snd->pcm == here->pcm) << e->id;
    }

    std::set<std::string> levelTracks;
    for (int i = 1; i <= static_cast<int>(snd_.musics.size()); ++i) {
        // Numbers run from 1, so track `i` is `musics[i - 1]`. Each call sets up that one track's
        // sound before it is checked.
        snd_._setupExactMusicByNR(i);
        const TMusicData& t = *snd_.musics[size_t(i - 1)];
        ASSERT_NE(t.snd, nullptr) << t.id << " " << t.url;
        EXPECT_TRUE(files.insert(t.url).second) << "shared file " << t.url;
        EXPECT_TRUE(t.snd->loop) << t.id;
        const float seconds = float(t.snd->frames()) / float(t.snd->rate);
        // A minute or more before a screen's track repeats. The tracks stay
        // encoded until they play: decoded, the nine would hold about 27 MB.
        EXPECT_GE(seconds, 60.0f) << t.id;
        EXPECT_LE(seconds, 100.0f) << t.id;
        // Music stays as Ogg data with no decoded PCM, unlike the effects above, which are checked
        // sample by sample.
        EXPECT_TRUE(t.snd->ogg && t.snd->pcm.empty()) << t.id;
        if (t.levelMusic) levelTracks.insert(t.id);
    }
    // These named screen tracks must exist and must not be level music, so level rotation never
    // picks them.
    for (const char* id : {"main-menu", "main menu", "story", "story-2", "park", "level-completed"}) {
        ASSERT_NE(snd_.getMusicData(id), nullptr) << id;
        EXPECT_EQ(snd_.getMusicData(id)->levelMusic, 0) << id;
    }
    std::set<std::string> expected;
    for (const char* land : {"oldtown", "castle", "asia", "museum", "city", "neutral"}) {
        for (int i = 1; i <= 2; ++i) expected.insert(std::string("level-music-") + land + "-" + std::to_string(i));
    }
    // The level tracks must be exactly the twelve district names: none missing and none extra.
    EXPECT_EQ(levelTracks, expected);
}

}  // namespace
