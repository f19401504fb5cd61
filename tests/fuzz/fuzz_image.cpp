// PNG and JPEG bytes from anywhere must decode or fail, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Pixmap pm;
    bool hadAlpha = false;
    if (platform::decodeImage(std::string(reinterpret_cast<const char*>(data), size), pm, hadAlpha)) {
        if (pm.rgba.size() != size_t(pm.w) * size_t(pm.h) * 4) __builtin_trap();
        if (!hadAlpha) platform::applyMask(pm);
        (void)pm.pixel(pm.w - 1, pm.h - 1);
    }
    return 0;
}
