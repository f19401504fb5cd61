#include "play/effects/BoardEffects.h"

#include "board/BoardLinks.h"
#include "play/effects/ChipFantom.h"
#include "play/effects/FlyingCash.h"
#include "play/effects/FlyingChip.h"
#include "play/effects/FlyingCharge.h"
#include "play/effects/Odpad.h"
#include "play/effects/ParticleFactories.h"

void linkBoardEffects() {
    boardLinks.debrisCount = [] { return odpady->count(); };
    boardLinks.updateChipFantoms = [] { _updateChipFantoms(); };
    boardLinks.drawChipFantoms = [] { _drawChipFantoms(); };
    boardLinks.createChipFantom = [](const TChipPtr& chip) { return createChipFantom(chip); };
    boardLinks.sendChipFantom = [](const TChipFantomPtr& ghost, const std::shared_ptr<TDim>& where, const TChipPtr& to,
                                   int count) {
        if (!ghost) return;
        ghost->iloscMatchy = count;
        ghost->moveTo(where, to);
    };
    boardLinks.reverseBlastParticle = [](int x, int y, int delay) {
        createReverseBlastParticle(float(x), float(y), delay, nullptr, nullptr);
    };
    boardLinks.chainCountParticle = [](int count, int caption, float x, float y) {
        createNumberAndTextParticle2(count, caption, x, y, nullptr);
    };
    boardLinks.flyingCash = [](int x, int y) { CreateFlyingCash(x, y); };
    boardLinks.flyingRes = [](int x, int y, const TChipDataPtr& kind, int slot, int delay) {
        createFlyingRes(x, y, kind, slot, delay);
    };
    boardLinks.createOdpad = [](const std::shared_ptr<TTile>& cell, int delay) { return createOdpad(cell, delay); };
    boardLinks.createSpecOdpad = [](const std::shared_ptr<TTile>& cell) { return createSpecOdpad(cell, 0); };
    boardLinks.createOdpad2 = [](const std::shared_ptr<TTile>& cell) { return createOdpad2(cell, 0); };
    boardLinks.createOdpadReplace = [](const std::shared_ptr<TTile>& cell, const TChipDataPtr& kind) {
        return createOdpadReplace(cell, kind);
    };
    boardLinks.createFlyingChip = [](const std::shared_ptr<TTile>& cell, int x, int y, float distance, float angle,
                                     int delay, int outward) {
        TFlyingChipPtr flight = createFlyingChip(cell, x, y, distance, angle, delay);
        if (!flight) return;
        if (outward) {
            flight->spec = 1;
            flight->startRot = static_cast<int>(angle);
        }
        flyingChips->addLast(flight);
    };
}
