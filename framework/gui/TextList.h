// A vertical list of texts showing a window of rows from `start` to `endInt`,
// with highlights for the row under the pointer and the clicked row and an
// optional scroll bar drawn and updated with it. As a selector it would report
// an entry's id instead of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/GuiSelector.h"
#include "platform/Graphics.h"

class TSuwak;

// One row of a text list.
class TTextObject {
public:
    virtual ~TTextObject() = default;
    std::string title;  // the text shown
    std::string id;     // the option the row stands for
};
using TTextObjectPtr = std::shared_ptr<TTextObject>;

class TTextList : public TGuiSelector {
public:
    std::shared_ptr<TSuwak> suwak;                 // optional scroll bar
    std::vector<TTextObjectPtr> listaWpisow;       // every row
    std::vector<TTextObjectPtr> _listaWidocznych;  // rows start..endInt of listaWpisow
    int start = 0;
    int endInt = 0;
    TTextObjectPtr overedOption;
    TTextObjectPtr clickedOption;
    TRGBPtr sec_rgb;           // highlight colour; the text colour is rgb
    platform::FontPtr _font;   // sizes the window of rows

    int draw(float dx, float dy) override;
    // Sets the highlight colour; the text colour stays.
    int setRGB(int r, int g, int b) override;
    int updateMe(float dx, float dy) override;
    virtual int stworzListeWidocznych();
    virtual int addText(const std::string& id, const std::string& title);
    // endInt = the number of whole rows of "A" that fit the box's height.
    virtual int _getEndInt();

    // No layout declaration builds a text list.
    static std::shared_ptr<TTextList> createFromList() { return nullptr; }
};
using TTextListPtr = std::shared_ptr<TTextList>;

TTextListPtr createTextList(const std::string& id, int x, int y, int w, int h, int r, int g, int b,
                            const platform::FontPtr& font, int visible, int active);
