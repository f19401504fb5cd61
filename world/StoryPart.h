// A page of a comic story: pictures that run one after another on the
// millisecond clock, each with its own short animation, and captions that fade
// in and out over the black bands at the foot of the screen.
//
// When a page becomes current (Reset) its pictures are scheduled back to back
// from now; a click (GetNext) ends the running picture and starts the next one
// at once. The page fades in from black over the first picture's first 300 ms
// and out over the last picture's last 300 ms, through the story screen's
// cover values (storyFade, dStoryFade).
//
// Animation types: 1 zoom between two scales, 2 slide-in and fade-in from a
// vector of picture sizes away, 3 an invisible pause, 4 fly-in from the upper
// right with a narrowing wobble at the end. Other types are never visible.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"

class TStoryPart;

// Length of the page's fade from and to black, in ms.
extern float StoryFadeTime;

class TStoryImage {
public:
    virtual ~TStoryImage() = default;

    TStoryPart* myPart = nullptr;  // the page holding the picture (not owned)
    platform::ImagePtr img;        // null when the file did not load: never drawn or animated
    int time = 0;        // clock time the picture starts; 0 after Go (at once)
    int timeFrame = 0;   // length of the animation in ms
    float x = 0, y = 0;  // resting point of the handle
    float vx = 0, vy = 0;  // slide-in start, in picture sizes left of / above the resting point
    int typ = 0;
    int hx = 0, hy = 0;
    float scale1 = 1, scale2 = 1;
    float rot = 0;
    int onTop = 0;
    int n = 0;
    float alpha = 0;
    float scale = 0;
    float drawX = 0, drawY = 0;
    float scaleX = 1, scaleY = 1;
    int moveAlong = 0;     // a click that starts this picture also starts the next one
    int txtToRelease = 0;  // caption started by a click that starts this picture
    int started = 0;       // clock time the animation started; 0 while it has not
    float per = 0;         // progress 0..1
    int _pomStart = 0;
    int _checkMe = 0;

    virtual int draw();
    virtual int _update_Typ_1();
    virtual int _update_Typ_2();
    virtual int _update_Typ_4();
    // 1 once the progress has reached 1.
    virtual int update();
    virtual int Reset();
    // 0 before the start, a ramp 0..1 over the last StoryFadeTime ms, 1 at the end.
    virtual float isAtEnd();
    // 1 before the start, a ramp 1..0 over the first StoryFadeTime ms, then 0.
    virtual float isAtBegin();
    virtual int Go();
    virtual int Finish();
};
using TStoryImagePtr = std::shared_ptr<TStoryImage>;

class TStoryTxt {
public:
    virtual ~TStoryTxt() = default;

    platform::FontPtr font;        // null: the default font
    std::vector<std::string> txt;  // display lines; one or two are drawn
    int posX = 0, posY = 0, w = 0, h = 0;
    int myNumber = 0;
    int time = 0;       // lifetime in ms, fade-out included
    int startTime = 0;  // offset from the page start; a clock time once the page is scheduled
    int endTime = 0;    // 0 until first drawn
    float alpha = 0;
    float dAlpha = 0;

    virtual int draw();
};
using TStoryTxtPtr = std::shared_ptr<TStoryTxt>;

class TStoryPart {
public:
    virtual ~TStoryPart() = default;

    int storyNumber = 0;
    int numer = 0;  // page number from 1
    std::vector<TStoryImagePtr> images;
    std::vector<TStoryTxtPtr> texts;

    virtual int _drawPaskiStory1();
    virtual int draw();
    // Steps every picture and sets the story screen's cover; 1 when the page
    // is over.
    virtual int update();
    // Ends the captions before number n and starts caption n.
    virtual int StartText(int n);
    // Schedules the page from now.
    virtual int Reset();
    // A click: 1 when it started a picture, 0 when nothing is left to start.
    virtual int GetNext();
};
using TStoryPartPtr = std::shared_ptr<TStoryPart>;
