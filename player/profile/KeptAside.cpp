#include "player/profile/KeptAside.h"

#include <iostream>

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "platform/Files.h"
#include "platform/Report.h"

namespace {

std::vector<std::string> report;
std::vector<std::string> untouchable;

bool bracesClose(const std::string& text) {
    long long depth = 0;
    for (char c : text) {
        if (c == '{') ++depth;
        else if (c == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

}  // namespace

bool readsWhole(const std::string& text, const std::string& group) {
    // The reader walks an unclosed group's text again and may stop on its step
    // budget; balanced braces are read in one walk, so nothing is cut off.
    if (!bracesClose(text)) return false;
    TRCMFile f;
    f.loadFromText(text);
    return f._grupa.getGroup(group) != nullptr;
}

std::string keptAsideName(const std::string& path) {
    const std::string base = path + ".damaged";
    if (platform::fileType(base) == platform::PATH_NONE) return base;
    for (int n = 2;; ++n) {
        const std::string name = base + std::to_string(n);
        if (platform::fileType(name) == platform::PATH_NONE) return name;
    }
}

namespace {

TFileRead leftUntouched(const std::string& path) {
    // Without a copy the file itself is the only one left: the run must
    // not write over it.
    platform::warn("Cannot read " + path + " whole nor keep a copy; it is left untouched");
    untouchable.push_back(path);
    report.push_back(path + " (left untouched)");
    return TFileRead::Unsaved;
}

TFileRead keptAs(const std::string& path, const std::string& copy) {
    platform::warn("Damaged file " + path + " kept aside as " + copy);
    report.push_back(copy);
    return TFileRead::Damaged;
}

TFileRead keepAsideBytes(const std::string& path, bool read, const std::string& bytes) {
    const std::string copy = keptAsideName(path);
    if (!read || !platform::writeFile(copy, bytes)) return leftUntouched(path);
    return keptAs(path, copy);
}

}  // namespace

bool readPlayerFile(const std::string& path, const std::string& group, std::string& text) {
    std::string bytes;
    if (!saneUserFile(path) || !platform::readFile(path, bytes)) return false;
    text = platform::decodeText(bytes);
    return readsWhole(text, group);
}

TFileRead readWholeOrKeepAside(const std::string& path, const std::string& group, TRCMFile& f) {
    f._path = path;
    if (platform::fileType(path) == platform::PATH_NONE) {
        f.errorMsg("Nie znaleziono pliku : " + path);
        return TFileRead::Missing;
    }
    if (!saneUserFile(path)) {
        // Never read: moved aside whole, so the next save makes a plain file.
        const std::string copy = keptAsideName(path);
        if (!platform::renameFile(path, copy)) return leftUntouched(path);
        return keptAs(path, copy);
    }
    std::string bytes;
    const bool read = platform::readFile(path, bytes);
    if (read) {
        const std::string text = platform::decodeText(bytes);
        if (readsWhole(text, group)) {
            f.loadFromText(text);
            return TFileRead::Whole;
        }
    }
    return keepAsideBytes(path, read, bytes);
}

TFileRead keepAside(const std::string& path) {
    std::string bytes;
    const bool read = platform::readFile(path, bytes);
    return keepAsideBytes(path, read, bytes);
}

bool mayWriteOver(const std::string& path) {
    for (const std::string& u : untouchable)
        if (u == path) return false;
    return true;
}

std::vector<std::string> takeKeptAsideReport() {
    std::vector<std::string> out;
    out.swap(report);
    return out;
}

std::string keptAsideMessage(const std::vector<std::string>& kept) {
    if (kept.empty()) return "";
    std::string text = kept.size() == 1 ? "A saved player file was damaged and could not be read. It was kept as:\n"
                                        : "Some saved player files were damaged and could not be read. They were kept as:\n";
    for (const std::string& k : kept) text += "  " + k + "\n";
    text += "The game goes on without what they held.";
    return text;
}
