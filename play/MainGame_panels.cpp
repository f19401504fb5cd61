// The fixed part of the level screen's HUD: corner plates, the top panel with
// the level number, coin count, score, stars and score bar, the bottom panel,
// the time glass of a timed level, the match-type buttons and the widgets.
#include <cmath>
#include <string>

#include "board/Level.h"
#include "framework/Degrees.h"
#include "framework/gui/Gui.h"
#include "platform/Input.h"
#include "play/MainGame.h"
#include "play/StarEffect.h"
#include "play/TypeButton.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

namespace {

TProfile* activeProfile() { return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr; }

// Resets scale, rotation, blend, alpha and colour to plain values before the plates are drawn.
void plainState() {
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(1);
    platform::setColor(255, 255, 255);
}

}  // namespace

// Maps the score to a fill width along a bar w pixels wide, by stars earned. The fill runs from 0
// to 166 up to score1, from 166 to 226 up to score2, and from 240 to w up to score3. For example,
// 1 star with score1 1000, score2 2000 and score 1500 gives 166 + 60*500/1000 = 196.
float scoreLineLength(int stars, int score, int score1, int score2, int score3, float w) {
    const float s = static_cast<float>(score);
    float len = 0;
    // A threshold of 0, or two equal ones, leave a segment nothing to divide
    // by: that segment shows full.
    switch (stars) {
    case 0: len = score1 > 0 ? 166.0f * s / static_cast<float>(score1) : 166.0f; break;
    case 1:
        len = score2 > score1 ? 166.0f + 60.0f * (s - static_cast<float>(score1)) / static_cast<float>(score2 - score1)
                              : 226.0f;
        break;
    // The third segment starts at 240 rather than 226, so the fill jumps 14 pixels when the second
    // star is reached.
    case 2:
        len = score3 > score2 ? 240.0f + (w - 240.0f) * (s - static_cast<float>(score2)) / static_cast<float>(score3 - score2)
                              : w;
        break;
    case 3: len = w; break;
    default: len = 0; break;
    }
    // The fill never runs outside its picture, whatever the score.
    if (len < 0) len = 0;
    if (len > w) len = w;
    return len;
}

int TMainGame::_drawGUI() {
    plainState();
    // The first plate sits in the bottom-right corner at 1023/767; the second sits at the
    // bottom-left with 10 pixels past the left edge.
    platform::drawImage(podPrzycisk, static_cast<float>(1023 - platform::imageWidth(podPrzycisk)),
                        static_cast<float>(767 - platform::imageHeight(podPrzycisk)));
    platform::drawImage(podPrzycisk2, -10, static_cast<float>(770 - platform::imageHeight(podPrzycisk2)));
    if (Gui) Gui->setGuiAlpha(1);
    _drawPanele();
    _drawPowerUps();
    _drawTime();
    for (auto& b : typeButton)
        if (b) b->draw();
    // Drawing order sets the layers: plates, panels, power-ups, time glass, type buttons, then the
    // widgets on top.
    _drawGui();
    return 0;
}

int TMainGame::_drawPanele() {
    platform::setAlpha(1);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::drawImage(panelUp, static_cast<float>(512 - platform::imageWidth(panelUp) / 2), 0);
    platform::drawImage(panelDown, static_cast<float>(512 - platform::imageWidth(panelDown) / 2),
                        static_cast<float>(768 - platform::imageHeight(panelDown)));
    // The bar's back, its fill and its frame are drawn in that order, so the frame covers the
    // edges of the fill.
    platform::drawImage(pasekDno, 545, 0);
    _drawScoreLine();
    platform::drawImage(pasekRamka, 545, 0);
    platform::drawImage(scoreimg, 570, 12);
    platform::drawImage(levelImg, 190, 14);
    if (TProfile* p = activeProfile())
        drawImgText(std::to_string(p->nrLevelu), 200 + platform::imageWidth(levelImg), 15, 0);
    if (!level) return 0;
    // The coin figure is cash plus coins collected, centred on x 390; the level number and score
    // are left-aligned.
    drawImgText(std::to_string(level->cashCollected + level->coinsCollected), 390, 15, 1);
    drawImgText(std::to_string(level->score), 580 + platform::imageWidth(scoreimg), 14, 0);

    // While starsA is below 1, the newest star fades in at starsA. With two stars the first
    // picture fades out as the second fades in at the same spot. With three, the second fades out
    // at 750 while the third appears at 825.
    const int stars = level->stars;
    // Zero stars, or a value above 3, draws no star.
    if (stars < 1 || stars > 3) return 0;
    if (starsA < 1) {
        if (stars == 1) {
            platform::setAlpha(starsA);
            platform::drawImage(starImg[0], 750, 23);
        } else if (stars == 2) {
            platform::setAlpha(1 - starsA);
            platform::drawImage(starImg[0], 750, 23);
            platform::setAlpha(starsA);
            platform::drawImage(starImg[1], 750, 23);
        } else {
            platform::setAlpha(1 - starsA);
            platform::drawImage(starImg[1], 750, 23);
            platform::setAlpha(starsA);
            platform::drawImage(starImg[2], 825, 23);
        }
    } else if (stars == 3) {
        platform::drawImage(starImg[2], 825, 23);
    } else {
        platform::drawImage(starImg[stars - 1], 750, 23);
    }
    return 0;
}

