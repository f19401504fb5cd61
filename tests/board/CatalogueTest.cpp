// The board's data files: record numbering, the settings keys, kind records,
// lookups and the picture handles.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BackGround.h"
#include "board/M3Game.h"
#include "framework/SystemFolders.h"
#include "framework/gui/RGB.h"
#include "platform/Headless.h"
#include "platform/Random.h"

using namespace boardtest;

namespace {

// Each test runs against a scratch data root: the global bdir is swapped for the scratch
// directory's path and put back in TearDown, and the global backGroundsList is cleared on both
// sides so records from one test never reach another.
class CatalogueTest : public testing::Test {
protected:
    void SetUp() override {
        // The headless backend is kept so tests can read the notices it collects and the frame
        // draw calls it records.
        hb = &platform::useHeadlessBackend();
        savedRoot = bdir;
        bdir = dir.str();
        backGroundsList.clear();
    }
    void TearDown() override {
        bdir = savedRoot;
        backGroundsList.clear();
    }
    // Writes the text as a whole file under the scratch directory and returns the full path, which
    // the loaders take exactly as given.
    std::string write(const std::string& name, const std::string& text) {
        writeWhole(dir.str() + name, text);
        return dir.str() + name;
    }
    platform::HeadlessBackend* hb = nullptr;
    ScratchDir dir;
    std::string savedRoot;
};

// Ids are collected in list order, so a comparison checks both which records were read and the
// order they were read in.
std::vector<int> chipIds(const platform::TList<TChipData>& l) {
    std::vector<int> ids;
    for (auto& k : l.toVector()) ids.push_back(k->id);
    return ids;
}

}  // namespace

