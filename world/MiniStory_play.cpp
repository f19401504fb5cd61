// Playing a mini-dialog: starting it, fading its talks in and out, a click
// for the next talk, and the end (which may move the park on).
#include <cmath>

#include "framework/DeltaTime.h"
#include "framework/Ekran.h"
#include "framework/Mouse.h"
#include "framework/data/TextDraw.h"
#include "platform/Input.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/MiniStory.h"
#include "world/Park.h"

namespace {

// Null when there is no profile manager or it holds no profile; the callers below then do nothing,
// or fall back to stage 0 and hero -1, which give no portrait.
TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// Takes degrees, so sinDeg(90 * t) eases a 0..1 value along a quarter sine: t 0.5 gives about
// 0.707.
float sinDeg(float deg) { return std::sin(deg * 3.14159265f / 180.0f); }

int trunc(float v) { return static_cast<int>(v); }

}  // namespace

// ----------------------------------------------------------------- manager ----

int TMiniStory::isActive() { return actDialog ? 1 : 0; }

// Identity, not id, decides: only the very TDialog object found in the profile's pending list
// starts. Erasing it there is what makes each record run once. It returns 0 whether it started or
// not.
int TMiniStory::StartDialog(const TDialogPtr& wanted) {
    // A copy: the caller may hand in an element of the very list changed below.
    const TDialogPtr d = wanted;
    TProfile* p = activeProfile();
    if (!d || !p) return 0;
    for (auto it = p->miniStorys.begin(); it != p->miniStorys.end(); ++it) {
        if (*it != d) continue;
        p->miniStorys.erase(it);
        actDialog = d;
        return 0;
    }
    return 0;
}

int TMiniStory::update(TEkran* screen) {
    if (actDialog) {
        auto running = actDialog;  // the dialog may end itself during its update
        running->update();
        return 0;
    }
    TProfile* p = activeProfile();
    if (!p) return 0;
    for (const TDialogPtr& d : p->miniStorys) {
        if (!d) continue;
        // Only a spec-0 dialog pending for this very screen object and for the profile's current
        // level and stage starts by itself. The first match in pending order wins, at most one per
        // frame, and nothing starts while another dialog runs.
        if (d->spec == 0 && d->screen == screen && d->level == p->nrLevelu && d->stage == p->nrStageu) {
            StartDialog(d);  // changes the list: the walk stops here
            break;
        }
    }
    return 0;
}

int TMiniStory::draw(TEkran* screen) {
    // Drawn only once the screen's fade has reached 0, so a dialog stays hidden while the screen
    // fades in or out. Its update still runs meanwhile.
    if (actDialog && screen && screen->fade <= 0) actDialog->draw();
    return 0;
}

// ------------------------------------------------------------------ dialog ----

int TDialog::GetNextTalk() {
    // A talk that is still fading out is replaced here. At most two talks are drawn at once: the
    // new one fading in and the one just left.
    if (actTalk) oldTalk = actTalk;
    if (!talks.empty()) {
        actTalk = talks.removeFirst();
        actTalk->dShowPer = 1;
    } else {
        actTalk = nullptr;
    }
    if (oldTalk) oldTalk->dShowPer = 0;
    return 0;
}

int TDialog::update() {
    if (!actTalk) GetNextTalk();
    // The old talk is dropped only when its target and its value have both reached 0.
    if (oldTalk && oldTalk->showPer == 0 && oldTalk->dShowPer == 0) oldTalk = nullptr;
    // With no talk left and nothing fading, the dialog clears itself from the manager, but only
    // while it is still the running one. A spec-1 dialog then moves the park on through goPlay.
    if (!actTalk && !oldTalk) {
        if (miniStory && miniStory->actDialog.get() == this) miniStory->actDialog = nullptr;
        if (spec == 1 && park) park->goPlay();
    }
    // A click skips to the next talk even in the middle of a fade. Clearing the mouse state and
    // flushing input use up the press.
    if (mouse && mouse->leftPressed) {
        GetNextTalk();
        mouse->clear();
        platform::flushMouse();
    }
    return 0;
}

int TDialog::draw() {
    if (!actTalk && !oldTalk) return 0;
    if (oldTalk) oldTalk->draw();
    if (actTalk) actTalk->draw();
    return 0;
}

