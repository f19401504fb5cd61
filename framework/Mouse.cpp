/*
 * Turns the platform's raw mouse input into one shared TMouse and draws the current cursor. Each
 * poll runs in a fixed order: the buttons are read first, then the old position is saved and the
 * new one read, and only then is the movement (vx, vy) worked out. The right button is folded into
 * the left one. Cursors sit in a list in load order. The current one is a shared pointer into that
 * list and moves through its frames by the clock. TMouse::_m points at the instance most recently
 * built.
 */
#include "framework/Mouse.h"

#include <algorithm>

#include "framework/Display.h"
#include "framework/Options.h"
#include "framework/data/Strings.h"
#include "platform/App.h"
#include "platform/Input.h"

// Cleared by the destructor only while it still points at the instance being destroyed.
TMouse* TMouse::_m = nullptr;
TMouse* mouse = nullptr;

namespace {
// Puts the drawing state back to plain values, so a cursor is never tinted, scaled or rotated by
// whatever the screen drew last.
void resetCursorState() {
    platform::setColor(255, 255, 255);
    platform::setScale(1, 1);
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setRotation(0);
}

// Presses and holds of the two main buttons; the right one counts as the left too.
void readButtons(TMouse& m) {
    m.leftPressed = platform::mouseHit(platform::MOUSE_LEFT);
    m.rightPressed = platform::mouseHit(platform::MOUSE_RIGHT);
    m.leftHolded = platform::mouseDown(platform::MOUSE_LEFT) ? 1 : 0;
    m.rightHolded = platform::mouseDown(platform::MOUSE_RIGHT) ? 1 : 0;
    // Widgets that only check the left button also answer the right one. rightPressed and
    // rightHolded keep their own values.
    if (m.rightPressed) m.leftPressed = 1;
    if (m.rightHolded) m.leftHolded = 1;
}

// The last position becomes the previous one.
void readPosition(TMouse& m) {
    m.px = m.x;
    m.py = m.y;
    // The cast truncates toward zero. A pointer at -0.5 over a left letterbox band reads as 0, not
    // -1.
    m.x = static_cast<int>(AspectMouseX());
    m.y = static_cast<int>(AspectMouseY());
}

// Adds a cursor, makes it the current one and sets its hot spot as the image handle.
void addCursor(TMouse& m, const std::string& id, const platform::ImagePtr& img, int hx, int hy, int maxFrames,
               int timeDelta) {
    auto c = std::make_shared<TCursor>();
    c->_hx = hx;
    c->_hy = hy;
    c->_id = id;
    c->_img = img;
    c->_maxFrames = maxFrames;
    c->_frame = 0;
    c->_timeDelta = timeDelta;
    m.listaKursorow.addLast(c);
    m.cur = c;
    // The handle is the hot spot, so drawing at (x, y) puts the hot spot on the pointer. With (1,
    // 1) the picture sits one pixel up and left.
    img->setHandle(static_cast<float>(hx), static_cast<float>(hy));
}

}  // namespace

TMouse* _mysz() { return TMouse::_m; }

int TCursor::draw(int x, int y) {
    resetCursorState();
    int frame = (_frame > 0 && _maxFrames > 0) ? _frame : 0;
    platform::drawImage(_img, static_cast<float>(x), static_cast<float>(y), frame);
    return 0;
}

int TCursor::update() {
    if (_timeDelta <= 0 || _maxFrames <= 0) return 0;
    double now = static_cast<double>(platform::millisecs());
    // _time is a deadline. At now 1000 with _timeDelta 80, the next step is due at 1080. With four
    // cells, _maxFrames is 3 and the frames run 0, 1, 2, 3, 0.
    if (now < _time) return 0;
    _time = static_cast<int>(now + _timeDelta);
    ++_frame;
    if (_frame > _maxFrames) _frame = 0;
    return 1;
}

TMouse::TMouse() { _m = this; }

TMouse::~TMouse() {
    if (_m == this) _m = nullptr;
}

int TMouse::update() {
    wasHit = 0;
    readButtons(*this);
    middleHit = platform::mouseHit(platform::MOUSE_MIDDLE);
    middleHold = platform::mouseDown(platform::MOUSE_MIDDLE) ? 1 : 0;
    readPosition(*this);
    // The sign follows the previous position: px 100 and x 90 give vx 10, a move to the left.
    vx = px - x;
    vy = py - y;
    if (cur) return cur->update();
    _lastLHolded = leftHolded;
    return 0;
}

