// The SDL backend: one window and one SDL_Renderer for the whole run (so
// textures survive every change of mode), drawing with SDL_RenderGeometry so
// rotation and scale about a handle work for whole frames and sub-rectangles
// alike, and one audio device fed by the shared mixer.
//
// Machines without a graphics card draw OpenGL in software, where every
// covered pixel costs: draws that land texel for texel go out as plain copies
// without filtering, opaque ones without blending, and a clear is used
// wherever a fill would cover the whole window. And since the game redraws
// every frame whole, a frame whose draws match the last shown one's exactly
// is not drawn or shown again at all: the window already shows it. Where the
// driver keeps the back buffer through a present (a software one copies it
// out), a frame that differs from the shown one in a few draws is drawn only
// within the box those draws cover: the rest of the buffer already holds it.
//
// Pictures loaded mipmapped get their mipmaps through OpenGL calls reached
// past SDL's renderer when it draws with OpenGL.
#include "platform/SdlBackend.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/Backend.h"
#include "platform/FontAtlas.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Mixer.h"
#include "platform/Report.h"

namespace platform {

namespace {

// Textures belong to one renderer; a holder outliving it (an image kept past a
// backend change in tests) must not touch it, so holders check the generation.
SDL_Renderer* g_renderer = nullptr;
uint64_t g_generation = 0;

struct TextureSet {
    SDL_Renderer* renderer = nullptr;
    uint64_t generation = 0;
    std::vector<SDL_Texture*> textures;
    std::vector<bool> opaque;  // per texture: every pixel's alpha is 255
    // Per texture: where the cell lies when it shares a page of small
    // pictures (its texture is then the page's, owned by the backend).
    std::vector<SDL_Rect> place;
    std::vector<bool> shared;
    std::vector<bool> mipmapped;  // per texture: its own, with mipmaps built
    int version = -1;

    ~TextureSet() { release(); }
    void release() {
        if (renderer && renderer == g_renderer && generation == g_generation)
            for (size_t i = 0; i < textures.size(); ++i)
                if (textures[i] && !(i < shared.size() && shared[i])) SDL_DestroyTexture(textures[i]);
        textures.clear();
        place.clear();
        shared.clear();
        mipmapped.clear();
        opaque.clear();
    }
    bool current() const { return renderer == g_renderer && generation == g_generation; }
};

SDL_Texture* makeTexture(SDL_Renderer* r, const Pixmap& pm, bool filtered) {
    if (pm.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pm.w, pm.h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pm.rgba.data(), pm.w * 4);
    SDL_SetTextureScaleMode(t, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return t;
}

bool allOpaque(const Pixmap& pm) {
    for (size_t i = 3; i < pm.rgba.size(); i += 4)
        if (pm.rgba[i] != 255) return false;
    return true;
}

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

SDL_BlendMode sdlBlend(Blend b) {
    switch (b) {
        case Blend::Alpha: return SDL_BLENDMODE_BLEND;
        case Blend::Light: return SDL_BLENDMODE_ADD;
        case Blend::Shade: return SDL_BLENDMODE_MOD;
        case Blend::Mask: return SDL_BLENDMODE_BLEND;  // with the binary-alpha copy
        case Blend::Solid: default: return SDL_BLENDMODE_NONE;
    }
}

bool nonInteractive() { return std::getenv("EMBERWICK_NONINTERACTIVE") != nullptr; }

int g_framesRendered = 0;
int g_framesPartial = 0;
bool g_backBufferKept = false;
bool g_pacing = true;

bool sameState(const DrawState& a, const DrawState& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.alpha == b.alpha && a.blend == b.blend &&
           a.rotation == b.rotation && a.scaleX == b.scaleX && a.scaleY == b.scaleY && a.originX == b.originX &&
           a.originY == b.originY && a.viewX == b.viewX && a.viewY == b.viewY && a.viewW == b.viewW &&
           a.viewH == b.viewH && a.clearR == b.clearR && a.clearG == b.clearG && a.clearB == b.clearB;
}

// Images never change once made, so the same image object draws the same pixels.
bool sameCall(const DrawCall& a, const DrawCall& b) {
    return a.kind == b.kind && a.image == b.image && a.frame == b.frame && a.x == b.x && a.y == b.y && a.w == b.w &&
           a.h == b.h && a.x2 == b.x2 && a.y2 == b.y2 && a.srcX == b.srcX && a.srcY == b.srcY && a.srcW == b.srcW &&
           a.srcH == b.srcH && a.handleX == b.handleX && a.handleY == b.handleY && a.filled == b.filled &&
           a.text == b.text && a.font == b.font && sameState(a.state, b.state);
}

bool sameFrame(const std::vector<DrawCall>& a, const std::vector<DrawCall>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameCall);
}

class SdlBackend : public Backend {
public:
    ~SdlBackend() override {
        if (audio_) {
            SDL_CloseAudioDevice(audio_);
            audio_ = 0;
            mixer::setDeviceRate(0);
        }
        if (renderer_) {
            if (g_renderer == renderer_) g_renderer = nullptr;
            ++g_generation;
            SDL_DestroyRenderer(renderer_);
        }
        if (window_) SDL_DestroyWindow(window_);
    }

    void openAudio() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // silent, not an error
        SDL_AudioSpec want{}, have{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = [](void*, Uint8* stream, int len) {
            mixer::render(reinterpret_cast<int16_t*>(stream), len / 4);
        };
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (!audio_) return;
        mixer::setDeviceRate(have.freq);
        SDL_PauseAudioDevice(audio_, 0);
    }

