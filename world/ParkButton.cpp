/*
 * Drives one offer button. CreateParkButton sets its flight curve and start delay, and marks it
 * used and bought from parkOfferDone, which asks the active profile whether the object is held.
 * Each frame update waits out the delay, moves the button along a quadratic curve eased by a
 * quarter sine, steps the shake started by zatrzas, and reports hover. Hide sends the button back
 * along the same curve, and once fully out it removes itself from the park's activeButtons. draw
 * shows the picture at its shaken position, then either the park's used mark or the price bar.
 */
#include "world/ParkButton.h"

#include <cmath>
#include <string>

#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "platform/App.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/Park.h"
#include "world/ParkObj.h"

std::array<platform::ImagePtr, 3> TParkButton::cashImg;

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// Quadratic curve from a through control m to b. With a 875, m 475 and b 675, t 0.5 gives 625,
// above the rest at 675.
float curve(float a, float m, float b, float t) { return a + 2 * t * (m - a) + t * t * (a - 2 * m + b); }

}  // namespace

int parkOfferDone(const TParkObj& o) {
    TProfile* p = activeProfile();
    const int held = p ? p->QUEST_HaveParkObjectById(o.id) : 0;
    // Rubbish is done when not held (0). Any other object is done only when the profile's check
    // returns exactly 1.
    return o.toClean ? (held == 0 ? 1 : 0) : (held == 1 ? 1 : 0);
}

std::shared_ptr<TParkButton> CreateParkButton(const platform::ImagePtr& img, int x, const std::shared_ptr<TParkObj>& o,
                                              int delay) {
    auto b = std::make_shared<TParkButton>();
    // Until the delay passes, update returns early, so the button waits at y 1200, below the
    // 768-high screen.
    b->x = static_cast<float>(x + 5);
    b->y = 1200;
    b->po = o;
    b->img = img;
    b->y2 = 675;
    b->x2 = static_cast<float>(x);
    b->CheckIfBought();
    b->x1 = static_cast<float>(x);
    // Start 200 below the rest and control 200 above it. y = 875 - 800t + 600t² peaks at about 608
    // (t 2/3) before settling at 675: the overshoot.
    b->y1 = b->y2 + 200;
    b->mx = static_cast<float>(x);
    b->my = b->y2 - 200;
    b->p = 0;
    b->dp = 1;
    if (o && parkOfferDone(*o)) b->used = 1;
    // The delay counts in milliseconds from creation, which lets offers of one phase fly in one
    // after another.
    b->time = platform::millisecs() + delay;
    return b;
}

int TParkButton::CheckIfBought() {
    if (po && parkOfferDone(*po)) bought = 1;
    return 0;
}

// Two swings: trzas rises to 1, falls to 0 and counts eCount down, and repeats until eCount
// reaches 0. At 0.3 * delta a swing takes about 4 frames.
int TParkButton::zatrzas() {
    trzas = 0;
    dTrzas = 1;
    eCount = 2;
    globalSnd.playMySound("bad", 1);
    return 0;
}

int TParkButton::_updateZatrzas() {
    if (trzas < dTrzas) {
        trzas += 0.3f * delta;
        if (trzas > dTrzas) {
            trzas = dTrzas;
            dTrzas = 0;
        }
    } else if (trzas > dTrzas) {
        trzas -= 0.3f * delta;
        if (trzas < dTrzas) {
            trzas = dTrzas;
            eCount--;
            if (eCount != 0) dTrzas = 1;
        }
    }
    return 0;
}

// trzas 0 gives -5, 0.5 gives 0 and 1 gives +5. At rest the picture is therefore drawn 5 pixels
// left of x.
float TParkButton::getShakeX() { return 5.0f * std::sin((2 * trzas - 1) * 90.0f * kDeg); }

float TParkButton::getShakeY() { return 0; }

int TParkButton::update() {
    if (platform::millisecs() < time) return 0;
    _updateZatrzas();
    // Progress moves by 0.02 * delta per frame. per = sin(90 * p) eases it, so the curve slows
    // near its end.
    p = approachValue(p, dp, 0.02f, delta);
    per = std::sin(90.0f * p * kDeg);
    x = curve(x1, mx, x2, per);
    y = curve(y1, my, y2, per);
    // A button fully flown out leaves the park's list and never reports hover again.
    if (p == 0 && dp == 0) {
        if (park) park->activeButtons.remove(this);
        return 0;
    }
    if (used) return 0;
    // Hover counts only once the flight has settled (p equals dp), and never for used offers.
    if (p != dp) return 0;
    if (!mouse) return 0;
    // The box stays where the picture rests before the shake, 5 pixels right of it.
    return mouse->inRect(static_cast<int>(x), static_cast<int>(y), platform::imageWidth(img),
                         platform::imageHeight(img))
               ? 1
               : 0;
}

// Reversing the target retraces the same curve downwards.
int TParkButton::Hide() {
    dp = 0;
    return 0;
}

int TParkButton::draw() {
    platform::setColor(255, 255, 255);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setBlend(platform::Blend::Alpha);
    platform::drawImage(img, x + getShakeX(), y + getShakeY());
    if (used) {
        if (park) platform::drawImage(park->used, x + 45, y + 45);
        return 0;
    }
    const float s = getShakeX();
    platform::setAlpha(1);
    const std::string t = std::to_string(po ? po->cena : 0);
    if (park) platform::setFont(park->priceFont);
    const int w = platform::textWidth(t);
    // The bar is centred near x + 53 + shake: for a 40-pixel price, bx = x + 33 + shake. The
    // middle piece is stretched by the text width, the left end ends at bx and the right end
    // starts at bx + w.
    const int h = w / 2;
    const float bx = x + 45 - static_cast<float>(h) + s + 8;
    const float by = y + 58;
    platform::setScale(static_cast<float>(w), 1);
    platform::drawImage(cashImg[1], bx, by);
    platform::setScale(1, 1);
    platform::drawImage(cashImg[0], bx, by);
    platform::drawImage(cashImg[2], bx + static_cast<float>(w), by);
    TProfile* prof = activeProfile();
    // The price turns red when it is over the profile's cash.
    if (po && prof && po->cena > prof->allCash) platform::setColor(255, 0, 0);
    else platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::drawText(t, bx, y + 60);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    return 0;
}
