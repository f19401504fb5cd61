#include "platform/SdlBackendImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/FontAtlas.h"
#include "platform/Files.h"

namespace platform::sdl {

int g_framesRendered = 0;

SDL_BlendMode sdlBlend(Blend b) {
    switch (b) {
        case Blend::Alpha: return SDL_BLENDMODE_BLEND;
        case Blend::Light: return SDL_BLENDMODE_ADD;
        case Blend::Shade: return SDL_BLENDMODE_MOD;
        case Blend::Mask: return SDL_BLENDMODE_BLEND;  // with the binary-alpha copy
        case Blend::Solid: default: return SDL_BLENDMODE_NONE;
    }
}

// --- drawing ---
// Draws are kept until the frame is shown (or read), so that a frame like
// the last one shown can be left out.
void SdlBackend::draw(const DrawCall& c) {
    if (!renderer_ || !open_) return;
    if (c.image && (c.kind == DrawCall::Image || c.kind == DrawCall::ImageRect || c.kind == DrawCall::Stretched)) {
        bool opaque = false;
        imageTexture(c, c.state.blend == Blend::Mask, opaque);  // made when drawn, as ever
    }
    frame_.push_back(c);
}

void SdlBackend::render(const DrawCall& c) {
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

ImagePtr SdlBackend::grab(int x, int y, int w, int h) {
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
void SdlBackend::present() {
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
    if (pixelsReleased_) returnFreedMemory();
    pace();
    pollEvents();
}

// Renders the frame's draws not rendered yet, in the order they came.
void SdlBackend::flush() {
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

// The draw's viewport, within the changed box while only that is drawn.
// An empty clip draws nothing (SDL would take it for no clip at all).
void SdlBackend::applyClip(const DrawState& s) {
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

void SdlBackend::clear(const DrawState& s) {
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

SdlBackend::Xform SdlBackend::xform(const DrawState& st, float x, float y) const {
    Xform t{x + st.originX, y + st.originY, st.scaleX, st.scaleY, 1, 0, kx_, ky_};
    if (st.rotation != 0) {
        const float a = st.rotation * static_cast<float>(M_PI / 180.0);
        t.c = std::cos(a);
        t.s = std::sin(a);
    }
    return t;
}

SDL_Color SdlBackend::vertexColor(const DrawState& s, bool mask) const {
    const float a = mask ? 1.0f : s.alpha;
    return SDL_Color{Uint8(s.r), Uint8(s.g), Uint8(s.b), Uint8(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f))};
}

// The call's source rectangle as a quad of size w x h whose top-left lies
// at (lx0, ly0) relative to the point, transformed about the point. False
// when nothing is to be drawn.
bool SdlBackend::makeQuad(const DrawCall& c, float w, float h, float lx0, float ly0, Quad& q) {
    if (!c.image) return false;
    const bool mask = c.state.blend == Blend::Mask;
    bool opaque = false, shared = false;
    SDL_Rect where{}, inked{};
    q.tex = imageTexture(c, mask, opaque, &where, &shared, &q.mipmapped, &inked);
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
        // Under these two blends a fully transparent texel leaves its pixel
        // exactly as it was, so a copy leaves out the picture's clear margins
        // (some of the menu's pictures are mostly margin).
        if (q.mode == SDL_BLENDMODE_BLEND || q.mode == SDL_BLENDMODE_ADD) {
            SDL_Rect cut;
            if (!SDL_IntersectRect(&q.src, &inked, &cut)) return false;
            q.dst = SDL_Rect{q.dst.x + cut.x - q.src.x, q.dst.y + cut.y - q.src.y, cut.w, cut.h};
            q.src = cut;
        }
    }
    q.filtered = !shared && (img.flags & IMG_FILTERED);
    return true;
}

void SdlBackend::copyQuad(const Quad& q) {
    if (q.filtered) setFilter(q.tex, SDL_ScaleModeNearest, q.mipmapped);
    SDL_SetTextureBlendMode(q.tex, q.mode);
    const SDL_Color col = q.v[0].color;
    SDL_SetTextureColorMod(q.tex, col.r, col.g, col.b);  // geometry ignores these; a copy uses them
    SDL_SetTextureAlphaMod(q.tex, col.a);
    SDL_RenderCopy(renderer_, q.tex, &q.src, &q.dst);
}

// Quads of one texture and blend mode go out as one piece of geometry.
void SdlBackend::drawQuads(const Quad* q, size_t n) {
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

void SdlBackend::drawImage(const DrawCall& c, float w, float h, float lx0, float ly0) {
    Quad q;
    if (!makeQuad(c, w, h, lx0, ly0, q)) return;
    if (q.copy)
        copyQuad(q);
    else
        drawQuads(&q, 1);
}

bool SdlBackend::plainImage(const DrawCall& c) {
    return (c.kind == DrawCall::Image || c.kind == DrawCall::ImageRect) && c.image;
}

bool SdlBackend::sameView(const DrawState& a, const DrawState& b) {
    return a.viewX == b.viewX && a.viewY == b.viewY && a.viewW == b.viewW && a.viewH == b.viewH;
}

// A run of image draws under one clip, sent with as few pieces of geometry
// as keep the picture the same: neighbours of one texture and blend mode
// are joined, and within a run of additive draws, which add up the same in
// any order, those of one texture are gathered. A software rasteriser pays
// for every piece and every change of texture far more than for pixels.
void SdlBackend::renderImages(size_t from, size_t to) {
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

bool SdlBackend::whole(float f) { return f == std::floor(f); }

// Also keeps the corner within what a pixel rectangle holds.
bool SdlBackend::onePixelPerTexel(const DrawCall& c, const Xform& t, SDL_FPoint p0, SDL_FPoint p2) {
    constexpr float kFar = 1 << 24;
    return t.s == 0 && t.c == 1 && whole(c.srcX) && whole(c.srcY) && whole(c.srcW) && whole(c.srcH) &&
           std::fabs(p0.x) < kFar && std::fabs(p0.y) < kFar && whole(p0.x) && whole(p0.y) &&
           p2.x - p0.x == c.srcW && p2.y - p0.y == c.srcH;
}

// Untextured shapes under the mask blend are drawn fully or not at all.
bool SdlBackend::shapeBlend(const DrawState& s, SDL_Color& col) {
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

void SdlBackend::drawRect(const DrawCall& c) {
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

void SdlBackend::drawLine(const DrawCall& c) {
    SDL_Color col;
    if (!shapeBlend(c.state, col)) return;
    const float x1 = (c.x + c.state.originX) * kx_, y1 = (c.y + c.state.originY) * ky_;
    const float x2 = (c.x2 + c.state.originX) * kx_, y2 = (c.y2 + c.state.originY) * ky_;
    SDL_RenderDrawLineF(renderer_, x1, y1, x2, y2);
    SDL_RenderDrawPointF(renderer_, x2, y2);  // the last pixel belongs to the line
}

void SdlBackend::drawText(const DrawCall& c) {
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
        set->textures.push_back(makeTexture(renderer_, font->atlasPixels(), true));
        set->version = font->atlasVersion();
        font->backendData = set;
    }
    SDL_Texture* tex = set->textures.front();
    if (!tex) return;
    const bool mask = c.state.blend == Blend::Mask;
    SDL_SetTextureBlendMode(tex, sdlBlend(c.state.blend));
    const SDL_Color col = vertexColor(c.state, mask);
    const float aw = static_cast<float>(font->atlasWidth()), ah = static_cast<float>(font->atlasHeight());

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

}  // namespace platform::sdl
