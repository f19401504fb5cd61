/*
 * File access on a case-sensitive file system, with paths resolved as though names ignored ASCII
 * case, plus text encoding and two process helpers. Reads go through resolvePath, which keeps an
 * existing path as given and otherwise matches each component case-insensitively. Writes go
 * through resolveForWrite, which keeps the real case of existing folders and the written case of
 * the rest. writeFile writes a temporary file, syncs it and renames it over the target, heeding
 * refused folders and reporting failures. readFile and writeFile leave their reason in per-thread
 * text. Text is read as UTF-16 or UTF-8 when a byte-order mark says so, Latin-1 otherwise, and
 * written as Latin-1 or UTF-16LE.
 */
#include "platform/Files.h"
#include "platform/Report.h"

#include "platform/FileGuards.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// thread_local, so a failure's reason stays with the thread that made the call.
std::string& lastWriteErrorText() {
    thread_local std::string text;
    return text;
}

std::string& lastReadErrorText() {
    thread_local std::string text;
    return text;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Only ASCII letters fold: "É" and "é" still differ.
char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

// Every slash splits, so "/a//b/" gives "", "a", "", "b", "". A leading empty part marks an
// absolute path, and an inner or final one a doubled or trailing slash.
std::vector<std::string> splitComponents(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// The entry of `folder` whose name equals `name` ignoring case, "" when none.
// Several matches pick the smallest name, so the choice never depends on the
// order the file system lists them in.
std::string findIgnoringCase(const std::string& folder, const std::string& name) {
    // An empty folder means the current one.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return "";
    std::string best;
    while (dirent* e = ::readdir(dir)) {
        std::string entry = e->d_name;
        // Byte order puts uppercase first, so with "Save" and "save" both present, "Save" wins.
        if (equalIgnoringCase(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    ::closedir(dir);
    return best;
}

std::string joinPath(const std::string& prefix, const std::string& component) {
    if (prefix.empty()) return component;
    // Avoids a doubled slash after "/" or any prefix ending in one.
    if (prefix.back() == '/') return prefix + component;
    return prefix + "/" + component;
}

// Walks the components, taking each exact match or else a case-insensitive one,
// and stops at the first component that has neither. Returns the resolved
// prefix; `stop` is the index of the first unresolved component.
std::string resolvePrefix(const std::vector<std::string>& parts, bool absolute, size_t& stop) {
    std::string cur = absolute ? "/" : "";
    // An absolute path skips parts[0], the empty piece before the leading slash.
    size_t i = absolute ? 1 : 0;
    for (; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty()) {  // a doubled or trailing slash
            if (cur.empty() || cur.back() != '/') cur += '/';
            continue;
        }
        std::string exact = joinPath(cur, part);
        // "." and ".." are taken as written and never searched for case-insensitively.
        if (part == "." || part == ".." || exists(exact)) {
            cur = exact;
            continue;
        }
        // A prefix that exists but is no folder cannot hold the next component, so resolution
        // stops there.
        if (!cur.empty() && !isFolder(cur)) break;
        std::string found = findIgnoringCase(cur, part);
        if (found.empty()) break;
        cur = joinPath(cur, found);
    }
    // stop equals parts.size() only when every component resolved.
    stop = i;
    return cur;
}

// The path to create or write: its existing folders in their real case, the rest as written.
std::string resolveForWrite(const std::string& path) {
    std::vector<std::string> parts = splitComponents(path);
    size_t stop = 0;
    std::string out = resolvePrefix(parts, !path.empty() && path[0] == '/', stop);
    // Unresolved components are appended as written: with only "data" present, "Data/new/x.txt"
    // gives "data/new/x.txt".
    for (size_t i = stop; i < parts.size(); ++i) {
        if (parts[i].empty()) {
            if (out.empty() || out.back() != '/') out += '/';
        } else {
            out = joinPath(out, parts[i]);
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    // Code points above 0x10FFFF and surrogates are written as U+FFFD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Two bytes for up to 0x7FF: 0xE9 gives 0xC3 (0xC0|3) then 0xA9 (0x80|0x29).
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string decodeUtf16(const std::string& bytes, size_t start, bool bigEndian) {
    std::string out;
    auto unitAt = [&](size_t i) -> char32_t {
        unsigned char a = static_cast<unsigned char>(bytes[i]);
        unsigned char b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
    };
    // A lone trailing byte is not a whole unit and is dropped.
    size_t end = start + ((bytes.size() - start) & ~static_cast<size_t>(1));
    for (size_t i = start; i < end; i += 2) {
        char32_t u = unitAt(i);
        // A high surrogate pairs only with a following low one, and i + 2 < end makes sure that
        // unit exists. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (u >= 0xD800 && u <= 0xDBFF && i + 2 < end) {
            char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, u);  // a lone surrogate becomes U+FFFD
    }
    return out;
}

}  // namespace

// Each byte that does not start a valid sequence becomes one U+FFFD, and decoding resumes at the
// next byte: "\xC3(" gives U+FFFD then '('.
std::u32string utf8ToU32(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0;
        // Continuation bytes and 0xF8 to 0xFF as a lead byte leave len at 0 and fail.
        if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
        else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
        else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
        bool ok = len > 0 && i + static_cast<size_t>(len) <= n;
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char c = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        if (ok) {
            // Overlong forms are refused: C0 80 decodes to 0, below the two-byte minimum of 0x80.
            const char32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
            if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) ok = false;
        }
        if (ok) {
            out.push_back(cp);
            i += static_cast<size_t>(len);
        } else {
            out.push_back(0xFFFD);
            ++i;
        }
    }
    return out;
}

std::string u32ToUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

std::string codepointToUtf8(char32_t c) {
    std::string out;
    appendUtf8(out, c);
    return out;
}

std::string decodeText(const std::string& bytes) {
    auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // Big-endian UTF-16 is FE FF, little-endian FF FE; either mark is dropped from the text.
    if (bytes.size() >= 2 && at(0) == 0xFE && at(1) == 0xFF) return decodeUtf16(bytes, 2, true);
    if (bytes.size() >= 2 && at(0) == 0xFF && at(1) == 0xFE) return decodeUtf16(bytes, 2, false);
    if (bytes.size() >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF)
        return u32ToUtf8(utf8ToU32(bytes.substr(3)));
    // No mark: one byte, one Latin-1 character, even when the bytes happen to be UTF-8.
    std::string out;
    out.reserve(bytes.size());
    // Each byte is its own Latin-1 code point: 0xE9 becomes C3 A9.
    for (size_t i = 0; i < bytes.size(); ++i) appendUtf8(out, at(i));
    return out;
}

// Latin-1 when every character is below 0x100, otherwise UTF-16LE with its mark: "é" becomes the
// single byte E9, "€" (U+20AC) becomes FF FE AC 20.
std::string encodeText(const std::string& utf8) {
    std::u32string text = utf8ToU32(utf8);
    bool latin1 = true;
    for (char32_t c : text)
        if (c > 0xFF) latin1 = false;
    std::string out;
    if (latin1) {
        out.reserve(text.size());
        for (char32_t c : text) out += static_cast<char>(c);
        // Latin-1 text that starts like a byte-order mark would be misread as
        // UTF-16 or UTF-8 on the way back; such text is written as UTF-16.
        auto startsWith = [&](const char* mark, size_t n) { return out.size() >= n && out.compare(0, n, mark) == 0; };
        // Only the first bytes matter: text starting with FF FE as Latin-1 would be read back as
        // UTF-16.
        if (!startsWith("\xFE\xFF", 2) && !startsWith("\xFF\xFE", 2) && !startsWith("\xEF\xBB\xBF", 3)) return out;
        out.clear();
    }
    out.reserve(2 + text.size() * 2);
    out += '\xFF';
    out += '\xFE';
    auto unit = [&](char32_t u) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>((u >> 8) & 0xFF);
    };
    for (char32_t c : text) {
        if (c >= 0x10000) {
            char32_t v = c - 0x10000;
            // A supplementary character becomes a pair: U+1F600 gives v = 0xF600, then D83D and
            // DE00.
            unit(0xD800 + (v >> 10));
            unit(0xDC00 + (v & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out;
}

std::string resolvePath(const std::string& path) {
    // An existing path is returned untouched, with no folder scans.
    if (path.empty() || exists(path)) return path;
    std::vector<std::string> parts = splitComponents(path);
    size_t stop = 0;
    std::string resolved = resolvePrefix(parts, path[0] == '/', stop);
    // When any component has no match, the original path is returned, so the later call fails on
    // the path it was given.
    return stop == parts.size() ? resolved : path;
}

int fileType(const std::string& path) {
    if (path.empty()) return PATH_NONE;
    struct stat st;
    if (::stat(resolvePath(path).c_str(), &st) != 0) return PATH_NONE;
    // Folders give PATH_FOLDER; anything else stat finds, devices included, gives PATH_FILE.
    if (S_ISDIR(st.st_mode)) return PATH_FOLDER;
    return PATH_FILE;
}

long long fileSize(const std::string& path) {
    if (path.empty()) return -1;
    struct stat st;
    if (::stat(resolvePath(path).c_str(), &st) != 0) return -1;
    // A folder's size is 0; -1 means missing.
    if (S_ISDIR(st.st_mode)) return 0;
    return static_cast<long long>(st.st_size);
}

bool regularFile(const std::string& path) {
    if (path.empty()) return false;
    struct stat st;
    return ::stat(resolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

long long modifiedTime(const std::string& path) {
    if (path.empty()) return -1;
    struct stat st;
    if (::stat(resolvePath(path).c_str(), &st) != 0) return -1;
    // Nanoseconds since the epoch: seconds × 1000000000 plus the nanosecond part.
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

std::vector<std::string> folderNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(resolvePath(folder).c_str());
    if (!dir) return names;
    while (dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    // Sorted, so callers see an order that does not depend on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

bool renameFile(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return false;
    // The destination may not exist yet, so it is resolved for writing.
    return ::rename(resolvePath(from).c_str(), resolveForWrite(to).c_str()) == 0;
}

bool createFolder(const std::string& path) {
    if (path.empty()) return false;
    std::string target = resolveForWrite(path);
    std::vector<std::string> parts = splitComponents(target);
    std::string cur = (target[0] == '/') ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        cur = joinPath(cur, parts[i]);
        // Each missing level is made in turn. EEXIST is tolerated when another process makes it
        // first, and the final isFolder check catches a level that exists as a file.
        if (isFolder(cur)) continue;
        if (::mkdir(cur.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    return isFolder(target);
}

bool deleteFile(const std::string& path) {
    if (path.empty()) return false;
    return ::unlink(resolvePath(path).c_str()) == 0;
}

bool readFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    std::string& why = lastReadErrorText();
    why.clear();
    auto fail = [&](int err) {
        why = std::strerror(err);
        bytes.clear();
        return false;
    };
    // An empty path is reported as ENOENT.
    if (path.empty()) return fail(ENOENT);
    int fd = ::open(resolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    struct stat st;
    // Opening a folder read-only succeeds, so fstat turns it away as EISDIR.
    const int err = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (err != 0) {
        ::close(fd);
        return fail(err);
    }
    // The size is only a reservation: reading goes on until read returns 0.
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            bytes.append(buf, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int err = errno;
            ::close(fd);
            return fail(err);
        }
    }
    ::close(fd);
    return true;
}

const std::string& lastReadError() { return lastReadErrorText(); }

// The table is never destroyed, as bytes held by globals go after it.
std::shared_ptr<const std::string> readFileShared(const std::string& path) {
    // The file is read every time. The kept buffer is shared only when its bytes are identical;
    // otherwise a fresh one replaces it in the slot.
    std::string bytes;
    if (!readFile(path, bytes)) return nullptr;
    static auto* lock = new std::mutex;
    static auto* files = new std::map<std::string, std::weak_ptr<const std::string>>;
    std::lock_guard<std::mutex> hold(*lock);
    // Keyed by the path as given; a slot's buffer goes when its last holder lets go, but the entry
    // stays.
    std::weak_ptr<const std::string>& slot = (*files)[path];
    if (auto kept = slot.lock(); kept && *kept == bytes) return kept;
    auto fresh = std::make_shared<const std::string>(std::move(bytes));
    slot = fresh;
    return fresh;
}

const std::string& lastWriteError() { return lastWriteErrorText(); }

bool writeFile(const std::string& path, const std::string& bytes) {
    lastWriteErrorText().clear();
    if (path.empty()) {
        warn("Cannot write a file with an empty name");
        lastWriteErrorText() = "the file has no name";
        return false;
    }
    const std::string target = resolveForWrite(path);
    // Checked on the resolved target, so a differently cased spelling of the refused folder is
    // caught too.
    if (writesRefused(target)) {  // the player was told once, at start
        lastWriteErrorText() = "its folder cannot be written to";
        return false;
    }
    static std::atomic<unsigned> serial{0};
    // pid and serial keep temporary names apart across processes and threads: "save.dat", pid
    // 4123, serial 7 give "save.dat.tmp4123-7", the form removeStaleTempFiles recognises.
    const std::string temp = tempFileName(target, ::getpid(), serial++);

    auto fail = [&](const char* step, int err, int fd) {
        if (fd >= 0) ::close(fd);
        // A temporary file that could not be made may be someone else's.
        if (std::strcmp(step, "create") != 0) ::unlink(temp.c_str());
        warn("Cannot write " + target + " (" + step + "): " + std::strerror(err));
        lastWriteErrorText() = std::strerror(err);
        reportWriteFailure(target, std::strerror(err));
        return false;
    };

    // O_EXCL makes the open fail instead of reusing a file of that name.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return fail("create", errno, -1);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write", errno, fd);
        }
        done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename makes it the file, or a crash
    // could leave an empty file where the old one stood.
    if (::fsync(fd) != 0) return fail("sync", errno, fd);
    // close can report a write error held back until then.
    if (::close(fd) != 0) return fail("close", errno, -1);
    // rename replaces the target in one step, so readers see the old file or the whole new one.
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename", errno, -1);
    return true;
}

bool readTextFile(const std::string& path, std::string& utf8) {
    std::string bytes;
    if (!readFile(path, bytes)) {
        utf8.clear();
        return false;
    }
    utf8 = decodeText(bytes);
    return true;
}

bool writeTextFile(const std::string& path, const std::string& utf8) {
    return writeFile(path, encodeText(utf8));
}

std::string absolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    // On a getcwd failure other than ERANGE the relative path comes back as given; a long working
    // folder doubles the buffer until it fits.
    std::vector<char> buf(4096);
    while (::getcwd(buf.data(), buf.size()) == nullptr) {
        if (errno != ERANGE) return path;
        buf.resize(buf.size() * 2);
    }
    std::string cwd = buf.data();
    if (path.empty()) return cwd;
    return joinPath(cwd, path);
}

std::string folderPart(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    std::string folder = path.substr(0, slash);
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string fileNamePart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string extensionPart(const std::string& path) {
    std::string name = fileNamePart(path);
    size_t dot = name.rfind('.');
    // Only the last dot of the name counts: "x.tar.gz" gives "gz", "a.b/c" gives "".
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

std::string homeFolder() {
    // An empty HOME falls through to the password database.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "";
}

std::string programPath() {
    std::vector<char> buf(4096);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return "";
        // readlink truncates without saying so, so a result that fills the buffer may be cut and
        // is read again into one twice the size.
        if (static_cast<size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<size_t>(n));
        buf.resize(buf.size() * 2);
    }
}

namespace {

// The browser launcher's full path on PATH, or "" when there is none: the
// launcher runs in a child detached from the game, so a missing one must be
// found here to be told at all.
std::string findLauncher(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t from = 0;
    for (;;) {
        const size_t colon = dirs.find(':', from);
        std::string dir = dirs.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
        // Empty PATH entries are skipped rather than taken as the current folder.
        if (!dir.empty()) {
            const std::string full = dir + "/" + name;
            struct stat st{};
            // Only a regular file this process may execute counts.
            if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(full.c_str(), X_OK) == 0)
                return full;
        }
        if (colon == std::string::npos) return "";
        from = colon + 1;
    }
}

}  // namespace

bool openUrl(const std::string& url) {
    // The URL is one argument of the browser launcher; a leading '-' would make it an option.
    if (url.empty() || url[0] == '-') return false;
    std::string program = findLauncher("xdg-open");
    if (program.empty()) return false;
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};

    // Fork twice: the middle child exits at once and is reaped here, so the
    // launcher is adopted by init and never lingers as a zombie of the game.
    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            // The launcher's standard input comes from /dev/null instead of the game's.
            int devnull = ::open("/dev/null", O_RDONLY);
            if (devnull >= 0) {
                ::dup2(devnull, STDIN_FILENO);
                ::close(devnull);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // waitpid is retried when a signal interrupts it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // True when the middle child exited 0, that is, once the grandchild was forked; the launcher's
    // own exit is never awaited.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform
