/*
 * Implements the game-wide sound manager held in globalSnd. setup reads the catalogue twice: once
 * to list the tracks without decoding them, and once to decode every effect with one progress call
 * each. Each frame, update moves the two cross-fade levels, sets the music channels' volumes from
 * them and empties finished effect slots. Every music change ends in playMyMusic(TMusicData*),
 * which either starts a fresh current channel or moves the current one to the old slot to fade
 * out. Volumes read 0 until the settings object exists.
 */
#include "framework/GlobalSnd.h"

#include <algorithm>
#include <cstdint>

#include "framework/DeltaTime.h"
#include "framework/Options.h"
#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "platform/App.h"
#include "platform/OrderedWork.h"
#include "platform/Random.h"

TGlobalSnd globalSnd;

namespace {

// Before the entry creates the settings nothing may sound.
float soundVolume() { return options ? options->soundVol : 0.0f; }
float musicVolume() { return options ? options->musicVol : 0.0f; }

const char* const kCatalogue = "data/globalSnd.dat";

// Milliseconds from `since` to `now`, correct across the 32-bit wrap.
int32_t elapsedMs(int32_t now, int32_t since) {
    // Unsigned subtraction wraps, so a since of -16 and a now of 5 give 21.
    return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(since));
}

}  // namespace

// ---------------------------------------------------------------- effects ----

void TSoundData::playMe(float factor) { playMeSpec(factor); }

platform::Channel TSoundData::playMeSpec(float factor) {
    if (!snd) return 0;  // its file did not load
    const int32_t now = platform::millisecs();
    // A cascade asks for one effect many times in a frame; one of them is enough.
    if (played_ && elapsedMs(now, lastTime) < 25) return 0;
    played_ = true;
    lastTime = now;
    const platform::Channel ch = platform::cueSound(snd);
    // Example: sound volume 0.8 and factor 0.5 give 0.4, set before the channel is resumed.
    platform::setChannelVolume(ch, soundVolume() * factor);
    platform::resumeChannel(ch);
    // Each play overwrites slot 0, so only the latest channel of this effect is tracked.
    chn[0] = ch;
    return ch;
}

void TSoundData::update() {
    for (platform::Channel& ch : chn) {
        if (ch && !platform::channelPlaying(ch)) ch = 0;
    }
}

void TMusicData::loadMe() { snd = platform::loadSound(url, loop != 0); }

// ------------------------------------------------------------------ set-up ----

int TGlobalSnd::setup() {
    _setupMusic();
    _setupSounds();
    return 0;
}

void TGlobalSnd::_setupMusic() {
    auto file = loadRCMFile(bdir + kCatalogue);
    musics.clear();
    levelMusics.clear();
    // Entries are numbered from 1, so the first track's id sits under globalSnd::music1::id. A
    // count of 0 or less leaves both lists empty.
    const int n = static_cast<int>(file->getFloat("globalSnd::musics"));
    for (int i = 1; i <= n; ++i) {
        const std::string key = "globalSnd::music" + std::to_string(i) + "::";
        auto track = std::make_unique<TMusicData>();
        track->id = file->getString(key + "id");
        track->url = bdir + file->getString(key + "url");
        track->levelMusic = static_cast<int>(file->getFloat(key + "levelMusic"));
        track->loop = static_cast<int>(file->getFloat(key + "loop"));
        // levelMusics points into objects owned by musics, which is why both are cleared together
        // above.
        if (track->levelMusic) levelMusics.push_back(track.get());
        musics.push_back(std::move(track));
    }
    // The draw keeps the random sequence in step; with no level music there is
    // nothing to draw from.
    if (!levelMusics.empty()) aktLevelMusic = platform::Rand(1, static_cast<int>(levelMusics.size()));
}

