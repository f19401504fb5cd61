/*
 * Eases the arrow's opacity and pulse toward their targets at a rate scaled by delta. It draws the
 * arrow scaled, faded and pushed along its rotated axis, at its own anchor or 40 units above the
 * tile of the chip it follows. The pictures come from setupArrows.
 */
#include "play/Arrow.h"

#include "board/Chip.h"
#include "board/Tile.h"
#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/gui/Dim.h"
#include "framework/SystemFolders.h"
#include "play/ReportedImage.h"
#include "player/TutorialTip.h"

platform::ImagePtr TArrow::img[2];

namespace {

// Moves v by one step toward target without overshooting. For example, v 0.98, target 1 and step
// 0.05 give 1.
float toward(float v, float target, float step) {
    if (v < target) return v + step > target ? target : v + step;
    if (v > target) return v - step < target ? target : v - step;
    return v;
}

}  // namespace

int TArrow::update() {
    a = toward(a, dA, 0.05f * delta);
    p = toward(p, dP, 0.05f * delta);
    // When the phase reaches its target, the target flips between 0 and 1, so p sweeps back and
    // forth without end. Each sweep takes 20 units of delta.
    if (p == dP) dP = dP == 0 ? 1.0f : 0.0f;
    return 0;
}

int TArrow::draw() {
    // The sine eases the pulse, so the scale runs from 0.9 to 1.0 across and from 0.7 to 1.0 down.
    const float s = sinD(90.0f * p);
    const float o = sinD(90.0f * a);
    platform::setColor(255, 255, 255);
    platform::setScale(0.9f + 0.1f * s, 0.7f + 0.3f * s);
    platform::setAlpha(o);
    platform::setRotation(rot);
    platform::setBlend(platform::Blend::Alpha);
    // Bobs back and forth along its axis, away from what it points at.
    const float dx = cosD(rot + 90.0f) * 25.0f * s;
    const float dy = sinD(rot + 90.0f) * 25.0f * s;
    // Both the anchor and the chip position are cut to whole units.
    float bx = static_cast<float>(static_cast<int>(x));
    float by = static_cast<float>(static_cast<int>(y));
    if (auto chip = myObject.lock()) {
        if (chip->tile && chip->tile->dim) {
            bx = static_cast<float>(static_cast<int>(chip->tile->dim->x + chip->adx));
            by = static_cast<float>(static_cast<int>(chip->tile->dim->y + chip->adY - 40.0f));
        }
        // Once the followed chip's power-up is used, its tip is erased and the arrow fades out.
        if (chip->powerUpUsed) {
            if (auto tip = myTip.lock()) tip->erase = 1;
            dA = 0;
        }
    }
    // An n outside 0 and 1 draws nothing.
    if (n >= 0 && n < 2) platform::drawImage(img[n], bx + dx, by + dy);
    return 0;
}

void setupArrows() {
    TArrow::img[0] = loadReportedImage(bdir + "gfx/gui/tutorial/arrow.png");
    TArrow::img[1] = loadReportedImage(bdir + "gfx/gui/tutorial/arrow2.png");
    platform::midHandle(TArrow::img[0]);
    platform::midHandle(TArrow::img[1]);
}
