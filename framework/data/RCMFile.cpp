#include "framework/data/RCMFile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "framework/data/Strings.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Report.h"

const int _RCM_string = 0;
const int _RCM_number = 1;
int RSM_Notify = 0;

namespace {

locale_t cLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// The integer reading as a 64-bit value, saturated well outside the 32-bit range.
long long intReading64(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (v < (1LL << 40)) v = v * 10 + (text[i] - '0');
    return negative ? -v : v;
}

// Number values go back out as integers when they read as one; anything else
// (and any integer text beyond 32 bits) is kept as it stands so no value changes.
std::string numberText(const std::string& v) {
    const long long i = intReading64(v);
    if (i < INT32_MIN || i > INT32_MAX) return v;
    const float asInt = static_cast<float>(static_cast<int>(i));
    if (asInt == rcmRealReading(v)) return std::to_string(static_cast<int>(i));
    return v;
}

std::vector<std::string> splitPath(const std::string& path) { return rozbijTekst(path, "::", "", ""); }

// The reader walks the text by positions. A group's content is read from just
// after its "{" up to, but not including, the last character of the enclosing
// group's text; the enclosing walk then resumes just after the group's "}".
// An explicit stack keeps deep nesting off the call stack, and a step budget
// stops the re-reading that unclosed groups cause from growing without bound.
struct ReadFrame {
    TRCMGroup* group;
    size_t begin;
    size_t end;
    size_t i;
    std::u32string pending;
    bool eq;
};

}  // namespace

int rcmIntReading(const std::string& text) {
    const long long v = intReading64(text);
    if (v < INT32_MIN) return INT32_MIN;
    if (v > INT32_MAX) return INT32_MAX;
    return static_cast<int>(v);
}

int rcmCount(float value) {
    const int n = truncToInt(value);
    return n > kMostDataRecords ? kMostDataRecords : n;
}

int rcmKeyNumber(const std::string& key, const std::string& prefix) {
    if (key.size() <= prefix.size() || key.size() > prefix.size() + 9) return 0;
    if (upperText(key.substr(0, prefix.size())) != upperText(prefix)) return 0;
    if (key.find_first_not_of("0123456789", prefix.size()) != std::string::npos) return 0;
    return rcmIntReading(key.substr(prefix.size()));
}

float rcmRealReading(const std::string& text) {
    const char* s = text.c_str();
    const locale_t loc = cLocale();
    const double d = loc ? strtod_l(s, nullptr, loc) : std::strtod(s, nullptr);
    return static_cast<float>(d);
}

std::string rcmFormatFloat(float value) {
    // Not-a-number and infinities would be written as words that read back as
    // mangled strings; they are stored as 0.
    if (!std::isfinite(value)) return "0";
    char buf[64];
    const locale_t loc = cLocale();
    const locale_t old = loc ? uselocale(loc) : static_cast<locale_t>(nullptr);
    std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(value));
    if (old) uselocale(old);
    return buf;
}

// ---------------------------------------------------------------- TRCMEntry

std::string TRCMEntry::toTxt() const {
    std::string out = _id + " = ";
    for (size_t k = 0; k < _value.size(); ++k) {
        if (k > 0) out += ", ";
        if (_type == _RCM_number) out += numberText(_value[k]);
        else out += "\"" + _value[k] + "\"";
    }
    return out;
}

int TRCMEntry::setValue(const std::string& value, int index) {
    if (index < 0) return 0;
    const size_t want = static_cast<size_t>(index) + 1;
    if (_value.size() < want) {
        std::vector<std::string> grown = createArray(index + 1);
        for (size_t k = 0; k < _value.size(); ++k) grown[k] = std::move(_value[k]);
        _value = std::move(grown);
    }
    _value[static_cast<size_t>(index)] = value;
    return 0;
}

std::vector<std::string> TRCMEntry::createArray(int count) const {
    return std::vector<std::string>(count > 0 ? static_cast<size_t>(count) : 0);
}

// ---------------------------------------------------------------- TRCMGroup

TRCMGroup::~TRCMGroup() {
    // A file can nest groups as deep as it is long; free them without recursion.
    std::vector<std::unique_ptr<TRCMGroup>> work = std::move(_listaGrup);
    while (!work.empty()) {
        std::unique_ptr<TRCMGroup> g = std::move(work.back());
        work.pop_back();
        for (auto& child : g->_listaGrup) work.push_back(std::move(child));
        g->_listaGrup.clear();
    }
}

