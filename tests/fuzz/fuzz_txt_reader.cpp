// Feeds any bytes to the text-table reader, as they stand and decoded the way
// the platform decodes a file (every byte-order mark is met), all in memory,
// and fetches lines around the table's ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/data/TxtFile.h"
#include "platform/Files.h"

namespace {

void exercise(const TTxtFile& t) {
    const int n = t.lines();
    for (int k : {-1, 0, 1, 2, n - 1, n, n + 1}) {
        const std::string line = readTxtData(t, k);
        if (k >= 1 && k <= n && line.find('\n') != std::string::npos) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    exercise(*txtFileFromText(bytes));
    exercise(*txtFileFromText(platform::decodeText(bytes)));
    return 0;
}
