// The profile file: Profiles/<id>/profile.dat and the level in progress
// beside it, questlevel.lvl.
#include <iostream>
#include <map>

#include "board/Level.h"
#include "board/LevelFile.h"
#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "play/MainGame.h"
#include "player/Tutorial.h"
#include "player/profile/KeptAside.h"
#include "player/profile/Profile.h"
#include "world/Award.h"
#include "world/MiniStory.h"
#include "world/ParkObj.h"
#include "platform/Report.h"

namespace {

// The file lies in the player's folder and may have been edited or damaged:
// the counts it states are not believed. The records read are the numbered
// entries (or groups) present, in the order of their numbers, so a count
// too large, negative or too small neither drops records nor makes blank
// ones; the next save states the count again. The file's size bounds them.
template <typename T>
std::vector<const T*> numbered(const std::vector<std::unique_ptr<T>>& items, const std::string& prefix) {
    // A std::map orders the records by number and keeps the first of a duplicated number. An item
    // whose key number is 0 (one that does not match prefix) is left out. Example: tip7, tip1,
    // tip3 read as 1, 3, 7, whatever count the file states.
    std::map<int, const T*> byNumber;
    for (const auto& item : items)
        if (const int k = rcmKeyNumber(item->_id, prefix)) byNumber.emplace(k, item.get());
    std::vector<const T*> out;
    for (const auto& [k, item] : byNumber) out.push_back(item);
    return out;
}

// Upper bound on the empty places keepCountedPlaces will add; a stated count above it adds none.
constexpr int kMaxCountedPlaces = 1000;

// The group at a "::" path ("profile::park"), or null.
const TRCMGroup* groupAt(TRCMFile& f, const std::string& path) {
    // The path is split on "::" with a last piece "x" added, so "profile::park" becomes profile,
    // park, x for the group lookup.
    return f.getGroup(rozbijTekst(path + "::x", "::", "", ""));
}

std::vector<const TRCMEntry*> numberedEntries(TRCMFile& f, const std::string& group, const std::string& prefix) {
    const TRCMGroup* g = groupAt(f, group);
    return g ? numbered(g->_listaWpisow, prefix) : std::vector<const TRCMEntry*>();
}

// An entry with no value reads as "".
std::string textOf(const TRCMEntry* e) { return e->_value.empty() ? std::string() : e->_value[0]; }
// Read as a real number and then truncated: "12.7" gives 12.
int intOf(const TRCMEntry* e) { return truncToInt(rcmRealReading(textOf(e))); }

int intOf(TRCMFile& f, const std::string& path) { return truncToInt(f.getFloat(path, 0, 0)); }

std::string n(int v) { return std::to_string(v); }

}  // namespace

// Only bytes below 32, DEL, double quotes and braces are dropped. Bytes from 128 up stay, so UTF-8
// names pass through. Example: A"b{c} gives Abc.
std::string fileText(const std::string& text) {
    std::string out;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || c == '"' || c == '{' || c == '}' || u == 127) continue;
        out += c;
    }
    return out;
}

std::string getProfileIdByName(const std::string& name) {
    std::string id;
    // Works on code points. Those up to 0xFFFF are one UTF-16 unit each; the rest become a
    // surrogate pair.
    for (char32_t c : platform::utf8ToU32(name)) {
        if (c <= 0xFFFF) {
            // One UTF-16 unit: its simple upper-case partner when that is one unit too.
            const std::u32string up = platform::utf8ToU32(upperText(platform::codepointToUtf8(c)));
            if (up.size() == 1 && up[0] <= 0xFFFF) c = up[0];
            id += std::to_string(static_cast<unsigned>(c)) + "-";
        } else {
            // Two units, neither of which has a case.
            const char32_t v = c - 0x10000;
            // Example: U+1F600 gives v 0xF600, and so the units 55357 (0xD83D) and 56832 (0xDE00),
            // written as "55357-56832-".
            id += std::to_string(static_cast<unsigned>(0xD800 + (v >> 10))) + "-";
            id += std::to_string(static_cast<unsigned>(0xDC00 + (v & 0x3FF))) + "-";
        }
    }
    return id;
}

std::string getProfileIdByName(const TProfile& profile) { return getProfileIdByName(profile.name); }

