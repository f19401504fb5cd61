// Level files (.lvl): the reader and the editor's save call. The writer is
// TLevel::save.
#pragma once

#include <memory>
#include <string>

#include "board/Level.h"

class TM3Game;
class TRCMFile;

// Reads the level file at path for the board, under the given match type
// ("SWAP", "CHAIN" or "GROUP"; the file's own is not read). A missing file reads
// as an empty level and is reported on standard output. The file may come from
// the user's folder, so every value is bounded before use: the grid size is
// limited, short rows read as holes without chips, unknown tile ids as holes,
// chains and chests are clamped to 0..2, creators outside the grid are dropped.
TLevelPtr loadLevel(const std::string& path, TM3Game* board, const std::string& matchType);
// The same from a file already loaded.
TLevelPtr loadLevelFrom(TRCMFile& file, TM3Game* board, const std::string& matchType);
// Only the size and the number of puzzle chips (kind 23) of the file.
TLevelPtr loadLevelSimple(const std::string& path);
int saveLeveL(const TLevelPtr& level, const std::string& path);

// A level the board can be played on: its grid holds at least one cell. A
// level file that is missing or unreadable gives none.
bool levelIsPlayable(const TLevel* level);

// Largest grid side the reader accepts; larger sizes are cut to it.
constexpr int kMaxLevelSide = 64;
// Times (seconds) and counts a level file may give: far beyond any level, and
// far enough below the int range that the level's own counting on from them
// cannot overflow. Larger ones are cut to these.
constexpr int kMaxLevelSeconds = 1000000;
constexpr int kMaxLevelSum = 1000000000;
// The score and the coins (with the cash) a level file may carry in: as many
// digits as the level screen's panels have room for. Larger ones are cut.
constexpr int kMaxLevelScore = 999999;
constexpr int kMaxLevelCoins = 9999;
// The clock's time and its full length: minutes and seconds of two digits each.
constexpr int kMaxLevelClock = 99 * 60 + 59;
