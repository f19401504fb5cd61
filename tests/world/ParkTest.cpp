// The park: its object file, the building phases and their skipping, picking
// and buying, the held-object show rule on entry, the walk over the park list
// while objects leave it, the offers' hit box, and the park in the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <regex>
#include <sstream>

#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "player/ProfileManager.h"
#include "player/Tutorial.h"
#include "player/profile/Profile.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "world/LevelManager.h"
#include "world/Park.h"
#include "world/ParkButton.h"
#include "world/ParkObj.h"

namespace {

platform::ImagePtr box(int w, int h) {
    platform::Pixmap px;
    px.w = w;
    px.h = h;
    px.rgba.assign(static_cast<size_t>(w * h * 4), 200);
    return platform::imageFromPixmap(px);
}

bool isRubbish(int id) { return (id >= 6 && id <= 10) || (id >= 12 && id <= 16); }

std::vector<int> heldIds(TProfile& p) {
    std::vector<int> ids;
    for (const auto& o : p.parkItems.toVector()) ids.push_back(o->id);
    return ids;
}

// Objects 1 to 44 with a 90 x 90 button each (6 to 16 but 11 rubbish, 35
// replacing 22 and 37 replacing 24), a profile at a new park and a park
// screen that is never set up.
class ParkFixture : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        hb->clockMs = 100000;
        delta = 1;
        savedMouse = mouse;
        mouse = &m;
        savedPark = park;
        park = &screen;
        savedProfiles = profileManager;
        profileManager = &profiles;
        savedLinks = parkLinks;
        parkLinks = TParkLinks();
        savedTip = tutorial ? tutorial->actTip : nullptr;
        parkObjects.clear();
        for (int id = 1; id <= 44; id++) {
            auto o = std::make_shared<TParkObj>();
            o->id = id;
            o->cena = 10;
            o->toClean = isRubbish(id) ? 1 : 0;
            o->button = box(90, 90);
            o->img.push_back(box(20, 20));
            o->dim.push_back(createSimpleDim(id * 10, id * 5));
            o->position.push_back(id % 3);
            parkObjects.addLast(o);
        }
        getParkObject(35)->removes = 22;
        getParkObject(22)->better = 35;
        getParkObject(37)->removes = 24;
        getParkObject(24)->better = 37;
        screen.buyImg = box(60, 40);
        profiles.profile = std::make_shared<TProfile>();
        p().QUEST_newPark();
        p().allCash = 100;
    }
    void TearDown() override {
        parkObjects.clear();
        mouse = savedMouse;
        park = savedPark;
        profileManager = savedProfiles;
        parkLinks = savedLinks;
        if (tutorial) tutorial->actTip = savedTip;
        hb->script.clear();
    }
    TProfile& p() { return *profiles.profile; }
    // Frames of the park's update steps that need no layout or system step.
    void frames(int n) {
        for (int i = 0; i < n; i++) {
            hb->clockMs += 17;
            screen._updateObjects();
            screen._updatePicked();
            screen._updateActiveButtons();
            m.leftPressed = 0;
        }
    }
    std::shared_ptr<TParkButton> button(int column) { return screen.activeButtons.at(column + 1); }
    void pointAt(float x, float y) {
        m.x = static_cast<int>(x);
        m.y = static_cast<int>(y);
    }
    // Picks the offer in a column and buys it through the buy panel.
    void buy(int column) {
        auto b = button(column);
        ASSERT_TRUE(b);
        pointAt(b->x + 10, b->y + 10);
        m.leftPressed = 1;
        frames(1);
        ASSERT_EQ(screen.pickedButton, b);
        frames(25);  // the panel opens
        pointAt(static_cast<float>(screen.panelikX + 110 + 5), static_cast<float>(screen.panelikY + 10));
        m.leftPressed = 1;
        frames(1);
    }
    // Waits until the phase's buttons are in place.
    void settle() { frames(130); }

    platform::HeadlessBackend* hb = nullptr;
    TMouse m;
    TMouse* savedMouse = nullptr;
    TPark screen;
    TPark* savedPark = nullptr;
    TProfileManager profiles;
    TProfileManager* savedProfiles = nullptr;
    TParkLinks savedLinks;
    std::shared_ptr<TTutorialTip> savedTip;
};

