/*
 * Holds the level editor: runCommands maps a clicked button name or a key to command methods that
 * change the shared level, creating the game object m3Game when it is needed. Resizing goes
 * through regrid and then afterResize, and cell edits go through afterCellChange, so frames and
 * position stay in step with the grid. Many commands end in createMatchesList, which rebuilds the
 * marked chips, but only for SWAP levels. The callbacks confirm, filePanel, quit,
 * bindToLevelScreen and reopenGraphics are each checked before they are called, so a missing one
 * turns its step into nothing.
 */
#include "tools/Editor.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "board/BackGround.h"
#include "board/LevelFile.h"
#include "board/Tile.h"
#include "framework/SystemFolders.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Report.h"

std::shared_ptr<TEditor> editor;

namespace {
const char* const kPanelTitle = "Select level file to save";
const char* const kPanelFilter = "Level Files:lvl; All Files:*";
const char* const kLevelFolder = "data/levels/";
}  // namespace

// A name with no slash is placed in the folder: "a.lvl" with "data/levels/" gives
// "data/levels/a.lvl", while "x/a.lvl" and an empty name come back unchanged.
std::string editorPath(const std::string& typed, const std::string& folder) {
    if (typed.empty() || typed.find('/') != std::string::npos) return typed;
    return folder + typed;
}

TEditor::TEditor() {
    // Sets up the three editor tools with ids 1 to 3, which putInTile reads as creator, chain 1
    // and chain 2.
    for (int id = 1; id <= 3; ++id) {
        auto t = std::make_shared<TEDTile>();
        t->id = id;
        editedTile.addLast(t);
    }
}

int TEditor::setupBoard() {
    if (!m3Game) m3Game = std::make_shared<TM3Game>();
    m3Game->loadSettings("data/settings.dat");
    m3Game->loadTiles("data/tiles.dat");
    m3Game->loadChips("data/chips.dat");
    m3Game->loadBonusChips("data/bonusy.dat");
    m3Game->loadFrame("data/frames.dat");
    // A second reading would list every background twice and make browsing
    // wrap onto ids that do not exist.
    if (backGroundsList.empty()) LoadBackGrounds();
    return 0;
}

int TEditor::prepare() { return level_NEW(); }

// ---- time, background, match type ----

int TEditor::time_plus() {
    if (!level) return 0;
    level->czas += 10;
    // The maximum time follows every change, so the two values stay equal.
    level->maxCzas = level->czas;
    return 0;
}

int TEditor::time_minus() {
    if (!level) return 0;
    level->czas -= 10;
    // There is a floor of 10, so a time of 15 goes to 5 and is then set to 10.
    if (level->czas < 10) level->czas = 10;
    level->maxCzas = level->czas;
    return 0;
}

int TEditor::background_next() {
    if (!level) return 0;
    int cur = level->backGround ? level->backGround->id : 0;
    // When the level has no background, it starts from id 1; when the next id gives none, it wraps
    // round to id 1.
    level->backGround = level->backGround ? getBackGround(cur + 1) : nullptr;
    if (!level->backGround) level->backGround = getBackGround(1);
    if (level->backGround) level->setBackGround(level->backGround->id);
    return 0;
}

int TEditor::background_prev() {
    if (!level) return 0;
    int cur = level->backGround ? level->backGround->id : 0;
    level->backGround = level->backGround ? getBackGround(cur - 1) : nullptr;
    // Going back from the first id, or from no background, wraps to the list's count, which is
    // taken as the last id.
    if (!level->backGround) level->backGround = getBackGround(backGroundsList.count());
    if (level->backGround) level->setBackGround(level->backGround->id);
    return 0;
}

int TEditor::SET_MATCH_SWAP() {
    if (level) level->matchType = "SWAP";
    // Only SWAP levels get marks, so a switch to CHAIN or GROUP empties the match list.
    return createMatchesList();
}

int TEditor::SET_MATCH_CHAIN() {
    if (level) level->matchType = "CHAIN";
    return createMatchesList();
}

int TEditor::SET_MATCH_GROUP() {
    if (level) level->matchType = "GROUP";
    return createMatchesList();
}

std::string TEditor::getTimeString(int seconds) const {
    char buf[32];
    // Minutes and seconds padded to two digits, so 125 gives "02:05".
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
    return buf;
}

// ---- resizing ----

