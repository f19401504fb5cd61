/*
 * Implements the level's grid of cells, its placement on screen and its housekeeping. Cells are
 * shared pointers held in rows of tile, and each cell keeps a weak link back to the level. getTile
 * and getFrame check the bounds of every lookup and answer null outside them. Placement runs from
 * setPosition through countDims, which lays the cells out by the settings' cell size, and then on
 * to the border dims.
 */
#include "board/Level.h"

#include <iostream>

#include "board/M3Game.h"
#include "board/Truncate.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Random.h"

// Shared by every level and all zero until SetupPowerUps fills them; the reader applies a cap only
// where the entry is above 0.
int TLevel::maxPowerUp[6] = {0, 0, 0, 0, 0, 0};
const float TLevel::waitForChangeTime = 60.0f;

TLevel::TLevel() = default;

TLevel::~TLevel() {
    // Cells and chips point at each other (and swap partners at each other);
    // letting go of those links here frees them with the level unless someone
    // else still holds them.
    for (auto& row : tile)
        for (auto& cell : row)
            if (cell) {
                cell->chip = nullptr;
                cell->swap = nullptr;
            }
}

// Checks the row count first and then that row's own length, so a grid with short or empty rows
// still answers null instead of reading past the end.
TTilePtr TLevel::getTile(int r, int c) const {
    if (r < 0 || c < 0 || r >= static_cast<int>(tile.size())) return nullptr;
    const auto& row = tile[static_cast<size_t>(r)];
    if (c >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<size_t>(c)];
}

TM3FramePtr TLevel::getFrame(int i, int j) const {
    if (i < 0 || j < 0 || i >= static_cast<int>(ramka.size())) return nullptr;
    const auto& row = ramka[static_cast<size_t>(i)];
    if (j >= static_cast<int>(row.size())) return nullptr;
    return row[static_cast<size_t>(j)];
}

int TLevel::getLevelWidth() { return truncToInt(w); }

int TLevel::getLevelHeight() { return truncToInt(h); }

int TLevel::isChip(int id) {
    for (auto& row : tile)
        for (auto& cell : row)
            if (cell && cell->chip && cell->chip->cd && cell->chip->cd->id == id) return 1;
    return 0;
}

int TLevel::thereIsNoPuzzleChip() { return noPuzzleChip; }

// Returns 1 when no cell's kind id is above 1, and an empty grid counts as such. On the way it
// sets noPuzzleChip to 0 if any chip is a puzzle chip, and to 1 otherwise.
int TLevel::allTilesAre(int) {
    noPuzzleChip = 1;
    bool broken = true;
    for (auto& row : tile)
        for (auto& cell : row) {
            if (!cell) continue;
            if (cell->kindId() > 1) broken = false;
            if (cell->chip && cell->chip->cd && cell->chip->cd->puzzleChip) noPuzzleChip = 0;
        }
    return broken ? 1 : 0;
}

int TLevel::fillLevel(int id) {
    TTileDataPtr kind = m3Game ? m3Game->getTileData(id) : nullptr;
    for (auto& row : tile)
        for (auto& cell : row)
            if (cell) cell->setTileData(kind);
    return 0;
}

// The last row always answers 1. Otherwise the cell below must exist and have kind id 0; with rows
// 8, row 7 gives 1 and row 6 asks about row 7.
int TLevel::tileBelowIsEmpty(int row, int col) {
    if (row + 1 > rows - 1) return 1;
    TTilePtr below = getTile(row + 1, col);
    return (below && below->kindId() == 0) ? 1 : 0;
}

// The new grid is built in full before the old one is dropped. The old cells lose their chip and
// swap links first, so cells and chips that hold each other do not outlive the swap. Negative
// sizes give an empty grid.
int TLevel::createEmptyTilesTab() {
    std::vector<std::vector<TTilePtr>> grid(static_cast<size_t>(std::max(rows, 0)));
    auto self = weak_from_this();
    for (int r = 0; r < rows; ++r) {
        auto& row = grid[static_cast<size_t>(r)];
        row.resize(static_cast<size_t>(std::max(cols, 0)));
        for (int c = 0; c < cols; ++c) {
            auto cell = std::make_shared<TTile>();
            cell->level = self;
            cell->r = r;
            cell->c = c;
            row[static_cast<size_t>(c)] = cell;
        }
    }
    for (auto& row : tile)
        for (auto& cell : row)
            if (cell) {
                cell->chip = nullptr;
                cell->swap = nullptr;
            }
    tile = std::move(grid);
    return 0;
}

