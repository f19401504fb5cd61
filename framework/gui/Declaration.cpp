/*
 * Readers for the keys every widget kind shares, each parsing one entry's value and storing it in
 * TDeclared; the kind tables built by TKeyTable call them once per matching entry, in entry order.
 */
#include "framework/gui/Declaration.h"

#include "framework/data/Strings.h"
#include "framework/gui/LayoutValues.h"

std::string declarationKey(const std::string& key) { return upperText(key); }

void readPosition(TDeclared& d, const std::string& value) {
    int items = 0;
    auto v = layoutInts(value, 4, &items);
    for (int i = 0; i < 4; ++i) d.pos[i] = v[static_cast<size_t>(i)];
    // posThird is set only by a POSITION with exactly three numbers; a later four-number POSITION
    // overwrites pos but leaves an earlier posThird and hasPosThird as they were.
    if (items == 3) {
        d.posThird = v[2];
        d.hasPosThird = true;
    }
}

void readVisible(TDeclared& d, const std::string& value) { d.visible = layoutFlag(value); }

void readActive(TDeclared& d, const std::string& value) { d.active = layoutFlag(value); }

void readPicture(TDeclared& d, const std::string& value) { d.picture = usunCytat(value); }

void readSchema(TDeclared& d, const std::string& value) { d.schema = usunCytat(value); }

void readCaption(TDeclared& d, const std::string& value) { d.caption = layoutText(value); }
