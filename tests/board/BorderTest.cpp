// The border built round a level: piece lists for small shapes, the
// decorations, the removed ids and the positions.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/Level.h"
#include "platform/Headless.h"

using namespace boardtest;

namespace {

using Ids = std::vector<int>;
using Grid = std::vector<std::vector<Ids>>;

class BorderTest : public testing::Test {
protected:
    void SetUp() override {
        platform::useHeadlessBackend();
        fillBoard(board);
    }
    TLevelPtr make(const std::vector<std::string>& tiles) {
        std::string text = "level {\n\tdata {\n\t\tdims = " + std::to_string(tiles.size()) + ", " +
                           std::to_string((tiles[0].size() + 1) / 2) + "\n\t}\n\ttiles {\n";
        for (size_t r = 0; r < tiles.size(); ++r) text += "\t\trow" + std::to_string(r) + " = \"" + tiles[r] + "\"\n";
        return levelFromText(board, text + "\t}\n}\n");
    }
    TM3Game board;
};

Ids ids(const platform::TList<TM3FrameData>& l) {
    Ids out;
    for (auto& k : l.toVector()) out.push_back(k->id);
    return out;
}

// The finished border (pieces and decorations).
Grid border(TLevel& l) {
    Grid g;
    for (int i = 0; i < l.rows + 2; ++i) {
        g.emplace_back();
        for (int j = 0; j < l.cols + 2; ++j) g.back().push_back(ids(l.getFrame(i, j)->lista));
    }
    return g;
}

// The piece lists alone, before removal and decoration.
Grid pieces(TLevel& l) {
    Grid g;
    for (int i = 0; i < l.rows + 2; ++i) {
        g.emplace_back();
        for (int j = 0; j < l.cols + 2; ++j) g.back().push_back(ids(*l.CreateTileFramesList(i, j)));
    }
    return g;
}

}  // namespace

