/*
 * Loads, runs and draws the world map screen. setup loads images, district outlines and cloud and
 * car pictures once; mainloop then calls prepare on each visit and repeats update, draw, flip and
 * reopenStageView until the fade is back at 1 with target 1. update handles input, the fade, park
 * hover, the GUI, district hover and clicks, and the flames; draw paints the layers from back to
 * front. The members isParkOver, overStage, fade, dFade and wynik carry state between these steps,
 * and wynik names the next screen.
 */
#include "world/Mapa.h"

#include <algorithm>
#include <cmath>

#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/ShippedFiles.h"
#include "framework/gui/Gui.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "player/profile/ProfileStage.h"
#include "world/StageView.h"
#include "world/WorldDraw.h"

TMapa* mapa = nullptr;

namespace {

// Null when there is no profile manager or no loaded profile, and every caller checks for that.
TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// The park opens once the first district holds a played level.
bool parkOpen(TProfile& p) {
    // The park stays shut until the first stage record has at least one level entry.
    const auto first = p.stagesData.first();
    return first && !first->levels.empty();
}

// Entry i is the outline of stage i + 1, and setup reads it into stagePosition[i].
const char* const kPolyFiles[5] = {"data/oldTownPoly.dat", "data/castlePoly.dat", "data/chinaPoly.dat",
                                   "data/museumPoly.dat", "data/cityPoly.dat"};

// Where the flames rise; the fourth and the ninth point are the same place,
// which burns twice as thickly.
constexpr std::array<int, 10> kFireX{791, 839, 939, 933, 884, 992, 852, 863, 933, 783};
constexpr std::array<int, 10> kFireY{101, 133, 159, 89, 95, 140, 70, 116, 89, 94};

}  // namespace

int TMapa::setup() {
    Gui = loadGui(bdir + "gfx/gui/mapa/mapa.gui");
    back = loadShippedImage(bdir + "gfx/gui/mapa/back.jpg");
    podklad = platform::loadImage(bdir + "gfx/gui/mapa/podprzycisk.png");
    parkNormal[0] = platform::loadImage(bdir + "gfx/gui/mapa/parkOld0.png");
    parkNormal[1] = platform::loadImage(bdir + "gfx/gui/mapa/parkNew0.png");
    parkOver[0] = platform::loadImage(bdir + "gfx/gui/mapa/parkOld1.png");
    parkOver[1] = platform::loadImage(bdir + "gfx/gui/mapa/parkNew1.png");
    roofs = platform::loadImage(bdir + "gfx/gui/mapa/roofs.png");
    tecza = platform::loadImage(bdir + "gfx/gui/mapa/rainbow.png");
    for (auto& img : parkNormal) platform::midHandle(img);
    for (auto& img : parkOver) platform::midHandle(img);
    star = platform::loadImage(bdir + "gfx/gui/mapa/star.png");
    platform::midHandle(star);
    starFont = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 42);
    // The stage records draw their own stars with these.
    TProfileStage::star = star;
    TProfileStage::starFont = starFont;
    // The outlines are later used both for hover tests in stageOver and for bounding boxes when
    // drawing districts.
    for (int i = 0; i < 5; i++) stagePosition[static_cast<size_t>(i)].loadFromFile(bdir + kPolyFiles[i]);
    for (size_t i = 0; i < 5; i++) {
        const std::string n = std::to_string(i + 1);
        districtSign[i] = platform::loadImage(bdir + "gfx/gui/mapa/sign" + n + ".png");
        platform::midHandle(districtSign[i]);
        districtLocked[i] = platform::loadImage(bdir + "gfx/gui/mapa/locked" + n + ".png");
    }
    padlock = platform::loadImage(bdir + "gfx/gui/mapa/lock.png");
    platform::midHandle(padlock);
    for (int i = 0; i < 5; i++) {
        auto& cloud = TMapCloud::image[static_cast<size_t>(i)];
        cloud = platform::loadImage(bdir + "gfx/gui/mapa/cloud" + std::to_string(i) + ".png");
        platform::midHandle(cloud);
    }
    // The car frames are indexed [type][heading] and load filtered and mipmapped; route parts
    // carry a start and an end scale.
    for (int k = 0; k < TCar::kTypes; k++) {
        for (int f = 0; f < TCar::kHeadings; f++) {
            auto& car = TCar::img[static_cast<size_t>(k)][static_cast<size_t>(f)];
            car = platform::loadImage(bdir + "gfx/gui/mapa/cars/" + std::to_string(k) + "_" + std::to_string(f) +
                                          ".png",
                                      platform::IMG_FILTERED | platform::IMG_MIPMAPPED);
            platform::midHandle(car);
        }
    }
    // The routes must exist before any car is handed one, so the car list is emptied after they
    // are built.
    setupCarsRoutes();
    carsList.clear();
    // These copies are the points that _updateFire reads.
    _xx = kFireX;
    _yy = kFireY;
    return 0;
}

