// Feeds any bytes to the profile reader as the text of a profile.dat, writes
// the profile that came out, reads that text again and writes it again: the
// two written texts must be the same, so the game never writes a profile it
// cannot read back as written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/data/RCMFile.h"
#include "platform/Files.h"
#include "player/Tutorial.h"
#include "player/profile/KeptAside.h"
#include "player/profile/Profile.h"
#include "player/profile/QuestCatalogue.h"
#include "world/Award.h"
#include "world/MiniStory.h"
#include "world/ParkObj.h"

namespace {

// Catalogues shaped like the game's: five stages, park objects with upgrades
// and replacements, awards, mini-dialogs and tutorial tips.
void setupCatalogues() {
    static TFixedQuestCatalogue catalogue;
    for (int id = 1; id <= 5; ++id) {
        auto s = std::make_shared<TQuestStageInfo>();
        s->id = id;
        s->ile = 10;
        s->ileAdd = 15;
        for (int k = 1; k <= 15; ++k) s->levels.push_back({k, "data/levels/none.lvl", k > 10 ? 1 : 0});
        catalogue.stages.push_back(s);
    }
    questCatalogue = &catalogue;
    for (int id = 1; id <= 44; ++id) {
        auto o = std::make_shared<TParkObj>();
        o->id = id;
        o->better = id < 20 ? id + 18 : 0;
        o->removes = id >= 30 ? id - 28 : 0;
        parkObjects.addLast(o);
    }
    for (int id = 1; id <= 18; ++id) {
        auto a = std::make_shared<TAward>();
        a->id = id;
        awardsMale.addLast(a);
        auto b = std::make_shared<TAward>();
        b->id = id;
        awardsFemale.addLast(b);
    }
    static TMiniStory dialogs;
    for (int id = 1; id <= 14; ++id) {
        auto d = std::make_shared<TDialog>();
        d->id = id;
        dialogs.dialogs.addLast(d);
    }
    miniStory = &dialogs;
    for (const char* id : {"MATCH", "BONUS", "PARK_BUY", "tip 4"}) {
        auto t = std::make_shared<TTutorialTip>();
        t->id = id;
        TTutorial::tipsList.addLast(t);
    }
}

std::string written(TProfile& p) {
    TRCMFile f;
    p.saveTo(f);
    std::string text;
    for (const auto& g : f._grupa._listaGrup) text += g->save("");
    return text;
}

TProfilePtr readText(const std::string& text) {
    TRCMFile f;
    f.loadFromText(text);
    return loadProfileFrom(f, "/nonexistent/emberwick-fuzz/profile.dat");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (setupCatalogues(), true);
    (void)ready;
    const std::string text = platform::decodeText(std::string(reinterpret_cast<const char*>(data), size));
    (void)readsWhole(text, "profile");

    TProfilePtr first = readText(text);
    const std::string once = written(*first);
    // What is written must read whole, through the file encoding as the game
    // stores it, and come back the same.
    const std::string stored = platform::decodeText(platform::encodeText(once));
    if (!readsWhole(stored, "profile")) {
        std::fprintf(stderr, "written profile does not read whole:\n%s\n", once.c_str());
        std::abort();
    }
    TProfilePtr second = readText(stored);
    const std::string twice = written(*second);
    if (once != twice) {
        std::fprintf(stderr, "first write:\n%s\nsecond write:\n%s\n", once.c_str(), twice.c_str());
        std::abort();
    }
    return 0;
}
