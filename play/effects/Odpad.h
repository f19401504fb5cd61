// Debris pieces: a chip falling off the bottom of the screen, a new chip kind
// flying into its cell, or a puzzle chip flying to the puzzle counter. While
// any piece lives the board counts as busy; once every piece has finished the
// refill gives cells emptied by a whole-board clear new chips from above and
// applies a pending match-type change.
#pragma once

#include <functional>
#include <memory>

#include "board/ChipData.h"
#include "platform/List.h"

class TChip;
class TTile;
class TOdpad;
using TOdpadPtr = std::shared_ptr<TOdpad>;
using TOdpadList = platform::TList<TOdpad>;

class TOdpad {
public:
    virtual ~TOdpad() = default;

    int finish = 0;  // an ordinary piece below y 800; it no longer moves
    std::shared_ptr<TChip> chip;
    TChipDataPtr chipData;  // the new kind a replacement piece carries
    float x = 0, y = 0;
    float ax = 0, ay = 0;
    float speedUp = 0;
    float dy = 0;
    int time = 0;  // before it the piece neither moves nor casts a shadow
    std::shared_ptr<TTile> tile;
    int specChip = 0;  // a puzzle piece
    bool arrived = false;  // destroyed this frame: no longer in flight
    float per = 0;
    int faza = 0;
    int drawTilesShadow = 1;
    int doEraseFinaly = 0;
    int doNotReplace = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx = 0, my = 0;
    int partTime = 0;
    float speed = 1.0f;

    virtual int draw();
    virtual int updatePhase0();
    virtual int updatePhase1();
    virtual int updatePhase2();
    virtual int updatePhase3();
    virtual int updatePhase4();
    virtual int updatePhase5();
    virtual int updatePhase6();
    virtual int updateSpecChip();
    virtual int updateReplace();
    virtual int update();
    virtual int destroy();
    virtual int erase();
    // Clears the cell's and the chip's links to this piece, where they still
    // point at it, so a refilled cell takes falls again and neither side
    // keeps the other alive.
    void unlink();
    static int randomizeAll();
    virtual int generate();
    virtual int generate1();
    // Ends the piece before its list is dropped: links cleared, a replacement
    // delivered, a puzzle piece counted, so no chip is lost or left hidden.
    virtual int finishEarly();

private:
    void curveAt(float t);
    int nextLeg(float rate, float ex, float ey, float cx, float cy);
};

extern std::shared_ptr<TOdpadList> odpady;
// Runs once the pending match type has been applied by the refill (the level
// screen's captions and its wait state); unset, nothing more happens.
extern std::function<void()> onDebrisMatchTypeApplied;

TOdpadPtr createOdpad(const std::shared_ptr<TTile>& cell, int delay);
TOdpadPtr createOdpad2(const std::shared_ptr<TTile>& cell, int delay);
TOdpadPtr createOdpad3(const std::shared_ptr<TTile>& cell, int delay);
TOdpadPtr createOdpad4(const std::shared_ptr<TTile>& cell, int delay);
TOdpadPtr createOdpadReplace(const std::shared_ptr<TTile>& cell, const TChipDataPtr& kind);
TOdpadPtr createSpecOdpad(const std::shared_ptr<TTile>& cell, int delay);

// A new empty debris list; the pieces of the old one are finished first.
void newOdpady();
void _updateOdpady();
void _drawOdpady();
