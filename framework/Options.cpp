/*
 * Keeps the player's settings and runs the modal options window. Settings are stored as float
 * entries under "settings::" in an RCM file in the per-user documents folder. loadOptions reads
 * them, and a missing or unreadable file falls back to the values in memory, which are written
 * back. mainLoop takes over the frame loop. Each frame it updates, draws the calling screen dimmed
 * under the window and flips, and it reads clicks only once the window is fully shown. The loop
 * ends once both fade targets are 0 and the window has faded out, and the settings are saved on
 * every close. The slider geometry is shifted by optAX and optAY.
 */
#include "framework/Options.h"

#include <cmath>

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "framework/gui/Gui.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Input.h"

// prepare compares the caller with levelScreen to choose which buttons show. goCREDITS calls
// runCredits only when it is set.
TOptions* options = nullptr;
TEkran* TOptions::levelScreen = nullptr;
int (*TOptions::runCredits)() = nullptr;

namespace {

// Truncation toward zero that stays defined for any float a file can hold.
int truncToInt(float v) {
    // Only NaN fails v == v, and it becomes 0. 1e10 clamps to 2147483647, and -3.7 truncates to
    // -3.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace

std::string TOptions::settingsPath() { return myDocsFolder + "/Data/settings.dat"; }

int TOptions::saveOptions() {
    auto f = createRCMFile();
    // Every value is stored as a float, with the integer switches converted.
    f->setFloat("settings::fullScreen", static_cast<float>(fullScreen), 0);
    f->setFloat("settings::wideScreen", static_cast<float>(wideScreen), 0);
    f->setFloat("settings::customCursor", static_cast<float>(customCursor), 0);
    f->setFloat("settings::musicVolume", musicVol, 0);
    f->setFloat("settings::soundVolume", soundVol, 0);
    f->setFloat("settings::actCursorN", static_cast<float>(actCursorN), 0);
    f->save(settingsPath());
    return 0;
}

int TOptions::loadOptions() {
    const std::string path = settingsPath();
    // A missing file is written from the values in memory first, then checked for again.
    if (platform::fileType(path) == platform::PATH_NONE) {
        saveOptions();
        // A per-user folder that cannot be written keeps the values in memory.
        if (platform::fileType(path) == platform::PATH_NONE) return applyVolumes();
    }
    // A file without the settings group (empty, random bytes, unreadable,
    // or no sane file at all) is no record of the player's choices: it counts
    // as a missing one, so the game keeps its first-run values instead of
    // running muted in a window. The player, whose choices are gone, is told.
    std::string why, text;
    // why stays empty only when the file passed the check and its text was read. Only then is the
    // text parsed.
    if (saneUserFile(path, &why) && !platform::readTextFile(path, text)) why = platform::lastReadError();
    auto f = createRCMFile();
    f->_path = path;
    if (why.empty()) f->loadFromText(text);
    if (!f->_grupa.getGroup("settings")) {
        // An empty text reads "it is empty", any other text "it is damaged". A reason that is
        // already set is kept.
        if (why.empty()) why = text.empty() ? "it is empty" : "it is damaged";
        platform::notice("Your settings could not be read:\n  " + path + ": " + why +
                         ".\nThe game starts with its first-run settings; choose yours again in Options.");
        saveOptions();
        return applyVolumes();
    }
    fullScreen = truncToInt(f->getFloat("settings::fullScreen", 0, 0));
    wideScreen = truncToInt(f->getFloat("settings::wideScreen", 0, 0));
    customCursor = truncToInt(f->getFloat("settings::customCursor", 0, 0));
    soundVol = f->getFloat("settings::soundVolume", 0, 0);
    musicVol = f->getFloat("settings::musicVolume", 0, 0);
    actCursorN = truncToInt(f->getFloat("settings::actCursorN", 0, 0));
    // Written so that a value that is not a number also becomes 0.
    if (!(musicVol >= 0.05f)) musicVol = 0.0f;
    if (!(soundVol >= 0.05f)) soundVol = 0.0f;
    return applyVolumes();
}

int TOptions::applyVolumes() {
    globalSnd.setMusicVol(musicVol);
    globalSnd.setSoundVol(soundVol);
    return 0;
}

int TOptions::checkSoundStuff() {
    // Clamps to 0..1, with NaN becoming 0. Music at 0.98 plus a 0.05 step gives 1.03, which
    // becomes 1.
    if (!(musicVol >= 0.0f)) musicVol = 0.0f;
    if (!(soundVol >= 0.0f)) soundVol = 0.0f;
    if (musicVol > 1.0f) musicVol = 1.0f;
    if (soundVol > 1.0f) soundVol = 1.0f;
    globalSnd.setMusicVol(musicVol);
    globalSnd.setSoundVol(soundVol);
    return 0;
}

int TOptions::openScreen() { return openScreenASPECT(1024, 768, fullScreen, wideScreen); }

int TOptions::switchScreen() {
    fullScreen = fullScreen ? 0 : 1;
    return openScreen();
}

// With customCursor on, the game draws its own cursor and hides the system pointer; otherwise it
// is the reverse.
int TOptions::setupMouse() {
    if (customCursor) {
        if (mouse) mouse->_v = 1;
        platform::hidePointer();
    } else {
        if (mouse) mouse->_v = 0;
        platform::showPointer();
    }
    return 0;
}

// ------------------------------------------------------------------ window ----

namespace {

// The slider geometry: bar backgrounds, fills, knobs and hit boxes, all moved
// by the window's shift (optAX, optAY).
constexpr float BAR_LEFT = 430;    // left end of both hit boxes (and volume 0)
constexpr int BAR_WIDTH = 323;     // hit box width (and the pointer range of 0..1)
constexpr int BAR_HEIGHT = 30;
constexpr float MUSIC_TOP = 284;
constexpr float SOUND_TOP = 348;
constexpr float PREVIEW_X = 545;   // first pointer-style preview
constexpr float PREVIEW_STEP = 45;
constexpr float PREVIEW_Y = 445;

const char* const kOptionsDir = "gfx/gui/options/";

}  // namespace

// The pointer is clamped to the bar, then scaled to 0..1. With optAX 0, x 591 gives 161 / 323,
// about 0.5. x 300 gives 0 and x 800 gives 1.
float TOptions::volumeAt(int x) const {
    const float left = BAR_LEFT + optAX;
    float fx = static_cast<float>(x);
    if (fx < left) fx = left;
    if (fx > left + BAR_WIDTH) fx = left + BAR_WIDTH;
    return (fx - left) / static_cast<float>(BAR_WIDTH);
}

int TOptions::setup() {
    const std::string dir = bdir + kOptionsDir;
    Gui = loadGui(dir + "options.gui");
    kosc = platform::loadImage(dir + "suwak.png");
    platform::midHandle(kosc);
    podSound = platform::loadImage(dir + "soundPanel.png");
    pasek = platform::loadImage(dir + "pasek.png");
    for (int i = 0; i < 4; ++i) cursor[i] = platform::loadImage(dir + "cursor" + std::to_string(i) + ".png");
    return 0;
}

namespace {

void showWidget(TGui* gui, const char* id, int on) {
    if (!gui) return;
    TGuiObjectPtr w = gui->getItem(id);
    // A layout without this id simply has nothing to show or hide.
    if (w && !w->isNull()) w->setState(on, on);
}

}  // namespace

int TOptions::prepare(TEkran* caller) {
    ekran = caller;
    alpha = 0;
    dAlpha = 1;
    fade = 0;
    dFade = 0.5f;  // the calling screen dimmed to half behind the window
    wynik.clear();
    // Restart and main menu show only when the window is opened from the level screen; credits
    // shows only from elsewhere.
    const int fromLevel = (caller && caller == levelScreen) ? 1 : 0;
    showWidget(Gui.get(), "restart", fromLevel);
    showWidget(Gui.get(), "mainMenu", fromLevel);
    showWidget(Gui.get(), "credits", fromLevel ? 0 : 1);
    return 0;
}

int TOptions::_selectCursor(int n) {
    actCursorN = n;
    if (mouse) mouse->setCursor("paw");
    return 0;
}

int TOptions::_updateCursors() {
    if (!mouse) return 0;
    overCursor = -1;
    for (int i = 0; i < 4; ++i) {
        // The boxes run 545..580, 590..625 and so on, edges included, so at most one of them holds
        // the pointer.
        if (mouse->inRect(static_cast<int>(PREVIEW_X + PREVIEW_STEP * i), static_cast<int>(PREVIEW_Y), 35, 48))
            overCursor = i;
    }
    if (overCursor >= 0 && mouse->leftPressed) _selectCursor(overCursor);
    return 0;
}

int TOptions::_updateGUIOperations() {
    TGui* gui = Gui.get();
    // Values other than 0 and 1 leave both widgets as they were. The same holds for the cursor
    // switch.
    if (fullScreen == 1) {
        showWidget(gui, "on", 1);
        showWidget(gui, "off", 0);
    } else if (fullScreen == 0) {
        showWidget(gui, "on", 0);
        showWidget(gui, "off", 1);
    }
    // The wide-screen switch is not offered.
    for (const char* id : {"onW", "offW", "wideScreen1", "wideScreen2"}) showWidget(gui, id, 0);
    if (customCursor == 1) {
        showWidget(gui, "onC", 1);
        showWidget(gui, "offC", 0);
    } else if (customCursor == 0) {
        showWidget(gui, "onC", 0);
        showWidget(gui, "offC", 1);
    }
    return _updateSliders();
}

int TOptions::_updateSliders() {
    if (!mouse) return 0;
    const int left = static_cast<int>(BAR_LEFT + optAX);
    const int musicTop = static_cast<int>(MUSIC_TOP + optAY);
    const int soundTop = static_cast<int>(SOUND_TOP + optAY);
    const bool leftDown = platform::mouseDown(platform::MOUSE_LEFT);
    // No drag is latched yet. A press or hold over a bar sets its volume at once, and the left
    // button then latches music, sound, or neither.
    if (!holdedMusic && !holdedSound && !holdedNothing) {
        if (mouse->leftPressed || mouse->leftHolded) {
            if (mouse->inRect(left, musicTop, BAR_WIDTH, BAR_HEIGHT)) {
                musicVol = volumeAt(mouse->x);
                globalSnd.setMusicVol(musicVol);
            }
            if (mouse->inRect(left, soundTop, BAR_WIDTH, BAR_HEIGHT)) {
                soundVol = volumeAt(mouse->x);
                globalSnd.setSoundVol(soundVol);
            }
        }
        // Only a left press latches a drag; the right button moves a knob while
        // it stays over the bar.
        if (leftDown) {
            if (mouse->inRect(left, musicTop, BAR_WIDTH, BAR_HEIGHT)) holdedMusic = 1;
            else if (mouse->inRect(left, soundTop, BAR_WIDTH, BAR_HEIGHT)) holdedSound = 1;
            else holdedNothing = 1;
        }
    } else if (holdedNothing) {
        // A press that began beside the bars never moves a knob, even dragged onto one.
        if (!leftDown) holdedNothing = 0;
    } else if (!leftDown) {
        holdedMusic = 0;
        holdedSound = 0;
    } else if (holdedMusic) {
        // While latched, the pointer may leave the bar. At x 900 the volume is 1, because volumeAt
        // clamps.
        musicVol = volumeAt(mouse->x);
        globalSnd.setMusicVol(musicVol);
    } else {
        soundVol = volumeAt(mouse->x);
        globalSnd.setSoundVol(soundVol);
    }
    return 0;
}

namespace {

// Holds while that bar is being dragged and the pointer is past its left (leftSide) or right end,
// strictly inside the bar's vertical band.
int overflowBand(const TMouse* m, int held, float left, float right, float top, float bottom, bool leftSide) {
    if (!m || !held) return 0;
    const float x = static_cast<float>(m->x), y = static_cast<float>(m->y);
    const bool beside = leftSide ? x < left : x > right;
    return (beside && top < y && y < bottom) ? 1 : 0;
}

}  // namespace

int TOptions::mouseInMusicA() {
    return overflowBand(mouse, holdedMusic, BAR_LEFT + optAX, 753 + optAX, 284 + optAY, 311 + optAY, true);
}
int TOptions::mouseInMusicB() {
    return overflowBand(mouse, holdedMusic, BAR_LEFT + optAX, 753 + optAX, 284 + optAY, 311 + optAY, false);
}
int TOptions::mouseInSoundA() {
    return overflowBand(mouse, holdedSound, BAR_LEFT + optAX, 753 + optAX, 348 + optAY, 378 + optAY, true);
}
int TOptions::mouseInSoundB() {
    return overflowBand(mouse, holdedSound, BAR_LEFT + optAX, 753 + optAX, 348 + optAY, 378 + optAY, false);
}

int TOptions::_updateZarowka() {
    // The target is 1 while the pointer is over the widget named "help" in any case, and 0
    // otherwise.
    dZarAlpha = (Gui && upperText(Gui->_over) == "HELP") ? 1.0f : 0.0f;
    zarAlpha = approachValue(zarAlpha, dZarAlpha, 0.05f, delta);
    return 0;
}

int TOptions::update() {
    _updateSystem(0);
    _updateCursors();
    _updateGUIOperations();
    _updateAlpha();
    _updateFade();
    _updateGui();
    _updateZarowka();
    return 0;
}

namespace {
void plainState() {
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
}
}  // namespace

int TOptions::_drawBack() {
    if (ekran) ekran->draw();
    plainState();
    platform::setAlpha(1);
    return 0;
}

// Only a part of the fill picture as wide as the volume fraction is drawn: a 320-pixel fill at
// 0.25 shows 80 pixels.
int TOptions::_drawPasek(float x, float y, float vol) {
    if (!pasek) return 0;
    platform::drawImageRect(pasek, x, y, 0, 0, static_cast<float>(pasek->width()) * vol,
                            static_cast<float>(pasek->height()));
    return 0;
}

int TOptions::_drawBars() {
    plainState();
    platform::setAlpha(alpha);
    platform::drawImage(podSound, 390 + optAX, 276 + optAY);
    platform::drawImage(podSound, 390 + optAX, 340 + optAY);
    _drawPasek(432 + optAX, 285 + optAY, musicVol);
    _drawPasek(432 + optAX, 349 + optAY, soundVol);
    // The knob's centre moves from 433 at volume 0 to 756 at volume 1.
    platform::drawImage(kosc, 433 + 323 * musicVol + optAX, 297 + optAY);
    platform::drawImage(kosc, 433 + 323 * soundVol + optAX, 361 + optAY);
    return 0;
}

int TOptions::_drawHelp() { return 0; }

int TOptions::_drawCursors() {
    plainState();
    for (int i = 0; i < 4; ++i) {
        // The chosen and the hovered styles are drawn at the window's alpha, the others at half of
        // it.
        platform::setAlpha((i == actCursorN || i == overCursor) ? alpha : alpha * 0.5f);
        platform::drawImage(cursor[i], PREVIEW_X + PREVIEW_STEP * i, PREVIEW_Y);
    }
    return 0;
}

int TOptions::draw() {
    // The calling screen is drawn first, then the dimming and the window parts, and the pointer
    // last so it stays on top.
    _drawBack();
    _drawFade();
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
    _drawGui();
    _drawCursors();
    _drawHelp();
    _drawBars();
    _drawMouse();
    return 0;
}

int TOptions::goCREDITS() {
    if (runCredits) runCredits();
    return 0;
}

int TOptions::goGallery() {
    platform::flushMouse();
    platform::flushKeys();
    return 0;
}

int TOptions::goRESTART() {
    wynik = "RESTART";
    // Both targets at 0 let the loop end once the fade-out completes. wynik then tells the caller
    // what to do.
    dAlpha = 0;
    dFade = 0;
    return 0;
}

int TOptions::goMAINMENU() {
    wynik = "MAIN-MENU";
    dAlpha = 0;
    dFade = 0;
    return 0;
}

std::string TOptions::mainLoop(TEkran* caller) {
    prepare(caller);
    // Reports no click at all when there is no layout.
    auto clicked = [this](const char* id) { return Gui && Gui->clickedItem(id); };
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        // continue still tests the loop's condition, so a window that is fading out also ends
        // here.
        if (alpha != 1) continue;  // input waits until the window is fully shown
        if (platform::keyHit(platform::KEY_ESCAPE) || clicked("ok")) {
            dAlpha = 0;
            dFade = 0;
        }
        // switchScreen flips the mode and reopens the screen straight away.
        if (clicked("on") || clicked("off")) switchScreen();
        if (clicked("onW") || clicked("offW")) {
            wideScreen = wideScreen == 0 ? 1 : 0;
            // In a window the new wide-screen value waits for the next screen opening.
            if (fullScreen) openScreen();
        }
        if (clicked("onC") || clicked("offC")) {
            customCursor = customCursor == 0 ? 1 : 0;
            setupMouse();
        }
        if (clicked("plus1")) {
            musicVol += 0.05f;
            checkSoundStuff();
        }
        if (clicked("plus2")) {
            soundVol += 0.05f;
            checkSoundStuff();
        }
        if (clicked("minus1")) {
            musicVol -= 0.05f;
            checkSoundStuff();
        }
        if (clicked("minus2")) {
            soundVol -= 0.05f;
            checkSoundStuff();
        }
        if (clicked("credits")) goCREDITS();
        if (clicked("restart")) goRESTART();
        if (clicked("MAINMENU")) goMAINMENU();
        // Keys 1 to 4 pick styles 0 to 3.
        for (int i = 0; i < 4; ++i)
            if (platform::keyHit('1' + i)) _selectCursor(i);
    } while (!(dAlpha == 0 && alpha == 0));
    // Runs on every way out of the window, so volume changes made while dragging are kept too.
    saveOptions();
    return wynik;
}
