// The park: the screen between levels on which the player spends the cash won
// in levels to clean up and rebuild the town's park. It is built in nine
// phases (0 to 8), each offering four objects on buttons along the lower
// panel; buying an offer charges its price and fades the object in, or a piece
// of rubbish out; once a phase's four offers are used the next phase follows.
// PLAY and MAP answer only after the profile's first purchase in the park.
//
// Park.cpp: set-up, entry, frame loop, update and draw; Park_buy.cpp: picking
// and buying; Park_phases.cpp: the building phases.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/Ekran.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/List.h"

class TParkObj;
class TParkButton;
class TDrawObj;
class TParticle;
class TChar;

// What the park runs that other parts of the game build: its walkers and
// birds, clouds, object effects and the mini-dialogs and awards that follow the
// ends of fades, and the tutorial. An empty link does nothing.
struct TParkLinks {
    std::function<void()> setupClouds;
    std::function<void()> drawClouds;
    std::function<void()> setupCharAnims;
    std::function<void()> prepareChars;       // the cast of the current phase, on entry
    std::function<void(int etap)> phaseWalkers;  // walkers that join when a phase is finished
    std::function<void()> drawCharacters;
    std::function<void()> updateMiniStory;
    std::function<void()> drawMiniStory;
    std::function<int()> miniStoryActive;
    std::function<void()> updateTutorial;
    std::function<void()> drawTutorial;
    std::function<void()> killTutorial;
    std::function<void(TParkObj&)> objectEffects;      // smoke and sparkles by id, every frame
    std::function<void(TParkObj&)> buildingParticles;  // white puffs over the sprites
    std::function<void(TParkObj&)> fadeInEnded;
    std::function<void(TParkObj&)> fadeOutEnded;
    std::function<void()> rubbishRemoved;
};
extern TParkLinks parkLinks;

class TPark : public TEkran {
public:
    std::shared_ptr<platform::TList<TParticle>> smokeParts = std::make_shared<platform::TList<TParticle>>();
    platform::TList<TParkButton> activeButtons;  // offers of the current phase, in creation order
    platform::TList<TChar> charsList;
    int dogTime = 0;
    float overPer = 0;   // highlight pulse
    float dOverPer = 0;
    platform::ImagePtr sky, back, panelUp, panelDown, firstPlan, leaves, leaves2, panelik, buyImg, used;
    platform::SoundPtr parkAmbient;
    platform::Channel parkChannel = 0;
    std::shared_ptr<TParkObj> pickedObj;       // the object whose buy panel is open or closing
    std::shared_ptr<TParkButton> pickedButton;
    float pickedPer = 0;   // how far the buy panel is open
    float dPickedPer = 0;
    platform::FontPtr priceFont;
    float butPanelA = 0;   // how far the lower panel is shown
    float dButPanelA = 0;
    platform::TList<TDrawObj> drawObjects;
    int panelikX = 0;
    int panelikY = 0;
    int isBuyOver = 0;
    std::shared_ptr<TParkButton> overButton;
    int lastButtonsCount = 0;
    int justEndedEtap = -1;

    int setup() override;
    int draw() override;
    int update() override;

    virtual int _setupGFX();
    virtual int _setupObjects();
    virtual int _drawBack();
    virtual int _drawObjects();
    virtual int _drawMyText(const std::string& text, int x, int y);
    virtual int _drawPanel();
    virtual int _drawBuyPanel();
    virtual int _drawButtons();
    virtual int _updateActiveButtons();
    virtual int _updateObjects();
    virtual int _updateButtonsPanel();
    virtual int _updatePicked();
    // Every held object shown again on entry, except those another held
    // object replaces: the fades live on the shared catalogue objects, so
    // another profile's visit must not leave this park's objects hidden.
    virtual int _showHeldObjects();
    virtual int _prepareSelf();
    virtual int prepare();
    virtual std::string mainloop();
    // One frame's exit widgets and debug keys; run after the frame is presented.
    virtual int _updateExits();
    virtual int _leave();
    virtual int goPlay();
    virtual int CanMoveOn();

    // Building phases (Park_phases.cpp).
    virtual int FinishedEtap(int etap, int id);
    virtual int CheckUsage();
    virtual int HideAllButtons();
    virtual int _prepareEtap(int etap);
    virtual int _prepareAvailableButtons();
    virtual int CheckFlyingButtons();
    virtual int FinishBuilding();
    virtual int FinishFlyingButtons();

    // Picking and buying (Park_buy.cpp).
    virtual int PickObj(const std::shared_ptr<TParkObj>& o, const std::shared_ptr<TParkButton>& b);
    virtual int BuyOk();
    virtual int BuyObject(const std::shared_ptr<TParkObj>& o);
};

// Depth order of draw items: a's position - b's.
int SortFunction(const TDrawObj& a, const TDrawObj& b);

// The offers of each phase, left to right, and the ids whose end of fade
// counts as finishing it.
constexpr int kParkPhases = 9;
extern const int kPhaseOffers[kParkPhases][4];
extern const int kOfferX[4];
extern const int kOfferDelay[4];

// Created by the entry; lives for the run.
extern TPark* park;
