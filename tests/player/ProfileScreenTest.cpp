// The players' window on the shipped layout: what opening selects, NEW with
// its limit and its files, names another profile has (refused), RENAME,
// DELETE of the picked entry, OK and CANCEL, the rows' scrolling and hover.
#include <filesystem>

#include "WindowsFixture.h"
#include "framework/data/RCMFile.h"
#include "platform/Input.h"

namespace profiletest {
namespace {

namespace fs = std::filesystem;

class ProfileScreenTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        if (IsSkipped()) return;
        m.setup();
        // A refused name opens the pop-up that says why; each opening is
        // counted and answered once.
        pop.alpha = pop.dAlpha = 0;  // as a closed window
        step = [this] {
            const bool up = pop.dAlpha == 1 && pop.alpha > 0 && pop.txt == Teksty::txtNameInUse;
            if (up && !answering) {
                ++refusals;
                hb->tapKey(platform::KEY_RETURN);
            }
            answering = up;
        };
    }

    // Listed profiles, each saved; the last one named active.
    void listProfiles(std::initializer_list<const char*> names, const char* active) {
        for (const char* n : names) {
            auto p = std::make_shared<TProfile>();
            p->name = n;
            p->save();
            m.profiles.addLast(p);
            if (std::string(n) == active) m.profile = p;
        }
        m.save();
    }
    TProfilePtr entryNamed(const std::string& name) {
        TProfilePtr found;
        m._profilesList.forEach([&](const TProfilePtr& p) {
            if (p->name == name) found = p;
        });
        return found;
    }
    std::vector<std::string> listFileNames() {
        auto f = loadRCMFile(Paths::profilesMainFile);
        std::vector<std::string> names;
        const int n = static_cast<int>(f->getFloat("Profiles::i"));
        for (int k = 1; k <= n; ++k) names.push_back(f->getString("Profiles::Profile" + std::to_string(k)));
        return names;
    }
    int shown(const std::string& id) {
        auto w = m.Gui->getItem(id);
        return w->_v && w->_a;
    }

    TProfileManager m;
    int refusals = 0;
    bool answering = false;
    testsupport::Restore<TProfileManager*> keepManager{profileManager, &m};
};

TEST_F(ProfileScreenTest, OpeningSelectsTheActiveEntryAndOkKeepsIt) {
    listProfiles({"Ann", "Ben"}, "Ben");
    m.prepare();
    EXPECT_EQ(m._profile, m.profiles.at(2));
    EXPECT_EQ(m.clicked, m._profile);
    m._updateProfiles();
    EXPECT_TRUE(shown("RENAME"));
    EXPECT_TRUE(shown("DELETE"));
    EXPECT_TRUE(shown("NEW"));
    m.goOK();
    EXPECT_EQ(m.profile->name, "Ben");
    EXPECT_EQ(loadRCMFile(Paths::profilesMainFile)->getString("Profiles::ActProfile"), getProfileIdByName("Ben"));
}

// NEW writes the new profile's file at once; the list file names it only
// after OK. A name another profile has, in any letter case, is refused.
TEST_F(ProfileScreenTest, NewMakesAProfileAndRefusesANameInUse) {
    listProfiles({"Ann"}, "Ann");
    m.profiles.first()->score = 777;
    m.profiles.first()->save();
    m.prepare();

    hb->typeText(U"Cleo\r");
    m.goNEW();
    TProfilePtr cleo = entryNamed("Cleo");
    ASSERT_TRUE(cleo);
    EXPECT_EQ(m.clicked, cleo);
    EXPECT_EQ(m._profile, m.profiles.first());  // still the active one picked
    EXPECT_TRUE(fs::is_regular_file(profileFile("Cleo")));
    EXPECT_EQ(listFileNames(), std::vector<std::string>({"Ann"}));

    for (const std::u32string typed : {U"aNN\r", U"ANN\r", U"cleo\r"}) {
        hb->typeText(typed);
        m.goNEW();
        EXPECT_EQ(m._profilesList.count(), 2);
    }
    EXPECT_EQ(refusals, 3);
    // Ann's file was not written over by a blank profile.
    EXPECT_EQ(loadProfile(profileFile("Ann"))->score, 777);

    // A cancelled NEW changes nothing.
    hb->tapKey(platform::KEY_ESCAPE);
    m.goNEW();
    EXPECT_EQ(m._profilesList.count(), 2);

    m.clicked = cleo;
    m.goOK();
    EXPECT_EQ(m.profile, cleo);
    EXPECT_EQ(listFileNames(), std::vector<std::string>({"Ann", "Cleo"}));
}

