// The layout loader: a .gui file cut into tokens and declarations, each
// declaration read into entries (and nested declarations for BAR) and handed to
// the builder of its type, in file order.
#include <map>

#include "framework/data/ShippedFiles.h"
#include "framework/data/Strings.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Animation.h"
#include "framework/gui/Belka.h"
#include "framework/gui/Button.h"
#include "framework/gui/Gui.h"
#include "framework/gui/Text.h"
#include "framework/gui/TextEntry.h"
#include "framework/gui/Theme.h"
#include "framework/gui/Window.h"
#include "platform/Files.h"

namespace {

// joinsList false keeps a builder's result out of the widget list; it is used for declarations
// that register themselves with the container.
struct BuilderEntry {
    TLayoutBuilder build = nullptr;
    bool joinsList = true;
};

// Only non-null entries are passed on, as key and value pairs; the font lands in the container's
// font list, and the null return keeps it out of the widgets.
TGuiObjectPtr buildFont(const std::string& name, const TEntryList& entries, TGui& gui) {
    TFontEntries pairs;
    for (const auto& e : entries) {
        if (e) pairs.emplace_back(e->_typ, e->_value);
    }
    TRGMFont::createFromList(name, pairs, &gui._fonts);
    return nullptr;
}

TGuiObjectPtr buildButton(const std::string& name, const TEntryList& entries, TGui& gui) {
    return TButton::CreateFromList(name, entries, gui);
}

TGuiObjectPtr buildText(const std::string& name, const TEntryList& entries, TGui& gui) {
    return TText::createFromList(name, entries, gui);
}

// Animations are built without the container.
TGuiObjectPtr buildAnim(const std::string& name, const TEntryList& entries, TGui&) {
    return TRGMAnimation::createFromList(name, entries);
}

// The theme registers itself with the container; nothing is returned for the widget list.
TGuiObjectPtr buildTheme(const std::string& name, const TEntryList& entries, TGui& gui) {
    TTheme::createFromList(name, entries, gui);
    return nullptr;
}

TGuiObjectPtr buildWindow(const std::string& name, const TEntryList& entries, TGui& gui) {
    return TWindow::CreateFromList(name, entries, gui);
}

TGuiObjectPtr buildTextEntry(const std::string& name, const TEntryList& entries, TGui& gui) {
    return TTextEntry::createFromList(name, entries, gui);
}

TGuiObjectPtr buildBar(const std::string& name, const TEntryList& entries, const TNestedList& nested, TGui& gui) {
    return TBelka::createFromList(name, entries, nested, gui);
}

// Type words are stored upper-cased; an unknown type word builds nothing.
std::map<std::string, BuilderEntry>& builders() {
    // A function-local static is filled on first use, so a registration made before the first load
    // always finds the built-in table in place.
    static std::map<std::string, BuilderEntry> table = {
        {"BUTTON", {buildButton, true}},
        {"FONT", {buildFont, false}},
        {"TEXT", {buildText, true}},
        {"ANIM", {buildAnim, true}},
        {"THEME", {buildTheme, false}},
        {"WINDOW", {buildWindow, true}},
        {"TEXTENTRY", {buildTextEntry, true}},
    };
    return table;
}

std::map<std::string, TCompoundBuilder>& compoundBuilders() {
    static std::map<std::string, TCompoundBuilder> table = {
        {"BAR", buildBar},
    };
    return table;
}

// An empty path is rejected before the file system is asked.
bool isRegularFile(const std::string& path) {
    return !path.empty() && platform::fileType(path) == platform::PATH_FILE;
}

void reportMissingLayout(const std::string& path) {
    errorMsg("Plik : " + platform::absolutePath(path) + " nie istenieje!");
}

// An exhausted queue yields an empty string, so a short declaration reads empty tokens instead of
// failing.
std::string takeFront(TGui::TTokenQueue& tokens) {
    if (tokens.empty()) return "";
    std::string t = std::move(tokens.front());
    tokens.pop_front();
    return t;
}

}  // namespace

