// The main menu's control side and the windows on its PLAY road, run headless
// on the shipped data: the default profile made before the first frame, the
// results of PLAY with and without a level in progress, the quit question's
// answers (also during its fade-out), and the mode window's deafness to keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "board/Level.h"
#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "platform/App.h"
#include "framework/gui/Gui.h"
#include "framework/gui/GuiObject.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "player/HeroPick.h"
#include "player/MainMenu.h"
#include "player/PopUp.h"
#include "player/ProfileManager.h"
#include "player/QuestContinue.h"
#include "support/DrawState.h"
#include "support/Restore.h"
#include "support/TempDir.h"
#include "support/TestData.h"

namespace {

class MainMenuTest : public testing::Test {
public:
    platform::HeadlessBackend* hb = nullptr;
    testsupport::TempDir dir;
    testsupport::AtEnd refreshPaths{[] { Paths::getPaths(); }};
    testsupport::Restore<std::string> keepRoot{bdir};
    testsupport::Restore<std::string> keepDocs{myDocsFolder};
    testsupport::Restore<TMouse*> keepMouseM{TMouse::_m};  // before the pointer, which takes it over
    TMouse pointer;
    TMainMenu menu;
    TProfileManager manager;
    TPopUp pop;
    TQuestContinue cont;
    TModeSelection mode;
    THeroPick pick;
    testsupport::Restore<TMouse*> keepMouse{mouse, &pointer};
    testsupport::Restore<TMainMenu*> keepMenu{mainMenu, &menu};
    testsupport::Restore<TProfileManager*> keepManager{profileManager, &manager};
    testsupport::Restore<TPopUp*> keepPopUp{myPopUp, &pop};
    testsupport::Restore<TQuestContinue*> keepContinue{questContinue, &cont};
    testsupport::Restore<TModeSelection*> keepMode{modeSelection, &mode};
    testsupport::Restore<THeroPick*> keepPick{heroPick, &pick};
    int frames = 0;
    bool modeClicked = false;
    std::function<void()> step;  // runs at every present, while the script is empty

    void SetUp() override {
        if (!std::filesystem::exists(testsupport::kData + "gfx/gui/mainMenu/en/mainMenu.gui"))
            GTEST_SKIP() << "no data folder at " << testsupport::kData;
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60);
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        SetAspectResolution(1024, 768, 3);
        testsupport::resetDrawState();
        bdir = testsupport::kData;
        myDocsFolder = dir.path.string() + "/docs";
        std::filesystem::create_directories(myDocsFolder + "/Profiles");
        Paths::getPaths();
        menu.setup();
        manager.setup();
        pop.setup();
        cont.setup();
        mode.setup();
        pick.setup();
        // As closed windows: the drivers wait for them to open.
        pick.alpha = pick.dAlpha = 0;
        pop.alpha = pop.dAlpha = 0;
        profilesLoaded = 1;
        hb->onPresent = [this](platform::HeadlessBackend& h) {
            if (++frames > 4000) throw std::runtime_error("a window did not close");
            if (h.script.empty() && step) step();
        };
    }

    void TearDown() override {
        if (!hb) return;
        hb->onPresent = nullptr;
        hb->script.clear();
    }

    void clickItem(TEkran& screen, const std::string& id) {
        auto w = screen.Gui->getItem(id);
        ASSERT_TRUE(w) << id;
        hb->click(w->dim->x, w->dim->y);
    }

    TProfilePtr addProfile(const std::string& name) {
        auto p = std::make_shared<TProfile>();
        p->name = name;
        manager.profiles.addLast(p);
        manager.profile = p;
        return p;
    }

    // Answers the mode window with `modeId` once its buttons are up, then the
    // hero pick with "his".
    void answerModeAndHero(const std::string& modeId, int* modeOpened = nullptr) {
        if (mode.state == "HIDE") modeClicked = false;
        if (mode.state == "SHOW" && mode.dAlpha == 1 && mode.alpha == 1) {
            if (modeClicked) return;  // the click is on its way
            modeClicked = true;
            if (modeOpened) ++*modeOpened;
            clickItem(mode, modeId);
        } else if (pick.alpha == 1 && pick.dAlpha == 1) {
            clickItem(pick, "his");
        }
    }
};

