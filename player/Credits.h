// The credits screen: the lines of txt/<lang>/credits.txt scroll up over a
// picture, centred and in black, in three sizes of one font, until a click or
// Enter, Space or Esc fades the screen out. It runs from the options window
// (opened from the main menu) and draws that window behind its picture, whose
// exactly black pixels let it show through.
//
// Line markers: a line starting with "#" is drawn in the middle size and one
// starting with "$" in the largest; both lose the marker and their last
// character ("#The Emberwick team#"). Other lines are drawn whole in the small
// size, and empty lines are dropped (no entry, no space).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Ekran.h"
#include "platform/Graphics.h"

class TCreditData {
public:
    virtual ~TCreditData() = default;

    std::string txt;         // without its marker
    platform::FontPtr font;

    // Black, centred on x 512, top edge at y.
    virtual int draw(int y, float alpha);
};
using TCreditDataPtr = std::shared_ptr<TCreditData>;

// One line of the text table as the credits read it: null for an empty line.
TCreditDataPtr creditLine(const std::string& line, const platform::FontPtr& font1, const platform::FontPtr& font2,
                          const platform::FontPtr& font3);

class TCredits : public TEkran {
public:
    platform::ImagePtr img;              // gfx/gui/credits/back.jpg at (0, 0)
    std::vector<TCreditDataPtr> lista;   // in file order
    float y = 0;                         // top of the first line
    platform::FontPtr font1, font2, font3;

    // The picture, the fonts and the lines. Run once at load time.
    int setup() override;
    int draw() override;
    int update() override;
    // The options window, then the picture.
    virtual int _drawBack();
    virtual int _drawCredits();
    virtual int _updateMove();
    virtual int prepare();
    // Runs until the screen has faded out after a click or key. Returns 0.
    virtual int mainLoop();

protected:
    // The picture, the three fonts (one file at three sizes) and the lines.
    int setupWith(const std::string& fontPath, int size1, int size2, int size3);
};

// Created by the entry; lives for the run.
extern TCredits* credits;
