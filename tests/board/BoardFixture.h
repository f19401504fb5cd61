// Shared helpers for the board tests: an in-memory board with a full set of
// kinds (no pictures), level text parsed straight into a file object, small
// PNG files for the loaders, and a scratch folder.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/ChipData.h"
#include "board/LevelFile.h"
#include "board/M3Game.h"
#include "board/M3Settings.h"
#include "framework/data/RCMFile.h"
#include "support/TempDir.h"
#include "support/TestPng.h"

namespace boardtest {

inline TChipDataPtr chipKind(TM3Game& b, int id, int puzzle = 0, int coin = 0, const std::string& typ = "") {
    auto k = std::make_shared<TChipData>();
    k->id = id;
    k->puzzleChip = puzzle;
    k->isCoin = coin;
    k->typ = typ;
    k->m3Game = &b;
    return k;
}

inline TM3FrameDataPtr frameKind(TM3Game& b, int id, int dx, int dy, const std::string& typ) {
    auto k = std::make_shared<TM3FrameData>();
    k->id = id;
    k->dx = dx;
    k->dy = dy;
    k->typ = typ;
    k->m3Game = &b;
    return k;
}

// Tile kinds 0..3, chip kinds 1..8, 23 (puzzle), 56 (coin), bonus kinds
// 101..112, and the border pieces of the shipped frames file: ids 1..8 sides
// and outer corners, 9..12 inner corners, 14..25 plants.
inline void fillBoard(TM3Game& b, float size = 60) {
    b.settings = std::make_shared<TM3Settings>();
    b.settings->sizeX = size;
    b.settings->sizeY = size;
    for (int id = 0; id <= 3; ++id) {
        auto t = std::make_shared<TTileData>();
        t->id = id;
        t->match = id >= 2 ? id - 1 : 0;
        t->m3Game = &b;
        b.tilesList.addLast(t);
    }
    for (int id = 1; id <= 8; ++id) b.chipsList.addLast(chipKind(b, id));
    b.chipsList.addLast(chipKind(b, 23, 1));
    b.chipsList.addLast(chipKind(b, 56, 0, 1));
    for (int id = 101; id <= 112; ++id) b.bonusList.addLast(chipKind(b, id, 0, 0, "BOMB"));
    struct F {
        int id, dx, dy;
        const char* typ;
    };
    const F pieces[] = {{1, 1, 0, ""},   {2, 0, 1, ""},   {3, -1, 0, ""},  {4, 0, -1, ""},
                        {5, 1, 1, ""},   {6, -1, 1, ""},  {7, -1, -1, ""}, {8, 1, -1, ""},
                        {9, 1, 1, "IN"}, {10, -1, 1, "IN"}, {11, -1, -1, "IN"}, {12, 1, -1, "IN"}};
    for (const F& p : pieces) b.frameList.addLast(frameKind(b, p.id, p.dx, p.dy, p.typ));
    for (int id = 14; id <= 25; ++id) b.frameList.addLast(frameKind(b, id, 0, 0, "PLANT"));
}

inline std::unique_ptr<TRCMFile> fileFromText(const std::string& text) {
    auto f = createRCMFile();
    f->loadFromText(text);
    return f;
}

inline TLevelPtr levelFromText(TM3Game& b, const std::string& text, const std::string& matchType = "SWAP") {
    auto f = fileFromText(text);
    return loadLevelFrom(*f, &b, matchType);
}

// What the writer makes of a level, as text.
inline std::string writtenText(TLevel& lvl) {
    auto f = createRCMFile();
    lvl.saveTo(*f);
    std::string out;
    for (const auto& g : f->_grupa._listaGrup) out += g->save("");
    return out;
}

inline std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeWhole(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A scratch folder, removed at the end of the test.
using ScratchDir = testsupport::TempDir;

// An opaque w x h RGBA PNG of one colour.
inline void writePng(const std::string& path, int w, int h) {
    testpng::writeRgbaPng(path, w, h, [](int, int) { return 0x804020FFu; });
}

}  // namespace boardtest
