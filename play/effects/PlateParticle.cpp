/*
 * Loads the four shard sheets and draws one shard as a 12 x 12 cell of its sheet: n picks the
 * sheet and frame picks the cell. The particle's blend, rotation, colour, alpha and scale apply,
 * and setupPlates must run before any shard is drawn.
 */
#include "play/effects/PlateParticle.h"

#include "framework/SystemFolders.h"

platform::ImagePtr TPlateParticle::image[4];

void TPlateParticle::setupPlates() {
    static const char* const files[4] = {"gfx/tiles/tile2.png", "gfx/tiles/tile3.png", "gfx/tiles/chest.png",
                                         "gfx/tiles/chest1.png"};
    for (int k = 0; k < 4; ++k) {
        image[k] = platform::loadAnimImage(bdir + files[k], 12, 12, 0, 16);
        platform::midHandle(image[k]);
    }
}

void TPlateParticle::draw() {
    if (waiting()) return;
    platform::setBlend(blend);
    platform::setRotation(r);
    if (rgb)
        platform::setColor(rgb->r, rgb->g, rgb->b);
    else
        platform::setColor(255, 255, 255);
    platform::setAlpha(a);
    platform::setScale(s, s);
    if (n >= 0 && n < 4) platform::drawImage(image[n], x, y, frame);
}