void TEditor::regrid(int newRows, int newCols, int dr, int dc) {
    // The old tiles are copied, shifted by dr and dc, into a grid of the new size, and tiles that
    // fall outside are dropped; ADD_LEFT uses dc 1 so old column 0 becomes column 1, and
    // REMOVE_LEFT uses -1 so old column 0 falls off.
    std::vector<std::vector<TTilePtr>> grid(static_cast<size_t>(newRows));
    // New tiles hold only a weak pointer back to the level, which owns them through its grid.
    auto self = level->weak_from_this();
    for (int r = 0; r < newRows; ++r) grid[static_cast<size_t>(r)].resize(static_cast<size_t>(newCols));
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            int nr = r + dr, nc = c + dc;
            if (nr < 0 || nr >= newRows || nc < 0 || nc >= newCols) continue;
            grid[static_cast<size_t>(nr)][static_cast<size_t>(nc)] = level->getTile(r, c);
        }
    for (int r = 0; r < newRows; ++r)
        for (int c = 0; c < newCols; ++c) {
            TTilePtr& cell = grid[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (!cell) {
                // Each gap left by the shift gets a fresh tile made from tile data 1, when the
                // game object exists.
                cell = createTile(m3Game ? m3Game->getTileData(1) : nullptr);
                cell->level = self;
            }
            // Every cell gets renumbered because a shift moves the positions of all the tiles that
            // stay.
            cell->r = r;
            cell->c = c;
        }
    level->rows = newRows;
    level->cols = newCols;
    level->tile = std::move(grid);
}

void TEditor::afterResize(bool rebuildMatches) {
    level->countDims();
    level->CreateLevelFrames();
    level->setFrameAlpha(1.0f);
    level->setPosition(levelX, levelY);
    // Only the REMOVE commands ask for the marks to be rebuilt here; the ADD commands pass false.
    if (rebuildMatches) createMatchesList();
}

int TEditor::ADD_LEFT() {
    if (!level) return 0;
    regrid(level->rows, level->cols + 1, 0, 1);
    afterResize(false);
    return 0;
}

int TEditor::ADD_RIGHT() {
    if (!level) return 0;
    regrid(level->rows, level->cols + 1, 0, 0);
    afterResize(false);
    return 0;
}

int TEditor::ADD_UP() {
    if (!level) return 0;
    regrid(level->rows + 1, level->cols, 1, 0);
    afterResize(false);
    return 0;
}

int TEditor::ADD_DOWN() {
    if (!level) return 0;
    regrid(level->rows + 1, level->cols, 0, 0);
    afterResize(false);
    return 0;
}

// Removing from an axis already at 0 does nothing: a count below 0 would
// break every pass over the grid and the border.
int TEditor::REMOVE_LEFT() {
    if (!level || level->cols <= 0) return 0;
    regrid(level->rows, level->cols - 1, 0, -1);
    afterResize(true);
    return 0;
}

int TEditor::REMOVE_RIGHT() {
    if (!level || level->cols <= 0) return 0;
    regrid(level->rows, level->cols - 1, 0, 0);
    afterResize(true);
    return 0;
}

int TEditor::REMOVE_UP() {
    if (!level || level->rows <= 0) return 0;
    regrid(level->rows - 1, level->cols, -1, 0);
    afterResize(true);
    return 0;
}

int TEditor::REMOVE_DOWN() {
    if (!level || level->rows <= 0) return 0;
    regrid(level->rows - 1, level->cols, 0, 0);
    afterResize(true);
    return 0;
}

// ---- whole-level commands ----

int TEditor::level_RANDOM() {
    if (!level || level->availableChips.empty() || !m3Game) return 0;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            TTilePtr cell = level->getTile(r, c);
            // Empty cells (kind 0) and puzzle chips are left as they are; every other cell gets a
            // new random chip.
            if (!cell || cell->kindId() == 0) continue;
            if (cell->chip && cell->chip->cd && cell->chip->cd->puzzleChip != 0) continue;
            TChipPtr chip = m3Game->getRandomChipEditor();
            // The chip learns its tile before it is placed on it.
            if (chip) chip->tile = cell;
            cell->setChip(chip);
        }
    return createMatchesList();
}

int TEditor::level_NEW() {
    if (!m3Game) m3Game = std::make_shared<TM3Game>();
    // A new level is always 10 by 10 and replaces the one in hand.
    level = createNewLevel(10, 10, m3Game.get());
    m3Game->setLevel(level);
    if (bindToLevelScreen) bindToLevelScreen(level);
    level->CreateLevelFrames();
    level->setFrameAlpha(1.0f);
    level->setPosition(levelX, levelY);
    // The level keeps a raw pointer to m3Game, which the editor's shared pointer keeps alive.
    level->m3Game = m3Game.get();
    return createMatchesList();
}

int TEditor::noCreators() {
    // Returns 1 when there is no level or no tile has a creator, and 0 as soon as one creator is
    // found.
    if (!level) return 1;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            TTilePtr cell = level->getTile(r, c);
            if (cell && cell->creator) return 0;
        }
    return 1;
}

