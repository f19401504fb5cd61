// The contract every backend provides. The free functions of Graphics.h,
// Input.h, Audio.h and App.h keep the sticky state, check their arguments and
// forward here; a backend only renders, presents, polls and keeps time.
//
// Two backends exist: the SDL one the game runs on (SdlBackend.h) and the
// headless one the tests run on (Headless.h). With none chosen, the headless
// one is used, so library code never needs a window.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Graphics.h"

namespace platform {

struct DrawCall {
    enum Kind { Clear, Image, ImageRect, Stretched, Rect, Line, Text } kind = Clear;
    ImagePtr image;
    int frame = 0;
    float x = 0, y = 0;                       // point (Image, ImageRect, Text), corner (Rect, Stretched), start (Line)
    float w = 0, h = 0;                       // Rect and Stretched size, unscaled
    float x2 = 0, y2 = 0;                     // Line end
    float srcX = 0, srcY = 0, srcW = 0, srcH = 0;  // ImageRect / Stretched source, already clipped to the frame
    float handleX = 0, handleY = 0;           // pivot in source pixels (Image: the image handle)
    bool filled = true;
    std::string text;
    FontPtr font;  // Text: never null (the default font when none is current)
    DrawState state;
};

// What a frame's polling fills in; read by Input.h's functions.
struct InputState {
    // A backend's poll adds key presses to keyArrived; the next system step
    // (processEvents) or, in a loop without one, the next present hands them
    // over to keyHits, where the queries read them. So the system step's hot
    // keys see a press before any screen's own key handling after a present.
    int keyArrived[256] = {};
    int keyHits[256] = {};
    bool keyHeld[256] = {};
    std::deque<char32_t> typed;
    int mouseHits[4] = {};
    bool mouseHeld[4] = {};
    bool mouseBlocked[4] = {};  // held through a flush: reads up until released
    float mouseX = 0, mouseY = 0;  // virtual coordinates
    bool quitRequested = false;
    bool suspended = false;

    void pressKey(int key);
    void handOverKeys();
    void releaseKey(int key);
    void pressMouse(int button);
    void releaseMouse(int button);
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual bool openGraphics(int w, int h, int depth, int hz) = 0;
    virtual void closeGraphics() = 0;
    virtual bool graphicsOpen() const = 0;
    virtual int graphicsWidth() const = 0;
    virtual int graphicsHeight() const = 0;
    virtual int desktopWidth() = 0;
    virtual int desktopHeight() = 0;
    virtual void setWindowTitle(const std::string& title) = 0;
    virtual void setVirtualResolution(float w, float h) = 0;

    virtual void draw(const DrawCall& call) = 0;
    virtual ImagePtr grab(int x, int y, int w, int h) = 0;  // virtual pixels
    virtual void present() = 0;       // show, pace, then poll events
    virtual void presentAtOnce() { present(); }  // the same without the pacing
    virtual void pollEvents() = 0;    // fill the input state without presenting

    virtual void showPointer(bool show) = 0;
    virtual void movePointer(float x, float y) = 0;  // virtual coordinates

    virtual int32_t millisecs() = 0;
    virtual void delay(int ms) = 0;

    virtual void notice(const std::string& title, const std::string& text) = 0;
    virtual bool confirm(const std::string& title, const std::string& text, bool serious) = 0;
    // Hands a URL to the default web browser; false when it could not be handed on.
    virtual bool browse(const std::string& url);

    // A backend that keeps pictures on its own side (textures) once drawn:
    // pictures from files then keep no decoded copy in between (ImageDecode.h).
    virtual bool holdsPixels() const { return false; }
    // The mixer runs on the audio device's thread in the SDL backend.
    virtual void lockAudio() {}
    virtual void unlockAudio() {}

    InputState input;
};

Backend& backend();
void setBackend(std::unique_ptr<Backend> b);

}  // namespace platform
