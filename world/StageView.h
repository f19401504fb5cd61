// The level picker over the world map.
//
// Stand-in until the map arrives: only the flag the quest rules set when a
// stage's additional levels unlock.
#pragma once

class TStageView {
public:
    virtual ~TStageView() = default;
    // 1 while the newly unlocked additional levels are to be shown opening.
    int showLevels = 0;
};

// The one level picker; null until the entry makes it.
extern TStageView* stageView;
