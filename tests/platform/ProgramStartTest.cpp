/*
 * Tests two start-up helpers. displayDriverAllowed rejects the memory-only drivers offscreen and
 * dummy unless the asked list names them. The match is case-insensitive, and an entry inside a
 * comma-separated list counts. Any other driver, or none at all, is allowed.
 * openClosedStandardStreams is checked in a death-test child process.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/ProgramStart.h"

using namespace platform;

TEST(ProgramStart, MemoryDriversOnlyWhenAskedFor) {
    struct C {
        const char* current;
        const char* asked;
        bool allowed;
    };
    const C cases[] = {
        {"x11", nullptr, true},       {"wayland", "x11", true},      {"offscreen", nullptr, false},
        {"dummy", nullptr, false},    {"offscreen", "x11", false},   {"offscreen", "offscreen", true},
        {"dummy", "DUMMY", true},     {"dummy", "offscreen", false}, {nullptr, nullptr, true},
        {"offscreen", "x11,offscreen", true}, {"offscreen", "x11,wayland", false}, {"dummy", "", false},
    };
    for (const C& c : cases)
        EXPECT_EQ(displayDriverAllowed(c.current, c.asked), c.allowed)
            << (c.current ? c.current : "(none)") << " asked " << (c.asked ? c.asked : "(none)");
}

namespace {

// This runs in the child. Stderr is dup'ed first so the verdict can still be written after fds 0
// to 2 are closed. _Exit ends the child without running test teardown.
void closeStreamsThenStart() {
    const int err = ::dup(2);
    ::close(0);
    ::close(1);
    ::close(2);
    openClosedStandardStreams();
    struct stat null {}, st {};
    ::stat("/dev/null", &null);
    bool ok = true;
    for (int fd = 0; fd <= 2; ++fd)
        ok = ok && ::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == null.st_rdev;
    // With 0, 1 and 2 all taken by /dev/null, the next open must land above 2.
    const int next = ::open("/dev/null", O_RDONLY);
    ok = ok && next > 2;
    ::dprintf(err, ok ? "streams on /dev/null\n" : "streams not reopened\n");
    std::_Exit(ok ? 0 : 1);
}

}  // namespace

// Started with its standard streams closed, the program finds /dev/null on
// them, so the next file it opens (a display connection) is not fd 0, 1 or 2.
TEST(ProgramStartDeathTest, ClosedStandardStreamsAreOpenedOnDevNull) {
    EXPECT_EXIT(closeStreamsThenStart(), testing::ExitedWithCode(0), "streams on /dev/null");
}