// ------------------------------------------------------------- object file ----

TEST(ParkObjectFile, ReadsObjectsSpritesAndTruncatedNumbers) {
    platform::useHeadlessBackend();
    testsupport::TempDir dir;
    std::ofstream(dir.path / "data.dat")
        << "objects {\n\ti = 3\n"
           "\tobj1 {\n\t\tobjects = 2\n\t\tid = 7.9\n\t\tprice = 12.7\n\t\tremoves = 0\n"
           "\t\tbutton = \"none.png\"\n\t\ttoClean = 1\n\t\tbetter = 0\n"
           "\t\tgfx1 = \"a.png\"\n\t\tdrawXY1 = -3.5, 40.9\n\t\tposition1 = 410.6\n"
           "\t\tgfx2 = \"b.png\"\n\t\tdrawXY2 = 5, 6\n\t\tposition2 = 7\n\t}\n"
           "\tobj2 {\n\t\tobjects = 1\n\t\tid = 35\n\t\tprice = 20\n\t\tremoves = 22\n\t\tbetter = 0\n\t}\n"
           "\tobj3 {\n\t\tid = 35\n\t\tprice = 99\n\t}\n}\n";
    auto f = loadRCMFile((dir.path / "data.dat").string());
    testing::internal::CaptureStdout();
    readParkObjects(*f, dir.path.string() + "/");
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(parkObjects.count(), 3);
    auto o = getParkObject(7);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->cena, 12);
    EXPECT_EQ(o->toClean, 1);
    EXPECT_FALSE(o->button);  // the picture does not exist
    ASSERT_EQ(o->img.size(), 2u);
    EXPECT_EQ(o->dim[0]->x, -3);
    EXPECT_EQ(o->dim[0]->y, 40);
    EXPECT_EQ(o->position, (std::vector<int>{410, 7}));
    // Missing sprites are told, and keep their point and depth.
    EXPECT_NE(out.find("NO FILE: " + dir.path.string() + "/a.png   id = 7"), std::string::npos) << out;
    EXPECT_NE(out.find("b.png   id = 7"), std::string::npos);
    // A twice-given id finds the first in file order; an object without the
    // sprite count has no sprites.
    EXPECT_EQ(getParkObject(35)->cena, 20);
    EXPECT_EQ(getParkObject(35)->removes, 22);
    EXPECT_TRUE(parkObjects.at(3)->img.empty());
    EXPECT_FALSE(getParkObject(99));

    auto none = loadRCMFile((dir.path / "missing.dat").string());
    readParkObjects(*none, dir.path.string() + "/");
    EXPECT_EQ(parkObjects.count(), 0);
    parkObjects.clear();
}

// ------------------------------------------------------------------ phases ----

TEST_F(ParkFixture, EntryBuildsPhaseZeroInTableOrderAndFlightTiming) {
    screen._prepareAvailableButtons();
    ASSERT_EQ(screen.activeButtons.count(), 4);
    const int ids[4] = {7, 6, 8, 12};
    for (int c = 0; c < 4; c++) {
        EXPECT_EQ(button(c)->po->id, ids[c]);
        EXPECT_EQ(button(c)->x, kOfferX[c] + 5);
        EXPECT_EQ(button(c)->y, 1200);
        EXPECT_EQ(button(c)->used, 0);
    }
    // The last column waits 1100 ms, then flies 50 frames to rest at y 675.
    auto last = button(3);
    frames(64);  // 1088 ms
    EXPECT_EQ(last->y, 1200);
    frames(1 + 50 + 2);
    EXPECT_FLOAT_EQ(last->y, 675);
    EXPECT_FLOAT_EQ(last->x, 635);
}

