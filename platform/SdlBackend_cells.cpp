#include "platform/SdlBackendImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/FontAtlas.h"
#include "platform/Files.h"

namespace platform::sdl {

int g_framesPartial = 0;
bool g_backBufferKept = false;

namespace {

bool sameState(const DrawState& a, const DrawState& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.alpha == b.alpha && a.blend == b.blend &&
           a.rotation == b.rotation && a.scaleX == b.scaleX && a.scaleY == b.scaleY && a.originX == b.originX &&
           a.originY == b.originY && a.viewX == b.viewX && a.viewY == b.viewY && a.viewW == b.viewW &&
           a.viewH == b.viewH && a.clearR == b.clearR && a.clearG == b.clearG && a.clearB == b.clearB;
}

}  // namespace

bool sameCall(const DrawCall& a, const DrawCall& b) {
    return a.kind == b.kind && a.image == b.image && a.frame == b.frame && a.x == b.x && a.y == b.y && a.w == b.w &&
           a.h == b.h && a.x2 == b.x2 && a.y2 == b.y2 && a.srcX == b.srcX && a.srcY == b.srcY && a.srcW == b.srcW &&
           a.srcH == b.srcH && a.handleX == b.handleX && a.handleY == b.handleY && a.filled == b.filled &&
           a.text == b.text && a.font == b.font && sameState(a.state, b.state);
}

bool sameFrame(const std::vector<DrawCall>& a, const std::vector<DrawCall>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameCall);
}

// Whether the back buffer still holds what was presented: a few nearly
// black frames, each read back after its present. Drivers that swap
// between buffers show an older frame there, or nothing defined.
bool SdlBackend::backBufferSurvivesPresent() {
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
bool SdlBackend::changedArea(std::vector<SDL_Rect>& out) {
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
bool SdlBackend::reachesDamage(const DrawCall& c) {
    Box box;
    if (!reach(c, box)) return true;
    return box.x0 <= box.x1 && box.y0 <= box.y1 && box.x1 + 2 >= float(damage_.x) &&
           box.x0 - 2 < float(damage_.x + damage_.w) && box.y1 + 2 >= float(damage_.y) &&
           box.y0 - 2 < float(damage_.y + damage_.h);
}

// Grows the box by where a draw may land; false when that cannot be told.
bool SdlBackend::reach(const DrawCall& c, Box& box) {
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

}  // namespace platform::sdl
