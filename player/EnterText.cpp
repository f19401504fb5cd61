/*
 * Runs the text entry window as a blocking loop. prepare resets the line, the prompt, the fade and
 * the Cancel widget. Each frame then clears the screen, updates (system, fade, GUI, caret, the
 * main menu's fade), draws the caller's screen with the window over it, flips, and reads clicks
 * and keys. Input counts only once alpha has reached exactly 1. goOk and goCancel only start the
 * fade-out; the loop ends when alpha and dAlpha are both 0, and then gives entry.
 */
#include "player/EnterText.h"

#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/gui/Gui.h"
#include "framework/gui/Text.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "player/MainMenu.h"

// Null until the entry creates the window.
TEnterText* enterText = nullptr;

namespace {

// A layout without one of the widgets skips what concerns it.
void setWidgetState(const TGuiPtr& gui, const std::string& id, int v) {
    // With no layout, or no widget of that id, nothing changes; otherwise v is passed as both
    // arguments of setState.
    if (!gui) return;
    if (auto w = gui->getItem(id)) w->setState(v, v);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each letter counts once:
// "éb" is 3 bytes but 2 letters.
int letterCount(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

int TEnterText::setup() {
    // Must run before prepare: prepare and _controlGUI leave out all widget work while Gui is
    // null.
    Gui = loadGui(bdir + "gfx/gui/enterText/enterText.gui");
    font = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 32);
    return 0;
}

int TEnterText::_drawBack() {
    // The caller's screen goes first so the window lies over it.
    if (ekran) ekran->draw();
    platform::setScale(1, 1);
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::setRotation(0);
    return 0;
}

int TEnterText::_drawEntry() {
    platform::setScale(1, 1);
    platform::setFont(font);
    // h is half the text's width, so the text starts at 512 - h and is centred on x 512. The caret
    // sits just after the text at 512 + h: a 100 px wide text runs from 462, with the caret at
    // 612.
    const int h = platform::textWidth(entry) / 2;
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.4f * alpha);
    // Shadow one pixel right and down, at 40% of the window's alpha.
    platform::drawText(entry, static_cast<float>(513 - h), static_cast<float>(addY + 326));
    platform::setAlpha(alpha);
    const bool refused = platform::millisecs() < refusedUntil;
    if (refused) platform::setColor(kRefusedColour[0], kRefusedColour[1], kRefusedColour[2]);
    else platform::setColor(247, 222, 113);
    platform::drawText(entry, static_cast<float>(512 - h), static_cast<float>(addY + 325));
    // The caret, one "A" in size, blinks with switch_ but stays on while a refusal is shown.
    if (switch_ == 1 || refused)
        platform::drawRect(static_cast<float>(512 + h), static_cast<float>(addY + 325),
                           static_cast<float>(platform::textWidth("A")), static_cast<float>(platform::textHeight("A")));
    return 0;
}

// The line comes after the GUI so it lies over the widgets.
int TEnterText::draw() {
    _drawBack();
    _drawGui();
    _drawEntry();
    return 0;
}

int TEnterText::_updateEntry() {
    const int now = platform::millisecs();
    // time starts at 0, so the first update toggles at once; after that the caret toggles every
    // 500 ms.
    if (now > time) {
        time = now + 500;
        switch_ = switch_ ? 0 : 1;
    }
    // OK is hidden while the line is empty, just as goOk ignores an empty line.
    const int show = entry.empty() ? 0 : 1;
    setWidgetState(Gui, "okPanel", show);
    setWidgetState(Gui, "ok", show);
    return 0;
}

int TEnterText::_updateBack() {
    // The qualified call runs TEkran's _updateFade on the menu, keeping its fade going behind this
    // window.
    if (mainMenu) mainMenu->TEkran::_updateFade();
    return 0;
}

int TEnterText::update() {
    _updateSystem(0);
    _updateAlpha();
    _updateGui();
    _updateEntry();
    _updateBack();
    return 0;
}

int TEnterText::prepare(TEkran* caller, const std::string& initial, const std::string& prompt, int hideCancel) {
    ekran = caller;
    // The prompt appears only if the "text" widget is a TText.
    if (Gui)
        if (auto* t = dynamic_cast<TText*>(Gui->getItem("text").get())) t->_txt = prompt;
    entry = initial;
    // Fade in from fully clear.
    dAlpha = 1;
    alpha = 0;
    flushInput();
    // A nonzero hideCancel hides the button; Esc still cancels.
    setWidgetState(Gui, "cancel", hideCancel ? 0 : 1);
    // Cleared so the same object can run again.
    _exit = 0;
    return 0;
}

std::string TEnterText::mainloop(TEkran* caller, const std::string& initial, const std::string& prompt,
                                 int hideCancel) {
    prepare(caller, initial, prompt, hideCancel);
    while (!_exit) {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        _controlGUI();
        _controlKeyboard();
        // Ends only after a fade-out has started (dAlpha 0) and has finished (alpha 0).
        if (alpha == 0 && dAlpha == 0) _exit = 1;
    }
    // The Esc or Return that ended the window must not answer the caller too.
    platform::flushKeys();
    return entry;
}

int TEnterText::_controlGUI() {
    // No clicks while fading in or out, or with no layout.
    if (alpha != 1 || !Gui) return 0;
    if (Gui->clickedItem("OK")) goOk();
    if (Gui->clickedItem("CANCEL")) goCancel();
    return 0;
}

int TEnterText::_controlKeyboard() {
    if (alpha != 1) return 0;
    // 0 means no key this frame.
    const int c = platform::getChar();
    switch (c) {
        case 0: break;
        case 13: goOk(); break;
        case 27: goCancel(); break;
        case 8:
            // A name read from the list file may hold letters of several bytes:
            // the whole last letter goes.
            while (!entry.empty() && (static_cast<unsigned char>(entry.back()) & 0xC0) == 0x80) entry.pop_back();
            if (!entry.empty()) entry.pop_back();
            break;
        default:
            // A key is taken only if charOk allows it and the line has fewer than kMaxLength
            // letters; anything else starts the refusal colour for kRefusedMs.
            if (charOk(c) && letterCount(entry) < kMaxLength) entry += static_cast<char>(c);
            else refusedUntil = platform::millisecs() + kRefusedMs;
    }
    return 0;
}

int TEnterText::charOk(int code) {
    // Compares plain ASCII ranges, so any multi-byte letter is refused.
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ? 1 : 0;
}

int TEnterText::goOk() {
    // An empty line leaves the window open.
    if (!entry.empty()) dAlpha = 0;
    return 0;
}

int TEnterText::goCancel() {
    // Whatever was typed is dropped.
    entry = "//";
    dAlpha = 0;
    return 0;
}
