// Start-up on the headless backend: the entry's steps, the whole start from
// the entry to the main menu and out through EXIT, the loading screen's bar,
// and the saving hook, which must never write over a profile list it has not
// read.
#include <unistd.h>

#include <memory>

#include "StartupTestSupport.h"
#include "framework/Control.h"
#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "framework/LoadingScreen.h"
#include "framework/PartnerScreen.h"
#include "framework/Startup.h"
#include "framework/System.h"
#include "framework/Wiring.h"
#include "framework/data/RCMFile.h"
#include "framework/data/TxtFile.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "play/MainGame.h"
#include "support/DamagedData.h"
#include "support/OtherProcess.h"
#include "support/Restore.h"
#include "player/MainMenu.h"
#include "player/PopUp.h"
#include "player/ProfileManager.h"

namespace {

using namespace startuptest;

// Restores the globals a start changes, and leaves the process in its folder.
class StartupTest : public WholeStartTest {
protected:
    void TearDown() override {
        cheatsMode = 0;
        WholeStartTest::TearDown();
    }

    // A data root made of the real data folder's parts, so marker files can be
    // added without touching the shared one.
    void linkData() {
        for (const char* part : {"gfx", "data", "txt", "sfx"})
            fs::create_directory_symlink(fs::path(dataDir()) / part, root / part);
    }

    fs::path userFolder() const { return home / "Library/Preferences/.Emberwick"; }

};

TEST_F(StartupTest, LanguageFileIsTrimmed) {
    struct Case { const char* bytes; const char* lang; };
    const Case cases[] = {
        {" de\n", "de"},
        {"\t\r\nfr \r\n", "fr"},
        {"en", "en"},
        {" \n", "en"},  // nothing but blanks: stays English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeAll(root / "data/lang.txt", c.bytes);
        EXPECT_EQ(readLanguage(root.string() + "/"), c.lang);
    }
    fs::remove(root / "data/lang.txt");
    EXPECT_EQ(readLanguage(root.string() + "/"), "en");
}

TEST_F(StartupTest, MarkerFilesAndFoldersSwitchFeaturesOn) {
    bdir = root.string() + "/";
    readMarkers();
    EXPECT_EQ(noTutorial, 0);
    EXPECT_EQ(playLogOn, 0);
    EXPECT_EQ(cheatsMode, 0);

    writeAll(root / "noTutorial.txt", "");
    fs::create_directory(root / "playLog.txt");
    fs::create_directory(root / "cheats.txt");
    readMarkers();
    EXPECT_EQ(noTutorial, 1);  // the kind of the path: a file
    EXPECT_EQ(playLogOn, 2);   // a folder
    EXPECT_EQ(cheatsMode, 1);
    cheatsMode = 0;
    noTutorial = 0;
    playLogOn = 0;
}

TEST_F(StartupTest, BarIsNeverDrawnWiderThanItsPicture) {
    struct Case { int p, max, width; float drawn; };
    const Case cases[] = {
        {0, 84, 480, 0},          {1, 84, 480, 480.0f / 84}, {42, 84, 480, 240},
        {84, 84, 480, 480},       {105, 96, 480, 480},        // more steps than expected
        {10, 0, 480, 0},          {5, 34, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " of " << c.max);
        EXPECT_FLOAT_EQ(loadingBarWidth(c.p, c.max, c.width), c.drawn);
    }
}

// A catalogue of 40 effects and 10 tracks: the bar counts 84 steps and ends
// exactly full; its first frame already shows one step.
TEST_F(StartupTest, LoadingStepsMatchTheCatalogue) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    fs::create_directories(root / "gfx/gui");
    fs::create_directory_symlink(fs::path(dataDir()) / "gfx/gui/loading", root / "gfx/gui/loading");
    fs::create_directory_symlink(fs::path(dataDir()) / "gfx/fonts", root / "gfx/fonts");
    fs::create_directory_symlink(fs::path(dataDir()) / "txt", root / "txt");
    std::string catalogue = "globalSnd {\n\tmusics = 10\n\tsounds = 40\n";
    for (int i = 1; i <= 40; ++i)
        catalogue += "\tsnd" + std::to_string(i) + " {\n\t\tid = \"s" + std::to_string(i) + "\"\n\t}\n";
    writeAll(root / "data/globalSnd.dat", catalogue + "}\n");
    bdir = root.string() + "/";
    ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
    SetAspectResolution(1024, 768, 3);

