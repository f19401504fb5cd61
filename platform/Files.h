// Files and folders. Paths are UTF-8. When an exact path is missing, lookups
// resolve it one component at a time ignoring letter case, as the game's data
// mixes "Zavur.ttf" and "zavur.ttf".
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

enum PathKind : int { PATH_NONE = 0, PATH_FILE = 1, PATH_FOLDER = 2 };

// The path itself when it exists, else its case-insensitive match, else the path unchanged.
std::string resolvePath(const std::string& path);
int fileType(const std::string& path);  // PathKind, following links
long long fileSize(const std::string& path);  // -1 when missing
bool regularFile(const std::string& path);    // a plain file, following links (no device, pipe or folder)
long long modifiedTime(const std::string& path);  // nanoseconds since the epoch, following links; -1 when missing
// The names in folder (without "." and ".."), sorted; empty when it cannot be read.
std::vector<std::string> folderNames(const std::string& folder);
bool renameFile(const std::string& from, const std::string& to);
bool createFolder(const std::string& path);   // with its missing parents; true when it exists after
bool deleteFile(const std::string& path);

bool readFile(const std::string& path, std::string& bytes);
// Why the latest read of this thread failed, in plain words ("Permission
// denied"); "" when it succeeded.
const std::string& lastReadError();
// The file's bytes, shared with an earlier read of the same path that gave the
// same bytes and is still held; null when unreadable. For files kept in
// memory for long (fonts, pictures), so that loading one several times keeps
// it once.
std::shared_ptr<const std::string> readFileShared(const std::string& path);
// Written to a temporary file beside the target and renamed over it; a failure
// is reported on standard error and returns false.
bool writeFile(const std::string& path, const std::string& bytes);
// Why the latest write of this thread failed, in plain words; "" when it
// succeeded. Callers that must tell the player read it right after a write.
const std::string& lastWriteError();

// Text read whole, decoded by its byte-order mark (UTF-16 BE, UTF-16 LE, UTF-8,
// else Latin-1), returned as UTF-8 without the mark. False when unreadable.
bool readTextFile(const std::string& path, std::string& utf8);
// Text written whole as Latin-1, or as a UTF-16 LE mark and text when a
// character exceeds 255.
bool writeTextFile(const std::string& path, const std::string& utf8);
// The two conversions above on bytes in memory.
std::string decodeText(const std::string& bytes);
std::string encodeText(const std::string& utf8);

std::string absolutePath(const std::string& path);
std::string folderPart(const std::string& path);    // without the last component and trailing '/'
std::string fileNamePart(const std::string& path);  // the last component
std::string extensionPart(const std::string& path); // after the last dot of the last component, "" if none

std::string homeFolder();   // $HOME
std::string programPath();  // the running executable
// Opens a URL in the default browser (xdg-open with an argument vector, no shell).
bool openUrl(const std::string& url);

// UTF-8 helpers shared by text code. utf8ToU32 is the one UTF-8 reader of the
// program: every byte that starts no valid shortest-form sequence becomes one
// U+FFFD, so any bytes can be walked a character at a time without overrunning
// and a broken sequence counts as many characters as it has bytes.
std::u32string utf8ToU32(const std::string& utf8);
std::string u32ToUtf8(const std::u32string& text);
std::string codepointToUtf8(char32_t c);

}  // namespace platform