TEST_F(ParkFixture, DonePhasesAreSkippedOnEntryWithoutWalkersOrFinishedPhase) {
    int walkers = 0;
    parkLinks.phaseWalkers = [&](int) { walkers++; };
    // Phases 0 to 2 done (rubbish gone, objects held) and two offers of phase 3.
    for (int id : {7, 6, 8, 12, 9, 10, 14, 13, 16, 15}) p().parkItems.remove(getParkObject(id));
    for (int id : {26, 22, 19, 23}) p().parkItems.addLast(getParkObject(id));
    screen._prepareAvailableButtons();
    EXPECT_EQ(p().parkEtap, 3);
    ASSERT_EQ(screen.activeButtons.count(), 4);
    EXPECT_EQ(button(0)->used, 1);  // 19
    EXPECT_EQ(button(1)->used, 0);  // 20
    EXPECT_EQ(button(2)->used, 1);  // 23
    EXPECT_EQ(button(3)->used, 0);  // 27
    EXPECT_EQ(walkers, 0);
    EXPECT_EQ(screen.justEndedEtap, -1);
}

TEST_F(ParkFixture, UpgradeCountsAsTheOfferAndAllDoneReachesNine) {
    // Holding the upgrade 35 makes the offer of 22 done.
    p().parkItems.clear();
    for (int id = 17; id <= 44; id++)
        if (id != 22 && id != 24) p().parkItems.addLast(getParkObject(id));
    screen._prepareAvailableButtons();
    EXPECT_EQ(p().parkEtap, 8);
    EXPECT_TRUE(screen.activeButtons.empty());
    frames(1);
    EXPECT_EQ(p().parkEtap, 9);
    frames(3);
    EXPECT_EQ(p().parkEtap, 9);
    for (int e = -1; e <= 9; e++) EXPECT_EQ(screen.FinishedEtap(e, 35), 0);
}

TEST_F(ParkFixture, BuyingThroughAPhaseAdvancesAfterTheButtonsFlyOut) {
    int walkersOf = -1;
    parkLinks.phaseWalkers = [&](int e) { walkersOf = e; };
    p().parkEtap = 1;
    screen._prepareAvailableButtons();
    settle();
    for (int c = 0; c < 4; c++) buy(c);
    EXPECT_EQ(walkersOf, 1);
    EXPECT_EQ(screen.justEndedEtap, 1);
    EXPECT_EQ(p().parkEtap, 1);  // unchanged until the buttons have gone
    EXPECT_EQ(screen.FinishedEtap(1, 13), 1);
    EXPECT_EQ(screen.FinishedEtap(0, 6), 0);
    frames(40);  // 680 ms: the first has started to fly out 200 ms after the purchase
    EXPECT_EQ(screen.activeButtons.count(), 4);
    EXPECT_LT(button(0)->p, 1);
    EXPECT_EQ(button(3)->p, 1);  // the last waits for 800 ms
    frames(60);  // each flight takes 50 frames: all four have gone
    EXPECT_EQ(p().parkEtap, 2);
    ASSERT_EQ(screen.activeButtons.count(), 4);
    EXPECT_EQ(button(0)->po->id, 16);
    EXPECT_EQ(p().allCash, 60);
}

TEST_F(ParkFixture, AScriptedPlayerBuysThroughAllNinePhasesSavingAfterEach) {
    p().allCash = 36 * 10;
    screen._prepareAvailableButtons();
    for (int phase = 0; phase < kParkPhases; phase++) {
        ASSERT_EQ(p().parkEtap, phase);
        settle();
        for (int c = 0; c < 4; c++) buy(c);
        EXPECT_EQ(screen.justEndedEtap, phase);
        frames(110);  // the buttons fly out, the next phase is built
        // The park as a saved profile reads it back: replaced objects dropped.
        auto f = createRCMFile();
        p().saveTo(*f);
        auto q = loadProfileFrom(*f, "mem");
        std::vector<int> want;
        for (int id : heldIds(p()))
            if (!(id == 22 && p().parkItems.contains(getParkObject(35))) &&
                !(id == 24 && p().parkItems.contains(getParkObject(37))))
                want.push_back(id);
        EXPECT_EQ(heldIds(*q), want) << "after phase " << phase;
        EXPECT_EQ(q->isKupioneRaz, 1);
        EXPECT_EQ(q->allCash, p().allCash);
    }
    EXPECT_EQ(p().parkEtap, 9);
    EXPECT_EQ(p().allCash, 0);
    EXPECT_TRUE(screen.activeButtons.empty());
    for (int id = 6; id <= 16; id++) EXPECT_EQ(p().QUEST_HaveParkObjectById(id), id == 11 ? 1 : 0) << id;
}

