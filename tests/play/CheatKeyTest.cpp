// The level screen's cheat keys act on the level they are pressed in, never
// on one that opens later.
#include <gtest/gtest.h>

#include "QuestLevelFixture.h"
#include "framework/System.h"
#include "platform/Input.h"

namespace {

class CheatKeyTest : public playtest::QuestLevelFixture {};

// E (win at once) pressed on the map or in the park, which do not read it,
// must not win the level that opens next; pressed in the level it wins it.
TEST_F(CheatKeyTest, ACheatWinPressedBeforeTheLevelOpensIsNotReadByIt) {
    testsupport::Restore<int> keepCheats{cheatsMode, 1};
    const TLevelData* first = catalogue.getQuestLevelData(1, 1);
    ASSERT_TRUE(first);
    TProfile& p = *players.profile;
    // Polled while the screen before was up.
    hb->tapKey('E');
    platform::present();
    platform::present();

    p.nrStageu = 1;
    p.nrLevelu = first->id;
    screen.setLevel(loadLevel(first->url, screen.m3Game.get(), "SWAP"));
    screen.setStartData();
    constexpr int kPressAt = 300;  // five seconds into the level
    int frames = 0, wonAt = -1;
    hb->onPresent = [&](platform::HeadlessBackend& b) {
        ++frames;
        if (wonAt < 0 && p.getProfileLevelData(1, first->id)) wonAt = frames;
        if (frames == kPressAt) b.tapKey('E');
        if (frames > 4 * kPressAt) screen.toExit = 1;
    };
    const std::string result = screen.mainLoop();
    hb->onPresent = nullptr;
    EXPECT_GT(wonAt, kPressAt);
    EXPECT_LT(wonAt, kPressAt + 10);
    EXPECT_EQ(result, "PARK");
}

}  // namespace
