// The board's small records: a pair of chips or positions (shuffle pairs, the
// best swap move's cells), the two chips of a swap in flight, and a move found
// on the board for a hint.
#pragma once

#include <memory>

#include "board/Chip.h"
#include "platform/List.h"

class TDim;
class TTile;

class TM3Para {
public:
    virtual ~TM3Para() = default;
    TChipPtr c1;
    TChipPtr c2;
    std::shared_ptr<TDim> d1;
    std::shared_ptr<TDim> d2;
};

class TPara {
public:
    virtual ~TPara() = default;
    TChipPtr c1;
    TChipPtr c2;
};

class TMatchInfo {
public:
    virtual ~TMatchInfo() = default;
    std::shared_ptr<TTile> tile1;
    std::shared_ptr<TTile> tile2;
    int maxMatch = 0;
    platform::TList<TChip> zaznaczone;
    float a = 0.0f;
    float da = 1.0f;

    // One frame of the highlight's fade: in toward 1, and out from 500 ms
    // before endTime on.
    virtual int update(int endTime);
};
