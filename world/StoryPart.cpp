/*
 * Steps and draws a story page and its captions. Reset schedules the pictures back to back from
 * the current clock and turns caption offsets into clock times. update advances every picture and
 * writes the first picture's begin ramp or the last picture's end ramp into the global story's
 * cover values. GetNext and StartText serve clicks, and captions are drawn centred over the black
 * band after the pictures.
 */
#include "world/StoryPart.h"

#include "framework/DeltaTime.h"
#include "platform/App.h"
#include "world/Story.h"

namespace {

void plainBlack() {
    platform::setColor(0, 0, 0);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setAlpha(1);
    platform::setRotation(0);
}

void bottomBand() { platform::drawRect(0, 658, 1024, 110); }

}  // namespace

int TStoryTxt::draw() {
    const int now = platform::millisecs();
    if (now < startTime) return 0;
    dAlpha = 1;
    if (endTime == 0) endTime = now + time;
    if (alpha < dAlpha) {
        alpha += 0.05f * delta;
        if (alpha > dAlpha) alpha = dAlpha;
    }
    // The last 500 ms override the fade-in: alpha falls linearly, e.g. to 0.5 at 250 ms before
    // endTime.
    if (now > endTime - 500) alpha = static_cast<float>(endTime - now) / 500.0f;
    if (now > endTime) return 0;
    platform::setFont(font);
    platform::setBlend(platform::Blend::Alpha);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setAlpha(alpha);
    platform::setColor(255, 255, 255);
    auto line = [](const std::string& text, float y) {
        platform::drawText(text, static_cast<float>(512 - platform::textWidth(text) / 2), y);
    };
    if (txt.size() == 1) {
        line(txt[0], 690);
    } else if (txt.size() == 2) {
        line(txt[0], 665);
        line(txt[1], 705);
    }
    return 0;
}

int TStoryPart::_drawPaskiStory1() {
    if (numer == 1) platform::drawRect(0, 0, 1024, 95);
    if (numer >= 1 && numer <= 3) bottomBand();
    return 0;
}

int TStoryPart::draw() {
    for (const auto& img : images) img->draw();
    // Pictures marked onTop are drawn a second time so they end up above the rest.
    for (const auto& img : images)
        if (img->onTop != 0) img->draw();
    plainBlack();
    if (storyNumber == 1) _drawPaskiStory1();
    else bottomBand();
    for (const auto& t : texts) t->draw();
    return 0;
}

int TStoryPart::update() {
    int done = 1;
    float endValue = 0;
    float beginValue = 0;
    for (size_t i = 0; i < images.size(); ++i) {
        if (images[i]->update() == 0) done = 0;
        // Only the last picture sets the fade-out and only the first the fade-in.
        if (i + 1 == images.size()) endValue = images[i]->isAtEnd();
        if (i == 0) beginValue = images[i]->isAtBegin();
    }
    if (story) {
        if (endValue != 0) {
            story->storyFade = endValue;
            story->dStoryFade = endValue;
        } else if (beginValue != 0) {
            story->storyFade = beginValue;
        } else {
            story->storyFade = 0;
        }
    }
    // The page is over only when every picture reports progress 1 and the last one's end ramp is
    // non-zero.
    return done && endValue != 0 ? 1 : 0;
}

int TStoryPart::StartText(int n) {
    const int now = platform::millisecs();
    for (const auto& t : texts) {
        // Earlier captions end 500 ms in the past and so stop drawing; caption n starts 10 ms ago.
        if (t->myNumber < n) t->endTime = now - 500;
        else if (t->myNumber == n) t->startTime = now - 10;
    }
    return 0;
}

int TStoryPart::Reset() {
    const int now = platform::millisecs();
    int sum = 0;
    for (const auto& img : images) {
        img->time = now + sum;
        sum += img->timeFrame;
    }
    // A second call would add the clock time again and push the captions far ahead; GetNextPart
    // calls it once when the page becomes current.
    for (const auto& t : texts) t->startTime += now;
    return 0;
}

int TStoryPart::GetNext() {
    if (images.empty()) return 0;
    TStoryImage* previous = images.front().get();
    for (const auto& img : images) {
        // A picture is started only if the one before it has started, so the first picture is
        // never started here but by its own update at its scheduled time. With moveAlong set, the
        // loop goes on to start the following picture too.
        if (img->started == 0 && previous->started != 0) {
            previous->Finish();
            img->Go();
            if (img->moveAlong == 0) return 1;
        }
        previous = img.get();
    }
    return 0;
}
