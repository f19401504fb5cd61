// Feeds any bytes to the group::entry reader, both as decoded text and through
// a file (so every byte-order mark goes through the platform's text decoding),
// then queries and writes what was read.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/data/RCMFile.h"

namespace {

int depthOf(const TRCMGroup& g, int limit) {
    int deepest = 0;
    for (const auto& sub : g._listaGrup) {
        if (deepest >= limit) break;
        int d = 1 + depthOf(*sub, limit - 1);
        if (d > deepest) deepest = d;
    }
    return deepest;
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
    if (depthOf(f._grupa, 40) < 40) {
        std::string text;
        for (const auto& sub : f._grupa._listaGrup) text += sub->save("");
        auto again = createRCMFile();
        again->loadFromText(text);
        f.setString("fuzz::value", text.substr(0, 16), 2);
        f.setFloat("fuzz::number", static_cast<float>(text.size()), 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    auto direct = createRCMFile();
    direct->loadFromText(bytes);
    exercise(*direct);

    static const std::string path = "/tmp/fuzz_rcm_reader-" + std::to_string(::getpid()) + ".dat";
    static const int cleanup = std::atexit([] { ::unlink(path.c_str()); });
    (void)cleanup;
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        auto loaded = loadRCMFile(path);
        exercise(*loaded);
    }
    return 0;
}
