#include "framework/Wiring.h"

#include "board/BackGround.h"
#include "board/Level.h"
#include "framework/Control.h"
#include "framework/LoadingScreen.h"
#include "framework/Mouse.h"
#include "framework/Options.h"
#include "framework/Startup.h"
#include "play/QuestLevel.h"
#include "play/MainGame.h"
#include "play/FlyingNapis.h"
#include "play/effects/BoardEffects.h"
#include "play/effects/FireWork.h"
#include "play/effects/FlyingCash.h"
#include "play/effects/Particle.h"
#include "platform/Graphics.h"
#include "player/Credits.h"
#include "player/EnterText.h"
#include "player/FreePlay.h"
#include "player/HeroPick.h"
#include "player/MainMenu.h"
#include "player/MoreGames.h"
#include "player/PopUp.h"
#include "player/QuestContinue.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "player/Teksty.h"
#include "player/Tutorial.h"
#include "player/levelend/LoseScreen.h"
#include "player/levelend/WinScreen.h"
#include "tools/PlayLog.h"
#include "tools/PlaylogSender.h"
#include "world/AwardRules.h"
#include "world/AwardsScreen.h"
#include "world/CharAnimData.h"
#include "world/EndOfGame.h"
#include "world/GiveAward.h"
#include "world/LevelCatalogue.h"
#include "world/LevelManager.h"
#include "world/Mapa.h"
#include "world/MiniStory.h"
#include "world/Park.h"
#include "world/ParkLife.h"
#include "world/QuestFlow.h"
#include "world/StageView.h"
#include "world/Story.h"

int createProgramObjects() {
    if (!mainMenu) mainMenu = new TMainMenu();
    if (!mainGame) mainGame = new TMainGame();
    linkBoardEffects();
    if (!profileManager) profileManager = new TProfileManager();
    if (!tutorial) tutorial = new TTutorial();
    if (!miniStory) miniStory = new TMiniStory();
    if (!stageView) stageView = new TStageView();
    if (!mapa) mapa = new TMapa();
    if (!park) park = new TPark();
    if (!options) options = new TOptions();
    if (!loading) loading = new TLoadingScreen();
    if (!mouse) mouse = new TMouse();
    if (!heroPick) heroPick = new THeroPick();
    if (!myPopUp) myPopUp = new TPopUp();
    if (!questContinue) questContinue = new TQuestContinue();
    if (!modeSelection) modeSelection = new TModeSelection();
    if (!story) story = new TStory();
    if (!credits) credits = new TCredits();
    if (!endOfGame) endOfGame = new TEndOfGame();
    if (!levelManager) levelManager = new TLevelManager();
    if (!enterText) enterText = new TEnterText();
    if (!moreGames) moreGames = new TMoreGames();
    if (!freePlay) freePlay = new TFreePlay();
    if (!freePlayContinue) freePlayContinue = new TFreePlayContinue();
    if (!winScreen) winScreen = new TWinScreen();
    if (!loseScreen) loseScreen = new TLoseScreen();
    if (!awardsScreen) awardsScreen = new TAwardsScreen();
    if (!giveAward) giveAward = new TGiveAward();
    return 0;
}

