/*
 * Runs the story screen. prepare takes the first page and starts the music. Each frame then
 * updates, draws the page, its black cover and the screen fade, and flips. A page gives way to the
 * next when its own cover reaches full black, or on a click that finds no picture left to start.
 * Once the queue is empty, GetNextPart sets fade and dFade to 1, which ends mainloop.
 */
#include "world/Story.h"

#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/System.h"

TStory* story = nullptr;

int TStory::setup() { return 0; }

int TStory::_drawStory() {
    if (actPart) actPart->draw();
    return 0;
}

int TStory::_drawStoryFade() {
    platform::setColor(0, 0, 0);
    platform::setAlpha(storyFade);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::drawRect(0, 0, 1024, 768);
    return 0;
}

int TStory::draw() {
    _drawStory();
    _drawStoryFade();
    _drawFade();
    return 0;
}

int TStory::_updateStory() {
    // Both reach 1 only when the page's last picture has finished its end ramp, so the page
    // changes under full black.
    if (storyFade == 1 && dStoryFade == 1) GetNextPart();
    if (actPart) actPart->update();
    return 0;
}

int TStory::update() {
    _updateSystem(0);
    _updateFade();
    _updateStory();
    return 0;
}

int TStory::GetNextPart() {
    // A click first tries to start the page's next picture; only a page with nothing left to start
    // gives way to the next one.
    if (actPart && actPart->GetNext() != 0) return 0;
    if (!storyParts.empty()) {
        actPart = storyParts.front();
        storyParts.pop_front();
        actPart->Reset();
        // Clearing dStoryFade keeps the new page from being skipped on the next frame while
        // storyFade is still 1.
        dStoryFade = 0;
    } else {
        fade = 1;
        dFade = 1;
    }
    return 0;
}

int TStory::_prepareStory() {
    actPart.reset();
    storyFade = 0;
    dStoryFade = 0;
    GetNextPart();
    return 0;
}

int TStory::_prepareSelf() {
    dFade = 0;
    fade = 1;
    if (music == 0) globalSnd.playMyMusic("story");
    else if (music == 1) globalSnd.playMyMusic("story-2");
    return 0;
}

int TStory::prepare() {
    _prepareStory();
    _prepareSelf();
    _prepareDelta();
    return 0;
}

std::string TStory::mainloop() {
    prepare();
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        if (mouse && mouse->leftPressed) GetNextPart();
    } while (!(fade == 1 && dFade == 1));
    return wynik;
}