TEST_F(ParkFixture, FinishedPhaseTable) {
    screen.justEndedEtap = 0;
    EXPECT_EQ(screen.FinishedEtap(0, 7), 0);
    for (int id : {6, 8, 12}) EXPECT_EQ(screen.FinishedEtap(0, id), 1) << id;
    screen.justEndedEtap = 6;
    for (int id : {33, 41, 42, 43}) EXPECT_EQ(screen.FinishedEtap(6, id), 1) << id;
    EXPECT_EQ(screen.FinishedEtap(5, 28), 0);
    EXPECT_EQ(screen.FinishedEtap(6, 44), 0);
}

TEST_F(ParkFixture, LeavingAfterAFinishedPhaseMovesOnOnceAndAnOpenPhaseStays) {
    screen._prepareAvailableButtons();
    settle();
    buy(0);
    screen.FinishFlyingButtons();
    EXPECT_EQ(p().parkEtap, 0);
    EXPECT_EQ(screen.activeButtons.count(), 4);
    for (int c = 1; c < 4; c++) buy(c);
    screen.FinishFlyingButtons();
    EXPECT_EQ(p().parkEtap, 1);
    EXPECT_EQ(button(0)->po->id, 9);
}

// ------------------------------------------------------------------ buying ----

TEST_F(ParkFixture, PickRulesCashAndShake) {
    screen._prepareAvailableButtons();
    settle();
    auto b = button(1);  // object 6
    p().allCash = 9;
    screen.PickObj(b->po, b);
    EXPECT_FALSE(screen.pickedObj);
    EXPECT_EQ(b->dTrzas, 1);  // shaking
    EXPECT_EQ(b->eCount, 2);
    p().allCash = 10;  // exactly the price
    screen.PickObj(b->po, b);
    EXPECT_EQ(screen.pickedObj, b->po);
    EXPECT_EQ(screen.panelikX, static_cast<int>(b->x));
    EXPECT_EQ(p().byloShowParkInfo, 0);
    // A second click closes; another offer moves the panel there from nothing.
    screen.PickObj(b->po, b);
    EXPECT_FALSE(screen.pickedObj);
    EXPECT_EQ(screen.pickedButton, b);
    screen.PickObj(button(0)->po, button(0));
    EXPECT_EQ(screen.pickedObj->id, 7);
    EXPECT_EQ(screen.pickedPer, 0);
    EXPECT_EQ(p().byloShowParkInfo, 1);
    // While a tip is shown only the first offer can be picked.
    if (tutorial) {
        tutorial->actTip = std::make_shared<TTutorialTip>();
        screen.pickedObj = nullptr;
        screen.PickObj(button(2)->po, button(2));
        EXPECT_FALSE(screen.pickedObj);
        screen.PickObj(button(0)->po, button(0));
        EXPECT_EQ(screen.pickedObj->id, 7);
    }
}

TEST_F(ParkFixture, ClickOnTheOpeningBuyButtonDoesNotBuy) {
    screen._prepareAvailableButtons();
    settle();
    auto b = button(0);
    pointAt(b->x + 10, b->y + 10);
    m.leftPressed = 1;
    frames(1);
    frames(5);  // still opening
    pointAt(static_cast<float>(screen.panelikX + 60), static_cast<float>(screen.panelikY + 10));
    m.leftPressed = 1;
    frames(1);
    EXPECT_EQ(p().allCash, 100);
    EXPECT_EQ(p().isKupioneRaz, 0);
}