int TMouse::updateSpec() {
    readButtons(*this);

    int now = platform::millisecs();
    // A hold starts being timed on its first frame, and no press is reported while the button is
    // down. For a press at 1000 released at 1060, the click comes on release. Held past 1100,
    // leftHolded turns 1 and the release brings no click. A release at exactly 1100 gives neither.
    if (leftHolded) {
        leftPressed = 0;
        if (!_leftHolded) {
            _leftHolded = 1;
            _leftHoldedTime = now;
        }
        leftHolded = (now - _leftHoldedTime > 100) ? 1 : 0;
    } else if (_leftHolded) {
        leftHolded = 0;
        _leftHolded = 0;
        if (now - _leftHoldedTime < 100) leftPressed = 1;
    }

    readPosition(*this);
    if (options && options->fullScreen) {
        // Kept on the area, and the platform's pointer brought back with it.
        const int inX = std::clamp(x, 0, 1023), inY = std::clamp(y, 0, 767);
        if (inX != x || inY != y) {
            x = inX;
            y = inY;
            // Moves the platform's pointer back too, so the next poll does not read the outside
            // position again.
            MoveAspectMouse(static_cast<float>(x), static_cast<float>(y));
        }
    }
    vx = px - x;
    vy = py - y;
    if (cur) return cur->update();
    return 0;
}

int TMouse::draw() {
    // The pointer's own particle list is empty in this game; its draw step only
    // leaves the drawing state reset, which the cursor relies on.
    resetCursorState();
    if (_v == 1 && cur) cur->draw(x, y);
    return 0;
}

int TMouse::show() {
    _v = 1;
    return 0;
}

int TMouse::hide() {
    _v = 0;
    return 0;
}

int TMouse::inRect(int rx, int ry, int w, int h) {
    // Boxes come from layout files and may reach the ends of the int range.
    const long long right = static_cast<long long>(rx) + w, bottom = static_cast<long long>(ry) + h;
    return (rx <= x && x <= right && ry <= y && y <= bottom) ? 1 : 0;
}

int TMouse::loadCursor(const std::string& id, const std::string& path, int hx, int hy, int frames, int timeDelta) {
    platform::ImagePtr single = platform::loadImage(path);
    // A cursor without a picture would draw nothing and hide the pointer: keep
    // the previous cursor instead.
    if (!single) return 0;
    platform::ImagePtr strip;
    if (frames >= 2) {
        // For a 128-pixel file cut into 4 frames, cells are 32 wide. A file narrower than the
        // frame count gives 0, and the single image is used unanimated.
        int cellW = single->width() / frames;
        if (cellW > 0) strip = platform::loadAnimImage(path, cellW, single->height(), 0, frames);
    }
    // frames - 1 is stored because _maxFrames holds the last index, not the count.
    if (strip) addCursor(*this, id, strip, hx, hy, frames - 1, timeDelta);
    else addCursor(*this, id, single, hx, hy, 0, 0);
    return 0;
}

int TMouse::loadCursor(const std::string& id, const platform::ImagePtr& img, int hx, int hy, int /*frames*/,
                       int /*timeDelta*/) {
    if (!img) return 0;
    addCursor(*this, id, img, hx, hy, 0, 0);
    return 0;
}

int TMouse::setCursor(const std::string& id) {
    std::string want = id;
    // With actCursorN 2, "paw" becomes "paw2". Without options it becomes "paw0".
    if (upperText(want) == "PAW") want = "paw" + std::to_string(options ? options->actCursorN : 0);
    std::string key = upperText(want);
    // The whole list is walked, so with duplicate ids the one loaded last wins. An unknown id
    // leaves cur unchanged.
    listaKursorow.forEach([&](const std::shared_ptr<TCursor>& c) {
        if (upperText(c->_id) == key) cur = c;
    });
    return 0;
}

int TMouse::clear() {
    platform::flushMouse();
    leftPressed = 0;
    leftHolded = 0;
    rightPressed = 0;
    rightHolded = 0;
    return 0;
}

int loadGameCursors(TMouse& m, const std::string& root) {
    static const char* const table[12][2] = {
        {"paw0", "gfx/gui/cursor0.png"},      {"paw1", "gfx/gui/cursor1.png"},
        {"paw2", "gfx/gui/cursor2.png"},      {"paw3", "gfx/gui/cursor3.png"},
        {"cur-0-0", "gfx/gui/cursor-1-0.png"}, {"cur-1-0", "gfx/gui/cursor-1-1.png"},
        {"cur-2-0", "gfx/gui/cursor-1-2.png"}, {"cur-3-0", "gfx/gui/cursor-1-3.png"},
        {"cur-0-1", "gfx/gui/cursor-0-0.png"}, {"cur-1-1", "gfx/gui/cursor-0-1.png"},
        {"cur-2-1", "gfx/gui/cursor-0-2.png"}, {"cur-3-1", "gfx/gui/cursor-0-3.png"},
    };
    // Each cursor is a single unanimated image. Each load makes that cursor current, so setCursor
    // then picks the pointer style.
    for (const auto& row : table) m.loadCursor(row[0], root + row[1], 1, 1, 1, 0);
    m.setCursor("paw");
    return 0;
}

void flushInput() {
    platform::flushMouse();
    platform::flushKeys();
    if (mouse) mouse->clear();
}
