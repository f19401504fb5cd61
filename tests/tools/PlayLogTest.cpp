// The play-log record: what createLog copies after a win and a loss, the
// outcome codes and ids, the snapshot's keys, and the two marker files.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "PlayLogFixture.h"
#include "framework/Startup.h"
#include "framework/data/RCMFile.h"
#include "support/TestData.h"

using toolstest::PlayLogFixture;

namespace {

std::vector<int> powerUpsOf(const TPlayLog& r) { return std::vector<int>(r.powerUps, r.powerUps + 10); }
std::vector<int> bonusOf(const TPlayLog& r) { return std::vector<int>(r.howManyBonus, r.howManyBonus + 6); }

}  // namespace

// The won level is recorded first, so it sits at list position 1 with id 1; the list's at() counts
// from 1, as at(2) holding the second record shows.
TEST_F(PlayLogFixture, RecordsAWonAndALostLevel) {
    createLog(PLAYLOG_WON, wonFigures());
    createLog(PLAYLOG_LOST, lostFigures());
    ASSERT_EQ(playLogList.count(), 2);

    const TPlayLog& won = *playLogList.at(1);
    EXPECT_EQ(won.id, 1);
    EXPECT_EQ(won.zaliczony, 1);
    EXPECT_EQ(won.nrLevelu, 4);
    EXPECT_EQ(won.nrStageu, 2);
    EXPECT_EQ(won.matchType, "SWAP");
    EXPECT_EQ(won.puzzlesAtLevel, 1);       // the one puzzle chip of the file
    EXPECT_EQ(won.availableChips, "1 2 3 4");
    EXPECT_EQ(won.tilesToBrake, 1 + 2 + 1);  // kinds 2, 3 and 2
    EXPECT_EQ(won.lastTileBrakeTime, 61);
    EXPECT_EQ(won.byloContinue, 1);
    EXPECT_EQ(won.iloscMatchy, 3);
    EXPECT_EQ(won.biggestmatch, 5);
    EXPECT_EQ(won.match4, 2);
    EXPECT_EQ(won.match5, 1);
    EXPECT_EQ(won.match6, 0);
    EXPECT_EQ(won.matchMore, 0);
    // Twelve bonus kinds on the board: the first ten are recorded.
    EXPECT_EQ(powerUpsOf(won), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(won.score, 12345);
    EXPECT_EQ(won.puzzleChipsPickUptimes, (std::vector<std::string>{"7", "64"}));
    EXPECT_EQ(won.levelTime, 125);
    EXPECT_EQ(bonusOf(won), (std::vector<int>{1, 0, 2, 0, 0, 3}));
    // The expected average is the fixture's 10 matched chips over its 3 matches, rounded to float
    // as the record holds it, so an exact comparison is fine here.
    EXPECT_EQ(won.sredniChain, static_cast<float>(10.0 / 3.0));

    const TPlayLog& lost = *playLogList.at(2);
    EXPECT_EQ(lost.id, 2);
    EXPECT_EQ(lost.zaliczony, 0);
    EXPECT_EQ(lost.nrLevelu, 5);
    EXPECT_EQ(lost.matchType, "CHAIN");
    EXPECT_EQ(lost.iloscMatchy, 0);
    EXPECT_EQ(lost.sredniChain, -1.0f);  // no match at all
    EXPECT_EQ(lost.byloContinue, 0);
    // The lost level's figures set no score, so the record keeps the zero the played level starts
    // with.
    EXPECT_EQ(lost.score, 0);
    EXPECT_TRUE(lost.puzzleChipsPickUptimes.empty());
    EXPECT_EQ(powerUpsOf(lost), std::vector<int>(10, 0));
    // Only bonusUse[0] was set by lostFigures; the other five uses stay zero.
    EXPECT_EQ(bonusOf(lost), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(lost.levelTime, 300);
}

// Setting bonusFired directly replaces the counts read from the board's twelve kinds, so only the
// first three power-up slots get values.
TEST_F(PlayLogFixture, FewerThanTenBonusKindsLeaveTheRestZero) {
    TPlayLogFigures f = wonFigures();
    f.bonusFired = {4, 0, 9};
    createLog(PLAYLOG_WON, f);
    EXPECT_EQ(powerUpsOf(*playLogList.first()), (std::vector<int>{4, 0, 9, 0, 0, 0, 0, 0, 0, 0}));
}

// Each outcome code maps to its own zaliczony value (restarted -2, won 1, left -1), while ids
// simply run 1, 2, 3, 4 in creation order whatever the outcome.
TEST_F(PlayLogFixture, RestartsAndLeavesAreRecordedWithConsecutiveIds) {
    createLog(PLAYLOG_RESTARTED, lostFigures());
    createLog(PLAYLOG_RESTARTED, lostFigures());
    createLog(PLAYLOG_WON, wonFigures());
    createLog(PLAYLOG_LEFT, lostFigures());
    std::vector<std::pair<int, int>> got;
    playLogList.forEach([&](const TPlayLogPtr& r) { got.emplace_back(r->id, r->zaliczony); });
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, -2}, {2, -2}, {3, 1}, {4, -1}}));
}

