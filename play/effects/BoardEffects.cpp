#include "play/effects/BoardEffects.h"

#include "board/BoardLinks.h"
#include "play/effects/ChipFantom.h"
#include "play/effects/FlyingCash.h"
#include "play/effects/Odpad.h"

void linkBoardEffects() {
    boardLinks.debrisCount = [] { return odpady->count(); };
    boardLinks.updateChipFantoms = [] { _updateChipFantoms(); };
    boardLinks.drawChipFantoms = [] { _drawChipFantoms(); };
    boardLinks.flyingCash = [](int x, int y) { CreateFlyingCash(x, y); };
    boardLinks.createOdpad = [](const std::shared_ptr<TTile>& cell, int delay) { return createOdpad(cell, delay); };
    boardLinks.createSpecOdpad = [](const std::shared_ptr<TTile>& cell) { return createSpecOdpad(cell, 0); };
    boardLinks.createOdpad2 = [](const std::shared_ptr<TTile>& cell) { return createOdpad2(cell, 0); };
    boardLinks.createOdpadReplace = [](const std::shared_ptr<TTile>& cell, const TChipDataPtr& kind) {
        return createOdpadReplace(cell, kind);
    };
}
