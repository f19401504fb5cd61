// The level editor: the per-frame command table, resizing on four sides,
// time and background browsing, fill and new, cell editing, the chip lists,
// match marks, and a save that loads back as the edit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "board/BackGround.h"
#include "board/BoardFixture.h"
#include "board/LevelFile.h"
#include "framework/SystemFolders.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "tools/Editor.h"

using namespace boardtest;

namespace {

// A board whose swap finder reports straight runs of three or more through a
// cell, across then down (the editor only asks and marks).
class RunBoard : public TM3Game {
public:
    // For each axis (axis 0 across, axis 1 down) it counts same-kind neighbours before the cell
    // (a) and after it (b); a run of a + b + 1 of at least three adds every chip in it, the cell
    // included. A cell at the corner of an L passes on both axes, so its chip is listed twice, and
    // the match-mark test expects the editor to keep it only once.
    std::shared_ptr<platform::TList<TChip>> getMatchedChipsSwap(const std::shared_ptr<TTile>& cell) override {
        auto out = std::make_shared<platform::TList<TChip>>();
        if (!cell || !cell->chip) return out;
        // A missing cell or an empty cell gives a null kind, which differs from the chip's kind
        // and so ends the count at the board's edge or at a gap.
        auto kindAt = [&](int r, int c) -> TChipDataPtr {
            auto t = cellAt(r, c);
            return (t && t->chip) ? t->chip->cd : nullptr;
        };
        const auto kind = cell->chip->cd;
        for (int axis = 0; axis < 2; ++axis) {
            // Axis 0 gives dr 0, dc 1 (step along the row); axis 1 gives dr 1, dc 0 (step down the
            // column).
            int dr = axis, dc = 1 - axis;
            int a = 0, b = 0;
            while (kindAt(cell->r - (a + 1) * dr, cell->c - (a + 1) * dc) == kind) ++a;
            while (kindAt(cell->r + (b + 1) * dr, cell->c + (b + 1) * dc) == kind) ++b;
            // For example, one like chip on each side gives a = 1, b = 1, a run of 3, which is
            // kept; a lone pair gives 2 and is skipped.
            if (a + b + 1 < 3) continue;
            // k runs from -a to b, so the run's first cell, the queried cell at k = 0, and its
            // last cell are all added in board order.
            for (int k = -a; k <= b; ++k) out->addLast(cellAt(cell->r + k * dr, cell->c + k * dc)->chip);
        }
        return out;
    }
};

// Each test starts with an empty global background list, a RunBoard bound to the editor, hooks
// that record every question, panel and quit, and a fresh level from level_NEW.
class EditorTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        // backGroundsList is global, so it is cleared in both SetUp and TearDown to keep one
        // test's records out of the next.
        backGroundsList.clear();
        // The board is assigned before level_NEW so that the new level is tied to it, which the
        // NEW test checks in both directions.
        ed.m3Game = board;
        fillBoard(*board);
        // Records each question and returns the fixture's answer; EXPECT_FALSE(serious) means no
        // question in these tests may be the serious kind.
        ed.confirm = [this](const std::string& q, bool serious) {
            questions.push_back(q);
            EXPECT_FALSE(serious);
            return answer;
        };
        // Records the call as kind|title|filter|folder and returns panelPath; an empty panelPath
        // is how the tests cancel a panel.
        ed.filePanel = [this](const std::string& title, const std::string& filter, bool save, const std::string& dir) {
            panels.push_back((save ? "save|" : "open|") + title + "|" + filter + "|" + dir);
            return panelPath;
        };
        ed.quit = [this] { ++quits; };
        ed.level_NEW();
    }
    void TearDown() override { backGroundsList.clear(); }

    // Appends records holding only an id, in the order given; the browsing tests depend on that
    // order and on the count.
    void addBackgrounds(const std::vector<int>& ids) {
        for (int id : ids) {
            auto b = std::make_shared<TBackGround>();
            b->id = id;
            backGroundsList.addLast(b);
        }
    }
    // Links the new chip to its cell both ways, as the editor's own code must, and returns it so
    // tests can check identity afterwards.
    TChipPtr put(int r, int c, int kind) {
        auto cell = ed.level->getTile(r, c);
        auto chip = createChip(board->getChipData(kind));
        chip->tile = cell;
        cell->setChip(chip);
        return chip;
    }
    // Yields 0 when the cell, chip or kind is missing, so tests can compare kinds without null
    // checks.
    int chipId(int r, int c) {
        auto t = ed.level->getTile(r, c);
        return (t && t->chip && t->chip->cd) ? t->chip->cd->id : 0;
    }

    std::shared_ptr<RunBoard> board = std::make_shared<RunBoard>();
    TEditor ed;
    std::vector<std::string> questions, panels;
    bool answer = true;
    std::string panelPath;
    platform::HeadlessBackend* hb = nullptr;
    int quits = 0;
};

