// Shared set-up for the GUI toolkit's tests: a fresh headless backend, a
// scratch data root (bdir) with pictures and tables written on demand, delta 1,
// a pointer the test moves by hand, and a count of click sounds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "framework/gui/GuiGlobals.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"

namespace guitest {

inline uint32_t crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void put32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

inline void chunk(std::string& png, const char* type, const std::string& data) {
    put32(png, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    put32(png, crc32(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
}

// An RGBA PNG of w x h, every pixel opaque and coloured by its column (so
// strips have visibly different cells), deflate "stored" blocks.
inline void writePng(const std::string& path, int w, int h) {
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
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << png;
}

inline int clicks = 0;
inline void countClick() { ++clicks; }

class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        root = std::filesystem::temp_directory_path() /
               ("emberwick-gui-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        savedBdir = bdir;
        savedLang = lang;
        bdir = root.string() + "/";
        lang = "en";
        delta = 1.0f;
        mouse = &pointer;
        clicks = 0;
        savedClick = guiClickSound;
        guiClickSound = countClick;
        platform::setScale(1, 1);
        platform::setFont(nullptr);
    }
    void TearDown() override {
        bdir = savedBdir;
        lang = savedLang;
        mouse = nullptr;
        guiClickSound = savedClick;
        RGUI_RELOAD = 0;
        std::filesystem::remove_all(root);
    }

    std::string path(const std::string& rel) const { return (root / rel).string(); }
    void file(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(path(rel)).parent_path());
        std::ofstream(path(rel), std::ios::binary) << text;
    }
    void picture(const std::string& rel, int w, int h) const { writePng(path(rel), w, h); }
    // A real TrueType face under the data root, for FONT declarations.
    void font(const std::string& rel) const {
        std::filesystem::create_directories(std::filesystem::path(path(rel)).parent_path());
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", path(rel),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    TGuiPtr layout(const std::string& text) {
        auto gui = std::make_shared<TGui>();
        gui->loadText(text);
        return gui;
    }
    // The pointer as the next frame's system step would leave it.
    void point(int x, int y, int pressed = 0, int held = 0) {
        pointer.x = x;
        pointer.y = y;
        pointer.leftPressed = pressed;
        pointer.leftHolded = held;
    }
    // Notices shown so far, cleared.
    std::vector<std::string> takeNotices() {
        std::vector<std::string> n = hb->notices;
        hb->notices.clear();
        return n;
    }
    void setClock(int32_t ms) { hb->clockMs = ms; }

    platform::HeadlessBackend* hb = nullptr;
    std::filesystem::path root;
    std::string savedBdir, savedLang;
    TMouse pointer;
    void (*savedClick)() = nullptr;
};

}  // namespace guitest
