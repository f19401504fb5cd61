#include "world/Award.h"

platform::TList<TAward> awardsMale;
platform::TList<TAward> awardsFemale;

std::shared_ptr<TAward> getAwardById(int id, int male) {
    std::shared_ptr<TAward> found;
    (male ? awardsMale : awardsFemale).forEach([&](const std::shared_ptr<TAward>& a) {
        if (a->id == id) found = a;
        return !found;
    });
    return found;
}