int TEditor::level_SAVE() {
    if (!level) return 0;
    // When no tile has a creator, the save goes ahead only if confirm exists and returns true.
    if (noCreators() && !(confirm && confirm("Nie ma chip-creatorow. Kontynuowac?", false))) return 0;
    // With no filePanel the path stays empty, so nothing is saved.
    std::string path = filePanel ? filePanel(kPanelTitle, kPanelFilter, true, kLevelFolder) : "";
    if (path.empty()) return 0;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            TTilePtr cell = level->getTile(r, c);
            // Any puzzle chip sets saPuzzle to 1; nothing here sets it back to 0.
            if (cell && cell->chip && cell->chip->cd && cell->chip->cd->puzzleChip) level->saPuzzle = 1;
        }
    saveLeveL(level, path);
    // An empty write error means the save worked, and only then does fileName take the new path.
    const std::string why = platform::lastWriteError();
    if (!why.empty()) {
        // What is on disk under that name is not this level: the name stays.
        platform::notice("The level could not be saved as " + path + ": " + why + ".");
        return 0;
    }
    fileName = path;
    return 0;
}

int TEditor::level_LOAD() {
    // The marks are rebuilt for the level in hand before the panel opens, even if the load is then
    // cancelled.
    createMatchesList();
    std::string path = filePanel ? filePanel(kPanelTitle, kPanelFilter, false, kLevelFolder) : "";
    if (!path.empty()) _load_level(path);
    return 0;
}

int TEditor::_load_level(const std::string& path) {
    // A typed path may name a pipe (the read would wait for ever), a device
    // (it would never end) or a huge file: none is read, and the level in
    // hand stays. A missing file still loads as the empty level it reads as.
    std::string why;
    // Only paths that exist are checked, so a missing file skips the check and goes on to load.
    if (platform::fileType(path) != platform::PATH_NONE && !saneUserFile(path, &why)) {
        loadRefused = "Not loaded: " + path + ": " + why + ". The level in hand stays.";
        platform::warn(loadRefused);
        return 0;
    }
    loadRefused.clear();
    if (reopenGraphics) reopenGraphics();
    if (!m3Game) m3Game = std::make_shared<TM3Game>();
    // SWAP is passed to loadLevel as the match type.
    level = loadLevel(path, m3Game.get(), "SWAP");
    fileName = path;
    m3Game->setLevel(level);
    level->CreateLevelFrames();
    level->setFrameAlpha(1.0f);
    if (bindToLevelScreen) bindToLevelScreen(level);
    // The marks must name chips of the level in hand, not of the one dropped.
    return createMatchesList();
}

int TEditor::createMatchesList() {
    // The list is cleared first, so a level that is not SWAP, or no level at all, ends with no
    // marks.
    matchesList.clear();
    if (!level || level->matchType != "SWAP" || !m3Game) return 0;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            TTilePtr cell = level->getTile(r, c);
            if (!cell || cell->kindId() == 0) continue;
            auto found = m3Game->getMatchedChipsSwap(cell);
            // A group counts only when it has at least three chips, and a chip found by several
            // cells is added only once.
            if (!found || found->count() <= 2) continue;
            found->forEach([&](const TChipPtr& ch) {
                if (!matchesList.contains(ch)) matchesList.addLast(ch);
            });
        }
    return 0;
}

int TEditor::checkPickedTile(const TChipDataPtr& kind) {
    if (!kind || kind->puzzleChip != 0 || !level) return 0;
    // Kind ids below 100 go in the chip list and all others in the bonus list; this call toggles
    // the kind in or out, while checkPickedTile2 only adds it.
    auto& list = kind->id < 100 ? level->availableChips : level->availableBonus;
    if (list.contains(kind)) list.remove(kind);
    else list.addLast(kind);
    return 0;
}

int TEditor::checkPickedTile2(const TChipDataPtr& kind) {
    if (!kind || kind->puzzleChip != 0 || !level) return 0;
    auto& list = kind->id < 100 ? level->availableChips : level->availableBonus;
    if (!list.contains(kind)) list.addLast(kind);
    return 0;
}

// ---- cell editing ----

void TEditor::afterCellChange() {
    level->CreateLevelFrames();
    level->setFrameAlpha(1.0f);
    createMatchesList();
}

int TEditor::stepChest() {
    if (!lOver) return 0;
    // The chest value cycles 0, 1, 2 and back to 0.
    lOver->chest = (lOver->chest + 1) % 3;
    return 0;
}

int TEditor::removeFromTile() {
    if (!lOver || !level) return 0;
    // Each call removes one layer, in this order: chain 2 to 1 to 0, then the creator, then the
    // chip, then the tile kind back to 0; when nothing is left, nothing is rebuilt.
    if (lOver->chain == 2) lOver->chain = 1;
    else if (lOver->chain == 1) lOver->chain = 0;
    else if (lOver->creator) lOver->creator = 0;
    else if (lOver->chip) lOver->setChip(nullptr);
    else if (lOver->kindId() != 0) lOver->setTileData(m3Game ? m3Game->getTileData(0) : nullptr);
    else return 0;
    afterCellChange();
    return 0;
}