int TMapa::prepare() {
    // A visit starts fully covered with a target of 0. mainloop only stops when fade is 1 and
    // dFade is 1, so dFade must be 0 here or the first pass would end the visit.
    dFade = 0;
    fade = 1;
    alpha = 1;
    dAlpha = 1;
    TProfile* p = activeProfile();
    // Without a profile only the sky is built, so the map still animates.
    if (!p) {
        prepareSky();
        return 0;
    }
    // Every stage recounts its data before the unlock pass runs.
    for (int k = 1; k <= p->stagesData.count(); k++) p->stagesData.at(k)->CountData();
    // A record the unlock appends is visited by the same pass: the count is
    // read again on every step.
    for (int k = 1; k <= p->stagesData.count(); k++) {
        const int id = p->stagesData.at(k)->id;
        // Example: records 1 and 2 are both passed. Step 1 unlocks 2, which already exists; step 2
        // unlocks 3, the count grows to 3, and step 3 then tests stage 3 as well.
        if (p->QUEST_PassedStage(id)) p->QUEST_UnlockStage(id + 1);
    }
    // A profile without its first district (an old or damaged file) gets it
    // back, so the map always has a district to offer.
    if (p->stagesData.empty()) p->getProfileStageData_WithCreation(1);
    // Clearing goToStageView keeps reopenStageView from reopening a district window.
    if (p->QUEST_AbsolutelyLastLevel()) p->goToStageView = 0;
    p->gameType = "MAPA";
    prepareSky();
    return 0;
}

int TMapa::prepareSky() {
    myClouds.clear();
    // The two sweeping clouds start at arc angles 65 and 80, and drawRotated ignores their y. The
    // drifting clouds, pictures 2 and 4, start at x 150 and 505.
    myClouds.addLast(CreateMapCloud(0, 65, 140));
    myClouds.addLast(CreateMapCloud(1, 80, 176));
    myClouds.addLast(CreateMapCloud(2, 150, 660));
    myClouds.addLast(CreateMapCloud(4, 505, 709));
    // Each height is drawn before its bird, in this order.
    bird1 = CreateBirdChar(0.2f, -1, 0.25f, 30 + platform::Rand(0, 30));
    bird2 = CreateBirdChar(0.25f, 1, 0.3f, 60 + platform::Rand(20, 40));
    bird3 = CreateBirdChar(0.3f, -1, 0.4f, 110 + platform::Rand(20, 30));
    bird4 = CreateBirdChar(0.32f, 1, 0.5f, 150 + platform::Rand(10, 30));
    _prepareCars();
    return 0;
}

int TMapa::_updatePark() {
    isParkOver = 0;
    TProfile* p = activeProfile();
    // Park hover counts only while the park is open and the mouse is inside the 280 by 180 box at
    // (365, 250).
    if (p && parkOpen(*p) && mouse && mouse->inRect(365, 250, 280, 180)) isParkOver = 1;
    return 0;
}

int TMapa::stageOver(int index) {
    if (index < 0 || index >= 5 || !mouse) return 0;
    const auto& outline = stagePosition[static_cast<size_t>(index)];
    // Over the park, no district reports hover, so a click there goes to the park and not to a
    // district under it.
    return pointInPoly(mouse->x, mouse->y, outline.polyX, outline.polyY) && isParkOver == 0 ? 1 : 0;
}

int TMapa::_updateStages() {
    overStage = nullptr;
    // While any fade covers the map, nothing is hovered or picked.
    if (fade > 0) return 0;
    TProfile* p = activeProfile();
    if (!p) return 0;
    for (int k = 1; k <= p->stagesData.count(); k++) {
        auto record = p->stagesData.at(k);
        record->update();
        // When outlines overlap, the last matching record wins. Ids outside 1 to 5 fail the range
        // check in stageOver.
        if (stageOver(record->id - 1)) overStage = record;
    }
    // An empty _over means the click is not on a GUI item, so buttons take precedence over
    // districts.
    if (overStage && mouse && mouse->leftPressed && Gui && Gui->_over.empty()) pickStage(overStage);
    return 0;
}

