// Feeds any bytes to the text-table reader, as decoded text and through a file
// (every byte-order mark goes through the platform's text decoding), and
// fetches lines around the table's ends.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/data/TxtFile.h"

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

    auto direct = txtFileFromText(bytes);
    exercise(*direct);

    static const std::string path = "/tmp/fuzz_txt_reader-" + std::to_string(::getpid()) + ".txt";
    static const int cleanup = std::atexit([] { ::unlink(path.c_str()); });
    (void)cleanup;
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
        auto loaded = loadTxtFile2(path);
        exercise(*loaded);
    }
    return 0;
}