// Keys pressed for a frame; records which keys were polled.
struct Keys {
    // hits holds the presses per key code for one frame; polled records every key asked about, in
    // order.
    std::map<int, int> hits;
    std::vector<int> polled;
    // Reading a key returns its count and zeroes it, so a press is taken only once, and a key that
    // is never polled keeps its press for the next frame.
    int operator()(int k) {
        polled.push_back(k);
        int n = hits[k];
        hits[k] = 0;
        return n;
    }
};

// Each row gives a clicked command name or a key code, then a check of the editor after one frame.
// The names mix letter case, and every row is expected to pass, so command names match without
// regard to case.
TEST_F(EditorTest, EachCommandOfTheTableRunsItsOperation) {
    struct Row {
        std::string clicked;
        int key;
        std::function<bool(TEditor&, int quits)> done;
    };
    // Checks start from a fresh 10 by 10 level with czas 720: adding a line gives 11, removing one
    // gives 9, plus gives 730 and minus gives 710.
    const std::vector<Row> rows = {
        {"ADDLEFT", 0, [](TEditor& e, int) { return e.level->cols == 11; }},
        {"AddRight", 0, [](TEditor& e, int) { return e.level->cols == 11; }},
        {"ADDUP", 0, [](TEditor& e, int) { return e.level->rows == 11; }},
        {"ADDDOWN", 0, [](TEditor& e, int) { return e.level->rows == 11; }},
        {"REMOVELEFT", 0, [](TEditor& e, int) { return e.level->cols == 9; }},
        {"REMOVERIGHT", 0, [](TEditor& e, int) { return e.level->cols == 9; }},
        {"REMOVEUP", 0, [](TEditor& e, int) { return e.level->rows == 9; }},
        {"removedown", 0, [](TEditor& e, int) { return e.level->rows == 9; }},
        {"CHAIN", 0, [](TEditor& e, int) { return e.level->matchType == "CHAIN"; }},
        {"GROUP", 0, [](TEditor& e, int) { return e.level->matchType == "GROUP"; }},
        {"plus", 0, [](TEditor& e, int) { return e.level->czas == 730 && e.level->maxCzas == 730; }},
        {"MINUS", 0, [](TEditor& e, int) { return e.level->czas == 710; }},
        {"exit", 0, [](TEditor&, int q) { return q == 1; }},
        {"", 27, [](TEditor&, int q) { return q == 1; }},
        {"", 88, [](TEditor& e, int) { return e.replaceAction == 1; }},
        {"", 67, [](TEditor& e, int) { return e.showAll == 1; }},
        {"RANDOM", 0, [](TEditor& e, int) { return e.level->getTile(0, 0)->chip != nullptr; }},
        {"", 82, [](TEditor& e, int) { return e.level->getTile(0, 0)->chip != nullptr; }},
        {"nextback", 0, [](TEditor& e, int) { return e.level->backGround && e.level->backGround->id == 1; }},
        {"prevback", 0, [](TEditor& e, int) { return e.level->backGround && e.level->backGround->id == 17; }},
        {"SAVE", 0, [](TEditor&, int) { return true; }},
        {"LOAD", 0, [](TEditor&, int) { return true; }},
    };
    // Eighteen records, so both browse directions have a real id to land on from the fresh level.
    addBackgrounds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clicked + " key " + std::to_string(row.key));
        // Every row starts from a new level with one available kind (so RANDOM and the R key have
        // something to place), both switches off, and counters cleared.
        ed.level_NEW();
        ed.level->availableChips.addLast(board->getChipData(1));
        ed.replaceAction = 0;
        ed.showAll = 0;
        quits = 0;
        panels.clear();
        Keys keys;
        if (row.key) keys.hits[row.key] = 1;
        // std::ref makes runCommands poll this Keys object itself, so its record of hits and polls
        // can still be read afterwards.
        ed.runCommands(row.clicked, std::ref(keys));
        EXPECT_TRUE(row.done(ed, quits));
        // The SAVE row gets past the no-creator question only because answer is true; both rows
        // then open the panel on the data/levels/ folder.
        if (row.clicked == "SAVE") {
            EXPECT_EQ(panels, std::vector<std::string>{"save|Select level file to save|Level Files:lvl; All Files:*|data/levels/"});
        }
        if (row.clicked == "LOAD") {
            EXPECT_EQ(panels, std::vector<std::string>{"open|Select level file to save|Level Files:lvl; All Files:*|data/levels/"});
        }
    }
}

