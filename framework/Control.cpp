#include "framework/Control.h"

#include <cstdio>

#include "framework/Options.h"
#include "framework/data/Strings.h"
#include "platform/App.h"
#include "player/MainMenu.h"
#include "world/Story.h"

std::string Control::where;
std::string Control::GAME_TYPE = "QUEST";
int Control::showBegin = 1;

namespace {

// The state names in the order they are tried; "END" is handled by the loop.
const char* const kStateNames[] = {
    "MAIN-MENU",   "MAIN-GAME",    "PARK",     "STORY",
    "SHOW-STAGE",  "MAPA",         "CHECK_WHERE_TO_GO_FROM_PARK",
    "NEW-QUEST",   "RESUME-QUEST", "AWARDS",   "GET-NEXT-QUEST-LEVEL",
    "GET-NEXT-STAGE", "RESTART-LEVEL", "MORE-GAMES",
};

std::string runMainMenu() {
    std::string next = mainMenu ? mainMenu->mainLoop(Control::showBegin) : Control::unanswered("MAIN-MENU");
    Control::showBegin = 0;
    return next;
}

// A new quest: the hero was chosen by the menu's PLAY; the quest itself
// starts with the profiles, and story 1 opens it.
std::string runNewQuest() {
    if (!story) return Control::unanswered("NEW-QUEST");
    story->setup();
    story->loadStory(1);
    return "STORY";
}

std::string runStory() { return story ? story->mainloop() : Control::unanswered("STORY"); }

std::vector<std::pair<std::string, Control::Action>>& table() {
    static std::vector<std::pair<std::string, Control::Action>> t;
    return t;
}

void fillTable() {
    auto& t = table();
    t.clear();
    for (const char* name : kStateNames) {
        std::string state = name;
        t.emplace_back(state, [state] { return Control::unanswered(state); });
    }
    t.front().second = runMainMenu;
    for (auto& entry : t) {
        if (entry.first == "NEW-QUEST") entry.second = runNewQuest;
        if (entry.first == "STORY") entry.second = runStory;
    }
}

}  // namespace

std::string Control::unanswered(const std::string& state) {
    std::printf("Control: no screen answers the state \"%s\"; back to the main menu\n", state.c_str());
    std::fflush(stdout);
    return "MAIN-MENU";
}

const std::vector<std::pair<std::string, Control::Action>>& Control::states() {
    if (table().empty()) fillTable();
    return table();
}

void Control::setAction(const std::string& state, Action action) {
    states();
    for (auto& entry : table()) {
        if (entry.first == upperText(state)) {
            entry.second = std::move(action);
            return;
        }
    }
}

void Control::resetActions() { fillTable(); }

int Control::start() {
    where = "MAIN-MENU";
    if (options) options->setupMouse();
    return 0;
}

int Control::mainLoop() {
    for (;;) {
        const std::string state = upperText(where);
        if (state == "END") return 0;
        const Action* action = nullptr;
        for (const auto& entry : states()) {
            if (entry.first == state) {
                action = &entry.second;
                break;
            }
        }
        // Copied before running: an action may replace the table's entries.
        where = action ? Action(*action)() : unanswered(where);
        platform::processEvents();
    }
}

int start() {
    Control::start();
    Control::mainLoop();
    return 0;
}
