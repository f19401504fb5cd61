// Shared by the start-up, screen-flow and options-window tests: the data
// folder, scratch folders, the program-wide objects those screens use, and a
// director that feeds scripted input from inside the running loops.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/Options.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Mixer.h"
#include "platform/Input.h"
#include "player/PopUp.h"

namespace startuptest {

namespace fs = std::filesystem;

// The data folder, with its trailing slash whatever the build cache made of it.
inline std::string dataDir() {
    std::string d = EMBERWICK_DATA_DIR;
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}

inline bool haveData() { return fs::exists(dataDir() + "gfx/gui/options/en/options.gui"); }

// A fresh folder under the test temp folder, named after the running test.
inline fs::path scratch(const std::string& tag) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    fs::path p = fs::path(testing::TempDir()) / ("ew-" + tag + "-" + info->test_suite_name() + "-" + info->name());
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

inline std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void writeAll(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// What a whole start changes in the process, put back when the test ends: the
// data and user folders, the language, HOME, the current folder and the exit
// hook.
class KeptProcessState {
public:
    KeptProcessState() : bdir_(bdir), lang_(lang), docs_(myDocsFolder), cwd_(fs::current_path()) {
        const char* h = std::getenv("HOME");
        home_ = h ? h : "";
    }
    ~KeptProcessState() {
        platform::setExitHook(nullptr);
        fs::current_path(cwd_);
        if (home_.empty()) ::unsetenv("HOME");
        else ::setenv("HOME", home_.c_str(), 1);
        bdir = bdir_;
        lang = lang_;
        myDocsFolder = docs_;
    }
    KeptProcessState(const KeptProcessState&) = delete;
    KeptProcessState& operator=(const KeptProcessState&) = delete;

private:
    std::string bdir_, lang_, docs_, home_;
    fs::path cwd_;
};

// A whole start's fixture: the headless backend at 60 frames a second, the
// process state put back, and a scratch data root and home removed after.
class WholeStartTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60.0f);
        kept = std::make_unique<KeptProcessState>();
        root = scratch("root");
        home = scratch("home");
    }
    void TearDown() override {
        kept.reset();
        fs::remove_all(root);
        fs::remove_all(home);
    }

    platform::HeadlessBackend* hb = nullptr;
    std::unique_ptr<KeptProcessState> kept;
    fs::path root, home;
};

// Runs `step` after every presented frame; a loop that never ends fails the
// test instead of hanging it (the exception leaves the loop from its present).
class Director {
public:
    Director(platform::HeadlessBackend& hb, std::function<void(int frame)> step, int limit = 20000)
        : hb_(hb) {
        hb_.onPresent = [this, step, limit](platform::HeadlessBackend&) {
            if (++frame_ > limit) throw std::runtime_error("the loop did not end");
            if (hb_.script.empty() && step) step(frame_);
        };
    }
    ~Director() {
        hb_.onPresent = nullptr;
        hb_.script.clear();
    }
    int frames() const { return frame_; }

private:
    platform::HeadlessBackend& hb_;
    int frame_ = 0;
};

// The centre of a widget of a layout (its anchor: buttons are placed by it).
inline std::pair<float, float> widgetPoint(TGui& gui, const std::string& id) {
    TGuiObjectPtr w = gui.getItem(id);
    if (!w || w->isNull() || !w->dim) return {-1000, -1000};
    return {w->dim->x, w->dim->y};
}

// The sound manager reads its catalogue once a run; a test that starts the
// game again first lets go of the tracks the previous start left playing, whose
// records the new catalogue replaces.
inline void releaseMusic() {
    platform::mixer::reset();
    globalSnd.newMusicCHN = 0;
    globalSnd.oldMusicCHN = 0;
    globalSnd.newMusicData = nullptr;
    globalSnd.oldMusicData = nullptr;
}

// A click at a point of the 1024 x 768 area, wherever the letterbox put it.
inline void areaClick(platform::HeadlessBackend& hb, float x, float y) {
    hb.click(x + aspectState().originX, y + aspectState().originY);
}

// One step of leaving the program from the main menu: Esc, then the quit
// question's yes once it stands. `stage` goes 0 (nothing yet), 1 (asked), 2
// (answered).
inline void quitFromMainMenu(platform::HeadlessBackend& hb, int& stage) {
    if (stage == 0) {
        hb.tapKey(platform::KEY_ESCAPE);
        stage = 1;
    } else if (stage == 1 && myPopUp && myPopUp->alpha == 1 && myPopUp->dAlpha == 1) {
        auto [x, y] = widgetPoint(*myPopUp->Gui, "yes");
        areaClick(hb, x, y);
        stage = 2;
    }
}

}  // namespace startuptest