namespace {

// Depth-first walk of a group and every group below it, with an explicit
// stack: the reader builds trees of any depth, and the writers must follow
// without running out of call stack. `open` and `close` get each group with
// its indent (one tab per level below the first); the indent is one string
// that grows and shrinks, so a deep tree costs no more than its own size.
template <typename Open, typename Close>
void walkGroups(const TRCMGroup& top, const std::string& indent, Open open, Close close) {
    struct Frame {
        const TRCMGroup* group;
        size_t next;
    };
    std::string pad = indent;
    std::vector<Frame> stack;
    open(top, pad);
    stack.push_back({&top, 0});
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next < f.group->_listaGrup.size()) {
            const TRCMGroup* child = f.group->_listaGrup[f.next++].get();
            pad += '\t';
            open(*child, pad);
            stack.push_back({child, 0});
            continue;
        }
        close(*f.group, pad);
        stack.pop_back();
        if (!stack.empty()) pad.pop_back();
    }
}

}  // namespace

std::string TRCMGroup::save(const std::string& indent) const {
    std::string out;
    walkGroups(
        *this, indent,
        [&out](const TRCMGroup& g, const std::string& pad) {
            if (!g._id.empty()) out += pad + g._id + " {\n";
            if (g._listaWpisow.empty()) out += "\n";
            for (const auto& e : g._listaWpisow) out += pad + "\t" + e->toTxt() + "\n";
        },
        [&out](const TRCMGroup& g, const std::string& pad) {
            if (!g._id.empty()) out += pad + "}\n\n";
        });
    return out;
}

void TRCMGroup::showGroup(const std::string& indent) const {
    walkGroups(
        *this, indent,
        [](const TRCMGroup& g, const std::string& pad) {
            std::string out = pad + g._id + "{\n";
            if (g._listaWpisow.empty()) out += "\n";
            for (const auto& e : g._listaWpisow) out += pad + "\t" + e->toTxt() + "\n";
            platform::sayText(out);
        },
        [](const TRCMGroup&, const std::string& pad) { platform::say(pad + "}"); });
}

TRCMGroup* TRCMGroup::getGroup(const std::string& name) const {
    const std::string want = upperText(name);
    for (const auto& g : _listaGrup)
        if (upperText(g->_id) == want) return g.get();
    return nullptr;
}

TRCMEntry* TRCMGroup::getEntry(const std::string& key) const {
    const std::string want = upperText(key);
    for (const auto& e : _listaWpisow)
        if (upperText(e->_id) == want) return e.get();
    return nullptr;
}

int TRCMGroup::deleteString(const std::string& key) {
    const std::string want = upperText(key);
    for (auto it = _listaWpisow.begin(); it != _listaWpisow.end(); ++it) {
        if (upperText((*it)->_id) == want) {
            _listaWpisow.erase(it);
            break;
        }
    }
    return 0;
}

int TRCMGroup::setStringEntry(const std::string& key, const std::string& value, int index) {
    if (TRCMEntry* e = getEntry(key)) {
        e->setValue(value, index);
    } else {
        TRCMEntry* made = _addEntry(key, value, index);
        made->_type = _RCM_string;
    }
    return 0;
}

int TRCMGroup::setFloatEntry(const std::string& key, float value, int index) {
    const std::string text = rcmFormatFloat(value);
    if (TRCMEntry* e = getEntry(key)) {
        e->setValue(text, index);
    } else {
        TRCMEntry* made = _addEntry(key, text, index);
        made->_type = _RCM_number;
    }
    return 0;
}

TRCMEntry* TRCMGroup::_addEntry(const std::string& key, const std::string& value, int index) {
    auto e = std::make_unique<TRCMEntry>();
    e->_id = key;
    e->setValue(value, index);
    _listaWpisow.push_back(std::move(e));
    return _listaWpisow.back().get();
}

// ---------------------------------------------------------------- TRCMFile

int TRCMFile::save(const std::string& path) {
    std::string text;
    for (const auto& g : _grupa._listaGrup) text += g->save("");
    // The platform writer goes through a temporary file and a rename and reports
    // a failure on standard error; the result code stays 0 as callers expect.
    platform::writeTextFile(path, text);
    return 0;
}

