// A file whose mode lets nobody read it still reads for root, and the tests
// run as root on CI. While an AsOtherUser lives, the process acts as the
// unprivileged user "nobody" (its effective ids only, taken back when the
// guard ends), with the given folder handed to that user first: a file of
// mode 000 in it is then refused by the system exactly as it is for a player
// who does not own it. A test that already runs unprivileged changes nothing.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace testsupport {

class AsOtherUser {
public:
    explicit AsOtherUser(const std::filesystem::path& folder) {
        if (::geteuid() != 0) {
            ok_ = true;
            return;
        }
        constexpr uid_t kNobody = 65534;
        std::error_code ec;
        ::lchown(folder.c_str(), kNobody, kNobody);
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
            ::lchown(e.path().c_str(), kNobody, kNobody);
        if (::setegid(kNobody) != 0) return;
        if (::seteuid(kNobody) != 0) {
            (void)::setegid(0);
            return;
        }
        dropped_ = ok_ = true;
    }
    ~AsOtherUser() {
        if (!dropped_) return;
        (void)::seteuid(0);
        (void)::setegid(0);
    }
    AsOtherUser(const AsOtherUser&) = delete;
    AsOtherUser& operator=(const AsOtherUser&) = delete;

    // False when the ids could not be changed: the test cannot show anything.
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
    bool dropped_ = false;
};

}  // namespace testsupport
