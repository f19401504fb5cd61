// The profile list: the first start, the active profile, names that would
// share a folder, and list and profile files that do not read whole.
#include <filesystem>

#include "ProfileFixture.h"
#include "framework/data/RCMFile.h"
#include "platform/Headless.h"
#include "player/Teksty.h"
#include "support/TestData.h"

namespace profiletest {
namespace {

namespace fs = std::filesystem;

class ProfileList : public ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        hb = &platform::useHeadlessBackend();
    }
    std::string list() const { return Paths::profilesMainFile; }
    void writeList(const std::string& text) const { dir.write("docs/Profiles/profiles.dat", text); }

    platform::HeadlessBackend* hb = nullptr;
};

TEST_F(ProfileList, FirstStartWritesAnEmptyListThenTheDefaultProfile) {
    TProfileManager m;
    m.loadProfiles();
    auto f = loadRCMFile(list());
    EXPECT_EQ(f->getFloat("Profiles::i"), 0.0f);
    EXPECT_EQ(f->getString("Profiles::ActProfile"), "NULL");
    EXPECT_EQ(m.profiles.count(), 0);
    EXPECT_FALSE(m.profile);
    EXPECT_FALSE(fs::exists(myDocsFolder + "/Profiles/profile.dat"));  // no active profile, no file

    m.txtPlayer = "Player";
    m.createNewProfile();
    ASSERT_TRUE(m.profile);
    EXPECT_EQ(m.profile->name, "Player");
    f = loadRCMFile(list());
    EXPECT_EQ(f->getFloat("Profiles::i"), 1.0f);
    EXPECT_EQ(f->getString("Profiles::ActProfile"), getProfileIdByName("Player"));
    EXPECT_EQ(f->getString("Profiles::Profile1", 0), "Player");
    EXPECT_EQ(f->getString("Profiles::Profile1", 1), getProfileIdByName("Player"));
    EXPECT_TRUE(fs::is_regular_file(profileFile("Player")));
    EXPECT_TRUE(hb->notices.empty());
}

// The folder comes from the listed name, the active one from the stored id
// (the last match wins); entries past the written ones and profiles without
// a file still load.
TEST_F(ProfileList, ListedProfilesAndTheActiveOne) {
    TProfile ann;
    ann.name = "Ann";
    ann.score = 500;
    ann.save();
    writeList("Profiles {\n\ti = 4\n\tActProfile = \"x-\"\n"
              "\tProfile1 = \"Ann\", \"X-\"\n\tProfile2 = \"Ben\", \"x-\"\n\tProfile3 = \"Cleo\", \"X-\"\n}\n");
    TProfileManager m;
    m.loadProfiles();
    ASSERT_EQ(m.profiles.count(), 4);
    EXPECT_EQ(m.profiles.at(1)->score, 500);
    EXPECT_EQ(m.profiles.at(2)->name, "Ben");
    EXPECT_EQ(m.profiles.at(2)->nrStageu, 0);  // no file: what an empty one gives
    EXPECT_EQ(m.profiles.at(4)->name, "");
    // The stored ActProfile is upper-cased, the listed ids are not; of the
    // two that match, the later wins.
    EXPECT_EQ(m.profile, m.profiles.at(3));

    m.profile = nullptr;
    m.save();
    EXPECT_EQ(loadRCMFile(list())->getString("Profiles::ActProfile"), "NULL");
    EXPECT_EQ(loadRCMFile(list())->getString("Profiles::Profile1", 1), "65-78-78-");  // recomputed
}

// Two names equal without regard to case would read and write one file: the
// first listed keeps it, and the default profile takes over a listed one of
// its name instead of writing a blank profile over it.
TEST_F(ProfileList, NamesThatShareAFolderKeepTheFirst) {
    TProfile ann;
    ann.name = "Ann";
    ann.score = 500;
    ann.save();
    writeList("Profiles {\n\ti = 3\n\tActProfile = \"65-78-78-\"\n"
              "\tProfile1 = \"Ann\", \"65-78-78-\"\n\tProfile2 = \"Ben\", \"66-69-78-\"\n"
              "\tProfile3 = \"ANN\", \"65-78-78-\"\n}\n");
    TProfileManager m;
    m.loadProfiles();
    ASSERT_EQ(m.profiles.count(), 2);
    EXPECT_EQ(m.profile, m.profiles.at(1));
    EXPECT_EQ(m.profile->name, "Ann");
    EXPECT_EQ(m.profileWithName("aNN"), m.profiles.at(1));
    EXPECT_EQ(m.profileWithName("aNN", m.profiles.at(1).get()), nullptr);
    EXPECT_EQ(m.profileWithName("Cleo"), nullptr);

    m.profile = nullptr;
    m.txtPlayer = "ann";
    m.createNewProfile();
    EXPECT_EQ(m.profiles.count(), 2);
    EXPECT_EQ(m.profile, m.profiles.at(1));
    EXPECT_EQ(loadProfile(profileFile("Ann"))->score, 500);
}

