#include <cstdio>

#include "framework/gui/SimpleEntry.h"
#include "framework/gui/SmallObject.h"

void TSimpleEntry::wyprintuj(const std::string& prefix) const {
    std::printf("%s%s = %s\n", prefix.c_str(), _typ.c_str(), _value.c_str());
}

void TSmallObject::wyprintuj(const std::string& prefix) const {
    std::printf("%s%s %s\n", prefix.c_str(), _typ.c_str(), _name.c_str());
    for (const auto& item : _tokeny) {
        if (item) item->wyprintuj(prefix + "   ");
    }
}
