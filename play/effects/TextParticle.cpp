/*
 * Loads the caption pictures and the two digit sets, and draws the caption and number particles
 * from them. Each set is a static vector that its class's setup fills, and slot yields null for
 * any index outside it. Caption particles step time, alpha, scale and position, then derive a
 * wobble from lifePer that stretches the picture as it rises. Number particles turn a value into a
 * row of glyph indices with przeliczWpis. They then draw that row with the pen starting half the
 * row's advance left of x, stepping by each image width times a spacing factor.
 */
#include "play/effects/TextParticle.h"

#include <string>

#include "framework/Degrees.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "platform/App.h"

std::vector<platform::ImagePtr> TTextParticle::txtIMg;
std::vector<platform::ImagePtr> TScoreParticle::textImg;
float TScoreParticle::mn = 0.65f;
std::vector<platform::ImagePtr> TNumberParticle::textImg;
float TNumberParticle::mn = 0.65f;

namespace {

constexpr int kSetFlags = platform::IMG_FILTERED | platform::IMG_MIPMAPPED;

// A centred image, or null when it does not load; these sets report nothing.
platform::ImagePtr loadCentred(const std::string& path) {
    platform::ImagePtr image = platform::loadImage(path, kSetFlags);
    platform::midHandle(image);
    return image;
}

platform::ImagePtr slot(const std::vector<platform::ImagePtr>& set, int k) {
    // A negative or past-the-end k gives null rather than reading outside the vector.
    return k >= 0 && k < static_cast<int>(set.size()) ? set[static_cast<size_t>(k)] : nullptr;
}

void setColour(const TRGBPtr& rgb) {
    if (rgb)
        platform::setColor(rgb->r, rgb->g, rgb->b);
    else
        platform::setColor(255, 255, 255);
}

// Advance of a glyph row at the given step per pixel of glyph width.
float glyphRowWidth(const std::vector<int>& tab, const std::vector<platform::ImagePtr>& set, float step) {
    float w = 0;
    // For tab {10, 4, 2} the advance is the plus-sign width plus two digit widths, each multiplied
    // by step.
    for (int k : tab) w += static_cast<float>(platform::imageWidth(slot(set, k))) * step;
    return w;
}

// The drawing state shared by every digit row: scale, colour, alpha, blend, rotation.
void setGlyphState(const TParticle& p, float mn) {
    platform::setScale(p.s * mn, p.s * mn);
    setColour(p.rgb);
    platform::setAlpha(p.a);
    platform::setBlend(p.blend);
    platform::setRotation(p.r);
}

// Draws the row left to right from cx; returns the x after the last glyph.
float drawGlyphRow(const std::vector<int>& tab, const std::vector<platform::ImagePtr>& set, float cx, float y,
                   float step) {
    for (int k : tab) {
        const platform::ImagePtr g = slot(set, k);
        platform::drawImage(g, cx, y);
        cx += static_cast<float>(platform::imageWidth(g)) * step;
    }
    return cx;
}

}  // namespace

// to_string of a negative value includes a minus sign, which the filter drops: -42 gives {4, 2}.
std::vector<int> decimalDigits(int value) {
    std::vector<int> out;
    for (char c : std::to_string(value))
        if (c >= '0' && c <= '9') out.push_back(c - '0');
    return out;
}

// ---------------------------------------------------------------- captions ----

void TTextParticle::setup() {
    static const char* const names[] = {"/excellent.png", "/great.png",    "/spectacular.png", "/terrific.png",
                                        "/go.png",        "/level_complited.png", "/noMatch.png", "/ready.png",
                                        "/times_up.png",  "/matched.png"};
    std::vector<platform::ImagePtr> set;
    // A caption's number is its position in this list; the first four are the ones
    // createTextParticle never shows.
    for (const char* name : names) set.push_back(loadCentred(bdir + "gfx/captions/" + lang + name));
    // Assigning the whole vector means a repeated setup replaces the set instead of growing it.
    txtIMg = std::move(set);
}

platform::ImagePtr TTextParticle::caption(int n) { return slot(txtIMg, n); }

void TTextParticle::update() {
    if (waiting()) return;
    _updateTime();
    _updateAlpha();
    _updateScale();
    _updateMove();
    _updatePer();
}

void TTextParticle::_updatePer() {
    if (waiting()) return;
    p = lifePer;
    // At p = 0, px is 1 and py is 1.2. The (1 - p) factor shrinks both wobbles, so at p = 1 both
    // are exactly 1.
    px = 1 + sinD(900 * p) * 0.8f * (1 - p);
    py = 1 + cosD(720 * p) * 0.2f * (1 - p);
}

void TTextParticle::draw() {
    if (waiting()) return;
    platform::setBlend(blend);
    platform::setRotation(r);
    setColour(rgb);
    platform::setAlpha(a);
    // The wobble scales width and height separately, on top of the particle's scale.
    platform::setScale(s * px, s * py);
    platform::drawImage(caption(n), x, y);
}

// ------------------------------------------------------------------- score ----

void TScoreParticle::setup() {
    std::vector<platform::ImagePtr> set(12);
    // Slots 0 to 9 hold the digits and 10 the plus sign; slot 11 stays null.
    for (int k = 0; k <= 9; ++k) set[static_cast<size_t>(k)] = loadCentred(bdir + "gfx/particles/cyfry/" + std::to_string(k) + ".png");
    set[10] = loadCentred(bdir + "gfx/particles/cyfry/plus.png");
    textImg = std::move(set);
}

void TScoreParticle::przeliczWpis(int value) {
    tab.clear();
    // The plus sign leads the digits: 35 gives {10, 3, 5}.
    tab.push_back(10);
    for (int d : decimalDigits(value)) tab.push_back(d);
}

float TScoreParticle::countWidth() {
    const float w = glyphRowWidth(tab, textImg, wspX * mn);
    platform::setScale(s * mn, s * mn);
    return w;
}

void TScoreParticle::draw() {
    if (waiting()) return;
    setGlyphState(*this, mn);
    // The pen starts half the row's advance left of x; each glyph is drawn centred on the pen.
    drawGlyphRow(tab, textImg, x - countWidth() / 2, y, wspX * mn);
}

// ------------------------------------------------------------ plain number ----

void TNumberParticle::setup() {
    std::vector<platform::ImagePtr> set(12);
    // This set has no plus sign, so slots 10 and 11 stay null.
    for (int k = 0; k <= 9; ++k) set[static_cast<size_t>(k)] = loadCentred(bdir + "gfx/particles/cyfry1/" + std::to_string(k) + ".png");
    textImg = std::move(set);
}

void TNumberParticle::przeliczWpis(int value) { tab = decimalDigits(value); }

float TNumberParticle::countWidth() {
    const float w = glyphRowWidth(tab, textImg, wspX * mn);
    platform::setScale(s * mn, s * mn);
    return w;
}

void TNumberParticle::draw() {
    if (waiting()) return;
    setGlyphState(*this, mn);
    drawGlyphRow(tab, textImg, x - countWidth() / 2, y, wspX * mn);
}

// --------------------------------------------------------- number + caption ----

void TNumberAndTextParticle::przeliczWpis(int value) { tab = decimalDigits(value); }

void TNumberAndTextParticle::draw() {
    if (waiting()) return;
    setGlyphState(*this, mn);
    // The row is centred on its unscaled width, but its steps grow with s.
    const float cx = drawGlyphRow(tab, textImg, x - countWidth() / 2, y, wspX * mn * s);
    // The caption starts 50 * s past the pen position after the last digit. n is the caption
    // number the factory stored.
    platform::drawImage(caption(n), cx + 50 * s, y);
}
