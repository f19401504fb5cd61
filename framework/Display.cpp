/*
 * Fits a fixed virtual resolution into the real window, optionally with coloured bands around it.
 * SetAspectResolution works out the scale, the virtual size and the centred origin of the area.
 * AspectCls refits after a window size change and clears the bands and the area each frame. The
 * mouse, origin and viewport helpers convert between area and screen coordinates through the
 * shared aspect state. openScreenModes picks a full-screen or windowed mode, then fits a 1024 x
 * 768 area into it.
 */
#include "framework/Display.h"

#include <algorithm>
#include <cmath>

#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

int _START_DESCTOP_WIDTH = 0;
int _START_DESCTOP_HEIGHT = 0;

const char* const GRAPHICS_MODE_FAILED =
    "We're very sorry but the game could not initialize required graphics mode. Please update your drivers.";

namespace {

AspectState aspect;
bool initialised = false;
int fittedW = 0, fittedH = 0;  // the real size the letterbox was last fitted to

int wholePart(float v) { return static_cast<int>(v); }  // truncation toward zero

void paintBands(float vw, float vh) {
    const platform::DrawState& st = platform::drawState();
    int cr = st.clearR, cg = st.clearG, cb = st.clearB;
    // The viewport covers the whole virtual screen plus a pixel each way, so rounding leaves no
    // unpainted edge.
    platform::setViewport(0, 0, static_cast<int>(std::ceil(vw)) + 1, static_cast<int>(std::ceil(vh)) + 1);
    platform::setClearColor(aspect.red, aspect.green, aspect.blue);
    platform::cls();
    // The earlier clear colour comes back, so the area's own clear is unchanged.
    platform::setClearColor(cr, cg, cb);
}

void areaViewport() {
    platform::setViewport(wholePart(aspect.originX), wholePart(aspect.originY), wholePart(aspect.width),
                          wholePart(aspect.height));
}

}  // namespace

void aspectInit() {
    if (initialised) return;
    initialised = true;
    aspect = AspectState{};
}

const AspectState& aspectState() { return aspect; }