// A refused name says why. The name of a profile deleted in this visit is
// free for NEW, which takes over the file that profile left rather than
// writing a blank one over it; whether the visit ends with OK or without, the
// player's progress in that file stays.
TEST_F(ProfileScreenTest, ANameFreedByDeleteIsFreeAndARefusalSaysWhy) {
    ASSERT_FALSE(Teksty::txtNameInUse.empty());
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "OK" : "CANCEL");
        m.profiles.clear();
        refusals = 0;
        listProfiles({"Ann", "Bob"}, "Bob");
        m.profiles.at(2)->score = 555;
        m.profiles.at(2)->save();
        m.prepare();

        hb->typeText(U"aNN\r");
        m.goNEW();
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(m._profilesList.count(), 2);

        m.clicked = entryNamed("Bob");
        hb->tapKey(platform::KEY_RETURN);
        m.goDELETE();
        hb->typeText(U"BOB\r");
        m.goNEW();
        EXPECT_EQ(refusals, 1);
        ASSERT_TRUE(entryNamed("BOB"));
        EXPECT_EQ(entryNamed("BOB")->score, 555);
        EXPECT_EQ(loadProfile(profileFile("Bob"))->score, 555);
        // A rename keeps without OK, so it may not take the name back.
        m.clicked = entryNamed("Ann");
        hb->typeText(U"\b\b\bbob\r");
        m.goRENAME();
        EXPECT_EQ(refusals, 2);
        EXPECT_EQ(m.clicked->name, "Ann");

        if (commit) {
            m.clicked = entryNamed("BOB");
            m.goOK();
        } else {
            m.goCANCEL();
        }
        m.save();  // as the window's loop does on leaving
        EXPECT_EQ(listFileNames(), commit ? std::vector<std::string>({"Ann", "BOB"})
                                          : std::vector<std::string>({"Ann", "Bob"}));
        EXPECT_EQ(loadProfile(profileFile("Bob"))->score, 555);
    }
}

TEST_F(ProfileScreenTest, NewThenCancelLeavesTheFileButNotTheListing) {
    listProfiles({"Ann"}, "Ann");
    m.prepare();
    hb->typeText(U"Dan\r");
    m.goNEW();
    m.goCANCEL();
    m.save();
    EXPECT_EQ(listFileNames(), std::vector<std::string>({"Ann"}));
    EXPECT_TRUE(fs::is_regular_file(profileFile("Dan")));
    EXPECT_EQ(m.profile->name, "Ann");
}

TEST_F(ProfileScreenTest, NewIsOfferedBelowEightEntries) {
    listProfiles({"P1", "P2", "P3", "P4", "P5", "P6", "P7"}, "P1");
    m.prepare();
    m._updateProfiles();
    EXPECT_TRUE(shown("NEW"));
    hb->typeText(U"P8\r");
    m.goNEW();
    m._updateProfiles();
    EXPECT_FALSE(shown("NEW"));
    // Deleting one (before any OK) offers it again.
    m.clicked = entryNamed("P3");
    hb->tapKey(platform::KEY_RETURN);
    m.goDELETE();
    m._updateProfiles();
    EXPECT_TRUE(shown("NEW"));
    // A list longer than the window makes shows it too.
    m._profilesList.addLast(std::make_shared<TProfile>());
    m._profilesList.addLast(std::make_shared<TProfile>());
    m._updateProfiles();
    EXPECT_EQ(m._profilesList.count(), 9);
    EXPECT_TRUE(shown("NEW"));
}

// RENAME writes the profile's file under its new folder and the list file at
// once, whatever follows; its own name in other letters is its own, another
// profile's name is refused.
TEST_F(ProfileScreenTest, RenameKeepsNamesUnique) {
    listProfiles({"Ann", "Ben"}, "Ann");
    m.prepare();
    m.clicked = entryNamed("Ben");
    hb->typeText(U"\b\b\bAnn\r");
    m.goRENAME();
    EXPECT_EQ(m.clicked->name, "Ben");
    EXPECT_EQ(refusals, 1);
    hb->typeText(U"\b\b\bBob\r");
    m.goRENAME();
    EXPECT_EQ(m.clicked->name, "Bob");
    EXPECT_TRUE(fs::is_regular_file(profileFile("Bob")));
    EXPECT_TRUE(fs::is_regular_file(profileFile("Ben")));  // the old folder stays
    m.goCANCEL();
    EXPECT_EQ(listFileNames(), std::vector<std::string>({"Ann", "Bob"}));

    m.clicked = entryNamed("Ann");
    hb->typeText(U"\b\b\bANN\r");
    m.goRENAME();
    EXPECT_EQ(m.clicked->name, "ANN");
    // Esc is the only way out of a rename, and changes nothing.
    hb->tapKey(platform::KEY_ESCAPE);
    m.goRENAME();
    EXPECT_EQ(m.clicked->name, "ANN");
}

