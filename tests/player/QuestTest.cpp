// The profile record's lookups and counts, and the quest rules.
#include "ProfileFixture.h"
#include "board/Level.h"
#include "board/M3Game.h"

namespace profiletest {
namespace {

using Quest = ProfileFixture;

// Wins level `level` of stage `stage` with the given stars.
void win(TProfile& p, int stage, int level, int stars, int score = 100) {
    auto l = std::make_shared<TLevel>();
    l->stars = stars;
    l->score = score;
    l->czas = 30;
    p.nrStageu = stage;
    p.nrLevelu = level;
    p.giveActLevelData(l);
}

TEST_F(Quest, PowerUpsFollowThePosition) {
    const struct {
        int stage, level;
        int unlocked[6];
    } cases[] = {
        {1, 6, {1, 0, 0, 0, 0, 0}}, {1, 7, {1, 1, 0, 0, 0, 0}}, {2, 2, {1, 1, 0, 0, 0, 0}},
        {2, 3, {1, 1, 1, 0, 0, 0}}, {3, 5, {1, 1, 1, 0, 0, 0}}, {3, 6, {1, 1, 1, 1, 0, 0}},
        {4, 10, {1, 1, 1, 1, 0, 0}}, {4, 11, {1, 1, 1, 1, 1, 0}}, {5, 4, {1, 1, 1, 1, 1, 0}},
        {5, 5, {1, 1, 1, 1, 1, 1}}, {6, 20, {1, 0, 0, 0, 0, 0}}, {0, 20, {1, 0, 0, 0, 0, 0}},
        {-3, 1, {1, 0, 0, 0, 0, 0}},
    };
    TProfile p;
    for (const auto& c : cases) {
        p.nrStageu = c.stage;
        p.nrLevelu = c.level;
        for (int& u : p.powerUpUnlocked) u = 1;  // every call starts afresh
        EXPECT_EQ(p.checkPowerUps(), 0);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(p.powerUpUnlocked[i], c.unlocked[i]) << c.stage << "/" << c.level << " #" << i;
    }
}

TEST_F(Quest, WonLevelsAreRecordedAndCounted) {
    TProfile p;
    win(p, 2, 1, 2, 900);
    ASSERT_EQ(p.stagesData.count(), 1);
    auto s = p.getProfileStageData(2);
    EXPECT_FLOAT_EQ(s->showPer, 1.0f);
    EXPECT_EQ(s->stars, 2);
    // A second win with fewer stars keeps the stars, takes score and time.
    auto again = std::make_shared<TLevel>();
    again->stars = 1;
    again->score = 50;
    again->czas = 7;
    p.giveActLevelData(again);
    auto l = p.getProfileLevelData(2, 1);
    EXPECT_EQ(l->stars, 2);
    EXPECT_EQ(l->score, 50);
    EXPECT_EQ(l->time, 7);
    EXPECT_EQ(p.QUEST_HowManyStars(2, 1), 2);
    EXPECT_EQ(p.QUEST_HowManyStars(2, 2), -1);
    EXPECT_EQ(p.QUEST_HowManyStars(3, 1), -1);
    win(p, 2, 2, 0);
    EXPECT_EQ(p.QUEST_HowManyStars(2, 2), 0);
    EXPECT_EQ(p.QUEST_PassedLevels(), 2);
    EXPECT_EQ(p.getProfileLevelData(4, 1), nullptr);
    EXPECT_EQ(p.stagesData.count(), 1);  // the plain lookup made nothing

    // 10 normal and 5 additional levels; stars 3, 2, 1.
    TProfile q;
    win(q, 1, 1, 3);
    win(q, 1, 2, 2);
    win(q, 1, 3, 1);
    auto st = q.getProfileStageData(1);
    EXPECT_EQ(st->stars, 6);
    EXPECT_FLOAT_EQ(st->starPer, 0.2f);
    st->additionalUnlocked = 1;
    st->CountData();
    EXPECT_FLOAT_EQ(st->starPer, 6.0f / 45.0f);
}

TEST_F(Quest, StageRecordQueries) {
    TProfileStage s;
    s.id = 1;
    s.stage = catalogue.getStageData(1);
    EXPECT_EQ(s.AllStars(), 1);  // no records
    EXPECT_EQ(s.FindLessStars(0), 0);
    for (int k : {2, 1, 3, 1}) {
        auto l = std::make_shared<TProfileLevel>();
        l->id = s.levels.count() + 1;
        l->stars = k;
        s.levels.addLast(l);
    }
    EXPECT_EQ(s.AllStars(), 0);
    EXPECT_EQ(s.FindLessStars(0), 2);  // the first record holding 1
    EXPECT_EQ(s.GetFirstUnplayed(0), 5);
    EXPECT_EQ(s.GetFirstUnplayed(1), 5);
    EXPECT_EQ(s.AllLevelsDone(), 0);
    while (s.levels.count() < 10) s.levels.addLast(std::make_shared<TProfileLevel>());
    EXPECT_EQ(s.AllLevelsDone(), 1);
    EXPECT_EQ(s.GetFirstUnplayed(0), -1);  // level 11 is an additional one
    s.additionalStart = 1;
    EXPECT_EQ(s.AllLevelsDone(), 0);
    while (s.levels.count() < 15) s.levels.addLast(std::make_shared<TProfileLevel>());
    EXPECT_EQ(s.AllLevelsDone(), 1);
    EXPECT_EQ(s.GetFirstUnplayed(0), 0);  // past the last level
    EXPECT_EQ(s.GetFirstUnplayed(1), 16);

    // A stage the catalogue lacks has no levels, and one without levels a share of 0.
    TProfileStage lost;
    lost.id = 42;
    lost.levels.addLast(std::make_shared<TProfileLevel>());
    lost.levels.at(1)->stars = 3;
    lost.CountData();
    EXPECT_EQ(lost.stars, 3);
    EXPECT_FLOAT_EQ(lost.starPer, 0.0f);
    EXPECT_EQ(lost.AllLevelsDone(), 0);
    EXPECT_EQ(lost.GetFirstUnplayed(0), 0);
    catalogue.stages.push_back(makeStage(6, 0, 0));
    lost.id = 6;
    lost.CountData();
    EXPECT_FLOAT_EQ(lost.starPer, 0.0f);
}

TEST_F(Quest, SmallQueries) {
    TProfile p;
    EXPECT_EQ(p.hero, -1);
    EXPECT_EQ(p.iAmMale(), 1);  // no hero yet counts as the boy
    p.hero = 0;
    EXPECT_EQ(p.iAmMale(), 0);
    p.parkEtap = 3;
    EXPECT_EQ(p.GetHouseImageNumber(), 0);
    p.parkEtap = 4;
    EXPECT_EQ(p.GetHouseImageNumber(), 1);
    for (int level : {9, 10, 11}) {
        p.nrLevelu = level;
        EXPECT_EQ(p.newStage(), level == 10 ? 1 : 0);
    }
    const int lands[][2] = {{-5, 0}, {0, 0}, {1, 0}, {3, 2}, {5, 4}, {6, 4}, {19, 4}};
    for (const auto& c : lands) {
        p.nrStageu = c[0];
        EXPECT_EQ(p.heroLand(), c[1]) << c[0];
    }
    p.lekcjeTutoriala.addLast(TTutorial::getTipById("MATCH"));
    EXPECT_EQ(p.QUEST_ByLTutorial("match"), 0);  // still pending
    EXPECT_EQ(p.QUEST_ByLTutorial("Bonus"), 1);
    EXPECT_EQ(p.QUEST_ByLTutorial("NO-SUCH-TIP"), 1);
    EXPECT_EQ(tut.bylTutorial("MATCH"), 1);  // without an active profile
    p.nrStageu = 2;
    p.nrLevelu = 15;
    EXPECT_EQ(p.QUEST_AbsolutelyLastLevel(), 1);
    p.nrLevelu = 10;
    EXPECT_EQ(p.QUEST_ActLevelIsLastInStage(), 0);
    p.nrStageu = 9;  // a stage the catalogue lacks
    EXPECT_EQ(p.QUEST_AbsolutelyLastLevel(), 0);
}

// Three quarters of a stage's stars unlock its additional levels, exactly
// 0.75 included; just below does not.
TEST_F(Quest, AdditionalLevelsUnlockAtThreeQuarters) {
    catalogue.stages[0] = makeStage(1, 20, 4);  // 60 stars to win
    for (int stars : {45, 44}) {
        SCOPED_TRACE(stars);
        TProfile p;
        for (int k = 1; k <= 15; ++k) win(p, 1, k, 3);
        if (stars == 44) p.getProfileLevelData(1, 15)->stars = 2;
        win(p, 1, 20, 0);
        const bool unlocks = stars == 45;
        EXPECT_EQ(p.getProfileStageData(1)->stars, stars);
        view.showLevels = 7;
        p.goToStageView = 7;
        EXPECT_EQ(p.QUEST_UnlockedAdditional(), unlocks ? 1 : 0);
        EXPECT_EQ(p.getProfileStageData(1)->additionalUnlocked, unlocks ? 1 : 0);
        EXPECT_EQ(view.showLevels, unlocks ? 1 : 0);
        EXPECT_EQ(p.goToStageView, unlocks ? 1 : 0);
        EXPECT_EQ(p.QUEST_UnlockedAdditional(), 0);  // once only; the flags drop again
        EXPECT_EQ(view.showLevels, 0);
        EXPECT_EQ(p.goToStageView, 0);
    }
    // Only the last normal level qualifies; without a record of the stage
    // the answer is 0, with both flags cleared.
    TProfile p;
    for (int k = 1; k <= 20; ++k) win(p, 1, k, 3);
    for (int level : {19, 21}) {
        p.nrLevelu = level;
        p.goToStageView = 1;
        EXPECT_EQ(p.QUEST_UnlockedAdditional(), 0);
        EXPECT_EQ(p.goToStageView, 0);
    }
    p.nrStageu = 4;
    p.nrLevelu = 10;
    view.showLevels = 1;
    EXPECT_EQ(p.QUEST_UnlockedAdditional(), 0);
    EXPECT_EQ(view.showLevels, 0);
}

TEST_F(Quest, CheckUnlockingTakesOneStagePerCall) {
    catalogue.stages[1] = makeStage(2, 4, 2);  // 12 stars to win
    catalogue.stages[2] = makeStage(3, 4, 2);
    TProfile p;
    win(p, 3, 1, 3);
    win(p, 3, 2, 3);
    win(p, 3, 3, 3);  // 9 / 12 = 0.75
    win(p, 2, 1, 3);
    win(p, 2, 2, 3);
    win(p, 2, 3, 2);  // 8 / 12
    p.getProfileStageData(2)->levels.at(3)->stars = 3;  // raised behind the count's back: recounted
    p.nrStageu = 1;
    p.nrLevelu = 4;
    EXPECT_EQ(p.QUEST_CheckUnlockingAnyAdditionals(), 0);
    EXPECT_EQ(p.nrStageu, 3);  // the earlier record in the list
    EXPECT_EQ(p.nrLevelu, 4);
    EXPECT_EQ(p.getProfileStageData(2)->additionalUnlocked, 0);
    EXPECT_EQ(view.showLevels, 1);
    EXPECT_EQ(p.goToStageView, 1);
    EXPECT_EQ(p.QUEST_CheckUnlockingAnyAdditionals(), 0);
    EXPECT_EQ(p.nrStageu, 2);
    EXPECT_EQ(p.getProfileStageData(2)->additionalUnlocked, 1);
}

// A stage is passed while its records number exactly its normal levels.
TEST_F(Quest, PassedStageIsEquality) {
    TProfile p;
    for (int k = 1; k <= 9; ++k) win(p, 1, k, 1);
    EXPECT_EQ(p.QUEST_PassedStage(1), 0);
    win(p, 1, 10, 1);
    EXPECT_EQ(p.QUEST_PassedStage(1), 1);
    EXPECT_EQ(p.QUEST_PassedStage2(1), 1);
    win(p, 1, 11, 1);  // an additional level won
    EXPECT_EQ(p.QUEST_PassedStage(1), 0);
    for (int k = 12; k <= 15; ++k) win(p, 1, k, 1);
    EXPECT_EQ(p.QUEST_PassedStage2(1), 0);
    auto s = p.getProfileStageData(1);
    s->additionalUnlocked = 1;
    EXPECT_EQ(p.QUEST_PassedStage2(1), 0);
    s->additionalStart = 1;
    EXPECT_EQ(p.QUEST_PassedStage2(1), 1);
    EXPECT_EQ(p.QUEST_PassedStage(2), 0);  // no record
    win(p, 8, 1, 1);
    EXPECT_EQ(p.QUEST_PassedStage(8), 0);  // no catalogue stage
}

TEST_F(Quest, ParkRules) {
    TProfile p;
    p.parkEtap = 5;
    p.QUEST_newPark();
    ASSERT_EQ(p.parkItems.count(), 18);
    for (int id = 1; id <= 18; ++id) {
        EXPECT_EQ(p.parkItems.at(id), getParkObject(id));  // the catalogue's own objects
        EXPECT_FLOAT_EQ(getParkObject(id)->alpha, 1.0f);
        EXPECT_FLOAT_EQ(getParkObject(id)->dAlpha, 1.0f);
    }
    EXPECT_EQ(p.parkEtap, 0);
    EXPECT_EQ(p.QUEST_ParkCleared(), 0);
    for (int id : {6, 7, 8, 9, 10, 12, 13, 14, 15}) p.parkItems.remove(getParkObject(id));
    EXPECT_EQ(p.QUEST_ParkCleared(), 0);
    p.parkItems.remove(getParkObject(16));
    EXPECT_EQ(p.QUEST_ParkCleared(), 1);  // 11 may stay
    EXPECT_EQ(p.QUEST_ParkStage1(), 1);

    // One step of upgrade counts: 1 is upgraded by 19, 19 by 21.
    TProfile q;
    q.parkItems.addLast(getParkObject(19));
    EXPECT_EQ(q.QUEST_HaveParkObjectById(1), 1);
    EXPECT_EQ(q.QUEST_HaveParkObject(getParkObject(1)), 1);
    q.parkItems.clear();
    q.parkItems.addLast(getParkObject(21));
    EXPECT_EQ(q.QUEST_HaveParkObjectById(1), 0);
    EXPECT_EQ(q.QUEST_HaveParkObjectById(19), 1);
    EXPECT_EQ(q.QUEST_HaveParkObjectById(99), 0);  // unknown id: the items alone

    for (int id : {19, 22, 24, 25}) q.parkItems.addLast(getParkObject(id));
    EXPECT_EQ(q.QUEST_ParkRebuild(), 1);
    EXPECT_EQ(q.QUEST_ParkStage2(), 1);
    q.parkItems.remove(getParkObject(24));
    EXPECT_EQ(q.QUEST_ParkRebuild(), 0);

    // Done: cleared and all 26 listed objects; 18 and 43 play no part.
    TProfile d;
    for (int id : {17, 26, 22, 19, 20, 23, 27, 24, 25, 21, 32, 29, 28, 31, 30, 42, 41, 33, 44, 37, 38, 34, 36, 39, 40, 35})
        d.parkItems.addLast(getParkObject(id));
    EXPECT_EQ(d.QUEST_ParkDone(), 1);
    EXPECT_EQ(d.QUEST_ParkStage3(), 1);
    d.parkItems.addLast(getParkObject(9));
    EXPECT_EQ(d.QUEST_ParkDone(), 0);
    d.parkItems.remove(getParkObject(9));
    d.parkItems.remove(getParkObject(35));
    EXPECT_EQ(d.QUEST_ParkDone(), 0);

    // A park catalogue without some of 1 to 18 leaves them out.
    parkObjects.remove(getParkObject(5));
    TProfile e;
    e.QUEST_newPark();
    EXPECT_EQ(e.parkItems.count(), 17);
}

TEST_F(Quest, UnlockStage) {
    TProfile p;
    p.QUEST_UnlockStage(6);  // past the catalogue
    EXPECT_EQ(p.stagesData.count(), 0);
    p.QUEST_UnlockStage(3);
    ASSERT_EQ(p.stagesData.count(), 1);
    EXPECT_FLOAT_EQ(p.getProfileStageData(3)->showPer, 0.0f);
    EXPECT_EQ(p.getProfileStageData(3)->stage, catalogue.getStageData(3));
    win(p, 2, 1, 1);
    p.getProfileStageData(2)->showPer = 0.5f;
    p.QUEST_UnlockStage(2);
    EXPECT_FLOAT_EQ(p.getProfileStageData(2)->showPer, 0.5f);
}

TEST_F(Quest, StartNewResetsTheQuest) {
    TProfile p;
    p.name = "Ann";
    p.hero = 1;
    p.gameMode = "RELAXED";
    p.gameType = "PARK";
    p.questLevel = std::make_shared<TLevel>();
    const auto level = p.questLevel;
    p.nrStageu = 4;
    p.nrLevelu = 3;
    p.score = 9000;
    p.allCash = 700;
    p.puzzles = 3;
    p.byloStory3 = 1;
    p.isKupioneRaz = 1;
    p.matchType = "GROUP";
    p.powerUpsUse[2] = 5;
    p.powerUpUnlocked[3] = 1;
    win(p, 3, 2, 3);
    p.awards.push_back(getAwardById(3, 1));
    tut.actTip = TTutorial::getTipById("MATCH");
    auto oldTip = tut.actTip;
    // The new quest reads the tips afresh from the data folder's tutorial
    // file (the fixture points the data folder at the shipped data).
    EXPECT_EQ(p.QUEST_startNew(), 0);
    EXPECT_EQ(p.nrStageu, 1);
    EXPECT_EQ(p.nrLevelu, 0);
    EXPECT_EQ(p.score, 0);
    EXPECT_EQ(p.allCash, 20);
    EXPECT_EQ(p.puzzles, 0);
    EXPECT_EQ(p.byloStory3, 0);
    EXPECT_EQ(p.isKupioneRaz, 0);
    EXPECT_EQ(p.powerUpsUse[2], 0);
    EXPECT_EQ(p.powerUpUnlocked[3], 1);  // untouched
    EXPECT_EQ(p.matchType, "SWAP");
    ASSERT_EQ(p.stagesData.count(), 1);
    EXPECT_EQ(p.stagesData.at(1)->id, 1);
    EXPECT_FLOAT_EQ(p.stagesData.at(1)->showPer, 0.0f);
    EXPECT_EQ(p.parkItems.count(), 18);
    EXPECT_EQ(p.parkEtap, 0);
    EXPECT_TRUE(p.awards.empty());
    EXPECT_EQ(p.lekcjeTutoriala.count(), TTutorial::tipsList.count());
    EXPECT_GT(p.lekcjeTutoriala.count(), 0);
    EXPECT_TRUE(p.lekcjeTutoriala.contains(TTutorial::getTipById("SWAP-INTRO")));
    EXPECT_FALSE(p.lekcjeTutoriala.contains(oldTip));
    EXPECT_EQ(tut.actTip, nullptr);
    EXPECT_EQ(p.miniStorys.size(), 14u);
    EXPECT_EQ(p.name, "Ann");
    EXPECT_EQ(p.hero, 1);
    EXPECT_EQ(p.gameMode, "RELAXED");
    EXPECT_EQ(p.gameType, "PARK");
    EXPECT_EQ(p.questLevel, level);  // level 0 loads nothing
}

TEST_F(Quest, LoadActLevel) {
    TProfile p;
    p.nrStageu = 2;
    p.nrLevelu = 0;
    game.levelTime = 9;
    p.QUEST_loadActLevel();
    EXPECT_FALSE(p.questLevel);
    EXPECT_EQ(game.levelTime, 9);

    // Level 2-3 is a shipped level, read on a board that knows the tile kinds.
    game.m3Game = std::make_shared<TM3Game>();
    game.m3Game->loadTiles(bdir + "data/tiles.dat");
    auto stage2 = std::make_shared<TQuestStageInfo>(*catalogue.stages[1]);
    stage2->levels[2].url = bdir + "data/levels/quest/s2-l3.lvl";
    catalogue.stages[1] = stage2;
    p.nrLevelu = 3;
    p.matchType = "CHAIN";
    p.QUEST_loadActLevel();
    ASSERT_TRUE(p.questLevel);
    EXPECT_EQ(p.questLevel->matchType, "CHAIN");
    EXPECT_EQ(game.level, p.questLevel);
    EXPECT_EQ(game.levelTime, 0);

    // A level whose file is missing gives no board: nothing is bound, and the
    // level before does not stay in its place.
    p.nrLevelu = 4;
    p.QUEST_loadActLevel();
    EXPECT_FALSE(p.questLevel);
    EXPECT_FALSE(game.level);
    p.nrLevelu = 3;
    p.QUEST_loadActLevel();

    // A position the catalogue lacks loads nothing and keeps the level.
    const auto kept = p.questLevel;
    p.nrLevelu = 16;
    p.QUEST_loadActLevel();
    EXPECT_EQ(p.questLevel, kept);
    p.nrStageu = 7;
    p.nrLevelu = 1;
    p.QUEST_loadActLevel();
    EXPECT_EQ(p.questLevel, kept);
}

TEST_F(Quest, NextStageNumber) {
    TProfile p;
    p.nrStageu = 17;
    p.nrLevelu = 2;
    p.ulozone = 1;
    p.questLevel = std::make_shared<TLevel>();
    EXPECT_EQ(p.getNextStage(), "GALERIA");
    EXPECT_EQ(p.nrStageu, 18);
    EXPECT_EQ(p.ulozone, 0);
    EXPECT_TRUE(p.questLevel);  // stage 18 has no level here: nothing loaded
    EXPECT_EQ(p.getNextStage(), "STORY");
    EXPECT_EQ(p.nrStageu, 19);
    EXPECT_FALSE(p.questLevel);
    p.nrStageu = 4;
    EXPECT_EQ(p.getNextStage(), "GALERIA");
    EXPECT_EQ(p.nrStageu, 5);
}

}  // namespace
}  // namespace profiletest
