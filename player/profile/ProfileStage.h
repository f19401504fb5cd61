// A profile's progress in one stage (map district) and in each level of it
// that the player has won or loaded.
#pragma once

#include <memory>

#include "platform/Graphics.h"
#include "platform/List.h"
#include "player/profile/QuestCatalogue.h"

// One played level of one stage.
class TProfileLevel {
public:
    virtual ~TProfileLevel() = default;

    int id = 0;     // number of the level within its stage, from 1
    int score = 0;  // score of the latest win
    int time = 0;   // the level's time counter at the latest win
    int stars = 0;  // best stars won, 0 to 3
};

// One stage the profile has unlocked.
class TProfileStage {
public:
    virtual ~TProfileStage() = default;

    int id = 0;                                // the catalogue's stage id
    platform::TList<TProfileLevel> levels;     // in the order first won or loaded
    float starPer = 0;                         // stars / (3 x level count), as last counted
    int stars = 0;                             // sum of the level records' stars, as last counted
    float showPer = 1.0f;                      // progress of the unlock show on the map, 1 = shown
    int additionalUnlocked = 0;
    TQuestStagePtr stage;                      // the catalogue's stage; null when it has none
    int additionalStart = 0;                   // the player plays on into the additional levels
    int partTime = 0;                          // deadline of the next unlock sparkle

    // 1 when no level record has fewer than 3 stars (no records gives 1).
    virtual int AllStars();
    // Id of the first record with 0 stars, else 1, else 2; 0 when none. The
    // argument is not used.
    virtual int FindLessStars(int unused);
    // 1 when the records cover every level of the stage (additional ones too
    // while the player plays them). A stage the catalogue lacks has no levels,
    // so it is never done.
    virtual int AllLevelsDone();
    // The next level to play: records + 1 when flag is set; else that number,
    // -1 when that level is an additional one, 0 past the stage's last level.
    virtual int GetFirstUnplayed(int flag);
    // Recounts stars and starPer from the catalogue's level counts. A stage
    // without levels (or one the catalogue lacks) has a share of 0. Returns 0.
    virtual int CountData();

    // The stage's stars on the world map (ProfileStage_draw.cpp): three slots
    // in an arch over the stage's anchor, filled from the bottom by the star
    // share, and the count "stars/max" below; while showPer < 1 the slots fly
    // in on circles round the anchor, trailing sparkles, and the count grows.
    virtual int DrawStarFlying(float x, float y, float progress);
    virtual int DrawUnlockedText(float x, float y, float progress);
    virtual int drawUnlocked();
    virtual int draw();
    virtual int drawStar(int x, int y);
    virtual int DrawStarPart(int x, int y, float fill);
    virtual int update();
    virtual int generate();
    virtual int GenerateParticle(float x, float y, float progress);
    virtual int FinishUnlock();
    virtual int isOver();

    // Set by the world map's setup: the slot picture and the count's font.
    static platform::ImagePtr star;
    static platform::FontPtr starFont;
    static constexpr float starAdx = 70;  // side slots from the anchor
    static constexpr float starAdy = 50;  // top slot above the anchor
};

// How full each slot is for a star share: {top, left, right}, each 0 to 1.
struct TStarFill {
    float top = 0, left = 0, right = 0;
};
TStarFill starFillOf(float starPer);

using TProfileStagePtr = std::shared_ptr<TProfileStage>;
using TProfileLevelPtr = std::shared_ptr<TProfileLevel>;