TEST_F(ProfileScreenTest, DeletingThePickedEntryPicksTheFirst) {
    listProfiles({"Ann", "Ben", "Cleo"}, "Ben");
    m.prepare();
    // "No" keeps it.
    hb->tapKey(platform::KEY_ESCAPE);
    m.goDELETE();
    EXPECT_EQ(m._profilesList.count(), 3);
    hb->tapKey(platform::KEY_RETURN);
    m.goDELETE();
    EXPECT_EQ(m._profilesList.count(), 2);
    EXPECT_FALSE(entryNamed("Ben"));
    EXPECT_EQ(m._profile, entryNamed("Ann"));
    EXPECT_FALSE(m.clicked);
    m._updateProfiles();
    EXPECT_FALSE(shown("RENAME"));
    EXPECT_FALSE(shown("DELETE"));
    m.goOK();
    EXPECT_EQ(m.profile->name, "Ann");
    EXPECT_EQ(listFileNames(), std::vector<std::string>({"Ann", "Cleo"}));
    EXPECT_TRUE(fs::is_regular_file(profileFile("Ben")));  // nothing on disk goes

    // The last entry cannot be deleted.
    m.profiles.clear();
    m.profiles.addLast(m.profile);
    m.prepare();
    m._updateProfiles();
    EXPECT_TRUE(shown("RENAME"));
    EXPECT_FALSE(shown("DELETE"));
}

// Eleven rows from startN; DOWN stops with the last entry in the eleventh
// row, UP at the top. Only shown rows are hovered; a shared edge hovers the
// lower row.
TEST_F(ProfileScreenTest, RowsScrollAndHover) {
    for (int k = 1; k <= 12; ++k) {
        auto p = std::make_shared<TProfile>();
        p->name = "P" + std::to_string(k);
        m.profiles.addLast(p);
    }
    m.profile = m.profiles.first();
    m.prepare();
    EXPECT_EQ(m.shownEntry(0)->name, "P1");
    EXPECT_EQ(m.shownEntry(10)->name, "P11");
    EXPECT_FALSE(m.shownEntry(11));
    m.DOWN();
    EXPECT_EQ(m.startN, 1);
    EXPECT_EQ(m.shownEntry(10)->name, "P12");
    m.DOWN();
    EXPECT_EQ(m.startN, 1);
    m.UP();
    m.UP();
    EXPECT_EQ(m.startN, 0);

    struct Hover {
        int x, y;
        const char* name;  // nullptr: none
    };
    const Hover hovers[] = {
        {360, 191, "P1"}, {660, 222, "P1"}, {512, 223, "P2"},  // 223 is P1's bottom and P2's top
        {512, 511, "P11"}, {512, 543, "P11"}, {512, 544, nullptr}, {359, 300, nullptr}, {661, 300, nullptr},
    };
    for (const Hover& h : hovers) {
        SCOPED_TRACE(std::to_string(h.x) + "," + std::to_string(h.y));
        pointer.x = h.x;
        pointer.y = h.y;
        pointer.leftPressed = 1;
        m.clicked = nullptr;
        m._updateProfiles();
        if (h.name) {
            ASSERT_TRUE(m.over);
            EXPECT_EQ(m.over->name, h.name);
            EXPECT_EQ(m.clicked, m.over);
        } else {
            EXPECT_FALSE(m.over);
            EXPECT_FALSE(m.clicked);
        }
    }
    // A click outside every row keeps the selection.
    m.clicked = m.profiles.at(3);
    pointer.x = 100;
    m._updateProfiles();
    EXPECT_EQ(m.clicked, m.profiles.at(3));
}

// The whole visit with the mouse: the window opens over nothing, a click on
// a row selects it, OK makes it active and the window fades out.
TEST_F(ProfileScreenTest, VisitWithTheMouse) {
    listProfiles({"Ann", "Ben"}, "Ann");
    int stage = 0;
    step = [&] {
        if (stage == 0 && m.alpha == 1) {
            stage = 1;
            hb->click(512, 191 + 32 + 10);  // Ben's row
        } else if (stage == 1 && m.clicked && m.clicked->name == "Ben") {
            stage = 2;
            clickItem(m.Gui, "OK");
        }
    };
    EXPECT_EQ(m.mainLoop(), "");
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(m.profile->name, "Ben");
    EXPECT_EQ(m.alpha, 0);
    EXPECT_EQ(m.fade, 0);

    // Esc leaves without committing, the veil still dark.
    stage = 0;
    step = [&] {
        if (stage == 0 && m.alpha == 1) {
            stage = 1;
            m.clicked = m.profiles.first();
            hb->tapKey(platform::KEY_ESCAPE);
        }
    };
    m.mainLoop();
    EXPECT_EQ(m.profile->name, "Ben");
    EXPECT_EQ(m.dFade, 0.5f);
}

}  // namespace
}  // namespace profiletest