TEST_F(BorderTest, PieceListsOfSmallShapes) {
    // Piece ids of the test board: 1 (1,0) 2 (0,1) 3 (-1,0) 4 (0,-1) sides, 5 (1,1)
    // 6 (-1,1) 7 (-1,-1) 8 (1,-1) outer corners, 9..12 the same diagonals "IN".
    struct Case {
        const char* name;
        std::vector<std::string> tiles;
        Grid want;
    };
    const Case cases[] = {
        {"single cell", {"1"}, {{{5}, {2}, {6}}, {{1}, {}, {3}}, {{8}, {4}, {7}}}},
        {"L", {"1 0", "1 1"},
         {{{5}, {2}, {6}, {}},
          {{1}, {}, {3, 2, 10}, {6}},
          {{1}, {}, {}, {3}},
          {{8}, {4}, {4}, {7}}}},
        {"ring with a hole", {"1 1 1", "1 0 1", "1 1 1"},
         {{{5}, {2}, {2}, {2}, {6}},
          {{1}, {}, {}, {}, {3}},
          {{1}, {}, {3, 1, 4, 2, 9, 10, 11, 12}, {}, {3}},
          {{1}, {}, {}, {}, {3}},
          {{8}, {4}, {4}, {4}, {7}}}},
        {"full 2 x 2", {"2 3", "1 1"},
         {{{5}, {2}, {2}, {6}}, {{1}, {}, {}, {3}}, {{1}, {}, {}, {3}}, {{8}, {4}, {4}, {7}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto l = make(c.tiles);
        ASSERT_EQ(l->ramka.size(), c.tiles.size() + 2);
        EXPECT_EQ(pieces(*l), c.want);
    }
}

TEST_F(BorderTest, DecorationsBesideCornersAndAlongRuns) {
    auto single = make({"1"});
    Grid want = {{{5}, {2, 14}, {6}}, {{1, 18, 21}, {}, {3, 19, 20}}, {{8}, {4, 16}, {7}}};
    EXPECT_EQ(border(*single), want);

    // A run of one piece is decorated on every other cell, from the first cell
    // after one that already carries a plant.
    auto strip = make({"1 1 1 1 1 1 1 1"});
    Grid g = border(*strip);
    for (int j = 1; j <= 8; ++j) {
        SCOPED_TRACE(j);
        bool plant = (j == 3 || j == 5 || j == 7);
        EXPECT_EQ(std::count(g[2][static_cast<size_t>(j)].begin(), g[2][static_cast<size_t>(j)].end(), 22), plant ? 1 : 0);
        EXPECT_EQ(std::count(g[0][static_cast<size_t>(j)].begin(), g[0][static_cast<size_t>(j)].end(), 23), plant ? 1 : 0);
    }
    EXPECT_EQ(g[2][1], (Ids{4, 16}));
    EXPECT_EQ(g[2][8], (Ids{4, 17}));
    // Cells between kind 5 and kind 6 get only the first decoration.
    auto two = make({"1 0 1"});
    EXPECT_EQ(border(*two)[0][1], (Ids{2, 14}));
}

TEST_F(BorderTest, InnerCornersTowardDiagonalHolesOnlyAwayFromTheLastTwoRows) {
    // Holes at (1, 1) and (0, 0): the one at (1, 1) sees the diagonal hole up-left.
    auto l = make({"0 1 1 1", "1 0 1 1", "1 1 1 1", "1 1 1 1"});
    EXPECT_EQ(pieces(*l)[2][2], (Ids{3, 1, 4, 2, 9, 10, 12, 11}));
    // The same pattern in the last two tile rows is left to the pairs of sides.
    auto low = make({"1 1 1 1", "1 1 1 1", "0 1 1 1", "1 0 1 1"});
    Ids lowHole = pieces(*low)[4][2];
    EXPECT_EQ(lowHole, (Ids{3, 1, 4, 12, 11}));
}

TEST_F(BorderTest, IdsZeroAndThirteenNeverStay) {
    TM3Game b;
    fillBoard(b);
    // A kind with id 13 in front of the lower side wins the lookup and is then removed.
    b.frameList.clear();
    b.frameList.addLast(frameKind(b, 13, 0, 1, ""));
    b.frameList.addLast(frameKind(b, 0, -1, 0, ""));
    b.frameList.addLast(frameKind(b, 2, 0, 1, ""));
    b.frameList.addLast(frameKind(b, 3, 1, 0, ""));
    auto l = levelFromText(b, "level {\n\tdata {\n\t\tdims = 1, 1\n\t}\n\ttiles {\n\t\trow0 = \"1\"\n\t}\n}\n");
    Grid g = border(*l);
    EXPECT_EQ(g[0][1], Ids{});  // would have been 13
    EXPECT_EQ(g[1][2], Ids{});  // would have been 0
    EXPECT_EQ(g[1][0], Ids{3});
}

TEST_F(BorderTest, PositionsAndTextForm) {
    auto l = make({"1 1", "1 1"});
    l->setPosition(100, 100);
    // Border origin: half of (cols + 2) cells left of the centre.
    EXPECT_FLOAT_EQ(l->getFrame(0, 0)->x, 100 - 120);
    EXPECT_FLOAT_EQ(l->getFrame(3, 3)->y, 100 - 120 + 180);
    l->setPosition(10.7f, -3.2f);
    EXPECT_FLOAT_EQ(l->getFrame(2, 2)->x, 10);   // 10.7 - 120 + 120, truncated
    EXPECT_FLOAT_EQ(l->getFrame(2, 2)->y, -3);
    EXPECT_EQ(l->getFrame(0, 0)->getString(), "\"5\"");
    EXPECT_EQ(l->getFrame(1, 1)->getString(), "\"\"");
    auto single = make({"1"});
    EXPECT_EQ(single->getFrame(1, 0)->getString(), "\"1 18 21\"");
    // A new grid's cells are invisible until the board sets the border's alpha.
    EXPECT_FLOAT_EQ(single->getFrame(0, 0)->a, 0);
    EXPECT_EQ(single->getFrame(0, 0)->lvl.lock(), single);
}