std::string profileNameFromId(const std::string& id) {
    std::u32string units;
    size_t i = 0;
    while (i < id.size()) {
        const size_t dash = id.find('-', i);
        // Each piece must be 1 to 5 characters ending in "-". Text without a final dash, an empty
        // piece or a longer piece gives "".
        if (dash == std::string::npos || dash == i || dash - i > 5) return "";
        unsigned v = 0;
        for (size_t k = i; k < dash; ++k) {
            if (id[k] < '0' || id[k] > '9') return "";
            v = v * 10 + static_cast<unsigned>(id[k] - '0');
        }
        // No unit can be above 0xFFFF, since getProfileIdByName never writes one.
        if (v > 0xFFFF) return "";
        units.push_back(v);
        i = dash + 1;
    }
    // Pairs of surrogate units back into one character.
    std::u32string text;
    for (size_t k = 0; k < units.size(); ++k) {
        const char32_t u = units[k];
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units.size() && units[k + 1] >= 0xDC00 && units[k + 1] <= 0xDFFF) {
            // A high unit followed by a low one joins back into one code point, reversing the
            // split in getProfileIdByName.
            text.push_back(0x10000 + ((u - 0xD800) << 10) + (units[++k] - 0xDC00));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A surrogate unit that is not part of a pair is not a name.
            return "";
        } else {
            text.push_back(u);
        }
    }
    const std::string name = platform::u32ToUtf8(text);
    // Only a name that gives the same id back names that folder.
    return fileText(name) == name && getProfileIdByName(name) == id ? name : "";
}

std::string profileFileOf(const std::string& name) {
    // The folder is named from the id rather than the name, so "Ann" and "ANN" share one file.
    return myDocsFolder + "/Profiles/" + getProfileIdByName(name) + "/profile.dat";
}

std::string TProfile::getMyID() { return getProfileIdByName(*this); }

// ---------------------------------------------------------------- writing

int TProfile::save() {
    // The folder follows the current name, so renaming a profile saves it to another folder.
    const std::string folder = myDocsFolder + "/Profiles/" + getMyID();
    const std::string path = folder + "/profile.dat";
    // A file the run must leave as it stands is not written; the profile is silently not saved.
    if (!mayWriteOver(path)) return 0;
    // The folder is made only when nothing exists at that path.
    if (platform::fileType(folder) == platform::PATH_NONE) platform::createFolder(folder);
    auto f = createRCMFile();
    saveTo(*f);
    // questlevel.lvl is written before profile.dat, and only while a level is in progress.
    if (questLevel) questLevel->save(folder + "/questlevel.lvl");
    f->save(path);
    return 0;
}

int TProfile::saveTo(TRCMFile& f) {
    f.setString("profile::name", fileText(name));
    f.setFloat("Profile::nrLevelu", static_cast<float>(nrLevelu));
    f.setFloat("Profile::nrStage", static_cast<float>(nrStageu));
    f.setFloat("Profile::score", static_cast<float>(score));
    f.setString("Profile::gameType", fileText(gameType));
    f.setString("Profile::gameMode", fileText(gameMode));
    f.setString("Profile::matchType", fileText(matchType));
    f.setFloat("Profile::ulozone", static_cast<float>(ulozone));
    f.setFloat("profile::hero", static_cast<float>(hero));
    f.setFloat("profile::allCash", static_cast<float>(allCash));
    f.setFloat("profile::byloStory2", static_cast<float>(byloStory2));
    f.setFloat("profile::byloStory3", static_cast<float>(byloStory3));
    f.setFloat("profile::byloStory4", static_cast<float>(byloStory4));
    f.setFloat("profile::byloShowParkInfo", static_cast<float>(byloShowParkInfo));
    f.setFloat("profile::byloBoughtInPark", static_cast<float>(byloBoughtInPark));
    f.setFloat("profile::isKupioneRaz", static_cast<float>(isKupioneRaz));
    if (questLevel) {
        f.setFloat("Profile::questLevel", 1);
        // The level's time comes from the running game when there is one, and is 0 otherwise.
        f.setFloat("Profile::levelTime", static_cast<float>(mainGame ? mainGame->levelTime : 0));
    } else {
        f.setFloat("Profile::questLevel", 0);
    }
    // The count is written for the file's readers, but loadProfileFrom reads the tips by their
    // numbered entries and ignores it.
    f.setFloat("Profile::tutorial::tips", static_cast<float>(lekcjeTutoriala.count()));
    int k = 0;
    lekcjeTutoriala.forEach([&](const std::shared_ptr<TTutorialTip>& t) {
        // Tips are numbered from 1 in list order: tip1, tip2 and so on.
        f.setString("profile::tutorial::tip" + n(++k), fileText(t->id));
    });
    _saveLevelDatas(f);
    _savePark(f);
    _saveAwards(f);
    _savePowerUpsUse(f);
    _saveDialogs(f);
    return 0;
}

