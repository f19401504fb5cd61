// The profile list: the first start, the active profile, names that would
// share a folder, and list and profile files that do not read whole.
#include <chrono>
#include <filesystem>

#include "ProfileFixture.h"
#include "framework/data/RCMFile.h"
#include "platform/Headless.h"
#include "player/Teksty.h"
#include "support/OtherUser.h"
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
// (the last match wins); profiles without a file still load.
TEST_F(ProfileList, ListedProfilesAndTheActiveOne) {
    TProfile ann;
    ann.name = "Ann";
    ann.score = 500;
    ann.save();
    writeList("Profiles {\n\ti = 3\n\tActProfile = \"x-\"\n"
              "\tProfile1 = \"Ann\", \"X-\"\n\tProfile2 = \"Ben\", \"x-\"\n\tProfile3 = \"Cleo\", \"X-\"\n}\n");
    TProfileManager m;
    m.loadProfiles();
    ASSERT_EQ(m.profiles.count(), 3);
    EXPECT_EQ(m.profiles.at(1)->score, 500);
    EXPECT_EQ(m.profiles.at(2)->name, "Ben");
    EXPECT_EQ(m.profiles.at(2)->nrStageu, 0);  // no file: what an empty one gives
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

// A list that is missing, does not read whole, states a count other than
// the named entries it holds, or names no profile never costs the player a
// profile: a damaged one is kept aside first, then the list is made again
// from the profile folders whose file reads whole (named by the file when
// that name gives the folder, else by the folder), the most recently saved
// one active, and the player is told once. Nothing but the list is written.
TEST_F(ProfileList, ListThatCannotBeUsedIsMadeAgainFromTheProfileFolders) {
    TProfile ann, ben, other;
    ann.name = "Ann";
    ann.QUEST_startNew();
    ann.score = 500;
    ann.save();
    ben.name = "Ben";
    ben.save();
    other.name = "Someone else";  // saved into Dora's folder: the folder names it
    other.save();
    fs::create_directories(fs::path(profileFile("Dora")).parent_path());
    fs::rename(profileFile("Someone else"), profileFile("Dora"));
    dir.write("docs/Profiles/67-76-69-79-/profile.dat", "profile {{");  // Cleo's does not read whole
    fs::create_directories(myDocsFolder + "/Profiles/not an id");
    dir.write("docs/Profiles/not an id/profile.dat", "profile {\n\tname = \"x\"\n}\n");
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(profileFile("Ben"), now - std::chrono::hours(2));
    fs::last_write_time(profileFile("Dora"), now - std::chrono::hours(3));
    fs::last_write_time(profileFile("Ann"), now - std::chrono::hours(1));
    const std::string annBytes = readAll(profileFile("Ann"));
    const std::string cleoBytes = readAll(myDocsFolder + "/Profiles/67-76-69-79-/profile.dat");

    std::string noise;
    for (int i = 0; i < 300; ++i) noise += static_cast<char>((i * 73 + 11) % 256);
    const std::string good = "Profiles {\n\ti = 1\n\tActProfile = \"65-78-78-\"\n\tProfile1 = \"Ann\", \"65-78-78-\"\n}\n";
    const auto listOf = [](const std::string& count, const std::string& entries) {
        return "Profiles {\n\ti = " + count + "\n\tActProfile = \"65-78-78-\"\n" + entries + "}\n";
    };
    const std::string annEntry = "\tProfile1 = \"Ann\", \"65-78-78-\"\n";
    const struct {
        const char* what;
        std::string bytes;  // "" with kept false: no list at all
        bool kept;          // kept aside as damaged
    } cases[] = {
        {"random bytes", noise, true},
        {"opening brace missing", "Profiles\n\ti = 1\n" + annEntry + "}\n", true},
        {"cut short", good.substr(0, good.size() / 2), true},
        {"a closing brace too many", "}\n" + good, true},
        {"no list group", "Other {\n\ti = 1\n}\n", true},
        {"empty", "", true},
        {"unclosed groups", std::string(2000, '{'), true},
        {"over the size of a player's file", good + std::string(kMostUserFileBytes, ' '), true},
        {"count below zero", listOf("-2147483648", annEntry), true},
        {"count past any number", listOf("99999999999999999999", annEntry), true},
        {"count not a number", "Profiles {\n\ti = \"abc\"\n\tActProfile = 12\n}\n", true},
        {"count a fraction", listOf("1.5", annEntry), true},
        {"count past the entries", listOf("2", annEntry), true},
        {"count short of the entries", listOf("1", annEntry + "\tProfile2 = \"Ben\", \"66-69-78-\"\n"), true},
        {"an entry twice", listOf("2", annEntry + annEntry), true},
        {"an entry without a name", listOf("1", "\tProfile1 = \"\", \"\"\n"), true},
        {"a name that was no UTF-8, without a folder", listOf("1", "\tProfile1 = \"Ann\xff\", \"65-78-78-\"\n"), true},
        {"a name that lost bytes, in a list marked UTF-8",
         "\xEF\xBB\xBF" + listOf("1", "\tProfile1 = \"A\xffnn\", \"65-78-78-\"\n"), true},
        {"no count", "Profiles {\n" + annEntry + "}\n", true},
        {"names no profile", listOf("0", ""), false},
        {"missing", "", false},
    };
    // Names beside the list that are no copies of it.
    dir.write("docs/Profiles/profiles.dat.damaged0", "not a copy");
    dir.write("docs/Profiles/profiles.dat.damaged2b", "not a copy");
    int copies = 0;
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.kept || !c.bytes.empty()) writeList(c.bytes);
        else fs::remove(list());
        hb->notices.clear();
        TProfileManager m;
        m.loadProfiles();
        ASSERT_EQ(m.profiles.count(), 3);
        EXPECT_EQ(m.profiles.at(1)->name, "Ann");
        EXPECT_EQ(m.profiles.at(2)->name, "Ben");
        EXPECT_EQ(m.profiles.at(3)->name, "DORA");
        ASSERT_EQ(m.profile, m.profiles.at(1));
        EXPECT_EQ(m.profile->score, 500);
        EXPECT_EQ(m.profile->nrStageu, 1);
        ASSERT_EQ(hb->notices.size(), 1u);
        EXPECT_NE(hb->notices[0].find("made again"), std::string::npos) << hb->notices[0];
        EXPECT_NE(hb->notices[0].find("Ann, Ben, DORA"), std::string::npos) << hb->notices[0];
        // What the list held was made again: nothing said to be gone.
        EXPECT_EQ(hb->notices[0].find("without"), std::string::npos) << hb->notices[0];
        const std::string copy = list() + ".damaged" + (copies == 0 ? std::string() : std::to_string(copies + 1));
        if (c.kept) {
            EXPECT_EQ(readAll(copy), c.bytes);
            EXPECT_NE(hb->notices[0].find(copy), std::string::npos) << hb->notices[0];
            ++copies;
            kept.emplace_back(copy, c.bytes);
        } else {
            EXPECT_FALSE(fs::exists(copy));
        }
        // The list names them now, and no profile's own file was touched.
        auto f = loadRCMFile(list());
        EXPECT_EQ(f->getFloat("Profiles::i"), 3.0f);
        EXPECT_EQ(f->getString("Profiles::ActProfile"), "65-78-78-");
        EXPECT_EQ(f->getString("Profiles::Profile3", 0), "DORA");
        EXPECT_EQ(readAll(profileFile("Ann")), annBytes);
        EXPECT_EQ(readAll(myDocsFolder + "/Profiles/67-76-69-79-/profile.dat"), cleoBytes);
        EXPECT_FALSE(fs::exists(myDocsFolder + "/Profiles/67-76-69-79-/profile.dat.damaged"));
        // The default profile the main menu would make is not wanted now.
        EXPECT_EQ(m.profileWithName("Player"), nullptr);
    }
    // A start after start with a damaged list does not pile copies up: the
    // newest few stay, each with its own bytes, and nothing else is touched.
    ASSERT_GT(kept.size(), static_cast<size_t>(kCopiesKept));
    for (size_t k = 0; k < kept.size(); ++k) {
        SCOPED_TRACE(kept[k].first);
        if (k + kCopiesKept < kept.size()) EXPECT_FALSE(fs::exists(kept[k].first));
        else EXPECT_EQ(readAll(kept[k].first), kept[k].second);
    }
    EXPECT_EQ(readAll(list() + ".damaged0"), "not a copy");
    EXPECT_EQ(readAll(list() + ".damaged2b"), "not a copy");

    // A list that reads whole and adds up is left alone and nobody is told anything.
    writeList(good);
    hb->notices.clear();
    TProfileManager m;
    m.loadProfiles();
    EXPECT_EQ(m.profiles.count(), 1);
    EXPECT_TRUE(hb->notices.empty());
    EXPECT_EQ(readAll(list()), good);
}

