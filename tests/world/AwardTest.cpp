// The awards: the catalogue read from its file and two text tables, the
// eighteen rules with their inclusive thresholds, an award never given twice,
// the order in which the win screen's OK runs its rules, the pop-up that waits
// for a click, and the awards screen that shows owned awards bright.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/DeltaTime.h"
#include "framework/data/RCMFile.h"
#include "framework/data/TxtFile.h"
#include "player/ProfileManager.h"
#include "player/levelend/WinScreen.h"
#include "player/profile/Profile.h"
#include "support/DrawState.h"
#include "support/Restore.h"
#include "support/ScreenFixture.h"
#include "world/Award.h"
#include "world/AwardRules.h"
#include "world/AwardsScreen.h"
#include "world/GiveAward.h"
#include "world/Park.h"
#include "world/ParkObj.h"
#include "framework/Wiring.h"

namespace {

// An award file of `ids` with title line 2k-1 and description line 2k.
std::unique_ptr<TRCMFile> awardFile(const std::vector<int>& ids) {
    auto f = createRCMFile();
    f->setFloat("awards::i", static_cast<float>(ids.size()));
    for (size_t k = 1; k <= ids.size(); ++k) {
        const std::string key = "awards::award" + std::to_string(k) + "::";
        f->setFloat(key + "id", static_cast<float>(ids[k - 1]));
        f->setFloat(key + "name", static_cast<float>(2 * k - 1));
        f->setFloat(key + "descr", static_cast<float>(2 * k));
    }
    return f;
}

// Tables whose line L reads "<who> L".
std::unique_ptr<TTxtFile> table(const std::string& who, int lines) {
    std::string text;
    for (int l = 1; l <= lines; ++l) text += who + " " + std::to_string(l) + "\n";
    return txtFileFromText(text);
}

std::vector<int> ids(platform::TList<TAward>& list) {
    std::vector<int> out;
    list.forEach([&](const TAwardPtr& a) {
        out.push_back(a->id);
        return true;
    });
    return out;
}

// A player whose progress the test sets directly; it notes which stages the
// rules ask about, in order.
class ScriptedPlayer : public TProfile {
public:
    int passedLevels = 0;
    std::vector<int> passedStages;
    std::vector<int> asked;
    int cleared = 0, rebuilt = 0, done = 0;
    int QUEST_PassedLevels() override { return passedLevels; }
    int QUEST_PassedStage(int id) override {
        asked.push_back(id);
        for (int s : passedStages)
            if (s == id) return 1;
        return 0;
    }
    int QUEST_ParkCleared() override { return cleared; }
    int QUEST_ParkRebuild() override { return rebuilt; }
    int QUEST_ParkDone() override { return done; }
};

// The pop-up without its loop: it records the award as the real one does and
// notes the award and the screen behind it.
class RecordingPopUp : public TGiveAward {
public:
    std::vector<int> shown;
    std::vector<TEkran*> behind;
    std::vector<std::string> titles;
    int mainLoop(const std::shared_ptr<TAward>& a, TEkran* caller) override {
        prepare(a, caller);
        shown.push_back(a->id);
        behind.push_back(caller);
        titles.push_back(a->title);
        return 0;
    }
};

TEST(AwardCatalogue, BothWordingsInFileOrderWithTheirLines) {
    auto f = awardFile({3, 1, 2});
    auto male = table("boy", 6);
    auto female = table("girl", 6);
    setupAwardsFrom(*f, male.get(), female.get());
    EXPECT_EQ(ids(awardsMale), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ids(awardsFemale), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(getAwardById(1, 1)->title, "boy 3");
    EXPECT_EQ(getAwardById(1, 1)->descr, "boy 4");
    EXPECT_EQ(getAwardById(1, 0)->title, "girl 3");
    EXPECT_EQ(getAwardById(2, 0)->descr, "girl 6");
    EXPECT_NE(getAwardById(1, 0), getAwardById(1, 1));
    EXPECT_EQ(getAwardById(4, 1), nullptr);

    // A second reading replaces the lists.
    auto g = awardFile({5});
    setupAwardsFrom(*g, male.get(), female.get());
    EXPECT_EQ(ids(awardsMale), (std::vector<int>{5}));
    awardsMale.clear();
    awardsFemale.clear();
}

TEST(AwardCatalogue, DuplicateIdKeepsTheFirstRecordOnly) {
    auto f = awardFile({7, 8, 7});
    auto male = table("boy", 6);
    auto female = table("girl", 6);
    setupAwardsFrom(*f, male.get(), female.get());
    // Listed once, so the awards screen does not show one award twice.
    EXPECT_EQ(ids(awardsMale), (std::vector<int>{7, 8}));
    EXPECT_EQ(ids(awardsFemale), (std::vector<int>{7, 8}));
    EXPECT_EQ(getAwardById(7, 1)->title, "boy 1");
    awardsMale.clear();
    awardsFemale.clear();
}

TEST(AwardCatalogue, EmptyCountMissingEntriesAndShortTables) {
    auto male = table("boy", 2);
    auto female = table("girl", 2);
    auto none = createRCMFile();
    setupAwardsFrom(*none, male.get(), female.get());
    EXPECT_TRUE(ids(awardsMale).empty());
    auto negative = createRCMFile();
    negative->setFloat("awards::i", -3);
    setupAwardsFrom(*negative, male.get(), female.get());
    EXPECT_TRUE(ids(awardsFemale).empty());

    // Award 2's lines 3 and 4 lie past the tables' end; award 1 has no name.
    auto f = awardFile({1, 2});
    f->setFloat("awards::award1::name", 0);
    setupAwardsFrom(*f, male.get(), female.get());
    EXPECT_EQ(getAwardById(1, 1)->title, BEYOND_TEXT_ARRAY);
    EXPECT_EQ(getAwardById(1, 1)->descr, "boy 2");
    EXPECT_EQ(getAwardById(2, 0)->title, BEYOND_TEXT_ARRAY);
    EXPECT_EQ(getAwardById(2, 0)->descr, BEYOND_TEXT_ARRAY);
    awardsMale.clear();
    awardsFemale.clear();
}

class AwardRules : public testing::Test {
protected:
    void SetUp() override {
        std::vector<int> all;
        for (int id = 1; id <= 18; ++id) all.push_back(id);
        auto f = awardFile(all);
        auto male = table("boy", 36);
        auto female = table("girl", 36);
        setupAwardsFrom(*f, male.get(), female.get());
        players.profiles.addLast(player);
        players.profile = player;
    }
    void TearDown() override {
        awardsMale.clear();
        awardsFemale.clear();
    }
    std::shared_ptr<ScriptedPlayer> player = std::make_shared<ScriptedPlayer>();
    TProfileManager players;
    RecordingPopUp popUp;
    TEkran screen;
    testsupport::Restore<TProfileManager*> keepManager{profileManager, &players};
    testsupport::Restore<TGiveAward*> keepPopUp{giveAward, &popUp};
};

struct RuleCase {
    const char* name;
    int id;
    int (*rule)(TEkran*);
    std::function<void(ScriptedPlayer&, bool reached)> set;
};

TEST_F(AwardRules, EachRuleGrantsItsAwardExactlyAtItsThreshold) {
    const auto powerUp = [](int k) {
        return [k](ScriptedPlayer& p, bool at) { p.powerUpsUse[k] = at ? 25 : 24; };
    };
    const std::vector<RuleCase> cases = {
        {"stage 1", 1, CheckAward_PierwszyStage,
         [](ScriptedPlayer& p, bool at) { p.passedStages = at ? std::vector<int>{1} : std::vector<int>{2, 3, 4, 5}; }},
        {"stages 1-3", 2, CheckAward_TrzeciStage,
         [](ScriptedPlayer& p, bool at) { p.passedStages = at ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2, 4, 5}; }},
        {"stages 1-5", 3, CheckAward_KoniecGry,
         [](ScriptedPlayer& p, bool at) { p.passedStages = at ? std::vector<int>{1, 2, 3, 4, 5} : std::vector<int>{1, 2, 3, 4}; }},
        {"1 level", 4, CheckAward_PierwszyLevel, [](ScriptedPlayer& p, bool at) { p.passedLevels = at ? 1 : 0; }},
        {"15 levels", 5, CheckAward_15Leveli, [](ScriptedPlayer& p, bool at) { p.passedLevels = at ? 15 : 14; }},
        {"50 levels", 6, CheckAward_50Leveli, [](ScriptedPlayer& p, bool at) { p.passedLevels = at ? 50 : 49; }},
        {"score 100000", 7, CheckAward_Score1, [](ScriptedPlayer& p, bool at) { p.score = at ? 100000 : 99999; }},
        {"score 250000", 8, CheckAward_Score2, [](ScriptedPlayer& p, bool at) { p.score = at ? 250000 : 249999; }},
        {"score 1000000", 9, CheckAward_Score3, [](ScriptedPlayer& p, bool at) { p.score = at ? 1000000 : 999999; }},
        {"hammer", 10, CheckAward_PowerUp0Use, powerUp(0)},
        {"cross fire", 11, CheckAward_PowerUp1Use, powerUp(1)},
        {"random remove", 12, CheckAward_PowerUp2Use, powerUp(2)},
        {"shuffle", 13, CheckAward_PowerUp3Use, powerUp(3)},
        {"swap", 14, CheckAward_PowerUp4Use, powerUp(4)},
        {"vanish", 15, CheckAward_PowerUp5Use, powerUp(5)},
        {"park cleared", 16, CheckAward_ParkCleared, [](ScriptedPlayer& p, bool at) { p.cleared = at; }},
        {"park rebuilt", 17, CheckAward_ParkRebuild, [](ScriptedPlayer& p, bool at) { p.rebuilt = at; }},
        {"park done", 18, CheckAward_ParkDone, [](ScriptedPlayer& p, bool at) { p.done = at; }},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        *player = ScriptedPlayer();
        popUp.shown.clear();
        popUp.behind.clear();
        c.set(*player, false);
        EXPECT_EQ(c.rule(&screen), 0);
        EXPECT_TRUE(popUp.shown.empty());
        EXPECT_EQ(player->HaveAwardById(c.id), 0);
        c.set(*player, true);
        c.rule(&screen);
        ASSERT_EQ(popUp.shown, std::vector<int>{c.id});
        EXPECT_EQ(popUp.behind[0], &screen);
        EXPECT_EQ(player->HaveAwardById(c.id), 1);
        ASSERT_EQ(player->awards.size(), 1u);  // only this award
        // Once owned, never again, whatever the condition says.
        c.rule(&screen);
        EXPECT_EQ(popUp.shown.size(), 1u);
        EXPECT_EQ(player->awards.size(), 1u);
    }
}

TEST_F(AwardRules, StagesAreAskedInOrderStoppingAtTheFirstNotPassed) {
    player->passedStages = {2, 3, 4, 5};
    CheckAward_TrzeciStage(&screen);
    CheckAward_KoniecGry(&screen);
    EXPECT_EQ(player->asked, (std::vector<int>{1, 1}));
    EXPECT_TRUE(popUp.shown.empty());

    player->asked.clear();
    player->passedStages = {1, 2, 4, 5};
    CheckAward_KoniecGry(&screen);
    EXPECT_EQ(player->asked, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(popUp.shown.empty());

    // An owned award does not even ask.
    player->asked.clear();
    player->awards.push_back(getAwardById(1, 0));
    player->passedStages = {1};
    CheckAward_PierwszyStage(&screen);
    EXPECT_TRUE(player->asked.empty());
}

TEST_F(AwardRules, WordingFollowsTheHeroAndOwnershipIsById) {
    player->passedLevels = 1;
    player->hero = 0;
    CheckAward_PierwszyLevel(&screen);
    ASSERT_EQ(popUp.titles, std::vector<std::string>{"girl 7"});
    EXPECT_EQ(player->awards[0], getAwardById(4, 0));
    // The same player as the boy owns award 4 already.
    player->hero = 1;
    CheckAward_PierwszyLevel(&screen);
    player->score = 100000;
    CheckAward_Score1(&screen);
    EXPECT_EQ(popUp.titles, (std::vector<std::string>{"girl 7", "boy 13"}));
}

TEST_F(AwardRules, AnAwardMissingFromTheCatalogueIsNotGiven) {
    auto f = awardFile({1, 2});
    auto t = table("x", 4);
    setupAwardsFrom(*f, t.get(), t.get());
    player->passedLevels = 50;
    player->score = 1000000;
    CheckAward_PierwszyLevel(&screen);
    CheckAward_Score3(&screen);
    EXPECT_TRUE(popUp.shown.empty());
    EXPECT_TRUE(player->awards.empty());
    // Without a player, nothing at all.
    players.profile = nullptr;
    CheckAward_PierwszyStage(&screen);
    EXPECT_TRUE(popUp.shown.empty());
}

TEST_F(AwardRules, TheWinScreensOkRunsItsNineRulesInOrder) {
    testsupport::Restore<std::function<void(TEkran*)>> keepRules{winAwardRules, winScreenAwardRules};
    player->passedLevels = 50;
    player->passedStages = {1, 2, 3, 4, 5};
    player->score = 1000000;
    player->powerUpsUse[0] = 25;  // not a win screen rule
    player->cleared = 1;
    TWinScreen win;
    win.goContinue();
    EXPECT_EQ(popUp.shown, (std::vector<int>{4, 5, 6, 1, 2, 3, 7, 8, 9}));
    for (TEkran* b : popUp.behind) EXPECT_EQ(b, &win);
    EXPECT_EQ(win.state, "HIDE");  // it goes on after the last pop-up
    // The next win meets them all again but gives nothing.
    win.goContinue();
    EXPECT_EQ(popUp.shown.size(), 9u);
}

// The park's objects give the building awards when a fade ends, in or out:
// the purchase that completes the park may be a building that replaces
// nothing, so no fade-out follows it.
TEST_F(AwardRules, TheParkGivesItsBuildingAwardsWhenAFadeEnds) {
    testsupport::Restore<TParkLinks> keepLinks{parkLinks, TParkLinks()};
    registerGameSteps();
    ASSERT_TRUE(parkLinks.fadeInEnded);
    TParkObj building;
    player->rebuilt = 1;
    parkLinks.fadeInEnded(building);
    EXPECT_EQ(popUp.shown, std::vector<int>{17});
    player->done = 1;
    parkLinks.fadeInEnded(building);
    EXPECT_EQ(popUp.shown, (std::vector<int>{17, 18}));
    parkLinks.fadeOutEnded(building);  // owned: nothing more
    EXPECT_EQ(popUp.shown.size(), 2u);
}

// The pop-up itself on the headless backend.
class AwardPopUp : public testsupport::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        testsupport::resetDrawState();
        auto f = awardFile({4});
        auto male = table("boy", 2);
        auto female = table("girl", 2);
        setupAwardsFrom(*f, male.get(), female.get());
        players.profiles.addLast(player);
        players.profile = player;
        shelf.txtAwardReceived = "Award received!";
    }
    void TearDown() override {
        hb->onPresent = nullptr;
        hb->script.clear();
        awardsMale.clear();
        awardsFemale.clear();
    }
    std::shared_ptr<TProfile> player = std::make_shared<TProfile>();
    TProfileManager players;
    TAwardsScreen shelf;
    TGiveAward popUp;
    testsupport::Restore<TProfileManager*> keepManager{profileManager, &players};
    testsupport::Restore<TAwardsScreen*> keepShelf{awardsScreen, &shelf};
    testsupport::Restore<TGiveAward*> keepPopUp{giveAward, &popUp};
    // The frame clock of later tests starts afresh with their own backend.
    testsupport::Restore<TDeltaTime> keepFrameClock{deltaTime};
    testsupport::Restore<float> keepDelta{delta};
};