int TMapa::update() {
    // _updatePark runs before _updateStages so that stageOver reads this frame's isParkOver.
    _updateSystem(0);
    _updateFade();
    _updatePark();
    _updateAlpha();
    _updateParticles();
    _updateGui();
    _updateStages();
    _updateFire();
    TProfile* p = activeProfile();
    if (Gui) {
        if (auto park = Gui->getItem("park")) {
            // The park button is enabled or disabled on every frame to follow the profile's
            // progress.
            const int open = p && parkOpen(*p) ? 1 : 0;
            park->setState(open, open);
        }
    }
    // Subtracting from 1 flips showFire between 0 and 1.
    if (platform::keyHit('F')) showFire = 1 - showFire;
    return 0;
}

int TMapa::_drawBack() {
    resetDrawState();
    platform::drawImage(back, 0, 0);
    const int w = platform::imageWidth(podklad), h = platform::imageHeight(podklad);
    // The cushion picture sits in the bottom-right corner. The mirrored copy is drawn at x = w so
    // that the horizontal flip reaches back to the left edge.
    platform::drawImage(podklad, static_cast<float>(1024 - w), static_cast<float>(768 - h));
    platform::setScale(-1, 1);
    platform::drawImage(podklad, static_cast<float>(w), static_cast<float>(768 - h));
    platform::setScale(1, 1);
    return 0;
}

int TMapa::_drawPark() {
    resetDrawState();
    TProfile* p = activeProfile();
    // A nonzero house image number picks the second park picture.
    const size_t index = p && p->GetHouseImageNumber() ? 1 : 0;
    platform::drawImage(isParkOver ? parkOver[index] : parkNormal[index], 500, 347);
    return 0;
}

int TMapa::_drawRoofs() {
    resetDrawState();
    platform::drawImage(roofs, 0, 180);
    return 0;
}

int TMapa::_drawStages() {
    TProfile* p = activeProfile();
    if (p) {
        for (int k = 1; k <= p->stagesData.count(); k++) p->stagesData.at(k)->draw();
    }
    resetDrawState();
    return 0;
}

int TMapa::draw() {
    // The signs come after the clouds so that they stay readable, and the particles and the fade
    // cover everything.
    _drawBack();
    _drawLockedDistricts();
    _drawCars();
    _drawPark();
    _drawRoofs();
    _drawRainbow();
    _drawBirds();
    _drawClouds();
    _drawDistrictSigns();
    _drawStages();
    _drawGui();
    _drawParticles();
    _drawFade();
    return 0;
}

int TMapa::pickStage(const std::shared_ptr<TProfileStage>& stage) {
    // Set even when no window opens, so reopenStageView stays idle for the rest of the visit.
    byloStageView = 1;
    if (!stageView || !stage) return 0;
    // A true result means a level was chosen, and the map fades out into the game.
    if (stageView->mainLoop(stage)) {
        dFade = 1;
        if (TProfile* p = activeProfile()) p->QUEST_loadActLevel();
        wynik = "MAIN-GAME";
    }
    return 0;
}

int TMapa::reopenStageView() {
    TProfile* p = activeProfile();
    // Runs at most once per visit: mainloop resets byloStageView to 0, and the first call sets it
    // to 1.
    if (byloStageView || !p || !p->goToStageView) return 0;
    byloStageView = 1;
    // Without a record of the current stage there is no window to reopen.
    auto record = p->getProfileStageData(p->nrStageu);
    if (!record || !stageView) return 0;
    // The map is held fully covered while the district window runs over it.
    fade = 1;
    dFade = 0;
    stageView->toFade = 1;
    if (stageView->mainLoop(record)) {
        dFade = 1;
        p->QUEST_loadActLevel();
        wynik = "MAIN-GAME";
    }
    return 0;
}

std::string TMapa::mainloop() {
    // prepare runs first. wynik defaults to "MAIN-GAME", and only goPark changes it to "PARK".
    prepare();
    byloStageView = 0;
    wynik = "MAIN-GAME";
    _prepareDelta();
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        reopenStageView();
        if (Gui && Gui->clickedItem("play")) goPlay();
        // The park is reached by its GUI button or by a click while the park picture is hovered.
        if ((Gui && Gui->clickedItem("park")) || (mouse && mouse->leftPressed && isParkOver)) goPark();
        if (cheatsMode && platform::keyHit(32)) nextCar = 0;  // a car at once
    } while (!(fade == 1 && dFade == 1));
    return wynik;
}