// A list file that exists but does not read whole is copied aside before
// anything is written over it, the player is told once, and the game goes
// on with an empty list. An earlier copy is never written over.
TEST_F(ProfileList, DamagedListIsKeptAside) {
    const std::string good = "Profiles {\n\ti = 1\n\tActProfile = \"65-78-78-\"\n\tProfile1 = \"Ann\", \"65-78-78-\"\n}\n";
    std::string noise;
    for (int i = 0; i < 300; ++i) noise += static_cast<char>((i * 73 + 11) % 256);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"random bytes", noise},
        {"opening brace missing", "Profiles\n\ti = 1\n\tActProfile = \"65-78-78-\"\n\tProfile1 = \"Ann\", \"65-78-78-\"\n}\n"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a closing brace too many", "}\n" + good},
        {"no list group", "Other {\n\ti = 1\n}\n"},
        {"empty", ""},
        {"unclosed groups", std::string(2000, '{')},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeList(c.bytes);
        hb->notices.clear();
        TProfileManager m;
        m.loadProfiles();
        EXPECT_EQ(m.profiles.count(), 0);
        EXPECT_FALSE(m.profile);
        const std::string copy = list() + ".damaged" + (run == 0 ? std::string() : std::to_string(run + 1));
        EXPECT_EQ(readAll(copy), c.bytes);
        ASSERT_EQ(hb->notices.size(), 1u);
        EXPECT_NE(hb->notices[0].find(copy), std::string::npos) << hb->notices[0];
        // The game goes on: the next save writes a list that reads whole.
        m.txtPlayer = "Player";
        m.createNewProfile();
        EXPECT_TRUE(readsWhole(readAll(list()), "Profiles"));
        ++run;
    }
    // Every copy is still there, each with its own bytes.
    EXPECT_EQ(readAll(list() + ".damaged"), noise);
    EXPECT_EQ(readAll(list() + ".damaged7"), std::string(2000, '{'));

    // A list that reads whole is left alone and nobody is told anything.
    writeList(good);
    hb->notices.clear();
    TProfileManager m;
    m.loadProfiles();
    EXPECT_EQ(m.profiles.count(), 1);
    EXPECT_TRUE(hb->notices.empty());
    EXPECT_FALSE(fs::exists(list() + ".damaged8"));
}

// A listed profile whose own file is damaged: the file is kept aside, the
// profile comes back as an empty one under its listed name and plays; one
// message covers every file kept aside in the run.
TEST_F(ProfileList, DamagedProfileFileIsKeptAside) {
    TProfile ann;
    ann.name = "Ann";
    ann.score = 500;
    ann.QUEST_startNew();
    ann.save();
    const std::string whole = readAll(profileFile("Ann"));
    dir.write("docs/Profiles/65-78-78-/profile.dat", whole.substr(0, whole.size() - 3));
    dir.write("docs/Profiles/66-69-78-/profile.dat", "\x01\x02garbage{{");
    writeList("Profiles {\n\ti = 2\n\tActProfile = \"65-78-78-\"\n"
              "\tProfile1 = \"Ann\", \"65-78-78-\"\n\tProfile2 = \"Ben\", \"66-69-78-\"\n}\n");
    TProfileManager m;
    m.loadProfiles();
    ASSERT_EQ(hb->notices.size(), 1u);
    EXPECT_NE(hb->notices[0].find(profileFile("Ann") + ".damaged"), std::string::npos);
    EXPECT_NE(hb->notices[0].find(profileFile("Ben") + ".damaged"), std::string::npos);
    EXPECT_EQ(readAll(profileFile("Ann") + ".damaged"), whole.substr(0, whole.size() - 3));
    ASSERT_TRUE(m.profile);
    EXPECT_EQ(m.profile->name, "Ann");
    EXPECT_EQ(m.profile->score, 0);
    // It plays: a new quest puts it on stage 1 and the save reads whole.
    m.profile->QUEST_startNew();
    m.save();
    EXPECT_TRUE(readsWhole(readAll(profileFile("Ann")), "profile"));
    EXPECT_EQ(loadProfile(profileFile("Ann"))->nrStageu, 1);
}

// A profile file cut short at any byte reads as whole only when nothing of
// its groups was cut; a cut file loads as the empty profile, which plays.
TEST_F(ProfileList, ProfileFileCutAtAnyByte) {
    const std::string whole = readAll(EMBERWICK_SOURCE_DIR "/tests/player/data/full_profile.dat");
    ASSERT_FALSE(whole.empty());
    const size_t lastBrace = whole.rfind('}');
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        const std::string part = whole.substr(0, cut);
        EXPECT_EQ(readsWhole(part, "profile"), cut > lastBrace) << cut;
    }
    // Through the file, a few cuts: each is kept aside and loads empty.
    for (size_t cut : {size_t(0), size_t(1), size_t(9), whole.size() / 2, lastBrace}) {
        const std::string path = dir.write("cut" + std::to_string(cut) + "/profile.dat", whole.substr(0, cut));
        TProfilePtr p = loadProfile(path);
        EXPECT_EQ(p->nrStageu, 0) << cut;
        EXPECT_EQ(p->stagesData.count(), 0) << cut;
        EXPECT_EQ(readAll(path + ".damaged"), whole.substr(0, cut));
    }
    EXPECT_EQ(takeKeptAsideReport().size(), 5u);
}

}  // namespace
}  // namespace profiletest

namespace profiletest {
namespace {

// The profile screen's prompts come from the shipped text table.
TEST(Teksty, PromptsFromTheDataFolder) {
    const std::string saved = bdir;
    bdir = testsupport::kData;
    Teksty::setup();
    bdir = saved;
    EXPECT_EQ(Teksty::txtEnterNewProfileName, "Enter your name:");
    EXPECT_EQ(Teksty::txtRenameProfile, "Rename profile:");
    EXPECT_EQ(Teksty::txtUsuniecieProfilu, "Delete this profile?");
}

}  // namespace
}  // namespace profiletest
