// How a chip looks: its shadowed image at its cell plus its offset, and the
// looks of its passing states (change of kind, destroy glow, picked glow, the
// spinning coin, group hover, hint, flight, pair, chain selection, editor).
// A kind without a picture (its load failed and was reported) draws nothing.
#include <cmath>

#include "board/BoardLinks.h"
#include "board/Chip.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Random.h"

namespace {

using platform::Blend;

float sinDeg(float deg) { return static_cast<float>(std::sin(static_cast<double>(deg) * M_PI / 180.0)); }

// Truncates toward zero, so -1.7 becomes -1, not -2.
float whole(float v) { return static_cast<float>(truncToInt(v)); }

// put snaps to whole pixels, while putExact keeps fractions; the editor and the puzzle glow use
// putExact.
void put(const platform::ImagePtr& img, float x, float y) {
    if (img) platform::drawImage(img, whole(x), whole(y), 0);
}

void putExact(const platform::ImagePtr& img, float x, float y) {
    if (img) platform::drawImage(img, x, y, 0);
}

// The shadow is the same image tinted black, 2 pixels down and right, at alpha a times
// shadowFactor. With a 1 and factor 0.4, the shadow draws at 0.4.
void shadowAndImage(const platform::ImagePtr& img, float px, float py, float a, float shadowFactor) {
    platform::setAlpha(a * shadowFactor);
    platform::setColor(0, 0, 0);
    put(img, px + 2, py + 2);
    platform::setColor(255, 255, 255);
    platform::setAlpha(a);
    put(img, px, py);
}

using PutFn = void (*)(const platform::ImagePtr&, float, float);

// A change of kind: the old image fades out as the new one fades in, each with its shadow.
void crossfade(PutFn draw, const platform::ImagePtr& from, const platform::ImagePtr& to, float px, float py,
               float a, float changeP, float shadowFactor) {
    // At changeP 0.25, the old image draws at 0.75a and the new one at 0.25a. Their shadows scale
    // the same way.
    platform::setAlpha(a * shadowFactor * (1 - changeP));
    platform::setColor(0, 0, 0);
    draw(from, px + 2, py + 2);
    platform::setColor(255, 255, 255);
    platform::setAlpha(a * (1 - changeP));
    draw(from, px, py);
    platform::setAlpha(a * shadowFactor * changeP);
    platform::setColor(0, 0, 0);
    draw(to, px + 2, py + 2);
    platform::setColor(255, 255, 255);
    platform::setAlpha(a * changeP);
    draw(to, px, py);
}

}  // namespace

// Coins draw their own spin. Other kinds draw their picture with a shadow, plus a Light pass while
// destrA is non-zero, which happens during a plain destroy.
int TChip::drawNormal(float x, float y, int over) {
    if (_flyingChip || _odpad) return 0;
    if (isCoin()) return drawCoin(x, y, over);
    const auto img = cd ? cd->gfx : nullptr;
    const float px = x + adx;
    const float py = y + adY;
    shadowAndImage(img, px, py, a, 0.4f);
    if (destrA != 0) {
        platform::setBlend(Blend::Light);
        platform::setAlpha(a);
        platform::setColor(255, 255, 255);
        put(img, px, py);
        platform::setBlend(Blend::Alpha);
    }
    return 0;
}

// trzasPer fades the latch shake in over about 67 frames at 0.015 a frame.
int TChip::draw(float x, float y, int over) {
    const float v = (shakePower + getShakeX()) * trzasPer;
    const float w = getShakeY() * trzasPer;
    // Because getShakeY is 0, direction 0 moves only x and direction 1 only y. Directions 2 to 5
    // move along the four diagonals.
    switch (shakeDir) {
        case 0: x += v; y += w; break;
        case 1: x += w; y += v; break;
        case 2: x += v; y += v; break;
        case 3: x -= v; y -= v; break;
        case 4: x -= v; y += v; break;
        case 5: x += v; y -= v; break;
        default: break;
    }
    // A chip that a falling or flying piece stands in for draws nothing.
    if (_odpad || _flyingChip) return 0;
    platform::setRotation(overRot);
    platform::setScale(s * sx, s * sy);
    platform::setAlpha(a);
    platform::setBlend(Blend::Alpha);
    // A changing chip cross-fades. Otherwise, the normal look and the picked glow draw only while
    // tileP is 0.
    if (docelowyChip) {
        crossfade(put, cd ? cd->gfx : nullptr, docelowyChip->gfx, x + adx, y + adY, a, changeP, 0.6f);
    } else if (tileP == 0) {
        drawNormal(x, y, over);
        if (isPicked()) drawLIghtned(x, y, over);
    }
    // Records where the chip was drawn, shake and offset included.
    screenX = x + adx;
    screenY = y + adY;
    return 0;
}