TEST_F(EditorTest, SameFrameTriggersRunInTableOrder) {
    // Right then Left in one frame: loads level-1 then level-0, and stays at 0.
    std::vector<std::string> loads;
    ed.reopenGraphics = [&] { loads.push_back("reopen"); };
    Keys keys;
    keys.hits[39] = 1;
    keys.hits[37] = 1;
    // Key 39 is handled before 37 in the table: the level number goes 0 to 1 and back to 0, and
    // each load calls reopenGraphics once.
    ed.runCommands("", std::ref(keys));
    EXPECT_EQ(ed.numerLevelu, 0);
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_EQ(ed.fileName, "data/levels/level-0.lvl");
    // Left from 0 names the file with -1 in it.
    keys.hits[37] = 1;
    ed.runCommands("", std::ref(keys));
    EXPECT_EQ(ed.fileName, "data/levels/level--1.lvl");

    // "NEW" clicked: the N key is not polled, so its press waits for the next frame.
    ed.fileName = "kept";
    Keys n;
    n.hits[78] = 1;
    // The NEW click runs in this frame and the N key is not polled, so its press is still pending.
    ed.runCommands("NEW", std::ref(n));
    EXPECT_EQ(std::count(n.polled.begin(), n.polled.end(), 78), 0);
    EXPECT_EQ(n.hits[78], 1);
    ed.ADD_LEFT();
    // ADD_LEFT widened the level to 11 columns; the pending N press now runs level_NEW, which
    // takes it back to 10.
    ed.runCommands("", std::ref(n));
    EXPECT_EQ(ed.level->cols, 10);
    EXPECT_EQ(ed.fileName, "kept");

    // "RANDOM" and R in one frame both run: the R press is taken in that frame.
    ed.level->availableChips.addLast(board->getChipData(1));
    Keys r;
    r.hits[82] = 1;
    // Both triggers run; the zeroed count of key 82 proves the press was polled in this frame and
    // not left pending.
    ed.runCommands("RANDOM", std::ref(r));
    EXPECT_EQ(r.hits[82], 0);
    EXPECT_NE(ed.level->getTile(0, 0)->chip, nullptr);
    // C and X twice leave their switches as they were.
    ed.runCommands("", Keys{{{67, 1}, {88, 1}}, {}});
    ed.runCommands("", Keys{{{67, 1}, {88, 1}}, {}});
    EXPECT_EQ(ed.showAll, 0);
    EXPECT_EQ(ed.replaceAction, 0);
}

// Each case first shrinks the level to 3 by 4, marks cell (1,1) with chain 2 and tile kind 2,
// snapshots the grid, and applies one resize operation. Surviving cells must be the same objects
// moved by (dr, dc); new cells are plain kind 1 with chain 0 and point back to the level; every
// cell's r and c match its place.
TEST_F(EditorTest, ResizeKeepsCellIdentityOnEverySide) {
    struct Case {
        const char* name;
        int (TEditor::*op)();
        // For example, ADD_LEFT on 3 by 4 gives 3 by 5 and moves old (1,1) to (1,2); REMOVE_UP
        // gives 2 by 4 and moves it to (0,1).
        int rows, cols, dr, dc;  // new size; where old (i, j) goes: (i + dr, j + dc)
    };
    const Case cases[] = {
        {"ADD_LEFT", &TEditor::ADD_LEFT, 3, 5, 0, 1},      {"ADD_RIGHT", &TEditor::ADD_RIGHT, 3, 5, 0, 0},
        {"ADD_UP", &TEditor::ADD_UP, 4, 4, 1, 0},          {"ADD_DOWN", &TEditor::ADD_DOWN, 4, 4, 0, 0},
        {"REMOVE_LEFT", &TEditor::REMOVE_LEFT, 3, 3, 0, -1}, {"REMOVE_RIGHT", &TEditor::REMOVE_RIGHT, 3, 3, 0, 0},
        {"REMOVE_UP", &TEditor::REMOVE_UP, 2, 4, -1, 0},   {"REMOVE_DOWN", &TEditor::REMOVE_DOWN, 2, 4, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ed.level_NEW();
        while (ed.level->rows > 3) ed.REMOVE_DOWN();
        while (ed.level->cols > 4) ed.REMOVE_RIGHT();
        ed.level->getTile(1, 1)->chain = 2;
        ed.level->getTile(1, 1)->setTileData(board->getTileData(2));
        // Copying the pointer grid keeps the old cells alive and lets each be compared by identity
        // after the resize.
        std::vector<std::vector<TTilePtr>> old = ed.level->tile;
        (ed.*k.op)();
        ASSERT_EQ(ed.level->rows, k.rows);
        ASSERT_EQ(ed.level->cols, k.cols);
        EXPECT_EQ(ed.level->lx, ed.levelX);
        EXPECT_EQ(ed.level->ly, ed.levelY);
        EXPECT_EQ(ed.level->ramka.size(), static_cast<size_t>(k.rows + 2));
        // Marks the places filled by moved cells; any unmarked place must hold a newly made cell.
        std::vector<std::vector<bool>> fromOld(k.rows, std::vector<bool>(k.cols, false));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) {
                int r = i + k.dr, c = j + k.dc;
                // Removal cases drop one old line; those cells land outside the new bounds (for
                // example column -1 after REMOVE_LEFT) and are skipped.
                if (r < 0 || r >= k.rows || c < 0 || c >= k.cols) continue;
                EXPECT_EQ(ed.level->getTile(r, c), old[i][j]) << i << "," << j;
                fromOld[r][c] = true;
            }
        for (int r = 0; r < k.rows; ++r)
            for (int c = 0; c < k.cols; ++c) {
                auto cell = ed.level->getTile(r, c);
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->r, r);
                EXPECT_EQ(cell->c, c);
                if (!fromOld[r][c]) {
                    EXPECT_EQ(cell->kindId(), 1);
                    EXPECT_EQ(cell->chain, 0);
                    EXPECT_EQ(cell->level.lock(), ed.level);
                }
            }
        // No case drops row 1 or column 1, so the chain 2 set on (1,1) must travel with its cell
        // every time.
        EXPECT_EQ(ed.level->getTile(1 + k.dr, 1 + k.dc)->chain, 2);
    }
}

