#include "framework/Wiring.h"

#include "board/BackGround.h"
#include "board/Level.h"
#include "framework/Control.h"
#include "framework/LoadingScreen.h"
#include "framework/Mouse.h"
#include "framework/Options.h"
#include "framework/Startup.h"
#include "platform/Graphics.h"
#include "play/MainGame.h"
#include "player/MainMenu.h"
#include "player/ProfileManager.h"
#include "tools/PlayLog.h"

int createProgramObjects() {
    if (!mainMenu) mainMenu = new TMainMenu();
    if (!mainGame) mainGame = new TMainGame();
    if (!profileManager) profileManager = new TProfileManager();
    if (!options) options = new TOptions();
    if (!loading) loading = new TLoadingScreen();
    if (!mouse) mouse = new TMouse();
    return 0;
}

void registerGameSteps() {
    Control::setAction("MAIN-MENU", [] { return mainMenu ? mainMenu->mainLoop(Control::showBegin) : Control::unanswered("MAIN-MENU"); });

    setLoadingStep(LoadingStep::MainGame, [] { if (mainGame) mainGame->setup(); });
    setLoadingStep(LoadingStep::MainMenu, [] { if (mainMenu) mainMenu->setup(); });
    setLoadingStep(LoadingStep::BackGrounds, [] { LoadBackGrounds(); });
    setLoadingStep(LoadingStep::ProfileManager, [] { if (profileManager) profileManager->setup(); });
    setLoadingStep(LoadingStep::PowerUps, [] { TLevel::SetupPowerUps(); });
    setLoadingStep(LoadingStep::LoadProfiles, [] {
        if (!profileManager) return;
        profileManager->loadProfiles();
        profilesLoaded = 1;
    });
    // The house picture follows the active player's park; without profiles of
    // their own yet, every player sees the first one.
    setLoadingScenery([] {
        if (!mainMenu) return;
        platform::drawImage(mainMenu->back[0], 0, 0);
        platform::drawImage(mainMenu->galaz2, 0, 0);
    });

    setSaveStep(SaveStep::Profiles, [] { saveProfiles(); });
    setSaveStep(SaveStep::PlayLog, [] { savePlayLog(); });
}

void composeGame() {
    createProgramObjects();
    registerGameSteps();
    startPlayLog();
}
