// A quest level whose file is missing or random bytes never opens: the level
// screen is not entered, the player is told which file is wrong and goes back
// to the map, and the level played before does not open in its place.
#include <gtest/gtest.h>

#include <string>

#include "QuestLevelFixture.h"
#include "play/QuestLevel.h"
#include "player/profile/QuestCatalogue.h"
#include "support/DamagedData.h"
#include "world/LevelCatalogue.h"

namespace {

using testsupport::Damage;

class UnreadableLevelTest : public playtest::QuestLevelFixture {};

TEST_F(UnreadableLevelTest, NeverOpensAndSendsThePlayerBackToTheMapTold) {
    if (IsSkipped()) return;
    TProfile& p = *players.profile;
    for (Damage d : {Damage::Missing, Damage::RandomBytes}) {
        SCOPED_TRACE(testsupport::damageName(d));
        testsupport::TempDir dir("ew-level");
        testsupport::damage(dir.path, "s1-l1.lvl", d);
        catalogue.getQuestLevelData(1, 1)->url = dir.file("s1-l1.lvl");
        TFixedQuestCatalogue quests = questCatalogueOf(catalogue);
        testsupport::Restore<TQuestCatalogue*> keepQuests{questCatalogue, &quests};

        // Level 2 was played last: it is still bound when level 1 is chosen.
        p.nrStageu = 1;
        p.nrLevelu = 2;
        p.QUEST_loadActLevel();
        ASSERT_TRUE(levelIsPlayable(screen.level.get()));
        p.nrLevelu = 1;
        p.QUEST_loadActLevel();
        EXPECT_EQ(p.questLevel, nullptr);

        hb->notices.clear();
        const int frames = hb->framesPresented;
        hb->onPresent = [this](platform::HeadlessBackend&) { screen.toExit = 1; };  // a level screen that runs ends
        EXPECT_EQ(playBoundLevel(), "MAPA");
        EXPECT_EQ(hb->framesPresented, frames);  // the level screen never ran
        hb->onPresent = nullptr;
        ASSERT_EQ(hb->notices.size(), 1u);
        EXPECT_NE(hb->notices[0].find(dir.file("s1-l1.lvl")), std::string::npos) << hb->notices[0];
        EXPECT_NE(hb->notices[0].find(d == Damage::Missing ? "missing" : "damaged"), std::string::npos);
    }
}

}  // namespace

// A level in progress that could not be read back from the player's folder
// does not open either; the catalogue's good file is not blamed for it.
TEST_F(UnreadableLevelTest, AnUnreadableSavedLevelDoesNotBlameTheShippedFile) {
    if (IsSkipped()) return;
    TProfile& p = *players.profile;
    p.nrStageu = 1;
    p.nrLevelu = 1;
    p.questLevel = loadLevel(docs.path.string() + "/questlevel.lvl", screen.m3Game.get(), "SWAP");  // none there
    screen.setLevel(p.questLevel);
    hb->notices.clear();
    hb->onPresent = [this](platform::HeadlessBackend&) { screen.toExit = 1; };
    const int frames = hb->framesPresented;
    EXPECT_EQ(playBoundLevel(), "MAPA");
    EXPECT_EQ(hb->framesPresented, frames);
    hb->onPresent = nullptr;
    ASSERT_EQ(hb->notices.size(), 1u);
    EXPECT_EQ(hb->notices[0].find("s1-l1.lvl"), std::string::npos) << hb->notices[0];
    EXPECT_NE(hb->notices[0].find("This level cannot be played."), std::string::npos);
}
