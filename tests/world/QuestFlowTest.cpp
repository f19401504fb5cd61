// Where the quest goes after the park's PLAY: the story of a park stage once,
// the level picker after an unlock, else the next level, the next stage's
// first level, or past the last stage a level short of three stars.
#include <gtest/gtest.h>

#include "player/ProfileFixture.h"
#include "world/Mapa.h"
#include "world/QuestFlow.h"
#include "world/Story.h"

namespace {

class QuestFlow : public profiletest::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        profiles.profile = std::make_shared<TProfile>();
        profiles.profile->name = "Flow";
        profileManager = &profiles;
        savedStory = story;
        story = nullptr;  // no story file is read here
        savedMapa = mapa;
        mapa = &map;
        p().QUEST_newPark();
        p().getProfileStageData_WithCreation(1);
    }
    void TearDown() override {
        story = savedStory;
        mapa = savedMapa;
        ProfileFixture::TearDown();
    }
    TProfile& p() { return *profiles.profile; }
    void win(int stage, int level, int stars) {
        p().getProfileStageData_WithCreation(stage);
        p().getProfileLevelData_WithCreation(stage, level)->stars = stars;
    }

    TProfileManager profiles;
    TMapa map;
    TStory* savedStory = nullptr;
    TMapa* savedMapa = nullptr;
};

TEST_F(QuestFlow, ParkStagesTellTheirStoryOnce) {
    p().nrLevelu = 3;
    win(1, 3, 2);
    for (int id = 6; id <= 16; id++) p().parkItems.remove(getParkObject(id));  // cleared
    EXPECT_EQ(checkWhereToGoFromPark(), "STORY");
    EXPECT_EQ(p().byloStory2, 1);
    EXPECT_EQ(p().nrLevelu, 3);  // no level step
    // Told once: the next PLAY goes on to the next level, saving the player.
    EXPECT_EQ(checkWhereToGoFromPark(), "MAIN-GAME");
    EXPECT_EQ(p().nrLevelu, 4);
    EXPECT_TRUE(std::filesystem::exists(profileFile("Flow")));
}

// The park's PLAY steps over the level just won.
TEST_F(QuestFlow, NextLevelNextStageAndPastTheLastStage) {
    p().nrStageu = 1;
    p().nrLevelu = 9;
    win(1, 9, 3);
    EXPECT_EQ(questPrepareNextLevel(), "MAIN-GAME");
    EXPECT_EQ(p().nrLevelu, 10);
    // Past the stage's ten normal levels: the next stage opens at its first.
    win(1, 10, 3);
    EXPECT_EQ(questPrepareNextLevel(), "MAPA");
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 1);
    EXPECT_TRUE(p().getProfileStageData(2));
    // With the additional levels taken up, the stage goes on into them.
    auto record = p().getProfileStageData(2);
    record->additionalUnlocked = record->additionalStart = 1;
    p().nrLevelu = 10;
    win(2, 10, 3);
    EXPECT_EQ(questPrepareNextLevel(), "MAIN-GAME");
    EXPECT_EQ(p().nrLevelu, 11);
    // Past the last stage: the first won level short of three stars.
    win(1, 1, 3);
    win(1, 2, 1);
    p().nrStageu = 5;
    p().nrLevelu = 10;
    win(5, 10, 3);
    EXPECT_EQ(questPrepareNextLevel(), "MAPA");
    EXPECT_EQ(p().nrStageu, 1);
    EXPECT_EQ(p().nrLevelu, 2);
}

// After a district's last level the quest stands on the next district's
// first level and shows the map; going to the park from there and pressing
// its PLAY plays that first level rather than stepping over it.
TEST_F(QuestFlow, TheParkRoadNeverStepsOverALevelNotWon) {
    p().nrStageu = 1;
    for (int l = 1; l <= 10; ++l) win(1, l, 3);
    p().nrLevelu = 10;
    EXPECT_EQ(questPrepareNextLevel(), "MAPA");
    EXPECT_EQ(checkWhereToGoFromPark(), "MAIN-GAME");
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 1);
    win(2, 1, 1);
    EXPECT_EQ(checkWhereToGoFromPark(), "MAIN-GAME");
    EXPECT_EQ(p().nrLevelu, 2);
}

TEST_F(QuestFlow, AFreshQuestGoesToTheMap) {
    p().nrStageu = 1;
    p().nrLevelu = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(checkWhereToGoFromPark(), "MAPA");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("MAPA"), std::string::npos);
    EXPECT_EQ(p().nrLevelu, 1);
}

}  // namespace
