// The quest rules: how the campaign moves on from the profile's position.
#include "board/LevelFile.h"
#include "framework/data/Strings.h"
#include "platform/Numbers.h"
#include "play/MainGame.h"
#include "player/Tutorial.h"
#include "player/profile/Profile.h"
#include "world/MiniStory.h"
#include "world/ParkObj.h"
#include "world/StageView.h"

namespace {

// Park objects that make the park "cleared" once none of them is left.
constexpr int kParkRubbish[] = {6, 7, 8, 9, 10, 12, 13, 14, 15, 16};
// Objects the rebuilt park has, in the order they are tested.
constexpr int kParkRebuilt[] = {19, 21, 22, 24, 25};
// Objects the finished park has, in the order they are tested.
constexpr int kParkDone[] = {17, 26, 22, 19, 20, 23, 27, 24, 25, 21, 32, 29, 28,
                             31, 30, 42, 41, 33, 44, 37, 38, 34, 36, 39, 40, 35};
// Share of stars a stage record needs before its additional levels open; the tests use `<`, so
// exactly 0.75 is enough.
constexpr float kAdditionalShare = 0.75f;
// Highest stage number getNextStage still treats as a stage: going from 17 to 18 gives "GALERIA",
// going from 18 to 19 gives "STORY".
constexpr int kLastStageNumber = 18;

// Does nothing while stageView is null, so the quest rules also run without a stage view.
void setShowLevels(int v) {
    if (stageView) stageView->showLevels = v;
}

}  // namespace

// Clears every flag and then reopens the row's share. Example: on stage 1, level 7, `always` = 1
// opens index 0 and, since 7 > 6, `later` opens index 1.
int TProfile::checkPowerUps() {
    for (int& u : powerUpUnlocked) u = 0;
    powerUpUnlocked[0] = 1;
    // Per stage: the power-ups open at every level, and the one that opens
    // once nrLevelu passes the given level.
    static const struct {
        int always;
        int later;
        int after;
    } table[5] = {{1, 1, 6}, {2, 2, 2}, {3, 3, 5}, {4, 4, 10}, {5, 5, 4}};
    // A stage outside 1 to 5 keeps only the first power-up open.
    if (nrStageu < 1 || nrStageu > 5) return 0;
    const auto& row = table[nrStageu - 1];
    for (int i = 0; i < row.always; ++i) powerUpUnlocked[i] = 1;
    // The test is strict: on stage 3, level 5 leaves index 3 shut and level 6 opens it.
    if (nrLevelu > row.after) powerUpUnlocked[row.later] = 1;
    return 0;
}

// Compares against the size of the catalogue's level list, which holds additional levels too. A
// stage the catalogue lacks gives 0.
int TProfile::QUEST_AbsolutelyLastLevel() {
    const TQuestStagePtr stage = questStage(nrStageu);
    if (!stage) return 0;
    return nrLevelu == static_cast<int>(stage->levels.size()) ? 1 : 0;
}

int TProfile::QUEST_ActLevelIsLastInStage() { return QUEST_AbsolutelyLastLevel(); }

// Matches case-insensitively through upperText. It gives 1 once no tip with that id is left in
// lekcjeTutoriala. After the first match the callback returns false.
int TProfile::QUEST_ByLTutorial(const std::string& tipId) {
    const std::string want = upperText(tipId);
    int pending = 0;
    lekcjeTutoriala.forEach([&](const std::shared_ptr<TTutorialTip>& t) {
        if (upperText(t->id) == want) pending = 1;
        return !pending;
    });
    return pending ? 0 : 1;
}

int TProfile::QUEST_ParkStage1() { return QUEST_ParkCleared() ? 1 : 0; }
int TProfile::QUEST_ParkStage2() { return QUEST_ParkRebuild() ? 1 : 0; }
int TProfile::QUEST_ParkStage3() { return QUEST_ParkDone() ? 1 : 0; }

