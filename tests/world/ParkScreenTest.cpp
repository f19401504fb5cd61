// The park screen over the shipped data: a visit in which MAP does nothing
// before the first purchase, an offer is bought through its buy panel (the
// click on the buy button reaching no offer behind it), and MAP then leaves;
// and, with the dialogs and the tutorial's park tip, the first offer bought as
// a new player does, the bags' dialog clicked through on PLAY once a second,
// and PLAY then leaving for the next level wherever the clicks fall against
// the frames of the dialog's end, the tip's fade and slow frames.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "DataScreenFixture.h"
#include "framework/Ending.h"
#include "framework/Markers.h"
#include "framework/gui/Gui.h"
#include "player/ProfileManager.h"
#include "player/Tutorial.h"
#include "player/profile/Profile.h"
#include "support/DrawState.h"
#include "world/MiniStory.h"
#include "world/Park.h"
#include "world/ParkButton.h"
#include "world/ParkLife.h"
#include "world/ParkObj.h"

namespace {

class ParkScreenTest : public testsupport::DataScreenFixture {
protected:
    void SetUp() override {
        openScreen("data/parkObjects.dat");
        if (!screenOpen()) return;
        bdir = testsupport::kData;
        testsupport::resetDrawState();
        setSaveStep(SaveStep::Profiles, [] {});
        setSaveStep(SaveStep::PlayLog, [] {});
        savedProfiles = profileManager;
        profileManager = &profiles;
        profiles.profile = std::make_shared<TProfile>();
        savedPark = park;
        park = &screen;
        savedLinks = parkLinks;
        parkLinks = TParkLinks();
        screen.setup();
        p().QUEST_newPark();
        p().allCash = 30;
    }
    void TearDown() override {
        if (screenOpen() && hb) {
            profileManager = savedProfiles;
            park = savedPark;
            parkLinks = savedLinks;
            parkObjects.clear();
            // The next test's backend starts its clock at 0: so does the frame timer.
            hb->clockMs = 0;
            deltaUpdate();
        }
        DataScreenFixture::TearDown();
    }
    TProfile& p() { return *profiles.profile; }
    // Runs a visit; `step` sees every presented frame while no input is pending.
    // A visit still running after `limit` frames gives "STUCK".
    std::string run(const std::function<void(int)>& step, int limit = 3000) {
        int frame = 0;
        hb->onPresent = [&](platform::HeadlessBackend& h) {
            if (++frame > limit) throw std::runtime_error("the park did not end");
            if (h.script.empty()) step(frame);
        };
        std::string result;
        try {
            result = screen.mainloop();
        } catch (const std::runtime_error&) {
            result = "STUCK";
        }
        hb->onPresent = nullptr;
        hb->script.clear();
        return result;
    }