// Removing from an axis already at zero is a no-op on both sides; columns added while there are no
// rows leave the grid empty until ADD_UP makes a row of that width.
TEST_F(EditorTest, RemovingFromAnEmptyAxisDoesNothing) {
    while (ed.level->cols > 0) ed.REMOVE_LEFT();
    EXPECT_EQ(ed.level->cols, 0);
    ed.REMOVE_LEFT();
    ed.REMOVE_RIGHT();
    EXPECT_EQ(ed.level->cols, 0);
    while (ed.level->rows > 0) ed.REMOVE_UP();
    ed.REMOVE_UP();
    ed.REMOVE_DOWN();
    EXPECT_EQ(ed.level->rows, 0);
    ed.ADD_LEFT();  // no rows: only the count grows
    ed.ADD_LEFT();
    EXPECT_EQ(ed.level->cols, 2);
    EXPECT_TRUE(ed.level->tile.empty());
    // The new row holds two kind 1 cells, and ramka has rows + 2 entries, here 3.
    ed.ADD_UP();
    ASSERT_EQ(ed.level->rows, 1);
    EXPECT_EQ(ed.level->getTile(0, 1)->kindId(), 1);
    EXPECT_EQ(ed.level->ramka.size(), 3u);
}

TEST_F(EditorTest, TimeStepsByTenWithAFloor) {
    // Each case is start, after minus, after plus. Minus steps by 10 but never goes below 10: 25
    // gives 15, 15 gives 10, and 10 stays 10. maxCzas is set to match czas either way, even from
    // 999.
    const int cases[][3] = {{25, 15, 35}, {15, 10, 25}, {10, 10, 20}, {720, 710, 730}};
    for (const auto& c : cases) {
        ed.level->czas = c[0];
        ed.level->maxCzas = 999;
        ed.time_minus();
        EXPECT_EQ(ed.level->czas, c[1]);
        EXPECT_EQ(ed.level->maxCzas, c[1]);
        ed.level->czas = c[0];
        ed.time_plus();
        EXPECT_EQ(ed.level->czas, c[2]);
        EXPECT_EQ(ed.level->maxCzas, c[2]);
    }
    // Minutes and seconds, each padded to two digits; minutes are not capped, so 6000 gives
    // 100:00.
    EXPECT_EQ(ed.getTimeString(720), "12:00");
    EXPECT_EQ(ed.getTimeString(65), "01:05");
    EXPECT_EQ(ed.getTimeString(59), "00:59");
    EXPECT_EQ(ed.getTimeString(6000), "100:00");
}

// idAfter sets the background by id, steps once, and returns the new id, or -1 when no background
// is set.
TEST_F(EditorTest, BackgroundBrowsingWrapsAtBothEnds) {
    auto idAfter = [&](int from, bool next) {
        ed.level->setBackGround(from);
        next ? ed.background_next() : ed.background_prev();
        return ed.level->backGround ? ed.level->backGround->id : -1;
    };
    // With ids 1 to 5, next from the last wraps to 1, back from the first wraps to 5, and from no
    // background next gives the first and back the last.
    addBackgrounds({1, 2, 3, 4, 5});
    EXPECT_EQ(idAfter(5, true), 1);
    EXPECT_EQ(idAfter(1, false), 5);
    EXPECT_EQ(idAfter(3, false), 2);
    ed.level->backGround = nullptr;
    ed.background_next();
    EXPECT_EQ(ed.level->backGround->id, 1);
    ed.level->backGround = nullptr;
    ed.background_prev();
    EXPECT_EQ(ed.level->backGround->id, 5);

    // With a gap the steps follow ids and the record count, not list positions: the back wrap asks
    // for id 4, the count, which is absent, so both back steps end with no background.
    backGroundsList.clear();
    addBackgrounds({1, 2, 3, 5});
    EXPECT_EQ(idAfter(3, true), 1);
    EXPECT_EQ(idAfter(1, false), -1);  // count is 4: no such record
    EXPECT_EQ(idAfter(5, false), -1);
}