TEST_F(MainMenuTest, FirstStartMakesTheDefaultProfileBeforeTheFirstFrameThenQuitsThroughTheQuestion) {
    bool checked = false;
    std::string nameAtFirstFrame;
    bool listOnDisk = false;
    step = [&] {
        if (!checked) {
            checked = true;
            nameAtFirstFrame = manager.profile ? manager.profile->name : "(none)";
            listOnDisk = std::filesystem::exists(Paths::profilesMainFile);
            hb->tapKey(platform::KEY_ESCAPE);  // keys work during the opening show
        } else if (pop.alpha == 1 && pop.dAlpha == 1) {
            hb->tapKey(platform::KEY_RETURN);
        }
    };
    EXPECT_EQ(menu.mainLoop(1), "END");
    EXPECT_EQ(nameAtFirstFrame, "Player");
    EXPECT_TRUE(listOnDisk);
    EXPECT_EQ(menu.txtProfileText, "Hello, Player!");
    EXPECT_EQ(menu.fade, 1);
    EXPECT_TRUE(std::filesystem::exists(myDocsFolder + "/Profiles/" + manager.profile->getMyID() + "/profile.dat"));
}

TEST_F(MainMenuTest, PlayWithoutASavedLevelAsksModeAndHeroAndGivesNewQuest) {
    auto p = addProfile("Ann");
    int modeOpened = 0;
    step = [&] { answerModeAndHero("relaxed", &modeOpened); };
    menu.goPlay();
    EXPECT_EQ(menu.wynik, "NEW-QUEST");
    EXPECT_EQ(menu.dFade, 1);
    EXPECT_EQ(modeOpened, 1);
    EXPECT_EQ(p->gameMode, "RELAXED");
    EXPECT_EQ(p->hero, 1);
    EXPECT_EQ(questHero, 1);
    // The new hero's figure for the current district.
    EXPECT_EQ(menu.heroImg, TProfile::charMale[p->heroLand()]);
}

