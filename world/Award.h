// Awards as far as the player's profile refers to them: a profile's `awards`
// holds the award list's own objects, from the list of the player's hero.
//
// Stand-in until the awards arrive: the id and the lookup in the boy's and
// the girl's lists, which the awards fill from their data file.
#pragma once

#include <memory>

#include "platform/List.h"

class TAward {
public:
    virtual ~TAward() = default;
    int id = 0;
};

extern platform::TList<TAward> awardsMale;    // the boy's awards
extern platform::TList<TAward> awardsFemale;  // the girl's awards

// The first award with that id from the boy's list when male is not 0, else
// from the girl's; null when there is none.
std::shared_ptr<TAward> getAwardById(int id, int male);
