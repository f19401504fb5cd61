// The decorative border round a level's tiles: piece lists chosen from the
// neighbouring tiles, plant decorations keyed to the pieces nearby, and the
// positions on the board's cell spacing one cell beyond the tiles.
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Truncate.h"

using FrameList = platform::TList<TM3FrameData>;

// Builds a grid one cell larger than the level on every side, so border cell (i, j) lies over tile
// (i - 1, j - 1) and the outer ring lies over no tile. For example, 3 rows and 4 columns give 5 by
// 6 cells, and cell (1, 1) takes tile (0, 0)'s kind.
std::vector<std::vector<TM3FramePtr>> TLevel::CreateFramesTab() {
    std::vector<std::vector<TM3FramePtr>> grid(static_cast<size_t>(rows + 2));
    for (int i = 0; i < rows + 2; ++i) {
        auto& row = grid[static_cast<size_t>(i)];
        row.resize(static_cast<size_t>(cols + 2));
        for (int j = 0; j < cols + 2; ++j) {
            auto cell = std::make_shared<TM3Frame>();
            if (i >= 1 && i <= rows && j >= 1 && j <= cols) {
                TTilePtr t = getTile(i - 1, j - 1);
                if (t) cell->td = t->td;
            }
            row[static_cast<size_t>(j)] = cell;
        }
    }
    return grid;
}

// Takes border coordinates and needs a kind id above 0, while isTileOcc below also counts ids
// under 0 as occupied.
bool TLevel::holdsTile(int i, int j) const {
    TM3FramePtr f = getFrame(i, j);
    return f && f->td && f->td->id > 0;
}

int TLevel::isTileOcc(int i, int j) {
    TM3FramePtr f = getFrame(i, j);
    return (f && f->td && f->td->id != 0) ? 1 : 0;
}

// Takes tile coordinates, not border ones; a missing tile or kind is not free.
int TLevel::isTileFree(int r, int c) {
    TTilePtr t = getTile(r, c);
    return (t && t->td && t->td->id == 0) ? 1 : 0;
}

int TLevel::HaveFrame(int i, int j, int id) {
    TM3FramePtr f = getFrame(i, j);
    if (!f) return 0;
    bool found = false;
    f->lista.forEach([&](const TM3FrameDataPtr& k) {
        if (k->id == id) found = true;
        return !found;
    });
    return found ? 1 : 0;
}

int TLevel::HavePlantFrame(int i, int j) {
    TM3FramePtr f = getFrame(i, j);
    if (!f) return 0;
    bool found = false;
    f->lista.forEach([&](const TM3FrameDataPtr& k) {
        if (k->id >= 14) found = true;
        return !found;
    });
    return found ? 1 : 0;
}

// A kind the catalogue lacks comes back null and is left out of the list rather than stored.
bool TLevel::addFrameKind(FrameList& list, const TM3FrameDataPtr& kind) {
    if (!kind) return false;
    list.addLast(kind);
    return true;
}

// Outer corner, reached only for diagonals: it is added when neither cell between this one and the
// diagonal tile is occupied. dx moves along columns, dy along rows.
int TLevel::setDirectedFrameCor(FrameList& list, int i, int j, int dx, int dy) {
    if (isTileOcc(i + dy, j) || isTileOcc(i, j + dx)) return 0;
    if (m3Game) addFrameKind(list, m3Game->getFrameDataByDir(dx, dy, ""));
    return 0;
}

// Example: border cell (0, 0) with a tile of kind above 0 only at border (1, 1). The neighbour
// holds a tile, the direction is diagonal, and (1, 0) and (0, 1) hold no tile, so the (1, 1) outer
// corner is added.
int TLevel::setDirectedFrame(FrameList& list, int i, int j, int dx, int dy) {
    if (!holdsTile(i + dy, j + dx)) return 0;
    if (dx == 0 || dy == 0) {
        if (m3Game) addFrameKind(list, m3Game->getFrameDataByDir(dx, dy, ""));
        return 0;
    }
    return setDirectedFrameCor(list, i, j, dx, dy);
}