int TProfile::_saveLevelDatas(TRCMFile& f) {
    // Each stage becomes a group stage1, stage2 and so on, and each of its levels an entry holding
    // id|score|time|stars, such as "3|1200|45|2".
    f.setFloat("profile::stages::i", static_cast<float>(stagesData.count()));
    int b = 0;
    stagesData.forEach([&](const TProfileStagePtr& s) {
        const std::string g = "profile::stages::stage" + n(++b) + "::";
        f.setFloat(g + "id", static_cast<float>(s->id));
        f.setFloat(g + "levels", static_cast<float>(s->levels.count()));
        f.setFloat(g + "additionalUnlocked", static_cast<float>(s->additionalUnlocked));
        f.setFloat(g + "additionalStart", static_cast<float>(s->additionalStart));
        int k = 0;
        s->levels.forEach([&](const TProfileLevelPtr& l) {
            f.setString(g + "level" + n(++k), n(l->id) + "|" + n(l->score) + "|" + n(l->time) + "|" + n(l->stars));
        });
    });
    return 0;
}

int TProfile::_savePark(TRCMFile& f) {
    f.setFloat("profile::park::i", static_cast<float>(parkItems.count()));
    int k = 0;
    parkItems.forEach([&](const std::shared_ptr<TParkObj>& o) {
        f.setFloat("profile::park::item" + n(++k), static_cast<float>(o->id));
    });
    return 0;
}

int TProfile::_saveAwards(TRCMFile& f) {
    // The count includes the null places, but only known awards get entries: 3 places with one
    // null give i = 3 and the entries award1 and award2.
    f.setFloat("profile::awards::i", static_cast<float>(awards.size()));
    int k = 0;
    for (const auto& a : awards)
        if (a) f.setFloat("profile::awards::award" + n(++k), static_cast<float>(a->id));
    return 0;
}

int TProfile::_savePowerUpsUse(TRCMFile& f) {
    // These entries are numbered 0 to 5, unlike the others, which start at 1.
    for (int i = 0; i < 6; ++i) f.setFloat("profile::powerUpsUse::powerUp" + n(i), static_cast<float>(powerUpsUse[i]));
    return 0;
}

int TProfile::_saveDialogs(TRCMFile& f) {
    f.setFloat("profile::dialogs::i", static_cast<float>(miniStorys.size()));
    int k = 0;
    for (const auto& d : miniStorys)
        if (d) f.setFloat("profile::dialogs::dial" + n(++k), static_cast<float>(d->id));
    return 0;
}

// ---------------------------------------------------------------- reading

TProfilePtr loadProfile(const std::string& path) {
    TRCMFile f;
    // A file that does not read whole is kept aside and read as a missing one.
    readWholeOrKeepAside(path, "profile", f);
    // After a keep-aside f is empty, so the profile gets the values an empty file yields.
    return loadProfileFrom(f, path);
}

TProfilePtr loadProfileFrom(TRCMFile& f, const std::string& path) {
    auto p = std::make_shared<TProfile>();
    p->name = fileText(f.getString("Profile::name"));
    p->url = path;
    p->nrLevelu = intOf(f, "profile::nrLevelu");
    p->nrStageu = intOf(f, "profile::nrStage");
    p->puzzles = intOf(f, "profile::puzzles");
    p->score = intOf(f, "profile::score");
    p->gameType = f.getString("profile::gameType");
    p->gameMode = f.getString("profile::gameMode");
    p->matchType = f.getString("profile::matchType");
    p->byloStory2 = intOf(f, "profile::byloStory2");
    p->byloStory3 = intOf(f, "profile::byloStory3");
    p->byloStory4 = intOf(f, "profile::byloStory4");
    p->byloShowParkInfo = intOf(f, "profile::byloShowParkInfo");
    // A file without a match type gets the same "SWAP" a new profile starts with.
    if (p->matchType.empty()) p->matchType = "SWAP";
    p->hero = intOf(f, "profile::hero");
    p->allCash = intOf(f, "profile::allCash");
    p->isKupioneRaz = intOf(f, "profile::isKupioneRaz");
    // The level file is read only when the profile says a level was in progress.
    if (f.getFloat("profile::questLevel", 0, 0) != 0) {
        // Without a running game, the level is loaded with no board.
        TM3Game* board = mainGame ? mainGame->m3Game.get() : nullptr;
        // A damaged level file is kept aside and told like the profile's
        // own; the level then starts afresh, as from a missing file.
        TRCMFile level;
        readWholeOrKeepAside(platform::folderPart(path) + "/questlevel.lvl", "level", level);
        p->questLevel = loadLevelFrom(level, board, "SWAP");
    }
    for (const TRCMEntry* e : numberedEntries(f, "profile::tutorial", "tip")) {
        const std::string id = textOf(e);
        // Unknown tip ids are dropped with a message, so the next save no longer lists them.
        if (auto tip = TTutorial::getTipById(id)) p->lekcjeTutoriala.addLast(tip);
        else platform::say("NOT LOADED TIP " + id);
    }
    p->_loadLevelDatas(f);
    p->_loadPark(f);
    p->_loadAwards(f);
    p->_loadPowerUpsUse(f);
    p->_loadDialogs(f);
    return p;
}

