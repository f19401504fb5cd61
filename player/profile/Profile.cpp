/*
 * Looks up, creates and queries the profile's progress records. A stage record is found by
 * searching stagesData in order, and a level record by searching that stage's levels. The
 * _WithCreation variants add a new record at the end when none matches, so records stay in the
 * order they were first needed. giveActLevelData goes through them to store a won level under the
 * current nrStageu and nrLevelu, then recounts that stage. The other queries turn profile fields
 * into 0/1 flags or an index.
 */
#include "player/profile/Profile.h"

#include "board/Level.h"
#include "world/Award.h"

// One hero picture and x offset per land, indexed by heroLand(); the offsets start at 0 until
// set-up fills them.
platform::ImagePtr TProfile::charFemale[5];
platform::ImagePtr TProfile::charMale[5];
int TProfile::charFemaleX[5] = {0, 0, 0, 0, 0};
int TProfile::charMaleX[5] = {0, 0, 0, 0, 0};

TProfileStagePtr TProfile::getProfileStageData(int stageId) {
    TProfileStagePtr found;
    // The callback returns false once a match is set, so the walk can end at the first record with
    // that id.
    stagesData.forEach([&](const TProfileStagePtr& s) {
        if (s->id == stageId) found = s;
        return !found;
    });
    return found;
}

TProfileLevelPtr TProfile::getProfileLevelData(int stageId, int levelId) {
    const TProfileStagePtr stage = getProfileStageData(stageId);
    if (!stage) return nullptr;
    TProfileLevelPtr found;
    stage->levels.forEach([&](const TProfileLevelPtr& l) {
        if (l->id == levelId) found = l;
        return !found;
    });
    return found;
}

TProfileStagePtr TProfile::getProfileStageData_WithCreation(int stageId) {
    if (TProfileStagePtr s = getProfileStageData(stageId)) return s;
    auto s = std::make_shared<TProfileStage>();
    s->stage = questStage(stageId);
    s->id = stageId;
    stagesData.addLast(s);
    return s;
}

TProfileLevelPtr TProfile::getProfileLevelData_WithCreation(int stageId, int levelId) {
    // The stage is made first, so the level lookup below finds it and a new level joins that same
    // stage.
    const TProfileStagePtr stage = getProfileStageData_WithCreation(stageId);
    if (TProfileLevelPtr l = getProfileLevelData(stageId, levelId)) return l;
    auto l = std::make_shared<TProfileLevel>();
    l->id = levelId;
    stage->levels.addLast(l);
    return l;
}

int TProfile::giveActLevelData(const std::shared_ptr<TLevel>& level) {
    if (!level) return 0;
    // The record is made on first win, under the profile's current stage and level rather than
    // anything read from the level.
    const TProfileLevelPtr record = getProfileLevelData_WithCreation(nrStageu, nrLevelu);
    const TProfileStagePtr stage = getProfileStageData(nrStageu);
    record->score = level->score;
    const int won = level->CountStars();
    // Stars only ever rise, while score and time are those of the latest win: a 3-star record
    // replayed for 1 star keeps 3.
    if (won > record->stars) record->stars = won;
    record->id = nrLevelu;
    record->time = level->czas;
    // Recounting after the stars change keeps the stage's stars and starPer, which the map draws,
    // up to date.
    if (stage) stage->CountData();
    return 0;
}

int TProfile::canResumeQuest() { return questLevel ? 1 : 0; }

int TProfile::newStage() { return nrLevelu == 10 ? 1 : 0; }

int TProfile::HaveAward(const std::shared_ptr<TAward>& award) { return award ? HaveAwardById(award->id) : 0; }

int TProfile::HaveAwardById(int id) {
    // Null places kept for unknown awards are skipped.
    for (const auto& a : awards)
        if (a && a->id == id) return 1;
    return 0;
}

int TProfile::GetHouseImageNumber() { return parkEtap >= 4 ? 1 : 0; }

int TProfile::heroLand() const {
    // Examples: stage 1 gives 0, stage 3 gives 2, stage 7 gives 4, and stage 0 or -2 gives 0.
    if (nrStageu <= 1) return 0;
    return nrStageu > 5 ? 4 : nrStageu - 1;
}

int TProfile::iAmMale() { return hero != 0 ? 1 : 0; }