TEST_F(ParkFixture, BuyingRubbishFadesItOutAndRemovesIt) {
    int cleared = 0;
    parkLinks.rubbishRemoved = [&] { cleared++; };
    screen._prepareAvailableButtons();
    settle();
    const int before = p().parkItems.count();
    buy(1);  // object 6
    auto six = getParkObject(6);
    EXPECT_EQ(p().allCash, 90);
    EXPECT_EQ(p().isKupioneRaz, 1);
    EXPECT_EQ(button(1)->used, 1);
    EXPECT_EQ(button(1)->bought, 1);
    EXPECT_EQ(six->dAlpha, 0);
    EXPECT_EQ(p().parkItems.count(), before);  // nothing added
    frames(52);
    EXPECT_FALSE(p().parkItems.contains(six));
    EXPECT_EQ(p().parkItems.count(), before - 1);
    EXPECT_EQ(cleared, 1);
}

TEST_F(ParkFixture, AReplacedObjectStaysListedHiddenAndSavedUntilTheNextLoadDropsIt) {
    int fadedIn = 0, fadedOut = 0;
    parkLinks.fadeInEnded = [&](TParkObj& o) { fadedIn = o.id; };
    parkLinks.fadeOutEnded = [&](TParkObj& o) { fadedOut = o.id; };
    p().parkItems.addLast(getParkObject(22));
    screen.BuyObject(getParkObject(35));
    EXPECT_EQ(getParkObject(22)->dAlpha, 0);
    EXPECT_EQ(getParkObject(35)->alpha, 0);
    EXPECT_EQ(p().parkItems.last(), getParkObject(35));
    frames(52);
    EXPECT_EQ(getParkObject(35)->alpha, 1);
    EXPECT_EQ(getParkObject(22)->alpha, 0);
    EXPECT_EQ(fadedIn, 35);
    EXPECT_EQ(fadedOut, 22);
    // Faded out, it stays in the list, hidden, and is saved with the park;
    // loading the profile drops it, leaving only its replacement.
    frames(10);
    EXPECT_TRUE(p().parkItems.contains(getParkObject(22)));
    auto f = createRCMFile();
    p().saveTo(*f);
    std::vector<int> loaded = heldIds(*loadProfileFrom(*f, "mem"));
    std::vector<int> held = heldIds(p());
    held.erase(std::find(held.begin(), held.end(), 22));
    EXPECT_EQ(loaded, held);
    // Leaving the park before the fade has ended hides it the same way.
    p().parkItems.addLast(getParkObject(24));
    screen.BuyObject(getParkObject(37));
    frames(5);
    screen.FinishBuilding();
    EXPECT_EQ(getParkObject(24)->alpha, 0);
    EXPECT_TRUE(p().parkItems.contains(getParkObject(24)));
    EXPECT_TRUE(p().parkItems.contains(getParkObject(37)));
    screen.BuyObject(nullptr);
}

TEST_F(ParkFixture, DrawItemsAreSortedByDepthStably) {
    p().parkItems.clear();
    for (int id : {20, 19, 21, 23}) p().parkItems.addLast(getParkObject(id));  // depths 2, 1, 0, 2
    getParkObject(23)->img.push_back(box(4, 4));
    getParkObject(23)->dim.push_back(createSimpleDim(0, 0));
    getParkObject(23)->position.push_back(1);
    for (int i = 0; i < 3; i++) {  // the same order frame after frame
        screen._drawObjects();
        std::vector<std::pair<int, int>> order;
        for (const auto& d : screen.drawObjects.toVector()) order.push_back({d->obj->id, d->position});
        EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{21, 0}, {19, 1}, {23, 1}, {20, 2}, {23, 2}}));
    }
    TDrawObj a, b;
    a.position = 3;
    b.position = 10;
    EXPECT_EQ(SortFunction(a, b), -7);
}

TEST_F(ParkFixture, HoveredRubbishPulsesInPlaceAndAnObjectAtZeroDrawsNothing) {
    screen._prepareAvailableButtons();
    settle();
    screen.overPer = 0.25f;
    screen.overButton = button(0);  // rubbish 7
    getParkObject(6)->alpha = 0;
    screen._drawObjects();
    bool sawSix = false;
    for (const auto& d : screen.drawObjects.toVector()) {
        EXPECT_FLOAT_EQ(d->alpha, d->obj->id == 7 ? 0.25f : 1.0f) << d->obj->id;
        sawSix = sawSix || d->obj->id == 6;
    }
    EXPECT_FALSE(sawSix);
}

