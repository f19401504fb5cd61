// The scripted player on the real level screen: it wins the quest's first
// level in each match type, dragging, tracing or clicking the board's best
// move, and clicks a tutorial tip away before it plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "QuestLevelFixture.h"
#include "play/Arrow.h"
#include "framework/Degrees.h"
#include "player/Tutorial.h"

namespace {

using playtest::QuestLevelFixture;

class LevelBotTest : public QuestLevelFixture {
protected:
    // A new player's tutorial: on, with every tip still to show, the tips'
    // own pictures loaded; the program-wide tutorial is this one until the
    // guard goes.
    struct NewPlayerTips {
        explicit NewPlayerTips(TProfile& p) {
            tips.setup();
            p.tutorialOn = 1;
            TTutorial::tipsList.forEach([&](const std::shared_ptr<TTutorialTip>& t) { p.lekcjeTutoriala.addLast(t); });
        }
        TTutorial tips;
        testsupport::Restore<TTutorial*> keep{tutorial, &tips};
    };
};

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
    TProfile& p = *players.profile;
    NewPlayerTips newPlayer(p);
    ASSERT_EQ(p.QUEST_ByLTutorial("SWAP-INTRO"), 0);
    const Outcome o = play(1, *catalogue.getQuestLevelData(1, 1), "SWAP");
    EXPECT_EQ(o.result, "PARK");
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(p.QUEST_ByLTutorial("SWAP-INTRO"), 1);  // shown
    EXPECT_GE(o.tipsClicked, 1);
    EXPECT_FALSE(newPlayer.tips.actTip);
}

// The first tip's two arrows lie on the cells of the board's best swap, and
// that swap makes a match by the board's own finder: at both ends of its
// pulse each arrow's point and the middle of its body lie inside its cell. (A
// body over the cell diagonally before it was read as marking that cell.)
TEST_F(LevelBotTest, TheFirstTipsArrowsLieOnTheCellsOfAMatch) {
    TProfile& p = *players.profile;
    NewPlayerTips newPlayer(p);
    const TLevelData* first = catalogue.getQuestLevelData(1, 1);
    ASSERT_TRUE(first);
    p.nrStageu = 1;
    p.nrLevelu = first->id;
    auto lvl = loadLevel(first->url, screen.m3Game.get(), "SWAP");
    screen.setLevel(lvl);
    screen.setStartData();
    ASSERT_TRUE(TArrow::img[0]);
    // How far above the picture's centre the arrow's point and its tail are
    // drawn (the picture points up).
    const platform::Pixmap& pic = TArrow::img[0]->cells.at(0);
    auto opaqueRow = [&](int y) {
        for (int x = 0; x < pic.w; ++x)
            if ((pic.pixel(x, y) & 0xFF) > 128) return true;
        return false;
    };
    int top = 0, bottom = pic.h - 1;
    while (top < pic.h && !opaqueRow(top)) ++top;
    while (bottom > top && !opaqueRow(bottom)) --bottom;
    ASSERT_LT(top, bottom);
    const float pointAbove = TArrow::img[0]->handleY - static_cast<float>(top);
    const float tailAbove = TArrow::img[0]->handleY - static_cast<float>(bottom);

    bool checked = false;
    const int start = hb->framesPresented;
    hb->onPresent = [&](platform::HeadlessBackend& b) {
        if (b.framesPresented - start > 60 * 30) screen.toExit = 1;  // no tip: fails below
        auto tip = tutorial->actTip;
        if (checked || !tip || tip->arrows.count() != 2) return;
        checked = true;
        TM3Game& board = *screen.m3Game;
        auto best = board._noMatchLeft_SWAP();
        ASSERT_TRUE(best->tile1 && best->tile2);
        EXPECT_GE(best->maxMatch, 3);
        board._swapForMoment(best->tile1, best->tile2);
        auto a = board.getMatchedChipsSwap(best->tile1), c = board.getMatchedChipsSwap(best->tile2);
        EXPECT_TRUE((a && a->count() >= 3) || (c && c->count() >= 3));
        board._swapForMoment(best->tile2, best->tile1);
        const float half = board.settings->sizeX / 2;
        int k = 0;
        for (const auto& cell : {best->tile1, best->tile2}) {
            auto arrow = tip->arrows.at(++k);
            for (float s : {0.0f, 1.0f}) {
                // Drawing: the picture scaled 0.7 + 0.3 s along its length,
                // moved 25 s back along its axis, turned by rot.
                auto drawnAt = [&](float above) {
                    const float reach = above * (0.7f + 0.3f * s) - 25 * s;
                    return std::pair{arrow->x + sinD(arrow->rot) * reach, arrow->y - cosD(arrow->rot) * reach};
                };
                const auto [px, py] = drawnAt(pointAbove);
                const auto [mx, my] = drawnAt((pointAbove + tailAbove) / 2);
                for (const auto& [x, y, what] : {std::tuple{px, py, "point"}, std::tuple{mx, my, "middle"}}) {
                    EXPECT_LT(std::abs(x - cell->dim->x), half) << what << ", arrow " << k << " pulse " << s;
                    EXPECT_LT(std::abs(y - cell->dim->y), half) << what << ", arrow " << k << " pulse " << s;
                }
            }
        }
        screen.toExit = 1;
    };
    screen.mainLoop();
    hb->onPresent = nullptr;
    hb->script.clear();
    EXPECT_TRUE(checked);
}

}  // namespace
