#include "world/Mapa.h"

#include <algorithm>
#include <cmath>

#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/gui/Gui.h"
#include "platform/Input.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "player/profile/ProfileStage.h"
#include "world/StageView.h"
#include "world/WorldDraw.h"

TMapa* mapa = nullptr;

namespace {

TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// The park opens once the first district holds a played level.
bool parkOpen(TProfile& p) {
    const auto first = p.stagesData.first();
    return first && !first->levels.empty();
}

const char* const kPolyFiles[5] = {"data/oldTownPoly.dat", "data/castlePoly.dat", "data/chinaPoly.dat",
                                   "data/museumPoly.dat", "data/cityPoly.dat"};

}  // namespace

int TMapa::setup() {
    Gui = loadGui(bdir + "gfx/gui/mapa/mapa.gui");
    back = platform::loadImage(bdir + "gfx/gui/mapa/back.jpg");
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
    for (int i = 0; i < 5; i++) stagePosition[static_cast<size_t>(i)].loadFromFile(bdir + kPolyFiles[i]);
    return 0;
}

int TMapa::prepare() {
    dFade = 0;
    fade = 1;
    alpha = 1;
    dAlpha = 1;
    TProfile* p = activeProfile();
    if (!p) return 0;
    for (int k = 1; k <= p->stagesData.count(); k++) p->stagesData.at(k)->CountData();
    // A record the unlock appends is visited by the same pass: the count is
    // read again on every step.
    for (int k = 1; k <= p->stagesData.count(); k++) {
        const int id = p->stagesData.at(k)->id;
        if (p->QUEST_PassedStage(id)) p->QUEST_UnlockStage(id + 1);
    }
    // A profile without its first district (an old or damaged file) gets it
    // back, so the map always has a district to offer.
    if (p->stagesData.empty()) p->getProfileStageData_WithCreation(1);
    if (p->QUEST_AbsolutelyLastLevel()) p->goToStageView = 0;
    p->gameType = "MAPA";
    return 0;
}

int TMapa::_updatePark() {
    isParkOver = 0;
    TProfile* p = activeProfile();
    if (p && parkOpen(*p) && mouse && mouse->inRect(365, 250, 280, 180)) isParkOver = 1;
    return 0;
}

int TMapa::stageOver(int index) {
    if (index < 0 || index >= 5 || !mouse) return 0;
    const auto& outline = stagePosition[static_cast<size_t>(index)];
    return pointInPoly(mouse->x, mouse->y, outline.polyX, outline.polyY) && isParkOver == 0 ? 1 : 0;
}

int TMapa::_updateStages() {
    overStage = nullptr;
    if (fade > 0) return 0;
    TProfile* p = activeProfile();
    if (!p) return 0;
    for (int k = 1; k <= p->stagesData.count(); k++) {
        auto record = p->stagesData.at(k);
        // The unlock animation grows the district's stars in over a second.
        if (record->showPer < 1) record->showPer = std::min(1.0f, record->showPer + 0.0166f * delta);
        if (stageOver(record->id - 1)) overStage = record;
    }
    if (overStage && mouse && mouse->leftPressed && Gui && Gui->_over.empty()) pickStage(overStage);
    return 0;
}

int TMapa::update() {
    _updateSystem(0);
    _updateFade();
    _updatePark();
    _updateAlpha();
    _updateGui();
    _updateStages();
    TProfile* p = activeProfile();
    if (Gui) {
        if (auto park = Gui->getItem("park")) {
            const int open = p && parkOpen(*p) ? 1 : 0;
            park->setState(open, open);
        }
    }
    if (platform::keyHit('F')) showFire = 1 - showFire;
    return 0;
}

int TMapa::_drawBack() {
    resetDrawState();
    platform::drawImage(back, 0, 0);
    const int w = platform::imageWidth(podklad), h = platform::imageHeight(podklad);
    platform::drawImage(podklad, static_cast<float>(1024 - w), static_cast<float>(768 - h));
    platform::setScale(-1, 1);
    platform::drawImage(podklad, static_cast<float>(w), static_cast<float>(768 - h));
    platform::setScale(1, 1);
    return 0;
}

