// A chip on the board. Only its kind, its cell link, its look and the state
// queries that cells and levels rely on live here so far; the movement state
// machine grows on this class.
#pragma once

#include <memory>
#include <string>

#include "board/ChipData.h"

class TTile;

class TChip {
public:
    virtual ~TChip() = default;

    TChipDataPtr cd;
    std::shared_ptr<TTile> tile;  // back link to the cell; set by TTile::setChip
    std::string state;            // stored upper-cased, empty when idle
    std::string lastState;
    float a = 1;
    float s = 1;
    float _ay = 0;  // vertical speed of falls and of the hop
    TChipDataPtr docelowyChip;          // pending change of kind
    std::shared_ptr<TTile> docelowyTile;  // cell the chip flies to

    int setChipData(const TChipDataPtr& kind);
    int setMyAlpha(float alpha);
    // Ignored while the chip is being destroyed; otherwise stores the state
    // upper-cased and keeps the previous one.
    int setState(const std::string& s);
    int isBonus() const;
    int isCoin() const;
    int isMoving() const;
    // The hop of the hammer lift: the chip rises, then falls back into its cell.
    int moveUpToFall();
};

using TChipPtr = std::shared_ptr<TChip>;

// A new chip of the given kind, on no cell yet.
TChipPtr createChip(const TChipDataPtr& cd);
