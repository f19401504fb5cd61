/*
 * Runs breadth-first flood fills over a copy of the level grid made for each search. matchFinderS
 * grows along one axis for straight runs and matchFinder through four neighbours for groups. Each
 * search sets chipId, rebuilds the nodes from its class's static Level (which must be set first,
 * or the grid is empty), and puts a fresh match list, start chip first, and the start node on the
 * queue. It then drains the queue, setting each node's n to 1 when expanded. The matchfind helpers
 * decide which cells are usable and which nodes may join.
 */
#include "board/MatchFinder.h"

#include "board/Level.h"
#include "board/Tile.h"

namespace matchfind {

// The tests are: null cell, kind 0, no chip, a chip with docelowyChip set, then a chest.
int noTile(const std::shared_ptr<TTile>& cell) {
    if (!cell || cell->kindId() == 0 || !cell->chip) return 1;
    if (cell->chip->docelowyChip) return 1;
    if (cell->chest > 0) return 1;
    return 0;
}

std::vector<std::vector<TM3NodePtr>> copyTilesArray(const TLevel& level) {
    // Non-positive row or column counts give an empty grid rather than a huge size_t conversion.
    std::vector<std::vector<TM3NodePtr>> grid(static_cast<size_t>(level.rows > 0 ? level.rows : 0));
    for (int r = 0; r < level.rows; ++r) {
        grid[static_cast<size_t>(r)].resize(static_cast<size_t>(level.cols > 0 ? level.cols : 0));
        for (int c = 0; c < level.cols; ++c) {
            auto node = std::make_shared<TM3Node>();
            node->r = r;
            node->c = c;
            node->tile = level.getTile(r, c);
            if (node->tile && node->tile->chip) node->chip = node->tile->chip->kindId();
            // A null tile also fails noTile, so its node has a 0 and never joins.
            if (noTile(node->tile)) node->a = 0;
            grid[static_cast<size_t>(r)][static_cast<size_t>(c)] = node;
        }
    }
    return grid;
}

std::vector<std::vector<TM3NodePtr>> copyTilesArray(const std::shared_ptr<TLevel>& level) {
    if (!level) return {};
    return copyTilesArray(*level);
}

TM3NodePtr nodeAt(const std::vector<std::vector<TM3NodePtr>>& grid, int row, int col) {
    // Each row's own length is checked, so a short row yields null instead of reading past its
    // end.
    if (row < 0 || col < 0 || row >= static_cast<int>(grid.size())) return nullptr;
    const auto& line = grid[static_cast<size_t>(row)];
    if (col >= static_cast<int>(line.size())) return nullptr;
    return line[static_cast<size_t>(col)];
}

bool joins(const TM3NodePtr& node, int chipId) {
    // Only expanded nodes are rejected; a node already queued but not yet expanded still passes,
    // so it can be queued twice.
    if (!node || node->a != 1 || node->n != 0) return false;
    if (!node->tile || node->tile->chest != 0) return false;
    constexpr int kCoin = 56;
    return node->chip != 0 && node->chip != kCoin && node->chip == chipId;
}

}  // namespace matchfind

namespace {

using matchfind::nodeAt;

// `runs` adds the test that a chip busy with something else (other than its
// own swap) breaks a run.
bool accepts(const TM3NodePtr& node, int chipId, bool runs) {
    if (!matchfind::joins(node, chipId)) return false;
    // joins has already checked that node and tile are non-null, so only the chip needs testing
    // here.
    if (runs && node->tile->chip && node->tile->chip->isMovingCheckSwap() != 0) return false;
    return true;
}

}  // namespace

// ---- straight runs ----

std::shared_ptr<TLevel> matchFinderS::Level;
std::vector<std::vector<TM3NodePtr>> matchFinderS::nodes;
platform::TList<TM3Node> matchFinderS::nodesList;
// The match list starts as an empty list, so it is never null before the first search.
ChipListPtr matchFinderS::matchList = std::make_shared<platform::TList<TChip>>();
int matchFinderS::chipId = 0;

int matchFinderS::noTile(const std::shared_ptr<TTile>& cell) { return matchfind::noTile(cell); }

int matchFinderS::copyTilesArray() {
    nodes = matchfind::copyTilesArray(Level);
    return 0;
}

TM3NodePtr matchFinderS::getFirstNode() { return nodesList.removeFirst(); }

// Queues the node and adds its chip once; unlike the group finder, added chips are not marked
// oznaczony.
int matchFinderS::addM3Node(int row, int col) {
    auto node = nodeAt(nodes, row, col);
    if (!accepts(node, chipId, true)) return 0;
    nodesList.addLast(node);
    if (!matchList->contains(node->tile->chip)) matchList->addLast(node->tile->chip);
    return 0;
}