// The game writes a name beyond ASCII as Latin-1 (no UTF-8 either): with its
// folder, it is the player's, loaded without a word.
TEST_F(ProfileList, ANameTheGameWroteInLatin1LoadsAsItIs) {
    auto zoe = std::make_shared<TProfile>();
    zoe->name = "Zo\u00eb";
    zoe->score = 40;
    TProfileManager writer;
    writer.profiles.addLast(zoe);
    writer.profile = zoe;
    writer.save();
    ASSERT_NE(readAll(list()).find("Zo\xeb"), std::string::npos);
    TProfileManager m;
    m.loadProfiles();
    ASSERT_EQ(m.profiles.count(), 1);
    ASSERT_TRUE(m.profile);
    EXPECT_EQ(m.profile->name, "Zo\u00eb");
    EXPECT_EQ(m.profile->score, 40);
    EXPECT_TRUE(hb->notices.empty());
}

// A list that is no plain file (here a link to an endless device) is never
// read: it is moved aside as it is, and a plain list takes its place.
TEST_F(ProfileList, ListThatIsNoPlainFileIsMovedAside) {
    TProfile ann;
    ann.name = "Ann";
    ann.save();
    fs::create_symlink("/dev/zero", list());
    TProfileManager m;
    m.loadProfiles();
    ASSERT_TRUE(m.profile);
    EXPECT_EQ(m.profile->name, "Ann");
    EXPECT_TRUE(fs::is_symlink(list() + ".damaged"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(list())));
    ASSERT_EQ(hb->notices.size(), 1u);
    EXPECT_NE(hb->notices[0].find(list() + ".damaged"), std::string::npos) << hb->notices[0];
}

