// The play-log sender: the fields of one post, the number formats, the
// pacing of uploads and the header tools nothing in the game calls.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "PlayLogFixture.h"
#include "platform/Random.h"

using toolstest::PlayLogFixture;

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Keeps the fields of every post instead of sending them, on a clock of its
// own that each post moves on by postTakes.
class RecordingSender : public TPlaylogSender {
public:
    // The clock moves only inside sendToServer, by postTakes each time, so the upload's time limit
    // can be tested without waiting.
    RecordingSender() {
        now = [this] { return clock; };
    }
    // Nothing goes over the network: each name and value pair is copied in order, the deadline is
    // kept, the clock moves on and 1 is returned.
    int sendToServer(platform::Deadline deadline = platform::deadlineIn(tsendhttp::kTimeoutMs)) override {
        Fields f;
        http_post->inputs.forEach([&](const thttpinputPtr& in) { f.emplace_back(in->name, in->value); });
        posts.push_back(f);
        deadlines.push_back(deadline);
        clock += postTakes;
        return 1;
    }
    std::vector<Fields> posts;
    std::vector<platform::Deadline> deadlines;
    platform::Deadline clock{};
    std::chrono::milliseconds postTakes{0};
};

std::string fieldOf(const Fields& f, const std::string& name) {
    for (const auto& [n, v] : f)
        if (n == name) return v;
    return "<none>";
}

// Replaces the fixture's counting sender with a recording one set up with the script path, host
// and referer.
class SenderTest : public PlayLogFixture {
protected:
    void SetUp() override {
        PlayLogFixture::SetUp();
        rec.init("/playlogs/corvane/playlog.php", "playlog.example.org", "http://playlog.example.org");
        playlogSender = &rec;
    }
    RecordingSender rec;
};

}  // namespace

// saveLevel turns one record into form fields and sendToServer posts them once.
TEST_F(SenderTest, OnePostCarriesTheRecordsFieldsInOrder) {
    rec.playerName = [] { return std::string("Ada"); };
    createLog(PLAYLOG_WON, wonFigures());
    rec.saveLevel(*playLogList.first());
    rec.sendToServer();
    ASSERT_EQ(rec.posts.size(), 1u);
    // Times go out as minutes and seconds (125 gives 2:05, 61 gives 1:01, puzzle times 7 and 64
    // give 0:07 and 1:04), chipsCount counts the entries of "1 2 3 4", and avgChain prints the
    // float 10/3 as 3.33333325.
    const Fields expected = {
        {"version", "v1.0"},      {"playerName", "Ada"},     {"id", "1"},
        {"nrLevelu", "4"},        {"nrStageu", "2"},         {"zaliczony", "1"},
        {"levelTime", "125"},     {"levelTimeMS", "2:05"},   {"byloContinue", "1"},
        {"score", "12345"},       {"matchType", "SWAP"},     {"puzzlesAtLevel", "1"},
        {"availableChips", "1 2 3 4"}, {"chipsCount", "4"},  {"tilesToBrake", "4"},
        {"lastTileBrakeTime", "1:01"}, {"biggestMatch", "5"}, {"iloscMatch3", "3"},
        {"match4", "2"},          {"match5", "1"},           {"match6", "0"},
        {"match6orMore", "0"},    {"powerUp1", "1"},         {"powerUp2", "2"},
        {"powerUp3", "3"},        {"powerUp4", "4"},         {"powerUp5", "5"},
        {"powerUp6", "6"},        {"powerUp7", "7"},         {"powerUp8", "8"},
        {"powerUp9", "9"},        {"powerUp10", "10"},       {"puzzlePickUpTime_1", "0:07"},
        {"puzzlePickUpTime_2", "1:04"}, {"bonus1_usage", "1"}, {"bonus2_usage", "0"},
        {"bonus3_usage", "2"},    {"bonus4_usage", "0"},     {"bonus5_usage", "0"},
        {"bonus6_usage", "3"},    {"avgChain", "3.33333325"},
    };
    EXPECT_EQ(rec.posts[0], expected);
    // 39 fields every post has, plus one for each puzzle pick-up time, two here.
    EXPECT_EQ(expected.size(), 39u + 2u);
}