    // --- graphics mode ---
    bool openGraphics(int w, int h, int depth, int hz) override {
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

    void closeGraphics() override {
        flush();
        stale_ = true;
        if (window_) SDL_HideWindow(window_);
        open_ = false;
    }
    bool graphicsOpen() const override { return open_; }
    int graphicsWidth() const override { return open_ ? outputSize().first : 0; }
    int graphicsHeight() const override { return open_ ? outputSize().second : 0; }
    int desktopWidth() override { return desktopMode().w; }
    int desktopHeight() override { return desktopMode().h; }
    void setWindowTitle(const std::string& title) override {
        title_ = title;
        if (window_) SDL_SetWindowTitle(window_, title.c_str());
    }
    void setVirtualResolution(float w, float h) override {
        flush();  // drawn at the old scale
        stale_ = true;
        vw_ = w;
        vh_ = h;
        updateScale();
    }

    // --- drawing ---
    // Draws are kept until the frame is shown (or read), so that a frame like
    // the last one shown can be left out.
    void draw(const DrawCall& c) override {
        if (!renderer_ || !open_) return;
        if (c.image && (c.kind == DrawCall::Image || c.kind == DrawCall::ImageRect || c.kind == DrawCall::Stretched)) {
            bool opaque = false;
            imageTexture(c, c.state.blend == Blend::Mask, opaque);  // made when drawn, as ever
        }
        frame_.push_back(c);
    }

    void render(const DrawCall& c) {
        if (damageOn_ && c.kind != DrawCall::Clear && !reachesDamage(c)) return;
        applyClip(c.state);
        if (clipEmpty_) return;
        switch (c.kind) {
            case DrawCall::Clear: clear(c.state); break;
            case DrawCall::Image:
            case DrawCall::ImageRect: drawImage(c, c.srcW, c.srcH, -c.handleX, -c.handleY); break;
            case DrawCall::Stretched: drawImage(c, c.w, c.h, 0, 0); break;
            case DrawCall::Rect: drawRect(c); break;
            case DrawCall::Line: drawLine(c); break;
            case DrawCall::Text: drawText(c); break;
        }
    }

    ImagePtr grab(int x, int y, int w, int h) override {
        if (!renderer_ || !open_ || w <= 0 || h <= 0) return nullptr;
        flush();
        updateScale();
        auto [rw, rh] = outputSize();
        SDL_Rect r{static_cast<int>(std::floor(x * kx_)), static_cast<int>(std::floor(y * ky_)),
                   std::max(1, static_cast<int>(std::lround(w * kx_))), std::max(1, static_cast<int>(std::lround(h * ky_)))};
        SDL_Rect screen{0, 0, rw, rh}, cut;
        if (!SDL_IntersectRect(&r, &screen, &cut)) return nullptr;
        Pixmap real;
        real.w = cut.w;
        real.h = cut.h;
        real.rgba.resize(size_t(cut.w) * cut.h * 4);
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipValid_ = false;
        if (SDL_RenderReadPixels(renderer_, &cut, SDL_PIXELFORMAT_RGBA32, real.rgba.data(), cut.w * 4) != 0) return nullptr;
        for (size_t i = 3; i < real.rgba.size(); i += 4) real.rgba[i] = 255;  // the back buffer is opaque
        // Back to virtual pixels, so the snapshot draws over what it shows.
        const int vwPix = std::max(1, static_cast<int>(std::lround(cut.w / kx_)));
        const int vhPix = std::max(1, static_cast<int>(std::lround(cut.h / ky_)));
        if (vwPix == cut.w && vhPix == cut.h) return imageFromPixmap(std::move(real));
        Pixmap v;
        v.w = vwPix;
        v.h = vhPix;
        v.rgba.resize(size_t(vwPix) * vhPix * 4);
        for (int yy = 0; yy < vhPix; ++yy) {
            const int sy = std::min(cut.h - 1, static_cast<int>(yy * ky_));
            for (int xx = 0; xx < vwPix; ++xx) {
                const int sx = std::min(cut.w - 1, static_cast<int>(xx * kx_));
                std::copy_n(&real.rgba[(size_t(sy) * cut.w + sx) * 4], 4, &v.rgba[(size_t(yy) * vwPix + xx) * 4]);
            }
        }
        return imageFromPixmap(std::move(v));
    }

    // Pacing and polling happen whether or not the frame is shown.
    void present() override {
        if (renderer_ && open_) {
            if (!stale_ && sameFrame(frame_, shown_)) {
                // A grab may have drawn part of it: the rest follows, so the
                // back buffer holds the whole frame for later grabs.
                if (rendered_ > 0) flush();
            } else {
                // Only when nothing of the frame is in the buffer yet (a grab
                // draws what came before it, in full).
                if (keepsBackBuffer_ && !stale_ && rendered_ == 0 && changedArea(damageRects_)) {
                    // The frame once per rectangle, each time only the draws
                    // that reach into it.
                    damageOn_ = true;
                    for (const SDL_Rect& r : damageRects_) {
                        damage_ = r;
                        clipValid_ = false;
                        rendered_ = 0;
                        flush();
                    }
                    damageOn_ = false;
                    clipValid_ = false;
                    ++g_framesPartial;
                } else {
                    flush();
                }
                SDL_RenderPresent(renderer_);
                ++g_framesRendered;
                stale_ = false;
                std::swap(shown_, frame_);
            }
        }
        frame_.clear();
        rendered_ = 0;
        pace();
        pollEvents();
    }

    void presentAtOnce() override {
        atOnce_ = true;
        present();
        atOnce_ = false;
    }

    void pollEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
    }

    void showPointer(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
    void movePointer(float x, float y) override {
        input.mouseX = x;
        input.mouseY = y;
        if (!window_ || !open_) return;
        updateScale();
        SDL_WarpMouseInWindow(window_, static_cast<int>(x * kx_ / pixelRatio()), static_cast<int>(y * ky_ / pixelRatio()));
    }

    int32_t millisecs() override { return static_cast<int32_t>(SDL_GetTicks64() & 0xFFFFFFFFu); }
    void delay(int ms) override {
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
    }

    void notice(const std::string& title, const std::string& text) override {
        if (nonInteractive() || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_) != 0)
            warn(title + ": " + text);
    }

