/*
 * Builds the two award lists from the award file and the male and female text tables, one entry
 * per award in each, and looks awards up by id. setupAwardsFrom fills both lists in step, so a
 * lookup in either list finds the same ids.
 */
#include "world/Award.h"

#include <algorithm>

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/data/ShippedFiles.h"
#include "framework/data/TxtFile.h"
#include "platform/Numbers.h"

platform::TList<TAward> awardsMale;
platform::TList<TAward> awardsFemale;

namespace {

// More awards than this in the file are not read: a damaged count must not
// make the start-up build lists without end.
constexpr int kMostAwards = 1000;

}  // namespace

int setupAwardsFrom(TRCMFile& file, const TTxtFile* male, const TTxtFile* female) {
    // Both lists are emptied first, so a second setup rebuilds them instead of appending.
    awardsFemale.clear();
    awardsMale.clear();
    const int n = std::min(truncToInt(file.getFloat("awards::i", 0)), kMostAwards);
    for (int k = 1; k <= n; ++k) {
        const std::string key = "awards::award" + std::to_string(k) + "::";
        const int id = truncToInt(file.getFloat(key + "id", 0));
        // Only the boy's list is checked; the two lists get the same ids in step, so it answers
        // for both.
        if (getAwardById(id, 1)) continue;
        const int name = truncToInt(file.getFloat(key + "name", 0));
        const int descr = truncToInt(file.getFloat(key + "descr", 0));
        auto m = std::make_shared<TAward>();
        m->id = id;
        m->title = readTxtData(male, name);
        m->descr = readTxtData(male, descr);
        awardsMale.addLast(m);
        auto f = std::make_shared<TAward>();
        f->id = id;
        f->title = readTxtData(female, name);
        f->descr = readTxtData(female, descr);
        awardsFemale.addLast(f);
    }
    return 0;
}

int setupAwards() {
    auto file = loadShippedRCMFile(bdir + "data/awards.dat", "awards::i");
    auto female = loadTxtFile(bdir + "txt/awardsFemale.txt");
    auto male = loadTxtFile(bdir + "txt/awardsMale.txt");
    return setupAwardsFrom(*file, male.get(), female.get());
}

std::shared_ptr<TAward> getAwardById(int id, int male) {
    std::shared_ptr<TAward> found;
    (male ? awardsMale : awardsFemale).forEach([&](const std::shared_ptr<TAward>& a) {
        if (a->id == id) found = a;
        // Returning false once a match is found ends the walk, so the first match is kept.
        return !found;
    });
    return found;
}
