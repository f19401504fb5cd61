/*
 * Gives a board cell its behaviour: attaching a chip and a kind, testing the pointer against its
 * rectangle, and the per-frame update. The rectangle is centred on dim and sized from the board
 * settings, where the board is the level's m3Game and otherwise the kind's. update decays the
 * hover glow, fades the last overlay, refills creator cells, plays this cell's step of the flash
 * wave and runs any scheduled destruction burst.
 */
#include "board/Tile.h"

#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Truncate.h"
#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"

platform::ImagePtr TTile::chainImg[2];

int TTile::setChip(const TChipPtr& newChip) {
    chip = newChip;
    // shared_from_this needs the tile to be owned by a shared_ptr, as createTile makes it;
    // otherwise it throws std::bad_weak_ptr.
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
    // Current and target values are set together, so the change shows at once with no fade.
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
    // startBlysk 0 makes updateBlysk return at once; the far timer keeps a restarted wave from
    // firing before startPoblysk sets a new one.
    blyskTime = platform::millisecs() + 500000;
    startBlysk = 0;
    return 0;
}

TTilePtr createTile(const TTileDataPtr& kind) {
    auto t = std::make_shared<TTile>();
    t->setTileData(kind);
    return t;
}

// ---- board link, pointer tests and the per-frame update ----

int LightUpFromTile = 1;
int LightUpFromTileBlysk = 1;
int LightUpFromTilePoblysk = 1;

TM3Game* TTile::board() const {
    if (auto lvl = level.lock())
        if (lvl->m3Game) return lvl->m3Game;
    return td ? td->m3Game : nullptr;
}

bool TTile::sizes(float& w, float& h) const {
    // The kind's board is tried before board(); with no board or no settings, the size is 0 and
    // the rectangle is empty.
    TM3Game* b = td ? td->m3Game : board();
    if (!b || !b->settings) {
        w = h = 0;
        return false;
    }
    w = b->settings->sizeX;
    h = b->settings->sizeY;
    return true;
}

int TTile::canBeOver() {
    if (!chip || chip->isMoving()) return 0;
    TM3Game* screen = levelScreenBoard(board());
    // A cell with a resting chip can be hovered when the level screen's board has a non-zero
    // matchType, or when the cell has no chain.
    if ((screen && screen->matchType != 0) || chain == 0) return 1;
    return 0;
}

int TTile::overRect(bool full) {
    if (!dim || !mouse) return 0;
    float w = 0, h = 0;
    sizes(w, h);
    // dim is the centre, so the corner is half a size up and left. A 60×60 cell at (100,100) gives
    // 70,70,60,60 in full and 75,75,50,50 inset.
    float left = dim->x - w / 2;
    float top = dim->y - h / 2;
    if (!full) {
        left += 5;
        top += 5;
        w -= 10;
        h -= 10;
    }
    return mouse->inRect(truncToInt(left), truncToInt(top), truncToInt(w), truncToInt(h)) ? 1 : 0;
}

namespace {

bool fullSquare(const TTile& t) {
    auto lvl = t.level.lock();
    TM3Game* screen = levelScreenBoard(t.board());
    const int type = screen ? screen->matchType : -1;
    // Level match type "0" or "2", or board type 0 or 2, uses the full square; with no screen
    // board, the type is -1 and only the level's string decides.
    if (lvl && lvl->matchType == "0") return true;
    if (type == 0) return true;
    if (lvl && lvl->matchType == "2") return true;
    return type == 2;
}

}  // namespace

int TTile::updateOver() {
    over = 0;
    // A flying tile or a chest never counts as hovered, and over is reset to 0; the editor test
    // below ignores chests.
    if (_flyingTile || chest != 0) return 0;
    over = overRect(fullSquare(*this));
    return over;
}

int TTile::updateOver_EDITOR() {
    over = 0;
    if (_flyingTile) return 0;
    over = overRect(fullSquare(*this));
    return over;
}

