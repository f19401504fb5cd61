// The aspect module: maps the fixed 1024 x 768 area onto whatever window or
// full-screen mode is open. The drawing layer is told the virtual size of the
// whole real screen; the area is scaled uniformly as large as it fits, centred
// through the drawing origin, clipped by the viewport, and the bands left over
// are painted in the band colour (black).
#pragma once

// Flags of the aspect mode: 0 stretches the area over the screen; any other
// value keeps the aspect ratio. The game always uses ASPECT_BANDS | ASPECT_KEEP.
enum AspectFlags : int { ASPECT_BANDS = 1, ASPECT_KEEP = 2, ASPECT_WHOLE_SCALE = 4 };

// Desktop size recorded by the entry at start-up.
extern int _START_DESCTOP_WIDTH;
extern int _START_DESCTOP_HEIGHT;

// One-time initialiser, run by the entry before anything else of the module.
void aspectInit();

// Mode 1 keeps the stored mode; any other value replaces it.
int SetAspectResolution(float width, float height, int mode);
// Bands in the band colour (with bands on), then the area in the clear colour.
int AspectCls();
// Pointer in area coordinates: negative over the left / top band.
float AspectMouseX();
float AspectMouseY();
void MoveAspectMouse(float x, float y);
float AspectResolutionWidth();
float AspectResolutionHeight();
void SetAspectColor(int r, int g, int b);
void SwitchAspectMode(int mode);
void SetAspectOrigin(float x, float y);
void GetAspectOrigin(float& x, float& y);
// A viewport in area coordinates, clipped to the area.
void SetAspectViewport(int x, int y, int w, int h);
void GetAspectViewport(int& x, int& y, int& w, int& h);

// The module's state, read by tests and the present step.
struct AspectState {
    float originX = 0, originY = 0;  // band widths: the area's top-left in virtual units
    float width = 0, height = 0;     // the area
    int mode = 0;
    int red = 0, green = 0, blue = 0;
};
const AspectState& aspectState();

// Opens the graphics mode from the settings and sets the area up (width and
// height are not used: the area is always 1024 x 768). Tries the fallback modes
// in order; when none opens, shows the failure notice and ends the program.
int openScreenASPECT(int width, int height, int fullScreen, int wideScreen);
// The candidates tried, in order, and the one that opened; false when none did.
// openScreenASPECT is this plus the failure notice.
bool openScreenModes(int fullScreen, int wideScreen);

extern const char* const GRAPHICS_MODE_FAILED;  // the failure notice

int _desktopWidth();
int _desktopHeight();
