// The profile file: the id made from a name, every key in the writer's order,
// the reader's handling of short, odd and damaged files.
#include <filesystem>

#include "ProfileFixture.h"
#include "board/Level.h"
#include "framework/data/RCMFile.h"
#include "platform/Files.h"

namespace profiletest {
namespace {

namespace fs = std::filesystem;

using ProfileFile = ProfileFixture;

TEST(ProfileId, FromTheUpperCasedNameUnitByUnit) {
    const struct {
        const char* name;
        const char* id;
    } cases[] = {
        {"Ann", "65-78-78-"},
        {"ann", "65-78-78-"},                   // one folder for both
        {"", ""},                               // the empty name: the empty id
        {"a1 z", "65-49-32-90-"},
        {"\xc3\xbf", "376-"},                   // U+00FF: its partner U+0178
        {"\xc2\xb5", "924-"},                   // U+00B5: micro sign to Greek MU
        {"\xc3\x9f", "223-"},                   // U+00DF: no one-unit partner
        {"\xc4\x81", "256-"},                   // U+0101 to U+0100
        {"\xd0\xb4\xd0\x90", "1044-1040-"},     // Cyrillic
        {"\xf0\x9f\x98\x80", "55357-56832-"},   // beyond the BMP: two units as they are
    };
    for (const auto& c : cases) EXPECT_EQ(getProfileIdByName(c.name), c.id) << c.name;
    TProfile p;
    p.name = "Ann";
    EXPECT_EQ(p.getMyID(), "65-78-78-");
}

// A profile with something in every stored field: the file holds exactly the
// fixture's bytes, and reading it back gives the same profile.
TEST_F(ProfileFile, FullProfileRoundTrip) {
    TProfile p;
    p.name = "Ann";
    p.nrLevelu = 7;
    p.nrStageu = 2;
    p.score = 16777217;  // above 2^24: stored as a 32-bit float
    p.gameType = "MAPA";
    p.gameMode = "RELAXED";
    p.matchType = "CHAIN";
    p.ulozone = 1;
    p.hero = 1;
    p.allCash = 350;
    p.byloStory2 = 1;
    p.byloShowParkInfo = 1;
    p.byloBoughtInPark = 1;
    p.isKupioneRaz = 1;
    p.puzzles = 4;  // read, never written
    p.lekcjeTutoriala.addLast(TTutorial::getTipById("bonus"));
    p.lekcjeTutoriala.addLast(TTutorial::getTipById("PARK_BUY"));
    auto s1 = p.getProfileStageData_WithCreation(1);
    s1->additionalUnlocked = 1;
    s1->additionalStart = 1;
    auto l = p.getProfileLevelData_WithCreation(1, 3);
    l->score = 1520;
    l->time = 41;
    l->stars = 2;
    p.getProfileLevelData_WithCreation(1, 1)->stars = 3;
    p.getProfileStageData_WithCreation(2);
    p.parkItems.addLast(getParkObject(20));
    p.parkItems.addLast(getParkObject(11));
    p.awards.push_back(getAwardById(4, 1));
    p.awards.push_back(nullptr);  // an award the list did not know: counted, not written
    p.awards.push_back(getAwardById(7, 1));
    for (int i = 0; i < 6; ++i) p.powerUpsUse[i] = i * 2;
    p.miniStorys.push_back(mini.getDialogByID(11));
    p.miniStorys.push_back(mini.getDialogByID(13));
    p.save();

    const std::string expected = readAll(EMBERWICK_SOURCE_DIR "/tests/player/data/full_profile.dat");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(readAll(profileFile("Ann")), expected);

    TProfilePtr back = loadProfile(profileFile("Ann"));
    EXPECT_EQ(back->name, "Ann");
    EXPECT_EQ(back->url, profileFile("Ann"));
    EXPECT_EQ(back->nrLevelu, 7);
    EXPECT_EQ(back->nrStageu, 2);
    EXPECT_EQ(back->score, 16777216);
    EXPECT_EQ(back->gameType, "MAPA");
    EXPECT_EQ(back->gameMode, "RELAXED");
    EXPECT_EQ(back->matchType, "CHAIN");
    EXPECT_EQ(back->ulozone, 0);           // written, not read
    EXPECT_EQ(back->byloBoughtInPark, 0);  // written, not read
    EXPECT_EQ(back->puzzles, 0);           // read, not written
    EXPECT_EQ(back->hero, 1);
    EXPECT_EQ(back->allCash, 350);
    EXPECT_EQ(back->byloStory2, 1);
    EXPECT_EQ(back->byloStory3, 0);
    EXPECT_EQ(back->byloShowParkInfo, 1);
    EXPECT_EQ(back->isKupioneRaz, 1);
    EXPECT_FALSE(back->questLevel);
    ASSERT_EQ(back->lekcjeTutoriala.count(), 2);
    EXPECT_EQ(back->lekcjeTutoriala.at(1), TTutorial::getTipById("BONUS"));  // the tutorial's own object
    ASSERT_EQ(back->stagesData.count(), 2);
    auto b1 = back->stagesData.at(1);
    EXPECT_EQ(b1->id, 1);
    EXPECT_EQ(b1->stage, catalogue.getStageData(1));
    EXPECT_EQ(b1->additionalUnlocked, 1);
    EXPECT_EQ(b1->additionalStart, 1);
    EXPECT_FLOAT_EQ(b1->showPer, 1.0f);
    EXPECT_EQ(b1->stars, 0);  // not recounted on load
    ASSERT_EQ(b1->levels.count(), 2);
    EXPECT_EQ(b1->levels.at(1)->id, 3);
    EXPECT_EQ(b1->levels.at(1)->score, 1520);
    EXPECT_EQ(b1->levels.at(1)->time, 41);
    EXPECT_EQ(b1->levels.at(1)->stars, 2);
    EXPECT_EQ(back->stagesData.at(2)->levels.count(), 0);
    ASSERT_EQ(back->parkItems.count(), 2);
    EXPECT_EQ(back->parkItems.at(1), getParkObject(20));
    // Three entries counted, two written: the missing third reads as id 0,
    // which no award has, so the null entry stays where the count keeps it.
    ASSERT_EQ(back->awards.size(), 3u);
    EXPECT_EQ(back->awards[0], getAwardById(4, 1));
    EXPECT_EQ(back->awards[1], getAwardById(7, 1));
    EXPECT_EQ(back->awards[2], nullptr);
    EXPECT_EQ(back->HaveAwardById(7), 1);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(back->powerUpsUse[i], i * 2);
    ASSERT_EQ(back->miniStorys.size(), 2u);
    EXPECT_EQ(back->miniStorys[1], mini.getDialogByID(13));

    // Written again, the file stays as it is apart from the three fields the
    // reader leaves alone.
    back->ulozone = 1;
    back->byloBoughtInPark = 1;
    back->awards.insert(back->awards.begin() + 1, nullptr);
    back->awards.pop_back();
    back->save();
    EXPECT_EQ(readAll(profileFile("Ann")), expected);
}

// A level in progress is saved beside the profile and comes back on load;
// once the level is over the flag says 0 and the old file stays unread.
TEST_F(ProfileFile, LevelInProgress) {
    TProfile p;
    p.name = "Ben";
    p.questLevel = std::make_shared<TLevel>();
    p.questLevel->score = 123;
    game.levelTime = 42;
    p.save();
    const std::string folder = myDocsFolder + "/Profiles/66-69-78-/";
    EXPECT_TRUE(fs::exists(folder + "questlevel.lvl"));
    auto f = loadRCMFile(folder + "profile.dat");
    EXPECT_EQ(f->getFloat("profile::questLevel"), 1.0f);
    EXPECT_EQ(f->getFloat("profile::levelTime"), 42.0f);
    TProfilePtr back = loadProfile(folder + "profile.dat");
    ASSERT_TRUE(back->questLevel);
    EXPECT_EQ(back->questLevel->matchType, "SWAP");
    EXPECT_EQ(back->canResumeQuest(), 1);

    p.questLevel = nullptr;
    p.save();
    EXPECT_TRUE(fs::exists(folder + "questlevel.lvl"));
    EXPECT_EQ(loadRCMFile(folder + "profile.dat")->getFloat("profile::levelTime"), 0.0f);
    EXPECT_FALSE(loadProfile(folder + "profile.dat")->questLevel);
}

// Hand-made files: short level entries, a park object with the one it
// replaces, missing keys, unknown ids, a count far beyond the entries.
TEST_F(ProfileFile, ReaderTakesWhatTheFileHolds) {
    const std::string path = dir.write("odd/profile.dat",
                                       "profile {\n"
                                       "\tname = \"Cleo\"\n"
                                       "\tnrStage = 3\n"
                                       "\ttutorial {\n\t\ttips = 3\n\t\ttip1 = \"match\"\n\t\ttip2 = \"NOPE\"\n\t\ttip3 = \"PARK_BUY\"\n\t}\n"
                                       "\tstages {\n\t\ti = 1\n\t\tstage1 {\n\t\t\tid = 9\n\t\t\tlevels = 5\n"
                                       "\t\t\tlevel1 = \"3|1520\"\n\t\t\tlevel2 = \"4|1520||2\"\n\t\t\tlevel3 = \"\"\n"
                                       "\t\t\tlevel4 = \"5\"\n\t\t\tlevel5 = \"6|1|2|3|4\"\n\t\t}\n\t}\n"
                                       "\tpark {\n\t\ti = 4\n\t\titem1 = 2\n\t\titem2 = 99\n\t\titem3 = 20\n\t\titem4 = 3\n\t}\n"
                                       "\tawards {\n\t\ti = 2000000000\n\t\taward1 = 4\n\t}\n"
                                       "\tdialogs {\n\t\ti = 2\n\t\tdial1 = 77\n\t\tdial2 = 3\n\t}\n"
                                       "}\n");
    TProfilePtr p = loadProfile(path);
    EXPECT_EQ(p->name, "Cleo");
    EXPECT_EQ(p->nrStageu, 3);
    EXPECT_EQ(p->nrLevelu, 0);
    EXPECT_EQ(p->matchType, "SWAP");  // missing: SWAP
    EXPECT_EQ(p->gameMode, "");       // missing: empty, not the new profile's TIMED
    EXPECT_EQ(p->hero, 0);
    EXPECT_EQ(p->iAmMale(), 0);
    ASSERT_EQ(p->lekcjeTutoriala.count(), 2);  // the unknown tip is left out
    ASSERT_EQ(p->stagesData.count(), 1);
    auto s = p->stagesData.at(1);
    EXPECT_EQ(s->id, 9);
    EXPECT_FALSE(s->stage);  // a stage the catalogue lacks
    ASSERT_EQ(s->levels.count(), 4);  // the empty entry gives no record
    const int want[4][4] = {{3, 1520, 0, 0}, {4, 1520, 0, 2}, {5, 0, 0, 0}, {6, 1, 2, 3}};
    for (int k = 0; k < 4; ++k) {
        auto l = s->levels.at(k + 1);
        EXPECT_EQ(l->id, want[k][0]);
        EXPECT_EQ(l->score, want[k][1]);
        EXPECT_EQ(l->time, want[k][2]);
        EXPECT_EQ(l->stars, want[k][3]);
    }
    // 99 is unknown; 20 replaces 2.
    ASSERT_EQ(p->parkItems.count(), 2);
    EXPECT_EQ(p->parkItems.at(1)->id, 20);
    EXPECT_EQ(p->parkItems.at(2)->id, 3);
    // A count of two thousand million reads the one award there is.
    EXPECT_EQ(p->awards.size(), 1u);
    EXPECT_EQ(p->awards[0], getAwardById(4, 0));
    EXPECT_EQ(p->HaveAwardById(4), 1);
    ASSERT_EQ(p->miniStorys.size(), 2u);
    EXPECT_EQ(p->miniStorys[0], nullptr);
    EXPECT_EQ(p->miniStorys[1], mini.getDialogByID(3));
}

// A count that does not match the records listed (too large to hold, past
// the int range, negative, not a number, too small, missing) neither drops
// records nor makes blank ones: what is there is read, and the next save
// writes it all back under the right count.
TEST_F(ProfileFile, CountsThatDoNotMatchTheRecordsLoseNothing) {
    std::string items, levels;
    for (int k = 1; k <= 17; ++k) items += "\t\titem" + std::to_string(k) + " = " + std::to_string(k + 21) + "\n";
    for (int k = 1; k <= 3; ++k) levels += "\t\t\tlevel" + std::to_string(k) + " = \"" + std::to_string(k) + "|100|20|3\"\n";
    for (const char* count : {"2147483647", "99999999999999999999", "-2147483648", "-1", "\"abc\"", "2", ""}) {
        SCOPED_TRACE(count);
        const std::string line = *count ? std::string("\t\ti = ") + count + "\n" : std::string();
        const std::string levelsLine = *count ? std::string("\t\t\tlevels = ") + count + "\n" : std::string();
        const std::string path = profileFile("Ann");
        dir.write("docs/Profiles/65-78-78-/profile.dat",
                  "profile {\n\tname = \"Ann\"\n"
                  "\tstages {\n" + line + "\t\tstage1 {\n\t\t\tid = 1\n" + levelsLine + levels + "\t\t}\n"
                  "\t\tstage2 {\n\t\t\tid = 2\n\t\t}\n\t}\n"
                  "\tpark {\n" + line + items + "\t}\n"
                  "\tawards {\n" + line + "\t\taward1 = 4\n\t\taward2 = 5\n\t\taward3 = 6\n\t}\n"
                  "}\n");
        for (int pass = 0; pass < 2; ++pass) {
            TProfilePtr p = loadProfile(path);
            ASSERT_EQ(p->stagesData.count(), 2);
            ASSERT_EQ(p->stagesData.at(1)->levels.count(), 3);
            EXPECT_EQ(p->stagesData.at(1)->levels.at(3)->stars, 3);
            EXPECT_EQ(p->parkItems.count(), 17);
            EXPECT_EQ(p->awards.size(), 3u);
            p->save();
        }
        auto f = loadRCMFile(path);
        EXPECT_EQ(f->getFloat("profile::park::i"), 17.0f);
        EXPECT_EQ(f->getFloat("profile::stages::i"), 2.0f);
        EXPECT_TRUE(takeKeptAsideReport().empty());
    }
}

TEST_F(ProfileFile, MissingFileGivesAnEmptyProfile) {
    TProfilePtr p = loadProfile(profileFile("Nobody"));
    EXPECT_EQ(p->name, "");
    EXPECT_EQ(p->nrLevelu, 0);
    EXPECT_EQ(p->nrStageu, 0);
    EXPECT_EQ(p->matchType, "SWAP");
    EXPECT_EQ(p->gameMode, "");
    EXPECT_EQ(p->hero, 0);
    EXPECT_EQ(p->stagesData.count(), 0);
    EXPECT_EQ(p->tutorialOn, 1);
    EXPECT_TRUE(takeKeptAsideReport().empty());  // missing is not damaged
}

// The empty name writes into Profiles/ itself; a profile folder that cannot
// be made fails the save with a line on standard error and nothing else.
TEST_F(ProfileFile, EmptyNameAndUnwritableFolder) {
    TProfile p;
    p.save();
    EXPECT_TRUE(fs::is_regular_file(myDocsFolder + "/Profiles/profile.dat"));

    p.name = "Dora";
    dir.write("docs/Profiles/" + getProfileIdByName("Dora"), "a file where the folder should be");
    testing::internal::CaptureStderr();
    p.save();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("profile.dat"), std::string::npos) << err;
    EXPECT_EQ(readAll(dir.file("docs/Profiles/" + getProfileIdByName("Dora"))), "a file where the folder should be");
}

// Names, modes and tip ids from an edited file may hold characters that
// would break the line they are written on; what is written reads back as
// written.
TEST_F(ProfileFile, WrittenTextsReadBack) {
    TProfile p;
    p.name = "A\"n{n}\n";
    p.gameType = "MA\"PA";
    p.gameMode = "x\", \"y";
    p.save();
    TProfilePtr back = loadProfile(myDocsFolder + "/Profiles/" + getProfileIdByName("A\"n{n}\n") + "/profile.dat");
    EXPECT_EQ(back->name, "Ann");
    EXPECT_EQ(back->gameType, "MAPA");
    EXPECT_EQ(back->gameMode, "x, y");
    EXPECT_TRUE(takeKeptAsideReport().empty());
}

}  // namespace
}  // namespace profiletest
