#include "framework/LoadingScreen.h"

#include "board/BackGround.h"
#include "board/Level.h"
#include "framework/GlobalSnd.h"
#include "framework/Options.h"
#include "framework/Startup.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/RCMFile.h"
#include "framework/data/TxtFile.h"
#include "play/effects/FireWork.h"
#include "play/effects/Particle.h"
#include "player/MainMenu.h"
#include "player/ProfileManager.h"

TLoadingScreen* loading = nullptr;

namespace {

// A catalogue count cut toward zero; values no int can hold count as none.
int wholeCount(float v) {
    if (!(v > -2147483648.0f && v < 2147483647.0f)) return 0;
    return static_cast<int>(v);
}

void plainState() {
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setAlpha(1);
}

}  // namespace

float loadingBarWidth(int p, int maxProgress, int pictureWidth) {
    if (maxProgress <= 0 || p <= 0 || pictureWidth <= 0) return 0;
    const float ratio = static_cast<float>(p) / static_cast<float>(maxProgress);
    const float w = static_cast<float>(pictureWidth) * ratio;
    return w > static_cast<float>(pictureWidth) ? static_cast<float>(pictureWidth) : w;
}

TLoadingScreen::TLoadingScreen() {
    back = loadImage2(bdir + "gfx/gui/loading/back.jpg");
    img = loadImage2(bdir + "gfx/gui/loading/dog.png");
    txt = readTxtData(loadTxtFile(bdir + "txt/loading.txt"), 1);
    auto catalogue = loadRCMFile(bdir + "data/globalSnd.dat");
    const int s = wholeCount(catalogue->getFloat("globalSnd::sounds", 0, 0));
    const int m = wholeCount(catalogue->getFloat("globalSnd::musics", 0, 0));
    logo = platform::loadImage(bdir + "gfx/gui/mainMenu/" + lang + "/title.png");
    rib = platform::loadImage(bdir + "gfx/gui/mainMenu/" + lang + "/ribon.png");
    platform::midHandle(logo);
    platform::midHandle(rib);
    font = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 48);
    p = 0;
    maxProgress = s + 34 + m;
}

int TLoadingScreen::_drawBack() {
    platform::cls();
    plainState();
    platform::drawImage(back, 0, 0);
    platform::setFont(font);
    const int w = platform::textWidth(txt) / 2;
    platform::setColor(60, 60, 60);
    platform::setAlpha(1);
    platform::drawText(txt, static_cast<float>(514 - w), 702);
    platform::setColor(247, 222, 113);
    platform::setAlpha(1);
    platform::drawText(txt, static_cast<float>(512 - w), 700);
    platform::setColor(255, 255, 255);
    return 0;
}

int TLoadingScreen::_drawProgress() {
    const int w = platform::imageWidth(img);
    const int h = platform::imageHeight(img);
    const float x = static_cast<float>(512 - w / 2);
    const float y = static_cast<float>(675 - h / 2);
    platform::setAlpha(0.3f);
    platform::drawImage(img, x, y);
    platform::setAlpha(1);
    const float solid = loadingBarWidth(p, maxProgress, w);
    if (solid > 0) platform::drawImageRect(img, x, y, 0, 0, solid, static_cast<float>(h));
    return 0;
}

int TLoadingScreen::draw() {
    _drawBack();
    _drawProgress();
    platform::drawImage(logo, 512, 384);
    platform::drawImage(rib, 512, 458);
    myFlip2();
    return 0;
}

int TLoadingScreen::update() {
    _updateSystem(0);
    _updateAlpha();
    return 0;
}

int TLoadingScreen::progress() {
    ++p;
    draw();
    return 0;
}

// A set-up that belongs to a screen not yet part of the game is a comment in
// its place: its step still moves the bar, so the steps taken stay the ones
// the total expects.

int TLoadingScreen::PART1() {
    progress();
    // Each sound effect the manager decodes is one more step.
    globalSnd.onProgress = [this] { progress(); };
    globalSnd.setup();
    globalSnd.onProgress = nullptr;
    progress();
    // level screen
    progress();
    // story screen
    progress();
    // level-picker window
    if (options) options->setupMouse();
    progress();
    globalSnd._setupExactMusicByNR(1);
    progress();
    globalSnd._setupExactMusicByNR(6);
    progress();
    // pop-up prompt texts
    progress();
    // park
    progress();
    return 0;
}

int TLoadingScreen::PART2() {
    if (mainMenu) mainMenu->setup();
    progress();
    // lose panel
    progress();
    globalSnd._setupExactMusicByNR(7);
    // win panel
    progress();
    // pop-up
    progress();
    globalSnd._setupExactMusicByNR(2);
    progress();
    // free play
    progress();
    // free-play resume question
    progress();
    // quest resume question
    progress();
    // hero pick
    progress();
    // text entry
    progress();
    LoadBackGrounds();
    progress();
    progress();
    setupParticles();
    progress();
    globalSnd._setupExactMusicByNR(8);
    return 0;
}

int TLoadingScreen::PART3() {
    // world map
    progress();
    // level catalogue
    progress();
    if (profileManager) profileManager->setup();
    progress();
    globalSnd._setupExactMusicByNR(3);
    progress();
    // mode selection
    progress();
    // mini-dialogs
    progress();
    TLevel::SetupPowerUps();
    progress();
    return 0;
}

int TLoadingScreen::PART4() {
    // end-of-game roll
    progress();
    if (options) options->setup();
    progress();
    progress();
    globalSnd._setupExactMusicByNR(4);
    progress();
    // flying-cash image
    progress();
    progress();
    return 0;
}

int TLoadingScreen::PART5() {
    TParticle::setup();
    progress();
    // awards screen, credits
    progress();
    // tutorial
    progress();
    if (profileManager) {
        profileManager->loadProfiles();
        profilesLoaded = 1;
    }
    progress();
    globalSnd._setupExactMusicByNR(5);
    progress();
    progress();
    // flying captions' fonts
    progress();
    setupFireWorks();
    progress();
    globalSnd._setupExactMusicByNR(9);
    progress();
    return 0;
}

int TLoadingScreen::drawMe() {
    plainState();
    platform::drawImage(back, 0, 0);
    _drawProgress();
    platform::setAlpha(alpha);
    // The house picture follows the active player's park; without profiles of
    // their own yet, every player sees the first one.
    if (mainMenu) {
        platform::drawImage(mainMenu->back[0], 0, 0);
        platform::drawImage(mainMenu->galaz2, 0, 0);
    }
    platform::setAlpha(1);
    platform::drawImage(logo, 512, 384);
    platform::drawImage(rib, 512, 458);
    return 0;
}

int TLoadingScreen::ShowEnd() {
    _prepareDelta();
    alpha = 0;
    dAlpha = 1;
    do {
        platform::cls();
        update();
        drawMe();
        myFlip2();
    } while (alpha != dAlpha);
    return 0;
}
