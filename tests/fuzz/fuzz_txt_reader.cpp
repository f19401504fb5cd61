// Feeds any bytes to the text-table reader, as they stand and decoded the way
// the platform decodes a file (every byte-order mark is met), all in memory,
// and checks what a table promises: its lines put back together with LF are
// the text it was made from (a final LF added no line), no line holds an LF,
// and fetching by number gives line n from 1 to the count and the marker
// text outside.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/data/TxtFile.h"
#include "platform/Files.h"

namespace {

void check(const std::string& text) {
    const auto t = txtFileFromText(text);
    const int n = t->lines();
    if (n != static_cast<int>(t->txt.size())) std::abort();
    std::string joined;
    for (int k = 1; k <= n; ++k) {
        const std::string line = readTxtData(*t, k);
        if (line != t->txt[static_cast<size_t>(k - 1)]) std::abort();
        if (line.find('\n') != std::string::npos) std::abort();
        if (k > 1) joined += '\n';
        joined += line;
    }
    if (!text.empty() && text.back() == '\n') joined += '\n';
    if (joined != text) std::abort();
    for (int k : {-1, 0, n + 1})
        if (readTxtData(*t, k) != BEYOND_TEXT_ARRAY) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    check(platform::decodeText(bytes));
    return 0;
}