// The first start, and a list that names no profile while no folder holds
// one: nothing to make again and nothing to tell.
TEST_F(ProfileList, NoProfileAnywhereIsNoNews) {
    for (const char* text : {"", "Profiles {\n\ti = 0\n\tActProfile = \"NULL\"\n}\n"}) {
        if (*text) writeList(text);
        fs::create_directories(myDocsFolder + "/Profiles/65-78-78-");  // a folder without a file
        TProfileManager m;
        m.loadProfiles();
        EXPECT_EQ(m.profiles.count(), 0);
        EXPECT_TRUE(hb->notices.empty());
        EXPECT_TRUE(readsWhole(readAll(list()), "Profiles"));
    }
}

// Making a profile never writes over a file already in its folder: a
// default or new profile of that name takes over what it finds.
TEST_F(ProfileList, MakingAProfileTakesOverTheFileItFinds) {
    TProfile player;
    player.name = "Player";
    player.QUEST_startNew();
    player.score = 500;
    player.save();
    // A list that names another player, and an active id that it does not store.
    writeList("Profiles {\n\ti = 1\n\tActProfile = \"NOBODY\"\n\tProfile1 = \"Ben\", \"66-69-78-\"\n}\n");
    TProfileManager m;
    m.loadProfiles();
    EXPECT_EQ(m.profiles.count(), 1);
    EXPECT_FALSE(m.profile);
    m.txtPlayer = "player";
    m.createNewProfile();
    ASSERT_TRUE(m.profile);
    EXPECT_EQ(m.profile->name, "player");
    EXPECT_EQ(m.profile->score, 500);
    EXPECT_EQ(m.profile->nrStageu, 1);
    EXPECT_EQ(loadProfile(profileFile("Player"))->score, 500);
    EXPECT_EQ(m.profiles.count(), 2);
}

// A file the system refuses to read (its mode lets the player's user not
// read it) is not damaged: the player is told it cannot be read and why, it
// is not copied aside, and nothing is saved over it; the game goes on as
// without it. A listed profile's file, and the list itself (made again from
// the players' own files, in memory only).
TEST_F(ProfileList, AFileThatCannotBeReadIsToldSoAndLeftAsItIs) {
    TProfile ann, ben;
    ann.name = "Ann";
    ann.score = 500;
    ann.save();
    ben.name = "Ben";
    ben.score = 70;
    ben.save();
    // Ann saved last: the list made again from the folders names her active.
    fs::last_write_time(profileFile("Ben"), fs::file_time_type::clock::now() - std::chrono::hours(1));
    const std::string listText = "Profiles {\n\ti = 2\n\tActProfile = \"65-78-78-\"\n"
                                 "\tProfile1 = \"Ann\", \"65-78-78-\"\n\tProfile2 = \"Ben\", \"66-69-78-\"\n}\n";
    writeList(listText);
    const struct {
        const char* what;
        std::string file;
        int annScore;     // what Ann loads with
        bool listMadeAgain;
    } cases[] = {
        {"a profile's file", profileFile("Ann"), 0, false},
        {"the list", list(), 500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = readAll(c.file);
        fs::permissions(c.file, fs::perms::none);
        hb->notices.clear();
        {
            testsupport::AsOtherUser other(dir.path);
            if (!other.ok()) GTEST_SKIP() << "cannot act as another user";
            TProfileManager m;
            m.loadProfiles();
            ASSERT_EQ(m.profiles.count(), 2);
            ASSERT_TRUE(m.profile);
            EXPECT_EQ(m.profile->name, "Ann");
            EXPECT_EQ(m.profile->score, c.annScore);
            m.profile->score = 9;
            m.save();
        }
        ASSERT_EQ(hb->notices.size(), 1u);
        const std::string& told = hb->notices[0];
        EXPECT_NE(told.find("cannot be read:\n  " + c.file + ": Permission denied"), std::string::npos) << told;
        EXPECT_NE(told.find("nothing is saved over it"), std::string::npos) << told;
        EXPECT_EQ(told.find("damaged"), std::string::npos) << told;
        EXPECT_EQ(told.find("kept as"), std::string::npos) << told;
        EXPECT_EQ(told.find("made again") != std::string::npos, c.listMadeAgain) << told;
        EXPECT_EQ(told.find("goes on without") == std::string::npos, c.listMadeAgain) << told;
        fs::permissions(c.file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(readAll(c.file), bytes);
        EXPECT_FALSE(fs::exists(c.file + ".damaged"));
    }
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
    EXPECT_EQ(Teksty::txtEnterNewProfileName, "Your name (letters and digits):");
    EXPECT_EQ(Teksty::txtRenameProfile, "Rename profile:");
    EXPECT_EQ(Teksty::txtUsuniecieProfilu, "Delete this profile?");
}

}  // namespace
}  // namespace profiletest
