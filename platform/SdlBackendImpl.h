// The SDL backend's class, shared by its files (one per topic). Private to
// the platform: the game reaches it through platform/SdlBackend.h.
//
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
#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Backend.h"

namespace platform::sdl {

// Textures belong to one renderer; a holder outliving it (an image kept past a
// backend change in tests) must not touch it, so holders check the generation.
extern SDL_Renderer* g_renderer;
extern uint64_t g_generation;

struct TextureSet {
    SDL_Renderer* renderer = nullptr;
    uint64_t generation = 0;
    std::vector<SDL_Texture*> textures;
    std::vector<bool> opaque;  // per texture: every pixel's alpha is 255
    std::vector<SDL_Rect> inked;  // per texture: the smallest rectangle of the cell holding every pixel not fully transparent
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
        inked.clear();
    }
    bool current() const { return renderer == g_renderer && generation == g_generation; }
};

SDL_Texture* makeTexture(SDL_Renderer* r, const Pixmap& pm, bool filtered);
bool allOpaque(const Pixmap& pm);
SDL_Rect inkedBounds(const Pixmap& pm);  // empty when every pixel is fully transparent
SDL_BlendMode sdlBlend(Blend b);
// Images never change once made, so the same image object draws the same pixels.
bool sameCall(const DrawCall& a, const DrawCall& b);
bool sameFrame(const std::vector<DrawCall>& a, const std::vector<DrawCall>& b);

extern int g_framesRendered;
extern int g_framesPartial;
extern bool g_backBufferKept;
extern bool g_pacing;
extern int g_framesWaited;

class SdlBackend : public Backend {
public:
    bool graphicsOpen() const override { return open_; }
    int graphicsWidth() const override { return open_ ? outputSize().first : 0; }
    int graphicsHeight() const override { return open_ ? outputSize().second : 0; }
    int desktopWidth() override { return desktopMode().w; }
    int desktopHeight() override { return desktopMode().h; }
    void showPointer(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
    int32_t millisecs() override { return static_cast<int32_t>(SDL_GetTicks64() & 0xFFFFFFFFu); }
    bool holdsPixels() const override { return true; }

    // SdlBackend.cpp: the window, its mode and its events
    ~SdlBackend() override;
    bool openGraphics(int w, int h, int depth, int hz) override;
    void closeGraphics() override;
    void setWindowTitle(const std::string& title) override;
    void setVirtualResolution(float w, float h) override;
    void pollEvents() override;
    void movePointer(float x, float y) override;
    void notice(const std::string& title, const std::string& text) override;
    bool confirm(const std::string& title, const std::string& text, bool serious) override;
    // SdlBackend_draw.cpp: drawing, batched into as few pieces as keep the picture
    void draw(const DrawCall& c) override;
    void render(const DrawCall& c);
    ImagePtr grab(int x, int y, int w, int h) override;
    void present() override;
    // SdlBackend_pacing.cpp: the frame rate
    void presentAtOnce() override;
    void delay(int ms) override;
    // SdlBackend_audio.cpp: the audio device
    void openAudio();
    void closeAudio();
    void lockAudio() override;
    void unlockAudio() override;

private:
    void resetClip() { clipValid_ = false; }
    void coverDesktop();

    // Mipmaps need two OpenGL calls SDL's renderer does not make; they are
    // reached through SDL only when it draws with OpenGL (other renderers
    // draw such pictures with plain linear filtering).
    using TexParameteriFn = void(APIENTRY*)(GLenum, GLenum, GLint);
    using GenerateMipmapFn = void(APIENTRY*)(GLenum);
    TexParameteriFn glTexParameteri_ = nullptr;
    GenerateMipmapFn glGenerateMipmap_ = nullptr;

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

    // SdlBackend.cpp: the window, its mode and its events
    bool createRenderer();
    std::pair<int, int> outputSize() const;
    SDL_DisplayMode desktopMode();
    float pixelRatio() const;
    void updateScale();
    void handle(const SDL_Event& e);
    void setPointer(int wx, int wy);
    // SdlBackend_draw.cpp: drawing, batched into as few pieces as keep the picture
    void flush();
    void applyClip(const DrawState& s);
    void clear(const DrawState& s);
    Xform xform(const DrawState& st, float x, float y) const;
    SDL_Color vertexColor(const DrawState& s, bool mask) const;
    bool makeQuad(const DrawCall& c, float w, float h, float lx0, float ly0, Quad& q);
    void copyQuad(const Quad& q);
    void drawQuads(const Quad* q, size_t n);
    void drawImage(const DrawCall& c, float w, float h, float lx0, float ly0);
    static bool plainImage(const DrawCall& c);
    static bool sameView(const DrawState& a, const DrawState& b);
    void renderImages(size_t from, size_t to);
    static bool whole(float f);
    static bool onePixelPerTexel(const DrawCall& c, const Xform& t, SDL_FPoint p0, SDL_FPoint p2);
    bool shapeBlend(const DrawState& s, SDL_Color& col);
    void drawRect(const DrawCall& c);
    void drawLine(const DrawCall& c);
    void drawText(const DrawCall& c);
    // SdlBackend_atlas.cpp: textures, pages of small pictures and mipmaps
    void loadMipmapCalls();
    template <class F>
    bool onGlTexture(SDL_Texture* t, F&& work);
    bool buildMipmaps(SDL_Texture* t);
    void restoreMipmapFilter(SDL_Texture* t);
    SDL_Texture* imageTexture(const DrawCall& c, bool mask, bool& opaque, SDL_Rect* where = nullptr, bool* shared = nullptr,
                              bool* mipmapped = nullptr, SDL_Rect* inked = nullptr);
    void releasePixels(Image& img, size_t frame);
    void returnFreedMemory();
    SDL_Texture* placeSmall(const Pixmap& src, bool filtered, bool mipmapped, SDL_Rect& where);
    void freshenPage(SDL_Texture* tex);
    SDL_Texture* exactTwin(SDL_Texture* page) const;
    void setFilter(SDL_Texture* tex, SDL_ScaleMode mode, bool mipmapped);
    // SdlBackend_cells.cpp: drawing a frame only where it changed
    bool backBufferSurvivesPresent();
    bool changedArea(std::vector<SDL_Rect>& out);
    bool reachesDamage(const DrawCall& c);
    bool reach(const DrawCall& c, Box& box);
    // SdlBackend_pacing.cpp: the frame rate
    void pace();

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
    bool pixelsReleased_ = false;  // decoded pixels were let go since the last present
};

}  // namespace platform::sdl