    TPark screen;
    TProfileManager profiles;
    TProfileManager* savedProfiles = nullptr;
    TPark* savedPark = nullptr;
    TParkLinks savedLinks;
};

TEST_F(ParkScreenTest, MapWaitsForTheFirstPurchaseThenLeaves) {
    ASSERT_TRUE(screen.Gui);
    auto map = screen.Gui->getItem("MAP");
    ASSERT_FALSE(map->isNull());
    const float mapX = map->dim->x + 20, mapY = map->dim->y + 20;
    int stage = 0;
    int mapTriedAt = 0;
    const std::string result = run([&](int frame) {
        switch (stage) {
        case 0:  // the offers are in place
            if (frame < 180) return;
            EXPECT_EQ(screen.activeButtons.count(), 4);
            hb->click(mapX, mapY);
            mapTriedAt = frame;
            stage = 1;
            return;
        case 1:  // MAP did nothing: the park still runs
            if (frame < mapTriedAt + 60) return;
            EXPECT_EQ(screen.dFade, 0);
            hb->click(screen.activeButtons.first()->x + 20, screen.activeButtons.first()->y + 20);
            stage = 2;
            return;
        case 2:  // the buy panel has opened beside the first offer
            if (frame < mapTriedAt + 100) return;
            EXPECT_EQ(screen.pickedPer, 1);
            EXPECT_EQ(screen.pickedObj->id, 7);
            hb->click(static_cast<float>(screen.panelikX + 110 + 30), static_cast<float>(screen.panelikY + 30));
            stage = 3;
            return;
        case 3:
            EXPECT_EQ(p().isKupioneRaz, 1);
            EXPECT_EQ(p().allCash, 30 - getParkObject(7)->cena);
            EXPECT_EQ(screen.activeButtons.first()->used, 1);
            EXPECT_FALSE(screen.pickedObj && screen.pickedObj->id != 7);  // no offer behind was picked
            hb->click(mapX + 2, mapY);
            stage = 4;
            return;
        default:
            return;
        }
    });
    EXPECT_EQ(stage, 4);
    EXPECT_EQ(result, "MAPA");
    EXPECT_EQ(p().gameType, "PARK");
    // Leaving ended the fade: the bags are gone.
    EXPECT_FALSE(p().parkItems.contains(getParkObject(7)));
    EXPECT_FALSE(screen.pickedObj);
}

// With the dialogs and the tutorial over the park, as the game wires them.
class ParkPlayTest : public ParkScreenTest {
protected:
    void SetUp() override {
        ParkScreenTest::SetUp();
        if (!screenOpen()) return;
        savedMini = miniStory;
        miniStory = &mini;
        savedTutorial = tutorial;
        tutorial = &tut;
        savedNoTutorial = noTutorial;
        noTutorial = 0;
        linkParkLife();
        parkLinks.updateTutorial = [] { _updateTutorial(park); };
        parkLinks.drawTutorial = [] { _drawTutorial(park); };
        parkLinks.killTutorial = [] { if (tutorial) tutorial->Kill(); };
    }
    void TearDown() override {
        if (screenOpen() && hb) {
            miniStory = savedMini;
            tutorial = savedTutorial;
            noTutorial = savedNoTutorial;
            TTutorial::tipsList = platform::TList<TTutorialTip>();
        }
        ParkScreenTest::TearDown();
    }
    // A new player's profile after the first won level: the park tip and
    // every dialog pending, nothing bought yet.
    void freshVisit() {
        screen.setup();
        profiles.profile = std::make_shared<TProfile>();
        p().nrLevelu = 1;
        p().nrStageu = 1;
        p().hero = 1;
        p().QUEST_newPark();
        p().allCash = 62;
        mini.actDialog = nullptr;
        mini.setup();
        mini.dialogs.forEach([&](const TDialogPtr& d) { p().miniStorys.push_back(d); });
        tut.setup();
        tut.actTip = nullptr;
        p().lekcjeTutoriala.clear();
        auto tip = tut.getTipById("PARK");
        ASSERT_TRUE(tip);
        p().lekcjeTutoriala.addLast(tip);
    }

    TMiniStory mini;
    TTutorial tut;
    TMiniStory* savedMini = nullptr;
    TTutorial* savedTutorial = nullptr;
    int savedNoTutorial = 0;
};

TEST_F(ParkPlayTest, PlayLeavesAfterTheBagsDialogWhereverTheClicksFall) {
    ASSERT_TRUE(screen.Gui);
    auto play = screen.Gui->getItem("PLAY");
    ASSERT_FALSE(play->isNull());
    const float playX = play->dim->x + 30, playY = play->dim->y + 20;
    for (int slow : {0, 40}) {
        for (int offset = 0; offset < 1000; offset += 97) {
            SCOPED_TRACE("frames " + std::to_string(slow) + " ms slower, PLAY clicks " + std::to_string(offset) +
                         " ms later");
            freshVisit();
            int stage = 0, plays = 0, k = 0;
            int32_t at = hb->clockMs;
            bool sawDialog = false;
            const std::string result = run(
                [&](int) {
                    hb->clockMs += slow + (k++ % 3) * slow / 2;
                    if (mini.actDialog) sawDialog = true;
                    const int32_t now = hb->clockMs;
                    switch (stage) {
                    case 0:  // the offers are in and the tip is up
                        if (now < at + 3000) return;
                        hb->click(screen.activeButtons.first()->x + 20, screen.activeButtons.first()->y + 20);
                        stage = 1;
                        at = now;
                        return;
                    case 1:
                        if (now < at + 1000) return;
                        hb->click(static_cast<float>(screen.panelikX + 110 + 30),
                                  static_cast<float>(screen.panelikY + 30));
                        stage = 2;
                        at = now;
                        return;
                    default:
                        if (now < at + 2000 + offset) return;
                        hb->click(playX, playY);
                        plays++;
                        at = now - offset - 1000;
                        return;
                    }
                },
                4000);
            EXPECT_TRUE(sawDialog);
            EXPECT_EQ(p().isKupioneRaz, 1);
            EXPECT_EQ(result, "CHECK_WHERE_TO_GO_FROM_PARK") << "after " << plays << " clicks on PLAY";
            if (result != "CHECK_WHERE_TO_GO_FROM_PARK") return;
        }
    }
}

}  // namespace
