// The tutorial: its file and word splitting, the start and erase words on small
// boards, the script frame by frame, the controller's show, erase and remember
// cycle, the box geometry and the arrows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../play/LevelPlayFixture.h"
#include "framework/Markers.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Dim.h"
#include "platform/Headless.h"
#include "play/Arrow.h"
#include "player/ProfileManager.h"
#include "player/Tutorial.h"
#include "player/TutorialTip.h"
#include "player/profile/Profile.h"
#include "support/Restore.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "world/Park.h"

using boardtest::Grid;

namespace {

void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class TutorialTest : public boardtest::LevelPlayFixture {
protected:
    void SetUp() override {
        BoardPlayFixture::SetUp();
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        platform::setVirtualResolution(1024, 768);
        manager.profile = std::make_shared<TProfile>();
        profile = manager.profile.get();
        screen.id = "MAIN-GAME";
        screen.fade = 0;
        bind(Grid({"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "4 5 6", "1 2 3"}));
    }

    // A tip from its three word lists, as the file would give them.
    static TTutorialTipPtr tipOf(const std::string& screenId, std::vector<std::string> conds,
                                 std::vector<std::string> acts, std::vector<std::string> erase) {
        auto t = std::make_shared<TTutorialTip>();
        t->id = "T";
        t->screen = screenId;
        t->txt = "Some text";
        t->compileConditions(conds);
        t->compileActions(acts);
        t->compileEraseConditions(erase);
        return t;
    }
    // One frame of the level screen's tutorial hook, the clock moved on by ms.
    void frame(int ms = 17, int click = 0) {
        hb->clockMs += ms;
        pointer.leftPressed = click;
        _updateTutorial(&screen);
    }

    TProfileManager manager;
    TProfile* profile = nullptr;
    TTutorial controller;
    testsupport::Restore<TProfileManager*> keepManager{profileManager, &manager};
    testsupport::Restore<TTutorial*> keepTutorial{tutorial, &controller};
    testsupport::Restore<platform::TList<TTutorialTip>> keepTips{TTutorial::tipsList};
    testsupport::Restore<TParkLinks> keepLinks{parkLinks, TParkLinks()};
    testsupport::Restore<int> keepNoTutorial{noTutorial, 0};
};

}  // namespace

TEST(TutorialWords, SplitAtEverySingleBlank) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"FADE 0", {"FADE", "0"}},
        {"FADE  0", {"FADE", "", "0"}},
        {"FADE 0 ", {"FADE", "0"}},
        {" FADE", {"", "FADE"}},
        {"", {}},
        {"wait 500", {"wait", "500"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(splitTipWords(k.text), k.words);
    }
    EXPECT_EQ(tipWholeNumber("12ab"), 12);
    EXPECT_EQ(tipWholeNumber("-3"), -3);
    EXPECT_EQ(tipWholeNumber("x7"), 0);
    EXPECT_EQ(tipWholeNumber(""), 0);
}

TEST_F(TutorialTest, FileGivesTipsWithTextsAndWordLists) {
    testsupport::TempDir dir;
    const std::string root = dir.path.string() + "/";
    const std::string savedBdir = bdir, savedLang = lang;
    bdir = root;
    lang = "en";
    writeFile(root + "txt/en/tips.txt", "Title\nMain text\n(none)\nHis text\n");
    writeFile(root + "data/tutorial.dat",
              "tutorial {\n\ttxtFile = \"txt/tips.txt\"\n\ti = 2.9\n"
              "\ttut1 {\n\t\tid = \"first\"\n\t\tscreen = \"park\"\n\t\tshowTitle = 1\n\t\ttitle = 1\n\t\ttxt = 2\n"
              "\t\tsecondTxt = 3\n\t\theightAdd = 2.5\n\t\tconds = 2\n\t\tcondition1 = \"fade 0\"\n"
              "\t\tcondition2 = \"LEVEL  1\"\n\t\tactions = 1\n\t\taction1 = \"SHOW-ME\"\n\t\teraseConds = 1\n"
              "\t\teraseCondition1 = \"MOUSE\"\n\t}\n"
              "\ttut2 {\n\t\tid = \"FIRST\"\n\t\ttxt = 2\n\t\tsecondTxt = 4\n\t}\n"
              "\ttut3 {\n\t\tid = \"never read\"\n\t}\n}\n");
    controller.setup();
    bdir = savedBdir;
    lang = savedLang;
    ASSERT_EQ(TTutorial::tipsList.count(), 2);  // 2.9 reads two tips
    auto t1 = TTutorial::tipsList.first();
    EXPECT_EQ(t1->id, "FIRST");
    EXPECT_EQ(t1->screen, "PARK");
    EXPECT_EQ(t1->title, "Title");
    EXPECT_EQ(t1->txt, "Main text");
    EXPECT_EQ(t1->secondTxt, "");  // a line starting with "(" is no second text
    EXPECT_EQ(t1->showTitle, 1);
    EXPECT_FLOAT_EQ(t1->heightAdd, 2.5f);
    ASSERT_EQ(t1->conditions.size(), 2u);
    EXPECT_EQ(t1->conditions[0], (TWords{"fade", "0"}));  // words keep their case
    EXPECT_EQ(t1->conditions[1], (TWords{"LEVEL", "", "1"}));
    EXPECT_EQ(t1->actions.size(), 1u);
    EXPECT_EQ(t1->eraseConds.size(), 1u);
    auto t2 = TTutorial::tipsList.toVector()[1];
    EXPECT_EQ(t2->secondTxt, "His text");
    EXPECT_EQ(t2->title, "(BEYOND TEXT ARRAY LENGTH!)");
    EXPECT_TRUE(t2->conditions.empty());
    // The same id twice: the lookup finds the first, without regard to case.
    EXPECT_EQ(TTutorial::getTipById("first"), t1);
    EXPECT_FALSE(TTutorial::getTipById("nothing"));
}

TEST_F(TutorialTest, MissingFileGivesNoTips) {
    testsupport::TempDir dir;
    const std::string savedBdir = bdir;
    bdir = dir.path.string() + "/";
    TTutorial::tipsList.addLast(std::make_shared<TTutorialTip>());
    controller.setup();
    bdir = savedBdir;
    EXPECT_EQ(TTutorial::tipsList.count(), 0);
}

TEST_F(TutorialTest, StartWordsOnSmallBoards) {
    struct Case {
        const char* name;
        Grid grid;
        std::string type;
        std::string words;
        int holds;
    };
    const Grid plain({"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "4 5 6", "1 2 3"});
    const Grid withBomb({"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "4 105 6", "1 2 3"});
    const Grid chained({"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "4 5 6", "1 2 3"}, {". . .", ". 2 .", ". . ."});
    const Grid matchable({"1 1 1 1", "1 1 1 1", "1 1 1 1"}, {"1 1 2 1", "3 4 5 6", "4 5 6 3"});
    const Case cases[] = {
        {"BONUS with a kind on the board", withBomb, "SWAP", "BONUS 5", 1},
        {"BONUS with its full id", withBomb, "SWAP", "BONUS 105", 1},
        {"BONUS without that kind", plain, "SWAP", "BONUS 5", 0},
        {"IS-CHIP asks the exact id", withBomb, "SWAP", "IS-CHIP 5", 0},
        {"IS-CHIP of a plain chip", plain, "SWAP", "IS-CHIP 6", 1},
        {"CHAIN of a chained cell's level", chained, "SWAP", "CHAIN 2", 1},
        {"CHAIN of another level", chained, "SWAP", "CHAIN 1", 0},
        {"GAME-TYPE of the swap type", plain, "SWAP", "GAME-TYPE 0", 1},
        {"GAME-TYPE of the chain type", plain, "CHAIN", "game-type 1", 1},
        {"GAME-TYPE that is not the board's", plain, "SWAP", "GAME-TYPE 2", 0},
        {"CHEST none on the board", plain, "SWAP", "CHEST 0", 1},
        {"MATCH with a move of three", matchable, "SWAP", "MATCH", 1},
        {"MATCH without a move", plain, "SWAP", "MATCH", 0},
        {"a word outside the table", plain, "SWAP", "SOMETHING 1", 0},
        {"no words at all", plain, "SWAP", "", 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bind(k.grid, "1 2 3 4 5 6", k.type);
        board->matchType = k.type == "SWAP" ? 0 : k.type == "CHAIN" ? 1 : 2;
        TTutorialTip tip;
        EXPECT_EQ(tip.checkCondition(splitTipWords(k.words), &screen), k.holds);
    }
}

TEST_F(TutorialTest, StartWordsOnScreenProfileAndFlags) {
    TTutorialTip tip;
    auto holds = [&](const std::string& w, TEkran* s) { return tip.checkCondition(splitTipWords(w), s); };
    // The calling screen's fade and alpha.
    screen.fade = 0.5f;
    EXPECT_EQ(holds("FADE 0", &screen), 0);
    screen.fade = 0;
    EXPECT_EQ(holds("FADE 0", &screen), 1);
    EXPECT_EQ(holds("FADE x", &screen), 1);  // not a number reads 0
    screen.alpha = 0.5f;
    EXPECT_EQ(holds("ALPHA 0.5", &screen), 1);
    EXPECT_EQ(holds("ALPHA 1", &screen), 0);
    // The profile.
    profile->nrLevelu = 1;
    EXPECT_EQ(holds("LEVEL 1", &screen), 1);
    EXPECT_EQ(holds("LEVEL 2", &screen), 0);
    profile->gameMode = "timed";
    EXPECT_EQ(holds("TIMED", &screen), 0);
    profile->gameMode = "TIMED";
    EXPECT_EQ(holds("TIMED", &screen), 1);
    auto pending = std::make_shared<TTutorialTip>();
    pending->id = "INTRO";
    profile->lekcjeTutoriala.addLast(pending);
    EXPECT_EQ(holds("TIP-EXECUTED intro", &screen), 0);
    profile->lekcjeTutoriala.clear();
    EXPECT_EQ(holds("TIP-EXECUTED intro", &screen), 1);
    // Power-up 3: unlocked and charged exactly full.
    const int savedMax = TLevel::maxPowerUp[2];
    TLevel::maxPowerUp[2] = 10;
    level->powerUp[2] = 10;
    EXPECT_EQ(holds("ACTIVEPOWER-UP 3", &screen), 0);  // not unlocked
    profile->powerUpUnlocked[2] = 1;
    EXPECT_EQ(holds("ACTIVEPOWER-UP 3", &screen), 1);
    level->powerUp[2] = 11;
    EXPECT_EQ(holds("ACTIVEPOWER-UP 3", &screen), 0);
    EXPECT_EQ(holds("ACTIVEPOWER-UP 7", &screen), 0);
    TLevel::maxPowerUp[2] = savedMax;
    // The board's flags of its last pass.
    board->isBomb = 1;
    EXPECT_EQ(holds("ANY-BONUS", &screen), 1);
    board->isBomb = 0;
    board->isCrossFire = 0;
    EXPECT_EQ(holds("ANY-BONUS", &screen), 0);
    board->isBomb2 = 1;
    EXPECT_EQ(holds("BONUS-TYPE bomb", &screen), 1);
    EXPECT_EQ(holds("BONUS-TYPE CROSSFIRE", &screen), 0);
    // MATCHED: only the level screen, once a match was made.
    level->highestMatch = 0;
    EXPECT_EQ(holds("MATCHED", &screen), 0);
    level->highestMatch = 3;
    EXPECT_EQ(holds("MATCHED", &screen), 1);
    TEkran parkScreen;
    parkScreen.id = "PARK";
    EXPECT_EQ(holds("MATCHED", &parkScreen), 0);
    // While a mini-dialog is up every word fails; a tip without words still passes.
    parkLinks.miniStoryActive = [] { return 1; };
    EXPECT_EQ(holds("FADE 0", &screen), 0);
    EXPECT_EQ(holds("", &screen), 1);
}

TEST_F(TutorialTest, BoardWordsFailWithoutABoundLevel) {
    // A resumed player may reach the park before any level was played.
    screen.level = nullptr;
    board->level = nullptr;
    TEkran parkScreen;
    TTutorialTip tip;
    for (const char* w : {"ANY-BONUS", "BONUS 5", "BONUS-TYPE BOMB", "CHAIN 1", "MATCH", "GAME-TYPE 0", "CHEST 0",
                          "IS-CHIP 1", "ACTIVEPOWER-UP 1", "MATCHED"}) {
        SCOPED_TRACE(w);
        EXPECT_EQ(tip.checkCondition(splitTipWords(w), &parkScreen), 0);
    }
}

TEST_F(TutorialTest, EraseWords) {
    TTutorialTip tip;
    TEkran parkScreen;
    auto holds = [&](const std::string& w, TEkran* s) { return tip.checkEraseCond(splitTipWords(w), s); };
    pointer.leftPressed = 0;
    level->highestMatch = 0;
    EXPECT_EQ(holds("MOUSE", &screen), 0);
    EXPECT_EQ(holds("MATCHED", &parkScreen), 0);
    pointer.leftPressed = 1;
    EXPECT_EQ(holds("mouse", &screen), 1);
    EXPECT_EQ(holds("MATCHED", &parkScreen), 1);  // a click in the park counts
    pointer.leftPressed = 0;
    level->highestMatch = 3;
    EXPECT_EQ(holds("MATCHED", &screen), 1);
    EXPECT_EQ(holds("BOUGHT", &screen), 0);
    profile->isKupioneRaz = 1;
    EXPECT_EQ(holds("BOUGHT", &screen), 1);
    EXPECT_EQ(holds("PARK_BUY", &screen), 0);
    profile->byloShowParkInfo = 1;
    EXPECT_EQ(holds("PARK_BUY", &screen), 1);
    EXPECT_EQ(holds("ANYTHING", &screen), 0);
    // A condition without words names nothing: it never holds, so a tip with
    // one goes only with the level's win or when the park is left.
    EXPECT_EQ(tip.checkEraseCond({}, &screen), 0);
    tip.compileEraseConditions({"BOUGHT", ""});
    tip._updateErase(&screen);
    EXPECT_EQ(tip.erase, 0);
}

TEST_F(TutorialTest, ScriptFrameByFrame) {
    // WAIT holds the erase off; "wait" waits but does not; a tip without erase
    // words goes on the first frame its action is not a WAIT.
    for (const char* waitWord : {"WAIT", "wait"}) {
        SCOPED_TRACE(waitWord);
        auto tip = tipOf("MAIN-GAME", {}, {std::string(waitWord) + " 100", "SHOW-ME"}, {});
        tip->_updateActions(&screen);  // takes the WAIT
        EXPECT_EQ(tip->actAction[0], waitWord);
        tip->_updateErase(&screen);
        EXPECT_EQ(tip->erase, std::string(waitWord) == "WAIT" ? 0 : 1);
        hb->clockMs += 100;
        tip->_updateActions(&screen);
        EXPECT_FALSE(tip->actAction.empty());  // not later than the deadline yet
        hb->clockMs += 1;
        tip->_updateActions(&screen);
        EXPECT_TRUE(tip->actAction.empty());
        tip->_updateErase(&screen);
        EXPECT_EQ(tip->erase, 1);
    }
    // LIGHT-UP never ends: the board stays lit and nothing after it runs.
    auto lit = tipOf("MAIN-GAME", {}, {"SHOW-ME", "LIGHT-UP", "HIDE-ME"}, {"MOUSE"});
    for (int f = 0; f < 10; ++f) {
        board->dBlyskA = 0;
        lit->_updateActions(&screen);
    }
    EXPECT_EQ(lit->dA, 1);
    EXPECT_EQ(board->dBlyskA, 1);
    EXPECT_EQ(board->blyskTime, platform::millisecs() + 5000);
    EXPECT_EQ(lit->actions.size(), 1u);  // HIDE-ME never taken
}

TEST_F(TutorialTest, ShowEraseAndRememberCycle) {
    auto first = tipOf("MAIN-GAME", {"FADE 0", "LEVEL 1"}, {"SHOW-ME", "ARROW 300 200 90"}, {"MOUSE"});
    first->id = "FIRST";
    auto second = tipOf("MAIN-GAME", {"FADE 0"}, {"SHOW-ME"}, {"MOUSE"});
    second->id = "SECOND";
    auto parkTip = tipOf("PARK", {}, {"SHOW-ME"}, {"MOUSE"});
    profile->nrLevelu = 1;
    profile->lekcjeTutoriala.addLast(parkTip);
    profile->lekcjeTutoriala.addLast(first);
    profile->lekcjeTutoriala.addLast(second);
    screen.fade = 0.5f;
    frame();
    EXPECT_FALSE(controller.actTip);
    screen.fade = 0;
    // The click on the frame the tip starts does not answer it.
    frame(17, 1);
    ASSERT_EQ(controller.actTip, first);  // the first in list order of this screen
    EXPECT_FALSE(profile->lekcjeTutoriala.contains(first));
    EXPECT_TRUE(profile->lekcjeTutoriala.contains(second));
    EXPECT_EQ(first->a, 0);
    for (int f = 0; f < 30; ++f) frame();
    EXPECT_EQ(first->a, 1);
    ASSERT_EQ(first->arrows.count(), 1);
    EXPECT_EQ(first->arrows.first()->x, 300);
    EXPECT_EQ(first->arrows.first()->rot, 90);
    frame(17, 1);
    EXPECT_EQ(first->erase, 1);
    EXPECT_EQ(first->arrows.first()->dA, 0);
    int frames = 0;
    while (controller.actTip && frames < 100) {
        frame();
        ++frames;
    }
    EXPECT_FALSE(controller.actTip);
    EXPECT_NEAR(frames, 20, 1);
    // Gone for good; the profile file keeps only the pending ids.
    EXPECT_EQ(controller.bylTutorial("first"), 1);
    frame();
    EXPECT_EQ(controller.actTip, second);
    // The markers turn the tutorial off.
    controller.Kill();
    EXPECT_FALSE(controller.actTip);
    profile->lekcjeTutoriala.addLast(first);
    noTutorial = 1;
    frame();
    EXPECT_FALSE(controller.actTip);
    noTutorial = 0;
    profile->tutorialOn = 0;
    frame();
    EXPECT_FALSE(controller.actTip);
}

TEST_F(TutorialTest, WonLevelWaitsForTheTipToFade) {
    auto tip = tipOf("MAIN-GAME", {}, {"SHOW-ME"}, {"ANYTHING"});
    profile->lekcjeTutoriala.addLast(tip);
    for (int f = 0; f < 30; ++f) frame();
    ASSERT_EQ(controller.actTip, tip);
    EXPECT_EQ(tip->a, 1);
    tutorialLevelWon();
    int frames = 0;
    while (tutorialHoldsWin() && frames < 100) ++frames;
    EXPECT_FALSE(controller.actTip);
    EXPECT_NEAR(frames, 20, 1);
    EXPECT_EQ(tutorialHoldsWin(), 0);
}

TEST_F(TutorialTest, BoxGeometry) {
    controller.font[0] = nullptr;
    auto tip = tipOf("MAIN-GAME", {}, {}, {});
    tip->countDims();
    const float h = tip->th - 30;
    EXPECT_GT(h, 0);
    EXPECT_EQ(tip->ty, 50);
    EXPECT_EQ(tip->tx, 62);
    EXPECT_EQ(tip->addYText, 0);
    tip->showTitle = 1;
    tip->countDims();
    EXPECT_EQ(tip->th, h + 70);
    EXPECT_EQ(tip->addYText, 40);
    // The box goes to the bottom when the first arrow points into the upper part.
    EXPECT_EQ(tip->boxTop(), 50);
    tip->createArrow(splitTipWords("ARROW 100 299 180"));
    EXPECT_EQ(tip->boxTop(), 600);
    auto low = tipOf("MAIN-GAME", {}, {}, {});
    low->countDims();
    low->createArrow(splitTipWords("ARROW 100 300 180"));
    EXPECT_EQ(low->boxTop(), 50);
}

// The first tip of a new quest: its band, at the top of the screen while the
// first move's arrows point below y 300, ends above the old town's first
// board (7 rows of 56 px centred on y 386: its top row begins at y 190 - 28,
// its wooden frame ten pixels higher), so no chip of the top row is hidden.
TEST_F(TutorialTest, FirstTipLeavesLevelOnesTopRowInSight) {
    if (!std::filesystem::exists(testsupport::kData + "data/tutorial.dat"))
        GTEST_SKIP() << "no data folder at " << testsupport::kData;
    const std::string savedRoot = bdir;
    bdir = testsupport::kData;
    controller.setup();
    bdir = savedRoot;
    TTutorialTipPtr intro;
    TTutorial::tipsList.forEach([&](const TTutorialTipPtr& t) {
        if (t->id == "SWAP-INTRO") intro = t;
        return !intro;
    });
    ASSERT_TRUE(intro);
    intro->countDims();
    EXPECT_EQ(intro->boxTop(), 50);
    const float boardTop = 386 - 56 * 7 / 2.0f - 28;
    EXPECT_LE(intro->ty + intro->th, boardTop - 10);
}

TEST_F(TutorialTest, ArrowTargets) {
    bind(Grid({"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "4 105 6", "1 2 3"}));
    auto tip = tipOf("MAIN-GAME", {}, {}, {});
    tip->createArrow(splitTipWords("ARROW BONUS 5"));
    auto a = tip->arrows.toVector().back();
    EXPECT_EQ(a->x, static_cast<int>(cell(1, 1)->dim->x));
    EXPECT_EQ(a->y, static_cast<int>(cell(1, 1)->dim->y) - 40);
    EXPECT_EQ(a->rot, 180);
    EXPECT_EQ(a->myObject.lock(), chip(1, 1));
    tip->createArrow(splitTipWords("ARROW BONUS 1"));  // none on the board
    a = tip->arrows.toVector().back();
    EXPECT_EQ(a->x, -200);
    EXPECT_EQ(a->y, -240);
    // CHAIN without a remembered chain cell stands off the screen too.
    tip->createArrow(splitTipWords("ARROW CHAIN"));
    a = tip->arrows.toVector().back();
    EXPECT_EQ(a->x, -200);
    EXPECT_EQ(a->y, -240);
    tip->createArrow(splitTipWords("DOUBLE-ARROW POWER-UP-SIDE 2"));
    a = tip->arrows.toVector().back();
    EXPECT_EQ(a->x, 345);
    EXPECT_EQ(a->y, 650);
    const int before = tip->arrows.count();
    tip->createArrow(splitTipWords("ARROW MATCH"));
    EXPECT_EQ(tip->arrows.count(), before + 2);
    EXPECT_EQ(tip->arrows.toVector().back()->rot, 135);
    EXPECT_TRUE(tip->arrows.toVector().back()->myTip.expired());
}

TEST_F(TutorialTest, AutoPlacementOfAChainWithoutChainCell) {
    auto tip = tipOf("MAIN-GAME", {}, {}, {"MOUSE"});
    tip->autoID[0] = "CHAIN";
    tip->autoID[1] = "3";
    auto d = tip->countAutoDims();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->x, -2000);
    EXPECT_TRUE(tip->eraseConds.empty());
    EXPECT_FALSE(tip->pomChain);
}

TEST_F(TutorialTest, ArrowsHoldTheirChipWeakly) {
    bind(Grid({"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "4 105 6", "1 2 3"}));
    auto tip = tipOf("MAIN-GAME", {}, {}, {});
    tip->createArrow(splitTipWords("ARROW BONUS 5"));
    auto a = tip->arrows.first();
    std::weak_ptr<TChip> watched = chip(1, 1);
    ASSERT_FALSE(a->myObject.expired());
    // The chip fires its bonus: the tip goes and the arrow fades.
    chip(1, 1)->powerUpUsed = 1;
    a->draw();
    EXPECT_EQ(tip->erase, 1);
    EXPECT_EQ(a->dA, 0);
    // The board frees the chip: the arrow neither keeps it nor reads it.
    cell(1, 1)->chip = nullptr;
    bind(Grid({"1 1 1", "1 1 1", "1 1 1"}, {"1 2 3", "4 5 6", "1 2 3"}));
    EXPECT_TRUE(watched.expired());
    a->draw();
    EXPECT_TRUE(a->myObject.expired());
}