// Both view flags are cleared first, so any refusal leaves them off. Unlocking happens once per
// record, only on the last normal level (nrLevelu == ile) and with at least 75% of the stars.
int TProfile::QUEST_UnlockedAdditional() {
    const TProfileStagePtr record = getProfileStageData(nrStageu);
    setShowLevels(0);
    goToStageView = 0;
    // Without a record of the current stage, or a catalogue stage behind it,
    // there is nothing to unlock.
    if (!record || !record->stage) return 0;
    if (nrLevelu != record->stage->ile || record->additionalUnlocked || record->starPer < kAdditionalShare) return 0;
    record->additionalUnlocked = 1;
    setShowLevels(1);
    goToStageView = 1;
    return 1;
}

// Records already unlocked are skipped, and the others are recounted with CountData before the
// share test. The first record that qualifies is unlocked and becomes the current stage, and its
// false return ends the walk. The result is always 0.
int TProfile::QUEST_CheckUnlockingAnyAdditionals() {
    stagesData.forEach([&](const TProfileStagePtr& s) {
        if (s->additionalUnlocked) return true;
        s->CountData();
        if (s->starPer < kAdditionalShare) return true;
        s->additionalUnlocked = 1;
        setShowLevels(1);
        goToStageView = 1;
        nrStageu = s->id;
        return false;
    });
    return 0;
}

int TProfile::QUEST_HowManyStars(int stageId, int levelId) {
    const TProfileLevelPtr l = getProfileLevelData(stageId, levelId);
    // -1 tells a level with no record apart from one played for 0 stars.
    return l ? l->stars : -1;
}

int TProfile::QUEST_PassedLevels() {
    int sum = 0;
    stagesData.forEach([&](const TProfileStagePtr& s) { sum += s->levels.count(); });
    return sum;
}

int TProfile::QUEST_PassedStage(int stageId) {
    const TProfileStagePtr record = getProfileStageData(stageId);
    const TQuestStagePtr stage = questStage(stageId);
    if (!record || !stage) return 0;
    // Counts only the recorded levels against `ile`, the normal levels, so additional levels are
    // not required.
    return record->levels.count() == stage->ile ? 1 : 0;
}

int TProfile::QUEST_PassedStage2(int stageId) {
    const TProfileStagePtr record = getProfileStageData(stageId);
    const TQuestStagePtr stage = questStage(stageId);
    if (!record || !stage) return 0;
    // Only a record whose additional levels are both unlocked and started must reach `ileAdd`.
    const int want = record->additionalUnlocked && record->additionalStart ? stage->ileAdd : stage->ile;
    return record->levels.count() == want ? 1 : 0;
}

int TProfile::QUEST_HaveParkObject(const std::shared_ptr<TParkObj>& obj) {
    return obj ? QUEST_HaveParkObjectById(obj->id) : 0;
}

// Owning the object's `better` upgrade also counts, but only one step up is checked. An id whose
// upgrade is owned passes, and an upgrade of that upgrade does not.
int TProfile::QUEST_HaveParkObjectById(int id) {
    auto owns = [&](int want) {
        bool found = false;
        parkItems.forEach([&](const std::shared_ptr<TParkObj>& o) {
            if (o->id == want) found = true;
            return !found;
        });
        return found;
    };
    if (owns(id)) return 1;
    // An id the catalogue lacks has no upgrade.
    const std::shared_ptr<TParkObj> obj = getParkObject(id);
    if (!obj || obj->better == 0) return 0;
    return owns(obj->better) ? 1 : 0;
}

// Refills the park with catalogue objects 1 to 18, fully opaque, and returns it to stage 0.
int TProfile::QUEST_newPark() {
    parkItems.clear();
    for (int id = 1; id <= 18; ++id) {
        // A catalogue without the object leaves it out of the park.
        const std::shared_ptr<TParkObj> obj = getParkObject(id);
        if (!obj) continue;
        obj->alpha = 1.0f;
        obj->dAlpha = 1.0f;
        parkItems.addLast(obj);
    }
    parkEtap = 0;
    return 0;
}

