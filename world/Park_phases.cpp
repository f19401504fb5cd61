// The park's nine building phases: the offers of each, finishing a phase when
// all its offers are used, skipping phases that are done already (which is how
// the park finds its phase again after a start, the phase not being stored),
// and the clean-up when the player leaves.
#include "platform/App.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/Park.h"
#include "world/ParkButton.h"
#include "world/ParkObj.h"

const int kPhaseOffers[kParkPhases][4] = {
    {7, 6, 8, 12},   {9, 10, 14, 13}, {16, 15, 26, 22}, {19, 20, 23, 27}, {24, 25, 21, 32},
    {29, 28, 31, 30}, {42, 41, 43, 33}, {44, 37, 38, 34}, {36, 39, 40, 35},
};
const int kOfferX[4] = {320, 425, 530, 635};
const int kOfferDelay[4] = {500, 700, 900, 1100};

namespace {

// Object 7, phase 0's first offer, starts a dialog of its own, so it does not
// count as finishing its phase.
const int kFinishing[kParkPhases][4] = {
    {6, 8, 12, 0},    {9, 10, 13, 14}, {15, 16, 22, 26}, {19, 20, 23, 27}, {21, 24, 25, 32},
    {28, 29, 30, 31}, {33, 41, 42, 43}, {34, 37, 38, 44}, {35, 36, 39, 40},
};

TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

}  // namespace

int TPark::FinishedEtap(int etap, int objId) {
    if (etap < 0 || etap >= kParkPhases || etap != justEndedEtap || objId == 0) return 0;
    for (int id : kFinishing[etap])
        if (id == objId) return 1;
    return 0;
}

int TPark::_prepareEtap(int etap) {
    if (etap < 0 || etap >= kParkPhases) return 0;
    for (int c = 0; c < 4; c++) {
        auto o = getParkObject(kPhaseOffers[etap][c]);
        if (!o || !o->button) continue;
        activeButtons.addLast(CreateParkButton(o->button, kOfferX[c], o, kOfferDelay[c]));
    }
    return 0;
}

int TPark::_prepareAvailableButtons() {
    activeButtons.clear();
    TProfile* p = activeProfile();
    if (p && p->parkEtap >= 0 && p->parkEtap < kParkPhases) _prepareEtap(p->parkEtap);
    CheckFlyingButtons();
    return 0;
}

int TPark::CheckFlyingButtons() {
    // A loop rather than the call back into _prepareAvailableButtons: it skips
    // every consecutive phase that is done, as that recursion would.
    for (;;) {
        TProfile* p = activeProfile();
        if (!p || p->parkEtap >= 9) return 0;
        bool done = true;
        activeButtons.forEach([&](const std::shared_ptr<TParkButton>& b) {
            if (!b->used) done = false;
        });
        if (!done) return 0;
        if (p->parkEtap == 8) {
            activeButtons.clear();
            return 0;
        }
        p->parkEtap++;
        activeButtons.clear();
        _prepareEtap(p->parkEtap);
    }
}

int TPark::CheckUsage() {
    bool all = true;
    activeButtons.forEach([&](const std::shared_ptr<TParkButton>& b) {
        if (!b->used) all = false;
    });
    if (!all) return 0;
    TProfile* p = activeProfile();
    justEndedEtap = p ? p->parkEtap : -1;
    if (parkLinks.phaseWalkers) parkLinks.phaseWalkers(justEndedEtap);
    HideAllButtons();
    return 0;
}

int TPark::HideAllButtons() {
    int k = 0;
    const int now = platform::millisecs();
    activeButtons.forEach([&](const std::shared_ptr<TParkButton>& b) {
        b->time = now + 200 + 200 * k;
        b->Hide();
        k++;
    });
    return 0;
}

int TPark::FinishBuilding() {
    TProfile* p = activeProfile();
    if (!p) return 0;
    // Rubbish at 0 leaves the list during its own update; the walk goes on.
    p->parkItems.forEach([](const std::shared_ptr<TParkObj>& o) {
        o->alpha = o->dAlpha;
        o->update();
    });
    return 0;
}

int TPark::FinishFlyingButtons() {
    for (const auto& b : activeButtons.toVector())
        if (b->dp == 0) activeButtons.remove(b);
    TProfile* p = activeProfile();
    if (activeButtons.empty() && p && p->parkEtap < 9) {
        p->parkEtap++;
        _prepareAvailableButtons();
    }
    return 0;
}
