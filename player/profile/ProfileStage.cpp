/*
 * Answers questions about one stage's level records: whether all have 3 stars, which has the
 * fewest, whether the stage is done, and which level comes next. CountData caches the stage's star
 * total and share in stars and starPer, which the map drawing reads.
 */
#include "player/profile/ProfileStage.h"

#include "platform/Numbers.h"

int TProfileStage::AllStars() {
    int all = 1;
    levels.forEach([&](const TProfileLevelPtr& l) {
        if (l->stars < 3) all = 0;
        // Returning false after the first record under 3 stars lets the walk stop early.
        return all == 1;
    });
    return all;
}

int TProfileStage::FindLessStars(int) {
    // Each star count is a full walk, so the result is the first record holding the lowest count
    // from 0 to 2.
    for (int want = 0; want <= 2; ++want) {
        TProfileLevelPtr found;
        levels.forEach([&](const TProfileLevelPtr& l) {
            if (l->stars == want) found = l;
            return !found;
        });
        if (found) return found->id;
    }
    return 0;
}

int TProfileStage::AllLevelsDone() {
    if (!stage) return 0;
    const int n = levels.count();
    if (additionalStart) return n == stage->ileAdd ? 1 : 0;
    return n == stage->ile ? 1 : 0;
}

int TProfileStage::GetFirstUnplayed(int flag) {
    const int next = levels.count() + 1;
    if (flag) return next;
    // The catalogue's levels are indexed from 0: with 4 records, next is 5 and the level checked
    // is stage->levels[4].
    if (!stage || static_cast<int>(stage->levels.size()) < next) return 0;
    return stage->levels[static_cast<size_t>(next - 1)].additional ? -1 : next;
}

int TProfileStage::CountData() {
    const TQuestStagePtr data = questStage(id);
    int count = 0;
    // With additional levels unlocked, every catalogue level counts; otherwise only the first ile
    // count.
    if (data) count = additionalUnlocked ? static_cast<int>(data->levels.size()) : data->ile;
    const float max = 3.0f * static_cast<float>(count);
    int sum = 0;
    levels.forEach([&](const TProfileLevelPtr& l) { sum = addClamped(sum, l->stars); });
    stars = sum;
    // Example: 6 counted levels and 10 stars give a max of 18 and a starPer of about 0.56.
    starPer = max > 0 ? static_cast<float>(stars) / max : 0.0f;
    return 0;
}
