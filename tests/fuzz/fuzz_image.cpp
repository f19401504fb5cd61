// PNG and JPEG bytes from anywhere must decode or fail, never crash, and a
// decode for the sizes only must agree.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::Pixmap pm;
    bool hadAlpha = false;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool ok = platform::decodeImage(bytes, pm, hadAlpha);
    // Decoded for its sizes only, it fails or gives the same sizes.
    platform::Pixmap sizes;
    bool sizesAlpha = false;
    if (platform::decodeImage(bytes, sizes, sizesAlpha, false) != ok) __builtin_trap();
    if (ok && (sizes.w != pm.w || sizes.h != pm.h || sizesAlpha != hadAlpha || !sizes.rgba.empty())) __builtin_trap();
    if (ok) {
        if (pm.rgba.size() != size_t(pm.w) * size_t(pm.h) * 4) __builtin_trap();
        if (!hadAlpha) platform::applyMask(pm);
        (void)pm.pixel(pm.w - 1, pm.h - 1);
    }
    return 0;
}