// With no kinds available, RANDOM leaves the board as it was. With kinds it skips holes and kind
// 23 chips, fills chain and creator cells while keeping their marks, and links each new chip to
// its cell.
TEST_F(EditorTest, RandomFillSkipsHolesAndPuzzleChipsAndNeedsKinds) {
    auto before = ed.level->getTile(0, 0)->chip;
    ed.level_RANDOM();  // no kinds available
    EXPECT_EQ(ed.level->getTile(0, 0)->chip, before);

    for (int id = 1; id <= 5; ++id) ed.level->availableChips.addLast(board->getChipData(id));
    // Tile data 0 makes (0,1) a hole.
    ed.level->getTile(0, 1)->setTileData(board->getTileData(0));
    auto puzzle = put(0, 2, 23);
    ed.level->getTile(0, 3)->chain = 2;
    ed.level->getTile(0, 4)->creator = 1;
    ed.level_RANDOM();
    EXPECT_EQ(ed.level->getTile(0, 1)->chip, nullptr);
    EXPECT_EQ(ed.level->getTile(0, 2)->chip, puzzle);
    EXPECT_NE(chipId(0, 3), 0);
    EXPECT_NE(chipId(0, 4), 0);
    EXPECT_EQ(ed.level->getTile(0, 3)->chain, 2);
    auto first = ed.level->getTile(5, 5)->chip;
    EXPECT_EQ(first->tile, ed.level->getTile(5, 5));
    // A second fill makes new chip objects and does not reuse the old ones.
    ed.level_RANDOM();
    EXPECT_NE(ed.level->getTile(5, 5)->chip, first);
}

// ADD_LEFT first, so the 10 by 10 size after NEW shows a real reset and not the starting state.
TEST_F(EditorTest, NewGivesATenByTenLevelAndKeepsTheFileName) {
    ed.fileName = "data/levels/level-3.lvl";
    ed.ADD_LEFT();
    ed.level_NEW();
    EXPECT_EQ(ed.level->rows, 10);
    EXPECT_EQ(ed.level->cols, 10);
    EXPECT_EQ(ed.level->czas, 720);
    EXPECT_EQ(ed.level->matchType, "SWAP");
    EXPECT_EQ(ed.level->m3Game, board.get());
    EXPECT_EQ(board->level, ed.level);
    EXPECT_EQ(ed.fileName, "data/levels/level-3.lvl");
}

// removeFromTile peels one layer per call from the cell under lOver: chain 2 to 1 to 0, then the
// creator, then the chip, and last the tile kind, which leaves a hole (kind 0).
TEST_F(EditorTest, PeelAndPutFollowTheirLayers) {
    auto cell = ed.level->getTile(2, 2);
    ed.lOver = cell;
    put(2, 2, 3);
    cell->creator = 1;
    cell->chain = 2;
    const int chains[] = {1, 0, 0, 0, 0};
    const int creators[] = {1, 1, 0, 0, 0};
    const bool chips[] = {true, true, true, false, false};
    const int kinds[] = {1, 1, 1, 1, 0};
    // Row step of each table gives the state after that call; for example after the third call the
    // creator is gone and the chip is still there.
    for (int step = 0; step < 5; ++step) {
        ed.removeFromTile();
        EXPECT_EQ(cell->chain, chains[step]) << step;
        EXPECT_EQ(cell->creator, creators[step]) << step;
        EXPECT_EQ(cell->chip != nullptr, chips[step]) << step;
        EXPECT_EQ(cell->kindId(), kinds[step]) << step;
    }

    // A chip on a hole does nothing; a tile kind makes it a cell again.
    TEditorItem chip{nullptr, nullptr, board->getChipData(4)};
    ed.putInTile(chip);
    EXPECT_EQ(cell->chip, nullptr);
    ed.putInTile(TEditorItem{board->getTileData(2), nullptr, nullptr});
    EXPECT_EQ(cell->kindId(), 2);
    ed.putInTile(chip);
    EXPECT_EQ(chipId(2, 2), 4);
    // Putting a chip also adds its kind to availableChips; unlike checkPickedTile, a second put
    // does not remove it.
    EXPECT_TRUE(ed.level->availableChips.contains(board->getChipData(4)));
    ed.putInTile(chip);  // already available: stays
    EXPECT_TRUE(ed.level->availableChips.contains(board->getChipData(4)));

    // Finds the editedTile tool with the given id; if none matches, the item is left empty.
    auto tool = [&](int id) {
        TEditorItem it;
        ed.editedTile.forEach([&](const TEDTilePtr& t) {
            if (t->id == id) it.tool = t;
        });
        return it;
    };
    // Tool 1 toggles the creator on and off; tool 3 sets chain 2 and tool 2 sets chain 1.
    ed.putInTile(tool(1));
    EXPECT_EQ(cell->creator, 1);
    ed.putInTile(tool(1));
    EXPECT_EQ(cell->creator, 0);
    ed.putInTile(tool(3));
    EXPECT_EQ(cell->chain, 2);
    ed.putInTile(tool(2));
    EXPECT_EQ(cell->chain, 1);

    // stepChest cycles the chest through 0, 1, 2 and back to 0.
    const int chests[] = {1, 2, 0};
    for (int c : chests) {
        ed.stepChest();
        EXPECT_EQ(cell->chest, c);
    }
}