// A coin's fifteen seconds are fifteen seconds of play. Drawn while the
// board stands still (in the level's opening show, behind a window over the
// level, or left for the main menu and resumed later) it keeps the time it had
// left, so a level comes back with the coins it was left with.
bool TChip::coinPlayedOn() {
    // Returns true at most once per played frame of the board. If playedFrames has not moved since
    // the last call, the countdown does not tick.
    TM3Game* b = board();
    const unsigned played = b ? b->playedFrames : 0;
    if (played == coinPlayedFrame) return false;
    coinPlayedFrame = played;
    return true;
}

// The spin cycles frames 0..20, each held coinSpeedTime ms of wall time. Every 150 ms of play
// shortens the hold by 1 ms, and once it drops below 1 the coin removes itself.
int TChip::drawCoin(float x, float y, int) {
    // An out-of-range frame falls back to frame 0.
    const auto& img = coinImg[(coinFrame >= 0 && coinFrame <= 20) ? coinFrame : 0];
    shadowAndImage(img, x + adx, y + adY, a, 0.4f);
    const int now = platform::millisecs();
    if (now > coinTime) {
        coinTime = now + coinSpeedTime;
        coinFrame = coinFrame >= 20 ? 0 : coinFrame + 1;
    }
    if (now > coinTimeFrame && coinPlayedOn()) {
        coinTimeFrame = now + 150;
        coinSpeedTime -= 1;
        if (coinSpeedTime < 1) DeleteMe();
    }
    return 0;
}

int TChip::drawLIghtned(float x, float y, int) {
    if (_flyingChip || _odpad) return 0;
    platform::setColor(255, 255, 255);
    // The glow follows overP: alpha is |sin(90·overP)| times 0.3, so it reaches 0.3a at overP 1
    // and 0 at overP 0.
    platform::setAlpha(a * std::fabs(sinDeg(90 * overP)) * 0.3f);
    platform::setBlend(Blend::Light);
    put(cd ? cd->gfx : nullptr, x + adx, y + adY);
    platform::setBlend(Blend::Alpha);
    return 0;
}

int TChip::drawLIghtned1(float x, float y) {
    if (_flyingChip || _odpad) return 0;
    platform::setColor(255, 255, 255);
    platform::setAlpha(a * 0.3f);
    platform::setBlend(Blend::Light);
    put(cd ? cd->gfx : nullptr, x + adx, y + adY);
    platform::setBlend(Blend::Alpha);
    return 0;
}

int TChip::drawHintChain(float x, float y) {
    if (_flyingChip || _odpad) return 0;
    platform::setColor(255, 255, 255);
    platform::setAlpha(0.3f);
    platform::setBlend(Blend::Light);
    put(cd ? cd->gfx : nullptr, x + adx, y + adY);
    return 0;
}

// The group hover tilts by up to 10 degrees with shakeP and draws at the extra offset asx, asy.
int TChip::drawLIghtnedGroup(float x, float y) {
    if (_flyingChip || _odpad) return 0;
    platform::setRotation(10 * sinDeg(90 * shakeP));
    platform::setScale(s * sx, s * sy);
    platform::setAlpha(a);
    platform::setBlend(Blend::Alpha);
    shadowAndImage(cd ? cd->gfx : nullptr, x + adx + asx, y + adY + asy, a, 0.4f);
    platform::setColor(255, 255, 255);
    platform::setBlend(Blend::Alpha);
    platform::setRotation(0);
    return 0;
}

// k scales the Light pass, so at k 1 the image is added again at half alpha. The tilt reaches at
// most 6 degrees.
int TChip::drawLIghtnedGroup1(float x, float y, float k) {
    if (_flyingChip || _odpad) return 0;
    const auto img = cd ? cd->gfx : nullptr;
    const float px = x + adx + asx;
    const float py = y + adY + asy;
    platform::setRotation(6 * sinDeg(90 * shakeP));
    platform::setScale(s * sx, s * sy);
    platform::setAlpha(a);
    platform::setBlend(Blend::Alpha);
    shadowAndImage(img, px, py, a, 0.4f);
    platform::setBlend(Blend::Light);
    platform::setAlpha(a * 0.5f * k);
    put(img, px, py);
    platform::setColor(255, 255, 255);
    platform::setBlend(Blend::Alpha);
    platform::setRotation(0);
    return 0;
}

