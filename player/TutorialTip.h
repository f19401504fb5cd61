// One tip of the tutorial: which screen it belongs to, its texts, the words
// that start it, the little script it runs while it is up and the words that
// make it go away. Tips are made from data/tutorial.dat by the tutorial's
// set-up (Tutorial.h); the controller picks, starts and ends them.
//
// TutorialTip.cpp: the words (conditions, actions, erase); TutorialTip_draw.cpp:
// the box, its geometry and the arrows.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/List.h"

class TArrow;
class TDim;
class TEkran;

using TWords = std::vector<std::string>;

class TTutorialTip : public std::enable_shared_from_this<TTutorialTip> {
public:
    virtual ~TTutorialTip() = default;

    std::string id;  // upper-cased
    // Auto-placement marker: (-2500, -2500) places the box by autoID. Nothing
    // in the game sets it; the steps are kept and guarded.
    std::shared_ptr<TDim> dim;
    std::string autoID[2];
    std::shared_ptr<TDim> dim1;  // the two cells a MATCH arrow points at
    std::shared_ptr<TDim> dim2;
    std::vector<TWords> conditions;
    std::deque<TWords> actions;  // consumed from the front as the tip runs
    std::vector<TWords> eraseConds;
    platform::TList<TArrow> arrows;
    std::string screen;  // upper-cased screen id
    std::string title;
    std::string txt;
    std::string secondTxt;  // for a male hero; empty when none
    platform::ImagePtr img;
    int showTitle = 0;
    float heightAdd = 0;
    float ady = 0;
    platform::FontPtr font;
    platform::ImagePtr back;  // never loaded; measured by the auto-placement as 0 x 0
    std::shared_ptr<TDim> pomChain;
    float a = 0;  // opacity of the box
    float dA = 0;
    int time = 0;  // deadline of the current WAIT
    int erase = 0;
    float tx = 0, ty = 0, tw = 0, th = 0;
    float titleX = 0, titleY = 0;
    TWords actAction;
    float awaryjneTY = 0;  // top of the box when the first arrow points high up
    float addYText = 0;

    // --- words (TutorialTip.cpp)
    virtual int resetAction(TEkran* screen);
    virtual int getNextAction(TEkran* screen);
    virtual int checkEraseCond_Mouse(const TWords& words, TEkran* screen);
    virtual int checkEraseCond(const TWords& words, TEkran* screen);
    virtual int _updateErase(TEkran* screen);
    virtual int _updateActions(TEkran* screen);
    virtual int _updateAlpha();
    virtual int update(TEkran* screen);
    virtual int compileConditions(const std::vector<std::string>& list);
    virtual int compileActions(const std::vector<std::string>& list);
    virtual int compileEraseConditions(const std::vector<std::string>& list);
    virtual int checkCond_matched(const TWords& words, TEkran* screen);
    virtual int checkCondition(const TWords& words, TEkran* screen);
    virtual int check(TEkran* screen);
    virtual int reset();

    // --- box and arrows (TutorialTip_draw.cpp)
    virtual int createArrow(const TWords& words);
    virtual int _updateArrows();
    virtual int _drawBack();
    virtual int _drawTxt();
    virtual int _drawArrows();
    virtual int draw(TEkran* screen);
    virtual int countDims();
    virtual std::shared_ptr<TDim> countAutoDims();
    virtual std::shared_ptr<TDim> countToPuzzlePos(const std::shared_ptr<TDim>& d);
    virtual std::shared_ptr<TDim> countProperPosition1(const std::shared_ptr<TDim>& d);
    virtual std::shared_ptr<TDim> countProperPosition(const std::shared_ptr<TDim>& d);

    // The text shown: the male hero's when the tip has one and he was chosen.
    std::string shownText() const;
    // Top of the box this frame: low on the screen when the first arrow points high.
    float boxTop();
};
using TTutorialTipPtr = std::shared_ptr<TTutorialTip>;

// Splits a tip's string at every single blank: two blanks give an empty word,
// a trailing blank adds nothing, the empty string gives no words.
TWords splitTipWords(const std::string& text);
// Leading decimal digits after an optional sign; 0 without any.
int tipWholeNumber(const std::string& word);
