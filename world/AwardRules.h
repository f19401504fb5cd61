// The award rules: each tests one award for the active profile and, when the
// profile lacks it and the condition holds, opens the award pop-up over the
// given screen. The pop-up records the award and returns after the player's
// click, so several rules called in a row show their pop-ups one after
// another. Thresholds are inclusive. Each returns 0.
#pragma once

class TEkran;

int CheckAward_PierwszyStage(TEkran* screen);  // 1: stage 1 passed
int CheckAward_TrzeciStage(TEkran* screen);    // 2: stages 1 to 3 passed
int CheckAward_KoniecGry(TEkran* screen);      // 3: stages 1 to 5 passed
int CheckAward_PierwszyLevel(TEkran* screen);  // 4: one level passed
int CheckAward_15Leveli(TEkran* screen);       // 5: 15 levels passed
int CheckAward_50Leveli(TEkran* screen);       // 6: 50 levels passed
int CheckAward_Score1(TEkran* screen);         // 7: score 100000
int CheckAward_Score2(TEkran* screen);         // 8: score 250000
int CheckAward_Score3(TEkran* screen);         // 9: score 1000000
int CheckAward_PowerUp0Use(TEkran* screen);    // 10 to 15: 25 uses of power-up 0 to 5
int CheckAward_PowerUp1Use(TEkran* screen);
int CheckAward_PowerUp2Use(TEkran* screen);
int CheckAward_PowerUp3Use(TEkran* screen);
int CheckAward_PowerUp4Use(TEkran* screen);
int CheckAward_PowerUp5Use(TEkran* screen);
int CheckAward_ParkCleared(TEkran* screen);    // 16: no rubbish left in the park
int CheckAward_ParkRebuild(TEkran* screen);    // 17: the park's first buildings stand
int CheckAward_ParkDone(TEkran* screen);       // 18: the whole park rebuilt

// The rules a won level meets, in the order the win screen's OK runs them:
// levels passed, stages passed, then the score (awards 4, 5, 6, 1, 2, 3, 7, 8, 9).
void winScreenAwardRules(TEkran* screen);
