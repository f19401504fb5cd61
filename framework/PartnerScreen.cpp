#include "framework/PartnerScreen.h"

#include "framework/DeltaTime.h"
#include "framework/SystemFolders.h"
#include "framework/System.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Input.h"

TBranding* branding = nullptr;

int TBranding::setup() {
    imgList.clear();
    const std::string& base = root.empty() ? bdir : root;
    for (int n = 1; n <= PARTNER_SCREEN_COUNT; ++n) {
        std::string path = base + "gfx/branding/partnerscreen-" + std::to_string(n) + ".jpg";
        if (platform::fileType(path) == platform::PATH_NONE) continue;
        // A name that is there but does not load (a folder, a damaged file)
        // takes its place as an empty entry: its turn stays black, and the
        // sequence ends there.
        imgList.addLast(std::make_shared<Picture>(Picture{platform::loadImage(path)}));
    }
    return 0;
}

int TBranding::getNextImg() {
    std::shared_ptr<Picture> next = imgList.removeFirst();
    if (next) {
        aktImg = next->img;
        dFade = 0;
        time = platform::millisecs() + PARTNER_SCREEN_TIME;
    } else {
        aktImg = nullptr;
    }
    return 0;
}

int TBranding::_updateTime() {
    if (platform::millisecs() > time) dFade = 1;
    if (fade == 1 && dFade == 1) getNextImg();
    return 0;
}

int TBranding::prepare() {
    fade = 1;
    dFade = 0;
    _prepareDelta();
    getNextImg();
    platform::flushMouse();
    return aktImg ? 0 : 1;
}

int TBranding::update() {
    deltaUpdate();
    // The partner pictures run before any screen's system step: a quit asked
    // for now is answered now.
    if (platform::appQuitRequested()) platform::endProgram(0);
    _updateTime();
    _updateFade();
    return 0;
}

int TBranding::draw() {
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(1);
    if (aktImg) platform::drawImage(aktImg, 0, 0);
    _drawFade();
    return 0;
}

int TBranding::mainLoop() {
    if (prepare() == 1) return 0;
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 0);
        if (platform::mouseHit(platform::MOUSE_LEFT) && platform::millisecs() > time - PARTNER_SCREEN_TIME) dFade = 1;
    } while (!(fade == 1 && dFade == 1 && !aktImg));
    platform::flushMouse();
    return 0;
}
