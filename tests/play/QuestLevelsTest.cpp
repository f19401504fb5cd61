// Every level of the shipped campaign is won on the real level screen by the
// scripted player, in the timed mode, within the level's own time on the
// virtual clock, in the match type its file names. The catalogue drives the
// table: a district per test, its levels in order, as the quest plays them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "QuestLevelFixture.h"

namespace {

class QuestLevels : public playtest::QuestLevelFixture, public testing::WithParamInterface<int> {};

TEST_P(QuestLevels, TheBotWinsEveryLevelOfTheDistrictInItsTime) {
    const int stageId = GetParam();
    TStageData* stage = catalogue.getStageData(stageId);
    ASSERT_TRUE(stage) << "no district " << stageId;
    ASSERT_GE(stage->ile, 5);
    ASSERT_GE(stage->ileAdd - stage->ile, 1);
    // Additional levels come last: the level picker counts on it.
    for (size_t k = 0; k < stage->levels.size(); ++k)
        EXPECT_EQ(stage->levels[k]->additional, k >= static_cast<size_t>(stage->ile) ? 1 : 0) << "entry " << k + 1;
    for (const auto& data : stage->levels) {
        ASSERT_TRUE(data);
        const std::string type = fileMatchType(data->url);
        SCOPED_TRACE(data->url + " " + type);
        ASSERT_TRUE(type == "SWAP" || type == "CHAIN" || type == "GROUP");
        const int winsBefore = wins, lossesBefore = losses;
        const auto started = std::chrono::steady_clock::now();
        const Outcome o = play(stageId, *data, type);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("s%d-l%d %-5s %3d s of play, %3d s left, %3d moves, score %6d (stars at %d %d %d: %d)  %.1f s\n",
                    stageId, data->id, type.c_str(), o.seconds, o.secondsLeft, o.moves, o.score, data->score1,
                    data->score2, data->score3, o.stars, wall);
        EXPECT_EQ(o.result, "PARK");
        EXPECT_EQ(wins, winsBefore + 1);
        EXPECT_EQ(losses, lossesBefore);
        EXPECT_GT(o.secondsLeft, 0);
        // A player who wins gets the first star.
        EXPECT_GE(o.stars, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Districts, QuestLevels, testing::Range(1, 6));

}  // namespace