TEST_F(MainMenuTest, PlayWithASavedLevelGoesThroughTheQuestContinueWindow) {
    struct Case {
        const char* name;
        std::function<void(MainMenuTest&)> answer;  // drives the quest-continue window
        const char* wynik;
        int modeOpens;
        float dFade;
    };
    const Case cases[] = {
        {"resume", [](MainMenuTest& t) { t.clickItem(t.cont, "resume"); }, "RESUME-QUEST", 0, 1},
        {"back button", [](MainMenuTest& t) { t.clickItem(t.cont, "exit"); }, "", 0, 0},
        {"Esc", [](MainMenuTest& t) { t.hb->tapKey(platform::KEY_ESCAPE); }, "", 0, 0},
        {"new, confirmed", [](MainMenuTest& t) { t.clickItem(t.cont, "new"); }, "NEW-QUEST", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = addProfile(std::string("P") + c.name[0]);
        p->questLevel = std::make_shared<TLevel>();
        p->gameMode = "TIMED";
        menu.dFade = 0;
        menu.wynik = "old";
        int answered = 0, modeOpened = 0;
        step = [&] {
            if (!answered && cont.alpha == 1 && cont.dAlpha == 1) {
                answered = 1;
                c.answer(*this);
            } else if (pop.alpha == 1 && pop.dAlpha == 1) {
                clickItem(pop, "yes");
            } else {
                answerModeAndHero("relaxed", &modeOpened);
            }
        };
        menu.goPlay();
        EXPECT_EQ(menu.wynik, c.wynik);
        EXPECT_EQ(modeOpened, c.modeOpens);
        EXPECT_EQ(menu.dFade, c.dFade);
        // A resumed quest keeps its mode.
        EXPECT_EQ(p->gameMode, c.modeOpens ? "RELAXED" : "TIMED");
    }
}

TEST_F(MainMenuTest, NewQuestAnsweredNoKeepsTheContinueWindowWaiting) {
    auto p = addProfile("Ann");
    p->questLevel = std::make_shared<TLevel>();
    int stage = 0;
    step = [&] {
        if (stage == 0 && cont.alpha == 1 && cont.dAlpha == 1) {
            stage = 1;
            clickItem(cont, "new");
        } else if (stage == 1 && pop.alpha == 1 && pop.dAlpha == 1) {
            stage = 2;
            clickItem(pop, "no");
        } else if (stage == 2 && pop.alpha == 0 && cont.alpha == 1 && cont.dAlpha == 1) {
            stage = 3;  // the question is gone and the window still waits
            clickItem(cont, "resume");
        }
    };
    menu.goPlay();
    EXPECT_EQ(stage, 3);
    EXPECT_EQ(menu.wynik, "RESUME-QUEST");
}

TEST_F(MainMenuTest, QuitQuestionAnswers) {
    struct Case {
        const char* name;
        std::function<void(MainMenuTest&, int&)> drive;
        int answer;
    };
    const Case cases[] = {
        {"Enter in the first frame", [](MainMenuTest& t, int& s) { if (s++ == 0) t.hb->tapKey(platform::KEY_RETURN); }, 1},
        {"Esc", [](MainMenuTest& t, int& s) { if (s++ == 0) t.hb->tapKey(platform::KEY_ESCAPE); }, 0},
        {"yes button", [](MainMenuTest& t, int& s) { if (s == 0 && t.pop.alpha == 1) { ++s; t.clickItem(t.pop, "yes"); } }, 1},
        {"no button", [](MainMenuTest& t, int& s) { if (s == 0 && t.pop.alpha == 1) { ++s; t.clickItem(t.pop, "no"); } }, 0},
        {"yes, then Esc while fading out",
         [](MainMenuTest& t, int& s) {
             if (s == 0 && t.pop.alpha == 1) { ++s; t.clickItem(t.pop, "yes"); }
             else if (s == 1 && t.pop.dAlpha == 0 && t.pop.alpha > 0) { ++s; t.hb->tapKey(platform::KEY_ESCAPE); }
         }, 0},
        {"no, then yes while fading out",
         [](MainMenuTest& t, int& s) {
             if (s == 0 && t.pop.alpha == 1) { ++s; t.clickItem(t.pop, "no"); }
             else if (s == 1 && t.pop.dAlpha == 0 && t.pop.alpha > 0.3f) { ++s; t.hb->tapKey(platform::KEY_RETURN); }
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int s = 0;
        step = [&] { c.drive(*this, s); };
        EXPECT_EQ(yesOrNo("Really?", &menu), c.answer);
        // Every question ends where the next one starts.
        EXPECT_EQ(pop.alpha, 0);
        EXPECT_EQ(pop.fade, 0);
    }
}

TEST_F(MainMenuTest, QuitQuestionOnTheMenu) {
    addProfile("Ann");
    // No keeps the menu waiting; yes saves the profiles and ends the game.
    int s = 0;
    step = [&] {
        if (s == 0 && menu.fade == 0) { ++s; hb->tapKey(platform::KEY_ESCAPE); }
        else if (s == 1 && pop.alpha == 1 && pop.dAlpha == 1) { ++s; clickItem(pop, "no"); }
        else if (s == 2 && pop.alpha == 0 && menu.fade == 0) { ++s; hb->tapKey(platform::KEY_ESCAPE); }
        else if (s == 3 && pop.alpha == 1 && pop.dAlpha == 1) { ++s; clickItem(pop, "yes"); }
    };
    menu.wynik = "";
    EXPECT_EQ(menu.mainLoop(0), "END");
    EXPECT_EQ(s, 4);
    EXPECT_TRUE(std::filesystem::exists(Paths::profilesMainFile));
    EXPECT_TRUE(std::filesystem::exists(myDocsFolder + "/Profiles/" + manager.profile->getMyID() + "/profile.dat"));
}

// A button's caption follows the pointer on the menu itself; once a question
// opens over the menu the caption of the button left behind goes, instead of
// glowing through the question's dimming.
TEST_F(MainMenuTest, HoverCaptionGoesWhenAQuestionOpensOverTheMenu) {
    addProfile("Ann");
    auto manager = menu.Gui->getItem("MANAGER");
    ASSERT_TRUE(manager);
    auto captionDrawn = [&] {
        for (const auto& c : hb->lastFrameCalls)
            if (c.kind == platform::DrawCall::Text && c.text == menu.txtPlayers) return true;
        return false;
    };
    bool onMenu = false, underQuestion = true;
    int s = 0;
    step = [&] {
        if (s == 0 && menu.fade == 0) {
            ++s;
            platform::FrameInput move;
            move.movePointer = true;
            move.pointerX = manager->dim->x;
            move.pointerY = manager->dim->y;
            hb->script.push_back(move);
            hb->idle(30);
        } else if (s == 1) {
            ++s;
            onMenu = captionDrawn();
            hb->tapKey(platform::KEY_ESCAPE);
        } else if (s == 2 && pop.alpha == 1 && pop.dAlpha == 1) {
            ++s;
            underQuestion = captionDrawn();
            clickItem(pop, "yes");
        }
    };
    menu.wynik = "";
    menu.beginPer = 1;  // the opening show is over: the buttons answer the pointer
    EXPECT_EQ(menu.mainLoop(0), "END");
    EXPECT_EQ(s, 3);
    EXPECT_TRUE(onMenu);
    EXPECT_FALSE(underQuestion);
}

TEST_F(MainMenuTest, EscLeftOverFromTheScreenBeforeDoesNotAskToQuit) {
    addProfile("Ann");
    // Esc pressed on a screen that does not listen to it (the awards) is
    // still unread when the menu comes back.
    hb->tapKey(platform::KEY_ESCAPE);
    platform::present();
    platform::present();
    bool asked = false, answered = false;
    int idle = 0;
    step = [&] {
        if (pop.alpha > 0) asked = true;
        if (!answered && pop.alpha == 1 && pop.dAlpha == 1) {
            answered = true;
            clickItem(pop, "no");
        }
        if (menu.fade == 0 && pop.alpha == 0 && ++idle == 30) menu.goAwards();
    };
    menu.wynik = "";
    EXPECT_EQ(menu.mainLoop(0), "AWARDS");
    EXPECT_FALSE(asked);
}

// Esc means nothing in the mode window and the hero pick; pressed there it
// must not wait for the menu, which would ask to quit instead of starting
// the quest.
TEST_F(MainMenuTest, EscInTheModeWindowAndHeroPickNeverReachesTheMenu) {
    addProfile("Ann");
    int s = 0, shownFrames = 0;
    bool asked = false;
    step = [&] {
        if (pop.alpha > 0) asked = true;
        if (s == 0 && menu.fade == 0) {
            ++s;
            clickItem(menu, "PLAY");
        } else if (s == 1 && mode.state == "SHOW" && mode.alpha == 1) {
            ++s;
            hb->tapKey(platform::KEY_ESCAPE);
        } else if (s == 2 && ++shownFrames == 10) {
            ++s;
            clickItem(mode, "timed");
        } else if (s == 3 && pick.alpha == 1 && pick.dAlpha == 1) {
            ++s;
            hb->tapKey(platform::KEY_ESCAPE);
            hb->idle(5);
        } else if (s == 4) {
            ++s;
            clickItem(pick, "his");
        }
    };
    menu.wynik = "";
    menu.beginPer = 1;  // the opening show is over: the buttons answer the pointer
    EXPECT_EQ(menu.mainLoop(0), "NEW-QUEST");
    EXPECT_EQ(s, 5);
    EXPECT_FALSE(asked);
}

// With the cheats marker, Esc ends the program in the system step, which
// runs before any screen's own keys: neither the menu nor the yes/no window
// may take the press first.
TEST_F(MainMenuTest, CheatEscEndsTheProgramBeforeTheMenuOrTheQuestionReadsIt) {
    addProfile("Ann");
    auto run = [this](bool question) {
        cheatsMode = 1;
        platform::setExitHook([] { fprintf(stderr, "saved on exit\n"); });
        step = [&] {
            if (!question && menu.fade == 0) hb->tapKey(platform::KEY_ESCAPE);
            if (question && pop.alpha == 1 && pop.dAlpha == 1) hb->tapKey(platform::KEY_ESCAPE);
        };
        if (question) yesOrNo("Quit?", &menu);
        else menu.mainLoop(0);
        fprintf(stderr, "the screen took the key\n");
        std::_Exit(3);
    };
    EXPECT_EXIT(run(false), testing::ExitedWithCode(0), "saved on exit");
    EXPECT_EXIT(run(true), testing::ExitedWithCode(0), "saved on exit");
}

TEST_F(MainMenuTest, ModeWindowIgnoresKeysAndClicksBeforeItsButtonsAreUp) {
    int s = 0, framesShown = 0;
    step = [&] {
        if (s == 0) {
            ++s;
            // A click on "timed" before the panel has grown is ignored.
            clickItem(mode, "timed");
        } else if (s == 1) {
            ++s;
            for (int key : {platform::KEY_ESCAPE, platform::KEY_RETURN, platform::KEY_SPACE}) hb->tapKey(key);
        } else if (s == 2 && mode.alpha == 1) {
            if (++framesShown == 30) {
                ++s;
                clickItem(mode, "relaxed");
            }
        }
    };
    EXPECT_EQ(mode.mainloop(), "RELAXED");
    EXPECT_EQ(s, 3);
    EXPECT_EQ(mode.fade2, 0);
    EXPECT_EQ(mode.dFade2, 0);
}

TEST(MainMenuPulse, TargetFlipsWhenReachedAndALargeStepNeverOvershoots) {
    float v = 0.99f, d = 1;
    pulseStep(v, d, 0.025f, 1);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(d, 0);
    pulseStep(v, d, 0.025f, 100);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(d, 1);
}

}  // namespace

namespace {

TEST(ModeSelectionWithoutLayout, GivesTheTimedGameInsteadOfWaitingForever) {
    TModeSelection bare;  // no layout: no button could ever close it
    EXPECT_EQ(bare.mainloop(), "TIMED");
}

}  // namespace