void registerLayoutBuilder(const std::string& typeWord, TLayoutBuilder builder, bool joinsList) {
    // The key is upper-cased and any existing builder is replaced; a null builder makes
    // dodajObiekt ignore the type.
    builders()[upperText(typeWord)] = BuilderEntry{builder, joinsList};
}

void registerCompoundBuilder(const std::string& typeWord, TCompoundBuilder builder) {
    compoundBuilders()[upperText(typeWord)] = builder;
}

// Example with lang "en": "menus/main.txt" gives "menus/en/main.gui"; a path without a slash,
// "main.gui", gives "/en/main.gui"; only the last dot of the file name is cut.
std::string guiLangPath(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return folder + "/" + lang + "/" + name + ".gui";
}

TGuiPtr loadGui(const std::string& path) {
    auto gui = std::make_shared<TGui>();
    std::string file = guiLangPath(path);
    // A screen's way out (its buttons) comes from its layout: one that is
    // missing, or gives no widget at all, would leave the player stranded there.
    if (isRegularFile(file)) {
        gui->Load(file);
        // A file that reads but yields no widget is noted as damaged; fonts and themes alone do
        // not count.
        if (gui->_listaObiektow.empty()) noteIndispensableFile(file, ShippedFault::Damaged);
    } else {
        reportMissingLayout(file);
        noteIndispensableFile(file, ShippedFault::Missing);
    }
    return gui;
}

int TGui::reload() {
    // A container whose layout was never read has no path, and the file may
    // have gone since: report it as a missing layout and keep what is shown.
    if (!isRegularFile(_myPath)) {
        // Nothing is read, so the shown widgets stay as they are.
        reportMissingLayout(_myPath);
        return 0;
    }
    return Load(_myPath);
}

int TGui::Load(const std::string& path) {
    std::string text;
    // A file that exists but cannot be read is reported the same way, leaving the contents and
    // _myPath unchanged.
    if (!isRegularFile(path) || !platform::readTextFile(path, text)) {
        reportMissingLayout(path);
        return 0;
    }
    // _myPath changes only after a successful read, so reload keeps using the last good path.
    _myPath = path;
    loadText(text);
    return 0;
}

std::vector<std::vector<std::string>> TGui::stworzListyTokenow(const std::string& text) {
    // Characters to tokens: LF, blank and tab end a word outside quotes; a quote
    // only flips quoting and is dropped. Ended words are trimmed and kept even
    // when empty; the last word is kept as it stands unless it is blank.
    std::vector<std::string> tokens;
    std::string word;
    bool quoted = false;
    for (char c : text) {
        if (!quoted && (c == '\n' || c == ' ' || c == '\t')) {
            // Consecutive separators push empty tokens, which the grouping below drops. Quotes
            // glue a blank into a word: TXT = "Hello world" gives the token Hello world, and a"b
            // c"d gives ab cd.
            tokens.push_back(trimText(word));
            word.clear();
        } else if (c == '"') {
            quoted = !quoted;
        } else {
            word += c;
        }
    }
    if (!trimText(word).empty()) tokens.push_back(word);

    // Tokens to declarations by brace depth: a "}" at depth 1 closes the
    // declaration; blank tokens vanish.
    std::vector<std::vector<std::string>> declarations;
    // Example: FONT f { SIZE = 12 } becomes one declaration FONT, f, {, SIZE, =, 12, with its
    // closing brace dropped. An inner "}" at depth 2 or more is kept, so the nested reader can
    // find it. A "}" at depth 0 is kept too and takes the depth to -1.
    std::vector<std::string> current;
    int depth = 0;
    for (auto& token : tokens) {
        std::string trimmed = trimText(token);
        if (trimmed == "}") {
            if (depth == 1) {
                declarations.push_back(std::move(current));
                current.clear();
                depth = 0;
            } else {
                --depth;
                current.push_back(std::move(token));
            }
        } else if (trimmed.empty()) {
            continue;
        } else {
            if (trimmed == "{") ++depth;
            current.push_back(std::move(token));
        }
    }
    // A trailing declaration without its closing brace is still built.
    if (!current.empty()) declarations.push_back(std::move(current));
    return declarations;
}

