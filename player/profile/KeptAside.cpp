#include "player/profile/KeptAside.h"

#include <algorithm>

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "platform/Files.h"
#include "platform/Report.h"

namespace {

std::vector<TKeptFile> report;
std::vector<std::string> untouchable;

bool bracesClose(const std::string& text) {
    long long depth = 0;
    for (char c : text) {
        if (c == '{') ++depth;
        else if (c == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

// The number of the copy called name beside a file called base, or 0 when it
// is none: base.damaged is the first, base.damaged<n> the n-th (n from 2).
long long copyNumber(const std::string& name, const std::string& base) {
    const std::string prefix = base + ".damaged";
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    if (digits.empty()) return 1;
    if (digits.size() > 15 || digits[0] == '0') return 0;
    for (char c : digits)
        if (c < '0' || c > '9') return 0;
    const long long n = std::stoll(digits);
    return n >= 2 ? n : 0;
}

std::string copyName(const std::string& path, long long n) {
    return path + ".damaged" + (n == 1 ? std::string() : std::to_string(n));
}

// The numbers of the copies beside path, the newest (highest) first.
std::vector<long long> copiesOf(const std::string& path) {
    const std::string base = platform::fileNamePart(path);
    std::vector<long long> numbers;
    for (const std::string& name : platform::folderNames(platform::folderPart(path)))
        if (const long long n = copyNumber(name, base)) numbers.push_back(n);
    std::sort(numbers.rbegin(), numbers.rend());
    return numbers;
}

// A file damaged at every start would otherwise leave one more copy each time.
void removeOldCopies(const std::string& path) {
    const std::vector<long long> numbers = copiesOf(path);
    for (size_t k = kCopiesKept; k < numbers.size(); ++k) platform::deleteFile(copyName(path, numbers[k]));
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
    const std::vector<long long> numbers = copiesOf(path);
    return copyName(path, numbers.empty() ? 1 : numbers.front() + 1);
}

namespace {

TFileRead leftUntouched(const std::string& path) {
    // Without a copy the file itself is the only one left: the run must
    // not write over it.
    platform::warn("Cannot read " + path + " whole nor keep a copy; it is left untouched");
    untouchable.push_back(path);
    report.push_back({TKeptFile::How::LeftUntouched, path, "", ""});
    return TFileRead::Unsaved;
}

TFileRead cannotRead(const std::string& path, const std::string& why) {
    // Not damaged as far as anyone knows: the system keeps the game out of
    // it (its permissions, a failing disk). Copying it is impossible, and
    // saving over it would lose what it holds once it can be read again.
    platform::warn("Cannot read " + path + " (" + why + "); it is left untouched");
    untouchable.push_back(path);
    report.push_back({TKeptFile::How::CannotRead, path, "", why});
    return TFileRead::Unreadable;
}

TFileRead keptAs(const std::string& path, const std::string& copy) {
    platform::warn("Damaged file " + path + " kept aside as " + copy);
    report.push_back({TKeptFile::How::Copied, path, copy, ""});
    removeOldCopies(path);
    return TFileRead::Damaged;
}

TFileRead keepAsideBytes(const std::string& path, const std::string& bytes) {
    const std::string copy = keptAsideName(path);
    if (!platform::writeFile(copy, bytes)) return leftUntouched(path);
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
    if (!platform::readFile(path, bytes)) return cannotRead(path, platform::lastReadError());
    const std::string text = platform::decodeText(bytes);
    if (readsWhole(text, group)) {
        f.loadFromText(text);
        return TFileRead::Whole;
    }
    return keepAsideBytes(path, bytes);
}

TFileRead keepAside(const std::string& path) {
    std::string bytes;
    if (!platform::readFile(path, bytes)) return cannotRead(path, platform::lastReadError());
    return keepAsideBytes(path, bytes);
}

bool mayWriteOver(const std::string& path) {
    return std::find(untouchable.begin(), untouchable.end(), path) == untouchable.end();
}

std::vector<TKeptFile> takeKeptAsideReport() {
    std::vector<TKeptFile> out;
    out.swap(report);
    return out;
}

namespace {

// One paragraph of the message: a head line for one file or for several, a
// line per file, what became of them, and whether the game goes on without
// what they hold (not for files made again from elsewhere).
struct Paragraph {
    const char* one;
    const char* several;
    const char* fateOne;
    const char* fateSeveral;
    const char* holdsOne;      // "held" for copies, "holds" for files left in place
    const char* holdsSeveral;  // "held", "hold"
};

std::string paragraph(const Paragraph& p, const std::vector<std::string>& lines, const std::vector<std::string>& lost) {
    const bool single = lines.size() == 1;
    std::string text = single ? p.one : p.several;
    for (const std::string& line : lines) text += "\n  " + line;
    std::string closing = single ? p.fateOne : p.fateSeveral;
    std::string without;
    if (lost.size() == lines.size()) {
        without = std::string("The game goes on without what ") + (single ? "it " : "they ") +
                  (single ? p.holdsOne : p.holdsSeveral) + ".";
    } else if (!lost.empty()) {
        std::string names;
        for (size_t k = 0; k < lost.size(); ++k)
            names += (k == 0 ? "" : k + 1 == lost.size() ? " and " : ", ") + platform::fileNamePart(lost[k]);
        without = "The game goes on without what " + names + " " + (lost.size() == 1 ? p.holdsOne : p.holdsSeveral) + ".";
    }
    if (!without.empty()) closing += (closing.empty() ? "" : "\n") + without;
    return closing.empty() ? text : text + "\n" + closing;
}

}  // namespace

std::string keptAsideMessage(const std::vector<TKeptFile>& kept, const std::vector<std::string>& madeAgain) {
    static const Paragraph kCopied{"A saved player file was damaged and could not be read. It was kept as:",
                                   "Some saved player files were damaged and could not be read. They were kept as:",
                                   "", "", "held", "held"};
    static const Paragraph kUntouched{
        "A saved player file was damaged and could not be read, and no copy of it could be made:",
        "Some saved player files were damaged and could not be read, and no copy of them could be made:",
        "It was left as it is, and nothing is saved over it.",
        "They were left as they are, and nothing is saved over them.", "holds", "hold"};
    static const Paragraph kUnreadable{
        "A saved player file cannot be read:", "Some saved player files cannot be read:",
        "It was left as it is, and nothing is saved over it until it can be read again.",
        "They were left as they are, and nothing is saved over them until they can be read again.", "holds", "hold"};
    const struct {
        TKeptFile::How how;
        const Paragraph& words;
    } kinds[] = {{TKeptFile::How::Copied, kCopied},
                 {TKeptFile::How::LeftUntouched, kUntouched},
                 {TKeptFile::How::CannotRead, kUnreadable}};
    std::string text;
    for (const auto& kind : kinds) {
        std::vector<std::string> lines, lost;
        for (const TKeptFile& k : kept) {
            if (k.how != kind.how) continue;
            const std::string shown = k.how == TKeptFile::How::Copied ? k.copy : k.file;
            lines.push_back(k.how == TKeptFile::How::CannotRead ? shown + ": " + k.why : shown);
            if (std::find(madeAgain.begin(), madeAgain.end(), k.file) == madeAgain.end()) lost.push_back(shown);
        }
        if (lines.empty()) continue;
        if (!text.empty()) text += "\n\n";
        text += paragraph(kind.words, lines, lost);
    }
    return text;
}