int TMainGame::_drawScoreLine() {
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    if (!level || !actLd) return 0;  // a level the catalogue does not know has no thresholds
    const float w = static_cast<float>(platform::imageWidth(pasek));
    const float h = static_cast<float>(platform::imageHeight(pasek));
    const float len = scoreLineLength(level->stars, level->score, actLd->score1, actLd->score2, actLd->score3, w);
    // Draws the leftmost len pixels of the bar picture at (546, 1).
    platform::drawImageRect(pasek, 546, 1, 0, 0, len, h);
    return 0;
}

int TMainGame::_drawTime() {
    TProfile* p = activeProfile();
    // Only timed games, with a profile and a level, show the glass.
    if (!p || p->gameMode != "TIMED" || !level) return 0;
    const float a = sinD(90.0f * alpha);
    // The glass slides in from the right edge by up to 80 pixels as alpha eases to 1.
    const float x = 1024.0f - 80.0f * a;
    // A player's extra five seconds; the glass itself never overflows, as
    // its fill is cut to the picture.
    if (platform::keyHit('N') > 0) level->czas += 5;
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setAlpha(a);
    platform::setRotation(0);
    platform::drawImage(timePodklad, x + 36, 50);
    const float bigH = static_cast<float>(platform::imageHeight(timeLine));
    const float bigW = static_cast<float>(platform::imageWidth(timeLine));
    // A level without a full time shows an empty glass.
    const float h = level->maxCzas > 0 ? bigH * static_cast<float>(level->czas) / static_cast<float>(level->maxCzas) : 0;
    // Takes the bottom h rows of the line picture and draws them aligned to the glass bottom, so
    // the fill drains from the top.
    platform::drawImageRect(timeLine, x + 41, 55 + bigH - h, 0, bigH - h, bigW, h);
    // The cap is drawn only once the fill is taller than 25 pixels.
    if (h > 25) platform::drawImage(timeBar, x + 40, 55 + bigH - h);
    platform::drawImage(timeGlass, x + 42, 54);
    platform::drawImage(timePanel, x + 24, 525);
    return 0;
}

int TMainGame::_drawAwards() { return 0; }

int TMainGame::_drawStarEffects() {
    starEffectsList.forEach([](const TStarEffectPtr& e) { e->draw(); });
    return 0;
}

int TMainGame::_updateGUI() {
    if (Gui) Gui->update();
    return 0;
}

// Pads with leading zeros up to width, and longer numbers are kept whole. For example, 42 at width
// 6 gives "000042".
std::string TMainGame::getCutString(int n, int width) {
    std::string s = std::to_string(n);
    while (static_cast<int>(s.size()) < width) s = "0" + s;
    return s;
}

std::string TMainGame::getScoreString() { return getCutString(level ? level->score : 0, 6); }

// Writes minutes and seconds with at least two digits each, so 125 gives "02:05".
std::string TMainGame::getTimeString(int t) {
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(t / 60) + ":" + two(t % 60);
}

std::string TMainGame::getTimeLeft() { return getTimeString(level ? level->czas : 0); }

// Elapsed time is the full time minus the time left.
std::string TMainGame::getGameTime() { return getTimeString(level ? level->maxCzas - level->czas : 0); }

// Keeps one decimal, cut off rather than rounded: 3.79 gives "3.7" and -2.5 gives "-2.5".
std::string cutFloat(float f) {
    const int whole = static_cast<int>(f);
    const int tenth = static_cast<int>((f - static_cast<float>(whole)) * 10.0f);
    return std::to_string(whole) + "." + std::to_string(tenth < 0 ? -tenth : tenth);
}
