// Records of a read layout declaration, as every widget builder receives them:
// one key = value entry (TSimpleEntry) and one nested declaration (TSmallObject,
// used inside BAR declarations). Builders read them and keep none of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

// Common base so a nested declaration can hold entries and further nested
// declarations in one ordered list.
class TLayoutItem {
public:
    virtual ~TLayoutItem() = default;
    // Prints the record to standard output (a debugging aid).
    virtual void wyprintuj(const std::string& prefix) const = 0;
};

class TSimpleEntry : public TLayoutItem {
public:
    std::string _typ;    // the key, as written
    std::string _value;  // the value token

    void wyprintuj(const std::string& prefix) const override;
};
using TSimpleEntryPtr = std::shared_ptr<TSimpleEntry>;
using TEntryList = std::vector<TSimpleEntryPtr>;
