// The tutorial: tips from data/tutorial.dat shown to first-time players in the
// level and in the park. One controller for the whole program; it starts the
// first pending tip of the calling screen whose start words hold, runs it over
// that screen frame by frame and ends it. The tips still to show live in the
// player's profile, so a tip shown once is not shown again in that quest.
#pragma once

#include <memory>
#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"
#include "platform/List.h"
#include "player/TutorialTip.h"

class TRCMFile;

class TTutorial : public TEkran {
public:
    TTutorial() { id = "TUTORIAL"; }

    static platform::TList<TTutorialTip> tipsList;  // every tip, in file order
    platform::FontPtr font[3];                      // 0 is the tips' font
    TEkran* ekr = nullptr;                          // the screen served this frame
    std::shared_ptr<TTutorialTip> actTip;           // the tip on show, or none

    // Arrow pictures, fonts and a fresh tip list from the data file.
    int setup() override;
    int draw() override;
    int update() override;
    virtual int _setupTipStandards(TTutorialTip& tip, TRCMFile& file, int a);
    virtual int _setupTipImg(TTutorialTip& tip, TRCMFile& file, int a);
    virtual int _setupTipFont(TTutorialTip& tip, TRCMFile& file, int a);
    virtual int _setupTipBack(TTutorialTip& tip, TRCMFile& file, int a);
    virtual int _setupTipPosition(TTutorialTip& tip, TRCMFile& file, int a);
    virtual int _setupTipConditions(TTutorialTip& tip, TRCMFile& file, int a);
    virtual int _setupTipActions(TTutorialTip& tip, TRCMFile& file, int a);
    virtual int _setupTipEraseConditions(TTutorialTip& tip, TRCMFile& file, int a);
    // The active profile's QUEST_ByLTutorial of that id; 1 without a profile.
    virtual int bylTutorial(const std::string& id);
    virtual int startTutorial(const std::shared_ptr<TTutorialTip>& tip);
    virtual int startTutorial(const std::string& id);
    // The first tip whose id equals id without regard to case; null when none.
    static std::shared_ptr<TTutorialTip> getTipById(const std::string& id);
    // Drops the active tip at once, without a fade (the park, when left).
    virtual int Kill();
};

// The one tutorial controller; null until the entry makes it.
extern TTutorial* tutorial;

// The per-frame hooks of the two screens that show tips.
int _updateTutorial(TEkran* screen);
int _drawTutorial(TEkran* screen);

// The level is won: the active tip fades out.
void tutorialLevelWon();
// One frame of the won level's wait: 1 while the faded-out tip is still there.
int tutorialHoldsWin();