TEST_F(ParkFixture, HoveredBuildingOfferIsPreviewedOverEverythingUnlessADialogRuns) {
    p().parkEtap = 3;
    screen._prepareAvailableButtons();
    settle();
    auto b = button(0);  // object 19, not held
    ASSERT_EQ(b->po->id, 19);
    screen.overButton = b;
    screen.overPer = 0.4f;
    auto drawnAt = [&](const platform::ImagePtr& img) {
        for (size_t i = 0; i < hb->frameCalls.size(); i++)
            if (hb->frameCalls[i].image == img) return static_cast<int>(i);
        return -1;
    };
    hb->frameCalls.clear();
    screen._drawObjects();
    const int preview = drawnAt(b->po->img[0]);
    ASSERT_GE(preview, 0);
    EXPECT_FLOAT_EQ(hb->frameCalls[static_cast<size_t>(preview)].state.alpha, 0.4f);
    EXPECT_GT(preview, drawnAt(getParkObject(18)->img[0]));  // after the held objects
    for (const auto& d : screen.drawObjects.toVector()) EXPECT_NE(d->obj->id, 19);
    int dialog = 1;
    parkLinks.miniStoryActive = [&] { return dialog; };
    hb->frameCalls.clear();
    screen._drawObjects();
    EXPECT_EQ(drawnAt(b->po->img[0]), -1);
}

TEST_F(ParkFixture, PriceIsRedOnlyAboveTheCashAndUsedOffersShowNoPrice) {
    screen._prepareAvailableButtons();
    settle();
    auto priceColour = [&](int column) {
        hb->frameCalls.clear();
        button(column)->draw();
        for (const auto& c : hb->frameCalls)
            if (c.kind == platform::DrawCall::Text) return std::string(c.text) + ":" + std::to_string(c.state.g);
        return std::string("none");
    };
    p().allCash = 10;
    EXPECT_EQ(priceColour(0), "10:255");
    p().allCash = 9;
    EXPECT_EQ(priceColour(0), "10:0");
    button(1)->used = 1;
    EXPECT_EQ(priceColour(1), "none");
}

// ---------------------------------------------------------- entry and walks ----

TEST_F(ParkFixture, EntryShowsEveryHeldObjectExceptThoseReplaced) {
    // Another profile cleaned 6 and replaced 22 with 35: the shared objects are at 0.
    for (int id : {6, 22}) getParkObject(id)->alpha = getParkObject(id)->dAlpha = 0;
    // This profile still holds 6, and holds 24 with its replacement 37.
    p().parkItems.addLast(getParkObject(22));
    p().parkItems.addLast(getParkObject(24));
    p().parkItems.addLast(getParkObject(37));
    getParkObject(37)->alpha = 0.5f;
    screen._showHeldObjects();
    for (int id : {6, 22, 37, 1}) {
        EXPECT_EQ(getParkObject(id)->alpha, 1) << id;
        EXPECT_EQ(getParkObject(id)->dAlpha, 1) << id;
    }
    EXPECT_EQ(getParkObject(24)->alpha, 0);
    EXPECT_EQ(getParkObject(24)->dAlpha, 0);
    // So the rubbish is not removed without a purchase.
    frames(60);
    EXPECT_TRUE(p().parkItems.contains(getParkObject(6)));
    // A bought object fades in even when another park left it at 0.
    getParkObject(30)->dAlpha = 0;
    screen.BuyObject(getParkObject(30));
    frames(52);
    EXPECT_EQ(getParkObject(30)->alpha, 1);
}

