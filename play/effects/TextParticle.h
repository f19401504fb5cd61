// Particles that draw something other than a frame of the shared set: a
// caption picture that wobbles while it rises, and numbers drawn with digit
// images (a score with a plus sign, a plain number, a number followed by a
// caption).
#pragma once

#include <vector>

#include "play/effects/Particle.h"

class TTextParticle : public TParticle {
public:
    float px = 0;  // width factor of the wobble
    float py = 0;  // height factor of the wobble
    float p = 0;   // a copy of lifePer

    // The caption pictures of the current language, by caption number.
    static std::vector<platform::ImagePtr> txtIMg;
    static void setup();

    // No rotation step: a caption or number keeps its start rotation.
    void update() override;
    void draw() override;
    virtual void _updatePer();

protected:
    static platform::ImagePtr caption(int n);
};

class TScoreParticle : public TTextParticle {
public:
    float wspX = 0.65f;    // spacing factor of the digits
    std::vector<int> tab;  // glyphs: 0..9 digits, 10 the plus sign

    // Digits 0..9, the plus sign at 10, slot 11 empty.
    static std::vector<platform::ImagePtr> textImg;
    static float mn;  // size factor of the digits
    static void setup();

    void draw() override;
    virtual void przeliczWpis(int value);
    // Advance of the glyph row in pixels; leaves the drawing scale at s * mn.
    virtual float countWidth();
};

class TNumberParticle : public TTextParticle {
public:
    float wspX = 0.65f;
    std::vector<int> tab;

    // The second digit set: digits 0..9, slots 10 and 11 empty.
    static std::vector<platform::ImagePtr> textImg;
    static float mn;
    static void setup();

    void draw() override;
    virtual void przeliczWpis(int value);
    virtual float countWidth();
};

class TNumberAndTextParticle : public TScoreParticle {
public:
    void draw() override;
    void przeliczWpis(int value) override;
};

// The decimal digits of a value, most significant first.
std::vector<int> decimalDigits(int value);
