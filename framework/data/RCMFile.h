// group::entry data files: every data table, level, profile and setting.
//
//   game {
//   	mode = "SWAP"
//   	rate = 1.50000000
//   	list {
//   		kinds = "SWAP", "", "CHAIN"
//   	}
//
//   }
//
// Paths join group names and a key with "::" ("game::list::kinds") and are
// matched without regard to letter case; the stored name keeps the case it was
// made with. A value index picks one of an entry's comma-separated values,
// counted from 0. Lookups never fail: a missing group, entry or value reads as
// "" or 0. The reader accepts any text; what it makes of malformed text follows
// from its character walk, never from a rejection.
#pragma once

#include <memory>
#include <string>
#include <vector>

extern const int _RCM_string;  // 0
extern const int _RCM_number;  // 1
// When not 0 a failed lookup also shows a modal notice. Nothing sets it.
extern int RSM_Notify;

class TRCMEntry {
public:
    virtual ~TRCMEntry() = default;

    std::string _id;
    std::vector<std::string> _value;
    int _type = 0;  // _RCM_string or _RCM_number

    // The entry's line without indentation or line feed: key = "a", "b" / key = 2, 1.5
    virtual std::string toTxt() const;
    // Grows the value array with empty strings when needed. A negative index is ignored.
    virtual int setValue(const std::string& value, int index);
    virtual std::vector<std::string> createArray(int count) const;
};

class TRCMGroup {
public:
    TRCMGroup() = default;
    TRCMGroup(TRCMGroup&&) = default;
    TRCMGroup& operator=(TRCMGroup&&) = default;
    virtual ~TRCMGroup();  // frees deep trees without deep recursion

    std::string _id;
    int _pos = 0;  // set by the reader: just past this group's closing brace
    std::vector<std::unique_ptr<TRCMGroup>> _listaGrup;
    std::vector<std::unique_ptr<TRCMEntry>> _listaWpisow;

    virtual std::string save(const std::string& indent) const;
    virtual void showGroup(const std::string& indent) const;
    // First sub-group / entry whose name matches without regard to case; null when none.
    virtual TRCMGroup* getGroup(const std::string& name) const;
    virtual TRCMEntry* getEntry(const std::string& key) const;
    virtual int deleteString(const std::string& key);
    virtual int setStringEntry(const std::string& key, const std::string& value, int index);
    virtual int setFloatEntry(const std::string& key, float value, int index);
    virtual TRCMEntry* _addEntry(const std::string& key, const std::string& value, int index);
};

class TRCMFile {
public:
    TRCMFile() = default;
    virtual ~TRCMFile() = default;
    TRCMFile(const TRCMFile&) = delete;
    TRCMFile& operator=(const TRCMFile&) = delete;

    TRCMGroup _grupa;   // root; "MAINGROUP" after a load, never written itself
    std::string _path;  // path of the last load
    std::string _txt;   // text of the last load

    // Writes the root's groups (not its own entries). Goes through a temporary
    // file and a rename; a failed write is reported on standard error. Returns 0.
    virtual int save(const std::string& path);
    // Reads path into the tree; a missing file is reported on standard output and
    // leaves the tree as it was. Returns 0.
    virtual int Load(const std::string& path);
    // Parses already decoded text (UTF-8) into the tree as Load does with a file.
    void loadFromText(const std::string& text);
    virtual int checkGroups(const std::string& text);
    virtual int checkTxt();
    virtual std::unique_ptr<TRCMGroup> readAll(const std::string& text, const std::string& name);
    virtual std::string myTrim(const std::string& text);
    virtual std::unique_ptr<TRCMEntry> readEntry(const std::string& line);
    virtual TRCMGroup* getGroupSet(const std::vector<std::string>& names);
    virtual int setString(const std::string& path, const std::string& value, int index = 0);
    virtual int removeString(const std::string& path);
    virtual int setFloat(const std::string& path, float value, int index = 0);
    virtual std::string getString(const std::string& path, int index = 0);
    virtual float getFloat(const std::string& path, int index = 0, int show = 0);
    virtual TRCMGroup* getGroup(const std::vector<std::string>& names);
    virtual void printAll();
    virtual int errorMsg(const std::string& text);
};

// Always returns a file; it is empty when nothing exists at path.
std::unique_ptr<TRCMFile> loadRCMFile(const std::string& path);
std::unique_ptr<TRCMFile> createRCMFile();

// Number helpers of the format, shared with code that reads values itself.
int rcmIntReading(const std::string& text);   // leading blanks, sign, digits; 0 when none
float rcmRealReading(const std::string& text); // C-locale atof as a 32-bit float
std::string rcmFormatFloat(float value);       // "%#.9g" in the C locale
// A count of records read from a data file, as an int no larger than
// kMostDataRecords: a damaged or edited file must not make a list grow
// without end. Below 0 it stays as read (no records).
constexpr int kMostDataRecords = 10000;
int rcmCount(float value);
// k for a key that is prefix followed by the digits of k (1 to 999999999),
// without regard to case ("Profile3" with "profile" gives 3); 0 for any other.
int rcmKeyNumber(const std::string& key, const std::string& prefix);