// The snapshot names each record by its list position ("log1", "log2") and keeps the record count
// under playLog::i.
TEST_F(PlayLogFixture, SnapshotHoldsEveryRecordUnderNumberedKeys) {
    createLog(PLAYLOG_WON, wonFigures());
    createLog(PLAYLOG_LOST, lostFigures());
    auto snap = buildPlayLogSnapshot();
    EXPECT_EQ(snap->getFloat("playLog::i"), 2.0f);
    struct Case {
        const char* key;
        float value;
    };
    // One key below is written in capitals; the test expects the lookup to find it all the same.
    const Case cases[] = {
        {"playLog::log1::id", 1},          {"playLog::log1::zaliczony", 1},
        {"playLog::log1::nrLevelu", 4},    {"playLog::log1::nrStageu", 2},
        {"playLog::log1::levelTime", 125}, {"playLog::log1::byloContinue", 1},
        {"playLog::log1::puzzlesAtLevel", 1}, {"playLog::log1::tilesToBrake", 4},
        {"playLog::log1::lastTileBrakeTime", 61}, {"playLog::log1::iloscMatchy", 3},
        {"playLog::log1::biggestMatch", 5}, {"playLog::log1::match4", 2},
        {"playLog::log1::match5", 1},      {"playLog::log1::match6", 0},
        {"playLog::log1::matchMore", 0},   {"playLog::log1::powerUp1", 1},
        {"playLog::log1::powerUp10", 10},  {"playLog::log1::score", 12345},
        {"playLog::log1::puzzleChipsPickUpTimes::puzzle_1", 7},
        {"playLog::log1::puzzleChipsPickUpTimes::puzzle_2", 64},
        {"playLog::log1::howManyBonus1", 1}, {"playLog::log1::howManyBonus6", 3},
        {"playLog::log1::sredniChain", static_cast<float>(10.0 / 3.0)},
        {"PLAYLOG::LOG2::ID", 2},          {"playLog::log2::zaliczony", 0},
        {"playLog::log2::sredniChain", -1},
    };
    // Streaming the key names the failing entry, since one loop checks them all.
    for (const Case& c : cases) EXPECT_EQ(snap->getFloat(c.key), c.value) << c.key;
    EXPECT_EQ(snap->getString("playLog::log1::matchType"), "SWAP");
    EXPECT_EQ(snap->getString("playLog::log1::availableChips"), "1 2 3 4");
    EXPECT_EQ(snap->getString("playLog::log2::matchType"), "CHAIN");
    // No puzzle was taken in the lost level: no puzzle keys at all.
    // (getGroup takes a key's path: the group is the one that holds the key.)
    EXPECT_NE(snap->getGroup(std::vector<std::string>{"playLog", "log1", "puzzleChipsPickUpTimes", "k"}), nullptr);
    // An empty pick-up list writes no puzzle group at all rather than an empty one.
    EXPECT_EQ(snap->getGroup(std::vector<std::string>{"playLog", "log2", "puzzleChipsPickUpTimes", "k"}), nullptr);

    // Clearing the list and building again gives a count of 0 and no log1 group, so each snapshot
    // is built from the list as it is now.
    playLogList.clear();
    auto empty = buildPlayLogSnapshot();
    EXPECT_EQ(empty->getFloat("playLog::i"), 0.0f);
    EXPECT_EQ(empty->getGroup(std::vector<std::string>{"playLog", "log1", "id"}), nullptr);
}

