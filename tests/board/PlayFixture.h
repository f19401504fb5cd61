// A board in play on the headless backend: kinds without pictures, 60-pixel
// cells, speeds 10, delta 1, a level screen in "NORMAL" that owns the board,
// and levels written as literal grids. The board's own tests stand a small
// screen behind the board's links; the level screen's tests use the real one
// (tests/play/LevelPlayFixture.h).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "platform/App.h"
#include "platform/Headless.h"
#include "platform/Random.h"

namespace boardtest {

// Rows of blank-separated values; "." stands for 0.
struct Grid {
    Grid(std::vector<std::string> t, std::vector<std::string> ch, std::vector<std::string> chn = {},
         std::vector<std::string> chs = {}, std::vector<std::pair<int, int>> cr = {})
        : tiles(std::move(t)), chips(std::move(ch)), chain(std::move(chn)), chest(std::move(chs)), creators(std::move(cr)) {}
    std::vector<std::string> tiles;
    std::vector<std::string> chips;
    std::vector<std::string> chain;
    std::vector<std::string> chest;
    std::vector<std::pair<int, int>> creators;
};

// The level screen as the board sees it through its links: the board it
// plays, its state and clock, and what the board reports to it.
struct BoardScreen {
    std::shared_ptr<TM3Game> m3Game;
    TLevelPtr level;
    std::string state;
    int levelTime = 0;
    int tileMatched = 0;
    int chainBroken = 0;
    int changingMatchType = 0;
    std::vector<std::string> listaCzasow;      // the level times of the puzzle pick-ups
    std::vector<TTilePtr> coinsPaid;           // the cells whose coin the screen was asked to pay
};

inline void linkScreen(BoardScreen& s) {
    boardLinks.levelBoard = [&s] { return s.m3Game.get(); };
    boardLinks.levelState = [&s] { return s.state; };
    boardLinks.boundLevel = [&s] { return s.level.get(); };
    boardLinks.levelTime = [&s] { return s.levelTime; };
    boardLinks.restoreLevelTime = [&s](int seconds) { s.levelTime = seconds; };
    boardLinks.addScore = [&s](int, int, int points) {
        if (s.level) s.level->score += points;
    };
    boardLinks.useCoin = [&s](const TTilePtr& cell) { s.coinsPaid.push_back(cell); };
    boardLinks.chainBroken = [&s] { s.chainBroken = 1; };
    boardLinks.tileSteppedDown = [&s] { s.tileMatched = 1; };
    boardLinks.puzzleChipTaken = [&s] { s.listaCzasow.push_back(std::to_string(s.levelTime)); };
    boardLinks.pendingMatchType = [&s] { return s.changingMatchType; };
}
inline void unlinkScreen(BoardScreen&) {}

template <class Screen>
class BoardPlayFixture : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        savedDelta = delta;
        delta = 1;
        board = std::make_shared<TM3Game>();
        fillBoard(*board);
        board->settings->xSpeed = 10;
        board->settings->ySpeed = 10;
        screen.m3Game = board;
        screen.state = "NORMAL";
        mouse = &pointer;
        boardLinks = TBoardLinks();
        linkScreen(screen);
    }
    void TearDown() override {
        unlinkScreen(screen);
        mouse = nullptr;
        delta = savedDelta;
        boardLinks = TBoardLinks();
    }

    static std::string rowText(const std::string& row) {
        std::string out;
        for (char ch : row) out += ch == '.' ? '0' : ch;
        return out;
    }

    // Binds the level to the board and places it centred on (512, 384).
    TLevelPtr bind(const Grid& g, const std::string& kinds = "1 2 3 4 5 6", const std::string& type = "SWAP") {
        const size_t rows = g.tiles.size();
        std::istringstream first(rows ? g.tiles[0] : "");
        size_t cols = 0;
        for (std::string w; first >> w;) ++cols;
        std::string t = "level {\n\tdata {\n\t\tdims = " + std::to_string(rows) + ", " + std::to_string(cols) +
                        "\n\t\tavailableChips = \"" + kinds + "\"\n\t\tmatchType = \"" + type + "\"\n\t}\n";
        auto group = [&](const char* name, const std::vector<std::string>& v) {
            t += std::string("\t") + name + " {\n";
            for (size_t r = 0; r < v.size(); ++r) t += "\t\trow" + std::to_string(r) + " = \"" + rowText(v[r]) + "\"\n";
            t += "\t}\n";
        };
        group("tiles", g.tiles);
        group("chips", g.chips);
        group("chain", g.chain);
        group("chest", g.chest);
        t += "\tchipCreators {\n\t\ti = " + std::to_string(g.creators.size()) + "\n";
        for (size_t k = 0; k < g.creators.size(); ++k)
            t += "\t\tcc" + std::to_string(k + 1) + " = " + std::to_string(g.creators[k].first) + ", " +
                 std::to_string(g.creators[k].second) + "\n";
        t += "\t}\n}\n";
        level = levelFromText(*board, t, type);
        board->setLevel(level);
        board->setLevelPosition(512, 384);
        screen.level = level;
        return level;
    }

    TTilePtr cell(int r, int c) { return level->getTile(r, c); }
    TChipPtr chip(int r, int c) { return cell(r, c)->chip; }

    // The chip kinds as the grid shows them now, "." for an empty cell.
    std::vector<std::string> chipRows() {
        std::vector<std::string> out;
        for (int r = 0; r < level->rows; ++r) {
            std::string row;
            for (int c = 0; c < level->cols; ++c) {
                if (c) row += ' ';
                auto ch = chip(r, c);
                row += ch ? std::to_string(ch->kindId()) : ".";
            }
            out.push_back(row);
        }
        return out;
    }

    void frame() {
        board->update();
        hb->present();
    }
    // Frames until the board rests (at most `limit`); the number run.
    int settle(int limit = 600) {
        for (int n = 1; n <= limit; ++n) {
            frame();
            if (board->_nothingIsHappening()) return n;
        }
        return -1;
    }

    platform::HeadlessBackend* hb = nullptr;
    float savedDelta = 0;
    std::shared_ptr<TM3Game> board;
    Screen screen;
    TMouse pointer;
    TLevelPtr level;
};

using PlayFixture = BoardPlayFixture<BoardScreen>;

}  // namespace boardtest
