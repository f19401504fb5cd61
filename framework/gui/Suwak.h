// A vertical scroll bar: a track of three theme pieces with an arrow above and
// below it, and a thumb, also of three pieces, one track length / ilosc long.
// The left button drags the thumb; the arrows light up under the pointer and
// show a pressed cell while clicked or held. The thumb position (ySuwaka) is
// kept in pixels and clamped to the track.
//
// The pictures come from the theme's slider part (TTheme::loadSuwakGFX).
#pragma once

#include <memory>
#include <string>

#include "framework/gui/GuiObject.h"

class TTheme;

class TSuwak : public TGuiObject {
public:
    int ilosc = 0;       // items (pages) the bar stands for
    int ySuwaka = 0;     // pixels from the track's top to the thumb's top, less one
    float dlugosc = 0;   // thumb length: track height / ilosc; 0 when there is no thumb
    float skala = 0;     // vertical stretch of the thumb's middle piece
    int _dir = 0;        // 0 vertical, the only direction drawn and updated
    std::shared_ptr<TTheme> theme;
    int _over1 = 0, _over2 = 0;        // pointer over the up / down arrow
    int _clicked1 = 0, _clicked2 = 0;  // press seen the last frame the pointer was over the arrow
    int _holded1 = 0, _holded2 = 0;    // hold seen the last frame the pointer was over the arrow
    int _suwakHolded = 0;              // the thumb is being dragged
    int _suwakOver = 0;                // pointer over the thumb

    virtual int obliczSkale();
    int draw(float px, float py) override;
    virtual int drawSuwak(int px, int py);
    int updateMe(float px, float py) override;
    virtual int updateSuwak(int px, int py);
    virtual int wyznaczPozycjeY(int py);

    // A bar of no items (ilosc 0 or less) has no thumb to draw or drag.
    bool hasThumb() const { return ilosc > 0; }
};
using TSuwakPtr = std::shared_ptr<TSuwak>;

// A vertical bar whose centre line is x, whose track starts at y and is h
// pixels high, standing for ilosc items.
TSuwakPtr createSuwak(const std::string& id, int x, int y, int h, int ilosc, const std::shared_ptr<TTheme>& theme);
