// The mini-dialogs as far as the player's profile refers to them: a profile
// keeps the dialogs still to be shown to that player as the manager's own
// objects.
//
// Stand-in until the mini-dialogs arrive: the id, the manager's list and its
// lookup; `setup` keeps the list it has (the real one reads the dialog file).
#pragma once

#include <memory>

#include "platform/List.h"

class TDialog {
public:
    virtual ~TDialog() = default;
    int id = 0;
};

class TMiniStory {
public:
    virtual ~TMiniStory() = default;

    platform::TList<TDialog> dialogs;  // every mini-dialog, in file order

    virtual int setup();
    // The first dialog with that id; null when there is none.
    virtual std::shared_ptr<TDialog> getDialogByID(int id);
};

// The one mini-dialog manager; null until the entry makes it.
extern TMiniStory* miniStory;
