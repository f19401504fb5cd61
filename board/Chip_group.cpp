#include "board/Chip.h"
#include "framework/DeltaTime.h"

namespace {

void approach(float& value, float target, float step) {
    if (value < target) {
        value += step;
        if (value > target) value = target;
    } else if (value > target) {
        value -= step;
        if (value < target) value = target;
    }
}

}  // namespace

float TChip::overPGroup = 0.0f;
float TChip::dOverPGroup = 1.0f;

int TChip::_update_over_Group() {
    if (overPGroup == dOverPGroup) dOverPGroup = dOverPGroup == 0.0f ? 1.0f : 0.0f;
    approach(overPGroup, dOverPGroup, 0.05f * delta);
    return 0;
}

int TChip::_update_shaking(float speed, float factor) {
    if (shakeP == dShakeP) dShakeP = -dShakeP;
    approach(shakeP, dShakeP, 0.2f * speed * delta);
    shakeP *= factor;
    return 0;
}
