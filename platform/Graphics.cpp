// The drawing layer's sticky state and its operations. Each operation checks
// its arguments, builds one DrawCall under the current state and hands it to
// the backend, so both backends see exactly the same calls.
#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/Backend.h"

namespace platform {

namespace {

// Holds the drawing state that every later call is made under, plus the current font, the window
// title and the virtual resolution. Setters clamp or correct their input and change only this
// state. Each drawing function checks its arguments, copies the whole state into one DrawCall
// through newCall and passes it to backend().draw, so a setter affects only calls made after it.
// Title and virtual resolution are kept here so openGraphics can apply them again to a newly
// opened backend.
DrawState g_state;
FontPtr g_font;          // null = the default font
FontPtr g_defaultFont;   // loaded on first use
// Set on the first attempt, so a default font that fails to load is not tried again on every call;
// g_defaultFont then stays null, textWidth and textHeight return 0 and drawText draws nothing.
bool g_defaultTried = false;
std::string g_title;
float g_virtualW = 0, g_virtualH = 0;

int clampByte(int v) { return std::clamp(v, 0, 255); }

float clampUnit(float v) {
    // NaN compares false both ways, so std::clamp would pass it through; it is mapped to 0 first.
    if (std::isnan(v)) return 0;
    return std::clamp(v, 0.0f, 1.0f);
}

const FontPtr& defaultFont() {
    if (!g_defaultTried) {
        g_defaultTried = true;
        // An empty path makes loadFont read its built-in default font file, at 16 pixels.
        g_defaultFont = loadFont("", 16);
    }
    return g_defaultFont;
}

// The font text is measured and drawn with.
const FontPtr& activeFont() { return g_font ? g_font : defaultFont(); }

// A call of that kind at a point, under the current drawing state.
DrawCall newCall(DrawCall::Kind kind, float x = 0, float y = 0) {
    DrawCall c;
    c.kind = kind;
    c.x = x;
    c.y = y;
    // The state is copied by value, so changing colour or blend after this call does not alter a
    // call already built.
    c.state = g_state;
    return c;
}

DrawCall imageCall(DrawCall::Kind kind, const ImagePtr& img, int frame, float x, float y) {
    DrawCall c = newCall(kind, x, y);
    c.image = img;
    c.frame = frame;
    return c;
}

bool validFrame(const ImagePtr& img, int frame) {
    // An empty cell has nothing to draw, so that frame is skipped like an out-of-range one, with
    // no error.
    return img && frame >= 0 && frame < img->frames() && !img->cells[static_cast<size_t>(frame)].empty();
}

// Clips a source rectangle to the frame. The handle is relative to the
// rectangle's top-left, so it moves with a clipped left or top edge and the
// visible pixels stay where they would have been drawn. False when nothing is left.
bool clipSource(const Image& img, float& sx, float& sy, float& sw, float& sh, float& hx, float& hy) {
    // Written as !(x > 0) so NaN sizes are rejected as well as zero or negative ones.
    if (!(sw > 0) || !(sh > 0)) return false;
    float x0 = std::max(sx, 0.0f), y0 = std::max(sy, 0.0f);
    float x1 = std::min(sx + sw, static_cast<float>(img.cellW));
    float y1 = std::min(sy + sh, static_cast<float>(img.cellH));
    if (!(x1 > x0) || !(y1 > y0)) return false;
    // Example: a 32x32 cell, sx = -4, sw = 16, hx = 0 gives x0 = 0, x1 = 12, hx = -4, sx = 0, sw =
    // 12, so the kept 12 columns land 4 pixels right of x, where they were meant to be.
    hx -= x0 - sx;
    hy -= y0 - sy;
    sx = x0;
    sy = y0;
    sw = x1 - x0;
    sh = y1 - y0;
    return true;
}

}  // namespace

void setColor(int r, int g, int b) {
    g_state.r = clampByte(r);
    g_state.g = clampByte(g);
    g_state.b = clampByte(b);
}
void setAlpha(float a) { g_state.alpha = clampUnit(a); }
float getAlpha() { return g_state.alpha; }
void setBlend(Blend mode) { setBlend(static_cast<int>(mode)); }
void setBlend(int mode) {
    // Any integer from Mask to Shade is taken as a Blend value; anything outside that range
    // becomes Solid.
    if (mode < static_cast<int>(Blend::Mask) || mode > static_cast<int>(Blend::Shade)) mode = static_cast<int>(Blend::Solid);
    g_state.blend = static_cast<Blend>(mode);
}
void setRotation(float degrees) { g_state.rotation = degrees; }
void setScale(float sx, float sy) {
    g_state.scaleX = sx;
    g_state.scaleY = sy;
}
void setOrigin(float x, float y) {
    g_state.originX = x;
    g_state.originY = y;
}
void setViewport(int x, int y, int w, int h) {
    g_state.viewX = x;
    g_state.viewY = y;
    // A negative viewport size is stored as 0.
    g_state.viewW = std::max(w, 0);
    g_state.viewH = std::max(h, 0);
}
void setClearColor(int r, int g, int b) {
    g_state.clearR = clampByte(r);
    g_state.clearG = clampByte(g);
    g_state.clearB = clampByte(b);
}
const DrawState& drawState() { return g_state; }

FontPtr currentFont() { return g_font; }
void setFont(const FontPtr& font) { g_font = font; }

int textWidth(const std::string& utf8) {
    const FontPtr& f = activeFont();
    return f ? f->width(utf8) : 0;
}
int textHeight(const std::string& utf8) {
    (void)utf8;  // one height whatever the text
    const FontPtr& f = activeFont();
    return f ? f->height() : 0;
}

// The clear colour travels in the call's copied state.
void cls() { backend().draw(newCall(DrawCall::Clear)); }

void drawImage(const ImagePtr& img, float x, float y, int frame) {
    if (!validFrame(img, frame)) return;
    DrawCall c = imageCall(DrawCall::Image, img, frame, x, y);
    c.srcW = static_cast<float>(img->cellW);
    c.srcH = static_cast<float>(img->cellH);
    c.handleX = img->handleX;
    c.handleY = img->handleY;
    backend().draw(c);
}

void drawImageRect(const ImagePtr& img, float x, float y, float srcX, float srcY, float srcW, float srcH, int frame) {
    // A handle of 0, 0 anchors the source rectangle at its top-left corner.
    drawImageRect(img, x, y, srcX, srcY, srcW, srcH, frame, 0, 0);
}

void drawImageRect(const ImagePtr& img, float x, float y, float srcX, float srcY, float srcW, float srcH, int frame,
                   float handleX, float handleY) {
    if (!validFrame(img, frame)) return;
    if (!clipSource(*img, srcX, srcY, srcW, srcH, handleX, handleY)) return;
    DrawCall c = imageCall(DrawCall::ImageRect, img, frame, x, y);
    c.srcX = srcX;
    c.srcY = srcY;
    c.srcW = srcW;
    c.srcH = srcH;
    c.handleX = handleX;
    c.handleY = handleY;
    backend().draw(c);
}

void drawImageStretched(const ImagePtr& img, float x, float y, float w, float h, float srcX, float srcY, float srcW,
                        float srcH, int frame) {
    if (!validFrame(img, frame)) return;
    if (!(srcW > 0) || !(srcH > 0) || !(w > 0) || !(h > 0)) return;
    // Clip the source and shrink the destination by the same proportion.
    float fx = w / srcW, fy = h / srcH;
    // The handle shift clipSource computes is discarded, because a stretched call carries no
    // handle.
    float hx = 0, hy = 0;
    float sx = srcX, sy = srcY, sw = srcW, sh = srcH;
    if (!clipSource(*img, sx, sy, sw, sh, hx, hy)) return;
    DrawCall c = imageCall(DrawCall::Stretched, img, frame, x + (sx - srcX) * fx, y + (sy - srcY) * fy);
    c.w = sw * fx;
    c.h = sh * fy;
    c.srcX = sx;
    c.srcY = sy;
    c.srcW = sw;
    c.srcH = sh;
    backend().draw(c);
}

void drawRect(float x, float y, float w, float h, bool filled) {
    DrawCall c = newCall(DrawCall::Rect, x, y);
    c.w = w;
    c.h = h;
    c.filled = filled;
    backend().draw(c);
}

void drawLine(float x1, float y1, float x2, float y2) {
    DrawCall c = newCall(DrawCall::Line, x1, y1);
    c.x2 = x2;
    c.y2 = y2;
    backend().draw(c);
}

void drawText(const std::string& utf8, float x, float y) {
    const FontPtr& f = activeFont();
    // An empty string builds no call at all.
    if (!f || utf8.empty()) return;
    DrawCall c = newCall(DrawCall::Text, x, y);
    c.text = utf8;
    c.font = f;
    backend().draw(c);
}

ImagePtr grabImage(int x, int y, int w, int h) {
    // A grab with zero or negative width or height returns null without asking the backend.
    if (w <= 0 || h <= 0) return nullptr;
    return backend().grab(x, y, w, h);
}

bool openGraphics(int w, int h, int depth, int hz) {
    if (w <= 0 || h <= 0) return false;
    bool ok = backend().openGraphics(w, h, depth, hz);
    if (ok) {
        // Title and virtual resolution set before the window existed take effect here, once it has
        // opened.
        if (!g_title.empty()) backend().setWindowTitle(g_title);
        if (g_virtualW > 0 && g_virtualH > 0) backend().setVirtualResolution(g_virtualW, g_virtualH);
    }
    return ok;
}
void closeGraphics() { backend().closeGraphics(); }
bool graphicsOpen() { return backend().graphicsOpen(); }
int graphicsWidth() { return backend().graphicsWidth(); }
int graphicsHeight() { return backend().graphicsHeight(); }
int desktopWidth() { return backend().desktopWidth(); }
int desktopHeight() { return backend().desktopHeight(); }

void setWindowTitle(const std::string& title) {
    g_title = title;
    backend().setWindowTitle(title);
}
const std::string& windowTitle() { return g_title; }

void setVirtualResolution(float w, float h) {
    // Zero, negative or NaN sizes are ignored, leaving the earlier virtual resolution in place.
    if (!(w > 0) || !(h > 0)) return;
    g_virtualW = w;
    g_virtualH = h;
    backend().setVirtualResolution(w, h);
}
// Until a virtual resolution is set, the real graphics size stands in for it.
float virtualWidth() { return g_virtualW > 0 ? g_virtualW : static_cast<float>(graphicsWidth()); }
float virtualHeight() { return g_virtualH > 0 ? g_virtualH : static_cast<float>(graphicsHeight()); }

namespace {

// A loop that never runs the system step still gets its keys, a frame late.
Backend& frameEnd() {
    Backend& b = backend();
    b.input.handOverKeys();
    return b;
}

}  // namespace

void present() { frameEnd().present(); }
void presentAtOnce() { frameEnd().presentAtOnce(); }

}  // namespace platform
