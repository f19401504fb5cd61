// The world map: the campaign's hub. It shows the town's five districts (the
// quest's stages) with their outlines and star counts, the park in the middle
// and the roofs and rainbow over the town. A click on an unlocked district
// opens its level picker; "play" lets the map choose the next level; the park
// picture or "park" leads to the park. Each visit recounts every stage's
// stars, unlocks the stage after each passed one and marks the quest as
// standing at the map.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"
#include "world/StagePosition.h"

class TProfileStage;

class TMapa : public TEkran {
public:
    platform::ImagePtr back;
    platform::ImagePtr podklad;
    std::array<platform::ImagePtr, 2> parkNormal;
    std::array<platform::ImagePtr, 2> parkOver;
    platform::ImagePtr roofs;
    platform::ImagePtr tecza;
    platform::ImagePtr star;  // the districts' star slots
    platform::FontPtr starFont;
    std::array<TStagePosition, 5> stagePosition;  // element i: stage i + 1
    int isParkOver = 0;
    float rainbowA = 0.4f;
    int showFire = 0;
    std::shared_ptr<TProfileStage> overStage;
    int byloStageView = 0;

    int setup() override;
    int draw() override;
    int update() override;

    virtual int _drawBack();
    virtual int _drawStages();
    virtual int _drawPark();
    virtual int _drawRoofs();
    virtual int _drawRainbow();
    virtual int stageOver(int index);
    virtual int _updateStages();
    virtual int _updatePark();
    virtual int pickStage(const std::shared_ptr<TProfileStage>& stage);
    virtual int prepare();
    // Runs a visit until it has faded out; "MAIN-GAME" or "PARK".
    virtual std::string mainloop();
    // One step of the reopening of the current district's window; run after
    // each presented frame.
    virtual int reopenStageView();

    // The level choice.
    virtual int thereIsNotPlayedLevel();
    virtual int thereIsNo3StarLevel();
    virtual int FindUnplayedLevel(int withAdditional);
    virtual int FindLessStarLevel(int withAdditional);
    virtual int goPlay();
    virtual int goPlayWithoutAdditional();
    virtual int goPark();
};

// Created by the entry; lives for the run.
extern TMapa* mapa;
