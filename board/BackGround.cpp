/*
 * Loads the background catalogue from the data file into the shared list and finds records by id
 * with a linear scan in list order.
 */
#include "board/BackGround.h"

#include "board/Truncate.h"
#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"

platform::TList<TBackGround> backGroundsList;

int LoadBackGrounds() {
    auto f = loadRCMFile(bdir + "data/backgrounds.dat");
    int count = truncToInt(f->getFloat("backGrounds::i", 0));
    // Records are numbered from 1 up to the stated count, so a count of 3 reads back1 to back3,
    // and a count of 0 or less adds nothing.
    for (int k = 1; k <= count; ++k) {
        auto b = std::make_shared<TBackGround>();
        std::string key = "backGrounds::back" + std::to_string(k);
        b->url = bdir + f->getString(key + "::url", 0);
        b->id = truncToInt(f->getFloat(key + "::id", 0));
        backGroundsList.addLast(b);
    }
    return 0;
}

std::shared_ptr<TBackGround> getBackGround(int id) {
    std::shared_ptr<TBackGround> found;
    backGroundsList.forEach([&](const std::shared_ptr<TBackGround>& b) {
        if (b->id == id) {
            found = b;
            // Returning false stops the scan at the first match, so a later record with a
            // duplicate id is never returned.
            return false;
        }
        return true;
    });
    return found;
}
