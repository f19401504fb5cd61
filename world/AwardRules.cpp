/*
 * Award rules for the active profile: each public rule hands checkAward an award id and a
 * condition on the profile. checkAward skips when there is no profile or when it already owns the
 * id. Otherwise it tests the condition, finds the catalogue entry for the hero's sex and passes it
 * with the screen to the mainLoop of giveAward. winScreenAwardRules runs nine of the rules after a
 * won level.
 */
#include "world/AwardRules.h"

#include <functional>

#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/Award.h"
#include "world/GiveAward.h"

namespace {

// No profile manager, or one without a profile, gives null, and then every rule does nothing.
TProfile* activePlayer() { return profileManager ? profileManager->profile.get() : nullptr; }

// Ownership is tested before the condition, so an owned award costs nothing.
// An award the catalogue lacks is never shown: the pop-up and the profile's
// list both need a catalogue entry.
int checkAward(int id, TEkran* screen, const std::function<bool(TProfile&)>& met) {
    TProfile* p = activePlayer();
    if (!p || p->HaveAwardById(id)) return 0;
    if (!met(*p)) return 0;
    TAwardPtr award = getAwardById(id, p->iAmMale());
    // With no catalogue entry or no giveAward object, a met condition still shows nothing.
    if (!award || !giveAward) return 0;
    giveAward->mainLoop(award, screen);
    return 0;
}

// Stages 1 to last, in order, stopping at the first not passed.
bool stagesPassed(TProfile& p, int last) {
    // With last 5, a profile that passed stages 1, 2 and 4 fails at stage 3, so award 3 waits
    // until every earlier stage is passed too.
    for (int s = 1; s <= last; ++s)
        if (!p.QUEST_PassedStage(s)) return false;
    return true;
}

int powerUpRule(int id, int powerUp, TEkran* screen) {
    // The count is per power-up index: powerUpRule(12, 2, screen) needs powerUpsUse[2] of at least
    // 25.
    return checkAward(id, screen, [powerUp](TProfile& p) { return p.powerUpsUse[powerUp] >= 25; });
}

}  // namespace

int CheckAward_PierwszyStage(TEkran* s) { return checkAward(1, s, [](TProfile& p) { return stagesPassed(p, 1); }); }
int CheckAward_TrzeciStage(TEkran* s) { return checkAward(2, s, [](TProfile& p) { return stagesPassed(p, 3); }); }
int CheckAward_KoniecGry(TEkran* s) { return checkAward(3, s, [](TProfile& p) { return stagesPassed(p, 5); }); }
int CheckAward_PierwszyLevel(TEkran* s) { return checkAward(4, s, [](TProfile& p) { return p.QUEST_PassedLevels() >= 1; }); }
int CheckAward_15Leveli(TEkran* s) { return checkAward(5, s, [](TProfile& p) { return p.QUEST_PassedLevels() >= 15; }); }
int CheckAward_50Leveli(TEkran* s) { return checkAward(6, s, [](TProfile& p) { return p.QUEST_PassedLevels() >= 50; }); }
int CheckAward_Score1(TEkran* s) { return checkAward(7, s, [](TProfile& p) { return p.score >= 100000; }); }
int CheckAward_Score2(TEkran* s) { return checkAward(8, s, [](TProfile& p) { return p.score >= 250000; }); }
int CheckAward_Score3(TEkran* s) { return checkAward(9, s, [](TProfile& p) { return p.score >= 1000000; }); }
int CheckAward_PowerUp0Use(TEkran* s) { return powerUpRule(10, 0, s); }
int CheckAward_PowerUp1Use(TEkran* s) { return powerUpRule(11, 1, s); }
int CheckAward_PowerUp2Use(TEkran* s) { return powerUpRule(12, 2, s); }
int CheckAward_PowerUp3Use(TEkran* s) { return powerUpRule(13, 3, s); }
int CheckAward_PowerUp4Use(TEkran* s) { return powerUpRule(14, 4, s); }
int CheckAward_PowerUp5Use(TEkran* s) { return powerUpRule(15, 5, s); }
int CheckAward_ParkCleared(TEkran* s) { return checkAward(16, s, [](TProfile& p) { return p.QUEST_ParkCleared() != 0; }); }
int CheckAward_ParkRebuild(TEkran* s) { return checkAward(17, s, [](TProfile& p) { return p.QUEST_ParkRebuild() != 0; }); }
int CheckAward_ParkDone(TEkran* s) { return checkAward(18, s, [](TProfile& p) { return p.QUEST_ParkDone() != 0; }); }

void winScreenAwardRules(TEkran* screen) {
    // The call order sets the pop-up order: a win that passes both the first level and stage 1
    // shows award 4 before award 1.
    CheckAward_PierwszyLevel(screen);
    CheckAward_15Leveli(screen);
    CheckAward_50Leveli(screen);
    CheckAward_PierwszyStage(screen);
    CheckAward_TrzeciStage(screen);
    CheckAward_KoniecGry(screen);
    CheckAward_Score1(screen);
    CheckAward_Score2(screen);
    CheckAward_Score3(screen);
}
