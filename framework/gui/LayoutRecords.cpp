/*
 * Prints layout records as indented text: an entry as key = value, a nested declaration as keyword
 * and name, then its non-null items three spaces deeper.
 */
#include "framework/gui/SimpleEntry.h"
#include "framework/gui/SmallObject.h"
#include "platform/Report.h"

void TSimpleEntry::wyprintuj(const std::string& prefix) const {
    platform::say(prefix + _typ + " = " + _value);
}

void TSmallObject::wyprintuj(const std::string& prefix) const {
    platform::say(prefix + _typ + " " + _name);
    for (const auto& item : _tokeny) {
        if (item) item->wyprintuj(prefix + "   ");
    }
}