namespace {

// Grows the queued run along one axis (dr, dc): both neighbours of each node.
ChipListPtr growRun(int dr, int dc) {
    // Ends when getFirstNode yields null. Start (3,2) with like chips at (2,2), (4,2) and (5,2)
    // gives the list start, (2,2), (4,2), (5,2): count 4.
    while (auto node = matchFinderS::getFirstNode()) {
        // A node queued twice is expanded once; a second pass would add nothing.
        if (node->n != 0) continue;
        node->n = 1;
        matchFinderS::addM3Node(node->r - dr, node->c - dc);
        matchFinderS::addM3Node(node->r + dr, node->c + dc);
    }
    return matchFinderS::matchList;
}

}  // namespace

ChipListPtr matchFinderS::createMatchListV() { return growRun(1, 0); }

ChipListPtr matchFinderS::createMatchListH() { return growRun(0, 1); }

// The start chip is marked before the grid copy, and the grid is rebuilt on every call, so
// findMatch copies it twice, once per axis.
ChipListPtr matchFinderS::run(const std::shared_ptr<TTile>& cell, bool vertical) {
    if (noTile(cell)) return nullptr;
    chipId = cell->chip->kindId();
    cell->chip->oznaczony = 1;
    copyTilesArray();
    matchList = std::make_shared<platform::TList<TChip>>();
    matchList->addLast(cell->chip);
    nodesList.clear();
    // If the cell's r and c lie outside Level's grid, nothing is queued and the list holds only
    // the start chip.
    if (auto start = nodeAt(nodes, cell->r, cell->c)) nodesList.addLast(start);
    return vertical ? createMatchListV() : createMatchListH();
}

ChipListPtr matchFinderS::findMatchV(const std::shared_ptr<TTile>& cell) { return run(cell, true); }
ChipListPtr matchFinderS::findMatchH(const std::shared_ptr<TTile>& cell) { return run(cell, false); }

ChipListPtr matchFinderS::findMatch(const std::shared_ptr<TTile>& cell) {
    if (noTile(cell)) return nullptr;
    // An empty list, not null, lets callers tell a puzzle chip from a ruled-out cell.
    if (cell->chip->cd && cell->chip->cd->puzzleChip != 0) return std::make_shared<platform::TList<TChip>>();
    auto v = findMatchV(cell);
    auto h = findMatchH(cell);
    auto out = std::make_shared<platform::TList<TChip>>();
    // Runs shorter than 3 are dropped; the start chip is in both runs, and contains keeps it once:
    // a vertical 3 and a horizontal 3 give 5 chips.
    if (v && v->count() >= 3) v->forEach([&](const TChipPtr& ch) { out->addLast(ch); });
    if (h && h->count() >= 3)
        h->forEach([&](const TChipPtr& ch) {
            if (!out->contains(ch)) out->addLast(ch);
        });
    return out;
}

// ---- groups ----

std::shared_ptr<TLevel> matchFinder::Level;
std::vector<std::vector<TM3NodePtr>> matchFinder::nodes;
platform::TList<TM3Node> matchFinder::nodesList;
ChipListPtr matchFinder::matchList = std::make_shared<platform::TList<TChip>>();
int matchFinder::chipId = 0;

int matchFinder::noTile(const std::shared_ptr<TTile>& cell) { return matchfind::noTile(cell); }

int matchFinder::copyTilesArray() {
    nodes = matchfind::copyTilesArray(Level);
    return 0;
}

TM3NodePtr matchFinder::getFirstNode() { return nodesList.removeFirst(); }

int matchFinder::addM3Node(int row, int col) {
    auto node = nodeAt(nodes, row, col);
    if (!accepts(node, chipId, false)) return 0;
    nodesList.addLast(node);
    if (!matchList->contains(node->tile->chip)) matchList->addLast(node->tile->chip);
    // Every chip the group reaches is marked, and moving chips still join because the runs test is
    // off.
    node->tile->chip->oznaczony = 1;
    return 0;
}

// The neighbours are queued in the order up, left, right, down.
ChipListPtr matchFinder::createMatchList() {
    while (auto node = getFirstNode()) {
        // A node queued twice is expanded once; a second pass would add nothing.
        if (node->n != 0) continue;
        node->n = 1;
        addM3Node(node->r - 1, node->c);
        addM3Node(node->r, node->c - 1);
        addM3Node(node->r, node->c + 1);
        addM3Node(node->r + 1, node->c);
    }
    return matchList;
}

ChipListPtr matchFinder::findMatch(const std::shared_ptr<TTile>& cell) {
    if (noTile(cell)) return nullptr;
    if (cell->chip->cd && cell->chip->cd->puzzleChip != 0) return std::make_shared<platform::TList<TChip>>();
    chipId = cell->chip->kindId();
    cell->chip->oznaczony = 1;
    copyTilesArray();
    matchList = std::make_shared<platform::TList<TChip>>();
    matchList->addLast(cell->chip);
    nodesList.clear();
    if (auto start = nodeAt(nodes, cell->r, cell->c)) nodesList.addLast(start);
    return createMatchList();
}
