// A tiny PNG writer for test and fuzz fixtures: RGBA, deflate "stored"
// blocks, no compression library needed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace guitest {

// A bit-at-a-time CRC with no table. The inversion before and after the loop lets one call
// continue another through the crc argument.
inline uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        // (0 - (crc & 1)) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only on a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes the most significant byte first, as PNG lengths, sizes and CRCs require.
inline void put32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts only the data. The CRC covers the four type bytes and the data, which is why
// body is built before the CRC is taken.
inline void chunk(std::string& png, const char* type, const std::string& data) {
    put32(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    put32(png, crc32(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
}

// An RGBA PNG of w x h, every pixel opaque and coloured by its column (so
// strips have visibly different cells), deflate "stored" blocks.
inline void writePng(const std::string& path, int w, int h) {
    // Each row starts with a zero filter byte. Then come four bytes per pixel: column, row, a
    // fixed 200 and 255. The low byte of x and y is kept, so colours repeat every 256 pixels.
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw += '\0';
        for (int x = 0; x < w; ++x) {
            raw += static_cast<char>(x & 0xFF);
            raw += static_cast<char>(y & 0xFF);
            raw += static_cast<char>(200);
            raw += static_cast<char>(255);
        }
    }
    std::string z = "\x78\x01";
    size_t pos = 0;
    // Stored blocks hold at most 65535 bytes. Each block gets a last-block flag, then its length
    // in little-endian order, then the length's one's complement. The do-while writes one final
    // block even when raw is empty.
    do {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    // The Adler-32 sum of the uncompressed rows, appended high byte first to close the zlib
    // stream.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    std::string ihdr;
    put32(ihdr, static_cast<uint32_t>(w));
    put32(ihdr, static_cast<uint32_t>(h));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    // The parent folders are created first, so fixtures can name nested paths under a fresh root.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << png;
}

}  // namespace guitest
