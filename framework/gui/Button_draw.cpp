// Drawing of the eight button kinds. The drawing state (colour, alpha, scale,
// blend, font) is set as each kind needs and left as it ends; what follows sets
// its own.
#include "framework/gui/Button.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

namespace {
int half(int n) { return n / 2; }  // truncates toward zero

// A text position a pixel aside. Positions come from layout files and may sit
// at the ends of the int range, so the step is taken in wider arithmetic.
float aside(int v, int d) { return static_cast<float>(static_cast<long long>(v) + d); }

// Frames outside the strip, and a button whose picture never loaded, draw nothing.
void drawFrame(const platform::ImagePtr& img, float x, float y, int frame) {
    if (!img || frame < 0 || frame >= img->frames()) return;
    platform::drawImage(img, x, y, frame);
}

// A null colour leaves the current drawing colour as it is.
void setColour(const TRGBPtr& c) {
    if (c) platform::setColor(c->r, c->g, c->b);
}

// The outline is the text drawn four times, one pixel diagonally off in each direction, before the
// caption goes on top.
void drawOutline(const std::string& text, int tx, int ty) {
    platform::drawText(text, aside(tx, -1), aside(ty, -1));
    platform::drawText(text, aside(tx, 1), aside(ty, -1));
    platform::drawText(text, aside(tx, -1), aside(ty, 1));
    platform::drawText(text, aside(tx, 1), aside(ty, 1));
}
}  // namespace

// Every kind draws around the box position moved by the container offset, with the box colour set
// first as the tint.
int TButton::draw(float ox, float oy) {
    if (!dim) return 0;
    float px = dim->x + ox;
    float py = dim->y + oy;
    setColour(rgb);
    switch (_typ) {
        case BUTTON_SIMPLE:
            platform::setAlpha(_alpha);
            platform::setScale(_scale, _scale);
            drawFrame(_image, px, py, 0);
            // _buttonScale runs from 1.0 to 1.1, so the glow's alpha reaches at most 0.1.
            if (_buttonScale > 1.0f) {
                // The glow ignores the widget's alpha: a faded-out button still glows.
                platform::setBlend(platform::Blend::Light);
                platform::setAlpha(_buttonScale - 1.0f);
                drawFrame(_image, px, py, 0);
                platform::setAlpha(1.0f);
                platform::setBlend(platform::Blend::Alpha);
            }
            break;
        case BUTTON_ANIM: {
            platform::setAlpha(_alpha);
            platform::setScale(_scale, _scale);
            int frame = -1;
            // Frame numbers count from 1; 0, negative numbers (the schema may
            // hold any whole number) and empty lists show nothing.
            if (aktAnim >= 0 && aktAnim < TAnimData::MAX_ANIMS && aktFrame >= 0 && aktFrame < TAnimData::MAX_FRAMES) {
                const int number = _animData->frameN[aktAnim][aktFrame];
                // Schema number 3 shows cell 2 of the strip.
                if (number > 0) frame = number - 1;
            }
            drawFrame(_image, px, py, frame);
            break;
        }
        case BUTTON_BLEND:
            platform::setAlpha(_alpha);
            platform::setScale(_scale, _scale);
            drawFrame(_image, px, py, 0);
            // The second cell lies over the first with the hover alpha, so it fades in under the
            // pointer and out again at rest.
            platform::setAlpha(_alpha * _buttonAlpha);
            drawFrame(_image, px, py, 1);
            break;
        case BUTTON_FSTEP: {
            platform::setAlpha(_alpha);
            platform::setScale(_scale, _scale);
            int frame;
            // Cells: 0 at rest, 1 under the pointer, 2 pressed or held, 3 inactive.
            if (_over) {
                frame = (_clicked || _holded) ? 2 : 1;
            } else {
                frame = _a ? 0 : 3;
            }
            drawFrame(_image, px, py, frame);
            break;
        }
        case BUTTON_FSTEP_BLEND:
            platform::setScale(_scale, _scale);
            // The cell being left is drawn first at its own alpha and the arriving one on top at
            // the fading alpha; the steps are whole cell numbers kept as reals.
            platform::setAlpha(_alpha * _oldAlpha);
            drawFrame(_image, px, py, truncToInt(_old4StepB));
            platform::setAlpha(_alpha * _newAlpha);
            drawFrame(_image, px, py, truncToInt(_new4StepB));
            break;
        case BUTTON_TEXT: {
            platform::setAlpha(_alpha);
            platform::setScale(_scale, _scale);
            platform::setFont(_font);
            int w = platform::textWidth(_txt);
            int h = platform::textHeight(_txt);
            // The top-left corner is the centre less half the scaled size: text 81 wide at scale 1
            // from x 100 gives 60, as the half truncates to 40.
            int tx = truncToInt(dim->x - static_cast<float>(half(w)) * _scale + ox);
            int ty = truncToInt(dim->y - static_cast<float>(half(h)) * _scale + oy);
            // The shadow is black, one pixel right and down, at 40 percent of the widget alpha.
            if (_textShadow) {
                platform::setColor(0, 0, 0);
                platform::setAlpha(0.4f * _alpha);
                platform::drawText(_txt, aside(tx, 1), aside(ty, 1));
                platform::setAlpha(_alpha);
            }
            if (outLine) {
                setColour(outLine);
                drawOutline(_txt, tx, ty);
            }
            if (rgb) {
                setColour(rgb);
                platform::drawText(_txt, static_cast<float>(tx), static_cast<float>(ty));
                // The glow draws the caption again with light blending at twice the hover excess:
                // 0.2 at a hover scale of 1.1 and 0 at rest.
                if (_buttonScale != 0.0f) {
                    platform::setAlpha((_buttonScale - 1.0f) * 2.0f * _alpha);
                    platform::setBlend(platform::Blend::Light);
                    platform::drawText(_txt, static_cast<float>(tx), static_cast<float>(ty));
                    platform::setAlpha(_alpha);
                    platform::setBlend(platform::Blend::Alpha);
                }
            }
            break;
        }
        case BUTTON_TEXT_SPEC1: {
            // The hover scale multiplies the widget scale for measuring and placing, while
            // drawMyTextSpec then sets each letter's own scale.
            float s = _scale * _buttonScale;
            platform::setAlpha(_alpha);
            platform::setScale(s, s);
            platform::setFont(_font);
            int w = platform::textWidth(_txt);
            int h = platform::textHeight(_txt);
            int tx = truncToInt(dim->x - static_cast<float>(half(w)) * _buttonScale * _scale + ox);
            int ty = truncToInt(dim->y - static_cast<float>(half(h)) * _buttonScale * _scale + oy);
            if (outLine) {
                setColour(outLine);
                drawMyTextSpec(_txt, aside(tx, -1), aside(ty, -1));
                drawMyTextSpec(_txt, aside(tx, 1), aside(ty, -1));
                drawMyTextSpec(_txt, aside(tx, -1), aside(ty, 1));
                drawMyTextSpec(_txt, aside(tx, 1), aside(ty, 1));
            }
            if (rgb) {
                setColour(rgb);
                drawMyTextSpec(_txt, static_cast<float>(tx), static_cast<float>(ty));
            }
            break;
        }
        case BUTTON_TEXT_SPEC2: {
            platform::setAlpha(_alpha);
            platform::setScale(_scale, _scale);
            platform::setFont(_font);
            platform::setColor(255, 255, 255);  // the picture is never tinted
            drawFrame(_image, px, py, 0);
            if (_buttonScale > 1.0f) {
                platform::setBlend(platform::Blend::Light);
                platform::setAlpha(_alpha * (_buttonScale - 1.0f));
                drawFrame(_image, px, py, 0);
                platform::setAlpha(_alpha);
                platform::setBlend(platform::Blend::Alpha);
            }
            int w = platform::textWidth(_txt);
            int h = platform::textHeight(_txt);
            // The caption is centred on the position at full width scaled, then moved by the
            // ADDDIM offset.
            int tx = truncToInt(dim->x - static_cast<float>(w) * _scale / 2.0f + ox + static_cast<float>(dimAdX));
            int ty = truncToInt(dim->y - static_cast<float>(h) * _scale / 2.0f + oy + static_cast<float>(dimAdY));
            if (outLine) {
                setColour(outLine);
                drawOutline(_txt, tx, ty);
            }
            if (rgb) {
                setColour(rgb);
                platform::drawText(_txt, static_cast<float>(tx), static_cast<float>(ty));
                if (_buttonScale > 1.0f) {
                    platform::setBlend(platform::Blend::Light);
                    platform::setAlpha(_alpha * (_buttonScale - 1.0f));
                    platform::drawText(_txt, static_cast<float>(tx), static_cast<float>(ty));
                    platform::setAlpha(_alpha);
                    platform::setBlend(platform::Blend::Alpha);
                }
            }
            break;
        }
        default:
            break;
    }
    return 0;
}

