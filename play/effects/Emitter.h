// Emitters: invisible points that fly along a curve and spray particles as they
// go. A bonus emitter flies on an eased curve to a target cell, destroys the
// chip it finds there, and can send the next emitter of a chain on to the next
// chip.
#pragma once

#include <memory>

#include "board/Chip.h"
#include "board/Tile.h"
#include "platform/List.h"

class TEmitter {
public:
    virtual ~TEmitter() = default;

    float x = 0, y = 0;
    int startTime = 0;  // creation plus delay; recorded, not read
    int endTime = 0;
    int lifeTime = 0;

    virtual void update() {}
};
using TEmitterPtr = std::shared_ptr<TEmitter>;
using TChipList = platform::TList<TChip>;
using TChipListPtr = std::shared_ptr<TChipList>;

class TBonusEmitter : public TEmitter {
public:
    TTilePtr tile;           // the target cell
    TChipListPtr nextTiles;  // chips still to visit after this target, in order
    int partTime = 0;        // clock ms after which the next puff is made
    int partInterwal = 0;
    float x1 = 0, y1 = 0;
    float x2 = 0, y2 = 0;
    float mx = 0, my = 0;
    float per = 0;
    float perSpeed = 0.05f;  // progress per unit of delta
    int generateType = 0;    // 0 fire sparks, 1 green and yellow, 2 magenta and cyan

    void update() override;
    virtual void generate0();
    virtual void generate1();
    virtual void generate2();
    virtual void generate();
    virtual void destroy();
};
using TBonusEmitterPtr = std::shared_ptr<TBonusEmitter>;

extern platform::TList<TEmitter> emittersList;

// How an emitter's arrival destroys the chip on its target cell, at once: the
// chip's own destruction with no delay. Tests put a recorder here; while unset
// the chip stays.
extern void (*emitterDestroysChip)(const TChipPtr& chip);

void _updateEmitters(platform::TList<TEmitter>* list = nullptr);
TBonusEmitterPtr createBonusEmitter(const TTilePtr& tile, float x, float y, int delay, int lifeTime,
                                    const TChipListPtr& nextTiles, int interval);
// The eighth argument is not read.
TBonusEmitterPtr createBonusEmitter2(const TTilePtr& tile, float x1, float y1, float x2, float y2, int delay,
                                     int lifeTime, int unused, int interval);
TBonusEmitterPtr createBonusEmitter3(const TTilePtr& tile, float x1, float y1, float x2, float y2, int delay,
                                     int lifeTime, int unused, int interval);
void CrossBetweenScreens();
