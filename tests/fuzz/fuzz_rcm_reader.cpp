// Feeds any bytes to the group::entry reader, as they stand and decoded the
// way the platform decodes a file (so every byte-order mark is met), all in
// memory; then queries what was read and writes it back. The writer's text
// must read into the very tree it was written from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/data/RCMFile.h"
#include "platform/Files.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

int depthOf(const TRCMGroup& g, int limit) {
    int deepest = 0;
    for (const auto& sub : g._listaGrup) {
        if (deepest >= limit) break;
        int d = 1 + depthOf(*sub, limit - 1);
        if (d > deepest) deepest = d;
    }
    return deepest;
}

// A number value as the format keeps it: a value read from a file holds the
// blank in front of it, and one not whole that is written again gains one
// more; it reads as the same number.
std::string numberValue(const std::string& v) {
    size_t start = 0;
    while (start < v.size() && v[start] == ' ') ++start;
    return v.substr(start);
}

bool sameValues(const TRCMEntry& e, const TRCMEntry& f) {
    if (e._type != _RCM_number) return e._value == f._value;
    if (e._value.size() != f._value.size()) return false;
    for (size_t k = 0; k < e._value.size(); ++k)
        if (numberValue(e._value[k]) != numberValue(f._value[k])) return false;
    return true;
}

// Same names, entries (key, values, kind) and sub-groups in the same order,
// below the root: the root's own entries are never written.
bool sameTree(const TRCMGroup& a, const TRCMGroup& b) {
    if (a._listaGrup.size() != b._listaGrup.size()) return false;
    std::vector<std::pair<const TRCMGroup*, const TRCMGroup*>> work;
    for (size_t k = 0; k < a._listaGrup.size(); ++k) {
        if (a._listaGrup[k]->_id != b._listaGrup[k]->_id) return false;
        work.emplace_back(a._listaGrup[k].get(), b._listaGrup[k].get());
    }
    while (!work.empty()) {
        auto [x, y] = work.back();
        work.pop_back();
        if (x->_listaWpisow.size() != y->_listaWpisow.size() || x->_listaGrup.size() != y->_listaGrup.size())
            return false;
        for (size_t k = 0; k < x->_listaWpisow.size(); ++k) {
            const TRCMEntry& e = *x->_listaWpisow[k];
            const TRCMEntry& f = *y->_listaWpisow[k];
            if (e._id != f._id || e._type != f._type || !sameValues(e, f)) return false;
        }
        for (size_t k = 0; k < x->_listaGrup.size(); ++k) {
            if (x->_listaGrup[k]->_id != y->_listaGrup[k]->_id) return false;
            work.emplace_back(x->_listaGrup[k].get(), y->_listaGrup[k].get());
        }
    }
    return true;
}

// What the format cannot carry: a group without a name is written without
// its name and braces (its entries join the enclosing group's text), and a
// string value is written between double quotes without escapes, so one
// holding a double quote reads back split differently. Every other tree comes
// back whole.
bool writable(const TRCMGroup& top) {
    std::vector<const TRCMGroup*> work{&top};
    while (!work.empty()) {
        const TRCMGroup* g = work.back();
        work.pop_back();
        for (const auto& e : g->_listaWpisow)
            if (e->_type != _RCM_number)
                for (const auto& v : e->_value)
                    if (v.find('"') != std::string::npos) return false;
        for (const auto& sub : g->_listaGrup) {
            if (sub->_id.empty()) return false;
            work.push_back(sub.get());
        }
    }
    return true;
}

std::string written(const TRCMFile& f) {
    std::string text;
    for (const auto& sub : f._grupa._listaGrup) text += sub->save("");
    return text;
}

void exercise(TRCMFile& f) {
    static const char* const paths[] = {"a::b", "A::B::c", "::k", "k::", "k", "", "settings::fullScreen"};
    for (const char* p : paths) {
        for (int index : {-1, 0, 1, 7}) {
            (void)f.getString(p, index);
            (void)f.getFloat(p, index, 0);
        }
    }
    // Walk the first groups and entries by their own names.
    std::string path;
    const TRCMGroup* g = &f._grupa;
    for (int level = 0; level < 4 && !g->_listaGrup.empty(); ++level) {
        g = g->_listaGrup.front().get();
        path += g->_id + "::";
        for (const auto& e : g->_listaWpisow) (void)f.getString(path + e->_id, 0);
    }
    // The writer's text grows with the square of the nesting, so only
    // reasonably shallow trees are written back.
    if (depthOf(f._grupa, 40) >= 40) return;
    // What the reader makes of any bytes keeps each value's text as it stood;
    // once written, the text is in the writer's own form, and that form reads
    // back into the tree it came from.
    auto once = createRCMFile();
    once->loadFromText(written(f));
    auto again = createRCMFile();
    again->loadFromText(written(*once));
    if (writable(once->_grupa)) check(sameTree(once->_grupa, again->_grupa));

    f.setString("fuzz::value", path.substr(0, 16), 2);
    f.setFloat("fuzz::number", static_cast<float>(path.size()), 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    auto direct = createRCMFile();
    direct->loadFromText(bytes);
    exercise(*direct);

    // As a file would be read: byte-order marks, Latin-1 otherwise.
    auto decoded = createRCMFile();
    decoded->loadFromText(platform::decodeText(bytes));
    exercise(*decoded);
    return 0;
}
