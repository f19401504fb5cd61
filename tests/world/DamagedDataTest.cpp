// The data folder's tables and pictures, one at a time missing or replaced by
// random bytes: the player is told which file is wrong, once however often it
// is read again, and the game goes on without what it held (no garbage read
// from the bytes).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DataScreenFixture.h"
#include "framework/data/TxtFile.h"
#include "player/Tutorial.h"
#include "support/DamagedData.h"
#include "support/TempDir.h"
#include "world/Award.h"
#include "world/LevelManager.h"
#include "world/Mapa.h"
#include "world/MiniStory.h"
#include "world/Park.h"
#include "world/ParkObj.h"

namespace {

using testsupport::Damage;

class DamagedDataTest : public testsupport::DataScreenFixture {
protected:
    void SetUp() override { openScreen("data/stages.dat"); }

    // Notices that name the file, with the word for what is wrong with it.
    int noticesAbout(const std::string& rel, const std::string& word) const {
        int n = 0;
        for (const std::string& text : hb->notices)
            if (text.find(rel) != std::string::npos && text.find(word) != std::string::npos) ++n;
        return n;
    }
};

struct Loader {
    const char* file;
    // Reads the file as the game does; true when nothing of it was taken.
    std::function<bool()> load;
};

TEST_F(DamagedDataTest, EachBrokenFileIsToldOnceAndReadAsEmpty) {
    if (!screenOpen()) return;
    const Loader loaders[] = {
        {"data/stages.dat", [] { TLevelManager m; m.setup(); return m.stages.empty(); }},
        {"data/parkObjects.dat", [] { TPark p; p._setupObjects(); return parkObjects.count() == 0; }},
        {"data/dialogs.dat", [] { TMiniStory s; s.setup(); return s.dialogs.count() == 0; }},
        {"data/awards.dat", [] { setupAwards(); return awardsMale.count() == 0 && awardsFemale.count() == 0; }},
        {"data/tutorial.dat", [] { TTutorial t; t.setup(); return TTutorial::tipsList.count() == 0; }},
        {"gfx/gui/mapa/back.jpg", [] { TMapa m; m.setup(); return m.back == nullptr; }},
    };
    for (const Loader& l : loaders) {
        for (Damage d : {Damage::Missing, Damage::RandomBytes}) {
            SCOPED_TRACE(std::string(l.file) + ", " + testsupport::damageName(d));
            testsupport::TempDir root("ew-damaged");
            testsupport::mirrorData(root.path);
            testsupport::damage(root.path, l.file, d);
            bdir = root.str();
            hb->notices.clear();
            EXPECT_TRUE(l.load());
            EXPECT_TRUE(l.load());  // read again, as a new quest does
            const char* word = d == Damage::Missing ? "missing" : "damaged";
            EXPECT_EQ(noticesAbout(l.file, word), 1);
            EXPECT_EQ(hb->notices.size(), 1u) << (hb->notices.empty() ? "" : hb->notices.back());
        }
    }
}

// The shipped files themselves pass without a word, and are read whole.
TEST_F(DamagedDataTest, ShippedFilesAreTakenSilently) {
    if (!screenOpen()) return;
    bdir = testsupport::kData;
    hb->notices.clear();
    TLevelManager m;
    m.setup();
    EXPECT_EQ(m.stages.size(), 5u);
    TMiniStory s;
    s.setup();
    EXPECT_GT(s.dialogs.count(), 0);
    setupAwards();
    EXPECT_GT(awardsMale.count(), 0);
    TTutorial t;
    t.setup();
    EXPECT_GT(TTutorial::tipsList.count(), 0);
    TPark p;
    p._setupObjects();
    EXPECT_GT(parkObjects.count(), 0);
    EXPECT_TRUE(hb->notices.empty()) << hb->notices.front();
}

}  // namespace
