/*
 * Runs the park screen. setup loads its pictures, sound, fonts and object catalogue, and mainloop
 * plays one visit. prepare resets fades and particles, shows the held objects and offers the
 * current phase's buttons. Then each frame clears, updates, draws, presents, and only then checks
 * the exit buttons, until a requested fade-out has finished. The result string in wynik is acted
 * on by _leave and then returned. Clouds, walkers, mini-dialogs and the tutorial come in through
 * the parkLinks hooks, and most per-frame state lives in the active profile: held objects, cash,
 * phase, level and stage.
 */
#include "world/Park.h"

#include <cmath>

#include "framework/DeltaTime.h"
#include "framework/Ending.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/Options.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/RCMFile.h"
#include "framework/data/ShippedFiles.h"
#include "framework/gui/Gui.h"
#include "platform/Input.h"
#include "play/MainGame.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/ParkButton.h"
#include "world/ParkObj.h"
#include "world/WorldDraw.h"

TPark* park = nullptr;
// Filled in by other parts of the game. Each hook goes through run, so one left empty is skipped.
TParkLinks parkLinks;

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// Calls a hook only when it holds a target, so an unset link costs nothing and never throws.
void run(const std::function<void()>& link) {
    if (link) link();
}

}  // namespace

// ------------------------------------------------------------------- set-up ----

int TPark::setup() {
    _setupGFX();
    run(parkLinks.setupClouds);
    _setupObjects();
    run(parkLinks.setupCharAnims);
    parkAmbient = platform::loadSound(bdir + "sfx/soundfx/ambient1.ogg", false);
    id = "PARK";
    return 0;
}

int TPark::_setupGFX() {
    back = platform::loadImage(bdir + "gfx/gui/park/back.png");
    sky = platform::loadImage(bdir + "gfx/gui/park/sky.jpg");
    Gui = loadGui(bdir + "gfx/gui/park/park.gui");
    panelUp = platform::loadImage(bdir + "gfx/gui/park/panelUp.png");
    panelDown = platform::loadImage(bdir + "gfx/gui/park/panelDown.png");
    leaves = platform::loadImage(bdir + "gfx/gui/park/leaves.png");
    leaves2 = platform::loadImage(bdir + "gfx/gui/park/podprzycisk.png");
    firstPlan = platform::loadImage(bdir + "gfx/gui/park/first.png");
    panelik = platform::loadImage(bdir + "gfx/gui/park/panelik.png");
    buyImg = platform::loadImage(bdir + "gfx/gui/park/buyButton.png");
    priceFont = FMLoadImageFont(bdir + "gfx/fonts/zavur.ttf", 20);
    used = platform::loadImage(bdir + "gfx/gui/park/used.png");
    platform::midHandle(used);
    for (int i = 0; i < 3; i++)
        TParkButton::cashImg[static_cast<size_t>(i)] =
            platform::loadImage(bdir + "gfx/gui/park/cash" + std::to_string(i) + ".png");
    auto& c = TParkButton::cashImg;
    // Price bar anchors: the left end's handle sits at its right edge, so drawn at bx it ends
    // exactly at bx. The middle and right pieces start at their own left edges. The y handles of
    // 2, 2 and -3 line the three pieces up vertically.
    platform::setHandle(c[0], static_cast<float>(platform::imageWidth(c[0])), 2);
    platform::setHandle(c[1], 0, 2);
    platform::setHandle(c[2], 0, -3);
    return 0;
}

int TPark::_setupObjects() {
    auto f = loadShippedRCMFile(bdir + "data/parkObjects.dat", "objects::i");
    return readParkObjects(*f, bdir);
}

// -------------------------------------------------------------------- entry ----

int TPark::_showHeldObjects() {
    TProfile* p = activeProfile();
    if (!p) return 0;
    // A snapshot, so both loops walk the same held set. An object is hidden when another held
    // object's removes equals its id; removes 0 means it replaces nothing. Example: held ids 7 and
    // 12 where 12 removes 7, so 7 gets alpha 0 and 12 gets 1.
    const auto held = p->parkItems.toVector();
    for (const auto& o : held) {
        bool replaced = false;
        for (const auto& other : held)
            if (other != o && other->removes != 0 && other->removes == o->id) replaced = true;
        // Set outright, with no fade, so the park appears already built as the screen fades in.
        o->alpha = o->dAlpha = replaced ? 0.0f : 1.0f;
    }
    return 0;
}

