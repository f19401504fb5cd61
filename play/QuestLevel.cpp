#include "play/QuestLevel.h"

#include "board/Level.h"
#include "board/LevelFile.h"
#include "framework/Control.h"
#include "framework/data/ShippedFiles.h"
#include "platform/App.h"
#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "player/profile/QuestCatalogue.h"
#include "world/LevelManager.h"

namespace {

TProfile* activeProfile() { return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr; }

TLevelData* firstQuestLevelData() { return levelManager ? levelManager->getQuestLevelData(1, 1) : nullptr; }

// Without a player (no profile chosen yet) the first level of the quest is
// played all the same, in the swap type.
std::shared_ptr<TLevel> firstQuestLevel() {
    if (!mainGame) return nullptr;
    TLevelData* d = firstQuestLevelData();
    if (!d || d->url.empty()) return nullptr;
    auto level = loadLevel(d->url, mainGame->m3Game.get(), "SWAP");
    return levelIsPlayable(level.get()) ? level : nullptr;
}

// The file of the level the player was about to play, as the catalogue names it.
std::string chosenLevelFile() {
    if (TProfile* p = activeProfile()) {
        const TQuestLevelInfo* d = questLevelData(p->nrStageu, p->nrLevelu);
        return d ? d->url : std::string();
    }
    TLevelData* d = firstQuestLevelData();
    return d ? d->url : std::string();
}

// With no level to bind, the state is reported as one nothing answers yet.
std::string bindCurrentLevel(const std::string& state) {
    if (!mainGame) return Control::unanswered(state);
    if (TProfile* p = activeProfile()) {
        p->QUEST_loadActLevel();
    } else if (auto l = firstQuestLevel()) {
        mainGame->setLevel(l);
        mainGame->levelTime = 0;
    } else {
        mainGame->level = nullptr;
    }
    if (!mainGame->level) return Control::unanswered(state);
    mainGame->setStartData();
    return "MAIN-GAME";
}

}  // namespace

std::string restartLevel() { return bindCurrentLevel("RESTART-LEVEL"); }

std::string playBoundLevel() {
    if (!mainGame) return Control::unanswered("MAIN-GAME");
    if (levelIsPlayable(mainGame->level.get())) return mainGame->mainLoop();
    const std::string file = chosenLevelFile();
    const char* const consequence = "This level cannot be played.";
    // The catalogue's file is named only when it is the one at fault (a level
    // resumed from the player's folder may be what could not be read).
    const ShippedFault fault = shippedFaultAt(file);
    if (!file.empty() && (fault == ShippedFault::Missing ||
                          !levelIsPlayable(loadLevel(file, mainGame->m3Game.get(), "SWAP").get()))) {
        platform::notice(shippedFileMessage(file, fault, consequence));
    } else {
        platform::notice(consequence);
    }
    return activeProfile() ? "MAPA" : "MAIN-MENU";
}