int TLevel::shutDown() {
    for (auto& row : tile)
        for (auto& cell : row)
            if (cell) cell->shutDown();
    return 0;
}

int TLevel::CountStars() { return stars; }

// Centres the grid on lx, ly: with lx 400, a cell width of 50 and 8 columns, sx is 200 and column
// 3 gets x 350. Without settings the size is 0 and every cell sits at lx, ly.
int TLevel::countDims() {
    float sizeX = settings ? settings->sizeX : 0.0f;
    float sizeY = settings ? settings->sizeY : 0.0f;
    sx = lx - sizeX * static_cast<float>(cols) / 2;
    sy = ly - sizeY * static_cast<float>(rows) / 2;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            TTilePtr cell = getTile(r, c);
            if (!cell) continue;
            cell->dim = createSimpleDim(truncToInt(sx + sizeX * static_cast<float>(c)),
                                        truncToInt(sy + sizeY * static_cast<float>(r)));
        }
    return 0;
}

int TLevel::setPosition(float x, float y) {
    lx = x;
    ly = y;
    countDims();
    if (!ramka.empty()) createFrameDims();
    return 0;
}

// Rebuilt from the cells' creator flags; each entry holds the row in x and the column in y, the
// same layout the writer saves.
int TLevel::CreateCreatorsList() {
    chipCreators.clear();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            TTilePtr cell = getTile(r, c);
            if (cell && cell->creator != 0) chipCreators.addLast(createSimpleDim(r, c));
        }
    return 0;
}

int TLevel::checkIfPuzzles() {
    for (auto& row : tile)
        for (auto& cell : row)
            if (cell && cell->chip && cell->chip->cd && cell->chip->cd->puzzleChip) {
                saPuzzle = 1;
                return 0;
            }
    return 0;
}

// Clearing the failure flag lets a newly chosen background try to load and report its own failure
// once.
int TLevel::setBackGround(int id) {
    backGround = getBackGround(id);
    backImg = nullptr;
    backImgFailed = false;
    loadBackGround();
    return 0;
}

int TLevel::setGlobalAlpha(float alpha) {
    for (auto& row : tile)
        for (auto& cell : row)
            if (cell) cell->setMyAlpha(alpha);
    return 0;
}

int TLevel::setFrameAlpha(float alpha) {
    for (auto& row : ramka)
        for (auto& f : row)
            if (f) f->a = alpha;
    return 0;
}

int TLevel::loadBackGround() {
    if (!backGround || backImgFailed) return 0;
    backImg = platform::loadImage(backGround->url, platform::IMG_DEFAULT);
    if (!backImg) {
        backImgFailed = true;
        platform::notice("no background image: " + platform::absolutePath(backGround->url) +
                         " FILETYPE : " + std::to_string(platform::fileType(backGround->url)));
    }
    return 0;
}

int TLevel::_isMatch(const TTilePtr& cell) { return m3Game ? m3Game->_isMatch(cell) : 0; }

// Walks up from the row above and starts each chip's hop. It stops at the first missing cell, hole
// (kind 0), chained cell or cell without a chip. For a cell on row 5 with chips on rows 4 and 3
// and a hole on row 2, two chips hop.
int TLevel::moveChipsUp(const TTilePtr& cell) {
    if (!cell) return 0;
    for (int r = cell->r - 1; r >= 0; --r) {
        TTilePtr above = getTile(r, cell->c);
        if (!above || above->kindId() == 0 || above->chain != 0 || !above->chip) break;
        above->chip->moveUpToFall();
    }
    return 0;
}

// Fills the shared caps for slots 0 to 5; levels read before this call keep their charges
// uncapped.
int TLevel::SetupPowerUps() {
    const int values[6] = {21, 24, 27, 30, 33, 36};
    for (int i = 0; i < 6; ++i) maxPowerUp[i] = values[i];
    return 0;
}

// countDims comes last because it needs both the settings and the finished grid, and fillLevel
// needs the grid from createEmptyTilesTab.
TLevelPtr createNewLevel(int rows, int cols, TM3Game* board) {
    auto lvl = std::make_shared<TLevel>();
    lvl->rows = std::max(rows, 0);
    lvl->cols = std::max(cols, 0);
    lvl->czas = 720;
    lvl->setBackGround(18);
    lvl->maxCzas = 720;
    lvl->m3Game = board;
    lvl->settings = board ? board->settings : nullptr;
    lvl->createEmptyTilesTab();
    lvl->fillLevel(1);
    lvl->countDims();
    return lvl;
}
