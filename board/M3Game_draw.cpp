// The board's drawing layers, each a walk of the grid in row order that lets
// cells, chips and border pieces draw themselves; every layer starts from
// alpha blending and leaves the state its last drawer left.
#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/System.h"
#include "framework/gui/Dim.h"
#include "platform/Input.h"

namespace {

using platform::Blend;

// Visits cells in row order, skipping positions where cellAt returns nothing; the bounds are taken
// from the level's tile grid.
template <class F>
void eachCell(const TM3Game& b, F&& f) {
    const int rows = b.rows();
    const int cols = b.cols();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (auto cell = b.cellAt(r, c)) f(cell);
}

}  // namespace

// The full draw state is reset before the level test, so the state is plain even when no level is
// bound.
int TM3Game::_drawBackGround() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setBlend(Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    if (!level) return 0;
    // The level tries a missing picture once and reports it once; later
    // frames draw no background.
    if (!level->backImg) level->loadBackGround();
    // The background is drawn unscaled at the origin.
    if (level->backImg) platform::drawImage(level->backImg, 0, 0, 0);
    return 0;
}

// drawBack is the same layer as _drawBackGround.
int TM3Game::drawBack() { return _drawBackGround(); }

// Every cell draws itself with argument 0, then the tile particle pass runs if one is linked.
int TM3Game::_drawTiles() {
    platform::setBlend(Blend::Alpha);
    eachCell(*this, [](const std::shared_ptr<TTile>& cell) { cell->draw(0); });
    if (boardLinks.drawTileParticles) {
        boardLinks.drawTileParticles();
    } else {
        // The plate pieces' pass ends on the plain state; so does this layer without them.
        platform::setColor(255, 255, 255);
        platform::setRotation(0);
        platform::setBlend(Blend::Alpha);
        platform::setScale(1, 1);
        platform::setAlpha(1);
    }
    return 0;
}

// In group mode (2) the group under the pointer is highlighted only when it has three or more
// chips; a pair is drawn plainly.
int TM3Game::_drawChips() {
    platform::setBlend(Blend::Alpha);
    std::shared_ptr<platform::TList<TChip>> group;
    if (overTile && matchType == 2) {
        group = getMatchedChips(overTile);
        if (group && group->count() < 3) group = nullptr;
    }
    eachCell(*this, [&](const std::shared_ptr<TTile>& cell) {
        if (!cell->chip) return;
        // The highlight needs the cell's position; a cell without one draws its chip plainly.
        if (matchType == 2 && group && group->contains(cell->chip) && cell->dim) {
            TChipPtr ch = cell->chip;
            ch->drawLIghtnedGroup(cell->dim->x, cell->dim->y);
        } else {
            cell->drawChip();
        }
    });
    return 0;
}

// Draws every chip plainly, with no group highlight.
int TM3Game::_drawChipsGroup() {
    platform::setBlend(Blend::Alpha);
    eachCell(*this, [](const std::shared_ptr<TTile>& cell) { cell->drawChip(); });
    return 0;
}

// Only cells whose chest value is nonzero draw a chest.
int TM3Game::_drawChests() {
    platform::setBlend(Blend::Alpha);
    eachCell(*this, [](const std::shared_ptr<TTile>& cell) {
        if (cell->chest != 0) cell->_drawChest();
    });
    return 0;
}

// Highlights each listed chip at its cell's position; chips with no cell or no position are
// skipped.
int TM3Game::_drawLightened(platform::TList<TChip>& list) {
    platform::setBlend(Blend::Alpha);
    list.forEach([](const TChipPtr& ch) {
        if (ch->tile && ch->tile->dim) ch->drawLIghtned1(ch->tile->dim->x, ch->tile->dim->y);
    });
    return 0;
}

int TM3Game::_drawChips_EDITOR() {
    platform::setBlend(Blend::Alpha);
    eachCell(*this, [](const std::shared_ptr<TTile>& cell) { cell->drawChip_EDITOR(); });
    return 0;
}

int TM3Game::_drawLevelChains() {
    platform::setBlend(Blend::Alpha);
    eachCell(*this, [](const std::shared_ptr<TTile>& cell) { cell->drawChain(); });
    return 0;
}

// The frame grid is two larger in each direction than the board, a ring one cell wide around it;
// positions without a piece are skipped.
int TM3Game::_drawRamka() {
    platform::setBlend(Blend::Alpha);
    if (!level || level->ramka.empty()) return 0;
    for (int i = 0; i < rows() + 2; ++i)
        for (int j = 0; j < cols() + 2; ++j)
            if (auto f = level->getFrame(i, j)) f->draw();
    return 0;
}

// With cheats on and D held, a red half-transparent 40-pixel square marks each cell whose chip
// does not link back to any cell.
int TM3Game::_drawDebug() {
    if (cheatsMode == 0 || !platform::keyDown('D')) return 0;
    eachCell(*this, [](const std::shared_ptr<TTile>& cell) {
        if (!cell->chip || cell->chip->tile || !cell->dim) return;
        platform::setColor(255, 0, 0);
        platform::setBlend(Blend::Alpha);
        platform::setAlpha(0.5f);
        platform::setScale(1, 1);
        platform::setRotation(0);
        platform::drawRect(cell->dim->x - 20, cell->dim->y - 20, 40, 40);
    });
    return 0;
}

// The editor draws tiles, editor chips, chests, chains and the frame, in that order, with no
// background or game overlays.
int TM3Game::drawEDITOR() {
    _drawTiles();
    _drawChips_EDITOR();
    _drawChests();
    _drawLevelChains();
    _drawRamka();
    return 0;
}

int TM3Game::_drawOverImg() { return 0; }
int TM3Game::_drawOverChips() { return 0; }
int TM3Game::drawDebug() { return 0; }
int TM3Game::drawMyPoint(float, float) { return 0; }
