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
#include <vector>

#include "framework/Ekran.h"
#include "platform/Graphics.h"
#include "platform/List.h"
#include "world/BirdChar.h"
#include "world/MapCar.h"
#include "world/MapCloud.h"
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
    // Element i belongs to stage i + 1: its name sign, and its ground in greys
    // (covering its outline's bounding box) while the stage is locked.
    std::array<platform::ImagePtr, 5> districtSign;
    std::array<platform::ImagePtr, 5> districtLocked;
    platform::ImagePtr padlock;  // stands where a locked district's stars would
    platform::FontPtr starFont;
    platform::TList<TMapCloud> myClouds;  // rebuilt on every visit
    platform::TList<TCar> carsList;       // kept across visits
    platform::TList<TRoute> routes;       // the five routes, ids 1 to 5
    TBirdCharPtr bird1, bird2, bird3, bird4;  // made on every visit
    std::array<TStagePosition, 5> stagePosition;  // element i: stage i + 1
    int nextCar = 0;  // ms deadline of the next car
    int isParkOver = 0;
    float rainbowA = 0;
    float dRainbowA = 0;
    int showFire = 0;
    std::shared_ptr<TProfileStage> overStage;
    int nextPart = 0;  // ms deadline of the next burst of flames
    std::array<int, 10> _xx{};  // the fire points
    std::array<int, 10> _yy{};
    int byloStageView = 0;
    int lastRoute = 0;  // id of the route handed out last

    int setup() override;
    int draw() override;
    int update() override;

    // The car routes.
    virtual TCarRoutePartPtr CreateRoutePart(int id, int x1, int y1, int x2, int y2, int mx, int my, float speed,
                                             std::vector<int> frames, float startScale, float endScale);
    virtual int setupRoute1();
    virtual int setupRoute2();
    virtual int setupRoute3();
    virtual int setupRoute4();
    virtual int setupRoute5();
    virtual int setupCarsRoutes();

    virtual int _drawBack();
    // Locked districts in greys, on the ground under the cars and clouds.
    virtual int _drawLockedDistricts();
    // Every district's name sign, and a padlock on each locked one, over the
    // clouds, so that nothing drifts over what a player reads.
    virtual int _drawDistrictSigns();
    virtual int _drawStages();
    virtual int _drawPark();
    virtual int _drawRoofs();
    virtual int _drawRainbow();
    virtual int _drawBirds();
    virtual int _drawClouds();
    virtual int _drawCars();
    virtual int _updateFire();
    virtual int stageOver(int index);
    virtual int _updateStages();
    virtual int _updatePark();
    virtual int pickStage(const std::shared_ptr<TProfileStage>& stage);
    virtual int _prepareCars();
    // Every visit's new clouds and birds, then the first cars.
    virtual int prepareSky();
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

    // The cars.
    virtual TCarPtr addNewCar();
    virtual TRoutePtr GetRandomRoute();
    virtual TCarPtr CreateCar(int typ, const TRoutePtr& route);
};

// Created by the entry; lives for the run.
extern TMapa* mapa;