    testsupport::Restore<TOptions*> keepOptions(options, nullptr);
    clearLoadingSteps();  // only the loading screen's own work here

    releaseMusic();
    TLoadingScreen screen;
    EXPECT_EQ(screen.maxProgress, 84);
    EXPECT_EQ(screen.txt, "Loading...");
    ASSERT_TRUE(screen.img);
    const float W = static_cast<float>(screen.img->width());
    std::vector<float> widths;  // solid width of every loading frame
    hb->onPresent = [&](platform::HeadlessBackend& h) {
        float w = 0;
        for (const auto& c : h.lastFrameCalls)
            if (c.kind == platform::DrawCall::ImageRect && c.image == screen.img) w = c.srcW;
        widths.push_back(w);
    };
    screen.PART1();
    screen.PART2();
    screen.PART3();
    screen.PART4();
    screen.PART5();
    hb->onPresent = nullptr;

    EXPECT_EQ(screen.p, 84);
    ASSERT_EQ(widths.size(), 84u);  // one frame per step
    EXPECT_FLOAT_EQ(widths.front(), W / 84);
    EXPECT_FLOAT_EQ(widths.back(), W);

    // Without a catalogue the total is 34.
    fs::remove(root / "data/globalSnd.dat");
    TLoadingScreen bare;
    EXPECT_EQ(bare.maxProgress, 34);
}

// The saving hook writes the settings always, the profile list only once it
// was read: a start that ends early leaves the player's list as it was.
TEST_F(StartupTest, SavingHookKeepsAProfileListItHasNotRead) {
    myDocsFolder = (home / "docs").string();
    fs::create_directories(home / "docs/Data");
    fs::create_directories(home / "docs/Profiles");
    Paths::getPaths();
    const std::string stored =
        "Profiles {\n\ti = 2\n\tActProfile = \"65-78-78-65-\"\n\tProfile1 = \"Anna\", \"65-78-78-65-\"\n"
        "\tProfile2 = \"Ben\", \"66-69-78-\"\n}\n";
    writeAll(Paths::profilesMainFile, stored);

    TOptions opts;
    TProfileManager manager;  // nothing read yet: an empty list in memory
    testsupport::Restore<TOptions*> keepOptions(options, &opts);
    testsupport::Restore<TProfileManager*> keepProfiles(profileManager, &manager);
    testsupport::Restore keepLoaded(profilesLoaded);
    registerGameSteps();

    profilesLoaded = 0;
    ending();
    EXPECT_EQ(readAll(Paths::profilesMainFile), stored);
    EXPECT_TRUE(fs::exists(TOptions::settingsPath()));
    ende();  // the save hot key follows the same rule
    EXPECT_EQ(readAll(Paths::profilesMainFile), stored);

    manager.loadProfiles();
    profilesLoaded = 1;
    ASSERT_EQ(manager.profiles.count(), 2);
    EXPECT_EQ(manager.profiles.at(1)->name, "Anna");
    EXPECT_EQ(manager.profiles.at(2)->name, "Ben");
    auto cleo = std::make_shared<TProfile>();
    cleo->name = "Cleo";
    manager.profiles.addLast(cleo);
    ending();
    auto back = loadRCMFile(Paths::profilesMainFile);
    EXPECT_EQ(back->getFloat("Profiles::i"), 3.0f);
    EXPECT_EQ(back->getString("Profiles::ActProfile"), "65-78-78-65-");
    EXPECT_EQ(back->getString("Profiles::Profile3"), "Cleo");
}

