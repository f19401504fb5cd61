/*
 * Shows a modal panel over a calling screen and loops until the panel has faded out, then returns
 * the answer. prepare sets the text, sets the targets for the veil (0.5) and the panel alpha (0 to
 * 1), and places the text through oblicz. yesOrNo and popUp choose the panel image and whether the
 * no button shows, then call mainLoop.
 */
#include "player/PopUp.h"

#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/gui/Gui.h"
#include "framework/gui/GuiObject.h"
#include "framework/gui/Text.h"
#include "platform/Input.h"

TPopUp* myPopUp = nullptr;

int TPopUp::setup() {
    Gui = loadGui(bdir + "gfx/gui/popUp/popUp.gui");
    _font = FMLoadImageFont(bdir + "gfx/fonts/Bookman.ttf", 18);
    img1 = platform::loadImage(bdir + "gfx/gui/popup/panel.png");
    img2 = platform::loadImage(bdir + "gfx/gui/popup/panel2.png");
    platform::midHandle(img1);
    platform::midHandle(img2);
    return 0;
}

int TPopUp::update() {
    _updateSystem(0);
    _updateGui();
    _updateFade();
    _updateAlpha();
    return 0;
}

int TPopUp::draw() {
    // The caller's screen is drawn first each frame, so the panel and veil sit over it and not
    // over a cleared screen.
    if (ekran) ekran->draw();
    _drawFade();
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setBlend(platform::Blend::Alpha);
    platform::drawImage(img, 512, 384);
    if (Gui) Gui->draw();
    return 0;
}

int TPopUp::oblicz() {
    // Font and scale are set before countH so the height is measured as the text will be drawn. A
    // block 60 high gets y 309, which centres it on 339.
    platform::setFont(_font);
    platform::setScale(1, 1);
    if (!Gui) return 0;
    auto* t1 = dynamic_cast<TText*>(Gui->getItem("t1").get());
    if (!t1 || !t1->dim) return 0;
    const int h = t1->countH();
    t1->dim->y = static_cast<float>(384 - 45 - h / 2);
    return 0;
}

int TPopUp::prepare(const std::string& text, TEkran* caller, int showNo) {
    txt = text;
    ekran = caller;
    dFade = 0.5f;
    alpha = 0;
    dAlpha = 1;
    if (Gui) {
        // The no button gets showNo as both of its state values.
        if (auto no = Gui->getItem("no")) no->setState(showNo, showNo);
        if (auto* t1 = dynamic_cast<TText*>(Gui->getItem("t1").get())) t1->_txt = txt;
    }
    oblicz();
    flushInput();
    answer = 0;
    return 0;
}

int TPopUp::mainLoop(const std::string& text, TEkran* caller, int showNo) {
    prepare(text, caller, showNo);
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        if ((Gui && Gui->clickedItem("yes")) || platform::keyHit(platform::KEY_RETURN)) {
            dFade = 0;
            dAlpha = 0;
            answer = 1;
        }
        if ((Gui && Gui->clickedItem("NO")) || platform::keyHit(platform::KEY_ESCAPE)) {
            dFade = 0;
            dAlpha = 0;
            answer = 0;
        }
    } while (!(alpha == 0 && dAlpha == 0));
    return answer;
}

int yesOrNo(const std::string& text, TEkran* caller) {
    // With no popup object, the answer is 0, as for no.
    if (!myPopUp) return 0;
    myPopUp->img = myPopUp->img1;
    return myPopUp->mainLoop(text, caller, 1);
}

int popUp(const std::string& text, TEkran* caller) {
    if (!myPopUp) return 0;
    myPopUp->img = myPopUp->img2;
    return myPopUp->mainLoop(text, caller, 0);
}
