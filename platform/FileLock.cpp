#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

FileLock::~FileLock() { release(); }

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor frees the lock
    fd_ = -1;
    path_.clear();
}

FileLock::Result FileLock::take(const std::string& path, std::string& why) {
    release();
    // Read-only is enough for flock, so an existing lock file still works in a
    // folder that has turned read-only. Not inherited by programs the game
    // starts (a browser must not keep the game's lock after the game ends);
    // no link is followed and a pipe put in its place cannot block the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return Result::Failed;
    }
    // flock belongs to this open file, not to the process: a second FileLock
    // in the same process is refused like another process would be.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::Taken;
        why = std::strerror(err);
        return Result::Failed;
    }
    fd_ = fd;
    path_ = path;
    return Result::Held;
}

}  // namespace platform
