/*
 * Keeps key, button and typed-character state in the backend's InputState: the press and release
 * handlers update it, and the query functions read it. Key presses are first counted in keyArrived
 * and reach keyHits only when handOverKeys runs, while mouse presses count in mouseHits at once.
 * Each hit query returns its count and resets it.
 */
#include "platform/Input.h"

#include "platform/Backend.h"

namespace platform {

namespace {
bool validKey(int key) { return key > 0 && key < KEY_COUNT; }
// Buttons 1 to 3 index the mouse arrays directly, so slot 0 is never used by presses.
bool validButton(int button) { return button >= 1 && button <= 3; }
}  // namespace

void InputState::pressKey(int key) {
    if (!validKey(key)) return;  // code 0 is "no key" and must never count
    ++keyArrived[key];
    keyHeld[key] = true;
}

// Presses become visible to keyHit only here: two presses arrive, keyHit reads 0 until this runs,
// then 2.
void InputState::handOverKeys() {
    for (int k = 0; k < KEY_COUNT; ++k) {
        keyHits[k] += keyArrived[k];
        keyArrived[k] = 0;
    }
}

void InputState::releaseKey(int key) {
    if (validKey(key)) keyHeld[key] = false;
}

void InputState::pressMouse(int button) {
    if (!validButton(button)) return;
    ++mouseHits[button];
    mouseHeld[button] = true;
    mouseBlocked[button] = false;
}

void InputState::releaseMouse(int button) {
    if (!validButton(button)) return;
    mouseHeld[button] = false;
    mouseBlocked[button] = false;
}

// Reading resets the count, so a second call before more presses are handed over returns 0.
int keyHit(int key) {
    if (!validKey(key)) return 0;
    InputState& in = backend().input;
    int n = in.keyHits[key];
    in.keyHits[key] = 0;
    return n;
}

bool keyDown(int key) { return validKey(key) && backend().input.keyHeld[key]; }

int getChar() {
    InputState& in = backend().input;
    if (in.typed.empty()) return 0;
    char32_t c = in.typed.front();
    in.typed.pop_front();
    return static_cast<int>(c);
}

void flushKeys() {
    InputState& in = backend().input;
    for (int& h : in.keyHits) h = 0;
    // Presses not yet handed over are dropped too, so they do not turn up after the flush.
    for (int& h : in.keyArrived) h = 0;
    in.typed.clear();
}

int mouseHit(int button) {
    if (!validButton(button)) return 0;
    InputState& in = backend().input;
    int n = in.mouseHits[button];
    in.mouseHits[button] = 0;
    return n;
}

bool mouseDown(int button) {
    if (!validButton(button)) return false;
    const InputState& in = backend().input;
    return in.mouseHeld[button] && !in.mouseBlocked[button];
}

void flushMouse() {
    InputState& in = backend().input;
    for (int b = 0; b < 4; ++b) {
        in.mouseHits[b] = 0;
        // A button held now is blocked, so mouseDown reads false until releaseMouse or pressMouse
        // clears the block.
        in.mouseBlocked[b] = in.mouseHeld[b];
    }
}

float mouseX() { return backend().input.mouseX; }
float mouseY() { return backend().input.mouseY; }

void moveMouse(float x, float y) { backend().movePointer(x, y); }

void showPointer() { backend().showPointer(true); }
void hidePointer() { backend().showPointer(false); }

}  // namespace platform
