// The power-up bar's drawing: each slot's charge as a fill rising from the
// bottom of its button, the hover glow of a full slot, the plate with the chip
// kind that charges it (a tick once full), and the spinning glow of a slot
// that has just become full.
#include "board/Chip.h"
#include "board/Level.h"
#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "platform/Graphics.h"
#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

namespace {

// Index into powerUpImg's first level for the active profile's hero; 0 when no profile is loaded.
int activeHero() {
    return profileManager && profileManager->profile ? heroSet(profileManager->profile->hero) : 0;
}

}  // namespace

int TMainGame::_drawPowerUps() {
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
    platform::setBlend(3);
    platform::setScale(1, 1);
    platform::setAlpha(1);
    const int h = activeHero();
    for (int i = 0; i < 6; ++i) {
        // The same x as the hit test in _updatePowerUpsOver, but that test uses y 670 without
        // buttonAddY.
        const int x = 180 + 118 * i, y = 670 + buttonAddY;
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        platform::setAlpha(1);
        // The spinning glow goes down first, under the button.
        _drawPowerUpShowEffect(i, x, y);
        const int charge = level ? level->powerUp[i] : 0;
        const bool full = charge == TLevel::maxPowerUp[i];
        const platform::ImagePtr& fullImg = powerUpImg[h][i][0];
        if (full) {
            platform::drawImage(fullImg, fx, fy);
            // Hovering a full slot draws its image once more in blend 4 at quarter alpha, then
            // restores blend and alpha.
            if (overPowerUp == i) {
                platform::setBlend(4);
                platform::setAlpha(0.25f);
                platform::drawImage(fullImg, fx, fy);
                platform::setBlend(3);
                platform::setAlpha(1);
            }
        } else {
            // A slot not yet full shows its empty image with the bottom c rows of the full image
            // over it. H = 100 with charge 3 of 10 gives c = 30: source rows 70 to 99 drawn from y
            // + 70.
            platform::drawImage(powerUpImg[h][i][1], fx, fy);
            const int H = platform::imageHeight(fullImg), W = platform::imageWidth(fullImg);
            const int c = static_cast<int>(static_cast<float>(H) * static_cast<float>(charge) /
                                           static_cast<float>(TLevel::maxPowerUp[i]));
            if (c > 0)
                platform::drawImageRect(fullImg, fx, static_cast<float>(y + H - c), 0, static_cast<float>(H - c),
                                        static_cast<float>(W), static_cast<float>(c));
        }
        // The plate shows only for slots with a chip in chipTab; _preparePowerUps clears the
        // locked slots.
        if (chipTab[i]) {
            const int px = 240 + 118 * i;
            platform::drawImage(podBonus, static_cast<float>(px), 720);
            const int hw = platform::imageWidth(podBonus) / 2, hh = platform::imageHeight(podBonus) / 2;
            if (full) {
                platform::setScale(1, 1);
                platform::setAlpha(1);
                platform::setColor(255, 255, 255);
                platform::drawImage(tick, static_cast<float>(px + hw), static_cast<float>(721 + hh));
            } else {
                // The chip is drawn at 0.75 scale over its own shadow, which is black at half
                // alpha and 2 px right and down.
                platform::setScale(0.75f, 0.75f);
                platform::setColor(0, 0, 0);
                platform::setAlpha(0.5f);
                platform::drawImage(chipTab[i]->gfx, static_cast<float>(242 + 118 * i + hw), static_cast<float>(722 + hh));
                platform::setColor(255, 255, 255);
                platform::setAlpha(1);
                platform::drawImage(chipTab[i]->gfx, static_cast<float>(px + hw), static_cast<float>(720 + hh));
            }
        }
        // Undoes the 0.75 scale before the next slot.
        platform::setScale(1, 1);
    }
    return 0;
}

// Alpha rises over the first 0.3 of p, holds, then falls over the last 0.3, always times the
// screen's alpha. For example, p = 0.85 gives 1 - 0.15 / 0.3 = 0.5.
int TMainGame::_drawPowerUpShowEffect(int slot, int x, int y) {
    if (slot < 0 || slot > 5) return 0;
    const float p = powerUpShow[slot][0];
    if (p == 0) return 0;
    const platform::ImagePtr& first = powerUpImg[0][0][0];
    // Every slot centres on the size of powerUpImg[0][0][0], whatever the slot or hero.
    const float cx = static_cast<float>(x + platform::imageWidth(first) / 2);
    const float cy = static_cast<float>(y + platform::imageHeight(first) / 2);
    float a = 1;
    if (p < 0.3f) a = p / 0.3f;
    else if (p > 0.7f) a = 1 - (p - 0.7f) / 0.3f;
    platform::setScale(1, 1);
    platform::setAlpha(a * alpha);
    struct Layer {
        int r, g, b, img;
        float rot;
    };
    // Two cyan layers of the first glow turn with p and two magenta layers of the second turn
    // against it, each 45 more than the last; each layer is drawn in blend 3, then in blend 4.
    const Layer layers[4] = {{0, 255, 255, 0, 320 * p},
                             {255, 0, 255, 1, -320 * p + 45},
                             {0, 255, 255, 0, 320 * p + 90},
                             {255, 0, 255, 1, -320 * p + 135}};
    for (const Layer& l : layers) {
        platform::setColor(l.r, l.g, l.b);
        platform::setRotation(l.rot);
        platform::setBlend(3);
        platform::drawImage(TChip::poswiata[l.img], cx, cy);
        platform::setBlend(4);
        platform::drawImage(TChip::poswiata[l.img], cx, cy);
    }
    platform::setColor(255, 255, 255);
    platform::setBlend(3);
    platform::setRotation(0);
    platform::setAlpha(alpha);
    return 0;
}

// Moves each slot's value toward its target by 0.01 * delta per call, clamped so it never passes
// the target. ShowPowerUp sets the value to 1, from where it runs toward the target.
int TMainGame::_updatePowerUpShow() {
    for (auto& show : powerUpShow) {
        float& v = show[0];
        const float target = show[1];
        if (v < target) {
            v += 0.01f * delta;
            if (v > target) v = target;
        } else if (v > target) {
            v -= 0.01f * delta;
            if (v < target) v = target;
        }
    }
    return 0;
}

int TMainGame::_drawBonusImg() {
    // The pointer is drawn only while no tool is armed.
    if (tryb == 0) _drawMouse();
    return 0;
}

int TMainGame::_drawBonusIMGDir(const platform::ImagePtr& image) {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setBlend(3);
    platform::setScale(1, 1);
    platform::setRotation(0);
    if (mouse) platform::drawImage(image, static_cast<float>(mouse->x), static_cast<float>(mouse->y));
    return 0;
}
