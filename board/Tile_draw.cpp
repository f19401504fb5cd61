// How a cell looks: shadow, tile, after-flash, hover glow and marks, and over
// the chips its chest and chain overlays. Tile layers sit on whole pixels; the
// overlays and the chip on the exact centre.
#include <cmath>

#include "board/BoardLinks.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/gui/Dim.h"

namespace {

using platform::Blend;

// Degrees to radians through M_PI; the effects pulse with sinDeg(90 * t), which rises from 0 to 1
// as t goes from 0 to 1.
float sinDeg(float deg) { return static_cast<float>(std::sin(static_cast<double>(deg) * M_PI / 180.0)); }

}  // namespace

int TTile::resetMyLook() {
    // Scale, alpha and rotation go back to neutral, and so do the chip's own alpha and scale
    // before its move is finished.
    ta = 1;
    ts = 1;
    tr = 0;
    if (chip) {
        TChipPtr ch = chip;
        ch->a = 1;
        ch->s = 1;
        ch->finishMove();
    }
    return 0;
}

int TTile::drawOnlyTile(int force, int shadow) {
    if (!dim || !td) return 0;
    platform::setScale(ts, ts);
    platform::setRotation(tr);
    // The shadow is black at 40% of the tile's alpha, offset 3 pixels right and down; the colour
    // goes back to white before the tile itself.
    platform::setAlpha(ta * 0.4f);
    platform::setColor(0, 0, 0);
    if (shadow != 0) td->draw(truncToInt(dim->x + 3), truncToInt(dim->y + 3), 0, force);
    platform::setColor(255, 255, 255);
    platform::setAlpha(ta);
    td->draw(truncToInt(dim->x), truncToInt(dim->y), 0, force);
    return 0;
}

int TTile::drawPoblysk() {
    // The after-flash shows only while blyskA is nonzero; blyskA 1 gives alpha 0.3, blyskA 0.5
    // about 0.21.
    if (blyskA == 0 || LightUpFromTilePoblysk == 0 || !dim || !td) return 0;
    platform::setBlend(Blend::Light);
    platform::setAlpha(0.3f * sinDeg(90 * blyskA));
    platform::setColor(255, 255, 255);
    platform::setScale(1, 1);
    td->draw(truncToInt(dim->x), truncToInt(dim->y), 0, 0);
    platform::setBlend(Blend::Alpha);
    return 0;
}

int TTile::drawBlysk(float phase) {
    // The hover glow is for kinds 2 and up and is skipped while an after-flash shows, so the two
    // never add up.
    if (kindId() < 2 || blyskA != 0 || LightUpFromTileBlysk == 0 || !dim || !td) return 0;
    platform::setBlend(Blend::Light);
    platform::setAlpha(0.3f * sinDeg(90 * phase));
    platform::setColor(255, 255, 0);
    platform::setScale(1, 1);
    td->draw(truncToInt(dim->x), truncToInt(dim->y), 0, 0);
    platform::setBlend(Blend::Alpha);
    return 0;
}

// The same tile layers as draw, but at full alpha, scale 1 and no rotation, with the chip drawn on
// top.
int TTile::drawBezwzglednie(int force) {
    if (!dim || !td) return 0;
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(0.4f);
    platform::setColor(0, 0, 0);
    td->draw(truncToInt(dim->x + 3), truncToInt(dim->y + 3), 0, force);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    td->draw(truncToInt(dim->x), truncToInt(dim->y), 0, force);
    if (chip) {
        TChipPtr ch = chip;
        ch->draw(dim->x, dim->y, over);
    }
    return 0;
}

int TTile::drawOnlyChest() {
    // Chest values 1 and 2 pick chestImg[0] and chestImg[1]; any other value draws nothing.
    if (chest < 1 || chest > 2 || !dim) return 0;
    TM3Game* b = board();
    platform::setColor(255, 255, 255);
    platform::setScale(ts, ts);
    platform::setRotation(0);
    platform::setAlpha(ta);
    platform::setBlend(Blend::Alpha);
    if (b && b->chestImg[chest - 1]) platform::drawImage(b->chestImg[chest - 1], dim->x, dim->y, 0);
    return 0;
}

int TTile::_drawChest() {
    if (_flyingTile) return 0;
    drawOnlyChest();
    TM3Game* b = board();
    // A marked cell adds a half-alpha light-blend pass of its chest image over the normal one.
    if (oznaczony != 0 && chest >= 1 && chest <= 2 && dim) {
        platform::setBlend(Blend::Light);
        platform::setColor(255, 255, 255);
        platform::setAlpha(0.5f);
        if (b && b->chestImg[chest - 1]) platform::drawImage(b->chestImg[chest - 1], dim->x, dim->y, 0);
        platform::setAlpha(1);
        platform::setBlend(Blend::Alpha);
    }
    return 0;
}

