/*
 * Turns a tip's strings into word lists and runs them each frame. check tests every start
 * condition against the calling screen, the profile, the park and the level board. update fades
 * the box, steps the action script, tests the erase conditions and moves the arrows. Actions leave
 * the front of the deque one at a time into actAction, and a finished action is cleared so the
 * next frame fetches the next one. Once every erase condition holds, erase is set and the box
 * fades to 0, and then the controller's actTip lets go of the tip.
 */
#include "player/TutorialTip.h"

#include <cstdlib>

#include "board/Level.h"
#include "board/M3Game.h"
#include "framework/DeltaTime.h"
#include "framework/Ekran.h"
#include "framework/Mouse.h"
#include "framework/data/Strings.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "play/Arrow.h"
#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/Tutorial.h"
#include "player/profile/Profile.h"
#include "world/Park.h"
#include "world/ParkObj.h"

namespace {

// Null without a profile manager or a profile; each word that reads the profile then fails.
TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// An index past the end gives the empty word, so a missing argument reads as "" and, through
// tipWholeNumber, as 0.
std::string word(const TWords& w, size_t i) { return i < w.size() ? w[i] : std::string(); }

// Text that does not begin with a number gives 0: "x" gives 0, and "0.5abc" gives 0.5.
float realOf(const std::string& s) {
    const char* begin = s.c_str();
    char* end = nullptr;
    const float v = std::strtof(begin, &end);
    return end == begin ? 0.0f : v;
}

// The board and the level the board words read: the level screen's, whichever
// screen asks. Without a bound level there is nothing to read, and such a word
// fails (a resumed profile may reach the park before any level was played).
TM3Game* boardToRead() {
    if (!mainGame || !mainGame->m3Game || !mainGame->level || !mainGame->m3Game->level) return nullptr;
    return mainGame->m3Game.get();
}

// While parkLinks reports a mini story active, every non-empty start condition fails, so no tip
// starts over it.
int dialogUp() { return parkLinks.miniStoryActive && parkLinks.miniStoryActive() ? 1 : 0; }

}  // namespace

TWords splitTipWords(const std::string& text) { return rozbijTekst(text, " "); }

// Examples: "-12ab" gives -12, "+" gives 0, and "99999999999" stops at 2147483647. The clamp keeps
// v within int, so the cast cannot overflow.
int tipWholeNumber(const std::string& w) {
    size_t i = 0;
    int sign = 1;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) {
        if (w[i] == '-') sign = -1;
        ++i;
    }
    long long v = 0;
    for (; i < w.size() && w[i] >= '0' && w[i] <= '9'; ++i) {
        v = v * 10 + (w[i] - '0');
        if (v > 2147483647LL) v = 2147483647LL;
    }
    return static_cast<int>(sign * v);
}

// Each call replaces the earlier list. An empty string becomes an empty word list, and
// checkCondition counts that as holding.
int TTutorialTip::compileConditions(const std::vector<std::string>& list) {
    conditions.clear();
    for (const auto& s : list) conditions.push_back(splitTipWords(s));
    return 0;
}

// An empty string here becomes an empty action, which _updateActions skips by fetching the next
// action a frame later.
int TTutorialTip::compileActions(const std::vector<std::string>& list) {
    actions.clear();
    for (const auto& s : list) actions.push_back(splitTipWords(s));
    return 0;
}

// An empty string here becomes an erase condition that never holds, so its tip is never erased.
int TTutorialTip::compileEraseConditions(const std::vector<std::string>& list) {
    eraseConds.clear();
    for (const auto& s : list) eraseConds.push_back(splitTipWords(s));
    return 0;
}

// Nonzero only when the calling screen is mainGame itself and a bound level has a nonzero
// highestMatch; any other screen reads 0.
int TTutorialTip::checkCond_matched(const TWords&, TEkran* screen) {
    if (!mainGame || screen != mainGame) return 0;
    TM3Game* board = boardToRead();
    return board ? board->level->highestMatch : 0;
}

