// The tutorial as far as the player's profile refers to it: a profile keeps
// the tips still to be shown to that player as the tutorial's own objects.
//
// Stand-in until the tutorial arrives: the tip id, the tip list and its
// lookup; `setup` keeps the list it has (the real one reads its data file).
#pragma once

#include <memory>
#include <string>

#include "platform/List.h"

class TTutorialTip {
public:
    virtual ~TTutorialTip() = default;
    std::string id;  // as written in the tutorial's data file
};

class TTutorial {
public:
    virtual ~TTutorial() = default;

    static platform::TList<TTutorialTip> tipsList;  // every tip, in file order
    std::shared_ptr<TTutorialTip> actTip;           // the tip on show, or none

    virtual int setup();
    // The first tip whose id equals id without regard to case; null when none.
    static std::shared_ptr<TTutorialTip> getTipById(const std::string& id);
    // The active profile's QUEST_ByLTutorial of that id; 1 without a profile.
    virtual int bylTutorial(const std::string& id);
};

// The one tutorial controller; null until the entry makes it.
extern TTutorial* tutorial;
