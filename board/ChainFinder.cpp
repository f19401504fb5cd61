/*
 * Runs the chain search as two passes over static state. matchFinderC floods chips breadth first
 * from a cell through a first-in first-out queue, giving each node its step count from the start.
 * astarFinder then walks those marks from the farthest node back to the start node. Every piece of
 * state is a static member, reset by start and copyData, so only one search can be under way at a
 * time.
 */
#include "board/ChainFinder.h"

#include "board/Level.h"
#include "board/Tile.h"

namespace {

using matchfind::nodeAt;

// The eight neighbours in the flood's order: the row above, the two sides,
// the row below, each from the left.
const int kFlood[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
// The walk's order: the four straight steps first, then the diagonals.
const int kWalk[8][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};

}  // namespace

// ---- the flood ----

std::shared_ptr<TLevel> matchFinderC::Level;
std::vector<std::vector<TM3NodePtr>> matchFinderC::nodes;
platform::TList<TM3Node> matchFinderC::nodesList;
// start replaces this list for each search; this initial list only serves until the first search.
ChipListPtr matchFinderC::matchList = std::make_shared<platform::TList<TChip>>();
int matchFinderC::chipId = 0;
TM3NodePtr matchFinderC::maxN;
TM3NodePtr matchFinderC::minN;

int matchFinderC::noTile(const std::shared_ptr<TTile>& cell) { return matchfind::noTile(cell); }

int matchFinderC::copyTilesArray() {
    nodes = matchfind::copyTilesArray(Level);
    return 0;
}

TM3NodePtr matchFinderC::getFirstNode() { return nodesList.removeFirst(); }

int matchFinderC::addM3Node(int row, int col, int mark) {
    auto node = nodeAt(nodes, row, col);
    if (!matchfind::joins(node, chipId)) return 0;
    const TChipPtr& ch = node->tile->chip;
    // Only a resting chip can be drawn into a chain.
    if (!ch || !ch->state.empty()) return 0;
    // The mark is one more than the node it was reached from, so with the queue's order the start
    // is 1, its neighbours 2, theirs 3.
    node->n = mark + 1;
    // The strict comparison keeps the first node reached at the highest mark, and the walk later
    // starts from it.
    if (!maxN || node->n > maxN->n) maxN = node;
    nodesList.addLast(node);
    // The contains check keeps each chip listed once, even if its node is added again.
    if (!matchList->contains(ch)) matchList->addLast(ch);
    // Every chip drawn in gets oznaczony set; nothing here clears it.
    ch->oznaczony = 1;
    return 0;
}

void matchFinderC::expand(const TM3NodePtr& node) {
    for (const auto& d : kFlood) addM3Node(node->r + d[0], node->c + d[1], node->n);
}

ChipListPtr matchFinderC::createMatchList() {
    while (auto node = getFirstNode()) expand(node);
    countNewMatchList();
    return matchList;
}

ChipListPtr matchFinderC::createMatchListSmall() {
    while (auto node = getFirstNode()) {
        expand(node);
        // The count is checked only after a full expansion, so the list can pass three; a start
        // whose eight neighbours all join goes from 1 chip to 9.
        if (matchList->count() >= 3) break;
    }
    return matchList;
}

int matchFinderC::countNewMatchList() {
    // The flood's list is cleared before the walk's list replaces it, so anyone still holding the
    // old pointer sees it empty.
    matchList->clear();
    int rows = 0;
    int cols = 0;
    // Without a level the bounds are 0 by 0, checkNode rejects every step, and the result is the
    // farthest chip alone.
    if (Level) {
        rows = Level->rows;
        cols = Level->cols;
    }
    matchList = astarFinder::findRoute(nodes, maxN, minN, rows, cols, Level);
    return 0;
}

bool matchFinderC::start(const std::shared_ptr<TTile>& cell, ChipListPtr& out) {
    // A cell that noTile rejects gives a null list.
    if (noTile(cell)) {
        out = nullptr;
        return false;
    }
    // A puzzle chip never chains; its answer is an empty list rather than null.
    if (cell->chip->cd && cell->chip->cd->puzzleChip != 0) {
        out = std::make_shared<platform::TList<TChip>>();
        return false;
    }
    chipId = cell->chip->kindId();
    cell->chip->oznaczony = 1;
    copyTilesArray();
    auto first = nodeAt(nodes, cell->r, cell->c);
    if (!first) {
        // A cell that is not where the level says it is has no place to start from.
        out = nullptr;
        return false;
    }
    // The start is marked 1, not 0, because checkNode treats a 0 mark as outside the flood.
    first->n = 1;
    maxN = first;
    minN = first;
    matchList = std::make_shared<platform::TList<TChip>>();
    matchList->addLast(cell->chip);
    // The queue is emptied because a short search can stop with nodes still queued.
    nodesList.clear();
    nodesList.addLast(first);
    return true;
}

ChipListPtr matchFinderC::findMatch(const std::shared_ptr<TTile>& cell) {
    ChipListPtr out;
    if (!start(cell, out)) return out;
    return createMatchList();
}

ChipListPtr matchFinderC::findMatchSmall(const std::shared_ptr<TTile>& cell) {
    ChipListPtr out;
    if (!start(cell, out)) return out;
    return createMatchListSmall();
}

// ---- the walk ----

std::vector<std::vector<TM3NodePtr>> astarFinder::nodes;
TM3NodePtr astarFinder::startN;
TM3NodePtr astarFinder::endN;
int astarFinder::rows = 0;
int astarFinder::cols = 0;
std::shared_ptr<platform::TList<TM3Node>> astarFinder::route = std::make_shared<platform::TList<TM3Node>>();
int astarFinder::routeFound = 0;
TM3NodePtr astarFinder::aktNode;

int astarFinder::copyData(const std::vector<std::vector<TM3NodePtr>>& grid, const TM3NodePtr& start,
                          const TM3NodePtr& end, int rowCount, int colCount, const std::shared_ptr<TLevel>&) {
    nodes = grid;
    startN = start;
    endN = end;
    rows = rowCount;
    cols = colCount;
    route = std::make_shared<platform::TList<TM3Node>>();
    routeFound = 0;
    aktNode = startN;
    // The walk knows the end only by this -1 mark, and checkNode accepts it from any mark.
    if (endN) endN->n = -1;
    return 0;
}

TM3NodePtr astarFinder::checkNode(int dr, int dc) {
    if (!aktNode) return nullptr;
    const int row = aktNode->r + dr;
    const int col = aktNode->c + dc;
    if (row < 0 || row > rows - 1 || col < 0 || col > cols - 1) return nullptr;
    auto node = nodeAt(nodes, row, col);
    if (!node || node->n == 0 || node->allready != 0) return nullptr;
    // A step may go one mark down, stay on the same mark or land on the end, but never climb; from
    // a node marked 4 the walk may enter a 3, another 4 or the start.
    if (node->n != aktNode->n - 1 && node->n != -1 && node->n != aktNode->n) return nullptr;
    // Flagging a node on acceptance keeps the walk from entering any cell twice, which bounds
    // steps along equal marks.
    node->allready = 1;
    return node;
}

ChipListPtr astarFinder::findRoute(const std::vector<std::vector<TM3NodePtr>>& grid, const TM3NodePtr& start,
                                   const TM3NodePtr& end, int rowCount, int colCount,
                                   const std::shared_ptr<TLevel>& level) {
    copyData(grid, start, end, rowCount, colCount, level);
    while (routeFound == 0 && aktNode) {
        route->addLast(aktNode);
        if (aktNode->n == -1) {
            routeFound = 1;
            break;
        }
        TM3NodePtr next;
        // Straight steps are tried before diagonals, so a straight step wins whenever both are
        // allowed.
        for (const auto& d : kWalk) {
            next = checkNode(d[0], d[1]);
            if (next) break;
        }
        // The marks always lead back to the start; a grid that did not would
        // end the walk here rather than stand on one node for ever.
        if (!next) break;
        aktNode = next;
        // Each entered node is added here and again at the top of the next round, which gives the
        // doubled entries the hint relies on.
        route->addLast(aktNode);
    }
    return recountRoute(*route);
}

ChipListPtr astarFinder::recountRoute(const platform::TList<TM3Node>& walked) {
    auto out = std::make_shared<platform::TList<TChip>>();
    for (const auto& node : walked.toVector())
        if (node && node->tile && node->tile->chip) out->addLast(node->tile->chip);
    return out;
}
