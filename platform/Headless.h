// The headless backend: no window, no sound device. Its clock is virtual (each
// present advances it by 1000/60 ms), its input comes from a script fed one
// frame at a time, and it records what was drawn, shown and played so tests can
// assert on it.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Backend.h"

namespace platform {

// What happens at the start of one frame (applied by present()).
struct FrameInput {
    bool movePointer = false;
    float pointerX = 0, pointerY = 0;
    std::vector<int> keysDown, keysUp;      // key codes
    std::vector<int> buttonsDown, buttonsUp;
    std::u32string typed;
    bool quit = false;
    int suspend = -1;  // -1 unchanged, 0 resume, 1 suspend
};

class HeadlessBackend : public Backend {
public:
    HeadlessBackend();

    // --- scripting ---
    std::deque<FrameInput> script;  // one entry consumed per present()
    // Conveniences that append frames to the script.
    void click(float x, float y, int button = 1);  // move, press, release over three frames
    void tapKey(int key);                            // press then release
    void typeText(const std::u32string& text);
    void idle(int frames);
    // After this many presents the backend asks the program to quit (0 = never).
    int quitAfterFrames = 0;
    // Called at every present, after the script step: tests may inspect or stop here.
    std::function<void(HeadlessBackend&)> onPresent;
    bool confirmAnswer = true;

    // --- what happened ---
    int framesPresented = 0;
    std::vector<DrawCall> frameCalls;     // the frame being drawn
    std::vector<DrawCall> lastFrameCalls; // the previous presented frame
    std::vector<std::string> notices;
    std::vector<std::string> confirms;    // questions asked through confirm()
    std::vector<std::string> browsed;     // URLs handed to browse(), in order
    bool browserOpens = true;             // what browse() answers
    bool pointerVisible = true;
    int32_t clockMs = 0;
    int clockSixtieths = 0;  // 1/60 ms not yet added to clockMs, so 60 presents make 1000 ms exactly
    int64_t delayedMs = 0;

    // --- Backend ---
    bool openGraphics(int w, int h, int depth, int hz) override;
    void closeGraphics() override;
    bool graphicsOpen() const override { return open_; }
    int graphicsWidth() const override { return w_; }
    int graphicsHeight() const override { return h_; }
    int desktopWidth() override { return desktopW; }
    int desktopHeight() override { return desktopH; }
    void setWindowTitle(const std::string& title) override { title_ = title; }
    void setVirtualResolution(float w, float h) override { vw_ = w; vh_ = h; }
    void draw(const DrawCall& call) override;
    ImagePtr grab(int x, int y, int w, int h) override;
    void present() override;
    void pollEvents() override;
    void showPointer(bool show) override { pointerVisible = show; }
    void movePointer(float x, float y) override;
    int32_t millisecs() override { return clockMs; }
    void delay(int ms) override;
    void notice(const std::string& title, const std::string& text) override;
    bool browse(const std::string& url) override;
    bool confirm(const std::string& title, const std::string& text, bool serious) override;

    int desktopW = 1920, desktopH = 1080;
    bool failModes = false;  // every openGraphics fails (to test fallbacks)
    std::vector<std::pair<int, int>> failSizes;  // these sizes fail

private:
    void applyFrame(const FrameInput& f);
    bool open_ = false;
    int w_ = 0, h_ = 0;
    float vw_ = 0, vh_ = 0;
    std::string title_;
};

// Installs a fresh headless backend and returns it.
HeadlessBackend& useHeadlessBackend();

}  // namespace platform
