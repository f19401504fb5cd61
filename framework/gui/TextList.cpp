/*
 * Builds and runs text lists. Each added row goes to listaWpisow, and after an addition or a
 * change of start the visible rows are rebuilt from indices start..endInt. draw stacks their
 * titles with highlights.
 */
#include "framework/gui/TextList.h"

#include "framework/gui/Suwak.h"

TTextListPtr createTextList(const std::string& id, int x, int y, int w, int h, int r, int g, int b,
                            const platform::FontPtr& font, int visible, int active) {
    auto list = std::make_shared<TTextList>();
    list->_id = id;
    list->dim = createDim(x, y, w, h);
    list->_v = visible;
    list->_a = active;
    list->rgb = createRGB(r, g, b);
    // Goes through the overridden setRGB, so white becomes the highlight colour while rgb keeps
    // the text colour.
    list->setRGB(255, 255, 255);
    list->_font = font;
    // Needs _font set first, since the row count is measured in it.
    list->_getEndInt();
    list->_class = RGM_textlist;
    return list;
}

int TTextList::setRGB(int r, int g, int b) {
    sec_rgb = createRGB(r, g, b);
    return 0;
}

int TTextList::_getEndInt() {
    if (!dim) return 0;
    platform::setFont(_font);
    float total = 0;
    // Example: "A" is 16 high and the box is 50 high. The totals run 16, 32, 48, 64, and 64 first
    // exceeds 50 at row 3, so endInt is 3. If 101 rows never exceed the height, endInt keeps its
    // value.
    for (int row = 0; row <= 100; ++row) {
        total += static_cast<float>(platform::textHeight("A"));
        if (total > dim->h) {
            endInt = row;
            break;
        }
    }
    return 0;
}

int TTextList::stworzListeWidocznych() {
    _listaWidocznych.clear();
    int position = 0;
    for (const auto& entry : listaWpisow) {
        // start and endInt are both absolute indices, with both bounds included.
        if (position >= start && position <= endInt) _listaWidocznych.push_back(entry);
        ++position;
    }
    return 0;
}

int TTextList::addText(const std::string& id, const std::string& title) {
    auto entry = std::make_shared<TTextObject>();
    entry->title = title;
    entry->id = id;
    listaWpisow.push_back(entry);
    return stworzListeWidocznych();
}

int TTextList::draw(float dx, float dy) {
    if (!dim) return 0;
    platform::setAlpha(_alpha);
    platform::setScale(_scale, _scale);
    float row = 0;
    for (const auto& entry : _listaWidocznych) {
        if (!entry) continue;
        float h = static_cast<float>(platform::textHeight(entry->title));
        // Hover first, then the click over it when a row is both.
        const struct {
            bool on;
            float alpha;
        } highlights[] = {{entry == overedOption, 0.3f}, {entry == clickedOption, 0.7f}};
        for (const auto& hl : highlights) {
            if (!hl.on) continue;
            if (sec_rgb) platform::setColor(sec_rgb->r, sec_rgb->g, sec_rgb->b);
            platform::setAlpha(hl.alpha);
            platform::drawRect(dim->x + dx, dim->y + dy + row, dim->w, h);
            platform::setAlpha(1);
        }
        if (rgb) platform::setColor(rgb->r, rgb->g, rgb->b);
        platform::drawText(entry->title, dx + dim->x, dy + dim->y + row);
        // Each row advances by its own title's height, not by that of "A".
        row += h;
    }
    if (suwak) suwak->draw(dx, dy);
    return 0;
}

int TTextList::updateMe(float dx, float dy) {
    int before = start;
    if (suwak) suwak->update(dx, dy);
    // The visible rows are rebuilt only when the scroll bar's update changed start.
    if (start != before) stworzListeWidocznych();
    return 0;
}
