// The one yes/no question of the game: a panel over the calling screen, which
// it keeps drawing behind a half-dark veil. yesOrNo gives 1 for yes (button or
// Enter) and 0 for no (button or Esc). Input counts from the first frame until
// the panel has faded out: a later answer replaces an earlier one, and "no"
// wins over "yes" within one frame.
#pragma once

#include <string>

#include "framework/Ekran.h"
#include "platform/Graphics.h"

class TPopUp : public TEkran {
public:
    std::string txt;
    platform::ImagePtr img;   // the panel of this question
    platform::ImagePtr img1;  // two buttons
    platform::ImagePtr img2;  // one button
    int answer = 0;           // 1 yes, 0 no
    platform::FontPtr _font;

    int setup() override;
    int draw() override;
    int update() override;
    // Centres the question's text block on y 339 whatever its number of lines.
    virtual int oblicz();
    virtual int prepare(const std::string& text, TEkran* caller, int showNo);
    virtual int mainLoop(const std::string& text, TEkran* caller, int showNo);
};

extern TPopUp* myPopUp;

int yesOrNo(const std::string& text, TEkran* caller);
// The one-button form; Esc still answers 0.
int popUp(const std::string& text, TEkran* caller);
