// The board's files in the data folder: every catalogue loads with all its
// pictures, and every level file reads, writes back to the same text and
// starts as a playable level.
#include <gtest/gtest.h>

#include <filesystem>

#include "BoardFixture.h"
#include "framework/data/RCMFile.h"
#include "board/BackGround.h"
#include "board/Level.h"
#include "board/LevelFile.h"
#include "board/M3Game.h"
#include "framework/SystemFolders.h"
#include "platform/Headless.h"
#include "support/TestData.h"

using namespace boardtest;

namespace {

class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        savedRoot = bdir;
        bdir = testsupport::kData;
        // Each catalogue below is read from under bdir, so a missing chips file skips the test
        // instead of failing every lookup.
        if (!std::filesystem::exists(bdir + "data/chips.dat")) GTEST_SKIP() << "no data folder at " << bdir;
        // LoadBackGrounds fills this global list, so it is emptied first and emptied again in
        // TearDown to keep counts from one test out of the next.
        backGroundsList.clear();
        board.loadSettings(bdir + "data/settings.dat");
        board.loadTiles(bdir + "data/tiles.dat");
        board.loadChips(bdir + "data/chips.dat");
        board.loadBonusChips(bdir + "data/bonusy.dat");
        board.loadFrame(bdir + "data/frames.dat");
        // The hover picture is cut as a 5 by 5 grid, which is why the test expects 25 frames.
        board.loadOverImg(bdir + "gfx/select.png", 5, 5);
        LoadBackGrounds();
    }
    void TearDown() override {
        bdir = savedRoot;
        backGroundsList.clear();
    }
    platform::HeadlessBackend* hb = nullptr;
    std::string savedRoot;
    TM3Game board;
};

// Collects every .lvl file under data/levels at any depth and sorts the paths, so failures come in
// the same order on every run. The directory iterator throws if the folder does not exist.
std::vector<std::string> levelFiles(const std::string& root) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root + "data/levels"))
        if (e.is_regular_file() && e.path().extension() == ".lvl") out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

// A run of three or more of one kind through [r, c], in a row or a column.
bool runThrough(const TLevel& l, int r, int c) {
    // Yields 0 for a missing tile, an empty cell or a chip without kind data. Because k is never
    // 0, each scan stops at a board edge or a hole.
    auto id = [&](int rr, int cc) {
        auto t = l.getTile(rr, cc);
        return (t && t->chip && t->chip->cd) ? t->chip->cd->id : 0;
    };
    int k = id(r, c);
    if (k == 0) return false;
    // Both counts start at 1 for the cell itself. With two equal chips to the left and none to the
    // right, h reaches 3.
    int h = 1, v = 1;
    for (int x = c - 1; id(r, x) == k; --x) ++h;
    for (int x = c + 1; id(r, x) == k; ++x) ++h;
    for (int y = r - 1; id(y, c) == k; --y) ++v;
    for (int y = r + 1; id(y, c) == k; ++y) ++v;
    return h >= 3 || v >= 3;
}

}  // namespace

TEST_F(DataFolderTest, BoardCataloguesLoadWithoutANotice) {
    // gtest streams the message only when the check fails, that is when notices is non-empty, so
    // front() always has an element.
    EXPECT_TRUE(hb->notices.empty()) << hb->notices.front();
    ASSERT_TRUE(board.settings);
    EXPECT_GT(board.settings->sizeX, 0);
    EXPECT_GT(board.settings->sizeY, 0);
    EXPECT_GT(board.settings->xSpeed, 0);
    EXPECT_GT(board.settings->ySpeed, 0);
    EXPECT_GE(board.settings->swap_bonusMatch, 4);
    EXPECT_GE(board.settings->chain_bonusMatch, 4);
    EXPECT_GE(board.settings->group_bonusMatch, 4);

    for (int id = 0; id <= 3; ++id) EXPECT_TRUE(board.getTileData(id)) << "tile kind " << id;
    int ordinary = 0;
    for (auto& k : board.chipsList.toVector()) {
        EXPECT_TRUE(k->gfx) << k->url;
        // proper() is summed as a count of ordinary chip kinds.
        ordinary += k->proper();
    }
    EXPECT_GE(ordinary, 6);  // every power-up slot gets a charging kind
    ASSERT_TRUE(board.getChipData(56));
    EXPECT_EQ(board.getChipData(56)->isCoin, 1);
    ASSERT_TRUE(board.getChipData(23));
    EXPECT_EQ(board.getChipData(23)->puzzleChip, 1);
    const std::pair<int, const char*> families[] = {{101, "SUCK"},  {103, "SUCK"},      {104, "BOMB"},
                                                    {106, "BOMB"},  {107, "CROSSFIRE"}, {109, "CROSSFIRE"},
                                                    {110, "ROTATE"}, {112, "ROTATE"}};
    // Each pair of ids checks both ends of one bonus family's range; each must name its family and
    // carry a positive moc.
    for (const auto& [id, typ] : families) {
        auto k = board.getBonusChipData(id);
        ASSERT_TRUE(k) << id;
        EXPECT_EQ(k->typ, typ) << id;
        EXPECT_GT(k->moc, 0) << id;
    }
    // The border builder finds every piece it asks for by direction.
    const int dirs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (auto& d : dirs) {
        // For each diagonal the corner piece must exist in the plain and the IN variant, along
        // with the straight pieces for its x and its y.
        EXPECT_TRUE(board.getFrameDataByDir(d[0], d[1], "")) << d[0] << "," << d[1];
        EXPECT_TRUE(board.getFrameDataByDir(d[0], d[1], "IN")) << d[0] << "," << d[1];
        EXPECT_TRUE(board.getFrameDataByDir(d[0], 0, "")) << d[0];
        EXPECT_TRUE(board.getFrameDataByDir(0, d[1], "")) << d[1];
    }
    // Ids 14 to 25 must all exist, while 0 and 13 must be absent, so the plant block is exactly 14
    // to 25.
    for (int id = 14; id <= 25; ++id) EXPECT_TRUE(board.getFrameData(id)) << "plant " << id;
    EXPECT_EQ(board.getFrameData(0), nullptr);
    EXPECT_EQ(board.getFrameData(13), nullptr);
    ASSERT_TRUE(board.overImg);
    EXPECT_EQ(board.overImg->frames(), 25);

    // Backgrounds: ids 1 to the record count (the editor's new level uses 18), every picture full-screen.
    ASSERT_GE(backGroundsList.count(), 18);
    // Background ids must run without gaps from 1 to the count, and each picture must match the
    // 1024 by 768 screen.
    for (int id = 1; id <= backGroundsList.count(); ++id) {
        auto b = getBackGround(id);
        ASSERT_TRUE(b) << id;
        auto img = platform::loadImage(b->url);
        ASSERT_TRUE(img) << b->url;
        EXPECT_EQ(img->width(), 1024);
        EXPECT_EQ(img->height(), 768);
    }
    // The second tiles file has the same kinds.
    TM3Game other;
    other.loadTiles(bdir + "data/tiles1.dat");
    for (int id = 0; id <= 3; ++id) EXPECT_TRUE(other.getTileData(id)) << "tiles1 kind " << id;
    EXPECT_TRUE(hb->notices.empty());
}

