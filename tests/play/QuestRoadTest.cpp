// The quest's road from a district's last level on, played as a player plays
// it: the scripted player wins the levels on the real level screen, the
// park's PLAY and the map's Play choose what comes next.
#include <gtest/gtest.h>

#include <string>

#include "QuestLevelFixture.h"
#include "player/profile/QuestCatalogue.h"
#include "world/LevelCatalogue.h"
#include "world/Mapa.h"
#include "world/ParkObj.h"
#include "world/QuestFlow.h"
#include "world/Story.h"

namespace {

class QuestRoadTest : public playtest::QuestLevelFixture {
protected:
    void SetUp() override {
        QuestLevelFixture::SetUp();
        if (IsSkipped()) return;
        quests = questCatalogueOf(catalogue);
    }

    TProfile& p() { return *players.profile; }
    // The level the quest stands on, played to its end by the scripted player.
    Outcome playCurrent() {
        const TLevelData* data = catalogue.getQuestLevelData(p().nrStageu, p().nrLevelu);
        if (!data) {
            ADD_FAILURE() << "no level " << p().nrStageu << "-" << p().nrLevelu;
            return {};
        }
        return play(p().nrStageu, *data, fileMatchType(data->url));
    }
    bool won(int stage, int level) { return p().getProfileLevelData(stage, level) != nullptr; }

    TFixedQuestCatalogue quests;
    testsupport::Restore<TQuestCatalogue*> keepQuests{questCatalogue, &quests};
    TMapa map;
    testsupport::Restore<TMapa*> keepMap{mapa, &map};
    testsupport::Restore<TStory*> keepStory{story, nullptr};  // no park stage is reached here
};

// After the old town's last level the quest stands on the castle's first and
// shows the map. Going to the park from there and pressing its PLAY once
// stepped over that level, so the map's Play, which counts the won levels,
// sent the player back to a won one for good.
TEST_F(QuestRoadTest, AfterADistrictsLastLevelNeitherTheParkNorTheMapPlaysAWonLevel) {
    p().QUEST_startNew();
    p().lekcjeTutoriala.clear();
    // The park still lies under its rubbish, so no park story comes between.
    for (int id = 6; id <= 16; ++id) {
        auto rubbish = std::make_shared<TParkObj>();
        rubbish->id = id;
        rubbish->toClean = 1;
        p().parkItems.addLast(rubbish);
    }
    const TStageData* town = catalogue.getStageData(1);
    ASSERT_TRUE(town);
    // The town won up to its last level, one star each: its additional levels
    // stay locked, so the park goes on to the next level.
    for (int l = 1; l < town->ile; ++l) p().getProfileLevelData_WithCreation(1, l)->stars = 1;
    p().nrStageu = 1;
    p().nrLevelu = town->ile;

    ASSERT_EQ(playCurrent().result, "PARK");
    ASSERT_TRUE(won(1, town->ile));
    // The park's PLAY: the castle opens on the map at its first level.
    EXPECT_EQ(checkWhereToGoFromPark(), "MAPA");
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 1);
    // The map's park button, then the park's PLAY again: that first level.
    map.goPark();
    EXPECT_EQ(map.wynik, "PARK");
    EXPECT_EQ(checkWhereToGoFromPark(), "MAIN-GAME");
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 1);

    // Whatever opened is played and won; the map's Play then opens a level
    // not yet won, the one after it.
    ASSERT_EQ(playCurrent().result, "PARK");
    ASSERT_TRUE(won(2, 1));
    map.goPlay();
    EXPECT_EQ(map.wynik, "MAIN-GAME");
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 2);
    EXPECT_FALSE(won(p().nrStageu, p().nrLevelu));
    ASSERT_TRUE(p().questLevel);
    EXPECT_EQ(screen.level, p().questLevel);  // loaded into the level screen
}

}  // namespace
