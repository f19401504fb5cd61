// The two steps that frame every screen's frame: the system step at the start
// of update (frame timer, pointer, sound, hot keys) and the present step at the
// end (pointer, masking outside the area, present, pause while suspended).
#pragma once

#include <string>

#include "platform/Graphics.h"

// Loaded at start-up: the pause screen's font and text.
extern platform::FontPtr pauseFont;
extern std::string pauseTxt;

// The start-up's steps behind two hot keys, kept apart so that the system step
// need not know the start-up; unset hooks do nothing. saveAll is the save hot
// key's step (all profiles, then the settings); switchScreen toggles window /
// full screen and saves the settings.
struct SystemHooks {
    void (*saveAll)() = nullptr;
    void (*switchScreen)() = nullptr;
};
extern SystemHooks systemHooks;

// 1 when cheats.txt was found at start-up: Esc ends the program at once.
extern int cheatsMode;

// The system step. Every caller passes 0; 1 selects the pointer's alternate poll.
int _updateSystem(int flag = 0);
// The present step: pointer (drawPointer), mask, present, then the pause loop
// while the application is suspended (unless noPause), else bands and clear.
int myFlip(int noPause = 0, int drawPointer = 1);
// Present, then bands and clear.
int myFlip2();
// Pointer, present, bands and clear; no mask, no pause.
int myFlip1();
// Covers a margin of 200 units around the area in black.
int MyCls();
// Frozen, dimmed last frame with the pause text until the application is back.
int pauseGame();
// The save hot key's step: profiles and settings; does not end the program.
int ende();
