// The one-line text entry window: a prompt over the calling screen and a
// typed line of 1 to 15 ASCII letters and digits. mainloop gives the text
// confirmed with OK or Return (never empty), or "//" when the player cancels
// (Cancel or Esc) -- a text that cannot be typed, so callers can tell.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"

class TEnterText : public TEkran {
public:
    static constexpr int kMaxLength = 15;

    std::string entry;  // the text being edited; "//" after a cancel
    int time = 0;       // clock value after which the caret next toggles
    int switch_ = 0;    // caret shown (1) or hidden (0)
    platform::FontPtr font;
    int addY = -25;     // the typed line's top lies at y 300
    // Clock value until which the line shows that a key was not taken (a
    // character outside the allowed set, or one past the length limit), so
    // that "Bob Lee" does not turn into "BobLee" without a sign.
    int refusedUntil = 0;
    static constexpr int kRefusedMs = 600;
    static constexpr int kRefusedColour[3] = {236, 84, 60};  // the line and the caret meanwhile

    int setup() override;
    int draw() override;
    int update() override;

    virtual int _drawBack();
    virtual int _drawEntry();
    // Caret blinking; OK and its backing only while there is something to confirm.
    virtual int _updateEntry();
    // The main menu's black fade goes on behind the window.
    virtual int _updateBack();
    virtual int prepare(TEkran* caller, const std::string& initial, const std::string& prompt, int hideCancel);
    virtual std::string mainloop(TEkran* caller, const std::string& initial, const std::string& prompt,
                                 int hideCancel);
    virtual int _controlGUI();
    // One typed character a frame: Return confirms, Esc cancels (also with the
    // Cancel button hidden), Backspace drops the last character.
    virtual int _controlKeyboard();
    // 1 for 0-9, A-Z and a-z; 0 for everything else.
    virtual int charOk(int code);
    virtual int goOk();
    virtual int goCancel();
};

// Created by the entry; lives for the run.
extern TEnterText* enterText;
