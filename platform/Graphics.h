// The 2D drawing layer: images, image fonts, the sticky drawing state, drawing
// operations, the graphics mode and the virtual resolution.
//
// Everything here forwards to the current backend (see Backend.h). The state is
// global and sticky, as the game expects: a drawer sets what it needs and leaves it.
// Coordinates are virtual-screen pixels; the virtual resolution scales them onto
// the real window.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Makes vector storage without clearing it. Picture bytes are always written in
// full before they are read (decoded, cut, read back or generated), and
// clearing them first would cost a pass over every picture as it loads.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
using PixelBytes = std::vector<uint8_t, UninitializedAllocator<uint8_t>>;

// RGBA pixels, 8 bits a channel, row by row from the top-left, memory order R G B A.
struct Pixmap {
    int w = 0;
    int h = 0;
    PixelBytes rgba;  // w * h * 4 bytes

    bool empty() const { return w <= 0 || h <= 0; }
    uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA, 0 outside
};

enum ImageFlags : int {
    IMG_MASKED = 1,     // exactly black pixels become transparent (images without alpha only)
    IMG_FILTERED = 2,   // linear filtering when scaled or rotated
    IMG_MIPMAPPED = 4,  // mipmaps for minification
    IMG_DEFAULT = IMG_MASKED | IMG_FILTERED,
};

// One image, or an animation strip cut into equal cells at load (row by row,
// left to right then top to bottom). Width and height are those of one cell.
class Image {
public:
    int width() const { return cellW; }
    int height() const { return cellH; }
    int frames() const { return static_cast<int>(cells.size()); }
    void setHandle(float x, float y) { handleX = x; handleY = y; }
    void midHandle() { handleX = static_cast<float>(cellW / 2); handleY = static_cast<float>(cellH / 2); }

    int cellW = 0;
    int cellH = 0;
    int flags = IMG_DEFAULT;
    bool hadAlpha = false;  // the file carried an alpha channel
    float handleX = 0;
    float handleY = 0;
    std::vector<Pixmap> cells;          // decoded pixels per frame (masking applied)
    std::shared_ptr<void> backendData;  // the backend's textures, made on first draw
    std::shared_ptr<void> maskData;     // the backend's binary-alpha copy for mask blending
};
using ImagePtr = std::shared_ptr<Image>;

// Null-safe helpers: a null image measures 0 and draws nothing.
inline int imageWidth(const ImagePtr& img) { return img ? img->width() : 0; }
inline int imageHeight(const ImagePtr& img) { return img ? img->height() : 0; }
inline void setHandle(const ImagePtr& img, float x, float y) { if (img) img->setHandle(x, y); }
inline void midHandle(const ImagePtr& img) { if (img) img->midHandle(); }

// Decode a PNG or JPEG (recognised by content) into an image. A missing,
// truncated or corrupt file gives null; the layer reports nothing (callers do).
// Works before any window exists.
ImagePtr loadImage(const std::string& path, int flags = IMG_DEFAULT);
ImagePtr loadAnimImage(const std::string& path, int cellW, int cellH, int firstCell, int count,
                       int flags = IMG_DEFAULT);
// An image made from pixels already in memory (snapshots, generated pictures).
ImagePtr imageFromPixmap(Pixmap pixels, int flags = IMG_DEFAULT);

// An image font: a TrueType (or OpenType) file rendered by FreeType at a pixel
// height, anti-aliased. Width of a text is the sum of whole-pixel advances.
class Font {
public:
    virtual ~Font() = default;
    virtual int height() const = 0;                        // one height whatever the text
    virtual int width(const std::string& utf8) const = 0;  // unscaled
    int pixelSize = 0;
    std::string path;
};
using FontPtr = std::shared_ptr<Font>;

// Null on failure. The empty path gives the layer's built-in default font.
FontPtr loadFont(const std::string& path, int pixelSize);
void setFont(const FontPtr& font);  // null selects the default font
FontPtr currentFont();
int textWidth(const std::string& utf8);
int textHeight(const std::string& utf8 = "");

enum class Blend : int { Mask = 1, Solid = 2, Alpha = 3, Light = 4, Shade = 5 };

struct DrawState {
    int r = 255, g = 255, b = 255;  // multiplied into images and text
    float alpha = 1;
    Blend blend = Blend::Alpha;
    float rotation = 0;  // degrees, about the image handle
    float scaleX = 1, scaleY = 1;
    float originX = 0, originY = 0;  // added to every drawing position
    int viewX = 0, viewY = 0, viewW = 0, viewH = 0;  // viewport in virtual pixels; 0 size = whole area
    int clearR = 0, clearG = 0, clearB = 0;
};

// The sticky state. Colour is clamped to 0..255 and alpha to 0..1 when set;
// an unknown blend number draws solid.
void setColor(int r, int g, int b);
void setAlpha(float a);
float getAlpha();
void setBlend(Blend mode);
void setBlend(int mode);
void setRotation(float degrees);
void setScale(float sx, float sy);
void setOrigin(float x, float y);
void setViewport(int x, int y, int w, int h);
void setClearColor(int r, int g, int b);
const DrawState& drawState();

// Operations, all under the drawing state.
void cls();  // clears the viewport in the clear colour
void drawImage(const ImagePtr& img, float x, float y, int frame = 0);
// A sub-rectangle of a frame drawn at its own size with its top-left on the point
// (or with the given handle on the point, scaled and rotated about it). The source
// is clipped to the frame; nothing is drawn for an empty source.
void drawImageRect(const ImagePtr& img, float x, float y, float srcX, float srcY, float srcW, float srcH,
                   int frame = 0);
void drawImageRect(const ImagePtr& img, float x, float y, float srcX, float srcY, float srcW, float srcH,
                   int frame, float handleX, float handleY);
// A sub-rectangle stretched into a w x h destination with its top-left on the point.
void drawImageStretched(const ImagePtr& img, float x, float y, float w, float h, float srcX, float srcY,
                        float srcW, float srcH, int frame = 0);
void drawRect(float x, float y, float w, float h, bool filled = true);  // size scaled by the scale
void drawLine(float x1, float y1, float x2, float y2);                  // includes its last pixel
void drawText(const std::string& utf8, float x, float y);               // top-left, scaled from it
// A rectangle of the back buffer (virtual pixels) as a new image; null on failure.
ImagePtr grabImage(int x, int y, int w, int h);

// Graphics mode. depth 0 = window, 32 = full screen. Returns false when the mode
// cannot be opened, so the caller can try the next one. Reopening keeps every
// loaded image and font valid.
bool openGraphics(int w, int h, int depth, int hz = 60);
void closeGraphics();
bool graphicsOpen();
int graphicsWidth();   // real pixels of the open mode
int graphicsHeight();
int desktopWidth();
int desktopHeight();
void setWindowTitle(const std::string& title);
const std::string& windowTitle();

// The virtual area mapped onto the whole real screen.
void setVirtualResolution(float w, float h);
float virtualWidth();
float virtualHeight();

// Ends a frame: shows the back buffer, polls events, and paces to 60 frames a
// second (vertical sync in full screen, a sleeping millisecond pacer in a window).
void present();
// Shows the frame like present() but without waiting for its turn at 60 Hz:
// for progress frames of work that takes its own time (the loading screen),
// where waiting would only make the work last longer.
void presentAtOnce();

}  // namespace platform
