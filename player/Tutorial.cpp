/*
 * Reads tutorial tips from tutorial.dat into the shared tipsList, and runs at most one tip at a
 * time as actTip. _updateTutorial and _drawTutorial bind the screen passed in to ekr, and run only
 * while the active profile has tutorialOn. With no actTip, update starts the first lesson, in the
 * profile's lekcjeTutoriala list, that is meant for that screen and whose check passes. Starting a
 * tip removes it from that list, so it never starts again on its own. tutorialLevelWon and
 * tutorialHoldsWin mark the running tip for erasing.
 */
#include "player/Tutorial.h"

#include <vector>

#include "framework/Markers.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/RCMFile.h"
#include "framework/data/ShippedFiles.h"
#include "framework/data/Strings.h"
#include "framework/data/TxtFile.h"
#include "platform/Input.h"
#include "platform/Numbers.h"
#include "play/Arrow.h"
#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

platform::TList<TTutorialTip> TTutorial::tipsList;
TTutorial* tutorial = nullptr;

namespace {

// For example, tipKey(3, "id") gives "tutorial::tut3::id".
std::string tipKey(int a, const std::string& key) { return "tutorial::tut" + std::to_string(a) + "::" + key; }

int wholeOf(float v) { return truncToInt(v); }

// The numbered strings of one word list of a tip: count key, then key1..keyN.
std::vector<std::string> tipStrings(TRCMFile& file, int a, const std::string& countKey, const std::string& itemKey) {
    // If the count key holds 2, the result is the strings under itemKey1 and itemKey2, in that
    // order. If it holds 0, the result is empty.
    std::vector<std::string> out;
    const int c = rcmCount(file.getFloat(tipKey(a, countKey), 0, 0));
    for (int k = 1; k <= c; ++k) out.push_back(file.getString(tipKey(a, itemKey + std::to_string(k))));
    return out;
}

// Null when there is no manager or no active profile.
TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

}  // namespace

int TTutorial::setup() {
    setupArrows();
    font[0] = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 24);
    font[1] = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 20);
    font[2] = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 24);
    auto file = loadShippedRCMFile(bdir + "data/tutorial.dat", "tutorial::i");
    // The list is emptied before reading. A missing file therefore leaves no tips, and a second
    // setup does not add them twice.
    tipsList = platform::TList<TTutorialTip>();
    if (!file) return 0;
    const int n = rcmCount(file->getFloat("tutorial::i", 0, 0));
    // Tips are numbered from 1 up to the count held under tutorial::i.
    for (int a = 1; a <= n; ++a) {
        auto tip = std::make_shared<TTutorialTip>();
        _setupTipStandards(*tip, *file, a);
        _setupTipImg(*tip, *file, a);
        _setupTipBack(*tip, *file, a);
        _setupTipFont(*tip, *file, a);
        _setupTipPosition(*tip, *file, a);
        _setupTipConditions(*tip, *file, a);
        _setupTipActions(*tip, *file, a);
        _setupTipEraseConditions(*tip, *file, a);
        tipsList.addLast(tip);
    }
    return 0;
}

int TTutorial::_setupTipStandards(TTutorialTip& tip, TRCMFile& file, int a) {
    // The text table named by tutorial::txtFile is loaded again for every tip. title, txt and
    // secondTxt are line numbers in that table.
    auto table = loadTxtFile(bdir + file.getString("tutorial::txtFile"));
    tip.id = upperText(file.getString(tipKey(a, "id")));
    tip.showTitle = wholeOf(file.getFloat(tipKey(a, "showTitle"), 0, 0));
    tip.title = readTxtData(table, wholeOf(file.getFloat(tipKey(a, "title"), 0, 0)));
    tip.txt = readTxtData(table, wholeOf(file.getFloat(tipKey(a, "txt"), 0, 0)));
    tip.secondTxt = readTxtData(table, wholeOf(file.getFloat(tipKey(a, "secondTxt"), 0, 0)));
    // A second text that starts with '(' is treated as no second text.
    if (!tip.secondTxt.empty() && tip.secondTxt[0] == '(') tip.secondTxt.clear();
    tip.screen = upperText(file.getString(tipKey(a, "screen")));
    tip.heightAdd = file.getFloat(tipKey(a, "heightAdd"), 0, 0);
    return 0;
}

