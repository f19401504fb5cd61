// Text files come from the data folder and the per-user folder, which a player
// can edit: any bytes must decode without a fault, to valid UTF-8 that
// survives the writer and the reader unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = platform::decodeText(bytes);
    // Decoded text is valid UTF-8: re-decoding it changes nothing.
    if (platform::u32ToUtf8(platform::utf8ToU32(text)) != text) std::abort();
    // What the writer makes reads back as the same text.
    if (platform::decodeText(platform::encodeText(text)) != text) std::abort();
    // The UTF-8 reader alone must cope with the raw bytes too.
    (void)platform::u32ToUtf8(platform::utf8ToU32(bytes));
    return 0;
}
