// Where the tests find the bundle's data folder.
#pragma once

#include <string>

namespace testsupport {

// The data folder, with its trailing slash whatever the build cache made of it.
inline const std::string kData = [] {
    std::string d = EMBERWICK_DATA_DIR;
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}();

}  // namespace testsupport
