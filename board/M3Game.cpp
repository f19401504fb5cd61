/*
 * Fills the board's catalogues from data files and looks kinds up in them. Each loader clears its
 * list, reads the count and then the numbered records, and stamps each record with this board. A
 * bound level's tile cells hold pointers into the tile catalogue, so after a tile reload
 * rebuildTiles must re-point them, which loadTileSet does. Lookups walk a list in order and return
 * the first match or null.
 */
#include "board/M3Game.h"

#include <algorithm>
#include <functional>
#include <iostream>

#include "board/Level.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "platform/Report.h"

namespace {

// Walks a copy of the list in order, a linear scan for each lookup.
template <class T>
std::shared_ptr<T> findFirst(const platform::TList<T>& list, const std::function<bool(const T&)>& match) {
    for (const auto& p : list.toVector())
        if (match(*p)) return p;
    return nullptr;
}

}  // namespace

int TM3Game::loadChips(const std::string& path) {
    auto f = loadRCMFile(path);
    chipsList.clear();
    const int n = rcmCount(f->getFloat("chips::i", 0));
    // Chip and bonus records are numbered from 1.
    for (int k = 1; k <= n; ++k) {
        auto cd = loadChip(*f, k, 1);
        cd->m3Game = this;
        chipsList.addLast(cd);
    }
    return 0;
}

int TM3Game::loadBonusChips(const std::string& path) {
    auto f = loadRCMFile(path);
    bonusList.clear();
    bonusyByType.clear();
    const int n = rcmCount(f->getFloat("chips::i", 0));
    for (int k = 1; k <= n; ++k) {
        auto cd = loadChip(*f, k, 1);
        cd->m3Game = this;
        bonusList.addLast(cd);
    }
    // Collects each distinct type upper-cased, in first-seen order: types bomb, Bomb and crossfire
    // give BOMB, CROSSFIRE.
    for (const auto& cd : bonusList.toVector()) {
        std::string t = upperText(cd->typ);
        if (std::find(bonusyByType.begin(), bonusyByType.end(), t) == bonusyByType.end())
            bonusyByType.push_back(t);
    }
    return 0;
}

int TM3Game::loadTiles(const std::string& path) {
    auto f = loadRCMFile(path);
    tilesList.clear();
    const int n = rcmCount(f->getFloat("tiles::i", 0));
    // Tile records are read from 0 through the count, n + 1 in all, as are border pieces below.
    for (int k = 0; k <= n; ++k) {
        auto td = loadTile(*f, k);
        td->m3Game = this;
        tilesList.addLast(td);
    }
    return 0;
}

int TM3Game::loadTileSet(int flag) {
    loadTiles(flag != 0 ? "data/tiles1.dat" : "data/tiles.dat");
    rebuildTiles();
    return 0;
}

int TM3Game::rebuildTiles() {
    if (!level) return 0;
    for (auto& row : level->tile)
        for (auto& cell : row)
            if (cell) cell->td = getTileData(cell->kindId());
    return 0;
}

int TM3Game::loadFrame(const std::string& path) {
    auto f = loadRCMFile(path);
    frameList.clear();
    const int n = rcmCount(f->getFloat("frames::i", 0));
    for (int k = 0; k <= n; ++k) {
        auto fd = loadM3Frame(*f, k);
        fd->m3Game = this;
        frameList.addLast(fd);
    }
    return 0;
}

int TM3Game::loadBackGrounds(const std::string&) { return 0; }

int TM3Game::loadSettings(const std::string& path) {
    settings = loadM3GameSettings(path);
    // The values are kept as read; the chips' handlers guard their divisions.
    if (!(settings->sizeX > 0) || !(settings->sizeY > 0) || !(settings->xSpeed > 0) || !(settings->ySpeed > 0))
        platform::say("bad board settings in " + path + ": size " + std::to_string(settings->sizeX) + " x " +
                      std::to_string(settings->sizeY) + ", speed " + std::to_string(settings->xSpeed) + " / " +
                      std::to_string(settings->ySpeed) + " (chips will not move as they should)");
    return 0;
}

int TM3Game::loadOverImg(const std::string& path, int rows, int cols) {
    auto whole = platform::loadImage(path, platform::IMG_DEFAULT);
    // Nothing draws the strip; a missing picture or a bad cut leaves it empty.
    if (whole && rows > 0 && cols > 0) {
        // The picture is cut into rows by cols equal cells. For example, a 256 by 128 picture with
        // 2 rows and 4 columns gives 64 by 64 cells and 8 frames, and maxOverImgF becomes 7.
        int cellW = whole->width() / cols;
        int cellH = whole->height() / rows;
        overImg = platform::loadAnimImage(path, cellW, cellH, 0, rows * cols, platform::IMG_DEFAULT);
        if (overImg) overImg->midHandle();
    } else {
        overImg = nullptr;
    }
    // Set even when the picture failed to load.
    maxOverImgF = rows * cols - 1;
    overImgAnimSpeed = 0.3f;
    return 0;
}

TChipDataPtr TM3Game::getChipData(int id) const {
    return findFirst<TChipData>(chipsList, [id](const TChipData& k) { return k.id == id; });
}

TChipDataPtr TM3Game::getBonusChipData(int id) const {
    return findFirst<TChipData>(bonusList, [id](const TChipData& k) { return k.id == id; });
}

TTileDataPtr TM3Game::getTileData(int id) const {
    return findFirst<TTileData>(tilesList, [id](const TTileData& k) { return k.id == id; });
}

TM3FrameDataPtr TM3Game::getFrameData(int id) const {
    return findFirst<TM3FrameData>(frameList, [id](const TM3FrameData& k) { return k.id == id; });
}

// typ must match exactly: "" for sides and outer corners, "IN" for inner ones.
TM3FrameDataPtr TM3Game::getFrameDataByDir(int dx, int dy, const std::string& typ) const {
    return findFirst<TM3FrameData>(
        frameList, [&](const TM3FrameData& k) { return k.dx == dx && k.dy == dy && k.typ == typ; });
}

// Case does not matter. The answer is the count the chip-event pass set for that type, and 0 for
// any other name; isBonusType2 does the same with the second counters.
int TM3Game::isBonusType(const std::string& name) const {
    std::string t = upperText(name);
    if (t == "CROSSFIRE") return isCrossFire;
    if (t == "BOMB") return isBomb;
    return 0;
}

int TM3Game::isBonusType2(const std::string& name) const {
    std::string t = upperText(name);
    if (t == "CROSSFIRE") return isCrossFire2;
    if (t == "BOMB") return isBomb2;
    return 0;
}