int TProfile::_loadLevelDatas(TRCMFile& f) {
    stagesData.clear();
    const TRCMGroup* stages = groupAt(f, "profile::stages");
    if (!stages) return 0;
    // Stage groups are read in number order, whatever profile::stages::i says.
    for (const TRCMGroup* group : numbered(stages->_listaGrup, "stage")) {
        auto s = std::make_shared<TProfileStage>();
        // A missing key reads as 0.
        auto number = [group](const char* key) {
            const TRCMEntry* e = group->getEntry(key);
            return e ? intOf(e) : 0;
        };
        s->id = number("id");
        // Null when the catalogue has no stage with this id; the stage's queries and drawing then
        // give up early.
        s->stage = questStage(s->id);
        s->additionalUnlocked = number("additionalUnlocked");
        s->additionalStart = number("additionalStart");
        for (const TRCMEntry* e : numbered(group->_listaWpisow, "level")) {
            // Missing pieces leave their fields at 0: "3|1200" gives level 3, score 1200, time 0
            // and stars 0.
            const std::vector<std::string> pieces = rozbijTekst(textOf(e), "|", "", "");
            if (pieces.empty()) continue;
            auto l = std::make_shared<TProfileLevel>();
            l->id = rcmIntReading(pieces[0]);
            if (pieces.size() >= 2) l->score = rcmIntReading(pieces[1]);
            if (pieces.size() >= 3) l->time = rcmIntReading(pieces[2]);
            if (pieces.size() >= 4) l->stars = rcmIntReading(pieces[3]);
            s->levels.addLast(l);
        }
        stagesData.addLast(s);
    }
    return 0;
}

int TProfile::_loadPark(TRCMFile& f) {
    parkItems.clear();
    // Ids the park catalogue does not know are dropped.
    for (const TRCMEntry* e : numberedEntries(f, "profile::park", "item"))
        if (auto o = getParkObject(intOf(e))) parkItems.addLast(o);
    // An object that replaces another leaves only itself.
    for (const auto& o : parkItems.toVector()) {
        if (o->removes == 0) continue;
        for (const auto& x : parkItems.toVector())
            if (x->id == o->removes) parkItems.remove(x);
    }
    return 0;
}

// Awards and dialogs keep a place for each entry counted but not known (see
// Profile.h): a count within reason that exceeds the entries present keeps
// its empty places, so a save writes that count back.
namespace {
template <typename T>
void keepCountedPlaces(TRCMFile& f, const std::string& count, std::vector<std::shared_ptr<T>>& list) {
    // Example: i = 5 with 3 entries read adds 2 null places. A count of 1000 or less that does not
    // exceed the entries adds nothing, and so does any count above 1000.
    const int n = truncToInt(f.getFloat(count, 0, 0));
    if (n <= kMaxCountedPlaces && n > static_cast<int>(list.size())) list.resize(static_cast<size_t>(n));
}
}  // namespace

int TProfile::_loadAwards(TRCMFile& f) {
    awards.clear();
    for (const TRCMEntry* e : numberedEntries(f, "profile::awards", "award"))
        awards.push_back(getAwardById(intOf(e), iAmMale()));
    keepCountedPlaces(f, "profile::awards::i", awards);
    return 0;
}

int TProfile::_loadPowerUpsUse(TRCMFile& f) {
    for (int i = 0; i < 6; ++i) powerUpsUse[i] = intOf(f, "profile::powerUpsUse::powerUp" + n(i));
    return 0;
}

int TProfile::_loadDialogs(TRCMFile& f) {
    miniStorys.clear();
    for (const TRCMEntry* e : numberedEntries(f, "profile::dialogs", "dial"))
        miniStorys.push_back(miniStory ? miniStory->getDialogByID(intOf(e)) : nullptr);
    keepCountedPlaces(f, "profile::dialogs::i", miniStorys);
    return 0;
}