// sendLog posts every record in list order, and the player name is read when posting, not when the
// record was made.
TEST_F(SenderTest, EachPostHoldsOnlyItsOwnRecordAndTheNameOfThePlayerAtPosting) {
    rec.playerName = [] { return std::string("First"); };
    createLog(PLAYLOG_WON, wonFigures());
    createLog(PLAYLOG_LOST, lostFigures());
    createLog(PLAYLOG_LEFT, lostFigures());
    rec.playerName = [] { return std::string("Second"); };  // another profile became active
    // 20000 ms is past the first 5000 ms, so the pacing lets this upload through.
    hb->clockMs = 20000;
    rec.sendLog();
    ASSERT_EQ(rec.posts.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fieldOf(rec.posts[i], "id"), std::to_string(i + 1));
        EXPECT_EQ(fieldOf(rec.posts[i], "playerName"), "Second");
    }
    EXPECT_EQ(rec.posts[0].size(), 41u);  // two puzzle times
    EXPECT_EQ(rec.posts[1].size(), 39u);  // none of the first post's fields remain
    EXPECT_EQ(fieldOf(rec.posts[1], "puzzlePickUpTime_1"), "<none>");
    // A record with no matches still sends avgChain, as -1 in the same nine-digit form.
    EXPECT_EQ(fieldOf(rec.posts[1], "avgChain"), "-1.00000000");
    EXPECT_EQ(fieldOf(rec.posts[2], "zaliczony"), "-1");
    // Without a profile source the name is empty.
    rec.playerName = nullptr;
    rec.saveLevel(*playLogList.first());
    rec.sendToServer();
    EXPECT_EQ(fieldOf(rec.posts.back(), "playerName"), "");
}

// Minutes are not capped at 59: 3725 s is 62 min 5 s, and seconds always have two digits.
TEST_F(SenderTest, NumberFormats) {
    struct Time {
        int seconds;
        const char* text;
    };
    for (const Time& t : {Time{0, "0:00"}, Time{9, "0:09"}, Time{60, "1:00"}, Time{3725, "62:05"}})
        EXPECT_EQ(TPlaylogSender::returnTime(t.seconds), t.text) << t.seconds;

    struct Chips {
        const char* text;
        const char* count;
    };
    // From these cases, an empty text counts 0 and a trailing space adds nothing, but two spaces
    // in a row count an empty entry between them.
    const Chips chips[] = {{"1 2 3 4 5", "5"}, {"", "0"}, {"1 2 ", "2"}, {"1  2", "3"}};
    for (const Chips& c : chips) {
        TPlayLog r;
        r.availableChips = c.text;
        rec.saveLevel(r);
        rec.sendToServer();
        EXPECT_EQ(fieldOf(rec.posts.back(), "chipsCount"), c.count) << '"' << c.text << '"';
    }

    struct Chain {
        float value;
        const char* text;
    };
    // Every value shows nine significant digits with trailing zeros kept, and a value as small as
    // 0.00001 switches to exponent form.
    const Chain chains[] = {{-1.0f, "-1.00000000"}, {2.5f, "2.50000000"},
                            {static_cast<float>(10.0 / 3.0), "3.33333325"}, {0.00001f, "9.99999975e-06"}};
    for (const Chain& c : chains) {
        TPlayLog r;
        r.sredniChain = c.value;
        rec.saveLevel(r);
        rec.sendToServer();
        EXPECT_EQ(fieldOf(rec.posts.back(), "avgChain"), c.text);
    }
    // Negative outcome codes and scores go out with their minus sign.
    TPlayLog negative;
    negative.zaliczony = -2;
    negative.score = -15;
    rec.saveLevel(negative);
    rec.sendToServer();
    EXPECT_EQ(fieldOf(rec.posts.back(), "zaliczony"), "-2");
    EXPECT_EQ(fieldOf(rec.posts.back(), "score"), "-15");
}

// An upload happens only when the game clock is at least 5000 ms past the last upload, which
// starts at 0; records are never removed by uploading.
TEST_F(SenderTest, UploadsAtMostOnceEvery5000Ms) {
    createLog(PLAYLOG_WON, wonFigures());
    createLog(PLAYLOG_LOST, lostFigures());
    createLog(PLAYLOG_RESTARTED, lostFigures());
    struct Step {
        int32_t clock;
        bool addRecord;
        size_t postsAfter;
    };
    const Step steps[] = {
        {4999, false, 0},    // the first upload waits until the clock reads 5000
        {5000, false, 3},    // every record, in list order
        {8000, true, 3},     // 3000 ms later: nothing, the new record waits
        {9999, false, 3},
        {10000, false, 7},   // all four, the first three again
        {2000, false, 7},    // a reading below the last upload's counts as too soon
        {14999, false, 7},
        {15000, false, 11},
    };
    // The record for step 8000 is added before sendLog, so it waits for the next allowed upload
    // rather than going out at once.
    for (const Step& s : steps) {
        hb->clockMs = s.clock;
        if (s.addRecord) createLog(PLAYLOG_WON, wonFigures());
        rec.sendLog();
        EXPECT_EQ(rec.posts.size(), s.postsAfter) << "at " << s.clock;
    }
    std::vector<std::string> ids;
    // Posts 3 to 6 are the second upload, which sends all four records again in list order.
    for (size_t i = 3; i < 7; ++i) ids.push_back(fieldOf(rec.posts[i], "id"));
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4"}));
    // lastSendTime keeps the game clock of the last upload that went out.
    EXPECT_EQ(rec.lastSendTime, 15000);
}

