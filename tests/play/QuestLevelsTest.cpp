// Every level of the shipped campaign is won on the real level screen by the
// scripted player, in the timed mode, within the level's own time on the
// virtual clock, in each of the three match types: the game plays a level in
// the player's current type, whatever the file names. The catalogue drives
// the table: a district per test, its levels in order, as the quest plays
// them. Under the sanitizers each district's first and last level are played.
//
// The levels' sizes come from the paced player (a person's pace) on several
// seeds, a run made by hand when the levels change:
//   build/tests/test_play --gtest_also_run_disabled_tests
//     --gtest_filter='*PacedPlayerOnSeveralSeeds*'
// with, in the environment, EMBERWICK_LEVELS="s1-l3 s2" (levels and
// districts; all when unset), EMBERWICK_SEEDS (5) and EMBERWICK_LEVELS_DATA
// (another data folder, as a copy of the bundle's with other levels). Each
// game's final score and stars are printed too: the star thresholds of
// resources/make_levels.py are read off them, and the run checks the shares
// of wins that earn the second and third star per district.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "QuestLevelFixture.h"
#include "framework/SystemFolders.h"

namespace {

const char* const kTypes[] = {"SWAP", "CHAIN", "GROUP"};

// The wins of a district per match type, and in each level's own type, that
// earned the second and the third star.
struct StarShares {
    static constexpr int kOwn = 3;
    int games[4] = {}, second[4] = {}, third[4] = {};  // SWAP, CHAIN, GROUP, own type