void TGlobalSnd::_setupSounds() {
    auto file = loadRCMFile(bdir + kCatalogue);
    sounds.clear();
    const int m = static_cast<int>(file->getFloat("globalSnd::sounds"));
    // The worker lambda below captures urls by reference; urls is declared before decoded, so it
    // is destroyed after it.
    std::vector<std::string> urls;
    for (int i = 1; i <= m; ++i) {
        const std::string key = "globalSnd::snd" + std::to_string(i) + "::";
        auto effect = std::make_unique<TSoundData>();
        effect->id = file->getString(key + "id");
        effect->url = bdir + file->getString(key + "url");
        urls.push_back(effect->url);
        sounds.push_back(std::move(effect));
    }
    // Decoded on workers, taken in order: each effect still counts one step
    // of the loading screen as it is in place.
    platform::OrderedWork<platform::SoundPtr> decoded(
        urls.size(), [&urls](size_t i) { return platform::loadSound(urls[i], false); });
    // Index i of decoded matches sounds[i] because both come from the same loop. Progress is
    // reported once per effect, m times in all.
    for (size_t i = 0; i < sounds.size(); ++i) {
        sounds[i]->snd = decoded.take(i);
        if (onProgress) onProgress();
    }
}

void TGlobalSnd::_setupExactMusicByNR(int n) {
    // n is a 1-based catalogue position: 6 loads musics[5]. Out-of-range numbers load nothing.
    if (n < 1 || n > static_cast<int>(musics.size())) return;
    musics[static_cast<size_t>(n - 1)]->loadMe();
}

void TGlobalSnd::_setupExactMusic(const std::string& id) {
    for (auto& track : musics) {
        // Unlike getMusicData, this compares ids with exact case and loads every match. Progress
        // is reported once even when no track matched.
        if (track->id == id) track->loadMe();
    }
    if (onProgress) onProgress();
}

// ---------------------------------------------------------------- per frame ----

int TGlobalSnd::update() {
    // Both levels move by 0.05 per delta unit and are clamped to 0..1: newPer 0.9 with delta 3
    // becomes 1.
    newPer = std::min(1.0f, newPer + 0.05f * delta);
    oldPer = std::max(0.0f, oldPer - 0.05f * delta);
    // The old channel stops once oldPer reaches exactly 0, which the clamp guarantees. A channel
    // that no longer plays is neither faded nor stopped, and keeps its handle.
    if (oldMusicCHN && platform::channelPlaying(oldMusicCHN)) {
        if (oldPer == 0.0f) {
            platform::stopChannel(oldMusicCHN);
            oldMusicCHN = 0;
        } else {
            platform::setChannelVolume(oldMusicCHN, musicVolume() * oldPer);
        }
    }
    if (newMusicCHN && platform::channelPlaying(newMusicCHN)) {
        platform::setChannelVolume(newMusicCHN, musicVolume() * newPer);
    }
    for (auto& effect : sounds) effect->update();
    return 0;
}

// ------------------------------------------------------------ pause, resume ----

void TGlobalSnd::stopAllSounds() {
    // Without an ambient pointer the third entry is 0 and skipped. Only playing channels are
    // paused.
    for (platform::Channel ch : {newMusicCHN, oldMusicCHN, ambientChannel ? *ambientChannel : 0}) {
        if (ch && platform::channelPlaying(ch)) platform::pauseChannel(ch);
    }
}

void TGlobalSnd::resumeAllSounds() {
    for (platform::Channel ch : {newMusicCHN, oldMusicCHN, ambientChannel ? *ambientChannel : 0}) {
        if (ch) platform::resumeChannel(ch);
    }
}

// ------------------------------------------------------------- named effects ----

void TGlobalSnd::click() { playMySound("click", 1.0f); }
void TGlobalSnd::playCreateBonus() { playMySound("createBonus1", 1.0f); }
void TGlobalSnd::playCrossFireGuiPowerUp() { playMySound("torch", 1.0f); }

void TGlobalSnd::playCreatePowerUp(int /*n*/) {
    static const char* const ids[] = {"createPowerUp", "createPowerUp2", "createPowerUp3"};
    // n is ignored; the random draw picks one of the three ids.
    playMySound(ids[platform::Rand(1, 3) - 1], 1.0f);
}

void TGlobalSnd::playPiorun() { playMySound("piorun1", 1.0f); }
void TGlobalSnd::playSubPiorun() { playMySound("piorun2", 1.0f); }
void TGlobalSnd::playTileBreak() { playMySound("tile-Break", 1.0f); }
void TGlobalSnd::playHammerBreak() { playMySound("hammer-break-1", 1.0f); }
void TGlobalSnd::playChainBreak() { playMySound("chain-break", 1.0f); }
void TGlobalSnd::playDestroyChip() { playMySound("chipDestroy1", 1.0f); }
void TGlobalSnd::playPuzzleMatched() { playMySound("puzzle-matched", 1.0f); }
void TGlobalSnd::playPuzzleClick() { playMySound("puzzle-clicked", 1.0f); }