// In replace mode the first pick only stores the kind; the second changes that kind on every chip
// of the board in place, keeping the chip objects, then switches the mode off and clears
// toReplace.
TEST_F(EditorTest, ReplaceModeSwapsOneKindForAnotherOnTheWholeBoard) {
    put(0, 0, 1);
    auto kept = put(0, 1, 1);
    put(0, 2, 2);
    ed.replaceAction = 1;
    ed.pickChip(board->getChipData(1));
    EXPECT_EQ(ed.toReplace, board->getChipData(1));
    ed.pickChip(board->getChipData(5));
    EXPECT_EQ(chipId(0, 0), 5);
    EXPECT_EQ(chipId(0, 1), 5);
    EXPECT_EQ(ed.level->getTile(0, 1)->chip, kept);  // the same chip, new kind
    EXPECT_EQ(chipId(0, 2), 2);
    EXPECT_EQ(ed.replaceAction, 0);
    EXPECT_EQ(ed.toReplace, nullptr);
}

// checkPickedTile toggles a kind in its list: 2 in, 3 in, 2 out, 2 in again at the end, leaving
// [3, 2]; at() is indexed from 1 here.
TEST_F(EditorTest, PickedKindsToggleInTheirLists) {
    auto& chips = ed.level->availableChips;
    ed.checkPickedTile(board->getChipData(2));
    ed.checkPickedTile(board->getChipData(3));
    ed.checkPickedTile(board->getChipData(2));
    ed.checkPickedTile(board->getChipData(2));
    ASSERT_EQ(chips.count(), 2);
    EXPECT_EQ(chips.at(1), board->getChipData(3));
    EXPECT_EQ(chips.at(2), board->getChipData(2));
    // A bonus kind goes to availableBonus, and kind 23 is never added to the chip list.
    auto bonus = chipKind(*board, 100);
    ed.checkPickedTile(bonus);
    EXPECT_TRUE(ed.level->availableBonus.contains(bonus));
    ed.checkPickedTile(board->getChipData(23));
    EXPECT_FALSE(chips.contains(board->getChipData(23)));
    // checkPickedTile2 on a kind already listed leaves it in the list.
    ed.checkPickedTile2(board->getChipData(3));
    EXPECT_TRUE(chips.contains(board->getChipData(3)));
}

// The L has five chips, and RunBoard reports (0,0) on both axes, so a count of 5 means duplicates
// are dropped. The kind 2 pair is shorter than three and is not marked.
TEST_F(EditorTest, MatchMarksListEachChipOnceAndOnlyInSwap) {
    // An L of kind 1: row 0 columns 0..2 and column 0 rows 0..2 share (0, 0).
    for (int c = 0; c < 3; ++c) put(0, c, 1);
    put(1, 0, 1);
    put(2, 0, 1);
    put(5, 5, 2);
    put(5, 6, 2);
    // Setting CHAIN clears the marks and setting SWAP builds them again.
    ed.createMatchesList();
    EXPECT_EQ(ed.matchesList.count(), 5);
    ed.SET_MATCH_CHAIN();
    EXPECT_EQ(ed.matchesList.count(), 0);
    ed.SET_MATCH_SWAP();
    EXPECT_EQ(ed.matchesList.count(), 5);
}

