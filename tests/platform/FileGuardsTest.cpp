/*
 * Checks the guards around game file writes. folderWritable must report a usable folder and leave
 * no probe behind, and it must give a reason for each path it rejects. refuseWritesUnder makes
 * writeFile fail below a path prefix until an empty prefix clears it. removeStaleTempFiles deletes
 * temporary files whose writer pid has ended, including our own pid, and it does not follow links
 * out of the folder. deadPid produces such a pid, and RefusalReset clears any refusal when a test
 * leaves its scope.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/FileGuards.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

// The pid of a process that has ended (and was reaped).
int deadPid() {
    // The child leaves through _exit so that it skips the test framework's exit handlers. waitpid
    // reaps it, so the returned pid belongs to no running process.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// The destructor also runs when an ASSERT returns early, so a refusal set in one test cannot make
// later tests' writes fail.
struct RefusalReset {
    ~RefusalReset() { refuseWritesUnder(""); }
};

}  // namespace

TEST(FileGuards, AFolderThatCannotHoldFilesIsNotWritable) {
    testsupport::TempDir dir;
    std::string why;
    EXPECT_TRUE(folderWritable(dir.path.string(), why));
    EXPECT_TRUE(fs::is_empty(dir.path));  // the probe is gone
    const std::string file = dir.write("plain", "x");
    // The three cases are a regular file, a path below a file, and a path under a missing folder.
    // Each must be refused with a non-empty reason.
    for (const std::string& folder : {file, file + "/Data", dir.file("missing/Data")}) {
        SCOPED_TRACE(folder);
        why.clear();
        EXPECT_FALSE(folderWritable(folder, why));
        EXPECT_FALSE(why.empty());
    }
}

TEST(FileGuards, WritesUnderARefusedFolderFailWithoutTouchingIt) {
    testsupport::TempDir dir;
    RefusalReset reset;
    const std::string docs = dir.file("docs");
    fs::create_directories(docs + "/Data");
    // The trailing slash makes this a prefix match on "docs/". "docs2" and the bare "docs" do not
    // start with it, while "docs/a" does.
    refuseWritesUnder(docs + "/");
    EXPECT_FALSE(writeFile(docs + "/Data/settings.dat", "x"));
    EXPECT_TRUE(fs::is_empty(docs + "/Data"));
    EXPECT_TRUE(writeFile(dir.file("docs2"), "x"));  // a neighbour sharing the prefix is not inside
    EXPECT_TRUE(writesRefused(docs + "/a"));
    EXPECT_FALSE(writesRefused(docs));
    refuseWritesUnder("");
    EXPECT_TRUE(writeFile(docs + "/Data/settings.dat", "x"));
}

TEST(FileGuards, TemporaryFilesOfEndedWritersAreRemovedAndOthersKept) {
    testsupport::TempDir dir;
    const int dead = deadPid();
    // The parent of the test process stays alive while the test runs, so files tagged with its pid
    // belong to a live writer.
    const int alive = static_cast<int>(::getppid());
    const std::string stale[] = {
        tempFileName(dir.file("Data/settings.dat"), dead, 0),
        tempFileName(dir.file("Profiles/profiles.dat"), dead, 12),
        tempFileName(dir.file("Profiles/Anna/profile.dat"), dead, 3),
        tempFileName(dir.file("Data/settings.dat"), static_cast<int>(::getpid()), 1),  // a reused pid of ours
    };
    // Plain .tmp names and suffixes that break off or carry extra characters. The sweep must not
    // take these for temporary files.
    const std::string kept[] = {
        tempFileName(dir.file("Data/settings.dat"), alive, 0),
        dir.file("Data/settings.dat"),
        dir.file("Data/notes.tmp"),
        dir.file("Data/a.tmp12"),
        dir.file("Data/a.tmp12-"),
        dir.file("Data/a.tmp-3"),
        dir.file("Data/a.tmp12-3x"),
    };
    for (const std::string& f : stale) dir.write(fs::relative(f, dir.path).string(), "half");
    for (const std::string& f : kept) dir.write(fs::relative(f, dir.path).string(), "whole");
    // The sweep finds all 4 stale files across Data, Profiles and Profiles/Anna, so it descends
    // into subfolders.
    EXPECT_EQ(removeStaleTempFiles(dir.path.string()), 4);
    for (const std::string& f : stale) EXPECT_FALSE(fs::exists(f)) << f;
    for (const std::string& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
}

TEST(FileGuards, TheSweepDoesNotFollowLinksOutOfTheFolder) {
    testsupport::TempDir dir, outside;
    const std::string foreign = outside.write(fs::relative(tempFileName(outside.file("x.dat"), deadPid(), 0),
                                                            outside.path).string(), "theirs");
    fs::create_directories(dir.path / "Profiles");
    // The only stale file is reachable through this link, so a count of 0 shows that the link was
    // not entered.
    fs::create_directory_symlink(outside.path, dir.path / "Profiles/link");
    EXPECT_EQ(removeStaleTempFiles(dir.path.string()), 0);
    EXPECT_TRUE(fs::exists(foreign));
}