    void add(int type, bool own, int stars) {
        for (int k : {type, own ? kOwn : -1}) {
            if (k < 0) continue;
            ++games[k];
            second[k] += stars >= 2;
            third[k] += stars >= 3;
        }
    }
    double share(const int* counts, int k) const { return games[k] ? double(counts[k]) / games[k] : 0; }
    void print(int stageId) const {
        std::printf("STARS s%d ", stageId);
        const char* names[] = {"SWAP", "CHAIN", "GROUP", "own"};
        for (int k : {kOwn, 0, 1, 2})
            std::printf(" %s %d/%d %d/%d", names[k], second[k], games[k], third[k], games[k]);
        std::printf("  (second star, third star)\n");
    }
};

class QuestLevels : public playtest::QuestLevelFixture, public testing::WithParamInterface<int> {
protected:
    // A seed of its own per game and run. The same seed replays the same
    // game only after the same games before it: a measuring run repeats
    // exactly only as a whole.
    static void seed(int stageId, int levelId, int type, int run) {
        platform::globalRandom().setState(20261215 + 100 * stageId + levelId + 10000 * type + 7919 * run);
    }
};

TEST_P(QuestLevels, TheBotWinsEveryLevelOfTheDistrictInEachMatchTypeInItsTime) {
    const int stageId = GetParam();
    TStageData* stage = catalogue.getStageData(stageId);
    ASSERT_TRUE(stage) << "no district " << stageId;
    ASSERT_GE(stage->ile, 5);
    ASSERT_GE(stage->ileAdd - stage->ile, 1);
    StarShares stars;
    // Additional levels come last: the level picker counts on it.
    for (size_t k = 0; k < stage->levels.size(); ++k)
        EXPECT_EQ(stage->levels[k]->additional, k >= static_cast<size_t>(stage->ile) ? 1 : 0) << "entry " << k + 1;
    for (const auto& data : stage->levels) {
        ASSERT_TRUE(data);
#ifdef EMBERWICK_SANITIZED
        if (data != stage->levels.front() && data != stage->levels.back()) continue;
#endif
        const std::string designed = fileMatchType(data->url);
        ASSERT_TRUE(designed == "SWAP" || designed == "CHAIN" || designed == "GROUP") << data->url;
        // A clock that presses without punishing: a minute and a half to eight minutes.
        const int clock = static_cast<int>(loadRCMFile(data->url)->getFloat("level::data::time"));
        EXPECT_GE(clock, 90) << data->url;
        EXPECT_LE(clock, 480) << data->url;
        EXPECT_TRUE(data->score1 < data->score2 && data->score2 < data->score3) << data->url;
        for (int t = 0; t < 3; ++t) {
            const std::string type = kTypes[t];
            SCOPED_TRACE(data->url + " made for " + designed + ", played in " + type);
            seed(stageId, data->id, t, 0);
            const int winsBefore = wins, lossesBefore = losses;
            const Outcome o = play(stageId, *data, type);
            std::printf("s%d-l%-2d %-5s%s %3d moves, %3d s of play, clock %3d s, score %6d (stars at %d %d %d: %d)\n",
                        stageId, data->id, type.c_str(), type == designed ? "*" : " ", o.moves, o.seconds, clock,
                        o.score, data->score1, data->score2, data->score3, o.stars);
            EXPECT_EQ(o.result, "PARK");
            EXPECT_EQ(wins, winsBefore + 1);
            EXPECT_EQ(losses, lossesBefore);
            EXPECT_GT(o.secondsLeft, 0);
            // A player who wins gets the first star.
            EXPECT_GE(o.stars, 1);
            stars.add(t, type == designed, o.stars);
        }
    }
    // The thresholds are set on the paced player's games (the measuring run
    // below checks their shares); this quicker player, which never waits,
    // still must not earn three stars for any win in the levels' own types.
    stars.print(stageId);
    EXPECT_LE(stars.share(stars.third, StarShares::kOwn), 2.0 / 3);
}

INSTANTIATE_TEST_SUITE_P(Districts, QuestLevels, testing::Range(1, 6));

// The measuring run behind the levels' table: the paced player on several
// seeds per level and type, the median and slowest game. Run by hand.
class QuestLevelsPaced : public QuestLevels {};

TEST_F(QuestLevelsPaced, DISABLED_PacedPlayerOnSeveralSeeds) {
    if (const char* folder = std::getenv("EMBERWICK_LEVELS_DATA")) {
        bdir = std::string(folder) + "/";
        catalogue.setup();
    }
    const char* only = std::getenv("EMBERWICK_LEVELS");
    const char* seedsText = std::getenv("EMBERWICK_SEEDS");
    const int seeds = seedsText ? std::max(1, std::atoi(seedsText)) : 5;
    std::vector<std::string> wanted;
    std::istringstream words(only ? only : "");
    for (std::string w; words >> w;) wanted.push_back(w);
    auto chosen = [&](const std::string& name, int stageId) {
        if (wanted.empty()) return true;
        for (const auto& w : wanted)
            if (w == name || w == "s" + std::to_string(stageId)) return true;
        return false;
    };
    for (int stageId = 1; catalogue.getStageData(stageId); ++stageId) {
        StarShares stars;
        for (const auto& data : catalogue.getStageData(stageId)->levels) {
            const std::string name = "s" + std::to_string(stageId) + "-l" + std::to_string(data->id);
            if (!chosen(name, stageId)) continue;
            const std::string designed = fileMatchType(data->url);
            const int clock = static_cast<int>(loadRCMFile(data->url)->getFloat("level::data::time"));
            for (int t = 0; t < 3; ++t) {
                std::vector<int> moves, secs, scores;
                int lost = 0;
                for (int run = 0; run < seeds; ++run) {
                    seed(stageId, data->id, t, run);
                    const int winsBefore = wins;
                    // A long clock: the game's own length is measured, not the level's time.
                    const Outcome o = play(stageId, *data, kTypes[t], 3600, true);
                    if (wins == winsBefore) ++lost;
                    // Each game, for the star thresholds' shares.
                    std::printf("GAME %-6s %-5s%s run %d  moves %3d  s %3d  score %6d  stars %d\n", name.c_str(),
                                kTypes[t], designed == kTypes[t] ? "*" : " ", run, o.moves, o.seconds, o.score,
                                o.stars);
                    stars.add(t, designed == kTypes[t], o.stars);
                    moves.push_back(o.moves);
                    secs.push_back(o.seconds);
                    scores.push_back(o.score);
                }
                auto median = [](std::vector<int> v) {
                    std::sort(v.begin(), v.end());
                    return v[v.size() / 2];
                };
                std::printf("PACED %-6s %-5s%s moves %3d (max %3d)  s %3d (max %3d)  score %6d (min %6d max %6d)  "
                            "clock %3d  lost %d\n",
                            name.c_str(), kTypes[t], designed == kTypes[t] ? "*" : " ", median(moves),
                            *std::max_element(moves.begin(), moves.end()), median(secs),
                            *std::max_element(secs.begin(), secs.end()), median(scores),
                            *std::min_element(scores.begin(), scores.end()),
                            *std::max_element(scores.begin(), scores.end()), clock, lost);
                std::fflush(stdout);
                EXPECT_EQ(lost, 0) << name << " " << kTypes[t];
            }
        }
        if (stars.games[StarShares::kOwn] == 0) continue;
        stars.print(stageId);
        // The thresholds come from these games: about half the wins in the
        // level's own type earn the second star, at most a third the third,
        // and in no type more than two thirds the third.
        EXPECT_GE(stars.share(stars.second, StarShares::kOwn), 0.35) << "district " << stageId;
        EXPECT_LE(stars.share(stars.second, StarShares::kOwn), 0.65) << "district " << stageId;
        EXPECT_LE(stars.share(stars.third, StarShares::kOwn), 1.0 / 3) << "district " << stageId;
        for (int t = 0; t < 3; ++t)
            EXPECT_LE(stars.share(stars.third, t), 2.0 / 3) << "district " << stageId << " " << kTypes[t];
    }
}

// Rewrites level files through the game's own reader and writer, into the
// form the data-folder test expects of shipped levels. Run by hand after
// resources/make_levels.py, with EMBERWICK_LEVELS_DIR naming the folder.
TEST_F(QuestLevelsPaced, DISABLED_WritesLevelFilesInTheWritersForm) {
    const char* folder = std::getenv("EMBERWICK_LEVELS_DIR");
    if (!folder) GTEST_SKIP() << "EMBERWICK_LEVELS_DIR names no folder";
    int written = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path().extension() != ".lvl") continue;
        const std::string path = e.path().string();
        auto l = loadLevel(path, screen.m3Game.get(), "SWAP");
        ASSERT_TRUE(l) << path;
        // The reader takes the match type from its caller; the file keeps its own.
        l->matchType = fileMatchType(path);
        l->save(path);
        ++written;
    }
    EXPECT_GT(written, 0);
}

}  // namespace