// A graphics mode that cannot open ends the program from inside init, through
// the exit hook, before the profiles were read: the stored list survives.
TEST_F(StartupTest, FailedGraphicsModeLeavesTheProfilesAlone) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    linkData();
    const fs::path list = userFolder() / "Profiles/profiles.dat";
    const std::string stored = "Profiles {\n\ti = 1\n\tActProfile = \"ANNA\"\n\tProfile1 = \"Anna\"\n}\n";
    writeAll(list, stored);
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            fs::current_path(root);
            ::setenv("HOME", home.c_str(), 1);
            profilesLoaded = 0;
            platform::useHeadlessBackend().failModes = true;
            emberwickMain(composeGame);
        },
        testing::ExitedWithCode(1), "");
    EXPECT_EQ(readAll(list), stored);
    // The settings were read (and, being missing, written) before the mode failed.
    EXPECT_TRUE(fs::exists(userFolder() / "Data/settings.dat"));
}

// A data folder without a text table, or without the layout that holds a
// screen's only way out (or with random bytes for one): the start ends with a
// notice naming the file, also on standard error, and writes nothing over
// the player's files.
TEST_F(StartupTest, BrokenInstallEndsTheStartToldAndLeavesThePlayersFiles) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    using testsupport::Damage;
    struct Case {
        const char* file;
        Damage damage;
        int status;
    };
    const Case cases[] = {
        {"txt/en/loading.txt", Damage::Missing, 255},
        {"gfx/gui/mainMenu/en/mainMenu.gui", Damage::Missing, 1},
        {"gfx/gui/park/en/park.gui", Damage::Missing, 1},
        {"gfx/gui/winScreen/en/winScreen.gui", Damage::Missing, 1},
        {"gfx/gui/winScreen/en/winScreen.gui", Damage::RandomBytes, 1},
    };
    const fs::path list = userFolder() / "Profiles/profiles.dat";
    const std::string stored = "Profiles {\n\ti = 1\n\tActProfile = \"ANNA\"\n\tProfile1 = \"Anna\"\n}\n";
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", " + testsupport::damageName(c.damage));
        fs::remove_all(root);
        fs::create_directories(root);
        testsupport::mirrorData(root);
        testsupport::damage(root, c.file, c.damage);
        writeAll(root / "noLogo.txt", "");
        writeAll(list, stored);
        const std::string told = std::string("A file that came with the game is ") +
                                 (c.damage == Damage::Missing ? "missing" : "damaged") + ": " + c.file;
        EXPECT_EXIT(
            {
                fs::current_path(root);
                ::setenv("HOME", home.c_str(), 1);
                profilesLoaded = 0;
                Director endless(*hb, nullptr);  // a start that goes on to the menu fails, not hangs
                emberwickMain(composeGame);
            },
            testing::ExitedWithCode(c.status), told);
        EXPECT_EQ(readAll(list), stored);
    }
}