int TPark::_prepareSelf() {
    // fade 1 with target 0 makes the screen start covered and uncover itself. wynik starts as the
    // map, the result unless an exit changes it.
    dFade = 0;
    fade = 1;
    alpha = dAlpha = 1;
    wynik = "MAPA";
    clearParticles();
    butPanelA = dButPanelA = 0;
    clearParticles(smokeParts);
    if (TProfile* p = activeProfile()) p->gameType = "PARK";
    return 0;
}

int TPark::prepare() {
    // The cast and the phase just ended are reset for each visit, before the hooks below rebuild
    // them.
    charsList.clear();
    justEndedEtap = -1;
    _prepareSelf();
    _showHeldObjects();
    _prepareAvailableButtons();
    run(parkLinks.prepareChars);
    globalSnd.playMyMusic("park");
    ending();
    // The ambient loop plays only when the sound volume is non-zero and the file loaded. Its
    // volume is soundVol * (1 - fade), so it is silent at entry (fade 1) and rises as the screen
    // uncovers. The global sound keeps a pointer to this channel.
    if (options && options->soundVol != 0 && parkAmbient) {
        parkChannel = platform::cueSound(parkAmbient);
        platform::setChannelVolume(parkChannel, options->soundVol * (1 - fade));
        platform::resumeChannel(parkChannel);
        globalSnd.ambientChannel = &parkChannel;
    }
    return 0;
}

int TPark::CanMoveOn() {
    TProfile* p = activeProfile();
    return p && p->isKupioneRaz ? 1 : 0;
}

// Building is finished before the fade-out starts. A spec-1 mini-dialog reaches this same path
// when it ends.
int TPark::goPlay() {
    FinishBuilding();
    dFade = 1;
    wynik = "CHECK_WHERE_TO_GO_FROM_PARK";
    return 0;
}

// Called after the frame is presented, so a click changes dFade only from the next frame on. Both
// exits are ignored until CanMoveOn.
int TPark::_updateExits() {
    if (CanMoveOn()) {
        if (Gui && Gui->clickedItem("PLAY")) goPlay();
        if (Gui && Gui->clickedItem("MAP")) {
            FinishBuilding();
            dFade = 1;
            wynik = "MAPA";
        }
    }
    // In cheats mode C adds 50000 cash. Space buys a catalogue object the profile does not hold,
    // through the same BuyObject as a normal purchase.
    if (cheatsMode) {
        TProfile* p = activeProfile();
        if (platform::keyHit('C') && p) p->allCash += 50000;
        if (platform::keyHit(' ') && p) {
            std::shared_ptr<TParkObj> free;
            parkObjects.forEach([&](const std::shared_ptr<TParkObj>& o) {
                if (!p->parkItems.contains(o)) free = o;
                return !free;
            });
            if (free) BuyObject(free);
        }
    }
    return 0;
}

// Drops any open buy panel, stops the ambient loop and settles any buttons still in flight. Only
// when the visit ends at the map does the profile check for newly unlocked extras.
int TPark::_leave() {
    pickedObj = nullptr;
    pickedButton = nullptr;
    pickedPer = dPickedPer = 0;
    if (parkChannel && platform::channelPlaying(parkChannel)) platform::stopChannel(parkChannel);
    FinishFlyingButtons();
    clearParticles();
    run(parkLinks.killTutorial);
    if (wynik == "MAPA")
        if (TProfile* p = activeProfile()) p->QUEST_CheckUnlockingAnyAdditionals();
    return 0;
}

std::string TPark::mainloop() {
    prepare();
    _prepareDelta();
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        _updateExits();
    } while (!(fade == 1 && dFade == 1));
    _leave();
    return wynik;
}

// ------------------------------------------------------------------- update ----

