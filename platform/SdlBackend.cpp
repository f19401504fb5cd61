#include "platform/SdlBackend.h"

#include "platform/SdlBackendImpl.h"

#include <cstdlib>

#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Report.h"

namespace platform::sdl {

namespace {

int mapKey(SDL_Keycode k, SDL_Scancode sc) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    switch (k) {
        case SDLK_BACKSPACE: return KEY_BACKSPACE;
        case SDLK_TAB: return KEY_TAB;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KEY_RETURN;
        case SDLK_ESCAPE: return KEY_ESCAPE;
        case SDLK_SPACE: return KEY_SPACE;
        case SDLK_LEFT: return KEY_LEFT;
        case SDLK_UP: return KEY_UP;
        case SDLK_RIGHT: return KEY_RIGHT;
        case SDLK_DOWN: return KEY_DOWN;
        case SDLK_DELETE: return KEY_DELETE;
        case SDLK_LSHIFT: return KEY_LSHIFT;
        case SDLK_RSHIFT: return KEY_RSHIFT;
        case SDLK_LCTRL: return KEY_LCONTROL;
        case SDLK_RCTRL: return KEY_RCONTROL;
        case SDLK_LALT: return KEY_LALT;
        case SDLK_RALT: return KEY_RALT;
        case SDLK_LGUI: return KEY_LCOMMAND;
        default: break;
    }
    // Letters and digits on layouts whose key codes are not Latin still count
    // by their position.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    return 0;
}

// Set and not empty: scripts that must see a message box set it empty.
bool nonInteractive() {
    const char* v = std::getenv("EMBERWICK_NONINTERACTIVE");
    return v && *v;
}

}  // namespace

SdlBackend::~SdlBackend() {
    closeAudio();
    if (renderer_) {
        if (g_renderer == renderer_) g_renderer = nullptr;
        ++g_generation;
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) SDL_DestroyWindow(window_);
}

// --- graphics mode ---
bool SdlBackend::openGraphics(int w, int h, int depth, int hz) {
    (void)hz;
    if (w <= 0 || h <= 0) return false;
    const bool full = depth != 0;
    flush();  // what was drawn belongs to the mode it was drawn in
    stale_ = true;
    if (!window_) {
        Uint32 flags = SDL_WINDOW_HIDDEN | (full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!window_) return false;
        if (!createRenderer()) {
            SDL_DestroyWindow(window_);
            window_ = nullptr;
            return false;
        }
    } else {
        if (full && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) coverDesktop();
        if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
        if (!full) {
            SDL_SetWindowSize(window_, w, h);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    // Full screen asks for the vertical sync against tearing; the pacer
    // holds the rate either way.
    SDL_RenderSetVSync(renderer_, full ? 1 : 0);
    SDL_ShowWindow(window_);
    SDL_StartTextInput();
    open_ = true;
    paced_ = false;
    updateScale();
    keepsBackBuffer_ = g_backBufferKept = backBufferSurvivesPresent();
    return true;
}

// A window going full screen is first laid over its whole display: SDL then
// only asks the window manager for the full-screen state, and without one
// (a bare X server) nothing would carry it out, leaving the window at its old
// size with a full-screen-sized picture cut off in it.
void SdlBackend::coverDesktop() {
    SDL_Rect bounds{0, 0, 0, 0};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) {
        const SDL_DisplayMode m = desktopMode();
        bounds = SDL_Rect{0, 0, m.w, m.h};
    }
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
}

void SdlBackend::closeGraphics() {
    flush();
    stale_ = true;
    if (window_) SDL_HideWindow(window_);
    open_ = false;
}

void SdlBackend::setWindowTitle(const std::string& title) {
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void SdlBackend::setVirtualResolution(float w, float h) {
    flush();  // drawn at the old scale
    stale_ = true;
    vw_ = w;
    vh_ = h;
    updateScale();
}

void SdlBackend::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void SdlBackend::movePointer(float x, float y) {
    input.mouseX = x;
    input.mouseY = y;
    if (!window_ || !open_) return;
    updateScale();
    SDL_WarpMouseInWindow(window_, static_cast<int>(x * kx_ / pixelRatio()), static_cast<int>(y * ky_ / pixelRatio()));
}

void SdlBackend::notice(const std::string& title, const std::string& text) {
    if (nonInteractive() || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_) != 0)
        warn(title + ": " + text);
}

bool SdlBackend::confirm(const std::string& title, const std::string& text, bool serious) {
    if (nonInteractive()) {
        warn(title + ": " + text + " (yes)");
        return true;
    }
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    SDL_MessageBoxData data{serious ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION, window_, title.c_str(),
                            text.c_str(), 2, buttons, nullptr};
    int hit = 0;
    if (SDL_ShowMessageBox(&data, &hit) != 0) {
        warn(title + ": " + text + " (yes)");
        return true;
    }
    return hit == 1;
}

bool SdlBackend::createRenderer() {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    int want = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl") want = i;
    }
    if (want >= 0) renderer_ = SDL_CreateRenderer(window_, want, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    g_renderer = renderer_;
    ++g_generation;
    loadMipmapCalls();
    return true;
}

std::pair<int, int> SdlBackend::outputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

SDL_DisplayMode SdlBackend::desktopMode() {
    SDL_DisplayMode m{};
    if (SDL_GetDesktopDisplayMode(0, &m) != 0) {
        m.w = 1024;
        m.h = 768;
    }
    return m;
}

float SdlBackend::pixelRatio() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    auto [rw, rh] = outputSize();
    (void)rh;
    return ww > 0 ? static_cast<float>(rw) / ww : 1.0f;
}