void TGlobalSnd::playBOMB(int n) {
    if (n >= 1 && n <= 3) playMySound("bomb" + std::to_string(n), 1.0f);
}

void TGlobalSnd::playBuilding() { playMySound("building " + std::to_string(platform::Rand(1, 5)), 1.0f); }
void TGlobalSnd::playCleaning() { playMySound("cleaning " + std::to_string(platform::Rand(1, 5)), 1.0f); }
void TGlobalSnd::playSzu() { playMySound("szu", 1.0f); }
void TGlobalSnd::playAddToChain() { playMySound("chipMove2", 1.0f); }

void TGlobalSnd::playCROSSFIRE(int n) {
    if (n >= 1 && n <= 3) playMySound("crossfire" + std::to_string(n), 1.0f);
}

void TGlobalSnd::playWINMusic() { playMyMusic(getMusicData("level-completed")); }
void TGlobalSnd::playFireWork() { playMySound("fireWork", 1.0f); }
void TGlobalSnd::playSwap() {}
void TGlobalSnd::playBadMatch() { playMySound("bad-match", 1.0f); }
void TGlobalSnd::playChipMove() { playMySound("chipMove", 1.0f); }
void TGlobalSnd::playChipFly() { playMySound("chipMove", 1.0f); }

void TGlobalSnd::playMySound(const std::string& what, float factor) {
    // With the sound volume at 0 the effect is neither looked up nor played, so its 25 ms stamp
    // does not move.
    if (soundVolume() == 0.0f || what.empty()) return;
    if (TSoundData* effect = getSoundData(what)) effect->playMe(factor);
}

void TGlobalSnd::playMySound(TSoundData* what, float factor) {
    if (soundVolume() == 0.0f || !what) return;
    what->playMe(factor);
}

// ------------------------------------------------------------------- music ----

void TGlobalSnd::playLevelMusic(int stage) {
    // Drawn and discarded to keep the random sequence in step.
    if (!levelMusics.empty()) platform::Rand(1, static_cast<int>(levelMusics.size()));
    // Changing stage restarts the rotation from its first track.
    if (stage != lastStage) ktoraMuzyczka = 0;
    static const char* const lands[] = {"oldtown", "castle", "asia", "museum", "city"};
    if (stage >= 1 && stage <= 5) {
        const std::string land = std::string("level-music-") + lands[stage - 1] + "-";
        ktoraMuzyczka += 1;
        // The rotation runs land 1, land 2, a neutral track 1 or 2, then land 1 with the counter
        // reset to 0. So calls 1 to 6 play 1, 2, neutral, 1, 1, 2.
        if (ktoraMuzyczka == 1) {
            playMyMusic(land + "1");
        } else if (ktoraMuzyczka == 2) {
            playMyMusic(land + "2");
        } else if (ktoraMuzyczka == 3) {
            playMyMusic("level-music-neutral-" + std::to_string(platform::Rand(1, 2)));
        } else {
            playMyMusic(land + "1");
            ktoraMuzyczka = 0;
        }
    }
    lastStage = stage;
}

void TGlobalSnd::playMyMusic(const std::string& what) {
    if (what.empty()) return;
    playMyMusic(getMusicData(what));
}