int SetAspectResolution(float width, float height, int mode) {
    // Passing 1 keeps the stored mode; AspectCls refits this way.
    if (mode != 1) aspect.mode = mode;
    // Mode 0 maps the virtual size directly, with no bands and no offset.
    if (aspect.mode == 0) {
        aspect.originX = aspect.originY = 0;
        aspect.width = width;
        aspect.height = height;
        platform::setVirtualResolution(width, height);
        platform::setViewport(0, 0, static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
        platform::setOrigin(0, 0);
        return 0;
    }
    fittedW = platform::graphicsWidth();
    fittedH = platform::graphicsHeight();
    float gw = static_cast<float>(fittedW);
    float gh = static_cast<float>(fittedH);
    // Without an open mode there is no real size to fit; map one to one instead
    // of dividing by zero.
    if (gw <= 0 || gh <= 0) {
        gw = width;
        gh = height;
    }
    aspect.width = width;
    aspect.height = height;
    // A 1280 x 800 window for 1024 x 768 gives scale min(1.25, 1.0417) = 1.0417, virtual 1228.8 x
    // 768 and origin (102.4, 0).
    float scale = std::min(gw / width, gh / height);
    // Whole scaling rounds down to an integer of at least 1: 1.0417 becomes 1, giving virtual 1280
    // x 800 and origin (128, 16).
    if (aspect.mode & ASPECT_WHOLE_SCALE) scale = std::max(std::floor(scale), 1.0f);
    float vw = gw / scale;
    float vh = gh / scale;
    aspect.originX = (vw - width) * 0.5f;
    aspect.originY = (vh - height) * 0.5f;
    if (aspect.mode & ASPECT_WHOLE_SCALE) {
        aspect.originX = std::floor(aspect.originX);
        aspect.originY = std::floor(aspect.originY);
    }
    platform::setVirtualResolution(vw, vh);
    platform::setOrigin(0, 0);
    if (aspect.mode & ASPECT_BANDS) {
        paintBands(vw, vh);
        areaViewport();
    } else {
        platform::setViewport(0, 0, static_cast<int>(std::ceil(platform::virtualWidth())),
                              static_cast<int>(std::ceil(platform::virtualHeight())));
    }
    // From here on, drawing coordinates start at the area's top-left corner.
    platform::setOrigin(aspect.originX, aspect.originY);
    return 0;
}

int AspectCls() {
    // A window resized by the player or the window manager is fitted again,
    // so the picture keeps its shape between new bands instead of stretching.
    if (aspect.mode != 0 && platform::graphicsOpen() &&
        (platform::graphicsWidth() != fittedW || platform::graphicsHeight() != fittedH))
        SetAspectResolution(aspect.width, aspect.height, 1);
    if (aspect.mode & ASPECT_BANDS) {
        const platform::DrawState& st = platform::drawState();
        // The colour is compared before paintBands, which leaves the clear colour as it found it.
        bool sameColour = st.clearR == aspect.red && st.clearG == aspect.green && st.clearB == aspect.blue;
        paintBands(platform::virtualWidth(), platform::virtualHeight());
        areaViewport();
        // Bands and area in one colour: the whole-screen clear already cleared
        // the area, and a second full-area fill every frame is not free when
        // the drawing is done in software.
        if (sameColour) return 0;
    }
    platform::cls();
    return 0;
}

// Mouse positions are taken relative to the area's corner; MoveAspectMouse adds the origin back.
float AspectMouseX() { return platform::mouseX() - aspect.originX; }
float AspectMouseY() { return platform::mouseY() - aspect.originY; }

void MoveAspectMouse(float x, float y) { platform::moveMouse(x + aspect.originX, y + aspect.originY); }

float AspectResolutionWidth() { return aspect.width; }
float AspectResolutionHeight() { return aspect.height; }

void SetAspectColor(int r, int g, int b) {
    aspect.red = r;
    aspect.green = g;
    aspect.blue = b;
}

void SwitchAspectMode(int mode) { SetAspectResolution(aspect.width, aspect.height, mode); }

void SetAspectOrigin(float x, float y) { platform::setOrigin(x + aspect.originX, y + aspect.originY); }

void GetAspectOrigin(float& x, float& y) {
    const platform::DrawState& st = platform::drawState();
    x = st.originX - aspect.originX;
    y = st.originY - aspect.originY;
}

void SetAspectViewport(int x, int y, int w, int h) {
    // The requested viewport is shifted into the area and clipped to the area's edges on all four
    // sides.
    float right = std::min(x + w + aspect.originX, aspect.originX + aspect.width);
    float bottom = std::min(y + h + aspect.originY, aspect.originY + aspect.height);
    float left = static_cast<float>(wholePart(std::max(x + aspect.originX, aspect.originX)));
    float top = static_cast<float>(wholePart(std::max(y + aspect.originY, aspect.originY)));
    platform::setViewport(static_cast<int>(left), static_cast<int>(top), wholePart(right - left),
                          wholePart(bottom - top));
}

void GetAspectViewport(int& x, int& y, int& w, int& h) {
    const platform::DrawState& st = platform::drawState();
    // The viewport is reported back in area coordinates; width and height are returned as stored.
    x = wholePart(static_cast<float>(st.viewX) - aspect.originX);
    y = wholePart(static_cast<float>(st.viewY) - aspect.originY);
    w = st.viewW;
    h = st.viewH;
}

int _desktopWidth() { return _START_DESCTOP_WIDTH; }
int _desktopHeight() { return _START_DESCTOP_HEIGHT; }

bool openScreenModes(int fullScreen, int wideScreen) {
    bool opened = false;
    if (fullScreen) {
        // Full screen first tries the desktop size at 32 bits; if that fails, wide screens try the
        // same size again and others fall back to 800 x 600.
        opened = platform::openGraphics(platform::desktopWidth(), platform::desktopHeight(), 32);
        if (!opened) {
            if (wideScreen)
                opened = platform::openGraphics(platform::desktopWidth(), platform::desktopHeight(), 32);
            else
                opened = platform::openGraphics(800, 600, 32);
        }
    } else {
        // Desktops taller than 768 try 1024 x 768 first; the fallback size depends on the desktop
        // height recorded at start-up.
        bool tall = platform::desktopHeight() > 768;
        if (tall) opened = platform::openGraphics(1024, 768, 0);
        if (!opened) {
            int h = _desktopHeight();
            if (h <= 600) {
                opened = platform::openGraphics(640, 480, 0);
            } else if (h <= 768) {
                opened = platform::openGraphics(819, 614, 0);
            } else {
                // A desktop that was tall at start-up but refused 1024 x 768 would
                // otherwise be asked for a 0 x 0 window: step down the usual sizes.
                opened = platform::openGraphics(819, 614, 0) || platform::openGraphics(640, 480, 0);
            }
        }
    }
    // Every opened mode gets the 1024 x 768 virtual area with bands.
    if (opened) SetAspectResolution(1024, 768, ASPECT_BANDS | ASPECT_KEEP);
    return opened;
}

int openScreenASPECT(int /*width*/, int /*height*/, int fullScreen, int wideScreen) {
    if (openScreenModes(fullScreen, wideScreen)) return 0;
    platform::notice(GRAPHICS_MODE_FAILED);
    // When no mode opens, the message is shown and the program ends with status 1.
    platform::endProgram(1);
}