class CountingScreen : public TEkran {
public:
    int draws = 0, updates = 0;
    int draw() override { return ++draws, 0; }
    int update() override { return ++updates, 0; }
};

TEST_F(AwardPopUp, RecordsTheAwardAtOnceAndWaitsForAClick) {
    CountingScreen behind;
    int frames = 0;
    bool inProfileOnFirstFrame = false;
    float alphaAtClick = -1;
    hb->onPresent = [&](platform::HeadlessBackend& h) {
        if (++frames == 1) inProfileOnFirstFrame = player->HaveAwardById(4) == 1;
        if (frames == 200) {  // long after the fade-in: it still waits
            alphaAtClick = popUp.alpha;
            h.click(600, 300);
        }
        if (frames > 1000) throw std::runtime_error("the pop-up did not close");
    };
    EXPECT_EQ(popUp.mainLoop(getAwardById(4, 0), &behind), 0);
    EXPECT_TRUE(inProfileOnFirstFrame);
    EXPECT_EQ(alphaAtClick, 1);
    EXPECT_GT(frames, 200);
    EXPECT_EQ(popUp.alpha, 0);
    EXPECT_EQ(behind.draws, frames);  // drawn every frame, never updated
    EXPECT_EQ(behind.updates, 0);
    EXPECT_EQ(player->awards.size(), 1u);
    // Its last frame: heading, the title in cyan, the description in white.
    std::vector<std::string> texts;
    for (const auto& c : hb->lastFrameCalls)
        if (c.kind == platform::DrawCall::Text) texts.push_back(c.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Award received!", "girl 1", "Award received!", "girl 1", "girl 2", "girl 2"}));
}

// The pop-up's texts lie on a panel of their own, drawn over the dimming and
// under the heading, so the screen behind never shows through the words.
TEST_F(AwardPopUp, TextsSitOnTheirOwnPanelOverTheDimmedScreen) {
    auto panel = std::make_shared<platform::Image>();
    panel->cellW = 880;
    panel->cellH = 330;
    panel->cells.resize(1);
    panel->cells[0].w = 880;
    panel->cells[0].h = 330;
    panel->cells[0].rgba.assign(size_t(880 * 330 * 4), 200);
    panel->midHandle();
    shelf.popUpPanel = panel;
    CountingScreen behind;
    popUp.prepare(getAwardById(4, 0), &behind);
    popUp.alpha = 1;
    hb->frameCalls.clear();
    popUp.draw();
    int dim = -1, onPanel = -1, firstText = -1;
    for (int i = 0; i < static_cast<int>(hb->frameCalls.size()); ++i) {
        const auto& c = hb->frameCalls[size_t(i)];
        if (c.kind == platform::DrawCall::Rect && dim < 0) dim = i;
        if (c.kind == platform::DrawCall::Image && c.image == panel) {
            onPanel = i;
            EXPECT_EQ(c.x, 512);
            EXPECT_FLOAT_EQ(c.state.alpha, 1);
            // It spans the heading's top and the description's foot.
            EXPECT_LE(c.y - 165, 270);
            EXPECT_GE(c.y + 165, 480 + 32);
        }
        if (c.kind == platform::DrawCall::Text && firstText < 0) firstText = i;
    }
    ASSERT_GE(onPanel, 0) << "no panel under the texts";
    EXPECT_LT(dim, onPanel);
    EXPECT_LT(onPanel, firstText);
}

TEST_F(AwardPopUp, AwardsScreenShowsOwnedAwardsBrightAndTheOthersFaint) {
    auto f = awardFile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    auto male = table("boy", 24);
    auto female = table("girl", 24);
    setupAwardsFrom(*f, male.get(), female.get());
    player->hero = 1;
    player->awards.push_back(getAwardById(11, 0));  // owned in the other wording
    hb->frameCalls.clear();
    shelf._drawAwards();
    int seen = 0;
    for (const auto& c : hb->frameCalls) {
        if (c.kind != platform::DrawCall::Text || c.state.r != 255 || c.state.g != 255) continue;
        if (c.text == "boy 21") {  // award 11: top of the right column
            ++seen;
            EXPECT_EQ(c.state.alpha, 1);
            EXPECT_EQ(c.y, 50);
            EXPECT_EQ(c.x, 768 - platform::textWidth("boy 21") / 2);
        }
        if (c.text == "boy 19") {  // award 10: last row of the left column
            ++seen;
            EXPECT_FLOAT_EQ(c.state.alpha, 0.1f);
            EXPECT_EQ(c.y, 50 + 70 * 9);
        }
        if (c.text == "boy 22") {  // award 11's description, 32 px below
            ++seen;
            EXPECT_EQ(c.y, 82);
            EXPECT_EQ(c.state.alpha, 1);
        }
    }
    EXPECT_EQ(seen, 3);
}

}  // namespace
