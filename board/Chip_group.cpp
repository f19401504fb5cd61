/*
 * Advances two back-and-forth values each frame: the class-wide overPGroup, whose target flips
 * between 0 and 1 whenever it is reached, and a chip's shakeP, whose target flips sign and which
 * factor then scales.
 */
#include "board/Chip.h"
#include "framework/DeltaTime.h"
#include "framework/Ekran.h"

float TChip::overPGroup = 0.0f;
float TChip::dOverPGroup = 1.0f;

int TChip::_update_over_Group() {
    if (overPGroup == dOverPGroup) dOverPGroup = dOverPGroup == 0.0f ? 1.0f : 0.0f;
    overPGroup = approachValue(overPGroup, dOverPGroup, 0.05f, delta);
    return 0;
}

int TChip::_update_shaking(float speed, float factor) {
    if (shakeP == dShakeP) dShakeP = -dShakeP;
    shakeP = approachValue(shakeP, dShakeP, 0.2f * speed, delta);
    shakeP *= factor;
    return 0;
}
