// The park's objects as far as the player's profile refers to them: the
// catalogue `parkObjects` is shared by every profile, and a profile's park
// holds these very objects, not copies.
//
// Stand-in until the park arrives: the fields the profile reads and writes and
// the catalogue lookup; the park fills `parkObjects` from its object file.
#pragma once

#include "platform/List.h"

class TParkObj {
public:
    virtual ~TParkObj() = default;

    int id = 0;
    int better = 0;   // id of the object that upgrades this one, 0 for none
    int removes = 0;  // id of the object this one replaces, 0 for none
    int toClean = 0;  // 1 for an object the player cleans away rather than buys
    float alpha = 0;  // shown alpha
    float dAlpha = 0; // the alpha it fades toward
};

// The park catalogue, in file order.
extern platform::TList<TParkObj> parkObjects;

// The first catalogue object with that id; null when there is none.
std::shared_ptr<TParkObj> getParkObject(int id);