TEST_F(EditorTest, SaveAsksWithoutCreatorsAndStopsOnNo) {
    ScratchDir dir;
    panelPath = dir.path.string() + "/a.lvl";
    answer = false;
    ed.level_SAVE();
    // A level with no creator cell asks this question; answering no stops before any panel opens
    // and leaves the file name empty.
    EXPECT_EQ(questions, std::vector<std::string>{"Nie ma chip-creatorow. Kontynuowac?"});
    EXPECT_TRUE(panels.empty());
    EXPECT_EQ(ed.fileName, "");

    questions.clear();
    ed.level->getTile(0, 0)->creator = 1;
    // A kind 23 chip on the board sets saPuzzle to 1 on save, and taking the chip off and saving
    // again leaves it at 1.
    put(3, 3, 23);
    ed.level_SAVE();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(panels.size(), 1u);
    EXPECT_EQ(ed.level->saPuzzle, 1);
    EXPECT_EQ(ed.fileName, panelPath);
    ed.level->getTile(3, 3)->setChip(nullptr);
    ed.level_SAVE();
    EXPECT_EQ(ed.level->saPuzzle, 1);

    // An empty panel result counts as a cancel, and the file name is kept.
    panelPath = "";  // cancelled
    ed.fileName = "before";
    ed.level_SAVE();
    EXPECT_EQ(ed.fileName, "before");
}

// A save that cannot be written says so, with the path and the reason, and
// the editor keeps the name of the file it last saved or loaded.
TEST_F(EditorTest, AFailedSaveIsToldAndKeepsTheOldName) {
    // The creator is set so that no question is asked and each save goes straight to the panel.
    ScratchDir dir;
    ed.level->getTile(0, 0)->creator = 1;
    ed.fileName = "before.lvl";
    // Two unwritable targets: a file inside a folder that does not exist, and the scratch folder
    // itself.
    for (const std::string& path : {dir.path.string() + "/no such folder/a.lvl", dir.path.string()}) {
        SCOPED_TRACE(path);
        panelPath = path;
        hb->notices.clear();
        // Standard error is captured only to keep the test's output quiet; what is checked is the
        // notice.
        testing::internal::CaptureStderr();
        ed.level_SAVE();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(ed.fileName, "before.lvl");
        ASSERT_EQ(hb->notices.size(), 1u);
        EXPECT_NE(hb->notices[0].find(path + ":"), std::string::npos) << hb->notices[0];
        // The single notice must hold the path followed by a colon and the text of
        // platform::lastWriteError.
        EXPECT_NE(hb->notices[0].find(platform::lastWriteError()), std::string::npos) << hb->notices[0];
    }
    // A writable path then saves, takes the new name, and shows no notice.
    panelPath = dir.path.string() + "/a.lvl";
    hb->notices.clear();
    ed.level_SAVE();
    EXPECT_EQ(ed.fileName, panelPath);
    EXPECT_TRUE(hb->notices.empty());
}

// Edits size, kinds, fill, a hole, chain, chest, tile kind, creator, time, background and match
// type, saves, starts a new level and loads the file, then compares each cell.
TEST_F(EditorTest, SavedEditLoadsBackAsItWas) {
    addBackgrounds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    // Size goes 10x10, 10x11, 9x11, 10x11, 10x10.
    ed.ADD_LEFT();
    ed.REMOVE_UP();
    ed.ADD_DOWN();
    ed.REMOVE_RIGHT();
    for (int id = 1; id <= 4; ++id) ed.checkPickedTile(board->getChipData(id));
    ed.level_RANDOM();
    ed.level->getTile(0, 0)->setTileData(board->getTileData(0));
    ed.level->getTile(0, 0)->setChip(nullptr);
    ed.level->getTile(1, 1)->chain = 2;
    ed.level->getTile(2, 2)->chest = 1;
    ed.level->getTile(3, 3)->setTileData(board->getTileData(3));
    ed.level->getTile(0, 4)->creator = 1;
    ed.time_plus();
    ed.background_next();
    // The load below is expected to give SWAP as the match type even after this call.
    ed.SET_MATCH_GROUP();

    ScratchDir dir;
    panelPath = dir.path.string() + "/edited.lvl";
    ed.level_SAVE();
    // The edited level and one of its chips are kept to show that the load built new objects and
    // that the marks point into the new level only.
    TLevelPtr edited = ed.level;
    auto oldChip = edited->getTile(5, 5)->chip;
    ed.level_NEW();
    ed._load_level(panelPath);
    TLevelPtr back = ed.level;
    ASSERT_NE(back, edited);
    ASSERT_EQ(back->rows, edited->rows);
    ASSERT_EQ(back->cols, edited->cols);
    // czas 720 plus one step of 10; background 1 is the first next from a fresh level.
    EXPECT_EQ(back->czas, 730);
    ASSERT_NE(back->backGround, nullptr);
    EXPECT_EQ(back->backGround->id, 1);
    EXPECT_EQ(back->matchType, "SWAP");
    EXPECT_EQ(ed.fileName, panelPath);
    for (int r = 0; r < back->rows; ++r)
        for (int c = 0; c < back->cols; ++c) {
            auto a = edited->getTile(r, c), b = back->getTile(r, c);
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            EXPECT_EQ(b->kindId(), a->kindId());
            EXPECT_EQ(b->chain, a->chain);
            EXPECT_EQ(b->chest, a->chest);
            EXPECT_EQ(b->creator, a->creator);
            EXPECT_EQ(b->chip ? b->chip->cd->id : 0, a->chip ? a->chip->cd->id : 0);
        }
    // The marks name chips of the loaded level only.
    ed.matchesList.forEach([&](const TChipPtr& ch) { EXPECT_NE(ch, oldChip); EXPECT_EQ(ch->tile->level.lock(), back); });
}