// Always uses the inset rectangle, whatever the match type.
std::shared_ptr<TTile> TTile::updateOverAny() { return overRect(false) ? shared_from_this() : nullptr; }

int TTile::update() {
    // The glow drops 0.08 per unit of delta and is held at 1 while this cell is the board's
    // overTile, so it dies out about 12.5 frames after the pointer leaves.
    myOverA -= 0.08f * delta;
    if (myOverA < 0) myOverA = 0;
    TM3Game* screen = levelScreenBoard(board());
    if (screen && screen->overTile.get() == this) myOverA = 1.0f;
    updateLast();
    updateCreator();
    updateBlysk();
    updateSpecState();
    return 0;
}

int TTile::updateAlpha() {
    // ta moves 0.02 per unit of delta toward tda, clamped: a full 0 to 1 fade takes 50 frames at
    // delta 1.
    if (ta < tda) {
        ta += 0.02f * delta;
        if (ta > tda) ta = tda;
    }
    if (ta > tda) {
        ta -= 0.02f * delta;
        if (ta < tda) ta = tda;
    }
    return 0;
}

int TTile::updateScale() {
    if (ts < tds) {
        ts += 0.02f * delta;
        if (ts > tds) ts = tds;
    }
    if (ts > tds) {
        ts -= 0.02f * delta;
        if (ts < tds) ts = tds;
    }
    return 0;
}

int TTile::updateParams() {
    updateAlpha();
    updateScale();
    return 0;
}

int TTile::updateLast() {
    if (lastA != 0) {
        lastA -= 0.04f * delta;
        if (lastA < 0) lastA = 0;
    }
    return 0;
}

int TTile::updateCreator() {
    // A creator cell refills only while the level screen is normal and the cell holds no chip.
    if (creator != 0 && levelScreenNormal() && !chip) RandomMyChip();
    return 0;
}

int TTile::updateBlysk() {
    if (startBlysk == 0) return 0;
    const int now = platform::millisecs();
    // Once the staggered start time passes, the target becomes 1 and the timer moves far ahead.
    // Reaching 1 turns the target to 0, and falling back to 0 clears startBlysk, which
    // _updateBlysk reads on the last cell.
    if (now > blyskTime) {
        startBlysk = 1;
        dBlyskA = 1.0f;
        blyskTime = now + 500000;
    }
    if (blyskA < dBlyskA) {
        blyskA += 0.05f * delta;
        if (blyskA > dBlyskA) {
            blyskA = dBlyskA;
            dBlyskA = 0;
        }
    }
    if (blyskA > dBlyskA) {
        blyskA -= 0.05f * delta;
        if (blyskA < dBlyskA) {
            blyskA = dBlyskA;
            startBlysk = 0;
        }
    }
    return 0;
}

int TTile::_updateDestroy() {
    const int now = platform::millisecs();
    // Before destroyTime nothing happens; after it, a burst is made at most every 15 ms,
    // horizontal cross for type 6, vertical for 7, and bomb otherwise.
    if (now < destroyTime) return 0;
    if (now > partTime) {
        partTime = now + 15;
        if (destrType == 6)
            generateDestroyParticlesCrossHoriz();
        else if (destrType == 7)
            generateDestroyParticlesCrossVert();
        else
            generateDestroyParticlesBomb();
    }
    // Clearing specState stops updateSpecState from calling back here.
    if (now > destroyUseTime) specState.clear();
    return 0;
}

int TTile::updateSpecState() {
    if (specState == "DESTROY") _updateDestroy();
    return 0;
}

int TTile::generateDestroyParticles(int delay, int kind) {
    const int now = platform::millisecs();
    destrType = kind;
    specState = "DESTROY";
    destroyTime = now + delay;
    // With delay 100 at time t, bursts run from t+100 until t+400.
    destroyUseTime = now + delay + 300;
    return 0;
}
