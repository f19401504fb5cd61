// A lock on a file that lasts as long as the process holding it: the system
// frees it when that process ends, however it ends, so a crash never leaves
// a lock behind for the next start to trip over.
#pragma once

#include <string>

namespace platform {

class FileLock {
public:
    enum class Result {
        Held,     // this object holds the lock now
        Taken,    // another holder has it (another process, or another FileLock here)
        Failed,   // the lock file could not be opened or locked; why says so
    };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Locks path, creating the file when missing (its content is never
    // read or written). Holding one lock already, it is let go first.
    Result take(const std::string& path, std::string& why);
    void release();
    bool held() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace platform