// A second copy on one home: while another process holds the player's
// folder, a start tells the player that the game is already running and ends
// before it reads, checks or writes anything there. Once the other process is
// gone (killed, not closed), the folder is free for the next start.
TEST_F(StartupTest, ASecondCopyTellsThePlayerAndWritesNothing) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    linkData();
    fs::current_path(root);
    ::setenv("HOME", home.c_str(), 1);
    const fs::path docs = userFolder();
    writeAll(docs / "Profiles/profiles.dat",
             "Profiles {\n\ti = 1\n\tActProfile = \"65-78-78-\"\n\tProfile1 = \"Ann\", \"65-78-78-\"\n}\n");
    writeAll(docs / "Profiles/65-78-78-/profile.dat", "profile {\n\tname = \"Ann\"\n\tnrStage = 1\n}\n");
    writeAll(docs / "Profiles/65-78-78-/profile.dat.tmp999999-1", "a save of the other copy, under way");
    testsupport::OtherProcess other([&] {
        myDocsFolder = docs.string();
        return claimUserFolder();
    });
    ASSERT_TRUE(other.held());
    // Every file of the folder with its bytes and time.
    auto snapshot = [&] {
        std::string all;
        for (const auto& e : fs::recursive_directory_iterator(home))
            all += e.path().string() + " " + std::to_string(e.last_write_time().time_since_epoch().count()) + " " +
                   (e.is_regular_file() ? readAll(e.path()) : std::string("(folder)")) + "\n";
        return all;
    };
    const std::string before = snapshot();
    testsupport::Restore keepLoaded(profilesLoaded, 0);
    hb->notices.clear();
    EXPECT_EQ(emberwickMain(composeGame), kUserFolderInUse);
    ASSERT_EQ(hb->notices.size(), 1u);
    EXPECT_NE(hb->notices[0].find("already running"), std::string::npos) << hb->notices[0];
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(profilesLoaded);

    other.kill();
    EXPECT_TRUE(claimUserFolder());
}