platform::ImagePtr TDialog::portrait(int stage, int gender) {
    // Stages and heroes outside the five districts and two genders have no
    // portrait; their talks show bubble and text only.
    if (stage < 1 || stage > 5 || gender < 0 || gender > 1) return nullptr;
    return image[static_cast<size_t>(stage - 1)][static_cast<size_t>(gender)];
}

// -------------------------------------------------------------------- talk ----

float TTalk::CountVY(const platform::ImagePtr& image) {
    // Full image height at showPer 0 and none at 1. At showPer 0.5 the image sits (1 - 0.707) *
    // height lower, about 29 percent of its height.
    return (1 - sinDeg(90 * showPer)) * static_cast<float>(platform::imageHeight(image));
}

int TTalk::draw() {
    // Steps of 0.05 * delta take about 20 frames at delta 1. An overshoot snaps to 1 going up and
    // to 0 going down, the only targets GetNextTalk sets.
    if (showPer < dShowPer) {
        showPer += 0.05f * delta;
        if (showPer > dShowPer) showPer = 1;
    }
    if (showPer > dShowPer) {
        showPer -= 0.05f * delta;
        if (showPer < dShowPer) showPer = 0;
    }
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(sinDeg(90 * showPer));
    platform::setColor(255, 255, 255);

    TProfile* p = activeProfile();
    const int stage = p ? p->nrStageu : 0;
    const int hero = p ? p->hero : -1;
    const auto& bubble = comicImg;
    const float bubbleVY = CountVY(bubble);
    if (player == 1) {
        // Own hero: the portrait for the profile's hero gender at x 200, and the bubble mirrored
        // by the -1 x scale at 280. Other hero: the opposite gender at 837 and the plain bubble at
        // 750. Without a profile, hero is -1 and no portrait is drawn.
        const auto face = TDialog::portrait(stage, hero);
        platform::drawImage(face, 200, 768 + CountVY(face));
        platform::setScale(-1, 1);
        platform::drawImage(bubble, 280, 500 - minus + bubbleVY);
        platform::setScale(1, 1);
    } else if (player == 0 || player == 2) {
        const auto face = player == 2 ? TDialog::witch : TDialog::portrait(stage, hero < 0 ? -1 : 1 - hero);
        platform::drawImage(face, 837, 768 + CountVY(face));
        platform::drawImage(bubble, 750, 500 - minus + bubbleVY);
    }

    const int W = platform::imageWidth(bubble), H = platform::imageHeight(bubble);
    const float hx = bubble ? bubble->handleX : 0, hy = bubble ? bubble->handleY : 0;
    if (img) {
        platform::setScale(1, 1);
        // The picture is placed from the bubble's centre (W/2 - handle), to the left of 280 for
        // the own hero and to the right of 750 otherwise. Its offsets move it, minus lifts it, and
        // it sinks with the bubble during the fade.
        const float x = player == 1 ? 280 - trunc(W / 2 - hx + imgAdX) : 750 + trunc(W / 2 - hx + imgAdX);
        const float y = static_cast<float>(trunc(H / 2 - hy + bubbleVY + imgAdY) + 500 - minus);
        platform::drawImage(img, x, y);
    }
    platform::setColor(0, 0, 0);
    platform::setScale(1, 1);
    platform::setFont(font[static_cast<size_t>(fontN >= 0 && fontN <= 2 ? fontN : 0)]);
    const int cx = player == 1 ? trunc(280 + hx - W / 2 + adX) : trunc(750 - hx + W / 2 + adX);
    // The block's centre ends 40 pixels above the bubble's centre (460 against 500) plus adY,
    // since h is half the block's height. It gets the same lift and fade sink as the bubble.
    const int top = trunc(static_cast<float>(trunc(460 - hy + H / 2 + adY)) - minus - h + bubbleVY);
    // Starting at cx - width / 2 with width as the wrap width centres the wrapped lines on cx.
    drawSpecText(txt, cx - width / 2, top, static_cast<float>(width), "CENTER", -1, nullptr, 1);
    platform::setColor(255, 255, 255);
    return 0;
}