int TMapa::_drawPark() {
    resetDrawState();
    TProfile* p = activeProfile();
    const size_t index = p && p->GetHouseImageNumber() ? 1 : 0;
    platform::drawImage(isParkOver ? parkOver[index] : parkNormal[index], 500, 347);
    return 0;
}

int TMapa::_drawRoofs() {
    resetDrawState();
    platform::drawImage(roofs, 0, 180);
    return 0;
}

int TMapa::_drawRainbow() {
    resetDrawState();
    platform::setAlpha(rainbowA);
    platform::drawImage(tecza, 672, 48);
    platform::setBlend(platform::Blend::Light);
    platform::setAlpha(rainbowA * 0.3f);
    platform::drawImage(tecza, 672, 48);
    resetDrawState();
    return 0;
}

int drawProfileStage(TProfileStage& stage, const platform::ImagePtr& star, const platform::FontPtr& font) {
    if (!stage.stage) return 0;
    const float x = static_cast<float>(stage.stage->posX), y = static_cast<float>(stage.stage->posY);
    const float show = std::clamp(stage.showPer, 0.0f, 1.0f);
    // Three slots: lit by the share of stars won, grown in by the unlock show.
    const int lit = static_cast<int>(stage.starPer * 3 + 0.001f);
    for (int i = 0; i < 3; i++) {
        platform::setBlend(platform::Blend::Alpha);
        platform::setScale(show * 0.8f, show * 0.8f);
        if (i < lit) platform::setColor(255, 255, 255);
        else platform::setColor(90, 90, 110);
        platform::setAlpha(i < lit ? show : show * 0.8f);
        platform::drawImage(star, x + static_cast<float>((i - 1) * 70) * 0.6f, y - 50 + (i == 1 ? -10.0f : 0.0f));
    }
    platform::setScale(1, 1);
    const int count = stage.additionalUnlocked && stage.stage ? static_cast<int>(stage.stage->levels.size())
                                                               : stage.stage->ile;
    const std::string text = std::to_string(stage.stars) + "/" + std::to_string(3 * count);
    platform::setFont(font);
    const float tx = x - static_cast<float>(platform::textWidth(text) / 2);
    platform::setColor(40, 24, 10);
    platform::setAlpha(show * 0.6f);
    platform::drawText(text, tx + 2, y - 12);
    platform::setColor(255, 236, 150);
    platform::setAlpha(show);
    platform::drawText(text, tx, y - 14);
    return 0;
}

int TMapa::_drawStages() {
    TProfile* p = activeProfile();
    if (p) {
        for (int k = 1; k <= p->stagesData.count(); k++) drawProfileStage(*p->stagesData.at(k), star, starFont);
    }
    resetDrawState();
    return 0;
}

int TMapa::draw() {
    _drawBack();
    _drawPark();
    _drawRoofs();
    _drawRainbow();
    _drawStages();
    _drawGui();
    _drawFade();
    return 0;
}

int TMapa::pickStage(const std::shared_ptr<TProfileStage>& stage) {
    byloStageView = 1;
    if (!stageView || !stage) return 0;
    if (stageView->mainLoop(stage)) {
        dFade = 1;
        if (TProfile* p = activeProfile()) p->QUEST_loadActLevel();
        wynik = "MAIN-GAME";
    }
    return 0;
}

int TMapa::reopenStageView() {
    TProfile* p = activeProfile();
    if (byloStageView || !p || !p->goToStageView) return 0;
    byloStageView = 1;
    // Without a record of the current stage there is no window to reopen.
    auto record = p->getProfileStageData(p->nrStageu);
    if (!record || !stageView) return 0;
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
        if ((Gui && Gui->clickedItem("park")) || (mouse && mouse->leftPressed && isParkOver)) goPark();
    } while (!(fade == 1 && dFade == 1));
    return wynik;
}
