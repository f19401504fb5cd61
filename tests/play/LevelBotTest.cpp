// The scripted player on the real level screen: it wins the quest's first
// level in each match type, dragging, tracing or clicking the board's best
// move, and clicks a tutorial tip away before it plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "QuestLevelFixture.h"
#include "player/Tutorial.h"

namespace {

using playtest::QuestLevelFixture;

class LevelBotTest : public QuestLevelFixture {};

TEST_F(LevelBotTest, WinsTheFirstLevelInEachMatchType) {
    const TLevelData* first = catalogue.getQuestLevelData(1, 1);
    ASSERT_TRUE(first);
    for (const std::string type : {"SWAP", "CHAIN", "GROUP"}) {
        SCOPED_TRACE(type);
        const int before = wins;
        const Outcome o = play(1, *first, type);
        EXPECT_EQ(o.result, "PARK");
        EXPECT_EQ(wins, before + 1);
        EXPECT_EQ(losses, 0);
        EXPECT_GT(o.secondsLeft, 0);
        EXPECT_GT(o.moves, 3);
        EXPECT_GT(o.score, 0);
    }
}

// The paced player waits, with the board at rest, a move's thinking and hand
// time before each move's input starts, and still wins.
TEST_F(LevelBotTest, PacedPlayerLetsTheBoardRestForEachMovesTime) {
    const TLevelData* first = catalogue.getQuestLevelData(1, 1);
    ASSERT_TRUE(first);
    for (const std::string type : {"SWAP", "CHAIN", "GROUP"}) {
        SCOPED_TRACE(type);
        int movingAt = hb->clockMs, movesSeen = 0, shortest = 1 << 30, restedTotal = 0;
        const Outcome o = play(1, *first, type, 0, true, [&](const testsupport::LevelBot& bot, bool queued) {
            if (queued && bot.moves > movesSeen) {
                // At rest since the last frame the board moved or input ran.
                const int rested = hb->clockMs - movingAt;
                shortest = std::min(shortest, rested - testsupport::LevelBot::thinkMs(bot.last.matchType, bot.last.chips));
                restedTotal += rested;
                movesSeen = bot.moves;
            }
            if (queued || !screen.boardAtRest() || !hb->script.empty()) movingAt = hb->clockMs;
        });
        EXPECT_EQ(o.result, "PARK");
        EXPECT_GT(o.moves, 3);
        EXPECT_GE(shortest, 0);
        const int least = type == "SWAP" ? 2500 : type == "GROUP" ? 1500 : 1000 + 3 * 300;
        EXPECT_GE(restedTotal, o.moves * least);
        EXPECT_GE(o.seconds * 1000, restedTotal);
    }
}

TEST_F(LevelBotTest, ClicksTheTipAwayAndPlaysOn) {
    TTutorial tips;
    testsupport::Restore<TTutorial*> keepTips{tutorial, &tips};
    tips.setup();
    TProfile& p = *players.profile;
    p.tutorialOn = 1;
    TTutorial::tipsList.forEach([&](const std::shared_ptr<TTutorialTip>& t) { p.lekcjeTutoriala.addLast(t); });
    ASSERT_EQ(p.QUEST_ByLTutorial("SWAP-INTRO"), 0);
    const Outcome o = play(1, *catalogue.getQuestLevelData(1, 1), "SWAP");
    EXPECT_EQ(o.result, "PARK");
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(p.QUEST_ByLTutorial("SWAP-INTRO"), 1);  // shown
    EXPECT_GE(o.tipsClicked, 1);
    EXPECT_FALSE(tips.actTip);
}

}  // namespace
