// The loading screen: it runs the one-time set-up of every screen and manager
// in five parts, loads the music tracks between them, and after each step
// redraws itself with a progress bar; it ends with a short fade from its own
// picture to the main menu's.
//
// Its constructor already reads its pictures, caption, font and the sound
// catalogue's counts, before the language is known and before any graphics
// mode is open, so those always come from the "en" folders.
//
// The set-ups of the game folders' screens and managers are steps that the
// composition file registers (`setLoadingStep`); the parts run them in their
// fixed places, and an empty step still moves the bar, so the steps taken stay
// the ones the total expects.
#pragma once

#include <functional>
#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"
#include "platform/ImageReadAhead.h"

class TLoadingScreen : public TEkran {
public:
    TLoadingScreen();

    platform::ImagePtr back;  // background
    platform::ImagePtr img;   // progress picture: faint in full, solid up to the progress
    platform::ImagePtr logo;  // the game's title, centre handle
    platform::ImagePtr rib;   // the ribbon under it, centre handle
    platform::FontPtr font;
    int p = 0;                // steps taken
    int maxProgress = 0;      // steps expected: sound effects + music tracks + 34
    std::string txt;          // caption at the foot of the screen

    int draw() override;
    int update() override;
    virtual int _drawBack();
    virtual int _drawProgress();
    virtual int PART1();
    virtual int PART2();
    virtual int PART3();
    virtual int PART4();
    virtual int PART5();
    // One more step of the bar, and one frame.
    virtual int progress();
    virtual int drawMe();
    virtual int ShowEnd();
};

// The places of the game's set-ups in the five parts, in the order they run.
enum class LoadingStep {
    // PART1 (the sound manager and the pointer mode are the loading screen's own)
    MainGame, Story, StageView, Teksty, Park,
    // PART2
    MainMenu, LoseScreen, WinScreen, PopUp, FreePlay, FreePlayContinue, QuestContinue, HeroPick, EnterText,
    BackGrounds, ParticleImages,
    // PART3
    Mapa, LevelManager, ProfileManager, ModeSelection, MiniStory, PowerUps,
    // PART4 (the options window is the loading screen's own)
    EndOfGame, FlyingCash,
    // PART5
    Particles, AwardsScreen, Credits, Tutorial, LoadProfiles, Napisy, FireWorks,
    Count
};
void setLoadingStep(LoadingStep step, std::function<void()> run);
// The closing fade's view of the main menu: draws its scenery picture for the
// active player and its branch overlay at the drawing state's alpha.
void setLoadingScenery(std::function<void()> draw);
// Whether the game registered that step, and the scenery.
bool hasLoadingStep(LoadingStep step);
bool hasLoadingScenery();
// Every step and the scenery back to empty.
void clearLoadingSteps();

// Width of the solid part of the bar: the picture's width times the progress,
// never wider than the picture (the expected total can fall short of the steps
// taken when the catalogue lists fewer than ten music tracks).
float loadingBarWidth(int p, int maxProgress, int pictureWidth);

// The pictures the start loads, from the opening of the screen to the end of
// the fifth part, are decoded ahead of their loads on worker threads, in the
// order the list `data/loadingPictures.txt` gives (paths under the data root,
// "{lang}" standing for the language's folder; lines starting with # are
// notes). The steps load exactly what they load without it; the list only
// tells the workers what is coming, and a missing or outdated one costs only
// time. The report of the last read-ahead is kept for tests.
void startPictureReadAhead();
void endPictureReadAhead();
const platform::ReadAheadReport& lastPictureReadAhead();
// The list's form of a path under the data root, and back.
std::string pictureListLine(const std::string& path);
std::string pictureListPath(const std::string& line);

// Created by the entry; lives for the run.
extern TLoadingScreen* loading;