// A path typed for Load may name what no level file is: a pipe (reading it
// waits for a writer that never comes), a link to an endless device, a folder
// or a file past any level's size. None is read: the level in hand stays, with
// its name, and the editor says why at the foot of its window.
TEST_F(EditorTest, LoadReadsNothingThatIsNoPlainLevelFile) {
    // A pipe, a link to an endless device, a folder, and a file one byte over kMostUserFileBytes;
    // each is refused with the path and a reason in loadRefused, and the level object and its name
    // stay.
    ScratchDir dir;
    const std::string fifo = dir.file("x.lvl");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir.file("zero.lvl");
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string folder = dir.file("folder.lvl");
    std::filesystem::create_directory(folder);
    const std::string huge = dir.write("huge.lvl", std::string(kMostUserFileBytes + 1, ' '));
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {fifo, "no plain file"},
        {zero, "no plain file"},
        {folder, "no plain file"},
        {huge, "larger than any file"},
    };
    // ADD_LEFT leaves 11 columns, which the final load uses to show that the saved level was read.
    ed.ADD_LEFT();  // an edit that must not be lost
    const TLevelPtr inHand = ed.level;
    ed.fileName = "mine.lvl";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        panelPath = c.path;
        testing::internal::CaptureStderr();
        ed.level_LOAD();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(ed.level, inHand);
        EXPECT_EQ(ed.fileName, "mine.lvl");
        EXPECT_NE(ed.loadRefused.find(c.path + ": "), std::string::npos) << ed.loadRefused;
        EXPECT_NE(ed.loadRefused.find(c.why), std::string::npos) << ed.loadRefused;
    }
    // A level file loads again, and the refusal is no longer shown.
    ed.level->getTile(0, 0)->creator = 1;
    panelPath = dir.file("plain.lvl");
    ed.level_SAVE();
    ed._load_level(panelPath);
    EXPECT_NE(ed.level, inHand);
    EXPECT_EQ(ed.level->cols, 11);
    // A successful load clears the refusal text.
    EXPECT_TRUE(ed.loadRefused.empty());
}

}  // namespace

namespace {

// Runs without the fixture: three records are listed before setupBoard, which must not add them
// again, so the count stays 3.
TEST(EditorSetUp, BackgroundsAlreadyReadAreNotListedTwice) {
    platform::useHeadlessBackend();
    backGroundsList.clear();
    for (int id = 1; id <= 3; ++id) {
        auto b = std::make_shared<TBackGround>();
        b->id = id;
        backGroundsList.addLast(b);
    }
    TEditor ed;
    ed.setupBoard();
    EXPECT_EQ(backGroundsList.count(), 3);
    ed.level_NEW();
    ed.level->setBackGround(1);
    // Back from id 1 wraps to 3, the highest id present, which holds only if the list was not
    // doubled.
    ed.background_prev();  // wraps onto the real highest id
    ASSERT_NE(ed.level->backGround, nullptr);
    EXPECT_EQ(ed.level->backGround->id, 3);
    backGroundsList.clear();
}

}  // namespace

namespace {

// What a typed path names: the README's form (folders from the data folder)
// is taken as written, never joined to the panel's folder a second time.
TEST(EditorPath, ANameAloneGoesInThePanelsFolder) {
    // A bare name is joined to the panel's folder; a path that already starts with the folder, an
    // absolute path, and an empty string are returned as typed.
    const struct {
        const char* typed;
        const char* path;
    } cases[] = {
        {"level-7.lvl", "data/levels/level-7.lvl"},
        {"data/levels/level-7.lvl", "data/levels/level-7.lvl"},
        {"/tmp/x.lvl", "/tmp/x.lvl"},
        {"", ""},
    };
    // The folder is given with its trailing slash, as the panels use it.
    for (const auto& c : cases) EXPECT_EQ(editorPath(c.typed, "data/levels/"), c.path) << c.typed;
}

}  // namespace
