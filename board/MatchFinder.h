// The straight-run finder of the swap type and the group finder of the group
// type: for one cell, which chips would go with the chip that lies on it.
// Each finder keeps its search state in type-level globals of its own and
// answers with a new list per search, so a list handed out earlier never
// changes; the chain finder shares the node, the cell test and the board copy.
#pragma once

#include <memory>
#include <vector>

#include "board/Chip.h"
#include "platform/List.h"

class TLevel;
class TTile;

// One cell of a search grid.
class TM3Node {
public:
    virtual ~TM3Node() = default;
    int a = 1;  // 0: the cell test rules the cell out
    int n = 0;  // search mark: 1 once expanded (the chain finder keeps distances here)
    std::shared_ptr<TTile> tile;
    int chip = 0;  // kind id of the cell's chip, 0 without one
    int allready = 0;
    int r = 0;
    int c = 0;
};

using TM3NodePtr = std::shared_ptr<TM3Node>;
using ChipListPtr = std::shared_ptr<platform::TList<TChip>>;

namespace matchfind {

// 1 when the cell cannot take part in a search: a hole, no chip, a chip about
// to change kind, or a chest.
int noTile(const std::shared_ptr<TTile>& cell);
// A fresh grid of nodes for the level, with kinds and the cell test filled in
// (empty without a level).
std::vector<std::vector<TM3NodePtr>> copyTilesArray(const TLevel& level);
std::vector<std::vector<TM3NodePtr>> copyTilesArray(const std::shared_ptr<TLevel>& level);
// The node at (row, col), null outside the grid.
TM3NodePtr nodeAt(const std::vector<std::vector<TM3NodePtr>>& grid, int row, int col);
// Whether a search may take the node in: a usable cell the search has not
// come to, without a chest, holding a chip of the kind searched for (never a
// coin).
bool joins(const TM3NodePtr& node, int chipId);

}  // namespace matchfind

class matchFinderS {
public:
    static std::shared_ptr<TLevel> Level;
    static std::vector<std::vector<TM3NodePtr>> nodes;
    static platform::TList<TM3Node> nodesList;
    static ChipListPtr matchList;
    static int chipId;

    // The vertical run of 3 or more through the cell, then the horizontal run
    // of 3 or more, each chip once; null when the cell is ruled out, empty for
    // a puzzle chip.
    static ChipListPtr findMatch(const std::shared_ptr<TTile>& cell);
    // The run along one axis, of any length, start chip first.
    static ChipListPtr findMatchV(const std::shared_ptr<TTile>& cell);
    static ChipListPtr findMatchH(const std::shared_ptr<TTile>& cell);
    static int noTile(const std::shared_ptr<TTile>& cell);
    static int copyTilesArray();
    static TM3NodePtr getFirstNode();
    static ChipListPtr createMatchListV();
    static ChipListPtr createMatchListH();
    static int addM3Node(int row, int col);

private:
    static ChipListPtr run(const std::shared_ptr<TTile>& cell, bool vertical);
};

class matchFinder {
public:
    static std::shared_ptr<TLevel> Level;
    static std::vector<std::vector<TM3NodePtr>> nodes;
    static platform::TList<TM3Node> nodesList;
    static ChipListPtr matchList;
    static int chipId;

    // The cell's chip and every chip of its kind reached through the four
    // orthogonal neighbours; null when the cell is ruled out, empty for a
    // puzzle chip.
    static ChipListPtr findMatch(const std::shared_ptr<TTile>& cell);
    static int noTile(const std::shared_ptr<TTile>& cell);
    static int copyTilesArray();
    static TM3NodePtr getFirstNode();
    static ChipListPtr createMatchList();
    static int addM3Node(int row, int col);
};
