// A data root whose files are links to the shipped data folder's, so that one
// of them can be taken away or replaced by random bytes without touching the
// shared folder.
//   testsupport::mirrorData(root);
//   testsupport::damage(root, "data/stages.dat", testsupport::Damage::RandomBytes);
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/TestData.h"

namespace testsupport {

enum class Damage { Missing, RandomBytes };

inline const char* damageName(Damage d) { return d == Damage::Missing ? "missing" : "random bytes"; }

inline void mirrorData(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    const fs::path data(kData);
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        const fs::path to = root / fs::relative(entry.path(), data);
        if (entry.is_directory()) fs::create_directories(to);
        else fs::create_symlink(entry.path(), to);
    }
}

// Random bytes hold no group of the data formats and decode as no picture.
inline void damage(const std::filesystem::path& root, const std::string& rel, Damage d) {
    const std::filesystem::path p = root / rel;
    std::filesystem::remove(p);
    if (d == Damage::Missing) return;
    std::mt19937 random(13);
    std::string bytes(600, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    std::ofstream(p, std::ios::binary) << bytes;
}

}  // namespace testsupport
