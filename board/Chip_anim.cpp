// A chip's small animations, which only change how it looks: the wobble of
// the picked chip, the shared pulse and wobble of a hovered group or a hint,
// the puzzle glow, the idle sparks of bonus chips and the latch, a series of
// jolts along random directions. Rates are per frame times delta.
#include <algorithm>
#include <cmath>

#include "board/BoardLinks.h"
#include "board/Chip.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/Ekran.h"
#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Random.h"

float TChip::overPGroup = 0.0f;
float TChip::dOverPGroup = 1.0f;

namespace {

// Moves the value toward its target by the step, never past it.
void approach(float& value, float target, float step) { value = approachValue(value, target, step, 1); }

// Whole pixels of a point at radius r and angle a from (x, y).
int wholeX(float x, int r, int a) { return truncToInt(x + static_cast<float>(r) * cosD(static_cast<float>(a))); }
int wholeY(float y, int r, int a) { return truncToInt(y + static_cast<float>(r) * sinD(static_cast<float>(a))); }

}  // namespace

int TChip::_update_picked() {
    if (!isPicked()) return _update_not_picked();
    if (doverP == 0) doverP = 1;
    if (overP == doverP) doverP = -doverP;
    approach(overP, doverP, 0.05f * delta);
    overRot = 30 * sinD(90 * overP);
    return 0;
}

int TChip::_update_not_picked() {
    doverP = 0;
    approach(overP, 0, 0.05f * delta);
    overRot = 30 * sinD(90 * overP);
    return 0;
}

int TChip::_update_over_Group() {
    if (overPGroup == dOverPGroup) dOverPGroup = dOverPGroup == 0 ? 1.0f : 0.0f;
    approach(overPGroup, dOverPGroup, 0.05f * delta);
    return 0;
}

// Only reverses at the ends: no random numbers are drawn here.
int TChip::_update_shaking(float speed, float factor) {
    if (shakeP == dShakeP) dShakeP = -dShakeP;
    approach(shakeP, dShakeP, 0.2f * speed * delta);
    shakeP *= factor;
    return 0;
}

int TChip::_update_PuzzleChip() {
    if (!cd || cd->puzzleChip == 0) return 0;
    approach(aBlask, dABlask, 0.01f * delta);
    blaskRot += 3 * delta;
    if (blaskRot > 360) blaskRot -= 360;
    const int now = platform::millisecs();
    if (now > blaskTime) {
        dABlask = aBlask == 0 ? 1.0f : 0.0f;
        blaskTime = now + 2500;
    }
    return 0;
}

int TChip::_update_bonusRot() { return 0; }

int TChip::_update_powerUp() {
    if (kindId() < 101) return 0;
    if (_flyingChip || _odpad) return 0;
    const std::string& t = kindTyp();
    if (t == "BOMB")
        _update_powerUp_Bomb();
    else if (t == "CROSSFIRE")
        _update_PowerUp_CrossFire();
    else if (t == "SUCK")
        _update_PowerUp_Suck();
    else if (t == "ROTATE")
        _update_PowerUp_Rotate();
    const int now = platform::millisecs();
    if (now > powerPartTime) powerPartTime = now + 50;
    return 0;
}

namespace {

// Every `spacing` ms, `count` sparks, each between two points drawn round the
// cell's centre within `radius` (r1, a1, r2, a2 in that order): fire, or
// earth and grass.
void sparksRound(TChip& ch, int spacing, int count, int radius, bool ground) {
    const int now = platform::millisecs();
    if (!ch.tile || !ch.tile->dim || !(now > ch.powerPartTime)) return;
    ch.powerPartTime = now + spacing;
    const float x = ch.tile->dim->x;
    const float y = ch.tile->dim->y;
    for (int i = 0; i < count; ++i) {
        const int r1 = platform::Rand(0, radius);
        const int a1 = platform::Rand(0, 360);
        const int r2 = platform::Rand(0, radius);
        const int a2 = platform::Rand(0, 360);
        const int x1 = wholeX(x, r1, a1), y1 = wholeY(y, r1, a1);
        const int x2 = wholeX(x, r2, a2), y2 = wholeY(y, r2, a2);
        if (ground) {
            if (boardLinks.groundSpark) boardLinks.groundSpark(x1, y1, x2, y2, 0, 1000);
        } else if (boardLinks.fireSpark) {
            boardLinks.fireSpark(x1, y1, x2, y2, 0);
        }
    }
}

}  // namespace