TSimpleEntryPtr TGui::_createSimpleEntry(const std::string& key, const std::string& value) {
    auto e = std::make_shared<TSimpleEntry>();
    e->_typ = key;
    e->_value = value;
    return e;
}

// Reads key, then either "=" and a value, or a name that opens a nested declaration; the recursion
// discards the token after the name as its "{".
TSmallObjectPtr TGui::_odbierzDeklaracje(const std::string& keyword, const std::string& name, TTokenQueue& tokens) {
    auto record = std::make_shared<TSmallObject>();
    record->_typ = keyword;
    record->_name = name;
    takeFront(tokens);  // the "{"
    int state = 0;
    std::string key;
    while (!tokens.empty()) {
        std::string token = takeFront(tokens);
        // A "}" ends the record even right after a key, dropping that key.
        if (token == "}") return record;
        ++state;
        if (state == 1) {
            key = token;
        } else if (state == 2) {
            // Any token other than "=" after a key is taken as the name of a nested declaration.
            if (token != "=") {
                record->_tokeny.push_back(_odbierzDeklaracje(key, token, tokens));
                state = 0;
            }
        } else {
            record->_tokeny.push_back(_createSimpleEntry(key, token));
            state = 0;
        }
    }
    // The caller stores this null as it is in its list.
    return nullptr;
}

// Only the widget list is emptied; fonts and themes from an earlier load are not cleared here.
void TGui::loadText(const std::string& text) {
    _listaObiektow.clear();
    for (auto& declaration : stworzListyTokenow(text)) {
        TTokenQueue tokens(std::make_move_iterator(declaration.begin()), std::make_move_iterator(declaration.end()));
        std::string type = upperText(takeFront(tokens));
        std::string name = takeFront(tokens);
        // The third token is discarded whatever it is.
        takeFront(tokens);  // meant to be "{"

        TEntryList entries;
        TNestedList nested;
        std::string key;
        // State 1 reads a key, state 2 expects "=", state 3 stores the value.
        int state = 1;
        while (!tokens.empty()) {
            std::string token = takeFront(tokens);
            if (state == 1) {
                key = token;
                state = 2;
            } else if (state == 2) {
                if (token == "=") {
                    state = 3;
                } else if (type == "BAR") {
                    nested.push_back(_odbierzDeklaracje(key, token, tokens));
                    state = 1;
                } else {
                    // The offending token is dropped and the next token is stored as the key's
                    // value, so one slip can shift the later pairs.
                    errorMsg("Nieprawidlowy wpis :" + token);
                    state = 3;
                }
            } else {
                entries.push_back(_createSimpleEntry(key, token));
                state = 1;
            }
        }
        // A key left without a value at the end of the declaration is dropped.
        if (type == "BAR") {
            dodajObiektZlozony(type, name, entries, nested);
        } else {
            dodajObiekt(type, name, entries);
        }
    }
}

// Unknown types and null builders add nothing; the type is upper-cased again because callers need
// not pass it upper-cased.
int TGui::dodajObiekt(const std::string& type, const std::string& name, const TEntryList& entries) {
    auto& table = builders();
    auto it = table.find(upperText(type));
    if (it == table.end() || !it->second.build) return 0;
    TGuiObjectPtr built = it->second.build(name, entries, *this);
    if (it->second.joinsList) addItem(built);
    return 0;
}

int TGui::dodajObiektZlozony(const std::string& type, const std::string& name, const TEntryList& entries,
                             const TNestedList& nested) {
    auto& table = compoundBuilders();
    auto it = table.find(upperText(type));
    if (it == table.end() || !it->second) return 0;
    // The compound builder's result is added even when it is null.
    addItem(it->second(name, entries, nested, *this));
    return 0;
}
