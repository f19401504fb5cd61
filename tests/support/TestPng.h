// A tiny PNG writer for test fixtures: 8-bit RGBA, deflate "stored" blocks,
// no compression library needed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testpng {

inline uint32_t crc(const std::string& bytes) {
    uint32_t c = ~0u;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

inline void put32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

// One chunk: length, type, data and check sum.
inline std::string chunk(const char* type, const std::string& data) {
    std::string out;
    put32(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    put32(out, crc(body));
    return out;
}

// A zlib stream holding raw as it is.
inline std::string storedZlib(const std::string& raw) {
    std::string z = "\x78\x01";
    size_t pos = 0;
    do {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    return z;
}

// The bytes of a w x h RGBA PNG; pixel(x, y) gives each pixel as 0xRRGGBBAA.
template <class Pixel>
std::string rgbaPng(int w, int h, Pixel pixel) {
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw += '\0';
        for (int x = 0; x < w; ++x) put32(raw, pixel(x, y));
    }
    std::string ihdr;
    put32(ihdr, static_cast<uint32_t>(w));
    put32(ihdr, static_cast<uint32_t>(h));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", ihdr) + chunk("IDAT", storedZlib(raw)) + chunk("IEND", "");
}

// Writes the bytes to path, making its folders first.
inline void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

template <class Pixel>
void writeRgbaPng(const std::string& path, int w, int h, Pixel pixel) {
    writeFile(path, rgbaPng(w, h, pixel));
}

// An opaque w x h PNG whose red follows the column and green the row, so the
// cells of a strip differ.
inline void writePatternPng(const std::string& path, int w, int h) {
    writeRgbaPng(path, w, h, [](int x, int y) {
        return static_cast<uint32_t>(x & 0xFF) << 24 | static_cast<uint32_t>(y & 0xFF) << 16 | 200u << 8 | 255u;
    });
}

}  // namespace testpng
