/*
 * prepare records the award and the calling screen, resets the fade and appends the award to the
 * active profile. mainLoop then clears, updates, draws and flips each frame until a click has set
 * the fade target to 0 and alpha reads 0. Each draw paints the caller, a dark veil, the awards
 * screen's panel and the texts, each text over a faint copy shifted three pixels.
 */
#include "world/GiveAward.h"

#include "framework/Mouse.h"
#include "framework/System.h"
#include "platform/Graphics.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/Award.h"
#include "world/AwardsScreen.h"

TGiveAward* giveAward = nullptr;

int TGiveAward::prepare(const std::shared_ptr<TAward>& a, TEkran* caller) {
    back = caller;
    award = a;
    alpha = 0;
    dAlpha = 1;
    // The rules test ownership before they open the pop-up.
    if (profileManager && profileManager->profile && a) profileManager->profile->awards.push_back(a);
    return 0;
}

int TGiveAward::update() {
    _updateSystem();
    _updateAlpha();
    return 0;
}

namespace {

// Midway between the heading's top and the description's foot.
constexpr float kPanelCentreY = 395;

void centred(const std::string& text, int y, int dx) {
    // Centres on x 512 using the width in the current font, so setFont must come before each call;
    // dx shifts the shadow copy.
    platform::drawText(text, static_cast<float>(512 - platform::textWidth(text) / 2 + dx), static_cast<float>(y));
}

}  // namespace

int TGiveAward::draw() {
    if (back) back->draw();
    const float a = alpha;
    platform::setColor(0, 0, 0);
    // At full alpha the veil is 75% black, and it fades with the pop-up.
    platform::setAlpha(0.75f * a);
    platform::drawRect(0, 0, 1024, 768);
    if (!award) return 0;
    // The texts sit on a panel of their own: without it they would run over
    // whatever the screen behind shows, the win screen's table above all.
    if (awardsScreen && awardsScreen->popUpPanel) {
        platform::setColor(255, 255, 255);
        platform::setAlpha(a);
        platform::drawImage(awardsScreen->popUpPanel, 512, kPanelCentreY);
    }
    const std::string heading = awardsScreen ? awardsScreen->txtAwardReceived : std::string();
    platform::setFont(awardsScreen ? awardsScreen->font3 : nullptr);
    platform::setAlpha(0.3f * a);
    centred(heading, 273, 3);
    centred(award->title, 383, 3);
    platform::setAlpha(a);
    platform::setColor(255, 255, 255);
    centred(heading, 270, 0);
    platform::setColor(0, 255, 255);
    centred(award->title, 380, 0);
    platform::setFont(awardsScreen ? awardsScreen->font4 : nullptr);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.3f * a);
    centred(award->descr, 483, 3);
    platform::setColor(255, 255, 255);
    platform::setAlpha(a);
    centred(award->descr, 480, 0);
    return 0;
}

int TGiveAward::mainLoop(const std::shared_ptr<TAward>& a, TEkran* caller) {
    prepare(a, caller);
    for (;;) {
        platform::cls();
        update();
        draw();
        _drawMouse();
        myFlip(0, 1);
        // A press only sets the fade target; the loop returns on a later frame once alpha itself
        // also reads 0.
        if (mouse && mouse->leftPressed) dAlpha = 0;
        if (dAlpha == 0 && alpha == 0) return 0;
    }
}