int TTutorialTip::checkCondition(const TWords& words, TEkran* screen) {
    // This test comes before the dialog test, so an empty condition holds even while the dialog is
    // up.
    if (words.empty()) return 1;
    if (dialogUp()) return 0;
    // Keywords are compared upper-cased. Arguments keep their case, except for BONUS-TYPE.
    const std::string w = upperText(words[0]);
    const std::string arg = word(words, 1);
    const int n = tipWholeNumber(arg);
    TProfile* p = activeProfile();
    TM3Game* board = boardToRead();
    // FADE and ALPHA compare floats exactly: "FADE 1" holds only in a frame where fade is exactly
    // 1.0.
    if (w == "FADE") return screen && screen->fade == static_cast<float>(n) ? 1 : 0;
    // Without a controller this condition holds.
    if (w == "TIP-EXECUTED") return tutorial ? tutorial->bylTutorial(arg) : 1;
    if (w == "MATCHED") return checkCond_matched(words, screen) != 0 ? 1 : 0;
    if (w == "ANY-BONUS") return board && board->isAnyBonus() ? 1 : 0;
    if (w == "BONUS") return board && board->isBonus(n) ? 1 : 0;
    if (w == "BONUS-TYPE") return board && board->isBonusType2(upperText(arg)) ? 1 : 0;
    if (w == "CHAIN") return board && board->getChainDim(n) ? 1 : 0;
    // A non-null board implies mainGame is set, so this call is guarded.
    if (w == "MATCH") return board && mainGame->isMatch() ? 1 : 0;
    if (w == "CHAIN-BROKE") return mainGame && mainGame->isChainBroken() ? 1 : 0;
    if (w == "LEVEL") return p && p->nrLevelu == n ? 1 : 0;
    if (w == "GAME-TYPE") return board && board->matchType == n ? 1 : 0;
    if (w == "CHEST") return board && board->isChest == n ? 1 : 0;
    if (w == "ALPHA") return screen && screen->alpha == realOf(arg) ? 1 : 0;
    if (w == "OBJ") return park && park->pickedObj && park->pickedPer >= 1 && park->pickedObj->id == n ? 1 : 0;
    if (w == "IS-CHIP") return board && board->level->isChip(n) ? 1 : 0;
    if (w == "TIMED") return p && p->gameMode == "TIMED" ? 1 : 0;
    if (w == "ACTIVEPOWER-UP") {
        // Power-ups are numbered 1 to 6 into six-slot arrays. For example, ACTIVEPOWER-UP 3 reads
        // slot 2 and holds when that slot is unlocked and the level's count equals
        // TLevel::maxPowerUp[2].
        if (!p || !board || n < 1 || n > 6) return 0;
        return p->powerUpUnlocked[n - 1] && board->level->powerUp[n - 1] == TLevel::maxPowerUp[n - 1] ? 1 : 0;
    }
    // An unknown keyword fails, so a misspelt condition keeps check from ever returning 1.
    return 0;
}

int TTutorialTip::check(TEkran* screen) {
    // Every condition must hold in the same frame; an empty list gives 1.
    for (const auto& c : conditions)
        if (!checkCondition(c, screen)) return 0;
    return 1;
}

int TTutorialTip::getNextAction(TEkran* screen) {
    // With nothing left, actAction stays empty and the next frame asks again.
    if (actions.empty()) return 0;
    actAction = actions.front();
    actions.pop_front();
    resetAction(screen);
    return 0;
}

int TTutorialTip::resetAction(TEkran*) {
    if (!actAction.empty() && upperText(actAction[0]) == "WAIT")
        time = platform::millisecs() + tipWholeNumber(word(actAction, 1));
    return 0;
}

