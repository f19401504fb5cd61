// Level files come from the user's folder (the level in progress) as well as
// the data folder: any bytes must read into a sound level, write back, and
// read again. The first byte picks the match type the reader is called with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/Level.h"
#include "board/LevelFile.h"
#include "board/M3Game.h"
#include "framework/data/RCMFile.h"
#include "framework/gui/Dim.h"
#include "play/MainGame.h"

namespace {

// The board is built once and shared by every input, and it is never freed. It has a 44 by 44
// size, tiles 0 to 3, chips 1 to 8, 23 and 56, and bonus chips 101 to 112, so that ids read from
// level text can resolve.
TM3Game& board() {
    static TM3Game* b = [] {
        auto* g = new TM3Game;
        g->settings = std::make_shared<TM3Settings>();
        g->settings->sizeX = 44;
        g->settings->sizeY = 44;
        for (int id = 0; id <= 3; ++id) {
            auto t = std::make_shared<TTileData>();
            t->id = id;
            // Tiles 0 and 1 get match 0, and tiles 2 and 3 get match 1 and 2.
            t->match = id > 1 ? id - 1 : 0;
            g->tilesList.addLast(t);
        }
        auto chip = [&](int id, int puzzle) {
            auto k = std::make_shared<TChipData>();
            k->id = id;
            k->puzzleChip = puzzle;
            return k;
        };
        for (int id = 1; id <= 8; ++id) g->chipsList.addLast(chip(id, 0));
        g->chipsList.addLast(chip(23, 1));
        g->chipsList.addLast(chip(56, 0));
        for (int id = 101; id <= 112; ++id) g->bonusList.addLast(chip(id, 0));
        // Each row gives a frame id and its dx and dy. Rows 9 to 12 repeat the offsets of rows 5
        // to 8 and are typed "IN".
        const int dirs[12][3] = {{1, 1, 0},  {2, 0, 1},  {3, -1, 0}, {4, 0, -1}, {5, 1, 1},   {6, -1, 1},
                                 {7, -1, -1}, {8, 1, -1}, {9, 1, 1},  {10, -1, 1}, {11, -1, -1}, {12, 1, -1}};
        for (int n = 0; n < 12; ++n) {
            auto f = std::make_shared<TM3FrameData>();
            f->id = dirs[n][0];
            f->dx = dirs[n][1];
            f->dy = dirs[n][2];
            f->typ = n >= 8 ? "IN" : "";
            g->frameList.addLast(f);
        }
        // Frames 13 to 25 exist only by id, with no offsets or type.
        for (int id = 13; id <= 25; ++id) {
            auto f = std::make_shared<TM3FrameData>();
            f->id = id;
            g->frameList.addLast(f);
        }
        return g;
    }();
    return *b;
}

// Aborting makes the fuzzer record the input as a crash.
void check(bool ok) {
    if (!ok) std::abort();
}

// These checks hold any loaded level to its limits. Sizes stay within kMaxLevelSide, every grid
// row has cols tiles, ramka has two more rows than the grid, chain and chest stay within 0 to 2,
// each tile knows its own place, each chip links back to its tile, and each chip creator stands on
// an existing tile.
void checkLevel(const TLevel& l) {
    check(l.rows >= 0 && l.rows <= kMaxLevelSide && l.cols >= 0 && l.cols <= kMaxLevelSide);
    check(static_cast<int>(l.tile.size()) == l.rows);
    check(static_cast<int>(l.ramka.size()) == l.rows + 2);
    check(l.stars >= 0 && l.stars <= 3);
    for (int r = 0; r < l.rows; ++r) {
        check(static_cast<int>(l.tile[static_cast<size_t>(r)].size()) == l.cols);
        for (int c = 0; c < l.cols; ++c) {
            auto t = l.getTile(r, c);
            check(t && t->td);
            check(t->chain >= 0 && t->chain <= 2 && t->chest >= 0 && t->chest <= 2);
            check(t->r == r && t->c == c);
            if (t->chip) check(t->chip->cd && t->chip->tile == t);
        }
    }
    for (auto& d : l.chipCreators.toVector()) check(l.getTile(static_cast<int>(d->x), static_cast<int>(d->y)) != nullptr);
}

// Saves the level into a fresh file and joins the saved text of its groups in order, giving a
// string that loadFromText can read again.
std::string written(TLevel& l) {
    auto f = createRCMFile();
    l.saveTo(*f);
    std::string text;
    for (const auto& g : f->_grupa._listaGrup) text += g->save("");
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A single game screen is kept for the whole run and published through mainGame before each
    // input.
    static TMainGame screen;
    mainGame = &screen;
    static const char* types[] = {"SWAP", "CHAIN", "GROUP"};
    // The first byte picks the match type and also stays part of the level text.
    std::string matchType = size > 0 ? types[data[0] % 3] : "SWAP";
    std::string text(reinterpret_cast<const char*>(data), size);

    auto f = createRCMFile();
    f->loadFromText(text);
    auto lvl = loadLevelFrom(*f, &board(), matchType);
    checkLevel(*lvl);
    // Setting every tile and placing the level exercise code paths on whatever grid the reader
    // produced.
    lvl->allTilesAre(1);
    lvl->setPosition(512, 384);

    // What the writer makes of it reads back into the same level text.
    std::string once = written(*lvl);
    auto g = createRCMFile();
    g->loadFromText(once);
    auto again = loadLevelFrom(*g, &board(), matchType);
    checkLevel(*again);
    // Writing twice must give identical text for SWAP and CHAIN. For GROUP, only a second read
    // passing checkLevel is required.
    if (matchType != "GROUP") check(written(*again) == once);
    return 0;
}