int TProfile::QUEST_UnlockStage(int stageNo) {
    // Stage numbers above the catalogue's count are ignored; lower ones get a record, created when
    // missing.
    if (stageNo > questStageCount()) return 0;
    const TProfileStagePtr record = getProfileStageData_WithCreation(stageNo);
    // showPer is zeroed only while the stage has no passed levels, so progress already shown is
    // kept.
    if (record->levels.empty()) record->showPer = 0;
    return 0;
}

int TProfile::QUEST_startNew() {
    nrLevelu = 0;
    nrStageu = 1;
    puzzles = 0;
    score = 0;
    allCash = 20;
    for (int& u : powerUpsUse) u = 0;
    byloStory2 = byloStory3 = byloStory4 = 0;
    byloShowParkInfo = byloBoughtInPark = isKupioneRaz = 0;
    stagesData.clear();
    // The stage 1 record must exist before QUEST_UnlockStage and the park reset that follow.
    getProfileStageData_WithCreation(1);
    lekcjeTutoriala.clear();
    if (tutorial) {
        tutorial->setup();
        tutorial->actTip = nullptr;
    }
    TTutorial::tipsList.forEach([&](const std::shared_ptr<TTutorialTip>& t) { lekcjeTutoriala.addLast(t); });
    awards.clear();
    matchType = "SWAP";
    QUEST_UnlockStage(nrStageu);
    // With nrLevelu just set to 0, this loads nothing.
    QUEST_loadActLevel();
    QUEST_newPark();
    miniStorys.clear();
    if (miniStory) {
        miniStory->setup();
        miniStory->dialogs.forEach([&](const std::shared_ptr<TDialog>& d) { miniStorys.push_back(d); });
    }
    return 0;
}

int TProfile::QUEST_loadActLevel() {
    // Level 0 means no level is chosen yet.
    if (nrLevelu == 0) return 0;
    // A position the catalogue lacks (a stage past the last one) loads nothing.
    const TQuestLevelInfo* data = questLevelData(nrStageu, nrLevelu);
    if (!data) return 0;
    questLevel = loadLevel(data->url, mainGame ? mainGame->m3Game.get() : nullptr, matchType);
    // A file that gives no board is not bound: the level screen then refuses to open.
    if (!levelIsPlayable(questLevel.get())) questLevel = nullptr;
    // The game is given questLevel even when it is null, which replaces any earlier level.
    if (mainGame) {
        mainGame->setLevel(questLevel);
        mainGame->resetPowerUps();
        mainGame->levelTime = 0;
    }
    return 0;
}

int TProfile::QUEST_ParkCleared() {
    // The park counts as cleared only when none of the rubbish ids is owned directly; upgrades are
    // not consulted here.
    for (int id : kParkRubbish) {
        bool owned = false;
        parkItems.forEach([&](const std::shared_ptr<TParkObj>& o) {
            if (o->id == id) owned = true;
            return !owned;
        });
        if (owned) return 0;
    }
    return 1;
}

int TProfile::QUEST_ParkRebuild() {
    for (int id : kParkRebuilt)
        if (!QUEST_HaveParkObjectById(id)) return 0;
    return 1;
}

int TProfile::QUEST_ParkDone() {
    // A finished park must also be cleared, and each object can be owned directly or through its
    // upgrade.
    if (!QUEST_ParkCleared()) return 0;
    for (int id : kParkDone)
        if (!QUEST_HaveParkObjectById(id)) return 0;
    return 1;
}

std::string TProfile::getNextStage() {
    ulozone = 0;
    // Clamped addition, so stepping past the largest int cannot wrap. nrLevelu is kept, and the
    // same level number is loaded in the next stage.
    nrStageu = addClamped(nrStageu, 1);
    if (nrStageu <= kLastStageNumber) {
        QUEST_loadActLevel();
        return "GALERIA";
    }
    // Past the last stage no level stays bound.
    questLevel = nullptr;
    return "STORY";
}
