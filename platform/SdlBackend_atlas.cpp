#include "platform/SdlBackendImpl.h"

#include <algorithm>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/ImageDecode.h"

namespace platform::sdl {

// Textures belong to one renderer; a holder outliving it (an image kept past a
// backend change in tests) must not touch it, so holders check the generation.
SDL_Renderer* g_renderer = nullptr;
uint64_t g_generation = 0;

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

SDL_Rect inkedBounds(const Pixmap& pm) {
    int x0 = pm.w, y0 = pm.h, x1 = -1, y1 = -1;
    for (int y = 0; y < pm.h; ++y)
        for (int x = 0; x < pm.w; ++x)
            if (pm.rgba[(size_t(y) * pm.w + x) * 4 + 3] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? SDL_Rect{} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void SdlBackend::loadMipmapCalls() {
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
bool SdlBackend::onGlTexture(SDL_Texture* t, F&& work) {
    if (!glGenerateMipmap_) return false;
    SDL_RenderFlush(renderer_);
    float tw = 0, th = 0;
    if (SDL_GL_BindTexture(t, &tw, &th) != 0) return false;
    const bool plain = tw == 1.0f && th == 1.0f;
    if (plain) work();
    SDL_GL_UnbindTexture(t);
    return plain;
}

bool SdlBackend::buildMipmaps(SDL_Texture* t) {
    return onGlTexture(t, [&] {
        glGenerateMipmap_(GL_TEXTURE_2D);
        glTexParameteri_(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    });
}

// SDL's linear filter is plain linear for both directions; put the
// mipmaps back into the minifying one.
void SdlBackend::restoreMipmapFilter(SDL_Texture* t) {
    onGlTexture(t, [&] { glTexParameteri_(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR); });
}

// The cell's texture; `where` is the cell's rectangle in it (the whole
// texture, or its place in a shared page).
SDL_Texture* SdlBackend::imageTexture(const DrawCall& c, bool mask, bool& opaque, SDL_Rect* where, bool* shared,
                          bool* mipmapped, SDL_Rect* inked) {
    Image& img = *c.image;
    std::shared_ptr<void>& slot = mask ? img.maskData : img.backendData;
    auto* set = static_cast<TextureSet*>(slot.get());
    if (!set || !set->current()) {
        auto fresh = std::make_shared<TextureSet>();
        fresh->renderer = renderer_;
        fresh->generation = g_generation;
        fresh->textures.assign(img.cells.size(), nullptr);
        fresh->opaque.assign(img.cells.size(), false);
        fresh->inked.assign(img.cells.size(), SDL_Rect{});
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
        // Pixels given up at load or after an earlier upload (to a renderer
        // gone since, or for the other of the two copies) are decoded again.
        if (!img.cells[f].empty() && img.cells[f].rgba.empty() && !restorePixels(img)) return nullptr;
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
            set->inked[f] = inkedBounds(src);
        } else {
            Pixmap bin = src;
            for (size_t i = 3; i < bin.rgba.size(); i += 4) bin.rgba[i] = bin.rgba[i] >= 128 ? 255 : 0;
            t = makeTexture(renderer_, bin, img.flags & IMG_FILTERED);
            set->place[f] = SDL_Rect{0, 0, src.w, src.h};
            set->inked[f] = inkedBounds(bin);
        }
        if (t) releasePixels(img, f);
    }
    opaque = set->opaque[f];
    if (where) *where = set->place[f];
    if (shared) *shared = set->shared[f];
    if (mipmapped) *mipmapped = set->mipmapped[f];
    if (inked) *inked = set->inked[f];
    return t;
}

// Once a frame is on the renderer's side its decoded copy is only kept when
// nothing could decode it again: a picture from a file costs its memory once
// (and its file's bytes).
void SdlBackend::releasePixels(Image& img, size_t frame) {
    if (!pixelsRestorable(img)) return;
    PixelBytes().swap(img.cells[frame].rgba);
    pixelsReleased_ = true;
}

// The allocator keeps freed blocks for its own reuse; the pictures let go
// during a frame (a screen's first ones) go back to the system at its end.
void SdlBackend::returnFreedMemory() {
    pixelsReleased_ = false;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

SDL_Texture* SdlBackend::placeSmall(const Pixmap& src, bool filtered, bool mipmapped, SDL_Rect& where) {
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
void SdlBackend::freshenPage(SDL_Texture* tex) {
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

SDL_Texture* SdlBackend::exactTwin(SDL_Texture* page) const {
    for (const Page& p : pages_)
        if (p.tex == page) return p.exact;
    return page;
}

// The filter belongs to the texture, not to each draw, so draws already
// queued with the old one go out first.
void SdlBackend::setFilter(SDL_Texture* tex, SDL_ScaleMode mode, bool mipmapped) {
    SDL_ScaleMode now;
    if (SDL_GetTextureScaleMode(tex, &now) == 0 && now == mode) return;
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(tex, mode);
    if (mipmapped && mode == SDL_ScaleModeLinear) restoreMipmapFilter(tex);
}

}  // namespace platform::sdl