TEST_F(DataFolderTest, LevelFilesReadBackToTheSameTextAndArePlayable) {
    ScratchDir tmp;
    auto files = levelFiles(bdir);
    ASSERT_GE(files.size(), 6u);
    // These flags collect over all files; each feature must appear in at least one level.
    bool sawKind[4] = {}, sawChest = false, sawChain = false, sawPuzzle = false, sawOddCreator = false;
    for (const auto& path : files) {
        SCOPED_TRACE(path);
        auto l = loadLevel(path, &board, "SWAP");
        // The reader takes the match type from its caller; the file keeps the
        // type its level is meant for.
        l->matchType = loadRCMFile(path)->getString("level::data::matchType", 0);
        l->save(tmp.str() + "back.lvl");
        EXPECT_EQ(readWhole(tmp.str() + "back.lvl"), readWhole(path));

        EXPECT_GT(l->maxCzas, 0);
        EXPECT_EQ(l->czas, l->maxCzas);
        ASSERT_TRUE(l->backGround);
        EXPECT_GE(l->availableChips.count(), 3);
        EXPECT_GE(l->chipCreators.count(), 1);
        // Both the field and a one-cell border on each side must fit. If sizeX were 64, cols could
        // be at most 14; the height also keeps 120 px free.
        EXPECT_LE((l->cols + 2) * board.settings->sizeX, 1024);
        EXPECT_LE((l->rows + 2) * board.settings->sizeY, 768 - 120);
        // Something to win: a breakable tile or a puzzle piece.
        EXPECT_TRUE(l->allTilesAre(1) == 0 || l->thereIsNoPuzzleChip() == 0);
        int swaps = 0;
        for (int r = 0; r < l->rows; ++r)
            for (int c = 0; c < l->cols; ++c) {
                auto t = l->getTile(r, c);
                // Kinds above 3 count as 3 and negative kinds as 0.
                sawKind[std::clamp(t->kindId(), 0, 3)] = true;
                sawChest |= t->chest > 0;
                sawChain |= t->chain > 0;
                sawPuzzle |= t->chip && t->chip->cd && t->chip->cd->puzzleChip;
                // Records a creator below the top row.
                sawOddCreator |= t->creator && r > 0;
                // Kind 0 marks a hole, and holes must be exactly the cells without a chip.
                EXPECT_EQ(t->kindId() == 0, t->chip == nullptr) << r << "," << c;
                EXPECT_FALSE(runThrough(*l, r, c)) << "ready-made run at " << r << "," << c;
                // Swaps with the right and lower neighbour that would make a run.
                for (auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                    auto u = l->getTile(r + dr, c + dc);
                    // Chained or chest cells cannot be swapped. A trial swap is undone at once, so
                    // later cells see the level as loaded.
                    if (!u || !t->chip || !u->chip || t->chain || u->chain || t->chest || u->chest) continue;
                    std::swap(t->chip, u->chip);
                    swaps += (runThrough(*l, r, c) || runThrough(*l, r + dr, c + dc)) ? 1 : 0;
                    std::swap(t->chip, u->chip);
                }
            }
        EXPECT_GE(swaps, 1);
        // Every column segment is refilled: its top cell is a creator.
        for (int r = 0; r < l->rows; ++r)
            for (int c = 0; c < l->cols; ++c) {
                auto t = l->getTile(r, c);
                // A cell starts a column segment when it is not a hole and has the top edge or a
                // hole above it.
                bool top = t->kindId() > 0 && (r == 0 || l->getTile(r - 1, c)->kindId() == 0);
                if (top) {
                    EXPECT_EQ(t->creator, 1) << r << "," << c;
                }
            }
    }
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(sawKind[k]) << "tile kind " << k;
    EXPECT_TRUE(sawChest);
    EXPECT_TRUE(sawChain);
    EXPECT_TRUE(sawPuzzle);
    EXPECT_TRUE(sawOddCreator);
    EXPECT_TRUE(hb->notices.empty());
}