// Inner corner: the diagonal and both cells between hold tiles, so this empty cell sits in a notch
// of the tiles.
int TLevel::setDirectedFrameInnerCor(FrameList& list, int i, int j, int dx, int dy) {
    if (!holdsTile(i + dy, j + dx)) return 0;
    if (!isTileOcc(i + dy, j) || !isTileOcc(i, j + dx)) return 0;
    if (m3Game) addFrameKind(list, m3Game->getFrameDataByDir(dx, dy, "IN"));
    return 0;
}

int TLevel::setDirectedFrameInnerCorDouble1(FrameList& list, int i, int j) {
    // The bound is on the border indices against rows - 1 and cols - 1, so holes
    // in the last two tile rows and columns are not looked at here.
    if (!(i > 0 && i < rows - 1 && j > 0 && j < cols - 1)) return 0;
    const int r = i - 1;
    const int c = j - 1;
    TTilePtr under = getTile(r, c);
    // CreateTileFramesList has already returned for kind ids other than 0, so this only works on
    // cells over a tile of kind 0.
    if (!under || !under->td || under->td->id != 0) return 0;
    if (!m3Game) return 0;
    struct Sub {
        int fr, fc, ar, ac, br, bc, dx, dy;
    };
    const Sub subs[4] = {
        {r - 1, c - 1, r - 1, c, r, c - 1, -1, -1},
        {r + 1, c + 1, r + 1, c, r, c + 1, 1, 1},
        {r - 1, c + 1, r - 1, c, r, c + 1, 1, -1},
        {r + 1, c - 1, r + 1, c, r, c - 1, -1, 1},
    };
    // For each diagonal, a free tile there, with both tiles between it and this one not free, adds
    // the inner corner toward it. For example, the first row adds (-1, -1) when (r - 1, c - 1) is
    // free and (r - 1, c) and (r, c - 1) are not.
    for (const Sub& s : subs)
        if (isTileFree(s.fr, s.fc) && !isTileFree(s.ar, s.ac) && !isTileFree(s.br, s.bc))
            addFrameKind(list, m3Game->getFrameDataByDir(s.dx, s.dy, "IN"));
    return 0;
}

// Ignores the position and reads only pieces already in the list. A horizontal side together with
// a vertical one adds the inner corner of both directions once, so L (-1, 0) with U (0, -1) adds
// the (-1, -1) corner.
int TLevel::setDirectedFrameInnerCorDouble2(FrameList& list, int, int) {
    if (!m3Game) return 0;
    auto L = m3Game->getFrameDataByDir(-1, 0, "");
    auto R = m3Game->getFrameDataByDir(1, 0, "");
    auto U = m3Game->getFrameDataByDir(0, -1, "");
    auto D = m3Game->getFrameDataByDir(0, 1, "");
    auto holds = [&](const TM3FrameDataPtr& k) { return k && list.contains(k); };
    struct Sub {
        const TM3FrameDataPtr& a;
        const TM3FrameDataPtr& b;
        int dx, dy;
    };
    const Sub subs[4] = {{L, U, -1, -1}, {L, D, -1, 1}, {R, U, 1, -1}, {R, D, 1, 1}};
    for (const Sub& s : subs) {
        if (!holds(s.a) || !holds(s.b)) continue;
        auto corner = m3Game->getFrameDataByDir(s.dx, s.dy, "IN");
        if (corner && !list.contains(corner)) list.addLast(corner);
    }
    return 0;
}

// An occupied cell gets no pieces. draw paints the pieces in list order, sides first, and Double2
// must come last since it reads the sides added before it.
std::shared_ptr<FrameList> TLevel::CreateTileFramesList(int i, int j) {
    auto list = std::make_shared<FrameList>();
    if (isTileOcc(i, j)) return list;
    setDirectedFrame(*list, i, j, -1, 0);
    setDirectedFrame(*list, i, j, 1, 0);
    setDirectedFrame(*list, i, j, 0, -1);
    setDirectedFrame(*list, i, j, 0, 1);
    setDirectedFrame(*list, i, j, 1, 1);
    setDirectedFrame(*list, i, j, -1, 1);
    setDirectedFrame(*list, i, j, -1, -1);
    setDirectedFrame(*list, i, j, 1, -1);
    setDirectedFrameInnerCor(*list, i, j, 1, 1);
    setDirectedFrameInnerCor(*list, i, j, -1, 1);
    setDirectedFrameInnerCor(*list, i, j, -1, -1);
    setDirectedFrameInnerCor(*list, i, j, 1, -1);
    setDirectedFrameInnerCorDouble1(*list, i, j);
    setDirectedFrameInnerCorDouble2(*list, i, j);
    return list;
}

