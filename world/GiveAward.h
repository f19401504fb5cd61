// The award pop-up: over the dimmed screen where an award was earned it shows
// a heading, the award's title and its description, and waits for a click.
// The award goes into the active profile's list as the pop-up opens. It
// borrows its fonts and heading from the awards screen.
#pragma once

#include <memory>

#include "framework/Ekran.h"

class TAward;

class TGiveAward : public TEkran {
public:
    std::shared_ptr<TAward> award;  // the award on show; kept after closing
    TEkran* back = nullptr;         // the calling screen, drawn, not updated

    int draw() override;
    int update() override;
    // Stores both, starts the fade-in and appends the award to the profile.
    virtual int prepare(const std::shared_ptr<TAward>& a, TEkran* caller);
    // Returns 0 once a click has faded the pop-up out.
    virtual int mainLoop(const std::shared_ptr<TAward>& a, TEkran* caller);
};

// Created by the entry; lives for the run.
extern TGiveAward* giveAward;