// scale replaces the chip's own s, sx and sy.
int TChip::drawNormal2(float x, float y, int, float scale) {
    platform::setScale(scale, scale);
    shadowAndImage(cd ? cd->gfx : nullptr, x + adx, y + adY, a, 0.4f);
    return 0;
}

// Draws at the cell's own whole-pixel position, using rot rather than overRot.
int TChip::drawNormalSpec() {
    if (_flyingChip || _odpad || !tile || !tile->dim) return 0;
    platform::setRotation(rot);
    platform::setScale(s * sx, s * sy);
    platform::setAlpha(a);
    platform::setBlend(Blend::Alpha);
    return drawNormal(whole(tile->dim->x), whole(tile->dim->y), 0);
}

int TChip::drawChain() {
    if (!tile || !tile->dim) return 0;
    put(cd ? cd->gfx : nullptr, tile->dim->x + adx, tile->dim->y + adY);
    return 0;
}

// Two glow images turn in opposite directions by blaskRot and fade with aBlask. Blend, alpha,
// scale and rotation are reset afterwards so later draws are unaffected.
int TChip::drawPuzzleChipEfekt() {
    if (!tile || !tile->dim) return 0;
    const float px = tile->dim->x + adx;
    const float py = tile->dim->y + adY;
    platform::setColor(255, 255, 255);
    platform::setBlend(Blend::Light);
    platform::setScale(1, 1);
    platform::setAlpha(aBlask);
    platform::setRotation(blaskRot);
    putExact(poswiata[0], px, py);
    platform::setRotation(-blaskRot);
    putExact(poswiata[1], px, py);
    platform::setBlend(Blend::Alpha);
    platform::setAlpha(1);
    platform::setScale(1, 1);
    platform::setRotation(0);
    return 0;
}

// A hovered chip draws 0.1 larger on each axis. There is no shake or picked glow here.
int TChip::draw_EDITOR(float x, float y, int over) {
    platform::setRotation(overRot);
    if (over != 0)
        platform::setScale(s * sx + 0.1f, s * sy + 0.1f);
    else
        platform::setScale(s * sx, s * sy);
    platform::setAlpha(a);
    platform::setBlend(Blend::Alpha);
    if (docelowyChip) {
        crossfade(putExact, cd ? cd->gfx : nullptr, docelowyChip->gfx, x + adx, y + adY, a, changeP, 0.4f);
    } else if (tileP == 0) {
        drawNormal(x, y, over);
    }
    screenX = x + adx;
    screenY = y + adY;
    return 0;
}

// Every 25 ms, emits 22 particles around the cell. The first 7 pass false as the last argument and
// the other 15 pass true.
int TChip::generateDestroyParticlesNormal(int) {
    const int now = platform::millisecs();
    if (!(now > partTime)) return 0;
    partTime = now + 25;
    const float cx = (tile && tile->dim) ? tile->dim->x : 0.0f;
    const float cy = (tile && tile->dim) ? tile->dim->y : 0.0f;
    for (int i = 0; i < 22; ++i) {
        // getRGB draws three random numbers per call, before the two jitter draws.
        auto colour = cd ? cd->getRGB() : createRGB(0, 0, 0);
        const int jy = platform::Rand(-10, 10);
        const int jx = platform::Rand(-10, 10);
        if (boardLinks.chipDestroyParticle)
            boardLinks.chipDestroyParticle(truncToInt(cx + static_cast<float>(jx)), truncToInt(cy + static_cast<float>(jy)),
                                           colour, -1000, i >= 7);
    }
    return 0;
}

// The typed destroy looks emit nothing; the destroy handlers still call them.
int TChip::generateDestroyParticlesBomb() { return 0; }
int TChip::generateDestroyParticlesCross() { return 0; }
int TChip::generateDestroyParticlesFireHORIZONTAL() { return 0; }
int TChip::generateDestroyParticlesFireVERTICAL() { return 0; }