    bool confirm(const std::string& title, const std::string& text, bool serious) override {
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

    void lockAudio() override {
        if (audio_) SDL_LockAudioDevice(audio_);
    }
    void unlockAudio() override {
        if (audio_) SDL_UnlockAudioDevice(audio_);
    }

private:
    // Renders the frame's draws not rendered yet, in the order they came.
    void flush() {
        if (!renderer_ || !open_) return;
        while (rendered_ < frame_.size()) {
            size_t end = rendered_;
            while (end < frame_.size() && plainImage(frame_[end]) && sameView(frame_[end].state, frame_[rendered_].state))
                ++end;
            if (end - rendered_ >= 2) {
                renderImages(rendered_, end);
                rendered_ = end;
            } else {
                render(frame_[rendered_++]);
            }
        }
    }

    bool createRenderer() {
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

    // Mipmaps need two OpenGL calls SDL's renderer does not make; they are
    // reached through SDL only when it draws with OpenGL (other renderers
    // draw such pictures with plain linear filtering).
    using TexParameteriFn = void(APIENTRY*)(GLenum, GLenum, GLint);
    using GenerateMipmapFn = void(APIENTRY*)(GLenum);
    TexParameteriFn glTexParameteri_ = nullptr;
    GenerateMipmapFn glGenerateMipmap_ = nullptr;

    void loadMipmapCalls() {
        glTexParameteri_ = nullptr;
        glGenerateMipmap_ = nullptr;
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) != 0 || std::string(info.name) != "opengl") return;
        glTexParameteri_ = reinterpret_cast<TexParameteriFn>(SDL_GL_GetProcAddress("glTexParameteri"));
        glGenerateMipmap_ = reinterpret_cast<GenerateMipmapFn>(SDL_GL_GetProcAddress("glGenerateMipmap"));
        if (!glGenerateMipmap_)
            glGenerateMipmap_ = reinterpret_cast<GenerateMipmapFn>(SDL_GL_GetProcAddress("glGenerateMipmapEXT"));
        if (!glTexParameteri_ || !glGenerateMipmap_) glTexParameteri_ = nullptr, glGenerateMipmap_ = nullptr;
    }

    // Binds the texture through SDL (which keeps its own record of the GL
    // state right) and runs `work` on it; false when the texture is not a
    // plain 2D one covering its whole store, where mipmaps cannot be had.
    template <class F>
    bool onGlTexture(SDL_Texture* t, F&& work) {
        if (!glGenerateMipmap_) return false;
        SDL_RenderFlush(renderer_);
        float tw = 0, th = 0;
        if (SDL_GL_BindTexture(t, &tw, &th) != 0) return false;
        const bool plain = tw == 1.0f && th == 1.0f;
        if (plain) work();
        SDL_GL_UnbindTexture(t);
        return plain;
    }

    bool buildMipmaps(SDL_Texture* t) {
        return onGlTexture(t, [&] {
            glGenerateMipmap_(GL_TEXTURE_2D);
            glTexParameteri_(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        });
    }

    // SDL's linear filter is plain linear for both directions; put the
    // mipmaps back into the minifying one.
    void restoreMipmapFilter(SDL_Texture* t) {
        onGlTexture(t, [&] { glTexParameteri_(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR); });
    }

    std::pair<int, int> outputSize() const {
        int w = 0, h = 0;
        if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
        return {w, h};
    }

    SDL_DisplayMode desktopMode() {
        SDL_DisplayMode m{};
        if (SDL_GetDesktopDisplayMode(0, &m) != 0) {
            m.w = 1024;
            m.h = 768;
        }
        return m;
    }

    float pixelRatio() const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        auto [rw, rh] = outputSize();
        (void)rh;
        return ww > 0 ? static_cast<float>(rw) / ww : 1.0f;
    }

    // Virtual to real pixels; kept until the mode, the window size or the
    // virtual resolution changes.
    void updateScale() {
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

    void resetClip() { clipValid_ = false; }

    // The draw's viewport, within the changed box while only that is drawn.
    // An empty clip draws nothing (SDL would take it for no clip at all).
    void applyClip(const DrawState& s) {
        bool whole = s.viewW <= 0 || s.viewH <= 0;
        SDL_Rect r{};
        if (!whole) {
            const int x0 = static_cast<int>(std::floor(s.viewX * kx_)), y0 = static_cast<int>(std::floor(s.viewY * ky_));
            const int x1 = static_cast<int>(std::ceil((s.viewX + s.viewW) * kx_));
            const int y1 = static_cast<int>(std::ceil((s.viewY + s.viewH) * ky_));
            r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        if (damageOn_) {
            if (whole) r = damage_;
            else if (!SDL_IntersectRect(&r, &damage_, &r)) r = SDL_Rect{};
            whole = false;
        }
        clipEmpty_ = !whole && (r.w <= 0 || r.h <= 0);
        if (clipEmpty_) return;
        if (clipValid_ && whole == clipWhole_ && (whole || SDL_RectEquals(&r, &clip_))) return;
        SDL_RenderSetClipRect(renderer_, whole ? nullptr : &r);
        clipValid_ = true;
        clipWhole_ = whole;
        clip_ = r;
    }

    void clear(const DrawState& s) {
        SDL_SetRenderDrawColor(renderer_, Uint8(s.clearR), Uint8(s.clearG), Uint8(s.clearB), 255);
        if (damageOn_) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &clip_);
            return;
        }
        if (s.viewW <= 0 || s.viewH <= 0) {
            SDL_RenderClear(renderer_);
            return;
        }
        // SDL_RenderClear ignores the clip rectangle, so a viewport clears only
        // itself with a fill; but a viewport covering the whole output (the
        // bands' one does, every frame) clears for free where a fill costs a
        // full-screen pass in a software rasteriser.
        auto [rw, rh] = outputSize();
        if (clip_.x <= 0 && clip_.y <= 0 && clip_.x + clip_.w >= rw && clip_.y + clip_.h >= rh) {
            SDL_RenderClear(renderer_);
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &clip_);
    }

