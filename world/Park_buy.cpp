// Picking an offer opens the buy panel beside its button; a click on the fully
// open buy button pays the price, records the purchase in the profile and lets
// the object fade in (or the rubbish out).
#include <algorithm>

#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "player/ProfileManager.h"
#include "player/Tutorial.h"
#include "player/profile/Profile.h"
#include "world/Park.h"
#include "world/ParkButton.h"
#include "world/ParkObj.h"

namespace {

// Null without a profile manager; callers then skip the cash and park changes.
TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

}  // namespace

// Example: depths 480 and 300 give 180, a positive result, so the depth-480 sprite sorts after.
int SortFunction(const TDrawObj& a, const TDrawObj& b) { return a.position - b.position; }

int TPark::_updatePicked() {
    // Opening clamps at the target. When closing reaches its target, the picked object and button
    // are cleared, which ends their highlight.
    if (pickedPer < dPickedPer) {
        pickedPer = std::min(dPickedPer, pickedPer + 0.05f * delta);
    } else if (pickedPer > dPickedPer) {
        pickedPer -= 0.05f * delta;
        if (pickedPer < dPickedPer) {
            pickedPer = dPickedPer;
            pickedObj = nullptr;
            pickedButton = nullptr;
        }
    }
    overPer = approachValue(overPer, dOverPer, 0.05f, delta);
    // On arrival the target flips between 0 and 1, so overPer swings back and forth as the
    // highlight pulse.
    if (overPer == dOverPer) dOverPer = dOverPer == 0 ? 1.0f : 0.0f;
    isBuyOver = 0;
    // The buy button is live only when the panel is fully open. Its rectangle sits 110 pixels
    // right of and 5 below the picked button's corner.
    if (pickedPer == 1 && pickedButton && mouse &&
        mouse->inRect(static_cast<int>(static_cast<float>(panelikX) + 110 * pickedPer), panelikY + 5,
                      platform::imageWidth(buyImg), platform::imageHeight(buyImg)))
        isBuyOver = 1;
    if (isBuyOver && mouse && mouse->leftPressed) {
        // BuyOk reads overButton, so the picked button is copied there first. The panel then
        // closes and the mouse is cleared.
        overButton = pickedButton;
        BuyOk();
        dPickedPer = 0;
        mouse->clear();
    }
    return 0;
}

int TPark::PickObj(const std::shared_ptr<TParkObj>& o, const std::shared_ptr<TParkButton>& b) {
    if (!o || !b) return 0;
    // While a tutorial tip shows, only the first active button can be picked.
    if (tutorial && tutorial->actTip && activeButtons.first() != b) return 0;
    if (o == pickedObj) {
        dPickedPer = 0;
        pickedObj = nullptr;
        return 0;
    }
    if (b->used) return 0;
    TProfile* p = activeProfile();
    if (!p) return 0;
    // With too little cash, the button's zatrzas is called and no panel opens.
    if (p->allCash < o->cena) {
        b->zatrzas();
        return 0;
    }
    if (o->id == 7) p->byloShowParkInfo = 1;
    pickedObj = o;
    pickedButton = b;
    pickedPer = 0;
    panelikX = static_cast<int>(b->x);
    panelikY = static_cast<int>(b->y);
    dPickedPer = 1;
    return 0;
}

int TPark::BuyOk() {
    std::shared_ptr<TParkButton> b = overButton;
    if (!b || !b->po) return 0;
    std::shared_ptr<TParkObj> o = b->po;
    b->used = 1;
    if (TProfile* p = activeProfile()) p->allCash -= o->cena;
    if (parkLinks.buildingParticles) parkLinks.buildingParticles(*o);
    BuyObject(o);
    b->CheckIfBought();
    b->bought = 1;
    CheckUsage();
    if (o->toClean) globalSnd.playCleaning();
    else globalSnd.playBuilding();
    globalSnd.playMySound("Coin 1", 1);
    return 0;
}

int TPark::BuyObject(const std::shared_ptr<TParkObj>& o) {
    if (!o) return 0;
    TProfile* p = activeProfile();
    if (!p) return 0;
    p->isKupioneRaz = 1;
    // Rubbish is not added to the profile's park; it only fades out, and its update then removes
    // it.
    if (o->toClean) {
        o->dAlpha = 0;
        return 0;
    }
    if (o->removes != 0)
        p->parkItems.forEach([&](const std::shared_ptr<TParkObj>& x) {
            if (x->id == o->removes) x->dAlpha = 0;
        });
    p->parkItems.addLast(o);
    // The new object restarts at alpha 0 so that it fades in.
    o->alpha = 0;
    // Another profile's park may have left the shared object faded out.
    o->dAlpha = 1;
    return 0;
}