int TEditor::putInTile(const TEditorItem& item) {
    if (!lOver || !level) return 0;
    if (item.tile) {
        lOver->setTileData(item.tile);
        afterCellChange();
    } else if (item.chip) {
        // Chips go only on tiles whose kind is not 0.
        if (lOver->kindId() == 0) return 0;
        TChipPtr chip = createChip(item.chip);
        chip->tile = lOver;
        lOver->setChip(chip);
        // Placing a chip makes its kind available in the level.
        checkPickedTile2(item.chip);
        createMatchesList();
    } else if (item.tool) {
        // Tool 1 toggles the creator, and tools 2 and 3 set the chain to 1 and 2.
        if (item.tool->id == 1) lOver->creator = lOver->creator ? 0 : 1;
        else if (item.tool->id == 2) lOver->chain = 1;
        else if (item.tool->id == 3) lOver->chain = 2;
    }
    return 0;
}

int TEditor::replaceChips() {
    // Every chip whose kind is toReplace takes the picked kind; a puzzle kind or no pick changes
    // nothing, but replace mode ends either way.
    if (picked.chip && picked.chip->puzzleChip == 0 && level) {
        for (int r = 0; r < level->rows; ++r)
            for (int c = 0; c < level->cols; ++c) {
                TTilePtr cell = level->getTile(r, c);
                if (!cell || cell->kindId() == 0 || !cell->chip) continue;
                if (cell->chip->cd != toReplace) continue;
                cell->chip->cd = picked.chip;
                cell->chip->tile = cell;
            }
    }
    createMatchesList();
    replaceAction = 0;
    toReplace = nullptr;
    return 0;
}

int TEditor::pickChip(const TChipDataPtr& kind) {
    picked = TEditorItem{};
    picked.chip = kind;
    checkPickedTile(kind);
    // In replace mode the first pick records the kind to replace and the second pick carries out
    // the swap; every pick also toggles the kind's availability.
    if (replaceAction == 1) {
        if (!toReplace) toReplace = kind;
        else replaceChips();
    }
    return 0;
}

// ---- the command table ----

namespace {
// Compares without regard to case, so "prevback" matches "PREVBACK", and an empty name never
// matches.
bool same(const std::string& a, const char* b) {
    std::string x = a, y = b;
    for (auto& ch : x) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (auto& ch : y) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return !x.empty() && x == y;
}
}  // namespace

int TEditor::runCommands(const std::string& clicked, const std::function<int(int)>& keyHit) {
    // With numerLevelu at 4 this gives data/levels/level-4.lvl, and the two keys below step the
    // number by one and load that file.
    auto levelPath = [this] { return std::string(kLevelFolder) + "level-" + std::to_string(numerLevelu) + ".lvl"; };
    // Every key and button check runs in this fixed order, so one call can run several commands.
    if (keyHit(39)) {
        ++numerLevelu;
        _load_level(levelPath());
    }
    if (keyHit(37)) {
        --numerLevelu;
        _load_level(levelPath());
    }
    if (keyHit(88)) replaceAction = replaceAction ? 0 : 1;
    if (keyHit(27) && quit) quit();
    if (same(clicked, "EXIT") && quit) quit();
    if (same(clicked, "LOAD")) level_LOAD();
    if (same(clicked, "SAVE")) level_SAVE();
    if (same(clicked, "NEW") || keyHit(78)) level_NEW();
    if (same(clicked, "ADDLEFT")) ADD_LEFT();
    if (same(clicked, "ADDRIGHT")) ADD_RIGHT();
    if (same(clicked, "ADDUP")) ADD_UP();
    if (same(clicked, "ADDDOWN")) ADD_DOWN();
    if (same(clicked, "REMOVELEFT")) REMOVE_LEFT();
    if (same(clicked, "REMOVERIGHT")) REMOVE_RIGHT();
    if (same(clicked, "REMOVEUP")) REMOVE_UP();
    if (same(clicked, "REMOVEDOWN")) REMOVE_DOWN();
    if (same(clicked, "SWAP")) SET_MATCH_SWAP();
    if (same(clicked, "CHAIN")) SET_MATCH_CHAIN();
    if (same(clicked, "GROUP")) SET_MATCH_GROUP();
    if (keyHit(77)) createMatchesList();
    if (same(clicked, "RANDOM")) level_RANDOM();
    if (same(clicked, "prevback")) background_prev();
    if (same(clicked, "nextback")) background_next();
    if (same(clicked, "plus")) time_plus();
    if (same(clicked, "minus")) time_minus();
    if (keyHit(82)) level_RANDOM();
    if (keyHit(67)) showAll = showAll ? 0 : 1;
    return 0;
}