int TRCMFile::Load(const std::string& path) {
    _path = path;
    std::string text;
    if (platform::fileType(path) == platform::PATH_NONE || !platform::readTextFile(path, text)) {
        // A folder or an unreadable file is treated like a missing one.
        errorMsg("Nie znaleziono pliku : " + path);
        return 0;
    }
    loadFromText(text);
    if (path == "data/charakters.dat") printAll();
    return 0;
}

void TRCMFile::loadFromText(const std::string& text) {
    _txt = text;
    checkTxt();
    std::unique_ptr<TRCMGroup> root = readAll(_txt, "MAINGROUP");
    _grupa = std::move(*root);
}

int TRCMFile::checkGroups(const std::string&) { return 1; }

int TRCMFile::checkTxt() {
    if (!_txt.empty() && _txt.back() == '}') _txt.push_back('\n');
    return checkGroups(_txt);
}

std::unique_ptr<TRCMGroup> TRCMFile::readAll(const std::string& text, const std::string& name) {
    // Walked as code points; the text arrives as UTF-8 from the platform's
    // reader, and stray bytes of other input become U+FFFD.
    const std::u32string t = platform::utf8ToU32(text);
    auto root = std::make_unique<TRCMGroup>();
    root->_id = name;

    // Well-formed text is walked once; only unclosed groups make the walk read
    // text again, and nested unclosed groups would do so exponentially often.
    // A group costs more than a character, so the budget also bounds memory.
    constexpr unsigned long long kGroupCost = 16;
    const unsigned long long budget = kGroupCost * t.size() + (1ULL << 16);
    unsigned long long steps = 0;

    std::vector<ReadFrame> stack;
    stack.push_back(ReadFrame{root.get(), 0, t.size(), 0, {}, false});
    while (!stack.empty()) {
        if (++steps > budget) {
            errorMsg("Przerwano czytanie : " + _path);
            break;
        }
        ReadFrame& f = stack.back();
        if (f.i >= f.end) {
            f.group->_pos = 0;
            stack.pop_back();
            if (!stack.empty()) stack.back().i += 1;
            continue;
        }
        const char32_t c = t[f.i];
        if (c == U'{') {
            steps += kGroupCost - 1;
            auto sub = std::make_unique<TRCMGroup>();
            sub->_id = trimText(platform::u32ToUtf8(f.pending));
            TRCMGroup* subPtr = sub.get();
            f.group->_listaGrup.push_back(std::move(sub));
            f.pending.clear();
            f.eq = false;
            const size_t begin = f.i + 1;
            const size_t end = f.end >= begin + 1 ? f.end - 1 : begin;
            stack.push_back(ReadFrame{subPtr, begin, end, begin, {}, false});
        } else if (c == U'}') {
            const size_t pos = f.i + 1 - f.begin;
            f.group->_pos = static_cast<int>(pos);
            stack.pop_back();
            if (!stack.empty()) stack.back().i += pos + 1;
        } else if (c == U'\n') {
            if (f.eq) {
                f.group->_listaWpisow.push_back(readEntry(trimText(platform::u32ToUtf8(f.pending))));
                f.pending.clear();
                f.eq = false;
            }
            ++f.i;
        } else {
            if (c == U'=') f.eq = true;
            f.pending.push_back(c);
            ++f.i;
        }
    }
    return root;
}

std::string TRCMFile::myTrim(const std::string& text) {
    std::string s = text;
    for (char& c : s)
        if (c == '0') c = '*';
    s = trimText(s);
    for (char& c : s)
        if (c == '*') c = '0';
    return s;
}

std::unique_ptr<TRCMEntry> TRCMFile::readEntry(const std::string& line) {
    auto e = std::make_unique<TRCMEntry>();
    const size_t eq = line.find('=');
    const std::string key = eq == std::string::npos ? line : line.substr(0, eq);
    const std::string valueText = eq == std::string::npos ? std::string() : line.substr(eq + 1);
    e->_id = trimText(key);
    const std::string trimmed = trimText(valueText);
    const bool number = !trimmed.empty() && ((trimmed[0] >= '0' && trimmed[0] <= '9') || trimmed[0] == '-');
    e->_type = number ? _RCM_number : _RCM_string;
    for (const std::string& piece : rozbijTekstQ(valueText, ",", "", "")) {
        if (number) {
            e->_value.push_back(piece);
        } else {
            // A written string value is a blank, a quote, the text and a quote.
            const std::u32string p = platform::utf8ToU32(piece);
            e->_value.push_back(p.size() < 3 ? std::string() : platform::u32ToUtf8(p.substr(2, p.size() - 3)));
        }
    }
    return e;
}

