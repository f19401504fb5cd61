// The quest catalogue: data/stages.dat and the titles of txt/<lang>/stages.txt,
// read into stages and levels; lookups by stage and level id.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/LevelFile.h"
#include "board/M3Game.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "world/LevelCatalogue.h"
#include "world/LevelManager.h"

namespace {

class LevelManagerTest : public testing::Test {
protected:
    void SetUp() override {
        savedRoot = bdir;
        bdir = dir.str();
        dir.write("txt/en/stages.txt", "Old Town\nCastle Quarter\nLantern Row\n");
    }
    void TearDown() override { bdir = savedRoot; }

    // Writes the catalogue and reads it.
    void load(const std::string& stagesDat) {
        dir.write("data/stages.dat", stagesDat);
        catalogue.setup();
    }

    testsupport::TempDir dir;
    std::string savedRoot;
    TLevelManager catalogue;
};

TEST(LevelValueTest, PiecesDecideThresholdsAndTheAdditionalMark) {
    struct Case {
        const char* value;
        int s1, s2, s3, additional;
    };
    const Case cases[] = {
        {"100 200 300", 100, 200, 300, 0},
        {"100 200 300 ", 100, 200, 300, 0},       // a trailing blank is dropped
        {"100 200 300 extra", 100, 200, 300, 1},  // four pieces: additional
        {"100 200 300 4 5", 100, 200, 300, 0},    // five pieces: normal
        {"100  200 300", 100, 0, 200, 1},         // two blanks: an empty piece, four in all
        {"100  300", 100, 0, 300, 0},             // ... three in all
        {"-50 2.9 x7", -50, 2, 0, 0},             // sign, leading digits, no number
        // Fewer than three pieces: the missing thresholds are 0.
        {"700 900", 700, 900, 0, 0},
        {"700", 700, 0, 0, 0},
        {"", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TLevelData level;
        level.score3 = 99;  // every threshold is written, even when its piece is missing
        readLevelValue(c.value, level);
        EXPECT_EQ(level.score1, c.s1);
        EXPECT_EQ(level.score2, c.s2);
        EXPECT_EQ(level.score3, c.s3);
        EXPECT_EQ(level.additional, c.additional);
    }
}

TEST_F(LevelManagerTest, StagesAndLevelsFollowTheFile) {
    std::string s = "stages {\n\ti = 2.9\n\tstage1 {\n\t\tposition = 160.7, 560\n\t\ttitle = 2\n\t\tlevels = 12\n";
    for (int l = 1; l <= 12; ++l)
        s += "\t\tlevel" + std::to_string(l) + " = \"data/levels/a" + std::to_string(l) + ".lvl\", \"" +
             std::to_string(l * 100) + " " + std::to_string(l * 200) + " " + std::to_string(l * 300) +
             (l > 10 ? " more" : "") + "\"\n";
    s += "\t}\n\tstage2 {\n\t\tlevels = 1\n\t\tlevel1 = \"x.lvl\", \"1 2 3\"\n\t\tlevel2 = \"y.lvl\", \"1 2 3\"\n\t}\n";
    s += "\tstage3 {\n\t\tlevels = 1\n\t}\n}\n";
    load(s);

    ASSERT_EQ(catalogue.stages.size(), 2u);  // 2.9 stages read as 2
    const TStageData* one = catalogue.getStageData(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->id, 1);
    EXPECT_EQ(one->posX, 160);
    EXPECT_EQ(one->posY, 560);
    EXPECT_EQ(one->title, "Castle Quarter");
    EXPECT_EQ(one->ileAdd, 12);
    EXPECT_EQ(one->ile, 10);
    ASSERT_EQ(one->levels.size(), 12u);
    for (int l = 1; l <= 12; ++l) EXPECT_EQ(one->levels[static_cast<size_t>(l - 1)]->id, l);
    EXPECT_EQ(one->normalLevels, 0);
    EXPECT_EQ(one->additionalLevels, 0);

    const TLevelData* eleven = catalogue.getQuestLevelData(1, 11);
    ASSERT_NE(eleven, nullptr);
    EXPECT_EQ(eleven->additional, 1);
    EXPECT_EQ(eleven->score1, 1100);
    EXPECT_EQ(eleven->score3, 3300);
    EXPECT_EQ(eleven->url, bdir + "data/levels/a11.lvl");
    EXPECT_EQ(catalogue.getQuestLevelData(1, 1)->additional, 0);

    // A count below the entries leaves the rest unread; the title missing
    // gives the table's answer for line 0, the position 0, 0.
    const TStageData* two = catalogue.getStageData(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->levels.size(), 1u);
    EXPECT_EQ(two->title, BEYOND_TEXT_ARRAY);
    EXPECT_EQ(two->posX, 0);
    EXPECT_EQ(two->posY, 0);
    EXPECT_EQ(catalogue.getStageData(3), nullptr);
}

TEST_F(LevelManagerTest, TheProfilesSeeTheSameStagesAndLevels) {
    load("stages {\n\ti = 2\n\tstage1 {\n\t\tposition = 10, 20\n\t\tlevels = 3\n"
         "\t\tlevel1 = \"a.lvl\", \"1 2 3\"\n\t\tlevel2 = \"b.lvl\", \"1 2 3\"\n"
         "\t\tlevel3 = \"c.lvl\", \"1 2 3 more\"\n\t}\n\tstage2 {\n\t\tlevels = 0\n\t}\n}\n");
    const TFixedQuestCatalogue seen = questCatalogueOf(catalogue);
    ASSERT_EQ(seen.stageCount(), 2);
    const TQuestStagePtr one = seen.getStageData(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->posX, 10);
    EXPECT_EQ(one->posY, 20);
    EXPECT_EQ(one->ile, 2);
    EXPECT_EQ(one->ileAdd, 3);
    const TQuestLevelInfo* third = seen.getQuestLevelData(1, 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->url, bdir + "c.lvl");
    EXPECT_EQ(third->additional, 1);
    EXPECT_EQ(seen.getQuestLevelData(1, 4), nullptr);
    ASSERT_TRUE(seen.getStageData(2));
    EXPECT_TRUE(seen.getStageData(2)->levels.empty());
    EXPECT_FALSE(seen.getStageData(3));
}

TEST_F(LevelManagerTest, LookupsAtTheirEdges) {
    load("stages {\n\ti = 2\n\tstage1 {\n\t\tlevels = 2\n\t\tlevel1 = \"a.lvl\", \"1 2 3\"\n"
         "\t\tlevel2 = \"b.lvl\", \"4 5 6 x\"\n\t}\n\tstage2 {\n\t\tlevels = 0\n\t}\n}\n");
    EXPECT_EQ(catalogue.getQuestLevelData(1, 0), nullptr);  // ids start at 1
    EXPECT_EQ(catalogue.getQuestLevelData(1, 3), nullptr);  // past ileAdd
    EXPECT_EQ(catalogue.getQuestLevelData(1, -1), nullptr);
    EXPECT_EQ(catalogue.getQuestLevelData(0, 1), nullptr);
    EXPECT_EQ(catalogue.getQuestLevelData(3, 1), nullptr);
    ASSERT_NE(catalogue.getQuestLevelData(1, 2), nullptr);
    EXPECT_EQ(catalogue.getQuestLevelData(1, 2)->score2, 5);
    // A stage of 0 levels.
    const TStageData* two = catalogue.getStageData(2);
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->levels.empty());
    EXPECT_EQ(two->ile, 0);
    EXPECT_EQ(two->ileAdd, 0);
    EXPECT_EQ(catalogue.getQuestLevelData(2, 1), nullptr);

    // A repeated stage id: the walk goes on to the later stages.
    catalogue.stages[1]->id = 1;
    auto extra = std::make_shared<TLevelData>();
    extra->id = 3;
    catalogue.stages[1]->levels.push_back(extra);
    EXPECT_EQ(catalogue.getQuestLevelData(1, 3), extra.get());
    EXPECT_EQ(catalogue.getStageData(1), catalogue.stages[0].get());
}

TEST_F(LevelManagerTest, MissingKeysAndFilesLeaveAnEmptyOrDefaultCatalogue) {
    load("stages {\n}\n");
    EXPECT_TRUE(catalogue.stages.empty());
    EXPECT_EQ(catalogue.getStageData(1), nullptr);
    EXPECT_EQ(catalogue.getQuestLevelData(1, 1), nullptr);

    // No file at all: reported by the reader, read as empty; a second set-up
    // replaces what an earlier one built.
    load("stages {\n\ti = 1\n\tstage1 {\n\t\tlevels = 1\n\t\tlevel1 = \"a.lvl\", \"1 2 3\"\n\t}\n}\n");
    ASSERT_EQ(catalogue.stages.size(), 1u);
    std::filesystem::remove(dir.file("data/stages.dat"));
    testing::internal::CaptureStdout();
    catalogue.setup();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(catalogue.stages.empty());
    EXPECT_FALSE(out.empty());
}

// A level entry that is missing, holds one value or names no file: no
// thresholds, and no file, so that loading it reports a missing level instead
// of reading the data folder itself as a level.
TEST_F(LevelManagerTest, AnEntryWithoutAFileIsALevelWithoutAFile) {
    load("stages {\n\ti = 1\n\tstage1 {\n\t\tlevels = 4\n\t\tlevel1 = \"\", \"100 200 300\"\n"
         "\t\tlevel2 = \"only.lvl\"\n\t\tlevel3 = \"  \", \"5\"\n\t}\n}\n");
    const TStageData* stage = catalogue.getStageData(1);
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->levels.size(), 4u);
    EXPECT_EQ(stage->ile, 4);
    const TLevelData* empty = catalogue.getQuestLevelData(1, 1);
    EXPECT_EQ(empty->url, "");
    EXPECT_EQ(empty->score2, 200);
    const TLevelData* single = catalogue.getQuestLevelData(1, 2);
    EXPECT_EQ(single->url, bdir + "only.lvl");
    EXPECT_EQ(single->score1, 0);
    EXPECT_EQ(single->score3, 0);
    EXPECT_EQ(catalogue.getQuestLevelData(1, 3)->url, "");
    EXPECT_EQ(catalogue.getQuestLevelData(1, 3)->score1, 5);
    const TLevelData* missing = catalogue.getQuestLevelData(1, 4);
    EXPECT_EQ(missing->url, "");
    EXPECT_EQ(missing->score1 + missing->score2 + missing->score3, 0);

