// One cell of the board grid: its kind, its chip, the chain and chest that lock
// it, whether chips enter the board there, its rectangle and the state of its
// small animations.
#pragma once

#include <memory>
#include <string>

#include "board/Chip.h"
#include "board/TileData.h"
#include "platform/Graphics.h"

class TDim;
class TLevel;
class TFlyingTile;
class TOdpad;
class TM3Game;

class TTile : public std::enable_shared_from_this<TTile> {
public:
    virtual ~TTile() = default;

    std::shared_ptr<TFlyingTile> _flyingTile;
    std::shared_ptr<TOdpad> _odpad;
    std::weak_ptr<TLevel> level;  // the level that holds the cell (its owner)
    TTileDataPtr td;
    float ta = 1.0f;
    float tda = 1.0f;
    float ts = 1.0f;
    float tds = 1.0f;
    float tr = 0.0f;
    TChipPtr chip;
    std::shared_ptr<TTile> swap;
    int chest = 0;  // 0 none, 1 or 2
    int over = 0;
    int oznacz = 0;
    int oznaczony = 0;
    int creator = 0;
    int chain = 0;  // 0 none, 1 or 2
    int destroyTime = 0;
    int partTime = 0;
    int destroyUseTime = 0;
    std::string specState;
    int destrType = 0;
    int waitForEraseByRotate = 0;
    int waitForChipCreation = 0;
    std::shared_ptr<TDim> dim;  // x, y: the cell's centre on the virtual screen
    int r = 0;
    int c = 0;
    float blyskA = 0.0f;
    float dBlyskA = 0.0f;
    int blyskTime = 0;
    int startBlysk = 0;
    int ozn = 0;
    float myOverA = 0.0f;
    float stPer = 0.0f;
    float perRoute = 0.0f;
    int partDirUp = 0;
    int debugOzn = 0;
    int myDrawLast = 0;
    float lastA = 0.0f;

    // Chain overlays for chain levels 1 and 2, loaded by the level screen.
    static platform::ImagePtr chainImg[2];

    // The chip may be null. The previous chip's back link is left as it was.
    int setChip(const TChipPtr& newChip);
    int setTileData(const TTileDataPtr& kind);
    int setMyAlpha(float alpha);
    // A real cell vanishes at once; a hole is left alone.
    int shutDown();
    int StopBlysk();

    int kindId() const { return td ? td->id : 0; }
    // The board this cell plays on (its level's, else its kind's), or null.
    TM3Game* board() const;

    // Pointer tests.
    virtual int canBeOver();
    virtual int updateOver();
    virtual int updateOver_EDITOR();
    virtual std::shared_ptr<TTile> updateOverAny();

    // The per-frame update: hover glow, last overlay, creator refill, flash,
    // destruction burst.
    virtual int update();
    int updateAlpha();
    int updateScale();
    int updateParams();
    int updateLast();
    int updateCreator();
    int updateBlysk();
    int _updateDestroy();
    int updateSpecState();

    // The chip's events, matches, breaking, chests, chains and falls.
    virtual std::string updateChip();
    int checkIfPuzzle();
    int RandomMyChip();
    int haveBonus();
    int destroyChip();
    int destroyChain();
    int destroyChest();
    int DestroyNChest(int row, int col);
    int DestroyNChests();
    int matchHere(int hitNeighbours);
    int chipFallDown();
    int chipSideFallDown(int d);
    // Schedules the cell's burst of tile pieces: from now + delay for 300 ms.
    int generateDestroyParticles(int delay, int kind);
    int generateDestroyParticlesCrossHoriz();
    int generateDestroyParticlesCrossVert();
    int generateDestroyParticlesBomb();
    int generateDestroyParticlesCross(float f);

    // Drawing.
    int resetMyLook();
    int drawOnlyTile(int force, int shadow);
    int drawPoblysk();
    int drawBlysk(float phase);
    int drawBezwzglednie(int force);
    int drawOnlyChest();
    int drawOnlyChain();
    int _drawChest();
    virtual int draw(int force);
    int drawLast();
    int drawChip();
    int drawChip_EDITOR();
    int drawHintInfo();
    int drawChain();

private:
    bool sizes(float& w, float& h) const;
    int overRect(bool full);
};

// Switches of the cell drawing (1 at start): hover glow and marks, the yellow
// flash, the after-flash.
extern int LightUpFromTile;
extern int LightUpFromTileBlysk;
extern int LightUpFromTilePoblysk;

using TTilePtr = std::shared_ptr<TTile>;

// A new cell of the given kind, every other field at its default.
TTilePtr createTile(const TTileDataPtr& kind);
