// How a widget builder reads its declaration: one table per widget kind maps
// each key (upper-case) to a reader that stores the value in the kind's
// fields. The keys every kind shares read into TDeclared, in one place:
//   POSITION  x and y, and the third and fourth numbers for kinds that use them
//   VISIBLE, ACTIVE  flags ("TRUE" in any case is 1)
//   GFX, SCHEMAT  picture path and animation schema, quotes removed
//   TXT       caption (a "[table|line]" reference is looked up)
// Keys are matched without regard to case, a later entry replaces an earlier
// one, and keys a kind does not read are ignored.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "framework/gui/SimpleEntry.h"

class TGui;

struct TDeclared {
    TGui* gui = nullptr;  // the container being built, for fonts and themes
    int pos[4] = {0, 0, 0, 0};  // the last POSITION; numbers it lacks read as 0
    int posThird = 0;           // the third number of the last POSITION that had exactly three
    bool hasPosThird = false;
    int visible = 1, active = 1;
    std::string picture;  // GFX
    std::string schema;   // SCHEMAT
    std::string caption;  // TXT
};

// Readers of the shared keys, for a kind's table (each takes the TDeclared part).
void readPosition(TDeclared& d, const std::string& value);
void readVisible(TDeclared& d, const std::string& value);
void readActive(TDeclared& d, const std::string& value);
void readPicture(TDeclared& d, const std::string& value);
void readSchema(TDeclared& d, const std::string& value);
void readCaption(TDeclared& d, const std::string& value);

std::string declarationKey(const std::string& key);  // upper-cased

template <typename Fields>
using TKeyReader = std::function<void(Fields&, const std::string& value)>;

template <typename Fields>
class TKeyTable {
public:
    // The kind's keys; `shared` names which of the shared keys it reads.
    TKeyTable(std::initializer_list<const char*> shared,
              std::initializer_list<std::pair<const std::string, TKeyReader<Fields>>> own)
        : readers_(own) {
        static const std::unordered_map<std::string, void (*)(TDeclared&, const std::string&)> common = {
            {"POSITION", readPosition}, {"VISIBLE", readVisible}, {"ACTIVE", readActive},
            {"GFX", readPicture},       {"SCHEMAT", readSchema},  {"TXT", readCaption},
        };
        for (const char* key : shared) {
            auto read = common.at(key);
            readers_.emplace(key, [read](Fields& f, const std::string& v) { read(f, v); });
        }
    }

    // Runs the reader of every entry's key, in the entries' order.
    void read(const TEntryList& entries, Fields& fields) const;
    // Runs the reader of one entry's key, if the kind reads it.
    void read(const TSimpleEntry& entry, Fields& fields) const {
        auto it = readers_.find(declarationKey(entry._typ));
        if (it != readers_.end()) it->second(fields, entry._value);
    }

private:
    std::unordered_map<std::string, TKeyReader<Fields>> readers_;
};

template <typename Fields>
void TKeyTable<Fields>::read(const TEntryList& entries, Fields& fields) const {
    for (const auto& e : entries)
        if (e) read(*e, fields);
}
