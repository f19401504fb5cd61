// Level files: the writer's steps (TLevel) and the reader.
#include "board/LevelFile.h"

#include <algorithm>
#include <iostream>

#include "board/BoardLinks.h"
#include "board/M3Game.h"
#include "board/Truncate.h"
#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "framework/gui/Dim.h"
#include "platform/Files.h"

namespace {

// Builds a per-row key: rowKey("tiles", 3) gives "level::tiles::row3".
std::string rowKey(const char* group, int r) { return std::string("level::") + group + "::row" + std::to_string(r); }

// Ids each followed by one blank, the whole trimmed.
template <class F>
std::string joinIds(int count, F idAt) {
    // Ids 1, 0 and 2 become "1 0 2 " and then "1 0 2" after trimming; idAt is asked for each index
    // from 0 to count - 1.
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(idAt(i)) + " ";
    return trimText(text);
}

// Writes the kinds' ids in the list's order, which is the order in which the reader adds them
// back.
std::string kindIds(const platform::TList<TChipData>& list) {
    auto kinds = list.toVector();
    return joinIds(static_cast<int>(kinds.size()), [&](int i) { return kinds[static_cast<size_t>(i)]->id; });
}

// Part c of a row as an integer; a row too short for the column reads 0.
int partAt(const std::vector<std::string>& parts, int c) {
    // Guards both ends, so a missing or short row in the file yields 0 for that cell instead of
    // failing.
    if (c < 0 || c >= static_cast<int>(parts.size())) return 0;
    return rcmIntReading(parts[static_cast<size_t>(c)]);
}

std::vector<std::string> splitRow(TRCMFile& f, const std::string& key) { return rozbijTekst(f.getString(key, 0), " "); }

int clampInt(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

}  // namespace

// ---- writer ----

int TLevel::_saveLevelStandards(TRCMFile& f) {
    // Rows and columns share one key at entries 0 and 1, as the two clock values do below.
    f.setFloat("level::data::dims", static_cast<float>(rows), 0);
    f.setFloat("level::data::dims", static_cast<float>(cols), 1);
    // A level whose background id named no record keeps none; it is written as 0.
    f.setFloat("level::data::backGround", static_cast<float>(backGround ? backGround->id : 0), 0);
    f.setFloat("level::data::time", static_cast<float>(czas), 0);
    f.setFloat("level::data::time", static_cast<float>(maxCzas), 1);
    f.setFloat("level::data::score", static_cast<float>(score), 0);
    f.setFloat("level::data::collect", static_cast<float>(collect), 0);
    f.setFloat("level::data::tilesCount", static_cast<float>(tilesCount), 0);
    // This key starts with a capital L, the same spelling the reader uses for it.
    f.setFloat("Level::data::coinsCollected", static_cast<float>(coinsCollected), 0);
    f.setString("level::data::matchType", matchType, 0);
    f.setString("level::data::saPuzzle", std::to_string(saPuzzle), 0);
    f.setString("level::data::puzzles", std::to_string(puzzles), 0);
    f.setFloat("level::data::cash", static_cast<float>(cashCollected), 0);
    f.setFloat("level::data::stars", static_cast<float>(stars), 0);
    f.setFloat("level::data::nextChangeTime", static_cast<float>(nextChangeTime), 0);
    for (int i = 0; i < 6; ++i)
        f.setFloat("level::data::powerUp" + std::to_string(i), static_cast<float>(powerUp[i]), 0);
    return 0;
}

int TLevel::_saveLevelResources(TRCMFile& f) {
    for (int i = 0; i < 4; ++i) f.setFloat("level::zasoby::res" + std::to_string(i), static_cast<float>(zasob[i]), 0);
    return 0;
}

int TLevel::_saveLevelGoals(TRCMFile&) { return 0; }

int TLevel::_saveLevelAvailables(TRCMFile& f) {
    f.setString("level::data::availableChips", kindIds(availableChips), 0);
    f.setString("level::data::availableBonus", kindIds(availableBonus), 0);
    return 0;
}

// Writes one text line per row with one id per column; a missing cell is written as 0.
int TLevel::_saveLevelTiles(TRCMFile& f) {
    for (int r = 0; r < rows; ++r)
        f.setString(rowKey("tiles", r), joinIds(cols, [&](int c) {
                        TTilePtr t = getTile(r, c);
                        return t ? t->kindId() : 0;
                    }), 0);
    return 0;
}

// Chips are saved by their data id and empty cells as 0. Bonus ids stay as they are, and the
// reader tells them apart because they are above 100.
int TLevel::_saveLevelChips(TRCMFile& f) {
    for (int r = 0; r < rows; ++r)
        f.setString(rowKey("chips", r), joinIds(cols, [&](int c) {
                        TTilePtr t = getTile(r, c);
                        return (t && t->chip && t->chip->cd) ? t->chip->cd->id : 0;
                    }), 0);
    return 0;
}

int TLevel::_saveLevelChains(TRCMFile& f) {
    for (int r = 0; r < rows; ++r)
        f.setString(rowKey("chain", r), joinIds(cols, [&](int c) {
                        TTilePtr t = getTile(r, c);
                        return t ? t->chain : 0;
                    }), 0);
    return 0;
}

int TLevel::_saveLevelChests(TRCMFile& f) {
    for (int r = 0; r < rows; ++r)
        f.setString(rowKey("chest", r), joinIds(cols, [&](int c) {
                        TTilePtr t = getTile(r, c);
                        return t ? t->chest : 0;
                    }), 0);
    return 0;
}

// The count goes under ::i, and the entries are numbered from cc1, each holding the row at entry 0
// and the column at entry 1.
int TLevel::_saveLevelChipCreators(TRCMFile& f) {
    auto list = chipCreators.toVector();
    f.setFloat("level::chipCreators::i", static_cast<float>(list.size()), 0);
    for (size_t k = 0; k < list.size(); ++k) {
        std::string key = "level::chipCreators::cc" + std::to_string(k + 1);
        f.setFloat(key, list[k]->x, 0);
        f.setFloat(key, list[k]->y, 1);
    }
    return 0;
}

// The border is two larger than the grid each way. getFrame gives null where no border piece
// exists, and each piece goes in its column's entry of its row key.
int TLevel::_saveLevelFrame(TRCMFile& f) {
    // A border that was never built writes the text form of empty cells.
    for (int r = 0; r < rows + 2; ++r)
        for (int c = 0; c < cols + 2; ++c) {
            TM3FramePtr cell = getFrame(r, c);
            f.setString("level::frame::row" + std::to_string(r), cell ? cell->getString() : "\"\"", c);
        }
    return 0;
}

int TLevel::saveTo(TRCMFile& f) {
    // The creators list and saPuzzle are refreshed from the cells first, because the steps below
    // write them.
    CreateCreatorsList();
    checkIfPuzzles();
    _saveLevelStandards(f);
    _saveLevelResources(f);
    _saveLevelGoals(f);
    _saveLevelAvailables(f);
    _saveLevelTiles(f);
    _saveLevelChips(f);
    _saveLevelChains(f);
    _saveLevelChests(f);
    _saveLevelChipCreators(f);
    _saveLevelFrame(f);
    return 0;
}

int TLevel::save(const std::string& path) {
    auto f = createRCMFile();
    saveTo(*f);
    f->save(path);
    return 0;
}

int saveLeveL(const TLevelPtr& level, const std::string& path) {
    if (level) level->save(path);
    return 0;
}

// ---- reader ----

namespace {

void _loadLevelStandard(TRCMFile& f, TLevel& lvl) {
    // The grid size is the one value that decides how much is built; a file
    // from the user's folder may hold anything, so it is bounded here.
    lvl.rows = clampInt(truncToInt(f.getFloat("level::data::dims", 0)), 0, kMaxLevelSide);
    lvl.cols = clampInt(truncToInt(f.getFloat("level::data::dims", 1)), 0, kMaxLevelSide);
    // A saved level in progress comes from the player's folder too.
    lvl.czas = clampInt(truncToInt(f.getFloat("level::data::time", 0)), 0, kMaxLevelClock);
    lvl.maxCzas = clampInt(truncToInt(f.getFloat("level::data::time", 1)), 0, kMaxLevelClock);
    lvl.score = clampInt(truncToInt(f.getFloat("Level::data::score", 0)), 0, kMaxLevelScore);
    lvl.coinsCollected = clampInt(truncToInt(f.getFloat("Level::data::coinsCollected", 0)), 0, kMaxLevelCoins);
    if (boardLinks.restoreLevelTime)
        boardLinks.restoreLevelTime(clampInt(truncToInt(f.getFloat("Profile::levelTime", 0)), 0, kMaxLevelSeconds));
    lvl.collect = clampInt(truncToInt(f.getFloat("Level::data::collect", 0)), 0, kMaxLevelSum);
    lvl.tilesCount = clampInt(truncToInt(f.getFloat("Level::data::tilesCount", 0)), 0, kMaxLevelSum);
    lvl.highestMatch = clampInt(truncToInt(f.getFloat("Level::data::highestMatch", 0)), 0, kMaxLevelSum);
    // saPuzzle is stored as text in the file, so it is read through the real-number reading and
    // then limited to 0 or 1.
    lvl.saPuzzle = clampInt(truncToInt(rcmRealReading(f.getString("level::data::saPuzzle", 0))), 0, 1);
    // The coins panel shows the coins and the cash as one sum.
    lvl.cashCollected = clampInt(truncToInt(f.getFloat("level::data::cash", 0)), 0, kMaxLevelCoins - lvl.coinsCollected);
    // Stars index the HUD's star pictures and charges fill the power-up plates.
    lvl.stars = clampInt(truncToInt(f.getFloat("level::data::stars", 0)), 0, 3);
    // The wait before the next change is capped by waitForChangeTime, which truncates to 60.
    lvl.nextChangeTime = clampInt(truncToInt(f.getFloat("level::data::nextChangeTime", 0)), 0,
                                  truncToInt(TLevel::waitForChangeTime));
    for (int i = 0; i < 6; ++i) {
        // Negative charges become 0, and a slot is capped only once SetupPowerUps has set its
        // maximum. With a cap of 21 a saved 40 reads as 21; before setup, 40 stays 40.
        int charge = std::max(0, truncToInt(f.getFloat("level::data::powerUp" + std::to_string(i), 0)));
        if (TLevel::maxPowerUp[i] > 0) charge = std::min(charge, TLevel::maxPowerUp[i]);
        lvl.powerUp[i] = charge;
    }
    // An id with no background record leaves backGround null and skips the picture load. Otherwise
    // setBackGround looks the record up again and loads its picture.
    lvl.backGround = getBackGround(truncToInt(f.getFloat("level::data::backGround", 0)));
    if (lvl.backGround) lvl.setBackGround(lvl.backGround->id);
    // Needs rows and cols to be final; the tile step replaces each blank cell made here.
    lvl.createEmptyTilesTab();
}

void _loadLevelResources(TRCMFile&, TLevel&) {}

void _loadLevelAvailable(TRCMFile& f, TLevel& lvl, TM3Game* board, const std::string&) {
    // Without a board no kind can be looked up, so both lists stay empty; ids that name no kind
    // are dropped.
    if (!board) return;
    for (const auto& part : rozbijTekst(f.getString("level::data::availableChips", 0), " ")) {
        auto kind = board->getChipData(rcmIntReading(part));
        if (kind) lvl.availableChips.addLast(kind);
    }
    for (const auto& part : rozbijTekst(f.getString("level::data::availableBonus", 0), " ")) {
        int id = rcmIntReading(part);
        // Bonus ids are kept above 100, so 5 and 105 in the file name the same bonus kind.
        if (id < 100) id += 100;
        auto kind = board->getBonusChipData(id);
        if (kind) lvl.availableBonus.addLast(kind);
    }
}

// In GROUP mode only the first five available kinds may appear. Any other ordinary id becomes the
// first available kind's id, or 0 if none is available. With kinds 1 to 7 available, a saved 6
// turns into 1.
void _loadLevelTiles(TRCMFile& f, TLevel& lvl, TM3Game* board, const std::string& matchType) {
    auto firstFive = lvl.availableChips.toVector();
    if (firstFive.size() > 5) firstFive.resize(5);
    const bool group = matchType == "GROUP";
    TTileDataPtr hole = board ? board->getTileData(0) : nullptr;
    auto self = lvl.weak_from_this();

    for (int r = 0; r < lvl.rows; ++r) {
        auto tiles = splitRow(f, rowKey("tiles", r));
        auto chips = splitRow(f, rowKey("chips", r));
        auto chains = splitRow(f, rowKey("chain", r));
        auto chests = splitRow(f, rowKey("chest", r));
        for (int c = 0; c < lvl.cols; ++c) {
            const int v = partAt(chips, c);
            int id = v;
            if (group) {
                bool inFirstFive = std::any_of(firstFive.begin(), firstFive.end(),
                                               [id](const TChipDataPtr& k) { return k->id == id; });
                if (!inFirstFive) id = firstFive.empty() ? 0 : firstFive.front()->id;
            }

            // A tile id that names no kind makes the cell a hole.
            TTileDataPtr kind = board ? board->getTileData(partAt(tiles, c)) : nullptr;
            if (!kind) kind = hole;
            TTilePtr cell = createTile(kind);

            TChipPtr chip;
            // Bonus chips are chosen by the raw saved value, so the GROUP replacement never
            // touches them. A saved 0, or a replaced id of 0, leaves the cell without a chip.
            if (v > 100) {
                auto bonus = board ? board->getBonusChipData(v) : nullptr;
                if (bonus) chip = createChip(bonus);
            } else if (v != 0 && id != 0) {
                auto ordinary = board ? board->getChipData(id) : nullptr;
                if (ordinary) chip = createChip(ordinary);
            }

            // Chain and chest levels from the file are held to 0 through 2.
            cell->chain = clampInt(partAt(chains, c), 0, 2);
            cell->setChip(chip);
            cell->r = r;
            cell->c = c;
            cell->level = self;
            cell->chest = clampInt(partAt(chests, c), 0, 2);
            // The grid slot exists because createEmptyTilesTab sized the grid from the same rows
            // and cols; the blank cell made there is replaced.
            lvl.tile[static_cast<size_t>(r)][static_cast<size_t>(c)] = cell;
        }
    }
}

void _loadLevelCreators(TRCMFile& f, TLevel& lvl) {
    // More creators than cells cannot be meant; the count is capped so that a
    // huge number in the file cannot stall the reader.
    int count = clampInt(truncToInt(f.getFloat("level::chipCreators::i", 0)), 0, lvl.rows * lvl.cols);
    // Creators whose position lies outside the grid are skipped, yet each still uses up one of the
    // count's numbers. The stored position keeps the floats as read, not their truncated values.
    for (int k = 1; k <= count; ++k) {
        std::string key = "level::chipCreators::cc" + std::to_string(k);
        float x = f.getFloat(key, 0);
        float y = f.getFloat(key, 1);
        TTilePtr cell = lvl.getTile(truncToInt(x), truncToInt(y));
        if (!cell) continue;  // outside the grid
        auto pos = std::make_shared<TDim>();
        pos->x = x;
        pos->y = y;
        // Marks the cell so that the next CreateCreatorsList, run by saveTo, lists it again.
        cell->creator = 1;
        lvl.chipCreators.addLast(pos);
    }
}

void _loadLevelGoals(TRCMFile&, TLevel&) {}

// The border is built from the loaded cells, so this step must run after the tile step.
void _loadLevelFrame(TRCMFile&, TLevel& lvl, TM3Game*) { lvl.CreateLevelFrames(); }

// Gathers totals for play logging: the match values of all cell kinds, the number of puzzle chips
// and the raw available-chips text.
void _loadLevelPlayLogData(TRCMFile& f, TLevel& lvl) {
    for (int r = 0; r < lvl.rows; ++r)
        for (int c = 0; c < lvl.cols; ++c) {
            TTilePtr cell = lvl.getTile(r, c);
            if (!cell) continue;
            if (cell->td) lvl.log_tilesToBrake += cell->td->match;
            if (cell->chip && cell->chip->cd && cell->chip->cd->puzzleChip) lvl.log_iloscPuzzli += 1;
        }
    lvl.log_availableChips = f.getString("level::data::availableChips", 0);
}

// Reads only the size and the chip rows and counts the cells whose saved chip id is 23; no grid is
// built.
void _loadLevelPuzzles(TRCMFile& f, TLevel& lvl) {
    lvl.rows = clampInt(truncToInt(f.getFloat("level::data::dims", 0)), 0, kMaxLevelSide);
    lvl.cols = clampInt(truncToInt(f.getFloat("level::data::dims", 1)), 0, kMaxLevelSide);
    for (int r = 0; r < lvl.rows; ++r) {
        auto chips = splitRow(f, rowKey("chips", r));
        for (int c = 0; c < lvl.cols; ++c)
            if (c < static_cast<int>(chips.size()) && rcmIntReading(chips[static_cast<size_t>(c)]) == 23)
                lvl.pomPuzzleCount += 1;
    }
}

}  // namespace

// The steps run in a fixed order. Size and grid come first, then the available kinds, which the
// tiles' GROUP rule checks against. Cells come before creators, then the border and the log
// totals.
TLevelPtr loadLevelFrom(TRCMFile& file, TM3Game* board, const std::string& matchType) {
    auto lvl = std::make_shared<TLevel>();
    lvl->m3Game = board;
    lvl->settings = board ? board->settings : nullptr;
    lvl->matchType = matchType;
    _loadLevelStandard(file, *lvl);
    _loadLevelResources(file, *lvl);
    _loadLevelAvailable(file, *lvl, board, matchType);
    _loadLevelTiles(file, *lvl, board, matchType);
    _loadLevelCreators(file, *lvl);
    _loadLevelGoals(file, *lvl);
    _loadLevelFrame(file, *lvl, board);
    _loadLevelPlayLogData(file, *lvl);
    return lvl;
}

// Returns true as soon as any cell has a kind other than 0; a null level, an empty grid or a grid
// of only holes gives false.
bool levelIsPlayable(const TLevel* level) {
    if (!level) return false;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            TTilePtr cell = level->getTile(r, c);
            if (cell && cell->kindId() != 0) return true;
        }
    return false;
}

TLevelPtr loadLevel(const std::string& path, TM3Game* board, const std::string& matchType) {
    auto f = loadRCMFile(path);
    return loadLevelFrom(*f, board, matchType);
}

TLevelPtr loadLevelSimple(const std::string& path) {
    // Only the size and pomPuzzleCount are set; the level has no grid, board or settings.
    auto lvl = std::make_shared<TLevel>();
    auto f = loadRCMFile(path);
    _loadLevelPuzzles(*f, *lvl);
    return lvl;
}