// The whole start on the headless backend: partner pictures, the loading
// screen, the main menu; the options window is opened, the music bar clicked
// and the window closed; EXIT ends the flow.
TEST_F(StartupTest, WholeStartReachesTheMenuAndEndsThroughExit) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    linkData();
    fs::current_path(root);  // the test program is no bundle: the data root is the current folder
    ::setenv("HOME", home.c_str(), 1);
    // As in a fresh process.
    testsupport::Restore keepLoaded(profilesLoaded, 0);
    Control::showBegin = 1;
    releaseMusic();

    // The program-wide objects outlive one start when a test runs twice in a
    // process: count the loading steps from where they stand.
    const int stepsBefore = loading ? loading->p : 0;
    int partnerFrames = 0, loadingFrames = 0, menuFrames = 0, stage = 0;
    int pointerOnMenu = -1;
    bool systemPointerOnMenu = false;
    float firstMenuFade = -1;
    // Whether the frame just presented shows one of the game's cursor pictures.
    auto drewCursor = [&] {
        bool found = false;
        if (!mouse) return false;
        mouse->listaKursorow.forEach([&](const std::shared_ptr<TCursor>& c) {
            for (const auto& call : hb->lastFrameCalls)
                if (c && call.image && call.image == c->_img) found = true;
        });
        return found;
    };
    Director director(*hb, [&](int) {
        if (!loading || loading->p == stepsBefore) {
            ++partnerFrames;
            return;
        }
        if (Control::where != "MAIN-MENU" || !mainMenu || !mainMenu->Gui) {
            ++loadingFrames;
            return;
        }
        ++menuFrames;
        if (firstMenuFade < 0) {
            firstMenuFade = mainMenu->fade;
            pointerOnMenu = mouse->_v;
            systemPointerOnMenu = hb->pointerVisible;
        }
        // The buttons answer once the opening show has ended.
        if (stage == 0 && mainMenu->fade == 0 && mainMenu->beginPer == 1) {
            auto [x, y] = widgetPoint(*mainMenu->Gui, "OPTIONS");
            areaClick(*hb, x, y);
            stage = 1;
        } else if (stage == 1 && options->ekran == mainMenu && options->alpha == 1 && options->dAlpha == 1) {
            areaClick(*hb, 511, 297);  // the music bar at 161 / 323
            stage = 2;
        } else if (stage == 2) {
            auto [x, y] = widgetPoint(*options->Gui, "ok");
            areaClick(*hb, x, y);
            stage = 3;
        } else if (stage == 3 && options->alpha == 0 && options->dAlpha == 0 && mainMenu->fade == 0) {
            auto [x, y] = widgetPoint(*mainMenu->Gui, "EXIT");
            areaClick(*hb, x, y);
            stage = 4;
        } else if (stage == 4 && myPopUp && myPopUp->alpha == 1 && myPopUp->dAlpha == 1) {
            auto [x, y] = widgetPoint(*myPopUp->Gui, "yes");  // yes to the quit question
            areaClick(*hb, x, y);
            stage = 5;
        }
    });
    EXPECT_EQ(emberwickMain(composeGame), 0);

    EXPECT_EQ(Control::where, "END");
    EXPECT_EQ(stage, 5);
    EXPECT_GT(partnerFrames, 60);  // two partner pictures of 1.5 s each
    EXPECT_GT(loadingFrames, 0);
    EXPECT_EQ(firstMenuFade, 0.0f);  // the first visit starts without the fade from black
    // The default pointer mode: the system pointer, not the game's.
    EXPECT_EQ(pointerOnMenu, 0);
    EXPECT_TRUE(systemPointerOnMenu);
    EXPECT_EQ(_START_DESCTOP_HEIGHT, hb->desktopH);
    EXPECT_EQ(platform::windowTitle(), "Emberwick");
    EXPECT_EQ(lang, "en");
    EXPECT_EQ(myDocsFolder, userFolder().string());
    // The five parts ran through: a step for each sound effect and more.
    EXPECT_GT(loading->p - stepsBefore, static_cast<int>(globalSnd.sounds.size()));
    EXPECT_EQ(loading->alpha, 1.0f);
    EXPECT_EQ(profilesLoaded, 1);
    // The level screen was set up among the first steps, every image, font
    // and text in place: nothing was reported.
    ASSERT_TRUE(mainGame);
    EXPECT_EQ(mainGame->id, "MAIN-GAME");
    EXPECT_TRUE(mainGame->m3Game && mainGame->nImg[9] && mainGame->tipFont);
    EXPECT_TRUE(hb->notices.empty()) << hb->notices.front();
    EXPECT_TRUE(fs::exists(userFolder() / "Profiles/profiles.dat"));
    auto settings = loadRCMFile((userFolder() / "Data/settings.dat").string());
    EXPECT_FLOAT_EQ(settings->getFloat("settings::musicVolume"), 161.0f / 323);
    EXPECT_EQ(settings->getFloat("settings::fullScreen"), 1.0f);  // first start: full screen
    EXPECT_EQ(platform::graphicsWidth(), hb->desktopW);

    // Again with noLogo.txt, and the game's own pointer switched on: no partner
    // picture shows (the first frame is a loading frame), the loading frames
    // draw no pointer, and the menu does.
    writeAll(root / "noLogo.txt", "");
    settings->setFloat("settings::customCursor", 1);
    settings->save((userFolder() / "Data/settings.dat").string());
    releaseMusic();
    const int pBefore = loading->p;
    int firstP = -1, cursorBeforeMenu = 0, cursorOnMenu = 0;
    stage = 0;
    Director second(*hb, [&](int) {
        if (firstP < 0) firstP = loading->p;
        if (Control::where != "MAIN-MENU") {
            cursorBeforeMenu += drewCursor() ? 1 : 0;
            return;
        }
        cursorOnMenu += drewCursor() ? 1 : 0;
        if (stage == 0 && mainMenu->fade == 0) {
            pointerOnMenu = mouse->_v;
            systemPointerOnMenu = hb->pointerVisible;
            hb->tapKey(platform::KEY_ESCAPE);
            stage = 1;
        } else if (stage == 1 && myPopUp && myPopUp->alpha == 1 && myPopUp->dAlpha == 1) {
            auto [x, y] = widgetPoint(*myPopUp->Gui, "yes");  // Esc asks the quit question
            areaClick(*hb, x, y);
            stage = 2;
        }
    });
    EXPECT_EQ(emberwickMain(composeGame), 0);
    EXPECT_EQ(firstP, pBefore + 1);
    EXPECT_EQ(cursorBeforeMenu, 0);
    EXPECT_GT(cursorOnMenu, 0);
    EXPECT_EQ(pointerOnMenu, 1);
    EXPECT_FALSE(systemPointerOnMenu);
}

}  // namespace
