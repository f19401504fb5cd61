// The park screen over the shipped data: a visit in which MAP does nothing
// before the first purchase, an offer is bought through its buy panel (the
// click on the buy button reaching no offer behind it), and MAP then leaves.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "DataScreenFixture.h"
#include "framework/Startup.h"
#include "framework/gui/Gui.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "support/DrawState.h"
#include "world/Park.h"
#include "world/ParkButton.h"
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
        }
        DataScreenFixture::TearDown();
    }
    TProfile& p() { return *profiles.profile; }
    // Runs a visit; `step` sees every presented frame while no input is pending.
    std::string run(const std::function<void(int)>& step) {
        int frame = 0;
        hb->onPresent = [&](platform::HeadlessBackend& h) {
            if (++frame > 3000) throw std::runtime_error("the park did not end");
            if (h.script.empty()) step(frame);
        };
        const std::string result = screen.mainloop();
        hb->onPresent = nullptr;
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

}  // namespace