void TGlobalSnd::playMyMusic(TMusicData* track) {
    if (!track) return;
    // A track not decoded during loading is decoded here on its first play.
    if (!track->snd) track->loadMe();
    if (!track->snd) return;  // its file did not load: keep what plays
    // Tracks are compared by id, so asking again for the current track leaves it playing from
    // where it is.
    if (PlayingTrackIsThat(track)) return;
    // With no current channel, or one that no longer plays, the new track starts alone at volume 0
    // and update raises newPer. The old slot is left as it is.
    if (mustPlayNewMusic()) {
        // The channel being replaced has ended or is paused; it would never
        // sound again, so it is let go.
        dropChannel(newMusicCHN);
        newMusicCHN = platform::cueSound(track->snd);
        newMusicData = track;
        newPer = 0;
        platform::setChannelVolume(newMusicCHN, musicVolume() * newPer);
        platform::resumeChannel(newMusicCHN);
        return;
    }
    // A second change inside one cross-fade drops the track still fading out;
    // nothing would ever fade or stop it again, so it is stopped here.
    dropChannel(oldMusicCHN);
    // The current track becomes the outgoing one, and the request becomes current at volume 0 for
    // update to fade in.
    oldMusicData = newMusicData;
    oldMusicCHN = newMusicCHN;
    // The outgoing track starts its fade from full volume, with no silent frame.
    oldPer = 1;
    platform::setChannelVolume(oldMusicCHN, musicVolume() * oldPer);
    newPer = 0;
    newMusicCHN = platform::cueSound(track->snd);
    platform::setChannelVolume(newMusicCHN, 0.0f);
    newMusicData = track;
    platform::resumeChannel(newMusicCHN);
}

int TGlobalSnd::PlayingTrackIsThat(const TMusicData* track) const {
    return newMusicData && track && newMusicData->id == track->id ? 1 : 0;
}

int TGlobalSnd::isOldMusicPlaying() const {
    return oldMusicData && oldMusicCHN && platform::channelPlaying(oldMusicCHN) ? 1 : 0;
}

// The handle stays in oldMusicCHN after the stop; only dropChannel, or update at the end of a
// fade, resets it.
void TGlobalSnd::CutOldMusic() { platform::stopChannel(oldMusicCHN); }

// Puts the current track into the old slot at full level so update fades it out. With newMusicCHN
// at 0, the next playMyMusic takes the fresh-start branch.
void TGlobalSnd::shutDownMusic() {
    dropChannel(oldMusicCHN);
    oldMusicData = newMusicData;
    oldMusicCHN = newMusicCHN;
    oldPer = 1;
    if (oldMusicCHN && platform::channelPlaying(oldMusicCHN)) {
        platform::setChannelVolume(oldMusicCHN, musicVolume() * oldPer);
    }
    newPer = 0;
    newMusicCHN = 0;
}

// Effects read the settings' sound volume at each play, so this stores nothing.
void TGlobalSnd::setSoundVol(float /*v*/) {}

void TGlobalSnd::setMusicVol(float v) {
    // Values under 0.01 count as silence.
    if (v < 0.01f) v = 0;
    // Going from silence to sound resumes the current channel, or replays newMusicData when there
    // is no channel. Otherwise both channels are rescaled by their fade levels: v 0.5 and newPer
    // 0.4 give 0.2.
    if (musicVol == 0.0f && v > 0.0f) {
        if (newMusicCHN) platform::resumeChannel(newMusicCHN);
        else playMyMusic(newMusicData);
    } else {
        if (oldMusicCHN) platform::setChannelVolume(oldMusicCHN, v * oldPer);
        if (newMusicCHN) platform::setChannelVolume(newMusicCHN, v * newPer);
    }
    // A volume of 0 pauses the playing music channels rather than stopping them, so the branch
    // above can resume them.
    if (v == 0.0f) {
        for (platform::Channel ch : {oldMusicCHN, newMusicCHN}) {
            if (ch && platform::channelPlaying(ch)) platform::pauseChannel(ch);
        }
    }
    musicVol = v;
}

TMusicData* TGlobalSnd::getMusicData(const std::string& id) const {
    for (const auto& track : musics) {
        // The first catalogue entry that matches without regard to case wins.
        if (sameTextNoCase(track->id, id)) return track.get();
    }
    return nullptr;
}

TSoundData* TGlobalSnd::getSoundData(const std::string& id) const {
    for (const auto& effect : sounds) {
        if (sameTextNoCase(effect->id, id)) return effect.get();
    }
    return nullptr;
}

int TGlobalSnd::mustPlayNewMusic() const {
    // 1 when there is no current channel or it has stopped playing.
    return !newMusicCHN || !platform::channelPlaying(newMusicCHN) ? 1 : 0;
}

void TGlobalSnd::dropChannel(platform::Channel& ch) {
    if (ch) platform::stopChannel(ch);
    ch = 0;
}
