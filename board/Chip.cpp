#include "board/Chip.h"

#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/data/Strings.h"

int TChip::setChipData(const TChipDataPtr& kind) {
    cd = kind;
    return 0;
}

int TChip::setMyAlpha(float alpha) {
    a = alpha;
    return 0;
}

int TChip::setState(const std::string& s) {
    if (state == "DESTROY") return 0;
    lastState = state;
    state = upperText(s);
    return 0;
}

int TChip::isBonus() const { return cd && cd->isBonus() ? 1 : 0; }

int TChip::isCoin() const { return cd ? cd->isCoin : 0; }

int TChip::isMoving() const {
    if (state.rfind("MOVE", 0) == 0 || state.rfind("FALL", 0) == 0) return 1;
    if (state == "LAND" || state == "LAND_BACK") {
        const TM3Game* board = (tile && tile->td) ? tile->td->m3Game : nullptr;
        if (!board || board->matchType != 2) return 1;
    }
    if (docelowyTile) return 1;
    if (state == "DESTROY") return 1;
    return 0;
}

int TChip::moveUpToFall() {
    _ay = -7;
    setState("MOVE-UP-TO-FALL-DOWN");
    return 0;
}

TChipPtr createChip(const TChipDataPtr& cd) {
    auto chip = std::make_shared<TChip>();
    chip->setChipData(cd);
    return chip;
}