void registerGameSteps() {
    Control::setAction("MAIN-MENU", [] { return mainMenu ? mainMenu->mainLoop(Control::showBegin) : Control::unanswered("MAIN-MENU"); });

    // A new quest: the mode and the hero were chosen by the menu's PLAY, and
    // story 1 opens it.
    Control::setAction("NEW-QUEST", [] {
        if (!story) return Control::unanswered("NEW-QUEST");
        // The picked hero opens the active player's quest afresh; a first
        // player without a profile gets the one made without asking.
        if (profileManager && !profileManager->profile) profileManager->createNewProfile();
        if (profileManager && profileManager->profile) {
            profileManager->profile->hero = questHero;
            profileManager->profile->QUEST_startNew();
        }
        story->setup();
        story->loadStory(1);
        return std::string("STORY");
    });
    Control::setAction("AWARDS", [] { return awardsScreen ? awardsScreen->mainloop() : Control::unanswered("AWARDS"); });
    Control::setAction("MORE-GAMES", [] { return moreGames ? moreGames->mainLoop() : Control::unanswered("MORE-GAMES"); });
    Control::setAction("MAIN-GAME", [] { return playBoundLevel(); });
    Control::setAction("RESTART-LEVEL", [] { return restartLevel(); });
    Control::setAction("STORY", [] { return story ? story->mainloop() : Control::unanswered("STORY"); });
    // A level chosen on the map starts from its opening show.
    Control::setAction("MAPA", [] {
        if (!mapa) return Control::unanswered("MAPA");
        const std::string next = mapa->mainloop();
        if (next == "MAIN-GAME" && mainGame) mainGame->setStartData();
        return next;
    });
    // After a win, and from the map once the park is open.
    Control::setAction("PARK", [] { return park ? park->mainloop() : Control::unanswered("PARK"); });
    Control::setAction("CHECK_WHERE_TO_GO_FROM_PARK", [] { return checkWhereToGoFromPark(); });
    // A saved quest goes on where it stood: its level bound to the level
    // screen, then the screen the profile was on.
    Control::setAction("RESUME-QUEST", [] {
        TProfile* p = profileManager ? profileManager->profile.get() : nullptr;
        if (!p) return Control::unanswered("RESUME-QUEST");
        if (mainGame && p->questLevel) mainGame->setLevel(p->questLevel);
        return p->gameType.empty() ? std::string("MAIN-GAME") : p->gameType;
    });
    // The map entered with the current district's level picker open.
    Control::setAction("SHOW-STAGE", [] {
        if (!mapa) return Control::unanswered("SHOW-STAGE");
        if (profileManager && profileManager->profile) profileManager->profile->goToStageView = 1;
        const std::string next = mapa->mainloop();
        if (next == "MAIN-GAME" && mainGame) mainGame->setStartData();
        return next;
    });
    TOptions::runCredits = [] { return credits ? credits->mainLoop() : 0; };
    // Over the level screen the options window offers restart and main menu.
    TOptions::levelScreen = mainGame;
    // The level screen's outcomes open the win and lose screens over it.
    levelScreenLinks.winScreen = [] { if (winScreen) winScreen->mainLoop(); };
    // The 25th use of a power-up may earn its award.
    levelScreenLinks.powerUpAward = [](int slot) {
        static int (*const rules[6])(TEkran*) = {CheckAward_PowerUp0Use, CheckAward_PowerUp1Use,
                                                  CheckAward_PowerUp2Use, CheckAward_PowerUp3Use,
                                                  CheckAward_PowerUp4Use, CheckAward_PowerUp5Use};
        if (slot >= 0 && slot < 6) rules[slot](mainGame);
    };
    // The win screen's OK runs the award rules a won level may meet.
    winAwardRules = [](TEkran* behind) { winScreenAwardRules(behind); };
    levelScreenLinks.loseScreen = [] { return loseScreen ? loseScreen->mainLoop() : std::string("RESTART"); };

    setLoadingStep(LoadingStep::Story, [] { if (story) story->setup(); });
    setLoadingStep(LoadingStep::WinScreen, [] { if (winScreen) winScreen->setup(); });
    setLoadingStep(LoadingStep::LoseScreen, [] { if (loseScreen) loseScreen->setup(); });
    setLoadingStep(LoadingStep::PopUp, [] { if (myPopUp) myPopUp->setup(); });
    setLoadingStep(LoadingStep::QuestContinue, [] { if (questContinue) questContinue->setup(); });
    setLoadingStep(LoadingStep::ModeSelection, [] { if (modeSelection) modeSelection->setup(); });
    setLoadingStep(LoadingStep::EnterText, [] { if (enterText) enterText->setup(); });
    setLoadingStep(LoadingStep::FreePlay, [] { if (freePlay) freePlay->setup(); });
    setLoadingStep(LoadingStep::FreePlayContinue, [] { if (freePlayContinue) freePlayContinue->setup(); });
    setLoadingStep(LoadingStep::HeroPick, [] { if (heroPick) heroPick->setup(); });
    setLoadingStep(LoadingStep::LevelManager, [] {
        if (!levelManager) return;
        levelManager->setup();
        // The profiles ask the catalogue through a view of their own.
        static TFixedQuestCatalogue catalogue;
        catalogue = questCatalogueOf(*levelManager);
        questCatalogue = &catalogue;
    });
    // The park's set-up builds the walker and bird frames first (the map's
    // birds need them before its first visit).
    parkLinks.setupCharAnims = [] { setupCharAnims(); };
    setLoadingStep(LoadingStep::Park, [] { if (park) park->setup(); });
    // Clouds, walkers, birds, object effects and the mini-dialogs over the park.
    // The park awards run first at the end of a fade-out, then the dialogs.
    linkParkLife();
    setLoadingStep(LoadingStep::MiniStory, [] { if (miniStory) miniStory->setup(); });
    // The tutorial's tips run over the park too; leaving it drops the one on show.
    parkLinks.updateTutorial = [] { _updateTutorial(park); };
    parkLinks.drawTutorial = [] { _drawTutorial(park); };
    parkLinks.killTutorial = [] { if (tutorial) tutorial->Kill(); };
    // The park's awards, over the park: its buildings when a fade-out ends
    // (before the mini-dialogs that ending starts), its cleaning when the
    // last rubbish has gone. A fade-in ends the same way: the last building
    // bought may be one that replaces nothing, and the park is rebuilt or
    // done with it.
    parkLinks.fadeOutEnded = [dialogs = parkLinks.fadeOutEnded](TParkObj& o) {
        CheckAward_ParkRebuild(park);
        CheckAward_ParkDone(park);
        if (dialogs) dialogs(o);
    };
    parkLinks.fadeInEnded = [dialogs = parkLinks.fadeInEnded](TParkObj& o) {
        CheckAward_ParkRebuild(park);
        CheckAward_ParkDone(park);
        if (dialogs) dialogs(o);
    };
    parkLinks.rubbishRemoved = [] { CheckAward_ParkCleared(park); };
    setLoadingStep(LoadingStep::Mapa, [] { if (mapa) mapa->setup(); });
    setLoadingStep(LoadingStep::StageView, [] { if (stageView) stageView->setup(); });
    setLoadingStep(LoadingStep::EndOfGame, [] { if (endOfGame) endOfGame->setup(); });
    // Before the profiles are read: they name their awards by id.
    setLoadingStep(LoadingStep::AwardsScreen, [] { if (awardsScreen) awardsScreen->setup(); });
    setLoadingStep(LoadingStep::Credits, [] { if (credits) credits->setup(); });
    setLoadingStep(LoadingStep::Tutorial, [] { if (tutorial) tutorial->setup(); });
    setLoadingStep(LoadingStep::ParticleImages, [] { setupParticles(); });
    setLoadingStep(LoadingStep::Particles, [] { TParticle::setup(); });
    setLoadingStep(LoadingStep::FireWorks, [] { setupFireWorks(); });
    setLoadingStep(LoadingStep::Napisy, [] { setupNapisy(); });
    setLoadingStep(LoadingStep::FlyingCash, [] { setupFlyingCash(); });
    setLoadingStep(LoadingStep::Teksty, [] { Teksty::setup(); });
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
    // Each post names the player who is active when it is sent.
    if (playlogSender)
        playlogSender->playerName = [] {
            return profileManager && profileManager->profile ? profileManager->profile->name : std::string();
        };
}