// With recording off, createLog drops every outcome; the net marker is present, yet with nothing
// recorded the saving point sends nothing.
TEST_F(PlayLogFixture, WithoutRecordingNothingIsRecordedOrSent) {
    data.write("playlog-net.txt", "");
    playLogOn = 0;
    createLog(PLAYLOG_WON, wonFigures());
    createLog(PLAYLOG_LOST, lostFigures());
    createLog(PLAYLOG_RESTARTED, lostFigures());
    EXPECT_TRUE(playLogList.empty());
    // ending() runs whatever is registered as the PlayLog save step; SetUp and TearDown reset it
    // to nullptr, so each test that wants an upload registers savePlayLog itself.
    setSaveStep(SaveStep::PlayLog, [] { savePlayLog(); });
    ending();
    EXPECT_EQ(sender.uploads, 0);
}

// The net marker is looked for again at every ending() call, so creating or removing it takes
// effect at the next saving point.
TEST_F(PlayLogFixture, UploadFollowsTheNetMarkerAtEachSavingPoint) {
    setSaveStep(SaveStep::PlayLog, [] { savePlayLog(); });
    ending();  // no records yet, no marker
    createLog(PLAYLOG_WON, wonFigures());
    ending();  // records but no marker: they only gather
    EXPECT_EQ(sender.uploads, 0);
    EXPECT_EQ(playLogList.count(), 1);

    const std::string marker = data.write("playlog-net.txt", "");
    ending();
    EXPECT_EQ(sender.uploads, 1);
    std::filesystem::remove(marker);
    ending();
    EXPECT_EQ(sender.uploads, 1);
    std::filesystem::create_directories(data.path / "playlog-net.txt");  // a folder counts alike
    ending();
    EXPECT_EQ(sender.uploads, 2);
    // With the marker still there, emptying the list alone is enough to stop the upload.
    playLogList.clear();
    ending();  // marker but no records: no upload
    EXPECT_EQ(sender.uploads, 2);
}

// readMarkers looks in bdir, which SetUp points at the temporary data folder; a folder named
// playLog.txt turns recording on with the value 2.
TEST_F(PlayLogFixture, RecordingMarkerIsAFileOrAFolderReadAtStart) {
    playLogOn = 0;
    readMarkers();
    EXPECT_EQ(playLogOn, 0);
    std::filesystem::create_directories(data.path / "playLog.txt");
    readMarkers();
    EXPECT_EQ(playLogOn, 2);
    createLog(PLAYLOG_LOST, lostFigures());
    EXPECT_EQ(playLogList.count(), 1);
}

TEST_F(PlayLogFixture, StartReadsTheServerNameSetting) {
    playlogSender = nullptr;
    // Only the first line is used, with the leading spaces and the trailing CR cut off.
    data.write("data/playlogHost.txt", "  logs.example.net \r\nsecond line\n");
    startPlayLog();
    ASSERT_NE(playlogSender, nullptr);
    EXPECT_EQ(playlogSender->target_host, "logs.example.net");
    EXPECT_EQ(playlogSender->referer, "http://logs.example.net");
    EXPECT_EQ(playlogSender->target_script, "/playlogs/corvane/playlog.php");
    EXPECT_NE(playlogSender->http_post, nullptr);
    // startPlayLog leaves a sender that the test owns and deletes; TearDown only clears the
    // pointer.
    delete playlogSender;
    playlogSender = nullptr;

    // A folder that does not exist yields an empty host name rather than an error.
    EXPECT_EQ(readPlayLogHost(data.file("nowhere") + "/"), "");
    // The shipped setting names a host of the project's own, no real server.
    if (std::filesystem::exists(testsupport::kData + "data")) {
        EXPECT_EQ(readPlayLogHost(testsupport::kData), "playlog.example.org");
    }
}