    testing::internal::CaptureStdout();
    TM3Game board;
    auto level = loadLevel(missing->url, &board, "SWAP");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(out.empty()) << "a level without a file is reported as missing";
}

// The shipped catalogue: five districts with their titles, normal levels
// first and an additional level last, rising thresholds, and every level file
// present and readable.
TEST(LevelManagerDataTest, TheShippedCatalogueNamesFiveDistrictsOfExistingLevels) {
    const std::string data = testsupport::kData;
    if (!std::filesystem::exists(data + "data/stages.dat")) GTEST_SKIP() << "no data folder at " << data;
    const std::string savedRoot = bdir;
    bdir = data;
    TLevelManager catalogue;
    testing::internal::CaptureStdout();
    catalogue.setup();
    const char* titles[] = {"Old Town", "Castle Quarter", "Lantern Row", "Museum Hill", "Glass Quarter"};
    ASSERT_EQ(catalogue.stages.size(), 5u);
    for (const auto& stage : catalogue.stages) {
        SCOPED_TRACE(stage->id);
        EXPECT_EQ(stage->title, titles[stage->id - 1]);
        EXPECT_GE(stage->ile, 3);
        EXPECT_EQ(static_cast<int>(stage->levels.size()), stage->ileAdd);
        EXPECT_GT(stage->posX, 0);
        EXPECT_GT(stage->posY, 0);
        bool sawAdditional = false;
        for (const auto& level : stage->levels) {
            SCOPED_TRACE(level->url);
            EXPECT_FALSE(sawAdditional && !level->additional) << "normal levels come first";
            sawAdditional |= level->additional != 0;
            EXPECT_TRUE(std::filesystem::is_regular_file(level->url));
            EXPECT_LT(0, level->score1);
            EXPECT_LT(level->score1, level->score2);
            EXPECT_LT(level->score2, level->score3);
            auto loaded = loadLevelSimple(level->url);
            ASSERT_TRUE(loaded);
            EXPECT_GT(loaded->rows, 0);
        }
        EXPECT_TRUE(sawAdditional);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "") << "nothing in the catalogue or its levels is reported missing";
    bdir = savedRoot;
}

}  // namespace
