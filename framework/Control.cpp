#include "framework/Control.h"

#include "framework/Options.h"
#include "framework/data/Strings.h"
#include "platform/App.h"
#include "platform/Report.h"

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
}

}  // namespace

std::string Control::unanswered(const std::string& state) {
    // Without a main menu the flow has nowhere to go back to: waiting in it
    // would spin for ever, so the run ends.
    if (upperText(state) == "MAIN-MENU") {
        platform::say("Control: no screen answers the state \"MAIN-MENU\"; the flow ends");
        return "END";
    }
    platform::say("Control: no screen answers the state \"" + state + "\"; back to the main menu");
    return "MAIN-MENU";
}

const std::vector<std::pair<std::string, Control::Action>>& Control::states() {
    if (table().empty()) fillTable();
    return table();
}

bool Control::setAction(const std::string& state, Action action) {
    states();
    for (auto& entry : table()) {
        if (entry.first == upperText(state)) {
            entry.second = std::move(action);
            return true;
        }
    }
    // A misspelt state would leave its screen out of the flow without a word.
    platform::warn("Control: \"" + state + "\" is no state of the flow; its action is not set");
    return false;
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
        // The main menu plays its opening only on its first visit.
        if (state == "MAIN-MENU") showBegin = 0;
        platform::processEvents();
    }
}

int start() {
    Control::start();
    Control::mainLoop();
    return 0;
}