TEST_F(CatalogueTest, RecordNumberingPerFile) {
    // chips and bonusy count records from 1; tiles and frames hold the highest
    // record number and count from 0.
    const std::string records = "\tchip0 {\n\t\tid = 90\n\t}\n\tchip1 {\n\t\tid = 1\n\t}\n\tchip2 {\n\t\tid = 2\n\t}\n"
                                "\tchip3 {\n\t\tid = 3\n\t}\n\tchip4 {\n\t\tid = 4\n\t}\n";
    // file picks the loader and list, ids is the expected order, and notices is one
    // missing-picture notice per record read.
    struct Case {
        const char* file;
        std::string text;
        std::vector<int> ids;
        int notices;
    };
    // Traced: chips with i = 3 reads chip1 to chip3 (ids 1, 2, 3), skipping chip0's 90 and chip4;
    // without i nothing is read. tiles with i = 2 reads tile0 to tile2, and 2.9 truncates to 2;
    // without i only tile0 is read, and i = -1 reads none.
    const Case cases[] = {
        {"chips.dat", "chips {\n\ti = 3\n" + records + "}\n", {1, 2, 3}, 3},
        {"chips.dat", "chips {\n" + records + "}\n", {}, 0},
        {"tiles.dat", "tiles {\n\ti = 2\n\ttile0 {\n\t\tid = 5\n\t}\n\ttile1 {\n\t\tid = 6\n\t}\n"
                      "\ttile2 {\n\t\tid = 2.9\n\t}\n\ttile3 {\n\t\tid = 8\n\t}\n}\n", {5, 6, 2}, 3},
        {"tiles.dat", "tiles {\n\ttile0 {\n\t\tid = 7\n\t}\n\ttile1 {\n\t\tid = 8\n\t}\n}\n", {7}, 1},
        {"tiles.dat", "tiles {\n\ti = -1\n\ttile0 {\n\t\tid = 7\n\t}\n}\n", {}, 0},
        {"frames.dat", "frames {\n\ti = 1\n\tframe0 {\n\t\tid = 4\n\t}\n\tframe1 {\n\t\tid = 3\n\t}\n"
                       "\tframe2 {\n\t\tid = 9\n\t}\n}\n", {4, 3}, 2},
        {"frames.dat", "frames {\n\ti = -1\n\tframe0 {\n\t\tid = 4\n\t}\n}\n", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Notices are cleared per case so the count belongs to this case alone.
        hb->notices.clear();
        // A fresh board per case keeps its lists from accumulating records across cases.
        TM3Game b;
        std::string path = write(c.file, c.text);
        std::vector<int> got;
        if (std::string(c.file) == "chips.dat") {
            b.loadChips(path);
            got = chipIds(b.chipsList);
        } else if (std::string(c.file) == "tiles.dat") {
            b.loadTiles(path);
            for (auto& k : b.tilesList.toVector()) got.push_back(k->id);
        } else {
            b.loadFrame(path);
            for (auto& k : b.frameList.toVector()) got.push_back(k->id);
        }
        EXPECT_EQ(got, c.ids);
        // Every record read tries its picture; none exists here.
        EXPECT_EQ(static_cast<int>(hb->notices.size()), c.notices);
    }
}

TEST_F(CatalogueTest, MissingFilesReadAsEmptyButTilesAndFramesStillAskForRecordZero) {
    TM3Game b;
    b.loadChips(dir.str() + "nope.dat");
    b.loadBonusChips(dir.str() + "nope.dat");
    b.loadTiles(dir.str() + "nope.dat");
    b.loadFrame(dir.str() + "nope.dat");
    EXPECT_EQ(b.chipsList.count(), 0);
    EXPECT_EQ(b.bonusList.count(), 0);
    // Unlike chips and bonus chips, tiles and frames still create record zero, with id 0, when the
    // file is missing.
    ASSERT_EQ(b.tilesList.count(), 1);
    EXPECT_EQ(b.tilesList.first()->id, 0);
    ASSERT_EQ(b.frameList.count(), 1);
    EXPECT_EQ(b.frameList.first()->id, 0);
    // Only two notices come from the four missing files, and the first names the missing tile file
    // with its full path.
    ASSERT_EQ(hb->notices.size(), 2u);
    EXPECT_NE(hb->notices[0].find("NO TILE FILE : " + dir.str()), std::string::npos);
}

TEST_F(CatalogueTest, SettingsKeys) {
    struct Case {
        std::string body;
        float sizeX, sizeY, xSpeed, ySpeed;
        int swap, chain, group;
    };
    // Fractional counts truncate (6.9 to 6, 4.7 to 4) while the speed fields keep their fractions.
    const Case cases[] = {
        {"\tsize = 48, 40\n\txSpeed = 10.5\n\tySpeed = 12.25\n\tswap_bonusMatch = 4\n"
         "\tchain_bonusMatch = 6.9\n\tgroup_bonusMatch = 4.7\n",
         48, 40, 10.5f, 12.25f, 4, 6, 4},
        // Absent entries read as 0, not as the record's own 3, 6 and 4.
        {"\tsize = 44, 44\n\tswap_bonusMatch = 5\n", 44, 44, 0, 0, 5, 0, 0},
        {"", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        auto s = loadM3GameSettings(write("settings.dat", "settings {\n" + c.body + "}\n"));
        EXPECT_FLOAT_EQ(s->sizeX, c.sizeX);
        EXPECT_FLOAT_EQ(s->sizeY, c.sizeY);
        EXPECT_FLOAT_EQ(s->xSpeed, c.xSpeed);
        EXPECT_FLOAT_EQ(s->ySpeed, c.ySpeed);
        EXPECT_EQ(s->swap_bonusMatch, c.swap);
        EXPECT_EQ(s->chain_bonusMatch, c.chain);
        EXPECT_EQ(s->group_bonusMatch, c.group);
    }
    // A missing settings file still yields an object, whose counts read 0.
    auto none = loadM3GameSettings(dir.str() + "missing.dat");
    EXPECT_EQ(none->chain_bonusMatch, 0);
}

TEST_F(CatalogueTest, ChipRecordFields) {
    // Both pictures exist, so every gfx load succeeds and no notice is expected; the strip is two
    // frames wide.
    writePng(dir.str() + "gfx/c.png", 56, 56);
    writePng(dir.str() + "gfx/strip.png", 96, 48);
    std::string path = write("bonusy.dat",
                             "chips {\n\ti = 4\n"
                             "\tchip1 {\n\t\tid = 101.9\n\t\tgfx = \"gfx/c.png\"\n\t\trgb = 250, 5, 128\n"
                             "\t\tBonusId = 3\n\t\tMoc = 2\n\t\tTyp = \"bomb\"\n\t\tres = -5\n\t}\n"
                             "\tchip2 {\n\t\tid = -0.5\n\t\tgfx = \"gfx/c.png\"\n\t\tframes = 1\n"
                             "\t\tframesDim = 28, 28\n\t\tTyp = \"BOMB\"\n\t}\n"
                             "\tchip3 {\n\t\tid = 103\n\t\tgfx = \"gfx/strip.png\"\n\t\tframes = 2\n"
                             "\t\tframesDim = 48, 48\n\t\tres = 4\n\t\tTyp = \"SUCK\"\n\t}\n"
                             "\tchip4 {\n\t\tid = 103\n\t\tgfx = \"gfx/c.png\"\n\t}\n"
                             "}\n");
    TM3Game b;
    b.loadBonusChips(path);
    EXPECT_TRUE(hb->notices.empty());
    ASSERT_EQ(b.bonusList.count(), 4);
    // at counts from 1 here: at(1) is the first record read, chip1, since the file has no chip0.
    auto k1 = b.bonusList.at(1);
    EXPECT_EQ(k1->id, 101);
    EXPECT_EQ(k1->typ, "bomb");  // stored as written
    EXPECT_EQ(k1->moc, 2);
    EXPECT_EQ(k1->bonusId, 3);
    EXPECT_EQ(k1->res, -1);  // a negative value is not taken
    // The picture path is joined onto the data root.
    EXPECT_EQ(k1->url, dir.str() + "gfx/c.png");
    EXPECT_EQ(k1->m3Game, &b);
    ASSERT_TRUE(k1->rgb);
    EXPECT_EQ(k1->rgb->r, 250);
    EXPECT_EQ(k1->rgb->b, 128);
    ASSERT_TRUE(k1->gfx);
    // A handle of 28 is half the 56-pixel width.
    EXPECT_FLOAT_EQ(k1->gfx->handleX, 28);
    auto k2 = b.bonusList.at(2);
    EXPECT_EQ(k2->id, 0);
    EXPECT_EQ(k2->res, 0);  // an absent res reads 0, which is taken
    ASSERT_TRUE(k2->rgb);
    EXPECT_EQ(k2->rgb->r + k2->rgb->g + k2->rgb->b, 0);  // no colour: black
    EXPECT_EQ(k2->gfx->width(), 56);  // frames 1: one image, framesDim unused
    auto k3 = b.bonusList.at(3);
    // The 96-pixel strip splits into two 48-pixel frames.
    EXPECT_EQ(k3->gfx->frames(), 2);
    EXPECT_EQ(k3->gfx->width(), 48);
    EXPECT_EQ(k3->res, 4);
    // Lookups find the first of two records with one id.
    EXPECT_EQ(b.getBonusChipData(103), k3);
    EXPECT_EQ(b.getBonusChipData(999), nullptr);
    // Types, upper-cased and each once, in order of first appearance.
    EXPECT_EQ(b.bonusyByType, (std::vector<std::string>{"BOMB", "SUCK", ""}));

    // Without the bonus flag the bonus entries keep their defaults.
    auto f = loadRCMFile(path);
    // Record 1 read again with the third argument 0 ignores Moc and Typ.
    auto plain = loadChip(*f, 1, 0);
    EXPECT_EQ(plain->moc, 0);
    EXPECT_EQ(plain->typ, "");
}

TEST_F(CatalogueTest, KindQueries) {
    TM3Game b;
    struct Case {
        int id, puzzle, proper, bonus;
    };
    // Traced: id 23 with the puzzle flag is not proper, 99 is proper, 100 is neither proper nor
    // bonus, and 101 is a bonus.
    const Case cases[] = {{1, 0, 1, 0}, {23, 1, 0, 0}, {99, 0, 1, 0}, {100, 0, 0, 0}, {101, 0, 0, 1}};
    for (const Case& c : cases) {
        auto k = chipKind(b, c.id, c.puzzle);
        EXPECT_EQ(k->proper(), c.proper) << c.id;
        EXPECT_EQ(k->isBonus(), c.bonus) << c.id;
    }
    auto k = chipKind(b, 1);
    k->rgb = createRGB(250, 5, 128);
    // Each draw keeps every channel within 15 of its base, clamped to 0..255: red 250 tops out at
    // 255, green 5 floors at 0, blue 128 stays inside 113..143.
    for (int i = 0; i < 300; ++i) {
        auto c = k->getRGB();
        EXPECT_TRUE(c->r >= 235 && c->r <= 255) << c->r;
        EXPECT_TRUE(c->g >= 0 && c->g <= 20) << c->g;
        EXPECT_TRUE(c->b >= 113 && c->b <= 143) << c->b;
    }
    // Blue is drawn first, then green, then red.
    platform::globalRandom().setState(4660);
    auto c = k->getRGB();
    platform::globalRandom().setState(4660);
    int db = platform::Rand(-15, 15), dg = platform::Rand(-15, 15), dr = platform::Rand(-15, 15);
    // Blue needs no clamp, since 128 plus or minus 15 stays in range.
    EXPECT_EQ(c->b, 128 + db);
    EXPECT_EQ(c->g, std::clamp(5 + dg, 0, 255));
    EXPECT_EQ(c->r, std::clamp(250 + dr, 0, 255));
}

TEST_F(CatalogueTest, FrameKindsHandlesAndDirectionLookup) {
    // An odd height shows integer halving: 41 / 2 gives 20.
    writePng(dir.str() + "p.png", 50, 41);
    // frame0 and frame2 share direction 1, 0 and an empty typ, so the direction lookup has two
    // candidates.
    std::string path = write("frames.dat",
                             "frames {\n\ti = 2\n"
                             "\tframe0 {\n\t\tid = 1\n\t\torn = 1\n\t\taddX = 3\n\t\tdir = 1, 0\n"
                             "\t\ttyp = \"\"\n\t\tgfx = \"p.png\"\n\t}\n"
                             "\tframe1 {\n\t\tid = 2\n\t\torn = 0\n\t\tdir = 1, 1\n\t\ttyp = \"in\"\n\t\tgfx = \"p.png\"\n\t}\n"
                             "\tframe2 {\n\t\tid = 3\n\t\torn = 0\n\t\taddY = -4\n\t\tdir = 1, 0\n"
                             "\t\ttyp = \"\"\n\t\tgfx = \"p.png\"\n\t}\n"
                             "}\n");
    TM3Game b;
    b.loadFrame(path);
    EXPECT_TRUE(hb->notices.empty());
    ASSERT_EQ(b.frameList.count(), 3);
    auto f0 = b.frameList.at(1), f1 = b.frameList.at(2), f2 = b.frameList.at(3);
    EXPECT_FLOAT_EQ(f0->gfx->handleX, 28);  // 50 / 2 + 3
    EXPECT_FLOAT_EQ(f0->gfx->handleY, 20);  // 41 / 2
    EXPECT_FLOAT_EQ(f1->gfx->handleX, 24);  // orn 0: 24 whatever the size
    EXPECT_FLOAT_EQ(f2->gfx->handleY, 20);
    EXPECT_EQ(b.getFrameDataByDir(1, 0, ""), f0);  // the lower record number wins
    EXPECT_EQ(b.getFrameDataByDir(1, 1, "IN"), nullptr);  // letter case counts
    EXPECT_EQ(b.getFrameDataByDir(1, 1, "in"), f1);
    // getFrameData looks up by id, and an id no record holds gives nullptr.
    EXPECT_EQ(b.getFrameData(3), f2);
    EXPECT_EQ(b.getFrameData(13), nullptr);
}

TEST_F(CatalogueTest, BackgroundsByIdNotByRecordNumber) {
    // back0 sits outside the read range and back1 and back2 share id 7.
    std::string text = "backGrounds {\n\ti = 3\n"
                       "\tback0 {\n\t\tid = 1\n\t\turl = \"zero.jpg\"\n\t}\n"
                       "\tback1 {\n\t\tid = 7\n\t\turl = \"a.jpg\"\n\t}\n"
                       "\tback2 {\n\t\tid = 7\n\t\turl = \"b.jpg\"\n\t}\n"
                       "\tback3 {\n\t\tid = 9\n\t\turl = \"c.jpg\"\n\t}\n}\n";
    // LoadBackGrounds takes no path: it reads data/backgrounds.dat under the data root.
    write("data/backgrounds.dat", text);
    LoadBackGrounds();
    // Records 1 to 3 are read and the duplicate id is kept as its own entry.
    ASSERT_EQ(backGroundsList.count(), 3);
    ASSERT_TRUE(getBackGround(7));
    // The first record with id 7 wins, and its url is joined onto the data root.
    EXPECT_EQ(getBackGround(7)->url, dir.str() + "a.jpg");
    EXPECT_EQ(getBackGround(9)->url, dir.str() + "c.jpg");
    EXPECT_EQ(getBackGround(8), nullptr);
    EXPECT_EQ(getBackGround(1), nullptr);  // record 0 is never read
    LoadBackGrounds();  // a second call appends every record again
    EXPECT_EQ(backGroundsList.count(), 6);
    // After the reload the lookup still returns the earliest appended record, at(1).
    EXPECT_EQ(getBackGround(7), backGroundsList.at(1));
}

TEST_F(CatalogueTest, TileDrawAndTileSets) {
    writePng(dir.str() + "t/plain.png", 44, 44);
    writePng(dir.str() + "t/__plain.png", 30, 30);
    // tile1's 44-pixel picture splits into four 11-pixel frames.
    std::string path = write("tiles.dat",
                             "tiles {\n\ti = 1\n\ttile0 {\n\t\tid = 0\n\t\tgfx = \"t/plain.png\"\n\t}\n"
                             "\ttile1 {\n\t\tid = 1\n\t\tframes = 4\n\t\tframesDim = 11, 44\n\t\tgfx = \"t/plain.png\"\n\t}\n}\n");
    TM3Game b;
    b.loadTiles(path);
    auto hole = b.getTileData(0), plain = b.getTileData(1);
    ASSERT_TRUE(hole && plain);
    EXPECT_EQ(plain->gfx->frames(), 4);
    EXPECT_EQ(plain->gfx->width(), 11);
    // Frame calls are cleared so only the draws below are counted.
    hb->frameCalls.clear();
    // The fourth argument forces the draw.
    hole->draw(10, 10, 0, 0);  // a hole draws only when forced
    EXPECT_EQ(hb->frameCalls.size(), 0u);
    hole->draw(10, 10, 0, 1);
    plain->draw(10, 10, 0, 0);
    EXPECT_EQ(hb->frameCalls.size(), 2u);
    plain->loadGFx(3);  // two underscores in front, as one image
    EXPECT_EQ(plain->gfx->width(), 30);
    EXPECT_EQ(plain->gfx->frames(), 1);
    plain->loadGFx(6);  // no such set: unchanged
    EXPECT_EQ(plain->gfx->width(), 30);
    plain->loadGFx(2);  // a missing set file leaves the kind without a picture, silently
    EXPECT_EQ(plain->gfx, nullptr);
    plain->draw(10, 10, 0, 0);  // and drawing it is harmless
    // Set 1 reloads plain.png as a single image, dropping the four-frame split read from
    // tiles.dat.
    plain->loadGFx(1);
    EXPECT_EQ(plain->gfx->width(), 44);
    EXPECT_EQ(plain->gfx->frames(), 1);
    // No notices at all: the pictures loaded, and the failed set-2 load raised none.
    EXPECT_TRUE(hb->notices.empty());
}