    // Maps points relative to a pivot (before scale) to real pixels: scale,
    // turn about the pivot, move to the point plus the origin, then to real pixels.
    struct Xform {
        float px, py, sx, sy, c, s, kx, ky;
        SDL_FPoint operator()(float lx, float ly) const {
            lx *= sx;
            ly *= sy;
            return SDL_FPoint{(px + lx * c - ly * s) * kx, (py + lx * s + ly * c) * ky};
        }
    };
    Xform xform(const DrawState& st, float x, float y) const {
        Xform t{x + st.originX, y + st.originY, st.scaleX, st.scaleY, 1, 0, kx_, ky_};
        if (st.rotation != 0) {
            const float a = st.rotation * static_cast<float>(M_PI / 180.0);
            t.c = std::cos(a);
            t.s = std::sin(a);
        }
        return t;
    }

    // Whether the back buffer still holds what was presented: a few nearly
    // black frames, each read back after its present. Drivers that swap
    // between buffers show an older frame there, or nothing defined.
    bool backBufferSurvivesPresent() {
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipValid_ = false;
        bool kept = true;
        for (Uint8 v = 1; v <= 3 && kept; ++v) {
            SDL_SetRenderDrawColor(renderer_, v, v, v, 255);
            SDL_RenderClear(renderer_);
            SDL_RenderPresent(renderer_);
            Uint8 px[4] = {};
            const SDL_Rect one{0, 0, 1, 1};
            kept = SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, px, 4) == 0 && px[0] == v &&
                   px[1] == v && px[2] == v;
        }
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        return kept;
    }

    // Rectangles, in real pixels, that hold every draw of this frame and of
    // the shown one that the other lacks: outside them both frames are the
    // same draws in the same order. The draws mark cells of a coarse grid, whose rows of marked
    // cells become the rectangles. False when it cannot be told, or when so
    // much changed that drawing everything costs no more.
    bool changedArea(std::vector<SDL_Rect>& out) {
        out.clear();
        // Plain names, not a structured binding: the marking lambda below
        // captures them, which older compilers refuse for bindings.
        const std::pair<int, int> size = outputSize();
        const int rw = size.first, rh = size.second;
        if (rw <= 0 || rh <= 0) return false;
        const int gw = (rw + kCell - 1) / kCell, gh = (rh + kCell - 1) / kCell;
        cells_.assign(size_t(gw) * gh, 0);
        const auto mark = [&](const DrawCall& c) {
            Box box;
            if (!reach(c, box)) return false;
            if (!(box.x0 <= box.x1 && box.y0 <= box.y1)) return true;  // lands nowhere
            // Filtering and lines may reach a pixel past the shape.
            const int x0 = std::clamp(int(std::floor(box.x0) - 2) / kCell, 0, gw - 1);
            const int x1 = std::clamp(int(std::ceil(box.x1) + 2) / kCell, 0, gw - 1);
            const int y0 = std::clamp(int(std::floor(box.y0) - 2) / kCell, 0, gh - 1);
            const int y1 = std::clamp(int(std::ceil(box.y1) + 2) / kCell, 0, gh - 1);
            if (box.x1 + 2 < 0 || box.y1 + 2 < 0 || box.x0 - 2 >= float(rw) || box.y0 - 2 >= float(rh)) return true;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) cells_[size_t(y) * gw + x] = 1;
            return true;
        };
        // The two lists are walked side by side; where they part, the nearest
        // point where they meet again is looked for a few draws ahead in
        // either. Draws that found no match mark their cells: a pixel none of
        // them touches sees the same matched draws in the same order.
        const size_t n = frame_.size(), m = shown_.size();
        size_t i = 0, j = 0;
        while (i < n && j < m) {
            if (sameCall(frame_[i], shown_[j])) {
                ++i;
                ++j;
                continue;
            }
            size_t skipNew = 0, skipShown = 0;
            for (size_t d = 1; d <= kLookAhead && !skipNew && !skipShown; ++d) {
                if (j + d < m && sameCall(frame_[i], shown_[j + d])) skipShown = d;
                else if (i + d < n && sameCall(frame_[i + d], shown_[j])) skipNew = d;
            }
            if (!skipNew && !skipShown) skipNew = skipShown = 1;
            for (; skipNew > 0; --skipNew, ++i)
                if (!mark(frame_[i])) return false;
            for (; skipShown > 0; --skipShown, ++j)
                if (!mark(shown_[j])) return false;
        }
        for (; i < n; ++i)
            if (!mark(frame_[i])) return false;
        for (; j < m; ++j)
            if (!mark(shown_[j])) return false;
        // Runs of marked cells per row; a run just like one in the row above
        // extends that rectangle down.
        long area = 0;
        std::vector<SDL_Rect> above, here;
        for (int y = 0; y < gh; ++y) {
            here.clear();
            for (int x = 0; x < gw;) {
                if (!cells_[size_t(y) * gw + x]) {
                    ++x;
                    continue;
                }
                int e = x;
                while (e < gw && cells_[size_t(y) * gw + e]) ++e;
                here.push_back(SDL_Rect{x, y, e - x, 1});
                x = e;
            }
            for (SDL_Rect& r : here) {
                auto same = std::find_if(above.begin(), above.end(), [&](const SDL_Rect& a) { return a.x == r.x && a.w == r.w; });
                if (same != above.end()) {
                    r.y = same->y;
                    r.h = same->h + 1;
                    above.erase(same);
                }
            }
            for (const SDL_Rect& a : above) out.push_back(a);
            above = here;
        }
        for (const SDL_Rect& a : above) out.push_back(a);
        for (SDL_Rect& r : out) {
            r = SDL_Rect{r.x * kCell, r.y * kCell, std::min(r.w * kCell, rw - r.x * kCell), std::min(r.h * kCell, rh - r.y * kCell)};
            area += long(r.w) * r.h;
        }
        return out.size() <= size_t(kMaxRects) && double(area) < 0.5 * double(rw) * rh;
    }

    // Whether a draw may land within the rectangle being drawn.
    bool reachesDamage(const DrawCall& c) {
        Box box;
        if (!reach(c, box)) return true;
        return box.x0 <= box.x1 && box.y0 <= box.y1 && box.x1 + 2 >= float(damage_.x) &&
               box.x0 - 2 < float(damage_.x + damage_.w) && box.y1 + 2 >= float(damage_.y) &&
               box.y0 - 2 < float(damage_.y + damage_.h);
    }

