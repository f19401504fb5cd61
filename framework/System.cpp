/*
 * _updateSystem opens each frame's update by advancing the frame timer, polling the pointer and
 * sound, and acting on the quit and hot keys; myFlip and its variants close the frame by drawing
 * the pointer, masking the margins, presenting and clearing. When the application is suspended,
 * myFlip hands over to pauseGame, which silences all sounds and loops over a frozen copy of the
 * last frame until the application returns. Hot-key actions reach the start-up only through
 * systemHooks.
 */
#include "framework/System.h"

#include <cmath>
#include <cstdio>

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/SystemSteps.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Report.h"

platform::FontPtr pauseFont;
std::string pauseTxt;
SystemHooks systemHooks;
int cheatsMode = 0;

namespace {
void resetDrawState() {
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
}
}  // namespace

// Raised once at the start of every system step.
unsigned systemStepCount = 0;

int _updateSystem(int flag) {
    ++systemStepCount;
    deltaUpdate();
    if (mouse) {
        if (flag) mouse->updateSpec();
        else mouse->update();
    }
    globalSnd.update();
    // Esc is only looked at in cheat mode: otherwise its hit stays for the screen.
    if (cheatsMode && platform::keyHit(platform::KEY_ESCAPE)) platform::endProgram(0);
    if (platform::appQuitRequested()) platform::endProgram(0);
    if (platform::keyDown(platform::KEY_LALT) && platform::keyHit(platform::KEY_F4)) platform::endProgram(0);
    // Command+Q only saves, through ende; the program goes on running.
    if (platform::keyDown(platform::KEY_LCOMMAND) && platform::keyHit('Q')) ende();
    if (platform::keyDown(platform::KEY_LCOMMAND) && platform::keyHit('F')) {
        if (systemHooks.switchScreen) systemHooks.switchScreen();
    }
    return 0;
}

int MyCls() {
    resetDrawState();
    platform::setColor(0, 0, 0);
    // Four bands around the 1024 by 768 area: top from y -200 to 0, left from x -200 to 0, bottom
    // from y 768 to 968, right from x 1024 to 1224.
    platform::drawRect(-200, -200, 2000, 200);
    platform::drawRect(-200, 0, 200, 1400);
    platform::drawRect(0, 768, 2000, 200);
    platform::drawRect(1024, 0, 200, 1400);
    platform::setColor(255, 255, 255);
    return 0;
}

int myFlip(int noPause, int drawPointer) {
    if (drawPointer && mouse) mouse->draw();
    // The mask comes after the pointer, so a pointer near an edge is cut at the area's border.
    MyCls();
    platform::present();
    if (noPause == 0 && platform::appSuspended()) {
        pauseGame();
        // The pause loop's own flips clear the buffer, so AspectCls is not run here.
        return 0;
    }
    AspectCls();
    return 0;
}

int myFlip2() {
    platform::present();
    AspectCls();
    return 0;
}

int myFlip1() {
    if (mouse) mouse->draw();
    platform::present();
    AspectCls();
    return 0;
}

int pauseGame() {
    globalSnd.stopAllSounds();

    // The frozen frame: the whole back buffer, bands included, drawn back later
    // over exactly the same place whatever pixel size the grab came back in.
    platform::ImagePtr snapshot = platform::grabImage(0, 0, static_cast<int>(std::ceil(platform::virtualWidth())),
                                                      static_cast<int>(std::ceil(platform::virtualHeight())));
    // With a centre handle, drawing at 512,384, the middle of the area, puts the grab back in
    // place.
    if (snapshot) snapshot->midHandle();
    platform::flushKeys();

    do {
        platform::cls();
        platform::setColor(255, 255, 255);
        resetDrawState();
        platform::setFont(pauseFont);
        if (snapshot && snapshot->width() > 0 && snapshot->height() > 0) {
            // The scale maps the grab onto the virtual area: a 2048 by 1536 grab over a 1024 by
            // 768 area draws at 0.5.
            platform::setScale(platform::virtualWidth() / static_cast<float>(snapshot->width()),
                               platform::virtualHeight() / static_cast<float>(snapshot->height()));
            platform::drawImage(snapshot, 512, 384);
        }
        platform::setColor(0, 0, 0);
        platform::setScale(1, 1);
        platform::setAlpha(0.5f);
        platform::drawRect(0, 0, 1024, 768);
        int half = platform::textWidth(pauseTxt) / 2;
        // A shadow copy 4 units right and down, in black at half alpha, under the white text; both
        // are centred by subtracting half the text width.
        platform::drawText(pauseTxt, static_cast<float>(516 - half), 324);
        platform::setColor(255, 255, 255);
        platform::setAlpha(1);
        platform::drawText(pauseTxt, static_cast<float>(512 - half), 320);
        myFlip2();
        deltaUpdate();
        // A window closed (or a quit signal) while in the background quits
        // now, not once the window has the focus again.
        if (platform::appQuitRequested()) platform::endProgram(0);
    } while (platform::appSuspended());

    for (int i = 0; i < 3; ++i) myFlip2();
    platform::processEvents();
    platform::processEvents();
    for (int i = 0; i < 100; ++i) deltaUpdate();
    platform::say("exit suspend loop");

    // Sounds come back only once the application is active again and the loop has ended.
    globalSnd.resumeAllSounds();
    return 0;
}

int ende() {
    // Only saves; ending the program is left to the caller.
    if (systemHooks.saveAll) systemHooks.saveAll();
    return 0;
}
