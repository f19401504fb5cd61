// The eight button factories, one per TYP word of a BUTTON declaration. Each
// makes the button, loads its picture or measures its caption and sizes its box.
// Pictures are paths under the data root (bdir), or images already loaded.
//
// A picture that cannot be loaded (or a strip that cannot be cut into its
// cells) is reported in a notice; the button is still made, without a picture,
// with an empty box on its position, and draws nothing of it.
#pragma once

#include <string>

#include "framework/gui/Button.h"

TButtonPtr button(const std::string& name, const std::string& picture, int x, int y, int visible, int active);
TButtonPtr button(const std::string& name, const platform::ImagePtr& picture, int x, int y, int visible,
                  int active);
// Frame numbers of the schema count cells from 1; the highest is the cell count.
TButtonPtr animButton(const std::string& name, const std::string& picture, int x, int y, const std::string& schema,
                      int dir, int visible, int active);
// dir 0: cells side by side; anything else: stacked.
TButtonPtr blendButton(const std::string& name, const std::string& picture, int x, int y, int dir, int visible,
                       int active);
TButtonPtr fStepButton(const std::string& name, const std::string& picture, int x, int y, int dir, int visible,
                       int active);
TButtonPtr fStepBlendButton(const std::string& name, const std::string& picture, int x, int y, int dir, int visible,
                            int active);
// colour null: white; outline null: no outline; font null: the default font.
TButtonPtr textButton(const std::string& name, const std::string& caption, const platform::FontPtr& font, int x,
                      int y, const TRGBPtr& colour, const TRGBPtr& outline, int visible, int active, float overX,
                      float overY);
TButtonPtr specTextButton1(const std::string& name, const std::string& caption, const platform::FontPtr& font, int x,
                           int y, const TRGBPtr& colour, const TRGBPtr& outline, int visible, int active);
TButtonPtr specTextButton2(const std::string& name, const std::string& picture, const std::string& caption,
                           const platform::FontPtr& font, int x, int y, const TRGBPtr& colour,
                           const TRGBPtr& outline, int visible, int active, float addX, float addY);
TButtonPtr specTextButton2(const std::string& name, const platform::ImagePtr& picture, const std::string& caption,
                           const platform::FontPtr& font, int x, int y, const TRGBPtr& colour,
                           const TRGBPtr& outline, int visible, int active, float addX, float addY);