// The deadline is set once per upload, so slow posts use up a shared 5000 ms instead of each
// getting its own.
TEST_F(SenderTest, AllPostsOfAnUploadShareOneDeadlineOf5000Ms) {
    for (int i = 0; i < 5; ++i) createLog(PLAYLOG_LOST, lostFigures());
    data.write("playlog-net.txt", "");
    setSaveStep(SaveStep::PlayLog, [] { savePlayLog(); });
    using std::chrono::milliseconds;
    struct Case {
        const char* name;
        int postMs;     // how long each post holds the game
        size_t posted;  // posts made before the deadline
    };
    const Case cases[] = {
        {"a server that answers at once", 0, 5},
        {"a dead server: each post waits 2000 ms", 2000, 3},  // begun at 0, 2000 and 4000
        {"one post takes the whole time", 5000, 1},
    };
    // Moving the game clock on by 10000 each case keeps the pacing from blocking any of these
    // uploads.
    int32_t gameClock = 0;
    for (const Case& c : cases) {
        rec.posts.clear();
        rec.deadlines.clear();
        rec.postTakes = milliseconds(c.postMs);
        // Taken from the sender's own clock, so each post's deadline must equal this plus 5000 ms.
        const platform::Deadline start = rec.clock;
        gameClock += 10000;
        hb->clockMs = gameClock;
        ending();  // a saving point, or the exit hook: the same upload
        EXPECT_EQ(rec.posts.size(), c.posted) << c.name;
        for (const platform::Deadline& d : rec.deadlines) EXPECT_EQ(d, start + milliseconds(5000)) << c.name;
        ASSERT_FALSE(rec.posts.empty()) << c.name;
        EXPECT_EQ(fieldOf(rec.posts.front(), "id"), "1") << c.name;  // every upload starts with the first record
    }
}

TEST_F(SenderTest, TheExitHookUploadsOnceMore) {
    createLog(PLAYLOG_WON, wonFigures());
    data.write("playlog-net.txt", "");
    setSaveStep(SaveStep::PlayLog, [] { savePlayLog(); });
    // 6000 ms is past the first 5000 ms, so this saving point uploads.
    hb->clockMs = 6000;
    ending();  // a saving point while playing
    EXPECT_EQ(rec.posts.size(), 1u);
    createLog(PLAYLOG_LOST, lostFigures());
    // 11000 is exactly 5000 ms after the last upload, the least gap that is allowed.
    hb->clockMs = 11000;
    ending();  // the exit hook, 5000 ms later: both records go
    EXPECT_EQ(rec.posts.size(), 3u);
}

// createPostHeader fills the fixed header lines of post and sets lastLine to 12.
TEST_F(SenderTest, HeaderToolsThatTheGameDoesNotUse) {
    rec.createPostHeader();
    EXPECT_EQ(rec.lastLine, 12);
    EXPECT_EQ(rec.post[0], "POST http://playlog.example.org/playlogs/corvane/playlog.php HTTP/1.1");
    EXPECT_EQ(rec.post[7], "Referer: http://playlog.example.org");
    EXPECT_EQ(rec.post[10], "Content-length: ?");
    rec.closePostHeader();
    EXPECT_EQ(rec.post[10], "Content-length: 2");
    rec.lastLine = 14;
    rec.post[13] = "abc";
    rec.closePostHeader();
    EXPECT_EQ(rec.post[10], "Content-length: 9");  // lines 12 to 14: 2 + 5 + 2
    // post keeps a fixed 100 lines whatever lastLine holds.
    EXPECT_EQ(rec.post.size(), 100u);

    // A non-empty argument comes back unchanged.
    EXPECT_EQ(rec.createCSUM("given"), "given");
    // An empty argument makes createCSUM generate a value of its own; the game's generator state
    // must be the same afterwards.
    const int32_t before = platform::globalRandom().state();
    const std::string made = rec.createCSUM("");
    EXPECT_EQ(platform::globalRandom().state(), before);  // the game's generator is left alone
    ASSERT_GT(made.size(), 40u);
    // The last 40 characters of the generated value are all lowercase letters.
    for (char c : made.substr(made.size() - 40)) EXPECT_TRUE(c >= 'a' && c <= 'z') << made;
}
