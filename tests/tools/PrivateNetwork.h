// Runs a test again inside a private network namespace (unshare -rn), where
// the test may bind port 80 and its loopback traffic meets no other program
// on this machine. The parent waits for the child and fails with its status.
//
//   TEST(Suite, Name) {
//       if (!privatenet::inside()) { privatenet::runSelf(); return; }
//       ... the test proper, with port 80 free ...
//   }
#pragma once

#include <gtest/gtest.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace privatenet {

inline const char* kMark = "EMBERWICK_PRIVATE_NET";

inline bool inside() { return std::getenv(kMark) != nullptr; }

// Brings the namespace's loopback interface up (it starts down).
inline bool loopbackUp() {
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    ifreq req{};
    std::strncpy(req.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &req) == 0;
    req.ifr_flags = static_cast<short>(req.ifr_flags | IFF_UP | IFF_RUNNING);
    ok = ok && ::ioctl(fd, SIOCSIFFLAGS, &req) == 0;
    ::close(fd);
    return ok;
}

inline int spawnAndWait(std::vector<char*> argv, char** envp) {
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp) != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts this test program again, filtered to the current test, under
// `unshare -rn`; skips when the machine allows no private namespace.
inline void runSelf() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    std::string unshare = "unshare", rn = "-rn", probe = "true";

    if (spawnAndWait({unshare.data(), rn.data(), probe.data()}, environ) != 0)
        GTEST_SKIP() << "no private network namespace here (unshare -rn failed)";

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kMark) + "=1");
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int status = spawnAndWait({unshare.data(), rn.data(), self, filter.data()}, envp.data());
    EXPECT_EQ(status, 0) << "the test failed inside the private network (its output is above)";
}

}  // namespace privatenet