int TTutorialTip::_updateActions(TEkran* screen) {
    // The fetched action first runs on the following frame, so each action takes at least one
    // frame.
    if (actAction.empty()) {
        getNextAction(screen);
        return 0;
    }
    const std::string w = upperText(actAction[0]);
    // Most actions end in the frame they run. WAIT, LIGHT-UP and unknown words hold the script
    // instead.
    bool ended = true;
    if (w == "WAIT") {
        ended = platform::millisecs() > time;
    } else if (w == "SHOW-ME") {
        dA = 1;
    } else if (w == "HIDE-ME") {
        dA = 0;
    } else if (w == "LOCK-GUI") {
        if (screen) screen->lockGui();
    } else if (w == "UNLOCK-GUI") {
        if (screen) screen->unlockGui();
    } else if (w == "ARROW" || w == "DOUBLE-ARROW") {
        // Each ARROW line adds its arrow once, or two arrows for MATCH, and then ends.
        createArrow(actAction);
    } else if (w == "START-HINT") {
        if (mainGame) mainGame->showHint2();
    } else if (w == "LIGHT-UP") {
        // Keeps the board lit for as long as the tip is up: it never ends.
        if (mainGame && mainGame->m3Game) {
            mainGame->m3Game->dBlyskA = 1;
            // Rewritten each frame, so while this action holds the deadline stays 5000 ms ahead of
            // the clock.
            mainGame->m3Game->blyskTime = platform::millisecs() + 5000;
        }
        ended = false;
    } else {
        ended = false;  // an unknown word holds the script where it stands
    }
    if (ended) actAction.clear();
    return 0;
}

int TTutorialTip::checkEraseCond_Mouse(const TWords&, TEkran*) { return mouse && mouse->leftPressed ? 1 : 0; }

int TTutorialTip::checkEraseCond(const TWords& words, TEkran* screen) {
    // A condition without words names nothing to wait for: it never holds.
    if (words.empty()) return 0;
    const std::string w = upperText(words[0]);
    TProfile* p = activeProfile();
    if (w == "MOUSE") return checkEraseCond_Mouse(words, screen);
    // Holds on a left press or, on the level screen, once highestMatch is nonzero.
    if (w == "MATCHED") return checkEraseCond_Mouse(words, screen) || checkCond_matched(words, screen) ? 1 : 0;
    if (w == "PARK_BUY") return p && p->byloShowParkInfo ? 1 : 0;
    if (w == "BOUGHT") return p && p->isKupioneRaz ? 1 : 0;
    return 0;
}

int TTutorialTip::_updateErase(TEkran* screen) {
    bool all = true;
    // Every erase condition must hold in one frame. An empty list holds at once, so a tip without
    // erase conditions is marked on its first update unless a WAIT is running.
    for (const auto& c : eraseConds)
        if (!checkEraseCond(c, screen)) all = false;
    // A WAIT written exactly so holds the erase off; "wait" waits but does not.
    if (all && !actAction.empty() && actAction[0] == "WAIT") all = false;
    if (!all) return 0;
    erase = 1;
    // The arrows' dA becomes 0 in the same frame as the box's.
    arrows.forEach([](const std::shared_ptr<TArrow>& ar) { ar->dA = 0; });
    return 0;
}

int TTutorialTip::_updateAlpha() {
    if (erase) dA = 0;
    const float step = 0.05f * delta;
    // a moves toward dA by 0.05 per delta and is clamped so that it lands exactly. For example,
    // with a at 0.98 and a step of 0.05, a becomes 1 and not 1.03, which lets the a == 0 test
    // below succeed.
    if (a < dA) a = a + step > dA ? dA : a + step;
    else if (a > dA) a = a - step < dA ? dA : a - step;
    // Only the active tip clears actTip, and doing so may drop the last outside owner of this tip.
    if (a == 0 && dA == 0 && erase && tutorial && tutorial->actTip.get() == this) tutorial->actTip = nullptr;
    return 0;
}

int TTutorialTip::update(TEkran* screen) {
    // The controller may let go of this tip inside the fade step.
    auto keep = weak_from_this().lock();
    // Alpha runs before erase, so the target opacity set by _updateErase only takes effect in the
    // next frame's fade.
    _updateAlpha();
    _updateActions(screen);
    _updateErase(screen);
    _updateArrows();
    return 0;
}

// Only the box state is reset; actions, actAction and arrows are left as they are.
int TTutorialTip::reset() {
    a = 0;
    dA = 0;
    erase = 0;
    return 0;
}
