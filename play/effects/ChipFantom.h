// Ghost copies of the chips of a big match: they fly together to the chip
// that becomes special, and the first to arrive turns it into a bonus chip
// chosen by match type, hero and how far the match exceeded the bonus size.
#pragma once

#include <memory>
#include <string>

#include "platform/Graphics.h"
#include "platform/List.h"

class TChip;
class TDim;
class TChipFantom;
using TChipFantomPtr = std::shared_ptr<TChipFantom>;
using TChipFantomList = platform::TList<TChipFantom>;

class TChipFantom {
public:
    virtual ~TChipFantom() = default;

    platform::ImagePtr img;
    float a = 1, da = 1;
    float s = 1, ds = 1;
    float r = 0;
    float aSpeed = 0.05f, sSpeed = 0.05f, rSpeed = 0;
    float x = 0, y = 0;
    int blend = 3;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx = 0, my = 0;
    float per = 0;
    int iloscMatchy = 0;  // ghosts sent together; above 0 delivers on arrival
    int typ = 0;
    std::string state;    // "" resting, "MOVE" flying
    std::shared_ptr<TChip> dChip;

    virtual int draw();
    virtual int _update_move();
    virtual int update();
    virtual int giveBonus(int n);
    virtual int destroy();
    virtual int moveTo(const std::shared_ptr<TDim>& dim, const std::shared_ptr<TChip>& chip);
};

extern std::shared_ptr<TChipFantomList> chipFantoms;

// Null when the chip's kind is already about to change.
TChipFantomPtr createChipFantom(const std::shared_ptr<TChip>& chip);
// The bonus kind id for a match of n against bonus size `size`, with the id to
// try when the first has no record (0: none); {0, 0} for an unknown match type
// or hero. Draws one random number where the table leaves a choice.
struct TBonusChoice {
    int id = 0;
    int fallback = 0;
};
TBonusChoice chooseBonusKind(int matchType, int hero, int n, int size);
void _updateChipFantoms();
void _drawChipFantoms();
