// The chain finder of the chain type and its path walker. The finder floods
// the chips of one kind reachable from a cell through the eight neighbours,
// marking each with its distance from the start; the short search stops at
// three chips (is any chain left?), the full one hands the marked grid to the
// walker, which goes back from the farthest chip to the start along marks
// that never rise and names the chips on its way (the hint chain).
//
// The walk's list repeats chips on purpose: every cell entered by a step is
// listed twice, so a walk over k cells gives 2k - 1 entries and ends with the
// start chip twice. The hint display and the hint's size rely on that list as
// it stands.
#pragma once

#include <memory>
#include <vector>

#include "board/MatchFinder.h"

class matchFinderC {
public:
    static std::shared_ptr<TLevel> Level;
    static std::vector<std::vector<TM3NodePtr>> nodes;
    static platform::TList<TM3Node> nodesList;
    static ChipListPtr matchList;
    static int chipId;
    static TM3NodePtr maxN;  // the farthest node so far: the first reached of the greatest mark
    static TM3NodePtr minN;  // the start node

    // The hint chain through the cell: the walk's chips, farthest first,
    // start chip last (twice); null when the cell is ruled out, empty for a
    // puzzle chip.
    static ChipListPtr findMatch(const std::shared_ptr<TTile>& cell);
    // The first chips of the flood, stopping once there are 3 or more:
    // distinct chips, start chip first; null and empty as for findMatch.
    static ChipListPtr findMatchSmall(const std::shared_ptr<TTile>& cell);
    static int noTile(const std::shared_ptr<TTile>& cell);
    static int copyTilesArray();
    static TM3NodePtr getFirstNode();
    static ChipListPtr createMatchList();
    static ChipListPtr createMatchListSmall();
    static int countNewMatchList();
    static int addM3Node(int row, int col, int mark);

private:
    // The common start of both searches; false when `out` is already the answer.
    static bool start(const std::shared_ptr<TTile>& cell, ChipListPtr& out);
    static void expand(const TM3NodePtr& node);
};

class astarFinder {
public:
    static std::vector<std::vector<TM3NodePtr>> nodes;
    static TM3NodePtr startN;
    static TM3NodePtr endN;
    static int rows;
    static int cols;
    static std::shared_ptr<platform::TList<TM3Node>> route;
    static int routeFound;
    static TM3NodePtr aktNode;

    // Walks from `start` to `end` (whose mark becomes -1) and gives the chips
    // of the walked cells, repeats included. The level is not used.
    static ChipListPtr findRoute(const std::vector<std::vector<TM3NodePtr>>& grid, const TM3NodePtr& start,
                                 const TM3NodePtr& end, int rows, int cols, const std::shared_ptr<TLevel>& level);
    static int copyData(const std::vector<std::vector<TM3NodePtr>>& grid, const TM3NodePtr& start,
                        const TM3NodePtr& end, int rows, int cols, const std::shared_ptr<TLevel>& level);
    // The node at the offset from the current one when the walk may step
    // there (flagged as entered), else null.
    static TM3NodePtr checkNode(int dr, int dc);
    static ChipListPtr recountRoute(const platform::TList<TM3Node>& walked);
};
