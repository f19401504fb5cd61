#include "player/Tutorial.h"

#include "framework/data/Strings.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

platform::TList<TTutorialTip> TTutorial::tipsList;
TTutorial* tutorial = nullptr;

int TTutorial::setup() { return 0; }

std::shared_ptr<TTutorialTip> TTutorial::getTipById(const std::string& id) {
    std::shared_ptr<TTutorialTip> found;
    tipsList.forEach([&](const std::shared_ptr<TTutorialTip>& t) {
        if (sameTextNoCase(t->id, id)) found = t;
        return !found;
    });
    return found;
}

int TTutorial::bylTutorial(const std::string& id) {
    if (!profileManager || !profileManager->profile) return 1;
    return profileManager->profile->QUEST_ByLTutorial(id);
}