int TChip::_update_powerUp_Bomb() {
    sparksRound(*this, 50, 11, 20, false);
    return 0;
}

int TChip::_update_PowerUp_CrossFire() {
    sparksRound(*this, 100, 9, 15, true);
    return 0;
}

namespace {

// The swirl of a suck (four arms, turning one way) or a rotate chip (two arms,
// turning the other way, some arms violet).
void swirl(float x, float y, float phase, int arms, bool rotate) {
    const float step = 360.0f / static_cast<float>(arms);
    const int B = truncToInt((rotate ? -phase : phase) * 360);
    for (int k = 1; k <= arms; ++k) {
        const float ae = static_cast<float>(B) + step * static_cast<float>(k);
        const float am = ae + 20;
        const float ex = x + 24 * cosD(ae), ey = y + 24 * sinD(ae);
        const float mx = x + 16 * cosD(am), my = y + 16 * sinD(am);
        const int v = platform::Rand(200, 255);
        if (!rotate) {
            boardParticle(platform::Rand(1, 4), x, y, ex, ey, mx, my, createRGB(0, v, v), 1, 0, 0.4f, 0.5f, 0, 360, 3,
                           0, 800);
            boardParticle(platform::Rand(1, 4), x, y, ex, ey, mx, my, createRGB(255, 255, 255), 1, 0, 0.4f, 0.5f, 0,
                           360, 4, 0, 800);
        } else {
            const TRGBPtr colour = platform::Rand(0, 1) != 0 ? createRGB(v, 0, v) : createRGB(0, v, v);
            for (int n = 0; n < 2; ++n)
                boardParticle(platform::Rand(1, 4), x, y, ex, ey, mx, my, colour, 1, 0, 0.3f, 0.6f, 0, 360, 4, 0, 800);
        }
    }
}

// The swirl turns once per 100 frames and emits every 50 ms.
void swirlStep(TChip& ch, int arms, bool rotate) {
    if (ch.powerUpP < 1) ch.powerUpP = std::min(1.0f, ch.powerUpP + 0.01f * delta);
    const int now = platform::millisecs();
    if (ch.tile && ch.tile->dim && now > ch.powerPartTime) {
        ch.powerPartTime = now + 50;
        swirl(ch.tile->dim->x, ch.tile->dim->y, ch.powerUpP, arms, rotate);
    }
    if (ch.powerUpP == 1) ch.powerUpP = 0;
}

}  // namespace

int TChip::_update_PowerUp_Suck() {
    swirlStep(*this, 4, false);
    return 0;
}

int TChip::_update_PowerUp_Rotate() {
    swirlStep(*this, 2, true);
    return 0;
}

int TChip::zatrzas(float power, float speed, int delay) {
    trzasStartTime = platform::millisecs() + delay;
    shakePower = power;
    trzas = 0;
    dTrzas = 1;
    eCount = 7;
    trSpeed = speed;
    trzasPer = 0;
    return 0;
}

int TChip::_updateZatrzas() {
    if (platform::millisecs() < trzasStartTime) return 0;
    trzasPer = std::min(1.0f, trzasPer + 0.015f * delta);
    if (trzas < dTrzas) {
        trzas += trSpeed * delta;
        if (trzas >= dTrzas) {
            trzas = dTrzas;
            dTrzas = 0;
        }
        return 0;
    }
    if (trzas > dTrzas) {
        trzas -= trSpeed * delta;
        if (trzas <= dTrzas) {
            trzas = dTrzas;
            eCount -= 1;
            shakeDir = platform::Rand(0, 5);
            if (eCount != 0) dTrzas = 1;
        }
    }
    return 0;
}

float TChip::getShakeX() {
    const float P = shakePower;
    if (trzas > 0.5f) return sinD((trzas - 0.5f) / 0.5f * 90) * P;
    return -sinD((1 - trzas / 0.5f) * 90) * P;
}

float TChip::getShakeY() { return 0; }
