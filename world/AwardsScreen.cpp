/*
 * Shows the award gallery. setup loads the texts, the award lists, images, fonts and GUI. mainloop
 * then clears, updates and draws each frame, and once OK has started the exit fade it returns
 * "MAIN-MENU". draw paints the background and title, then every award of the active hero's list in
 * a grid, owned ones bright and the others faint, then the GUI and the fade.
 */
#include "world/AwardsScreen.h"

#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/Award.h"

TAwardsScreen* awardsScreen = nullptr;

int TAwardsScreen::setup() {
    auto table = loadTxtFile(bdir + "txt/awardsScreen.txt");
    txtTitle = readTxtData(table, 1);
    txtAwardReceived = readTxtData(table, 2);
    // The award lists are rebuilt here, so their texts follow the tables present at each setup.
    setupAwards();
    back = platform::loadImage(bdir + "gfx/gui/awards/back.jpg");
    popUpPanel = platform::loadImage(bdir + "gfx/gui/awards/popUp.png");
    platform::midHandle(popUpPanel);
    const std::string font = bdir + "gfx/fonts/Zavur.ttf";
    font1 = FMLoadImageFont(font, 32);
    font2 = FMLoadImageFont(font, 20);
    font3 = FMLoadImageFont(font, 72);
    font4 = FMLoadImageFont(font, 32);
    Gui = loadGui(bdir + "gfx/gui/awards/awards.gui");
    return 0;
}

int TAwardsScreen::_drawBack() {
    platform::setAlpha(1);
    platform::setScale(1, 1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
    platform::drawImage(back, 0, 0);
    // The button underlay sits flush with the bottom-right corner: its right edge at x 1023 and
    // its bottom at y 767.
    if (mainGame && mainGame->podPrzycisk)
        platform::drawImage(mainGame->podPrzycisk, static_cast<float>(1023 - platform::imageWidth(mainGame->podPrzycisk)),
                            static_cast<float>(767 - platform::imageHeight(mainGame->podPrzycisk)));
    platform::setFont(font1);
    // The title is centred on x 512, with a half-transparent black copy 3 pixels right and down as
    // its shadow.
    const int half = platform::textWidth(txtTitle) / 2;
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.5f);
    platform::drawText(txtTitle, static_cast<float>(512 - half + 3), 9);
    platform::setColor(0, 255, 255);
    platform::setAlpha(1);
    platform::drawText(txtTitle, static_cast<float>(512 - half), 6);
    platform::setColor(255, 255, 255);
    return 0;
}

int TAwardsScreen::_drawAward(const TAward& award, int x, int y) {
    TProfile* p = profileManager ? profileManager->profile.get() : nullptr;
    // Without a profile every award counts as not owned and is drawn at alpha 0.1.
    const int owned = p ? p->HaveAwardById(award.id) : 0;
    platform::setAlpha(owned ? 1.0f : 0.1f);
    platform::setFont(font1);
    int half = platform::textWidth(award.title) / 2;
    platform::setColor(0, 0, 0);
    platform::drawText(award.title, static_cast<float>(x - half + 2), static_cast<float>(y + 2));
    platform::setColor(255, 255, 255);
    platform::drawText(award.title, static_cast<float>(x - half), static_cast<float>(y));
    platform::setFont(font2);
    half = platform::textWidth(award.descr) / 2;
    platform::setColor(0, 0, 0);
    platform::drawText(award.descr, static_cast<float>(x - half + 1), static_cast<float>(y + 33));
    platform::setColor(255, 255, 255);
    platform::drawText(award.descr, static_cast<float>(x - half), static_cast<float>(y + 32));
    return 0;
}

int TAwardsScreen::_drawAwards() {
    TProfile* p = profileManager ? profileManager->profile.get() : nullptr;
    // With no profile, the girl's list is shown.
    auto& list = p && p->iAmMale() ? awardsMale : awardsFemale;
    int c = 0, r = 0;
    list.forEach([&](const std::shared_ptr<TAward>& a) {
        // Ten rows of 70 pixels per column, columns 512 apart: the eleventh award (c 1, r 0) lands
        // at x 768, y 50, and with 18 awards the last one sits at y 540.
        _drawAward(*a, 256 + 512 * c, 50 + 70 * r);
        if (++r == 10) {
            ++c;
            r = 0;
        }
        return true;
    });
    // Restores full alpha so that the GUI drawn next is not left at 0.1 from a last award that is
    // not owned.
    platform::setAlpha(1);
    return 0;
}

int TAwardsScreen::draw() {
    _drawBack();
    _drawAwards();
    _drawGui();
    _drawFade();
    return 0;
}

int TAwardsScreen::update() {
    _updateSystem();
    _updateFade();
    _updateGui();
    return 0;
}

int TAwardsScreen::prepare() {
    // fade starts at 1 and dFade at 0. goExit sets dFade to 1, and mainloop returns once fade
    // reads 1 while dFade is 1, so what _updateFade does to fade in between decides when the
    // screen ends.
    fade = 1;
    dFade = 0;
    alpha = 1;
    dAlpha = 1;
    return 0;
}

int TAwardsScreen::goExit() {
    dFade = 1;
    return 0;
}

std::string TAwardsScreen::mainloop() {
    prepare();
    for (;;) {
        platform::cls();
        update();
        draw();
        _drawMouse();
        myFlip(0, 1);
        // The click only starts the exit; the return waits for the fade state checked on the next
        // line.
        if (Gui && Gui->clickedItem("OK")) goExit();
        if (fade == 1 && dFade == 1) return "MAIN-MENU";
    }
}
