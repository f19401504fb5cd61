// The shipped levels played for thousands of frames on the real catalogues:
// chips are destroyed here and there, hammer lifts and chain breaks happen,
// the pointer sweeps the board, flashes run; the board never loses a chip's
// cell link, never holds a chip twice, and comes to rest once left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "PlayFixture.h"
#include "board/BackGround.h"
#include "board/LevelFile.h"
#include "framework/SystemFolders.h"
#include "support/TestData.h"

using namespace boardtest;

namespace {

class SoakTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        savedRoot = bdir;
        bdir = testsupport::kData;
        if (!std::filesystem::exists(bdir + "data/chips.dat")) GTEST_SKIP() << "no data folder at " << bdir;
        board = std::make_shared<TM3Game>();
        screen.m3Game = board;
        backGroundsList.clear();
        board->loadSettings(bdir + "data/settings.dat");
        board->loadTiles(bdir + "data/tiles.dat");
        board->loadChips(bdir + "data/chips.dat");
        board->loadBonusChips(bdir + "data/bonusy.dat");
        board->loadFrame(bdir + "data/frames.dat");
        board->loadOverImg(bdir + "gfx/select.png", 5, 5);
        board->chestImg[0] = platform::loadImage(bdir + "gfx/tiles/chest.png");
        board->chestImg[1] = platform::loadImage(bdir + "gfx/tiles/chest1.png");
        LoadBackGrounds();
    }
    void TearDown() override {
        bdir = savedRoot;
        backGroundsList.clear();
        PlayFixture::TearDown();
    }
    void checkLinks() {
        std::set<const TChip*> seen;
        for (int r = 0; r < level->rows; ++r)
            for (int c = 0; c < level->cols; ++c)
                if (auto ch = chip(r, c)) {
                    ASSERT_TRUE(seen.insert(ch.get()).second) << "chip twice at " << r << "," << c;
                    ASSERT_EQ(ch->tile, cell(r, c)) << r << "," << c;
                }
    }
    std::string savedRoot;
};

}  // namespace

TEST_F(SoakTest, ShippedLevelsRunThousandsOfFrames) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(bdir + "data/levels"))
        if (e.path().extension() == ".lvl") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
#ifdef EMBERWICK_SANITIZED
    // Several times slower under the sanitizers: every fourth level there
    // (the same code on other boards); the normal build plays them all.
    std::vector<std::string> sample;
    for (std::size_t i = 0; i < files.size(); i += 4) sample.push_back(files[i]);
    files = sample;
#endif
    std::mt19937 pick(7);  // the test's own choices; the game's generator stays the game's
    for (const auto& path : files) {
        for (const char* type : {"SWAP", "GROUP"}) {
            SCOPED_TRACE(path + " " + type);
            level = loadLevel(path, board.get(), type);
            board->setLevel(level);
            board->pickedTile = nullptr;
            board->setLevelPosition(534, 384);
            board->_updateTiles();
            board->ResetCoin();
            board->blyskTime = platform::millisecs() + 5000;
            board->poblyskTime = platform::millisecs() + 7000;
            board->dRAlpha = 1;
            screen.level = level;
            screen.state = "NORMAL";
            for (int f = 0; f < 3000; ++f) {
                pointer.x = 300 + (f * 7) % 450;
                pointer.y = 150 + (f * 3) % 450;
                board->update();
                board->_nothingIsHappening();
                board->controlGame(0);
                board->drawBack();
                board->draw();
                hb->present();
                const int r = static_cast<int>(pick() % static_cast<unsigned>(level->rows));
                const int c = static_cast<int>(pick() % static_cast<unsigned>(level->cols));
                auto t = cell(r, c);
                if (f % 5 == 0 && t->chip) t->chip->destroy(static_cast<int>(pick() % 200));
                if (f % 97 == 0) level->moveChipsUp(t);
                if (f % 131 == 0) t->matchHere(1);
                if (f % 211 == 0 && t->chip) t->chip->changeTo(board->getChipData(56), 1);
                if (f % 50 == 0) checkLinks();
            }
            EXPECT_GT(level->score, 50 * 100);  // chips were paid out and refilled all along
            EXPECT_GT(settle(1200), 0);
            checkLinks();
        }
    }
}
