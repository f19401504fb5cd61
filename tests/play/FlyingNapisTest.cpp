// Flying captions: the wait before their start, the three phases in either
// direction, the removal at the end of the fly-out, and the opening pair.
#include <gtest/gtest.h>

#include "LevelPlayFixture.h"
#include "framework/Options.h"
#include "platform/Input.h"
#include "play/FlyingNapis.h"
#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "support/Restore.h"

namespace {

class FlyingCaptions : public boardtest::LevelPlayFixture {
protected:
    // Each test starts with an empty caption list and the clock at 50000, so a caption's delay
    // lands at an absolute start time such as 51000.
    void SetUp() override {
        BoardPlayFixture::SetUp();
        flyingNapisy = std::make_shared<TFlyingNapisList>();
        hb->clockMs = 50000;
    }
    // The list is replaced before the board is torn down, so no caption lives on into the next
    // test.
    void TearDown() override {
        flyingNapisy = std::make_shared<TFlyingNapisList>();
        BoardPlayFixture::TearDown();
    }
};

TEST_F(FlyingCaptions, WaitsForItsStartNeitherMovingNorShowing) {
    // A delay of 1000 puts the start at 51000. At 50999 the caption neither moves nor draws, and
    // at 51000 it does both.
    auto n = createFlyingNapis("Go", 1, -300, 280, 312, createRGB(0, 255, 255), 1, 1000);
    hb->clockMs = 50999;
    _updateFlyingNapisy();
    hb->frameCalls.clear();
    _drawFlyingNapisy();
    EXPECT_EQ(n->x, -300);
    EXPECT_TRUE(hb->frameCalls.empty());
    hb->clockMs = 51000;
    _updateFlyingNapisy();
    EXPECT_GT(n->x, -300);
    _drawFlyingNapisy();
    EXPECT_EQ(hb->frameCalls.size(), 6u) << "shadow, four outline copies, face";
}

TEST_F(FlyingCaptions, LeftwardCaptionRunsItsThreePhasesAndLeaves) {
    auto n = createFlyingNapis("Level 3", 0, 1300, 460, 612, createRGB(0, 255, 255), -1, 0);
    int frames = 0;
    // A leftward caption goes 1300 to 612 in 20 BEGIN updates, then slowly toward 412, then flies
    // out toward -188. Each phase leaves dx holding the next target.
    while (n->state == "BEGIN" && frames < 1000) {
        _updateFlyingNapisy();
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_FLOAT_EQ(n->x, 612);
    EXPECT_FLOAT_EQ(n->dx, 412);
    while (n->state == "SLOW-MODE" && frames < 1000) {
        _updateFlyingNapisy();
        ++frames;
    }
    EXPECT_NEAR(n->x, 412, 0.01);
    EXPECT_FLOAT_EQ(n->dx, -188);
    // The caption is dropped from the list in the same update that its fly-out alpha reaches 0, so
    // the loop stops on that frame.
    while (flyingNapisy->count() == 1 && frames < 1000) {
        _updateFlyingNapisy();
        ++frames;
    }
    EXPECT_EQ(n->state, "FLY-OUT");
    EXPECT_EQ(n->per, 1) << "its alpha reached 0 in the frame it left";
    EXPECT_NEAR(n->x, -188, 0.01);
    EXPECT_NEAR(frames, 140, 2);
}

TEST_F(FlyingCaptions, OpeningPairNamesTheTypeAndTheLevel) {
    TProfileManager players;
    // Restore swaps the global profile manager for the local one and puts the old one back when
    // the test ends.
    testsupport::Restore<TProfileManager*> keepPlayers(profileManager, &players);
    players.profile = std::make_shared<TProfile>();
    players.profile->matchType = "CHAIN";
    players.profile->nrLevelu = 12;
    screen.txtMatch[1] = "Chain";
    screen.txtLevel = "Level ";
    // This caption exists before _prepareNapisy, and only two captions are left afterward, so the
    // stale one must be cleared.
    createFlyingNapis("stale", 0, 0, 0, 0, nullptr, 1, 0);
    screen._prepareNapisy();
    auto caps = flyingNapisy->toVector();
    ASSERT_EQ(caps.size(), 2u);
    EXPECT_EQ(caps[0]->txt, "Chain");
    EXPECT_EQ(caps[0]->myFont, TFlyingNapis::font[1]);
    EXPECT_EQ(caps[0]->sx, -300);
    EXPECT_EQ(caps[0]->y, 280);
    EXPECT_EQ(caps[1]->txt, "Level 12");
    EXPECT_EQ(caps[1]->moveSide, -1);
    // The second caption starts 1000 ms after the clock, and the level sign's time is set to the
    // same moment.
    EXPECT_EQ(caps[1]->startTime, 51000);
    EXPECT_EQ(screen.znakTime, 51000);
}

// Opening the level's menu while the title flies in: behind the window the
// title is gone, not standing still beside it.
TEST_F(FlyingCaptions, MenuEndsTheGreeting) {
    TOptions window;
    // The global options point at a local window, so its alpha can be watched from the present
    // callback.
    testsupport::Restore<TOptions*> keepOptions(options, &window);
    createFlyingNapis("Level 3", 0, 1300, 460, 612, createRGB(0, 255, 255), -1, 0);
    for (int k = 0; k < 5; ++k) _updateFlyingNapisy();
    int shownFrames = 0, titleFrames = 0;
    // Called at each presented frame while goMENU runs its own loop. Only frames where the window
    // is fully shown and steady are counted. After the third such frame, Escape is tapped so
    // goMENU returns.
    hb->onPresent = [&](platform::HeadlessBackend& h) {
        if (window.alpha != 1 || window.dAlpha != 1) return;
        ++shownFrames;
        for (const auto& call : h.lastFrameCalls)
            if (call.kind == platform::DrawCall::Text && call.text == "Level 3") {
                ++titleFrames;
                break;
            }
        if (shownFrames == 3) h.tapKey(platform::KEY_ESCAPE);
    };
    screen.goMENU();
    hb->onPresent = nullptr;
    EXPECT_GE(shownFrames, 3);
    // None of the counted frames drew "Level 3", so the title was not left on screen behind the
    // menu.
    EXPECT_EQ(titleFrames, 0);
}

}  // namespace
