#include "board/Tile.h"

#include "platform/App.h"

platform::ImagePtr TTile::chainImg[2];

int TTile::setChip(const TChipPtr& newChip) {
    chip = newChip;
    if (chip) chip->tile = shared_from_this();
    return 0;
}

int TTile::setTileData(const TTileDataPtr& kind) {
    td = kind;
    return 0;
}

int TTile::setMyAlpha(float alpha) {
    ta = alpha;
    tda = alpha;
    if (chip) chip->setMyAlpha(alpha);
    return 0;
}

int TTile::shutDown() {
    if (kindId() > 0) {
        tda = 0;
        tds = 0;
        ts = 0;
        ta = 0;
    }
    return 0;
}

int TTile::StopBlysk() {
    blyskA = 0;
    dBlyskA = 0;
    blyskTime = platform::millisecs() + 500000;
    startBlysk = 0;
    return 0;
}

TTilePtr createTile(const TTileDataPtr& kind) {
    auto t = std::make_shared<TTile>();
    t->setTileData(kind);
    return t;
}
