// The sound manager: every effect and music track of the game, asked for by the
// string id the catalogue data/globalSnd.dat gives it.
//
// Effects play at the settings' sound volume, each on a channel of its own; a
// repeat of one effect within 25 ms is dropped. Music plays on one channel,
// except while a change of track cross-fades the old channel out and the new one
// in over a third of a second. Level music follows a rotation per stage. Ids are
// matched without regard to case; an id the catalogue lacks, or whose file did
// not load, is silent.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Ekran.h"
#include "platform/Audio.h"

class TSoundData {
public:
    std::string id;
    std::string url;       // data root + catalogue url
    platform::SoundPtr snd;
    platform::Channel chn[10] = {};  // only the first slot is used: the latest play
    int lastTime = 0;      // clock of the latest play

    void playMe(float factor);
    // As playMe; the new channel, or 0 when the play was dropped.
    platform::Channel playMeSpec(float factor);
    // Empties the slots whose channel no longer plays.
    void update();

private:
    bool played_ = false;  // lastTime means nothing before the first play
};

class TMusicData {
public:
    std::string id;
    std::string url;
    platform::SoundPtr snd;  // null until loaded (at start-up by number, or at first play)
    int levelMusic = 0;
    int loop = 0;

    void loadMe();
};

// A screen object only by descent: no frame loop runs or draws it.
class TGlobalSnd : public TEkran {
public:
    TGlobalSnd() = default;
    TGlobalSnd(const TGlobalSnd&) = delete;
    TGlobalSnd& operator=(const TGlobalSnd&) = delete;

    std::vector<std::unique_ptr<TMusicData>> musics;  // catalogue order
    std::vector<std::unique_ptr<TSoundData>> sounds;  // catalogue order
    std::vector<TMusicData*> levelMusics;             // the tracks marked as level music

    platform::Channel newMusicCHN = 0;  // the current track
    platform::Channel oldMusicCHN = 0;  // the track fading out
    TMusicData* oldMusicData = nullptr;
    TMusicData* newMusicData = nullptr;
    float newPer = 0;  // fade-in level of the current track
    float oldPer = 0;  // fade-out level of the old track
    float musicVol = 0;  // the volume last given to setMusicVol
    int aktLevelMusic = 0;
    int ktoraMuzyczka = 0;  // position in the current stage's level-music rotation
    int lastStage = 0;

    // Called once per effect loaded by setup (and by _setupExactMusic): the
    // loading screen advances its progress bar here.
    std::function<void()> onProgress;
    // The park's ambient channel, paused and resumed with the music; the park
    // points this at its channel.
    platform::Channel* ambientChannel = nullptr;

    // Reads the catalogue and loads every effect (tracks load later).
    int setup() override;
    // The per-frame step, run from the system step: fades and channel slots.
    int update() override;

    void _setupMusic();
    void _setupSounds();
    void _setupExactMusicByNR(int n);
    void _setupExactMusic(const std::string& id);

    void click();
    void stopAllSounds();
    void resumeAllSounds();

    void playCreateBonus();
    void playCrossFireGuiPowerUp();
    void playCreatePowerUp(int n);
    void playPiorun();
    void playSubPiorun();
    void playTileBreak();
    void playHammerBreak();
    void playChainBreak();
    void playDestroyChip();
    void playPuzzleMatched();
    void playPuzzleClick();
    void playBOMB(int n);
    void playBuilding();
    void playCleaning();
    void playSzu();
    void playAddToChain();
    void playCROSSFIRE(int n);
    void playWINMusic();
    void playFireWork();
    void playSwap();
    void playBadMatch();
    void playChipMove();
    void playChipFly();

    void playMySound(const std::string& what, float factor);
    void playMySound(TSoundData* what, float factor);
    // The level music of a stage: the caller passes the active profile's stage
    // number (TProfile::nrStageu).
    void playLevelMusic(int stage);
    void playMyMusic(const std::string& what);
    void playMyMusic(TMusicData* what);
    int PlayingTrackIsThat(const TMusicData* track) const;
    int isOldMusicPlaying() const;
    void CutOldMusic();
    void shutDownMusic();
    void setSoundVol(float v);
    void setMusicVol(float v);
    TMusicData* getMusicData(const std::string& id) const;
    TSoundData* getSoundData(const std::string& id) const;
    int mustPlayNewMusic() const;

private:
    void dropChannel(platform::Channel& ch);
};

extern TGlobalSnd globalSnd;
