// What the profile keeps of a won level is what the win screen shows. The
// level is first recorded the moment it is won; the coins still on the board
// are then paid out and the bonus chips left fire one by one, and their points
// can lift the score past the next star. The win screen opens after that, on
// the real level screen with a shipped level in the timed mode.
#include <gtest/gtest.h>

#include "QuestLevelFixture.h"
#include "board/Chip.h"
#include "board/ChipData.h"
#include "board/Tile.h"
#include "player/profile/ProfileStage.h"

namespace {

class WonLevelRecord : public playtest::QuestLevelFixture {
protected:
    // The board at the first frame of play becomes a won one: every tile
    // broken, the score standing exactly on the third star's threshold with
    // two stars, and two bonus chips side by side: a suction chip, which
    // fires first and takes the bomb beside it, whose points are the first
    // past the threshold. The board's next look at rest wins the level.
    void stageWin(TLevel& lvl, const TLevelData& data) {
        TM3Game& board = *screen.m3Game;
        auto plain = [](const std::shared_ptr<TTile>& cell) {
            return cell && cell->chip && cell->chip->cd && cell->chip->cd->id < 100 && !cell->chip->isCoin() &&
                   !cell->chip->cd->puzzleChip && cell->chain == 0 && cell->chest == 0;
        };
        std::shared_ptr<TTile> suction, bomb;
        for (int r = lvl.rows - 1; r >= 0; --r)
            for (int c = 0; c < lvl.cols; ++c) {
                auto cell = lvl.getTile(r, c);
                if (!cell) continue;
                if (cell->kindId() > 1) cell->setTileData(board.getTileData(1));
                if (!suction && plain(cell) && plain(lvl.getTile(r, c + 1))) {
                    suction = cell;
                    bomb = lvl.getTile(r, c + 1);
                }
            }
        ASSERT_TRUE(suction);
        suction->chip->cd = board.getBonusChipData(101);
        bomb->chip->cd = board.getBonusChipData(104);
        ASSERT_TRUE(suction->chip->cd && bomb->chip->cd);
        lvl.score = data.score3;
        lvl.stars = 2;
        screen.checked = 0;  // as after a move: the board at rest is examined
    }

    struct Shown {
        int score = -1, stars = -1;
    };

    // The level won from its first frame of play; what the win screen read
    // when it opened.
    Shown win(int stageId, const TLevelData& data) {
        TProfile& p = *players.profile;
        p.nrStageu = stageId;
        p.nrLevelu = data.id;
        p.matchType = fileMatchType(data.url);
        auto lvl = loadLevel(data.url, screen.m3Game.get(), p.matchType);
        screen.setLevel(lvl);
        screen.resetPowerUps();
        screen.levelTime = 0;
        screen.setStartData();
        Shown shown;
        levelScreenLinks.winScreen = [&] {
            ++wins;
            shown = {screen.level->score, screen.level->stars};
        };
        bool staged = false;
        const int first = hb->framesPresented;
        hb->onPresent = [&](platform::HeadlessBackend& b) {
            if (!staged && screen.state == "NORMAL") {
                staged = true;
                stageWin(*lvl, data);
            }
            if (b.framesPresented - first > 60 * 120) screen.toExit = 1;
        };
        screen.mainLoop();
        hb->onPresent = nullptr;
        return shown;
    }
};

TEST_F(WonLevelRecord, TheRecordTakesTheScoreAndStarsOfTheWinScreen) {
    const TLevelData* data = catalogue.getQuestLevelData(1, 2);
    ASSERT_TRUE(data);
    struct Case {
        const char* what;
        int starsBefore;  // the record of an earlier win, -1 for none
        int starsKept;
    };
    const Case cases[] = {
        {"first win", -1, 3},
        {"a replay after a three-star win", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        players.profile->stagesData.clear();
        if (c.starsBefore >= 0) {
            auto earlier = players.profile->getProfileLevelData_WithCreation(1, data->id);
            earlier->stars = c.starsBefore;
            earlier->score = 1;
        }
        const int winsBefore = wins;
        const Shown shown = win(1, *data);
        ASSERT_EQ(wins, winsBefore + 1);
        // The bonus chips' points after the win earned the third star.
        ASSERT_GT(shown.score, data->score3);
        ASSERT_EQ(shown.stars, 3);
        const auto record = players.profile->getProfileLevelData(1, data->id);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->score, shown.score);
        EXPECT_EQ(record->stars, c.starsKept);
        EXPECT_EQ(record->time, screen.level->czas);
        // The district's count, which the map shows and which opens its
        // additional levels, counts the stars the player was shown.
        const auto stage = players.profile->getProfileStageData(1);
        ASSERT_TRUE(stage);
        EXPECT_EQ(stage->stars, c.starsKept);
    }
}

}  // namespace