// Letters are placed one by one from x: each is centred on the pen at its own wave scale, and the
// pen moves by the unscaled width plus 3, so a growing letter does not push its neighbours.
int TButton::drawMyTextSpec(const std::string& text, float x, float y) {
    std::u32string letters = platform::utf8ToU32(text);
    for (size_t i = 0; i < letters.size(); ++i) {
        // Letters past the stored scales draw at 1.0.
        float s = i < static_cast<size_t>(TEXT_SCALES) ? _textScale[i] : 1.0f;
        platform::setScale(s, s);
        std::string letter = platform::codepointToUtf8(letters[i]);
        float w = static_cast<float>(platform::textWidth(letter));
        // Vertical centring uses the letter height measured at creation.
        platform::drawText(letter, x - w * s / 2.0f, y - _textHeight * s / 2.0f);
        x = x + w + 3.0f;
    }
    return 0;
}

// Draws the bottom fraction f of the picture in its own place: at H 40 and f 0.25 the source
// starts at row 30, and 10 rows are drawn from 30 pixels below the picture's top.
int TButton::drawAsPowerUp(float, const TRGBPtr&, float A, float f) {
    // A fraction of 0 draws nothing and leaves the drawing state untouched.
    if (f == 0.0f) return 0;
    platform::setAlpha(A);
    platform::setScale(1, 1);
    int W = platform::imageWidth(_image);
    int H = platform::imageHeight(_image);
    float X = dim->x - static_cast<float>(half(W));
    float Y = dim->y + static_cast<float>(H) * (1.0f - f) - static_cast<float>(half(H));
    platform::setBlend(platform::Blend::Light);
    platform::setColor(255, 255, 0);
    float srcY = static_cast<float>(H) * (1.0f - f);
    // With more than three cells, cell 3 is drawn four times in yellow with light blending, one
    // pixel higher and taller, before cell 0 is drawn over it in white with normal blending.
    if (_image && _image->frames() > 3) {
        for (int i = 0; i < 4; ++i)
            platform::drawImageStretched(_image, X, Y - 1, static_cast<float>(W), static_cast<float>(H) * f + 1, 0,
                                         srcY, static_cast<float>(W - 1), static_cast<float>(H) * f + 1, 3);
    }
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(255, 255, 255);
    if (_image)
        platform::drawImageStretched(_image, X, Y, static_cast<float>(W), static_cast<float>(H) * f, 0, srcY,
                                     static_cast<float>(W), static_cast<float>(H) * f, 0);
    return 0;
}
