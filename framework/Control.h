// The screen flow: one state string, the place where the player is. Each state
// runs one screen's blocking loop or one step of the campaign, and the string
// that comes back is the next state. The flow starts at "MAIN-MENU" and ends
// at "END".
//
// States are compared upper-cased; `where` keeps the string as it came back.
// A state that no screen or step answers (one whose screen is not part of the
// game yet, or a result no state names) is reported on standard output and
// the flow goes back to the main menu, rather than waiting in it for ever; an
// unanswered "MAIN-MENU" ends the flow.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Control {
public:
    using Action = std::function<std::string()>;

    static std::string where;      // the current state, as returned
    static std::string GAME_TYPE;  // "QUEST"
    static int showBegin;          // 1 until the main menu has run once

    // where = "MAIN-MENU", then the settings' pointer mode. Returns 0.
    static int start();
    // Runs the states until "END". Returns 0.
    static int mainLoop();

    // The states in the order they are tried, each with its action. A screen
    // joins the flow by giving its state an action (the composition file does
    // it at start-up); "MAIN-MENU"'s action gets `showBegin` and the flow
    // clears it after that action. A name that is no state is reported on
    // standard error and gives false.
    static const std::vector<std::pair<std::string, Action>>& states();
    static bool setAction(const std::string& state, Action action);
    // Every state back to its action at start: unanswered.
    static void resetActions();
    // What an unanswered state leads to: the report, then "MAIN-MENU".
    static std::string unanswered(const std::string& state);
};

// Control::start, then Control::mainLoop. Returns 0.
int start();