int TTile::drawOnlyChain() {
    if (chain == 0 || !dim) return 0;
    // Chain 2 uses the second image; 1 and any other nonzero value use the first.
    const auto& img = chainImg[chain == 2 ? 1 : 0];
    platform::setAlpha(ta);
    platform::setRotation(tr);
    platform::setScale(ts, ts);
    platform::setColor(255, 255, 255);
    platform::setBlend(Blend::Alpha);
    if (img) platform::drawImage(img, dim->x, dim->y, 0);
    return 0;
}

int TTile::drawChain() {
    if (_flyingTile) return 0;
    return drawOnlyChain();
}

int TTile::draw(int force) {
    if (_flyingTile || !dim || !td) return 0;
    const int x = truncToInt(dim->x);
    const int y = truncToInt(dim->y);
    platform::setScale(ts, ts);
    platform::setRotation(tr);
    platform::setAlpha(ta * 0.4f);
    platform::setColor(0, 0, 0);
    td->draw(truncToInt(dim->x + 3), truncToInt(dim->y + 3), 0, force);
    platform::setColor(255, 255, 255);
    platform::setAlpha(ta);
    // Zero alpha skips the tile, but its shadow has already been drawn.
    if (ta != 0) td->draw(x, y, 0, force);
    drawPoblysk();
    // Glow, marks, the debug box and the after-overlay are all drawn only with LightUpFromTile
    // set.
    if (LightUpFromTile == 0) return 0;
    const bool plain = kindId() == 1;
    if (myOverA != 0) {
        platform::setBlend(Blend::Light);
        platform::setColor(255, 255, 255);
        // Plain kind 1 tiles glow at 0.15 of myOverA, other kinds at 0.5.
        platform::setAlpha((plain ? 0.15f : 0.5f) * myOverA);
        td->draw(x, y, 0, force);
        platform::setBlend(Blend::Alpha);
        platform::setAlpha(ta);
    }
    if (oznaczony != 0) {
        const float phase = sinDeg(90 * (boardLinks.markPulse ? boardLinks.markPulse() : 0.0f));
        platform::setBlend(Blend::Light);
        platform::setColor(255, 255, 255);
        // With phase running from 0 to 1, plain tiles pulse between 0.1 and 0.2 of ta, other kinds
        // between 0.2 and 0.5.
        platform::setAlpha(plain ? ta * (0.1f + 0.1f * phase) : ta * (0.2f + 0.3f * phase));
        td->draw(x, y, 0, force);
        platform::setBlend(Blend::Alpha);
    }
    if (debugOzn != 0) {
        platform::setColor(255, 0, 0);
        platform::setAlpha(1);
        platform::setBlend(Blend::Alpha);
        platform::setScale(1, 1);
        // A 48 x 48 box centred on the cell.
        platform::drawRect(dim->x - 24, dim->y - 24, 48, 48);
    }
    if (myDrawLast != 0) drawLast();
    return 0;
}

int TTile::drawLast() {
    if (!dim) return 0;
    platform::setBlend(Blend::Alpha);
    float a = 1;
    // Alpha fades in over lastA 0 to 0.5, stays 1 up to 0.7, then fades to 0 at 1; lastA 0.85
    // gives 0.5. The scale swells and shrinks by up to 10% over one sine period.
    if (lastA < 0.5f)
        a = lastA / 0.5f;
    else if (lastA > 0.7f)
        a = 1 - (lastA - 0.7f) / 0.3f;
    const float sc = 1 + 0.1f * sinDeg(360 * lastA);
    platform::setAlpha(a);
    platform::setScale(sc, sc);
    platform::ImagePtr img;
    // Only overlays 2 and 3 get an image; it is drawn twice, once alpha-blended and once
    // light-blended, which brightens it.
    if ((myDrawLast == 2 || myDrawLast == 3) && boardLinks.stepDownOverlay) img = boardLinks.stepDownOverlay(myDrawLast);
    if (img) platform::drawImage(img, dim->x, dim->y, 0);
    platform::setAlpha(a);
    platform::setBlend(Blend::Light);
    if (img) platform::drawImage(img, dim->x, dim->y, 0);
    platform::setScale(1, 1);
    platform::setBlend(Blend::Alpha);
    return 0;
}

int TTile::drawChip() {
    // _odpad hides the chip here but not in the editor draw.
    if (_flyingTile || _odpad || !chip || !dim) return 0;
    TChipPtr ch = chip;  // a coin may take itself off the cell while it draws
    ch->draw(dim->x, dim->y, over);
    return 0;
}

int TTile::drawChip_EDITOR() {
    if (_flyingTile || !chip || !dim) return 0;
    TChipPtr ch = chip;
    ch->draw_EDITOR(dim->x, dim->y, over);
    return 0;
}

int TTile::drawHintInfo() {
    if (!chip || !dim) return 0;
    TChipPtr ch = chip;
    ch->drawLIghtnedGroup(dim->x, dim->y);
    return 0;
}