// These four steps read nothing and leave the tip unchanged.
int TTutorial::_setupTipImg(TTutorialTip&, TRCMFile&, int) { return 0; }
int TTutorial::_setupTipFont(TTutorialTip&, TRCMFile&, int) { return 0; }
int TTutorial::_setupTipBack(TTutorialTip&, TRCMFile&, int) { return 0; }
int TTutorial::_setupTipPosition(TTutorialTip&, TRCMFile&, int) { return 0; }

int TTutorial::_setupTipConditions(TTutorialTip& tip, TRCMFile& file, int a) {
    return tip.compileConditions(tipStrings(file, a, "conds", "condition"));
}

int TTutorial::_setupTipActions(TTutorialTip& tip, TRCMFile& file, int a) {
    return tip.compileActions(tipStrings(file, a, "actions", "action"));
}

int TTutorial::_setupTipEraseConditions(TTutorialTip& tip, TRCMFile& file, int a) {
    return tip.compileEraseConditions(tipStrings(file, a, "eraseConds", "eraseCondition"));
}

// Matches ids without regard to case, and gives none when no tip has that id.
std::shared_ptr<TTutorialTip> TTutorial::getTipById(const std::string& id) {
    std::shared_ptr<TTutorialTip> found;
    tipsList.forEach([&](const std::shared_ptr<TTutorialTip>& t) {
        if (sameTextNoCase(t->id, id)) found = t;
        return !found;
    });
    return found;
}

int TTutorial::bylTutorial(const std::string& id) {
    TProfile* p = activeProfile();
    // With no active profile this reports 1.
    return p ? p->QUEST_ByLTutorial(id) : 1;
}

int TTutorial::startTutorial(const std::string& tipId) {
    // An empty id, or one that no tip has, starts nothing and returns 0.
    if (tipId.empty()) return 0;
    return startTutorial(getTipById(tipId));
}

int TTutorial::startTutorial(const std::shared_ptr<TTutorialTip>& tip) {
    if (!tip) return 0;
    // A click made before the tip came up must not count as its first answer.
    platform::flushMouse();
    if (mouse) mouse->leftPressed = 0;
    if (mainGame) mainGame->hideHint();
    // The tip leaves the profile's pending lessons here, so update will not choose it again.
    if (TProfile* p = activeProfile()) p->lekcjeTutoriala.remove(tip);
    actTip = tip;
    tip->reset();
    tip->countDims();
    return 0;
}

int TTutorial::update() {
    if (actTip) {
        auto tip = actTip;  // the tip may end inside its own update
        tip->update(ekr);
        return 0;
    }
    // Without a profile or a bound screen there is nothing to choose from.
    TProfile* p = activeProfile();
    if (!p || !ekr) return 0;
    std::shared_ptr<TTutorialTip> chosen;
    p->lekcjeTutoriala.forEach([&](const std::shared_ptr<TTutorialTip>& t) {
        // A lesson is chosen only if its screen equals the bound screen's id and its own check
        // passes. The first such lesson is the one taken.
        if (t->screen == ekr->id && t->check(ekr)) chosen = t;
        return !chosen;
    });
    if (chosen) startTutorial(chosen);
    return 0;
}

int TTutorial::draw() {
    if (actTip) {
        auto tip = actTip;
        tip->draw(ekr);
    }
    return 0;
}

int TTutorial::Kill() {
    // The dropped tip is not put back among the pending lessons.
    actTip = nullptr;
    return 0;
}

int _updateTutorial(TEkran* screen) {
    // noTutorial stops tips from starting and advancing. ekr is set again on every call, so the
    // tip acts on the screen of this frame.
    if (noTutorial || !tutorial) return 0;
    TProfile* p = activeProfile();
    if (!p || !p->tutorialOn) return 0;
    tutorial->ekr = screen;
    tutorial->update();
    return 0;
}

int _drawTutorial(TEkran* screen) {
    if (!tutorial) return 0;
    TProfile* p = activeProfile();
    if (!p || !p->tutorialOn) return 0;
    tutorial->ekr = screen;
    tutorial->draw();
    return 0;
}

void tutorialLevelWon() {
    // The running tip is only marked for erasing here. Its own update decides when it ends.
    if (tutorial && tutorial->actTip) tutorial->actTip->erase = 1;
}

int tutorialHoldsWin() {
    // Returns 0 when no tip is running. Otherwise it marks the tip for erasing and steps its alpha
    // once, then returns 1 while actTip is still set and 0 once that step has ended it.
    if (!tutorial || !tutorial->actTip) return 0;
    auto tip = tutorial->actTip;
    tip->erase = 1;
    tip->_updateAlpha();
    return tutorial->actTip ? 1 : 0;
}
