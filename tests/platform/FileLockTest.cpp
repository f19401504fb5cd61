// The lock that keeps a second copy of the game off the player's files: one
// holder at a time, and a holder that dies (however) frees it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/FileLock.h"
#include "support/OtherProcess.h"
#include "support/TempDir.h"

using platform::FileLock;

namespace {

// What a fresh process gets when it asks for the lock: 0 held, 1 taken, 2 failed.
int childAsks(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        FileLock lock;
        std::string why;
        const FileLock::Result r = lock.take(path, why);
        ::_exit(r == FileLock::Result::Held ? 0 : r == FileLock::Result::Taken ? 1 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(FileLock, OneHolderAtATime) {
    testsupport::TempDir dir;
    const std::string path = dir.file("running.lock");
    std::string why;
    FileLock first;
    ASSERT_EQ(first.take(path, why), FileLock::Result::Held) << why;
    EXPECT_TRUE(first.held());
    FileLock second;
    EXPECT_EQ(second.take(path, why), FileLock::Result::Taken);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(childAsks(path), 1);
    first.release();
    EXPECT_EQ(childAsks(path), 0);
    EXPECT_EQ(second.take(path, why), FileLock::Result::Held);
}

// The holder is killed without a chance to let go: the next one gets it.
TEST(FileLock, FreedWhenTheHolderDies) {
    testsupport::TempDir dir;
    const std::string path = dir.file("running.lock");
    testsupport::OtherProcess holder([&] {
        auto* kept = new FileLock();  // held for the rest of that process's life
        std::string why;
        return kept->take(path, why) == FileLock::Result::Held;
    });
    ASSERT_TRUE(holder.held());
    FileLock mine;
    std::string why;
    EXPECT_EQ(mine.take(path, why), FileLock::Result::Taken);
    holder.kill();
    EXPECT_EQ(mine.take(path, why), FileLock::Result::Held) << why;
}

TEST(FileLock, AFileThatCannotBeMadeSaysWhy) {
    testsupport::TempDir dir;
    FileLock lock;
    std::string why;
    EXPECT_EQ(lock.take(dir.file("missing/running.lock"), why), FileLock::Result::Failed);
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(lock.held());
}
