// A scratch folder for a test, made under the system's temporary folder and
// removed with all it holds when the test is done.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace testsupport {

struct TempDir {
    std::filesystem::path path;

    explicit TempDir(const std::string& prefix = "emberwick-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path = pattern;
        else ADD_FAILURE() << "no scratch folder at " << pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder with a trailing "/".
    std::string str() const { return path.string() + "/"; }
    // The path of rel inside the folder.
    std::string file(const std::string& rel) const { return (path / rel).string(); }
    // Writes bytes at rel, making its folders first; returns its path.
    std::string write(const std::string& rel, const std::string& bytes) const {
        const std::filesystem::path p = path / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
};

}  // namespace testsupport
