// A nested declaration of a layout file ("KEYWORD name { ... }" inside a BAR).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/SimpleEntry.h"

class TSmallObject : public TLayoutItem {
public:
    // Entries and nested declarations in the order written; a nested declaration
    // cut off by the end of the file leaves an empty (null) item.
    std::vector<std::shared_ptr<TLayoutItem>> _tokeny;
    std::string _typ;   // the keyword before the name, as written
    std::string _name;  // the name, as written
    std::string _tytul;

    void wyprintuj(const std::string& prefix) const override;
};
using TSmallObjectPtr = std::shared_ptr<TSmallObject>;
// Nested declarations of one BAR; null items are cut-off declarations.
using TNestedList = std::vector<TSmallObjectPtr>;
