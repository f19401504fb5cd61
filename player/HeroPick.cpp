/*
 * Runs the hero pick as a blocking loop over the main menu. setup loads the three texts, the panel
 * and the layout; prepare starts a fade-in from 0. Each frame updates the fade, the GUI and the
 * hover state, then draws the menu, the panel, the widgets and the names. Choices count only while
 * alpha is exactly 1: a click on "his" or "her", or a left press on a name's hover area. goHim and
 * goHer record wyn and start the fade-out, and the loop ends when alpha and dAlpha are both 0.
 */
#include "player/HeroPick.h"

#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Button.h"
#include "framework/gui/Gui.h"
#include "platform/Input.h"
#include "player/MainMenu.h"

THeroPick* heroPick = nullptr;
// The hero of the quest being started; 0 until a pick sets it.
int questHero = 0;

namespace {

// Makes a button look hovered whether the pointer is on it or on its hero's name. Because it runs
// after _updateGui, it overrides that frame's hover state.
void hoverLook(TGui& gui, const std::string& id) {
    gui._over = id;
    if (auto* button = dynamic_cast<TButton*>(gui.getItem(id).get())) button->_buttonScale = 1.1f;
}

}  // namespace

int THeroPick::setup() {
    auto table = loadTxtFile(bdir + "txt/heroPick.txt");
    txtTitle = readTxtData(table, 1);
    txtHer = readTxtData(table, 2);
    txtHim = readTxtData(table, 3);
    back = platform::loadImage(bdir + "gfx/gui/heroPick/back.png");
    platform::midHandle(back);
    Gui = loadGui(bdir + "gfx/gui/heroPick/heroPick.gui");
    titleFont = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 32);
    return 0;
}

int THeroPick::prepare() {
    alpha = 0;
    dAlpha = 1;
    return 0;
}

int THeroPick::_updateOverText() {
    platform::setFont(titleFont);
    // Recomputed from nothing every frame.
    overHero = 0;
    const int wHer = platform::textWidth(txtHer);
    const int hHer = platform::textHeight(txtHer);
    const int wHim = platform::textWidth(txtHim);
    const int hHim = platform::textHeight(txtHim);
    // Each name's area extends 25 px to either side of the text and runs 50 px taller than it,
    // starting at y 555. A name 100 px wide centred on 370 covers x 295 to 445.
    const bool overHer = mouse && mouse->inRect(370 - wHer / 2 - 25, 555, wHer + 50, hHer + 50);
    const bool overHim = mouse && mouse->inRect(680 - wHim / 2 - 25, 555, wHim + 50, hHim + 50);
    if (overHer || (Gui && Gui->overItem("her"))) overHero = 1;
    // The boy is tested second, so if both areas match he wins.
    if (overHim || (Gui && Gui->overItem("his"))) overHero = 2;
    if (Gui) {
        if (overHero == 1) hoverLook(*Gui, "her");
        else if (overHero == 2) hoverLook(*Gui, "his");
    }
    return 0;
}

int THeroPick::update() {
    _updateSystem(0);
    _updateAlpha();
    _updateGui();
    _updateFade();
    _updateOverText();
    return 0;
}

int THeroPick::_drawBack() {
    // The whole main menu scene shows behind the panel.
    if (mainMenu) mainMenu->draw();
    return 0;
}

int THeroPick::_drawPanel() {
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(alpha);
    // With its centre handle, the panel is centred on the 1024 x 768 screen.
    platform::drawImage(back, 512, 384);
    return 0;
}

int THeroPick::_drawHeroes() {
    platform::setColor(246, 225, 141);
    platform::setBlend(platform::Blend::Alpha);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setAlpha(alpha);
    platform::setFont(titleFont);
    auto centred = [](const std::string& text, int cx, int y) {
        platform::drawText(text, static_cast<float>(cx - platform::textWidth(text) / 2), static_cast<float>(y));
    };
    centred(txtTitle, 512, 150);
    centred(txtHer, 370, 570);
    centred(txtHim, 680, 570);
    // The hovered name is drawn again, additively, at a quarter of the alpha, so it glows.
    platform::setBlend(platform::Blend::Light);
    platform::setColor(255, 255, 255);
    platform::setAlpha(0.25f * alpha);
    if (overHero == 1) centred(txtHer, 370, 570);
    else if (overHero == 2) centred(txtHim, 680, 570);
    // Restores normal blending and alpha for whatever is drawn next.
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(alpha);
    return 0;
}

int THeroPick::draw() {
    _drawBack();
    _drawPanel();
    _drawGui();
    _drawHeroes();
    return 0;
}

int THeroPick::goHim() {
    wyn = 1;
    dAlpha = 0;
    return 0;
}

int THeroPick::goHer() {
    wyn = 0;
    dAlpha = 0;
    return 0;
}

int THeroPick::mainLoop() {
    prepare();
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        if (alpha == 1) {
            // With no mouse, only the GUI buttons can choose.
            const int hit = mouse ? mouse->leftPressed : 0;
            if ((Gui && Gui->clickedItem("his")) || (overHero == 2 && hit)) goHim();
            // goHer is checked last, so if both fire in one frame the girl (wyn 0) stands.
            if ((Gui && Gui->clickedItem("her")) || (overHero == 1 && hit)) goHer();
        }
    } while (!(alpha == 0 && dAlpha == 0));
    // This window reads no keys; one pressed here must not act on the next.
    platform::flushKeys();
    return wyn;
}