TEST_F(ParkFixture, MissingIdsAreSkipped) {
    for (int id : {3, 7, 9}) parkObjects.remove(getParkObject(id));
    p().QUEST_newPark();
    EXPECT_EQ(p().parkItems.count(), 15);
    // An offer without an object or a picture is left out of its phase.
    getParkObject(8)->button = nullptr;
    screen._prepareAvailableButtons();
    ASSERT_EQ(screen.activeButtons.count(), 2);
    EXPECT_EQ(button(0)->po->id, 6);
    EXPECT_EQ(button(1)->po->id, 12);
    // A saved park with ids the catalogue lacks reads the rest.
    auto f = createRCMFile();
    f->setFloat("profile::park::i", 3);
    f->setFloat("profile::park::item1", 1);
    f->setFloat("profile::park::item2", 7);
    f->setFloat("profile::park::item3", 2);
    TProfile q;
    q._loadPark(*f);
    EXPECT_EQ(heldIds(q), (std::vector<int>{1, 2}));
}

TEST_F(ParkFixture, LeavingEndsFadesAndTheWalkSurvivesRemovals) {
    int cleared = 0, fadeEnds = 0;
    parkLinks.rubbishRemoved = [&] { cleared++; };
    parkLinks.fadeOutEnded = [&](TParkObj&) { fadeEnds++; };
    // Three neighbouring pieces of rubbish on their way out, and a new object.
    for (int id : {8, 9, 10}) getParkObject(id)->dAlpha = 0;
    screen.BuyObject(getParkObject(19));
    screen.FinishBuilding();
    EXPECT_EQ(cleared, 3);
    EXPECT_EQ(fadeEnds, 0);
    for (int id : {8, 9, 10}) EXPECT_FALSE(p().parkItems.contains(getParkObject(id))) << id;
    EXPECT_EQ(getParkObject(19)->alpha, 1);
    EXPECT_EQ(p().parkItems.count(), 16);
    // The same during the per-frame walk: objects after a removed one still move.
    for (int id : {12, 13}) getParkObject(id)->alpha = getParkObject(id)->dAlpha = 0;
    getParkObject(14)->alpha = 0.5f;
    screen._updateObjects();
    EXPECT_FALSE(p().parkItems.contains(getParkObject(12)));
    EXPECT_FALSE(p().parkItems.contains(getParkObject(13)));
    EXPECT_GT(getParkObject(14)->alpha, 0.5f);
}

TEST_F(ParkFixture, OfferHitBoxLiesFivePixelsRightOfThePicture) {
    screen._prepareAvailableButtons();
    settle();
    auto b = button(2);
    ASSERT_FLOAT_EQ(b->x, 530);
    const float drawnLeft = b->x + b->getShakeX();  // 525 at rest
    EXPECT_FLOAT_EQ(drawnLeft, 525);
    struct Case { float x; int over; };
    for (const Case c : {Case{drawnLeft - 3, 0}, Case{drawnLeft + 3, 0}, Case{drawnLeft + 5, 1},
                         Case{drawnLeft + 90 + 3, 1}, Case{drawnLeft + 90 + 6, 0}}) {
        pointAt(c.x, 700);
        EXPECT_EQ(b->update(), c.over) << c.x;
    }
    b->used = 1;
    pointAt(560, 700);
    EXPECT_EQ(b->update(), 0);
}

// -------------------------------------------------------------- the profile ----

TEST_F(ParkFixture, ParkStateRoundTripsThroughTheProfileFile) {
    p().parkItems.remove(getParkObject(6));
    p().parkItems.addLast(getParkObject(22));
    p().parkItems.addLast(getParkObject(35));  // replaces 22: dropped on loading
    p().parkItems.addLast(getParkObject(19));
    p().isKupioneRaz = 1;
    p().allCash = 57;
    p().parkEtap = 4;
    auto f = createRCMFile();
    p().saveTo(*f);
    auto q = loadProfileFrom(*f, "mem");
    std::vector<int> want = heldIds(p());
    want.erase(std::find(want.begin(), want.end(), 22));
    EXPECT_EQ(heldIds(*q), want);
    EXPECT_EQ(q->isKupioneRaz, 1);
    EXPECT_EQ(q->allCash, 57);
    EXPECT_EQ(q->parkEtap, 0);  // derived again on entry
    profiles.profile = q;
    screen._prepareAvailableButtons();
    EXPECT_EQ(p().parkEtap, 0);
    EXPECT_EQ(button(1)->used, 1);  // 6 is gone
}