int TPark::update() {
    _updateSystem(0);
    // Mini-dialog and tutorial run before the park's own updates, so a dialog that ends this frame
    // can call goPlay before the fade is stepped.
    run(parkLinks.updateMiniStory);
    run(parkLinks.updateTutorial);
    _updateAlpha();
    _updateFade();
    _updateParticles();
    _updateGui();
    _updateObjects();
    _updatePicked();
    _updateActiveButtons();
    _updateButtonsPanel();
    // The ambient volume follows the fade each frame. For example, fade 0.25 and soundVol 0.8 give
    // 0.6.
    if (parkChannel && platform::channelPlaying(parkChannel) && options)
        platform::setChannelVolume(parkChannel, (1 - fade) * options->soundVol);
    return 0;
}

int TPark::_updateObjects() {
    TProfile* p = activeProfile();
    if (!p) return 0;
    // An object may leave the list while it is visited; the walk goes on with the next.
    p->parkItems.forEach([](const std::shared_ptr<TParkObj>& o) { o->update(); });
    return 0;
}

int TPark::_updateActiveButtons() {
    // Counted before any button removes itself during this frame's update. _updateButtonsPanel
    // then keeps the lower panel up through the frame in which the last offer leaves.
    lastButtonsCount = activeButtons.count();
    TProfile* p = activeProfile();
    if (activeButtons.empty()) {
        // With no offers on screen, the phase counter rises by one, at most to 9, and the offers
        // are rebuilt for the new value.
        if (p && p->parkEtap < 9) {
            p->parkEtap++;
            _prepareAvailableButtons();
        }
        return 0;
    }
    overButton = nullptr;
    activeButtons.forEach([&](const std::shared_ptr<TParkButton>& b) {
        if (b->update()) overButton = b;
    });
    // A click picks only the button last reported under the pointer, and only when it is not
    // bought.
    if (mouse && mouse->leftPressed && overButton && overButton->bought == 0) {
        PickObj(overButton->po, overButton);
        globalSnd.playMySound("buildClick", 1);
    }
    return 0;
}

int TPark::_updateButtonsPanel() {
    // The panel target is 1 while any offer is listed or was listed at the start of this frame.
    // approachValue then moves the shown value by 0.025 * delta.
    dButPanelA = (!activeButtons.empty() || lastButtonsCount != 0) ? 1.0f : 0.0f;
    butPanelA = approachValue(butPanelA, dButPanelA, 0.025f, delta);
    return 0;
}

// --------------------------------------------------------------------- draw ----

int TPark::draw() {
    // Layers run back to front: sky and ground, objects, characters, smoke and other particles,
    // panel and offers, then the mini-dialog, the GUI, the tutorial and the fade on top.
    _drawBack();
    _drawObjects();
    run(parkLinks.drawCharacters);
    _drawParticles(smokeParts);
    _drawParticles();
    _drawPanel();
    _drawButtons();
    run(parkLinks.drawMiniStory);
    _drawGui();
    run(parkLinks.drawTutorial);
    _drawFade();
    return 0;
}

int TPark::_drawBack() {
    resetDrawState();
    platform::drawImage(sky, 0, 0);
    run(parkLinks.drawClouds);
    resetDrawState();
    platform::drawImage(back, 0, static_cast<float>(768 - platform::imageHeight(back)));
    return 0;
}

int TPark::_drawObjects() {
    drawObjects.clear();
    // The held objects' draw calls come first. The depth list is then sorted with SortFunction,
    // a's position minus b's, so lower positions are drawn first.
    if (TProfile* p = activeProfile()) p->parkItems.forEach([](const std::shared_ptr<TParkObj>& o) { o->draw(); });
    drawObjects.sort([](const std::shared_ptr<TDrawObj>& a, const std::shared_ptr<TDrawObj>& b) {
        return SortFunction(*a, *b) < 0;
    });
    drawObjects.forEach([](const std::shared_ptr<TDrawObj>& d) { d->draw(); });
    const bool dialog = parkLinks.miniStoryActive && parkLinks.miniStoryActive();
    // The hover outline shows only when nothing is picked, the offer is not rubbish (toClean 0)
    // and no mini-dialog runs.
    if (overButton && !pickedObj && overButton->po && overButton->po->toClean == 0 && !dialog) overButton->po->drawOver();
    platform::setAlpha(1);
    // The foreground picture is anchored to the bottom-right corner of the 1024 x 768 screen.
    platform::drawImage(firstPlan, static_cast<float>(1024 - platform::imageWidth(firstPlan)),
                        static_cast<float>(768 - platform::imageHeight(firstPlan)));
    return 0;
}

