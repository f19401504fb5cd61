// The level picker: a modal window over the world map for one district (a
// stage of the quest). A grid of the stage's levels, each cell showing whether
// it can be played and the stars won, padlocks on additional levels still
// locked, and one button in the lower right corner. When a stage's additional
// levels have just been unlocked, it runs the unlock show: sparkles on their
// cells, falling padlocks and the question whether to play them now.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"
#include "platform/List.h"

class TStageData;
class TLevelData;
class TProfileStage;

// One falling padlock of the unlock show.
class TLock {
public:
    TLock();  // random drift and turn
    virtual ~TLock() = default;

    int startTime = 0;  // clock time at which it starts to fall
    float x = 0, y = 0;
    float alpha = 1.0f;
    float ax = 0, ay = -1.0f;
    float rot = 0;
    float adRot = 5.0f;
    int sgrot = 0;

    virtual int draw();
};

class TStageView : public TEkran {
public:
    static constexpr int ADX = 60;  // cell corner to the centre of its picture
    static constexpr int ADY = 56;
    static constexpr int kMaxLevels = 50;

    platform::TList<TLock> locksList;
    platform::ImagePtr frameUpLeft, frameUp, frameUpRight, frameLeft, frameCenter, frameRight, frameDownLeft,
        frameDown, frameDownRight;
    platform::ImagePtr lock;
    platform::ImagePtr unknown;
    std::array<platform::ImagePtr, 5> levelImages;  // only the first: its size is a cell's size
    platform::ImagePtr button;
    platform::ImagePtr podPrzycisk;
    std::array<platform::ImagePtr, 4> stars;  // won with 0 to 3 stars
    TStageData* stage = nullptr;
    std::shared_ptr<TProfileStage> profileStage;
    int cols = 0;
    int startX = 0, startY = 0;
    int wspace = 0, hspace = 0;
    int wx = 0, wy = 0, ww = 0, wh = 0;
    int butX = 0, butY = 0;
    platform::FontPtr font;
    platform::FontPtr font2;
    std::string txtLevel;
    std::string txtWantToPlay;
    int butOver = 0;
    std::array<int, kMaxLevels> available{};
    // 1 while the newly unlocked additional levels are to be shown opening.
    int showLevels = 0;
    TLevelData* overLevel = nullptr;
    float titleY = 0;
    int countek = 0;
    int showTime = 0;
    int partTime = 0;
    int wynikInt = 0;  // 1 when a level was chosen
    int toFade = 0;    // drive the map's fade from the window's alpha

    int setup() override;
    int draw() override;
    int update() override;

    virtual int _drawBack();
    virtual int _drawPanel();
    virtual int _drawLevel(TLevelData& level, int x, int y, float k);
    virtual int _drawLevels();
    virtual int _drawLocks();
    virtual int _updateButOver();
    virtual int _updateLevels();
    virtual int GenerateShowLevel(int x, int y);
    virtual int PlayLevel(TLevelData& level);
    virtual int _prepareWindow();
    virtual int _prepareSelf(const std::shared_ptr<TProfileStage>& ps);
    virtual int _prepareAtLeastFirst();
    virtual int _prepareAvailable();
    virtual int _prepareLocks();
    virtual int prepare(const std::shared_ptr<TProfileStage>& ps);
    // Runs the window for the record ps until it has closed; 1 when a level was chosen.
    virtual int mainLoop(const std::shared_ptr<TProfileStage>& ps);
    virtual int StartNextStage();
    virtual int goExit();
    virtual int drawVWindow(int x, int y, int w, int h);

    // The button's action, run once the window is fully open.
    virtual int buttonAct();
    // The unlock show's question, asked over the window; 1 yes, 0 no.
    virtual int askWantToPlay();
    // Top-left corner of the cell of the i-th level (from 0).
    int cellX(int i) const;
    int cellY(int i) const;
    int cellW() const;
    int cellH() const;
};

// The same nine-piece frame for any screen, once the picker is set up.
int drawMyWindow(int x, int y, int w, int h);

// The one level picker; null until the entry makes it.
extern TStageView* stageView;
