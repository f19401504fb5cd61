// The story screen: plays one comic story full screen, page after page, lets a
// click hurry the pictures on, plays the story music and returns the story's
// own next screen-flow state ("story::atEnd" of its file).
//
// A story file, data/gameStory-<n>.dat:
//
//   story {
//   	atEnd = "MAPA"
//   	music = 0                   (0 "story", 1 "story-2", other: keep the music)
//   	i = 2                       (pages)
//   	part1 {
//   		i = 1                   (pictures)
//   		texts = 1               (captions)
//   		image1 {
//   			img = "gfx/story/s1-p1-#HERO#.png"   (#HERO#: Girl or Boy)
//   			position = 512, 384
//   			handle = 400, 250
//   			time = 2000
//   			typ = 1
//   			scale = 0.9, 1
//   		}
//   		text1 {
//   			font = "gfx/fonts/Bookman.ttf|30"
//   			txt = 1             (line of txt/<lang>/storySpecTexts.txt)
//   			startTime = 300
//   			lifeTime = 4000
//   		}
//   	}
//   }
//
// Other picture keys: rot, onTop, moveAlong, release (caption started when a
// click starts the picture), vector (types 2 and 4).
#pragma once

#include <deque>
#include <string>

#include "framework/Ekran.h"
#include "world/StoryPart.h"

class TStory : public TEkran {
public:
    std::deque<TStoryPartPtr> storyParts;  // pages not yet shown
    TStoryPartPtr actPart;                 // the current page
    int music = 0;
    float storyFade = 0;   // black cover over the page, set by the page
    float dStoryFade = 0;  // set with storyFade while the page fades out: both 1 = page over

    int setup() override;
    int draw() override;
    int update() override;

    // Reads data/gameStory-<n>.dat, replacing the pages, wynik and music. A
    // story without pages is reported on standard output. Returns 0.
    virtual int loadStory(int n);
    virtual int _drawStory();
    virtual int _drawStoryFade();
    virtual int _updateStory();
    virtual int GetNextPart();
    virtual int _prepareStory();
    virtual int _prepareSelf();
    virtual int prepare();
    // Runs until the story is over; returns wynik.
    virtual std::string mainloop();
};

// The hero word that replaces "#HERO#" in picture paths: "Girl" for 0, "Boy"
// for 1, "" for anything else.
std::string storyHeroWord(int hero);

// Created by the entry; lives for the run.
extern TStory* story;
