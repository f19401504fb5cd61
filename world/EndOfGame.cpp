/*
 * Sets the roll up through the credits set-up with its own font and sizes, and draws only its
 * picture at the screen's alpha.
 */
#include "world/EndOfGame.h"

TEndOfGame* endOfGame = nullptr;

int TEndOfGame::setup() { return setupWith("gfx/fonts/bluehigh.ttf", 26, 42, 60); }

int TEndOfGame::_drawBack() {
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(alpha);
    platform::drawImage(img, 0, 0);
    return 0;
}