// Virtual to real pixels; kept until the mode, the window size or the
// virtual resolution changes.
void SdlBackend::updateScale() {
    auto [rw, rh] = outputSize();
    const float kx = vw_ > 0 && rw > 0 ? rw / vw_ : 1.0f;
    const float ky = vh_ > 0 && rh > 0 ? rh / vh_ : 1.0f;
    if (kx != kx_ || ky != ky_) {
        flush();  // drawn at the old scale
        stale_ = true;
    }
    kx_ = kx;
    ky_ = ky;
    resetClip();
}

void SdlBackend::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: input.quitRequested = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: input.suspended = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: input.suspended = false; break;
                case SDL_WINDOWEVENT_RESTORED:
                    input.suspended = false;
                    stale_ = true;
                    break;
                // The window's pixels may be lost: the next frame is shown whatever it holds.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN: stale_ = true; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    stale_ = true;
                    updateScale();
                    break;
                default: break;
            }
            break;
        case SDL_KEYDOWN: {
            const int key = mapKey(e.key.keysym.sym, e.key.keysym.scancode);
            if (!e.key.repeat) input.pressKey(key);
            // Editing keys arrive as characters too, repeats included.
            if (key == KEY_BACKSPACE || key == KEY_RETURN || key == KEY_TAB || key == KEY_ESCAPE)
                input.typed.push_back(static_cast<char32_t>(key));
            break;
        }
        case SDL_KEYUP: input.releaseKey(mapKey(e.key.keysym.sym, e.key.keysym.scancode)); break;
        case SDL_TEXTINPUT:
            for (char32_t ch : utf8ToU32(e.text.text)) input.typed.push_back(ch);
            break;
        case SDL_MOUSEMOTION: setPointer(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            setPointer(e.button.x, e.button.y);
            int b = 0;
            if (e.button.button == SDL_BUTTON_LEFT) b = MOUSE_LEFT;
            else if (e.button.button == SDL_BUTTON_RIGHT) b = MOUSE_RIGHT;
            else if (e.button.button == SDL_BUTTON_MIDDLE) b = MOUSE_MIDDLE;
            if (e.type == SDL_MOUSEBUTTONDOWN) input.pressMouse(b);
            else input.releaseMouse(b);
            break;
        }
        default: break;
    }
}

// Window points (which may differ from drawable pixels) to virtual pixels.
void SdlBackend::setPointer(int wx, int wy) {
    updateScale();
    const float pr = pixelRatio();
    input.mouseX = wx * pr / kx_;
    input.mouseY = wy * pr / ky_;
}

}  // namespace platform::sdl

namespace platform {

using sdl::g_backBufferKept;
using sdl::g_framesPartial;
using sdl::g_framesRendered;
using sdl::g_framesWaited;
using sdl::g_pacing;

int sdlFramesRendered() { return g_framesRendered; }

int sdlFramesDrawnInPart() { return g_framesPartial; }

bool sdlKeepsBackBuffer() { return g_backBufferKept; }

int sdlFramesWaited() { return g_framesWaited; }

void setSdlFramePacing(bool on) { g_pacing = on; }

// Without a graphics card OpenGL is rasterised in software by a pool of
// threads, one per core unless told otherwise. The game's frames are mostly
// redrawn only where they changed, a few hundred thousand pixels, and waking
// a thread per core for each of them costs more than the threads save: two
// draw the idle screens with less work and still keep the heaviest level
// frame well inside its turn. A count the player set stays; drivers of
// graphics cards do not read it.
void limitSoftwareRasterThreads(int cores) {
    if (cores > kSoftwareRasterThreads) setenv("LP_NUM_THREADS", std::to_string(kSoftwareRasterThreads).c_str(), 0);
}

bool useSdlBackend() {
    limitSoftwareRasterThreads(SDL_GetCPUCount());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        warn(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    auto b = std::make_unique<sdl::SdlBackend>();
    sdl::SdlBackend* raw = b.get();
    setBackend(std::move(b));
    raw->openAudio();
    return true;
}

}  // namespace platform
