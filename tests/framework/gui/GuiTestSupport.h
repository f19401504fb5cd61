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
#include "support/TestPng.h"

namespace guitest {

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
    void picture(const std::string& rel, int w, int h) const { testpng::writePatternPng(path(rel), w, h); }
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
