/*
 * Checks and rules around writes to the per-user folder. A probe file tests whether a folder takes
 * new files. One remembered folder prefix makes later writes under it fail at once. A single
 * listener hears of write failures. A recursive sweep deletes the temporary files named by
 * tempFileName whose writing process no longer exists. The refused folder and the listener sit in
 * heap slots that are never freed.
 */
#include "platform/FileGuards.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Never freed, so the slot outlives the destruction of static objects.
std::string& refusedFolder() {
    static auto* folder = new std::string();
    return *folder;
}

// The pid of a temporary file's writer, or -1 when name is no temporary file.
int tempWriter(const std::string& name) {
    // The last ".tmp" is taken, and a name that starts with it is refused; "save.dat.tmp4123-7"
    // gives 4123.
    const size_t tmp = name.rfind(".tmp");
    if (tmp == std::string::npos || tmp == 0) return -1;
    size_t i = tmp + 4;
    const size_t pidStart = i;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
    // At most nine pid digits keep std::stoi inside int range, and a '-' must follow them.
    if (i == pidStart || i - pidStart > 9 || i >= name.size() || name[i] != '-') return -1;
    const size_t serialStart = ++i;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
    // The serial's digits must run to the very end of the name.
    if (i == serialStart || i != name.size()) return -1;
    return std::stoi(name.substr(pidStart, serialStart - 1 - pidStart));
}

bool running(int pid) {
    // This process's own pid counts as not running, so its temporary files are swept too.
    if (pid <= 0 || pid == ::getpid()) return false;
    // Signal 0 only checks that the process exists; EPERM means it exists but belongs to another
    // user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

int sweep(const std::string& folder, int depth) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        struct stat st {};
        // lstat sees a symbolic link as a link, so links are neither followed into folders nor
        // removed.
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            // depth counts the levels still allowed below; removeStaleTempFiles passes 4.
            if (depth > 0) removed += sweep(path, depth - 1);
        } else if (S_ISREG(st.st_mode)) {
            const int pid = tempWriter(name);
            // A failed unlink is skipped and not counted.
            if (pid >= 0 && !running(pid) && ::unlink(path.c_str()) == 0) ++removed;
        }
    }
    ::closedir(dir);
    return removed;
}

}  // namespace

bool folderWritable(const std::string& folder, std::string& why) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        why = "does not exist and could not be made";
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        why = "is not a folder";
        return false;
    }
    // The pid in the probe's name keeps two processes probing one folder apart; O_EXCL never
    // reuses an existing file.
    const std::string probe = folder + "/.write-test" + std::to_string(::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::string("cannot be written to (") + std::strerror(errno) + ")";
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

void refuseWritesUnder(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    refusedFolder() = f;
}

bool writesRefused(const std::string& path) {
    const std::string& f = refusedFolder();
    if (f.empty()) return false;
    if (f == "/") return !path.empty() && path[0] == '/';
    // A '/' must follow the prefix: "/a/b" refuses "/a/b/x" but not "/a/bc" or "/a/b" itself.
    return path.size() > f.size() && path.compare(0, f.size(), f) == 0 && path[f.size()] == '/';
}

namespace {

WriteFailureListener& writeFailureListener() {
    static auto* listener = new WriteFailureListener();
    return *listener;
}

}  // namespace

void onWriteFailure(WriteFailureListener listener) { writeFailureListener() = std::move(listener); }

void reportWriteFailure(const std::string& path, const std::string& why) {
    // With no listener set, the report is dropped.
    if (writeFailureListener()) writeFailureListener()(path, why);
}

std::string tempFileName(const std::string& target, int pid, unsigned serial) {
    return target + ".tmp" + std::to_string(pid) + "-" + std::to_string(serial);
}

int removeStaleTempFiles(const std::string& folder) { return sweep(folder, 4); }

}  // namespace platform
