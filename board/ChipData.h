// A chip kind: every chip on a board refers to one shared record of its kind,
// read from data/chips.dat (ordinary kinds, the coin and the puzzle piece) or
// data/bonusy.dat (bonus kinds).
#pragma once

#include <memory>
#include <string>

#include "platform/Graphics.h"

class TRCMFile;
class TRGB;
class TM3Game;

class TChipData {
public:
    int puzzleChip = 0;
    int id = 0;  // below 100 ordinary (56 the coin, 23 the puzzle piece), above 100 bonus; 100 is neither
    int frames = 0;
    int frameW = 0;
    int frameH = 0;
    std::string url;
    platform::ImagePtr gfx;
    int score = 50;
    int res = -1;
    float _ax = 0;
    float _ay = 0;
    int isCoin = 0;
    std::shared_ptr<TRGB> rgb;
    int bonusId = 0;
    int moc = 0;
    std::string typ;
    int ilosc = 0;
    int ileRazy = 0;
    TM3Game* m3Game = nullptr;  // the board whose catalogue holds the kind

    // An ordinary kind that random picks may use: below 100 and not a puzzle piece.
    int proper() const;
    int isBonus() const;
    // The kind's colour with each channel moved by its own Rand(-15, 15) (blue
    // drawn first, then green, then red) and clamped to 0..255; black when the
    // kind has no colour.
    std::shared_ptr<TRGB> getRGB() const;
};

using TChipDataPtr = std::shared_ptr<TChipData>;

// Reads record chips::chip<n>; with withBonus 0 the bonus entries keep their
// defaults. A picture that does not load is reported once with a notice and the
// kind goes on without one.
TChipDataPtr loadChip(TRCMFile& file, int n, int withBonus);
