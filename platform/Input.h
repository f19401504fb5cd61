// Input, polled once a frame by present() (or processEvents()).
//
// Keys use the game's virtual-key numbering: Backspace 8, Tab 9, Return 13,
// Esc 27, Space 32, Left 37, Up 38, Right 39, Down 40, digits '0'..'9',
// letters by their upper-case code, F1..F12 = 112..123, left Shift 160,
// left Control 162, right Control 163, left Alt 164, right Alt 165,
// left Command (the left Super key) 91. Key code 0 never counts.
#pragma once

#include <string>

namespace platform {

enum Key : int {
    KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_RETURN = 13, KEY_ESCAPE = 27, KEY_SPACE = 32,
    KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40, KEY_DELETE = 46,
    KEY_F1 = 112, KEY_F4 = 115, KEY_LSHIFT = 160, KEY_RSHIFT = 161, KEY_LCONTROL = 162,
    KEY_RCONTROL = 163, KEY_LALT = 164, KEY_RALT = 165, KEY_LCOMMAND = 91,
};
constexpr int KEY_COUNT = 256;

enum MouseButton : int { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_MIDDLE = 3 };

// Presses of the key since this key's previous query; the query resets them.
int keyHit(int key);
bool keyDown(int key);
// Next typed character from the queue (a Unicode code point), 0 when none.
// Backspace 8, Return 13, Tab 9 and Esc 27 arrive as characters too.
int getChar();
void flushKeys();  // drops key hits and typed characters

// Presses of the button since its previous query; the query resets them.
int mouseHit(int button);
bool mouseDown(int button);
// Drops pending presses; a button still held reads as up until pressed again.
void flushMouse();
// Pointer position in virtual-screen coordinates.
float mouseX();
float mouseY();
void moveMouse(float x, float y);
void showPointer();
void hidePointer();

}  // namespace platform