// ---------------------------------------------------------- the shipped data ----

class ShippedPark : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(testsupport::kData + "data/parkObjects.dat"))
            GTEST_SKIP() << "no data folder at " << testsupport::kData;
        platform::useHeadlessBackend();
        savedRoot = bdir;
        bdir = testsupport::kData;
        auto f = loadRCMFile(bdir + "data/parkObjects.dat");
        testing::internal::CaptureStdout();
        readParkObjects(*f, bdir);
        notices = testing::internal::GetCapturedStdout();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        parkObjects.clear();
        bdir = savedRoot;
    }
    std::string savedRoot;
    std::string notices;
};

TEST_F(ShippedPark, EveryObjectTheGameNamesExistsWithItsPictures) {
    EXPECT_EQ(notices, "");  // every sprite loads
    for (int id = 1; id <= 18; id++) EXPECT_TRUE(getParkObject(id)) << id;
    for (const auto& row : kPhaseOffers)
        for (int id : row) {
            auto o = getParkObject(id);
            ASSERT_TRUE(o) << id;
            EXPECT_TRUE(o->button) << id;
            EXPECT_FALSE(o->img.empty()) << id;
            EXPECT_GT(o->cena, 0) << id;
        }
    for (int id = 1; id <= 44; id++)
        if (auto o = getParkObject(id)) {
            EXPECT_EQ(o->toClean, isRubbish(id) ? 1 : 0) << id;
        }
    // Replacements form no cycle.
    for (const auto& o : parkObjects.toVector()) {
        int id = o->id, steps = 0;
        while (id && steps < 50) {
            auto x = getParkObject(id);
            id = x ? x->removes : 0;
            steps++;
        }
        EXPECT_LT(steps, 50) << o->id;
    }
}

// The least cash a won level brings: a win needs every tile broken down to
// the plain kind, and each break of a tile pays one coin.
int leastCashOf(const std::string& url) {
    auto f = loadRCMFile(url);
    int cash = 0;
    for (int r = 0; r < 64; r++) {
        std::istringstream row(f->getString("level::tiles::row" + std::to_string(r)));
        int kind = 0;
        while (row >> kind)
            if (kind == 2 || kind == 3) cash += kind - 1;
    }
    return cash;
}

TEST_F(ShippedPark, EveryPhaseIsAffordableFromTheLevelsBeforeIt) {
    TLevelManager manager;
    manager.setup();
    std::vector<int> levelCash;  // normal levels in campaign order
    for (const auto& s : manager.stages)
        for (const auto& l : s->levels)
            if (!l->additional) levelCash.push_back(leastCashOf(l->url));
    ASSERT_GE(levelCash.size(), 9u);
    for (int c : levelCash) EXPECT_GT(c, 0);
    // The nine phases spread over the campaign: phase 0 after the first win,
    // phase 8 after the last normal level. A player who bought everything of
    // the phases before can still buy the phase's cheapest offer.
    const int n = static_cast<int>(levelCash.size());
    int spent = 0;
    for (int e = 0; e < kParkPhases; e++) {
        const int levels = e * (n - 1) / (kParkPhases - 1) + 1;
        const int cash = 20 + std::accumulate(levelCash.begin(), levelCash.begin() + levels, 0);
        int cheapest = 1 << 30, all = 0;
        for (int id : kPhaseOffers[e]) {
            cheapest = std::min(cheapest, getParkObject(id)->cena);
            all += getParkObject(id)->cena;
        }
        EXPECT_LE(spent + cheapest, cash) << "phase " << e << " after " << levels << " levels";
        spent += all;
    }
    // The first offer, the only one a tip lets the player pick, is affordable
    // from the start cash and the first level.
    EXPECT_LE(getParkObject(kPhaseOffers[0][0])->cena, 20 + levelCash[0]);
}

}  // namespace
