// The board's frame on a full 9 x 9 level, on the headless backend:
//  - BM_BoardUpdateAtRest: every pass of one frame, chips resting, the pointer
//    sweeping the board, flashes running;
//  - BM_BoardUpdateCascade: the same while a row of chips is destroyed every
//    40 frames, so shrinking, falls, side falls and refills run all along;
//  - BM_BoardDraw: the draw layers of one frame, with the number of draw calls
//    the backend recorded (each call is one batch of the SDL renderer at most).
// Target: update under 0.2 ms a frame; draw calls bounded by the cell count.
//   cmake --build <dir> --target bench_board && <dir>/tests/bench/bench_board
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/LevelFile.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/data/RCMFile.h"
#include "platform/Headless.h"

namespace {

platform::ImagePtr picture(int size) {
    platform::Pixmap px;
    px.w = px.h = size;
    px.rgba.assign(static_cast<size_t>(size * size * 4), 200);
    auto img = platform::imageFromPixmap(px);
    img->midHandle();
    return img;
}

struct Play {
    platform::HeadlessBackend* hb = nullptr;
    std::shared_ptr<TM3Game> board = std::make_shared<TM3Game>();
    TMouse pointer;
    std::shared_ptr<TLevel> level;
    int frameNo = 0;

    Play() {
        hb = &platform::useHeadlessBackend();
        delta = 1;
        auto& b = *board;
        b.settings = std::make_shared<TM3Settings>();
        b.settings->sizeX = b.settings->sizeY = 56;
        b.settings->xSpeed = b.settings->ySpeed = 14;
        auto tileImg = picture(56);
        for (int id = 0; id <= 3; ++id) {
            auto t = std::make_shared<TTileData>();
            t->id = id;
            t->gfx = tileImg;
            t->m3Game = &b;
            b.tilesList.addLast(t);
        }
        for (int id : {1, 2, 3, 4, 5, 6, 23, 56}) {
            auto k = std::make_shared<TChipData>();
            k->id = id;
            k->isCoin = id == 56;
            k->puzzleChip = id == 23;
            k->gfx = picture(52);
            k->m3Game = &b;
            b.chipsList.addLast(k);
        }
        const int dirs[8][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        for (int i = 0; i < 12; ++i) {
            auto f = std::make_shared<TM3FrameData>();
            f->id = i + 1;
            f->dx = dirs[i % 8][0];
            f->dy = dirs[i % 8][1];
            f->typ = i >= 8 ? "IN" : "";
            f->gfx = picture(56);
            f->m3Game = &b;
            b.frameList.addLast(f);
        }
        b.chestImg[0] = b.chestImg[1] = picture(56);
        TTile::chainImg[0] = TTile::chainImg[1] = picture(56);
        // A level screen in play that owns the board.
        boardLinks.levelBoard = [this] { return board.get(); };
        boardLinks.levelState = [] { return std::string("NORMAL"); };
        boardLinks.boundLevel = [this] { return level.get(); };
        boardLinks.addScore = [this](int, int, int points) {
            if (level) level->score += points;
        };
        mouse = &pointer;

        // A full 9 x 9 level, no ready run of three, creators along the top.
        std::string t = "level {\n\tdata {\n\t\tdims = 9, 9\n\t\tavailableChips = \"1 2 3 4 5 6\"\n\t}\n";
        std::string tiles = "\ttiles {\n", chips = "\tchips {\n", chain = "\tchain {\n";
        for (int r = 0; r < 9; ++r) {
            std::string tr, cr, hr;
            for (int c = 0; c < 9; ++c) {
                tr += std::string(c ? " " : "") + (r >= 3 && r <= 5 && c >= 3 && c <= 5 ? "2" : "1");
                cr += std::string(c ? " " : "") + std::to_string(1 + (r * 2 + c * 3 + (r / 2) * 1) % 6);
                hr += std::string(c ? " " : "") + (r == 7 && c == 4 ? "1" : "0");
            }
            tiles += "\t\trow" + std::to_string(r) + " = \"" + tr + "\"\n";
            chips += "\t\trow" + std::to_string(r) + " = \"" + cr + "\"\n";
            chain += "\t\trow" + std::to_string(r) + " = \"" + hr + "\"\n";
        }
        t += tiles + "\t}\n" + chips + "\t}\n" + chain + "\t}\n\tchipCreators {\n\t\ti = 9\n";
        for (int c = 0; c < 9; ++c) t += "\t\tcc" + std::to_string(c + 1) + " = 0, " + std::to_string(c) + "\n";
        t += "\t}\n}\n";
        auto f = createRCMFile();
        f->loadFromText(t);
        level = loadLevelFrom(*f, &b, "SWAP");
        b.setLevel(level);
        b.setLevelPosition(534, 384);
        b._updateTiles();
        b.ResetCoin();
        b.dRAlpha = 1;
        for (int i = 0; i < 120; ++i) frame(false);
    }
    ~Play() {
        boardLinks = TBoardLinks();
        mouse = nullptr;
        TTile::chainImg[0] = TTile::chainImg[1] = nullptr;
    }

    void frame(bool cascade) {
        ++frameNo;
        pointer.x = 300 + (frameNo * 7) % 480;
        pointer.y = 130 + (frameNo * 5) % 480;
        if (cascade && frameNo % 40 == 0) {
            const int r = frameNo / 40 % 9;
            for (int c = 0; c < 9; ++c)
                if (auto cell = level->getTile(r, c); cell && cell->chip) cell->chip->destroy(0);
        }
        board->update();
        board->_nothingIsHappening();
        hb->present();
    }
};

void BM_BoardUpdateAtRest(benchmark::State& state) {
    Play play;
    for (auto _ : state) play.frame(false);
}
BENCHMARK(BM_BoardUpdateAtRest)->Unit(benchmark::kMicrosecond);

void BM_BoardUpdateCascade(benchmark::State& state) {
    Play play;
    for (auto _ : state) play.frame(true);
    state.counters["chips_destroyed"] = static_cast<double>(play.level->score / 50);
}
BENCHMARK(BM_BoardUpdateCascade)->Unit(benchmark::kMicrosecond);

void BM_BoardDraw(benchmark::State& state) {
    Play play;
    play.level->CreateLevelFrames();
    play.board->setLevelPosition(534, 384);
    size_t calls = 0;
    for (auto _ : state) {
        play.hb->frameCalls.clear();
        play.board->drawBack();
        play.board->draw();
        calls = play.hb->frameCalls.size();
    }
    state.counters["draw_calls"] = static_cast<double>(calls);
    state.counters["calls_per_cell"] = static_cast<double>(calls) / 81.0;
}
BENCHMARK(BM_BoardDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