TRCMGroup* TRCMFile::getGroupSet(const std::vector<std::string>& names) {
    TRCMGroup* g = &_grupa;
    for (size_t k = 0; k + 1 < names.size(); ++k) {
        TRCMGroup* next = g->getGroup(names[k]);
        if (!next) {
            auto made = std::make_unique<TRCMGroup>();
            made->_id = names[k];
            next = made.get();
            g->_listaGrup.push_back(std::move(made));
        }
        g = next;
    }
    return g;
}

TRCMGroup* TRCMFile::getGroup(const std::vector<std::string>& names) {
    TRCMGroup* g = &_grupa;
    for (size_t k = 0; k + 1 < names.size(); ++k) {
        g = g->getGroup(names[k]);
        if (!g) return nullptr;
    }
    return g;
}

int TRCMFile::setString(const std::string& path, const std::string& value, int index) {
    const std::vector<std::string> names = splitPath(path);
    if (names.empty()) return 0;
    TRCMGroup* g = names.size() == 1 ? &_grupa : getGroupSet(names);
    g->setStringEntry(names.back(), value, index);
    return 0;
}

int TRCMFile::removeString(const std::string& path) {
    const std::vector<std::string> names = splitPath(path);
    if (names.empty()) return 0;
    TRCMGroup* g = names.size() == 1 ? &_grupa : getGroupSet(names);
    g->deleteString(names.back());
    return 0;
}

int TRCMFile::setFloat(const std::string& path, float value, int index) {
    const std::vector<std::string> names = splitPath(path);
    if (names.empty()) return 0;
    TRCMGroup* g = names.size() == 1 ? &_grupa : getGroupSet(names);
    g->setFloatEntry(names.back(), value, index);
    return 0;
}

std::string TRCMFile::getString(const std::string& path, int index) {
    const std::vector<std::string> names = splitPath(path);
    if (names.empty()) return "";
    TRCMGroup* g = names.size() == 1 ? &_grupa : getGroup(names);
    if (!g) {
        if (RSM_Notify) platform::notice("Cant find group: '" + path + "' in file : " + _path + "' !");
        return "";
    }
    TRCMEntry* e = g->getEntry(names.back());
    if (!e) {
        if (RSM_Notify) platform::notice("Cant find entry: " + path + "' in file : '" + _path + "' !");
        return "";
    }
    // An index past the entry's values reads as empty rather than out of bounds.
    if (index < 0 || static_cast<size_t>(index) >= e->_value.size()) return "";
    return e->_value[static_cast<size_t>(index)];
}

float TRCMFile::getFloat(const std::string& path, int index, int show) {
    const std::vector<std::string> names = splitPath(path);
    if (names.empty()) return 0.0f;
    TRCMGroup* g = names.size() == 1 ? &_grupa : getGroup(names);
    if (!g) {
        if (RSM_Notify) platform::notice("Cant find group: '" + path + "' in file : " + _path + "' !");
        return 0.0f;
    }
    if (show) g->showGroup("");
    TRCMEntry* e = g->getEntry(names.back());
    if (!e) {
        if (RSM_Notify) platform::notice("Cant find entry: " + path + "' in file : " + _path + "' !");
        return 0.0f;
    }
    if (index < 0 || static_cast<size_t>(index) >= e->_value.size()) return 0.0f;
    return rcmRealReading(e->_value[static_cast<size_t>(index)]);
}

void TRCMFile::printAll() { _grupa.showGroup(""); }

int TRCMFile::errorMsg(const std::string& text) {
    platform::say("Napotkano problem : " + text);
    return 0;
}

std::unique_ptr<TRCMFile> loadRCMFile(const std::string& path) {
    auto f = std::make_unique<TRCMFile>();
    f->Load(path);
    return f;
}

std::unique_ptr<TRCMFile> createRCMFile() { return std::make_unique<TRCMFile>(); }
