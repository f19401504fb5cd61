/*
 * Implements the headless backend: the script helpers only append FrameInput entries to a queue,
 * and each present() does one frame's work. That work is to keep the recorded draw calls as the
 * last frame, advance the virtual clock, apply one scripted frame to the input state, then
 * possibly request quit and call the test hook. Input changes only inside present(), so a test
 * sees a scripted step only after presenting. Dialogs and browsing log or record what they were
 * given and return the configured answers.
 */
#include "platform/Headless.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/Input.h"
#include "platform/Report.h"

namespace platform {

namespace {
// Keys that also arrive as typed characters, as they do from a real keyboard.
bool keyTypesCharacter(int key) {
    // For these keys, applyFrame also pushes the key code itself into the typed text.
    return key == KEY_BACKSPACE || key == KEY_TAB || key == KEY_RETURN || key == KEY_ESCAPE;
}

// Adds through unsigned arithmetic so the clock wraps instead of overflowing a signed value; for
// example, INT32_MAX plus 1 gives INT32_MIN. b is cut to 32 bits first.
int32_t addWrapping(int32_t a, int64_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

HeadlessBackend::HeadlessBackend() = default;

// Takes three presents, so the program sees the pointer move before the press, and the button held
// for exactly one frame.
void HeadlessBackend::click(float x, float y, int button) {
    FrameInput move;
    move.movePointer = true;
    move.pointerX = x;
    move.pointerY = y;
    script.push_back(move);
    FrameInput press;
    press.buttonsDown.push_back(button);
    script.push_back(press);
    FrameInput release;
    release.buttonsUp.push_back(button);
    script.push_back(release);
}

void HeadlessBackend::tapKey(int key) {
    FrameInput press;
    press.keysDown.push_back(key);
    script.push_back(press);
    FrameInput release;
    release.keysUp.push_back(key);
    script.push_back(release);
}

void HeadlessBackend::typeText(const std::u32string& text) {
    FrameInput f;
    f.typed = text;
    script.push_back(f);
}

void HeadlessBackend::idle(int frames) {
    for (int i = 0; i < frames; ++i) script.emplace_back();
}

bool HeadlessBackend::openGraphics(int w, int h, int depth, int hz) {
    (void)depth;
    (void)hz;
    // Depth and rate are ignored; only the sizes and the failure switches decide.
    if (failModes || w <= 0 || h <= 0) return false;
    if (std::find(failSizes.begin(), failSizes.end(), std::make_pair(w, h)) != failSizes.end()) return false;
    open_ = true;
    w_ = w;
    h_ = h;
    return true;
}

void HeadlessBackend::closeGraphics() {
    open_ = false;
    w_ = 0;
    h_ = 0;
}

void HeadlessBackend::draw(const DrawCall& call) { frameCalls.push_back(call); }

ImagePtr HeadlessBackend::grab(int x, int y, int w, int h) {
    (void)x;
    (void)y;
    if (w <= 0 || h <= 0) return nullptr;
    Pixmap pixels;
    pixels.w = w;
    pixels.h = h;
    // The position is ignored, and every byte is zero, so a grab is always transparent black.
    pixels.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    return imageFromPixmap(std::move(pixels));
}

void HeadlessBackend::present() {
    // Swapped, not moved: the next frame reuses the old frame's storage.
    lastFrameCalls.swap(frameCalls);
    frameCalls.clear();
    ++framesPresented;

    // Worked example: from 0, the first present adds 16 ms and leaves 40; the second adds 17 and
    // leaves 20; the third adds 17 and leaves 0. That makes 50 ms over three frames.
    clockSixtieths += 1000;
    clockMs = addWrapping(clockMs, clockSixtieths / 60);
    clockSixtieths %= 60;

    if (!script.empty()) {
        FrameInput f = std::move(script.front());
        script.pop_front();
        applyFrame(f);
    }
    // Checked after the script step, so a scripted quit and the frame limit both take effect on
    // the same present.
    if (quitAfterFrames > 0 && framesPresented >= quitAfterFrames) input.quitRequested = true;
    if (onPresent) onPresent(*this);
}

void HeadlessBackend::pollEvents() {
    // Scripted input arrives with presents only, so a frame's input is never
    // split between a poll and the present that follows it.
}

void HeadlessBackend::movePointer(float x, float y) {
    input.mouseX = x;
    input.mouseY = y;
}

void HeadlessBackend::delay(int ms) {
    if (ms <= 0) return;
    clockMs = addWrapping(clockMs, ms);
    delayedMs += ms;
}

void HeadlessBackend::notice(const std::string& title, const std::string& text) {
    say("[notice] " + title + ": " + text);
    notices.push_back(text);
}

bool HeadlessBackend::confirm(const std::string& title, const std::string& text, bool serious) {
    say(std::string("[confirm") + (serious ? ", serious" : "") + "] " + title + ": " + text + " -> " +
        (confirmAnswer ? "yes" : "no"));
    confirms.push_back(text);
    return confirmAnswer;
}

void HeadlessBackend::applyFrame(const FrameInput& f) {
    if (f.movePointer) movePointer(f.pointerX, f.pointerY);
    // Downs are applied before ups, so a key listed in both is pressed and released within one
    // frame.
    for (int key : f.keysDown) {
        input.pressKey(key);
        if (keyTypesCharacter(key)) input.typed.push_back(static_cast<char32_t>(key));
    }
    for (int key : f.keysUp) input.releaseKey(key);
    for (int b : f.buttonsDown) input.pressMouse(b);
    for (int b : f.buttonsUp) input.releaseMouse(b);
    for (char32_t c : f.typed) input.typed.push_back(c);
    if (f.quit) input.quitRequested = true;
    // Any other value, such as -1, leaves suspension as it was.
    if (f.suspend == 0) input.suspended = false;
    if (f.suspend == 1) input.suspended = true;
}

HeadlessBackend& useHeadlessBackend() {
    auto b = std::make_unique<HeadlessBackend>();
    // The reference is taken before ownership moves into setBackend.
    HeadlessBackend& ref = *b;
    setBackend(std::move(b));
    return ref;
}

}  // namespace platform

namespace platform {

// Opens nothing: it only records the URL and answers browserOpens.
bool HeadlessBackend::browse(const std::string& url) {
    browsed.push_back(url);
    return browserOpens;
}

}  // namespace platform