int TLevel::CreateLevelFrames() {
    ramka = CreateFramesTab();
    auto self = weak_from_this();
    for (int i = 0; i < rows + 2; ++i)
        for (int j = 0; j < cols + 2; ++j) {
            TM3FramePtr cell = getFrame(i, j);
            auto list = CreateTileFramesList(i, j);
            // Walks a copy, so pieces 0 and 13 can be removed from the list during the walk.
            for (const auto& k : list->toVector())
                if (k->id == 0 || k->id == 13) list->remove(k);
            cell->lista = *list;
            cell->lvl = self;
        }
    auto add = [&](const TM3FramePtr& cell, int id) {
        if (m3Game) addFrameKind(cell->lista, m3Game->getFrameData(id));
    };
    // Starts only after every cell has its pieces, since it reads neighbours on all sides.
    for (int i = 0; i < rows + 2; ++i)
        for (int j = 0; j < cols + 2; ++j) {
            TM3FramePtr cell = getFrame(i, j);
            if (HaveFrame(i, j - 1, 5)) add(cell, 14);
            else if (HaveFrame(i, j + 1, 6)) add(cell, 15);
            if (HaveFrame(i, j - 1, 8)) add(cell, 16);
            else if (HaveFrame(i, j + 1, 7)) add(cell, 17);
            if (HaveFrame(i - 1, j, 5)) add(cell, 18);
            else if (HaveFrame(i - 1, j, 6)) add(cell, 19);
            if (HaveFrame(i + 1, j, 7)) add(cell, 20);
            else if (HaveFrame(i + 1, j, 8)) add(cell, 21);
            // Decorations 14 to 21 come first, so a cell just given one gets none of 22 to 25.
            // Cells go row by row, so a decorated left or upper neighbour blocks the next: three
            // cells in a row holding piece 4 get 22 only on the second.
            if (HaveFrame(i, j - 1, 4) && HaveFrame(i, j, 4) && !HavePlantFrame(i, j - 1) && !HavePlantFrame(i, j))
                add(cell, 22);
            if (HaveFrame(i, j - 1, 2) && HaveFrame(i, j, 2) && !HavePlantFrame(i, j - 1) && !HavePlantFrame(i, j))
                add(cell, 23);
            if (HaveFrame(i - 1, j, 3) && HaveFrame(i, j, 3) && !HavePlantFrame(i - 1, j) && !HavePlantFrame(i, j))
                add(cell, 24);
            if (HaveFrame(i - 1, j, 1) && HaveFrame(i, j, 1) && !HavePlantFrame(i - 1, j) && !HavePlantFrame(i, j))
                add(cell, 25);
        }
    createFrameDims();
    return 0;
}

// Centres the bordered grid on (lx, ly). With spacing 48 and 4 columns a row is 288 wide, so sx =
// lx - 144 and cell j sits at sx + 48 * j, cut by truncToInt. Without settings every cell lands on
// (lx, ly).
int TLevel::createFrameDims() {
    float W = settings ? settings->sizeX : 0.0f;
    float H = settings ? settings->sizeY : 0.0f;
    sx = lx - W * static_cast<float>(cols + 2) / 2;
    sy = ly - H * static_cast<float>(rows + 2) / 2;
    for (int i = 0; i < rows + 2; ++i)
        for (int j = 0; j < cols + 2; ++j) {
            TM3FramePtr cell = getFrame(i, j);
            if (!cell) continue;
            cell->x = static_cast<float>(truncToInt(sx + W * static_cast<float>(j)));
            cell->y = static_cast<float>(truncToInt(sy + H * static_cast<float>(i)));
        }
    return 0;
}