    struct Box {
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        bool add(SDL_FPoint p) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
            return true;
        }
        bool addRect(const Xform& t, float lx0, float ly0, float lx1, float ly1) {
            return add(t(lx0, ly0)) && add(t(lx1, ly0)) && add(t(lx1, ly1)) && add(t(lx0, ly1));
        }
    };

    // Grows the box by where a draw may land; false when that cannot be told.
    bool reach(const DrawCall& c, Box& box) {
        const Xform t = xform(c.state, c.x, c.y);
        switch (c.kind) {
            case DrawCall::Clear: return false;
            case DrawCall::Image:
            case DrawCall::ImageRect:
                return box.addRect(t, -c.handleX, -c.handleY, c.srcW - c.handleX, c.srcH - c.handleY);
            case DrawCall::Stretched:
            case DrawCall::Rect: return box.addRect(t, 0, 0, c.w, c.h);
            case DrawCall::Line:
                return box.add({(c.x + c.state.originX) * kx_, (c.y + c.state.originY) * ky_}) &&
                       box.add({(c.x2 + c.state.originX) * kx_, (c.y2 + c.state.originY) * ky_});
            case DrawCall::Text: {
                auto* font = dynamic_cast<const FtFont*>(c.font.get());
                if (!font) return true;  // draws nothing
                float pen = 0;
                for (char32_t ch : utf8ToU32(c.text)) {
                    const FtFont::Glyph& g = font->glyph(ch);
                    if (g.w > 0 && g.h > 0 &&
                        !box.addRect(t, pen + g.left, float(g.top), pen + g.left + g.w, float(g.top + g.h)))
                        return false;
                    pen += static_cast<float>(g.advance);
                }
                return true;
            }
        }
        return false;
    }

    SDL_Color vertexColor(const DrawState& s, bool mask) const {
        const float a = mask ? 1.0f : s.alpha;
        return SDL_Color{Uint8(s.r), Uint8(s.g), Uint8(s.b), Uint8(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f))};
    }

    // The cell's texture; `where` is the cell's rectangle in it (the whole
    // texture, or its place in a shared page).
    SDL_Texture* imageTexture(const DrawCall& c, bool mask, bool& opaque, SDL_Rect* where = nullptr, bool* shared = nullptr,
                              bool* mipmapped = nullptr) {
        Image& img = *c.image;
        std::shared_ptr<void>& slot = mask ? img.maskData : img.backendData;
        auto* set = static_cast<TextureSet*>(slot.get());
        if (!set || !set->current()) {
            auto fresh = std::make_shared<TextureSet>();
            fresh->renderer = renderer_;
            fresh->generation = g_generation;
            fresh->textures.assign(img.cells.size(), nullptr);
            fresh->opaque.assign(img.cells.size(), false);
            fresh->place.assign(img.cells.size(), SDL_Rect{});
            fresh->shared.assign(img.cells.size(), false);
            fresh->mipmapped.assign(img.cells.size(), false);
            set = fresh.get();
            slot = std::move(fresh);
        }
        if (c.frame < 0 || size_t(c.frame) >= set->textures.size()) return nullptr;
        const size_t f = size_t(c.frame);
        SDL_Texture*& t = set->textures[f];
        if (!t) {
            const Pixmap& src = img.cells[f];
            if (!mask) {
                const bool filtered = img.flags & IMG_FILTERED;
                const bool mipmaps = filtered && (img.flags & IMG_MIPMAPPED) && glGenerateMipmap_;
                SDL_Rect r{};
                if (SDL_Texture* page = placeSmall(src, filtered, mipmaps, r)) {
                    t = page;
                    set->place[f] = r;
                    set->shared[f] = true;
                } else {
                    t = makeTexture(renderer_, src, filtered);
                    set->place[f] = SDL_Rect{0, 0, src.w, src.h};
                    // Mipmaps go with linear filtering, as the flags are used.
                    if (t && mipmaps) set->mipmapped[f] = buildMipmaps(t);
                }
                set->opaque[f] = t && allOpaque(src);
            } else {
                Pixmap bin = src;
                for (size_t i = 3; i < bin.rgba.size(); i += 4) bin.rgba[i] = bin.rgba[i] >= 128 ? 255 : 0;
                t = makeTexture(renderer_, bin, img.flags & IMG_FILTERED);
                set->place[f] = SDL_Rect{0, 0, src.w, src.h};
            }
        }
        opaque = set->opaque[f];
        if (where) *where = set->place[f];
        if (shared) *shared = set->shared[f];
        if (mipmapped) *mipmapped = set->mipmapped[f];
        return t;
    }

    // Small pictures (particles, digits, shards) share a few large textures:
    // a software rasteriser pays dearly for every change of texture between
    // draws, and a frame of effects changes it with nearly every sprite. Each
    // cell gets a border repeating its edge pixels, so that filtering at its
    // edge samples what clamping its own texture would. The pages are never
    // freed; once they are full, pictures get textures of their own again.
    // Mipmapped pictures have pages of their own, whose mipmaps are rebuilt
    // before the next draw from a page that took a picture: there each cell
    // starts on a multiple of 4 texels inside a border 4 wide, so the first
    // two smaller levels still average only the cell's own texels, and the
    // page stops at those levels.
    //
    // A filtered page has an unfiltered twin holding the same pixels: draws
    // landing one texel to one pixel sample it instead, which gives the same
    // pixels as filtering there does at a fraction of the cost in a software
    // rasteriser (the board's cells and chips are such draws, every frame).
    struct Page {
        SDL_Texture* tex = nullptr;
        SDL_Texture* exact = nullptr;  // the unfiltered twin (tex itself when unfiltered)
        bool filtered = false;
        bool mipmapped = false;
        bool stale = false;  // mipmaps older than the page's pictures
        int x = 0, y = 0, rowH = 0;
    };
    static constexpr int kPageSize = 1024, kSmall = 64, kMaxPages = 8, kMipBorder = 4, kPageLevels = 2;

    SDL_Texture* placeSmall(const Pixmap& src, bool filtered, bool mipmapped, SDL_Rect& where) {
        if (src.empty() || src.w > kSmall || src.h > kSmall) return nullptr;
        const int border = mipmapped ? kMipBorder : 1;
        const auto span = [&](int n) { return mipmapped ? (n + 2 * border + 3) / 4 * 4 : n + 2 * border; };
        const int w = span(src.w), h = span(src.h);
        Page* page = nullptr;
        for (Page& p : pages_) {
            if (p.filtered != filtered || p.mipmapped != mipmapped) continue;
            if (p.x + w > kPageSize) {  // next shelf
                p.x = 0;
                p.y += p.rowH;
                p.rowH = 0;
            }
            if (p.y + h <= kPageSize) {
                page = &p;
                break;
            }
        }
        if (!page) {
            if (pages_.size() >= kMaxPages) return nullptr;
            Page p;
            p.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
            if (!p.tex) return nullptr;
            SDL_SetTextureScaleMode(p.tex, filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            p.exact = p.tex;
            if (filtered) {
                p.exact = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
                if (!p.exact) {
                    SDL_DestroyTexture(p.tex);
                    return nullptr;
                }
                SDL_SetTextureScaleMode(p.exact, SDL_ScaleModeNearest);
            }
            p.filtered = filtered;
            p.mipmapped = mipmapped;
            pages_.push_back(p);
            page = &pages_.back();
        }
        std::vector<uint8_t> padded(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            const int sy = std::clamp(y - border, 0, src.h - 1);
            for (int x = 0; x < w; ++x) {
                const int sx = std::clamp(x - border, 0, src.w - 1);
                std::copy_n(&src.rgba[(size_t(sy) * src.w + sx) * 4], 4, &padded[(size_t(y) * w + x) * 4]);
            }
        }
        const SDL_Rect box{page->x, page->y, w, h};
        if (SDL_UpdateTexture(page->tex, &box, padded.data(), w * 4) != 0) return nullptr;
        if (page->exact != page->tex && SDL_UpdateTexture(page->exact, &box, padded.data(), w * 4) != 0) return nullptr;
        page->x += w;
        page->rowH = std::max(page->rowH, h);
        page->stale = mipmapped;
        where = SDL_Rect{box.x + border, box.y + border, src.w, src.h};
        return page->tex;
    }

    // A mipmapped page that took pictures since its mipmaps were built gets
    // them rebuilt before it is drawn from.
    void freshenPage(SDL_Texture* tex) {
        for (Page& p : pages_) {
            if (p.tex != tex || !p.stale) continue;
            p.stale = false;
            onGlTexture(tex, [&] {
                glTexParameteri_(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kPageLevels);
                glGenerateMipmap_(GL_TEXTURE_2D);
                glTexParameteri_(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            });
        }
    }

    SDL_Texture* exactTwin(SDL_Texture* page) const {
        for (const Page& p : pages_)
            if (p.tex == page) return p.exact;
        return page;
    }

    // The filter belongs to the texture, not to each draw, so draws already
    // queued with the old one go out first.
    void setFilter(SDL_Texture* tex, SDL_ScaleMode mode, bool mipmapped) {
        SDL_ScaleMode now;
        if (SDL_GetTextureScaleMode(tex, &now) == 0 && now == mode) return;
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(tex, mode);
        if (mipmapped && mode == SDL_ScaleModeLinear) restoreMipmapFilter(tex);
    }

    // One image draw made ready for the renderer: a textured quad, or a plain
    // copy when it lands one texel to one pixel.
    struct Quad {
        SDL_Texture* tex = nullptr;
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_Vertex v[4];
        bool copy = false;
        bool filtered = false;
        bool mipmapped = false;
        bool shared = false;  // drawn from a page of small pictures
        SDL_Rect src{}, dst{};
    };

    // The call's source rectangle as a quad of size w x h whose top-left lies
    // at (lx0, ly0) relative to the point, transformed about the point. False
    // when nothing is to be drawn.
    bool makeQuad(const DrawCall& c, float w, float h, float lx0, float ly0, Quad& q) {
        if (!c.image) return false;
        const bool mask = c.state.blend == Blend::Mask;
        bool opaque = false, shared = false;
        SDL_Rect where{};
        q.tex = imageTexture(c, mask, opaque, &where, &shared, &q.mipmapped);
        if (!q.tex) return false;
        q.shared = shared;
        const SDL_Color col = vertexColor(c.state, mask);
        // At no alpha the alpha and additive blends leave every pixel as it
        // was (a lightning bolt's dark segments are such draws): nothing to
        // rasterise. The shading blend ignores alpha and still lands.
        if (col.a == 0 && (c.state.blend == Blend::Alpha || c.state.blend == Blend::Light)) return false;
        // An opaque picture alpha-blended at full alpha lands exactly as it is,
        // so the blend (a read of every covered pixel) can be skipped.
        const bool solid = opaque && c.state.blend == Blend::Alpha && col.a == 255;
        q.mode = solid ? SDL_BLENDMODE_NONE : sdlBlend(c.state.blend);
        const Image& img = *c.image;
        // Texture coordinates of the source within the cell's place.
        const float tw = shared ? float(kPageSize) : static_cast<float>(img.cellW);
        const float th = shared ? float(kPageSize) : static_cast<float>(img.cellH);
        const float sx = c.srcX + float(where.x), sy = c.srcY + float(where.y);
        const float u0 = sx / tw, v0 = sy / th, u1 = (sx + c.srcW) / tw, v1 = (sy + c.srcH) / th;
        const Xform t = xform(c.state, c.x, c.y);
        q.v[0] = {t(lx0, ly0), col, {u0, v0}};
        q.v[1] = {t(lx0 + w, ly0), col, {u1, v0}};
        q.v[2] = {t(lx0 + w, ly0 + h), col, {u1, v1}};
        q.v[3] = {t(lx0, ly0 + h), col, {u0, v1}};
        // Unturned, one texel to one pixel on whole pixels, linear filtering
        // samples texel centres and gives the texels themselves; nearest gives
        // the same pixels at a fraction of the cost in a software rasteriser,
        // and a plain copy is the cheapest way there.
        // A shared page's draws stay geometry, so that they join their
        // neighbours; one to one, they sample the page's unfiltered twin.
        const bool exact = onePixelPerTexel(c, t, q.v[0].position, q.v[2].position);
        q.copy = !shared && exact;
        if (shared && exact) q.tex = exactTwin(q.tex);
        if (q.copy) {
            q.src = SDL_Rect{int(c.srcX), int(c.srcY), int(c.srcW), int(c.srcH)};
            q.dst = SDL_Rect{int(q.v[0].position.x), int(q.v[0].position.y), int(c.srcW), int(c.srcH)};
        }
        q.filtered = !shared && (img.flags & IMG_FILTERED);
        return true;
    }

    void copyQuad(const Quad& q) {
        if (q.filtered) setFilter(q.tex, SDL_ScaleModeNearest, q.mipmapped);
        SDL_SetTextureBlendMode(q.tex, q.mode);
        const SDL_Color col = q.v[0].color;
        SDL_SetTextureColorMod(q.tex, col.r, col.g, col.b);  // geometry ignores these; a copy uses them
        SDL_SetTextureAlphaMod(q.tex, col.a);
        SDL_RenderCopy(renderer_, q.tex, &q.src, &q.dst);
    }

    // Quads of one texture and blend mode go out as one piece of geometry.
    void drawQuads(const Quad* q, size_t n) {
        if (n == 0) return;
        if (q[0].filtered) setFilter(q[0].tex, SDL_ScaleModeLinear, q[0].mipmapped);
        if (q[0].shared) freshenPage(q[0].tex);
        SDL_SetTextureBlendMode(q[0].tex, q[0].mode);
        vertices_.clear();
        indices_.clear();
        for (size_t k = 0; k < n; ++k) {
            const int base = static_cast<int>(vertices_.size());
            vertices_.insert(vertices_.end(), q[k].v, q[k].v + 4);
            for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
        }
        SDL_RenderGeometry(renderer_, q[0].tex, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    }

    void drawImage(const DrawCall& c, float w, float h, float lx0, float ly0) {
        Quad q;
        if (!makeQuad(c, w, h, lx0, ly0, q)) return;
        if (q.copy)
            copyQuad(q);
        else
            drawQuads(&q, 1);
    }

    static bool plainImage(const DrawCall& c) {
        return (c.kind == DrawCall::Image || c.kind == DrawCall::ImageRect) && c.image;
    }
    static bool sameView(const DrawState& a, const DrawState& b) {
        return a.viewX == b.viewX && a.viewY == b.viewY && a.viewW == b.viewW && a.viewH == b.viewH;
    }

    // A run of image draws under one clip, sent with as few pieces of geometry
    // as keep the picture the same: neighbours of one texture and blend mode
    // are joined, and within a run of additive draws, which add up the same in
    // any order, those of one texture are gathered. A software rasteriser pays
    // for every piece and every change of texture far more than for pixels.
    void renderImages(size_t from, size_t to) {
        applyClip(frame_[from].state);
        if (clipEmpty_) return;
        quads_.clear();
        for (size_t k = from; k < to; ++k) {
            const DrawCall& c = frame_[k];
            if (damageOn_ && !reachesDamage(c)) continue;
            Quad q;
            if (makeQuad(c, c.srcW, c.srcH, -c.handleX, -c.handleY, q)) quads_.push_back(q);
        }
        const size_t n = quads_.size();
        size_t a = 0;
        while (a < n) {
            if (quads_[a].copy) {
                copyQuad(quads_[a++]);
                continue;
            }
            size_t b = a + 1;
            if (quads_[a].mode == SDL_BLENDMODE_ADD) {
                while (b < n && !quads_[b].copy && quads_[b].mode == SDL_BLENDMODE_ADD) ++b;
                std::stable_sort(quads_.begin() + static_cast<std::ptrdiff_t>(a),
                                 quads_.begin() + static_cast<std::ptrdiff_t>(b),
                                 [](const Quad& x, const Quad& y) { return x.tex < y.tex; });
            } else {
                while (b < n && !quads_[b].copy && quads_[b].mode == quads_[a].mode && quads_[b].tex == quads_[a].tex) ++b;
            }
            for (size_t g = a; g < b;) {
                size_t e = g + 1;
                while (e < b && quads_[e].tex == quads_[g].tex) ++e;
                drawQuads(&quads_[g], e - g);
                g = e;
            }
            a = b;
        }
    }

    static bool whole(float f) { return f == std::floor(f); }

    // Also keeps the corner within what a pixel rectangle holds.
    static bool onePixelPerTexel(const DrawCall& c, const Xform& t, SDL_FPoint p0, SDL_FPoint p2) {
        constexpr float kFar = 1 << 24;
        return t.s == 0 && t.c == 1 && whole(c.srcX) && whole(c.srcY) && whole(c.srcW) && whole(c.srcH) &&
               std::fabs(p0.x) < kFar && std::fabs(p0.y) < kFar && whole(p0.x) && whole(p0.y) &&
               p2.x - p0.x == c.srcW && p2.y - p0.y == c.srcH;
    }

    // Untextured shapes under the mask blend are drawn fully or not at all.
    bool shapeBlend(const DrawState& s, SDL_Color& col) {
        col = vertexColor(s, false);
        if (s.blend == Blend::Mask) {
            if (s.alpha < 0.5f) return false;
            col.a = 255;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        } else if (s.blend == Blend::Alpha && col.a == 255) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // same pixels, no blend pass
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(s.blend));
        }
        SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
        return true;
    }

    void drawRect(const DrawCall& c) {
        SDL_Color col;
        if (!shapeBlend(c.state, col)) return;
        const Xform t = xform(c.state, c.x, c.y);
        SDL_FPoint p[5] = {t(0, 0), t(c.w, 0), t(c.w, c.h), t(0, c.h), {}};
        if (c.filled) {
            SDL_Vertex v[4];
            for (int i = 0; i < 4; ++i) v[i] = {p[i], col, {0, 0}};
            static const int idx[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
        } else {
            p[4] = p[0];
            SDL_RenderDrawLinesF(renderer_, p, 5);
        }
    }

    void drawLine(const DrawCall& c) {
        SDL_Color col;
        if (!shapeBlend(c.state, col)) return;
        const float x1 = (c.x + c.state.originX) * kx_, y1 = (c.y + c.state.originY) * ky_;
        const float x2 = (c.x2 + c.state.originX) * kx_, y2 = (c.y2 + c.state.originY) * ky_;
        SDL_RenderDrawLineF(renderer_, x1, y1, x2, y2);
        SDL_RenderDrawPointF(renderer_, x2, y2);  // the last pixel belongs to the line
    }

    void drawText(const DrawCall& c) {
        auto* font = dynamic_cast<const FtFont*>(c.font.get());
        if (!font) return;
        const std::u32string text = utf8ToU32(c.text);
        std::vector<const FtFont::Glyph*> glyphs;
        glyphs.reserve(text.size());
        for (char32_t ch : text) glyphs.push_back(&font->glyph(ch));  // may grow the atlas

        auto set = std::static_pointer_cast<TextureSet>(font->backendData);
        if (!set || !set->current() || set->version != font->atlasVersion() || set->textures.empty()) {
            if (set) set->release();
            set = std::make_shared<TextureSet>();
            set->renderer = renderer_;
            set->generation = g_generation;
            set->textures.push_back(makeTexture(renderer_, font->atlas(), true));
            set->version = font->atlasVersion();
            font->backendData = set;
        }
        SDL_Texture* tex = set->textures.front();
        if (!tex) return;
        const bool mask = c.state.blend == Blend::Mask;
        SDL_SetTextureBlendMode(tex, sdlBlend(c.state.blend));
        const SDL_Color col = vertexColor(c.state, mask);
        const float aw = static_cast<float>(font->atlas().w), ah = static_cast<float>(font->atlas().h);

        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        v.reserve(glyphs.size() * 4);
        idx.reserve(glyphs.size() * 6);
        const Xform t = xform(c.state, c.x, c.y);
        float pen = 0;
        for (const FtFont::Glyph* g : glyphs) {
            if (g->w > 0 && g->h > 0) {
                const float lx = pen + g->left, ly = static_cast<float>(g->top);
                const float u0 = g->x / aw, v0 = g->y / ah, u1 = (g->x + g->w) / aw, v1 = (g->y + g->h) / ah;
                const int base = static_cast<int>(v.size());
                v.push_back({t(lx, ly), col, {u0, v0}});
                v.push_back({t(lx + g->w, ly), col, {u1, v0}});
                v.push_back({t(lx + g->w, ly + g->h), col, {u1, v1}});
                v.push_back({t(lx, ly + g->h), col, {u0, v1}});
                for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
            }
            pen += static_cast<float>(g->advance);
        }
        if (!v.empty())
            SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
    }

    // Every frame sleeps to the next 60 Hz deadline unless it is already due,
    // in a window and in full screen alike. The vertical sync cannot be
    // trusted to hold the frames: a frame left out is not presented, so
    // nothing waits, and under some drivers (Xvfb, software GL) a present
    // returns at once even with the sync on. When the present did wait for the
    // vertical blank it returns at the deadline or after, and no sleep follows.
    // Deadlines are kept on a sub-millisecond clock and slept to exactly: a
    // whole-millisecond tick rounds each wait differently and makes the frames
    // uneven by up to a millisecond. The wait is always a sleep, never a spin.
    void pace() {
        if (!g_pacing || atOnce_) return;
        using Clock = std::chrono::steady_clock;
        constexpr auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1000000000 / 60));
        const Clock::time_point now = Clock::now();
        // At the start, or more than half a frame late, the schedule starts
        // afresh: rushing frames out to catch up would only make them uneven.
        if (!paced_ || now > nextFrame_ + frame / 2) nextFrame_ = now;
        paced_ = true;
        if (now < nextFrame_) std::this_thread::sleep_until(nextFrame_);
        nextFrame_ += frame;
    }

    void handle(const SDL_Event& e) {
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
    void setPointer(int wx, int wy) {
        updateScale();
        const float pr = pixelRatio();
        input.mouseX = wx * pr / kx_;
        input.mouseY = wy * pr / ky_;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool keepsBackBuffer_ = false;  // a present leaves the back buffer as it was
    bool atOnce_ = false;           // this present does not wait for its turn
    bool damageOn_ = false;         // drawing only within damage_
    SDL_Rect damage_{};             // real pixels
    std::vector<SDL_Rect> damageRects_;
    std::vector<uint8_t> cells_;    // scratch of changedArea
    static constexpr int kCell = 32, kMaxRects = 48;
    static constexpr size_t kLookAhead = 16;
    bool clipEmpty_ = false;
    SDL_AudioDeviceID audio_ = 0;
    std::string title_;
    bool open_ = false;
    float vw_ = 0, vh_ = 0;
    float kx_ = 1, ky_ = 1;
    bool paced_ = false;
    std::chrono::steady_clock::time_point nextFrame_{};
    bool clipValid_ = false, clipWhole_ = true;
    SDL_Rect clip_{};
    std::vector<DrawCall> frame_;  // this frame's draws so far
    size_t rendered_ = 0;          // how many of them are in the back buffer
    std::vector<DrawCall> shown_;  // the draws of the frame the window shows
    std::vector<Page> pages_;      // shared textures of small pictures
    std::vector<Quad> quads_;      // scratch of renderImages
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool stale_ = true;            // the window may not show that frame
};

}  // namespace

int sdlFramesRendered() { return g_framesRendered; }

int sdlFramesDrawnInPart() { return g_framesPartial; }

bool sdlKeepsBackBuffer() { return g_backBufferKept; }

void setSdlFramePacing(bool on) { g_pacing = on; }

bool useSdlBackend() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        warn(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    auto b = std::make_unique<SdlBackend>();
    SdlBackend* raw = b.get();
    setBackend(std::move(b));
    raw->openAudio();
    return true;
}

}  // namespace platform