int TPark::_drawMyText(const std::string& text, int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.5f * alpha);
    // Five dark copies at half alpha, offset by up to two pixels, give the light yellow text an
    // outline and a shadow.
    const float off[5][2] = {{2, 2}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const auto& o : off) platform::drawText(text, fx + o[0], fy + o[1]);
    platform::setColor(254, 241, 174);
    platform::setAlpha(alpha);
    platform::drawText(text, fx, fy);
    return 0;
}

int TPark::_drawPanel() {
    resetDrawState();
    platform::drawImage(panelUp, static_cast<float>(512 - platform::imageWidth(panelUp) / 2), 0);
    const float h = static_cast<float>(platform::imageHeight(panelDown));
    // The y offset is sin(90 * (1 - butPanelA)) * h. At butPanelA 1 the panel sits fully shown at
    // 768 - h, and at 0 it sits just below the screen. At 0.5 about 71 percent of it is hidden.
    platform::drawImage(panelDown, static_cast<float>(512 - platform::imageWidth(panelDown) / 2),
                        768 - h + std::sin(90.0f * (1 - butPanelA) * kDeg) * h);
    platform::drawImage(leaves, static_cast<float>(1024 - platform::imageWidth(leaves)),
                        static_cast<float>(768 - platform::imageHeight(leaves) - 15));
    platform::drawImage(leaves2, -5, static_cast<float>(768 - platform::imageHeight(leaves) + 5));
    platform::setAlpha(alpha);
    platform::setColor(255, 255, 255);
    TProfile* p = activeProfile();
    // Level, cash and score use the main game's number images and text.
    if (mainGame && p) {
        platform::drawImage(mainGame->levelImg, 190, 14);
        mainGame->drawImgText(std::to_string(p->nrLevelu), 200 + platform::imageWidth(mainGame->levelImg), 15, 0);
        mainGame->drawImgText(std::to_string(p->allCash), 390, 15, 1);
        platform::drawImage(mainGame->scoreimg, 570, 14);
        mainGame->drawImgText(std::to_string(p->score), 580 + platform::imageWidth(mainGame->scoreimg), 15, 0);
    }
    resetDrawState();
    return 0;
}

int TPark::_drawButtons() {
    activeButtons.forEach([](const std::shared_ptr<TParkButton>& b) { b->draw(); });
    if (pickedPer != 0) _drawBuyPanel();
    return 0;
}

int TPark::_drawBuyPanel() {
    resetDrawState();
    const float w = static_cast<float>(platform::imageWidth(panelik));
    const float h = static_cast<float>(platform::imageHeight(panelik));
    const float p = pickedPer;
    // The panel unrolls from its right part. For example, with w 200 and p 0.5, source x 100, 100
    // wide, is drawn 100 wide at panelikX + 45. The buy button slides 110 * p to the right with
    // it.
    const float srcX = static_cast<float>(static_cast<int>(w - w * p));
    const float srcW = static_cast<float>(static_cast<int>(w * p));
    platform::drawImageStretched(panelik, static_cast<float>(panelikX + 45), static_cast<float>(panelikY + 1), w * p, h,
                                 srcX, 0, srcW, h);
    const float bx = static_cast<float>(panelikX) + 110 * p, by = static_cast<float>(panelikY + 5);
    platform::drawImage(buyImg, bx, by);
    if (isBuyOver) {
        // Light blend at alpha 0.25 brightens the button while the pointer is over it.
        platform::setBlend(platform::Blend::Light);
        platform::setAlpha(0.25f);
        platform::drawImage(buyImg, bx, by);
        platform::setBlend(platform::Blend::Alpha);
        platform::setAlpha(1);
    }
    // The picked offer is drawn again so it stays above the panel.
    if (pickedButton) pickedButton->draw();
    return 0;
}
