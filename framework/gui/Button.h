// The clickable widget of every layout: a picture or a caption, one of eight
// kinds, hover and press effects, and for ANIM_BUTTON named frame animations
// read from a schema. The container decides clicks (TGuiObject::update); the
// button only shows them.
//
// Kinds (_typ): 0 SIMPLE_BUTTON, 1 ANIM_BUTTON, 2 BLEND_BUTTON, 3 FSTEP_BUTTON,
// 4 TEXT_BUTTON, 5 TEXT_SPEC_BUTTON1, 6 FSTEP_BLEND_BUTTON, 8 TEXT_SPEC_BUTTON2.
// Split by concern: Button.cpp (state step and animations), Button_draw.cpp,
// Button_declare.cpp (layout declaration and box), ButtonFactories.cpp.
#pragma once

#include <memory>
#include <string>

#include "framework/gui/AnimData.h"
#include "framework/gui/GuiObject.h"
#include "framework/gui/SimpleEntry.h"
#include "platform/Graphics.h"

class TGui;

constexpr int BUTTON_SIMPLE = 0;
constexpr int BUTTON_ANIM = 1;
constexpr int BUTTON_BLEND = 2;
constexpr int BUTTON_FSTEP = 3;
constexpr int BUTTON_TEXT = 4;
constexpr int BUTTON_TEXT_SPEC1 = 5;
constexpr int BUTTON_FSTEP_BLEND = 6;
constexpr int BUTTON_TEXT_SPEC2 = 8;

class TButton : public TGuiObject {
public:
    static constexpr int TEXT_SCALES = 200;  // letters of a TEXT_SPEC_BUTTON1 caption that wave

    TButton();

    platform::ImagePtr _image;  // one image or a strip of cells
    platform::FontPtr _font;    // caption font of the text kinds; null = the default font
    int _typ = 0;
    int _dir = 0;               // 0 cells side by side, 1 stacked
    TRGBPtr outLine;            // caption outline; null = none
    std::shared_ptr<TAnimData> _animData;
    int frames = 0;             // highest frame number of the schema = cells of the strip
    int aktAnim = 0;            // animation playing
    int aktFrame = 0;           // position in its frame list
    int _activeFlag = 0, _overFlag = 0, _unactiveFlag = 0;
    int _animNormal = 0, _animActive = 0, _animOver = 0, _animUnActive = 0;
    float _buttonAlpha = 1.0f;   // hover alpha (BLEND_BUTTON's second cell)
    float _dButtonAlpha = 1.0f;
    float _buttonScale = 1.0f;   // hover factor, 1.0 at rest and up to 1.1: glow or placement scale
    float _dButtonScale = 1.0f;
    std::string _txt;
    float _textScale[TEXT_SCALES] = {};  // per-letter scale of the letter wave
    float _chrN = 0;                     // wave position: letter index + progress
    float _dTextScale[TEXT_SCALES] = {};
    int _wykonano = 0;                   // the animation playing has completed a pass
    int _buttonKey = 0;                  // never read; the key that clicks is TGuiObject::_key
    float _textWidth = 0;
    float _textHeight = 0;
    float _bigText = 2.0f;
    float _old4StepB = 0, _new4StepB = 0;  // FSTEP_BLEND_BUTTON: fading-out and fading-in steps
    float _oldAlpha = 0, _newAlpha = 0;
    int _textShadow = 1;
    int dimAdX = 0, dimAdY = 0;            // TEXT_SPEC_BUTTON2 caption offset
    int _pomRememberX = 0, _pomRememberY = 0;

    int setDeltaTime(int delay, int index);
    int interpretujSchemat(const std::string& schema, int dir);
    int updateMe(float ox, float oy) override;
    int updateScaleAndAlpha();
    int sprawdzAnimacje();
    int animUpdate();
    int playAnim(const std::string& name);
    int draw(float ox, float oy) override;
    int drawAsPowerUp(float r, const TRGBPtr& colour, float A, float f);
    int drawMyTextSpec(const std::string& text, float x, float y);
    int countDims() override { return CountDims(); }
    int CountDims();
    int countDims2() override;

    // A BUTTON declaration; null (after a notice) for an unknown TYP word.
    static std::shared_ptr<TButton> CreateFromList(const std::string& name, const TEntryList& entries, TGui& gui);

private:
    void letterWave();
    void stepCrossFade();
};
using TButtonPtr = std::shared_ptr<TButton>;
