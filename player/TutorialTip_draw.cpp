// The tip box (a half-transparent band across the screen with the title and
// the outlined text), its geometry, and the arrows a tip points with.
#include <cmath>

#include "board/M3Game.h"
#include "board/M3Para.h"
#include "framework/data/Strings.h"
#include "framework/data/TextDraw.h"
#include "framework/gui/Dim.h"
#include "play/Arrow.h"
#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/Tutorial.h"
#include "player/TutorialTip.h"
#include "player/profile/Profile.h"

namespace {

constexpr float kPi = 3.14159265358979f;
float sinDeg(float d) { return std::sin(d * kPi / 180.0f); }

int truncOf(float v) { return static_cast<int>(v); }

bool maleHero() {
    TProfile* p = profileManager ? profileManager->profile.get() : nullptr;
    return p && p->hero != 0;
}

TM3Game* board() { return mainGame && mainGame->m3Game && mainGame->m3Game->level ? mainGame->m3Game.get() : nullptr; }

// The power-up buttons along the level screen's lower panel, 1 to 6.
void powerUpButton(int n, float& x, float& y) {
    static const float xs[6] = {225, 345, 460, 575, 695, 815};
    x = n >= 1 && n <= 6 ? xs[n - 1] : -200.0f;
    y = n >= 1 && n <= 6 ? 650.0f : -200.0f;
}

}  // namespace

std::string TTutorialTip::shownText() const { return !secondTxt.empty() && maleHero() ? secondTxt : txt; }

float TTutorialTip::boxTop() {
    auto first = arrows.first();
    if (first && first->y < 300) return awaryjneTY;
    return ty;
}

int TTutorialTip::countDims() {
    addYText = 0;
    font = tutorial ? tutorial->font[0] : nullptr;
    platform::setFont(font);
    platform::setScale(1, 1);
    // Measured by drawing off the visible area, as the box draws it.
    const int h = drawSpecText(shownText(), 2400, 2300, 900, "LEFT", -1, nullptr, 1);
    ty = 50;
    th = static_cast<float>(h + 30);
    if (showTitle) {
        th += 40;
        addYText = 40;
    }
    tx = 62;
    awaryjneTY = 600;
    return 0;
}

int TTutorialTip::createArrow(const TWords& words) {
    auto ar = std::make_shared<TArrow>();
    ar->myTip = weak_from_this();
    const std::string target = words.size() > 1 ? upperText(words[1]) : std::string();
    const std::string arg = words.size() > 2 ? words[2] : std::string();
    TM3Game* b = board();
    // A cell the lookup did not find stands off the screen, with no chip.
    auto atCell = [&](const std::shared_ptr<TDim>& d) {
        ar->x = d ? d->x : -200.0f;
        ar->y = (d ? d->y : -200.0f) - 40.0f;
        ar->rot = 180;
        if (d) ar->myObject = d->ch;
    };
    if (target == "BONUS") {
        atCell(b ? b->getBonusDim(tipWholeNumber(arg)) : nullptr);
    } else if (target == "BONUS-TYPE") {
        atCell(b ? b->getBonusTypeDim(arg) : nullptr);
    } else if (target == "CHAIN") {
        // Only the auto-placement remembers a chain cell; without one the
        // arrow stands off the screen like any target not found.
        ar->x = pomChain ? pomChain->x : -200.0f;
        ar->y = (pomChain ? pomChain->y : -200.0f) - 40.0f;
        ar->rot = 180;
    } else if (target == "MATCH") {
        std::shared_ptr<TM3Para> pair = b ? b->getMatchPair() : nullptr;
        auto cell = [](const std::shared_ptr<TDim>& d) {
            return d ? createSimpleDim(truncOf(d->x), truncOf(d->y)) : createSimpleDim(-200, -200);
        };
        dim1 = cell(pair ? pair->d1 : nullptr);
        dim2 = cell(pair ? pair->d2 : nullptr);
        // Each arrow slants in from the upper left. Its picture is centred on
        // the anchor, so an anchor a whole cell's diagonal away would lay the
        // arrow over the neighbour before the cell, and a player reads that
        // neighbour as the one meant: this close, the point rests on the chip
        // and most of the arrow lies on its cell even when it bobs back.
        constexpr float kMatchArrowOffset = 20;
        ar->x = dim1->x - kMatchArrowOffset;
        ar->y = dim1->y - kMatchArrowOffset;
        ar->rot = 135;
        auto second = std::make_shared<TArrow>();
        second->x = dim2->x - kMatchArrowOffset;
        second->y = dim2->y - kMatchArrowOffset;
        second->rot = 135;
        arrows.addLast(ar);
        arrows.addLast(second);
        return 0;
    } else if (target == "PUZZLE") {
        atCell(b ? b->getPuzzleDim() : nullptr);
    } else if (target == "POWER-UP-SIDE") {
        powerUpButton(tipWholeNumber(arg), ar->x, ar->y);
        ar->rot = 180;
    } else {
        ar->x = static_cast<float>(tipWholeNumber(words.size() > 1 ? words[1] : ""));
        ar->y = static_cast<float>(tipWholeNumber(arg));
        ar->rot = static_cast<float>(tipWholeNumber(words.size() > 3 ? words[3] : ""));
    }
    arrows.addLast(ar);
    return 0;
}

int TTutorialTip::_updateArrows() {
    arrows.forEach([](const std::shared_ptr<TArrow>& ar) { ar->update(); });
    if (!arrows.empty() && mainGame) mainGame->hideHint();
    return 0;
}

int TTutorialTip::_drawArrows() {
    arrows.forEach([](const std::shared_ptr<TArrow>& ar) { ar->draw(); });
    return 0;
}

int TTutorialTip::_drawTxt() { return 0; }

int TTutorialTip::_drawBack() {
    const float top = boxTop();
    const float s = sinDeg(90.0f * a);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.5f * s);
    platform::drawRect(0, top, 1024, th);
    platform::setColor(255, 255, 255);
    platform::setAlpha(s);
    platform::setFont(font);
    if (showTitle) {
        const int w = platform::textWidth(title);
        const float c = static_cast<float>(512 - w / 2);
        platform::setColor(0, 0, 0);
        platform::drawText(title, c - 1, top + 14);
        platform::drawText(title, c - 1, top + 16);
        platform::drawText(title, c + 1, top + 14);
        platform::drawText(title, c + 1, top + 16);
        platform::setColor(255, 255, 255);
        platform::drawText(title, c, top + 15);
    }
    drawSpecText2(shownText(), truncOf(tx), truncOf(top + 10 + addYText), 900, "CENTER", -1, nullptr, 1);
    return 0;
}

int TTutorialTip::draw(TEkran*) {
    if (a == 0) return 0;
    if (dim && dim->x == -2500 && dim->y == -2500) {
        dim = countAutoDims();
        countDims();
    }
    _drawBack();
    _drawTxt();
    _drawArrows();
    platform::setScale(1, 1);
    platform::setRotation(0);
    return 0;
}

// --- auto-placement: kept for data that sets the marker; nothing does today.

std::shared_ptr<TDim> TTutorialTip::countAutoDims() {
    TM3Game* b = board();
    auto notFound = [this] {
        eraseConds.clear();
        return createSimpleDim(-2000, -2000);
    };
    const std::string& kind = autoID[0];
    if (kind == "BONUS") {
        auto d = b ? b->getBonusDim(tipWholeNumber(autoID[1])) : nullptr;
        return d ? countProperPosition1(d) : notFound();
    }
    if (kind == "PUZZLE") {
        auto d = b ? b->getPuzzleDim() : nullptr;
        return d ? countToPuzzlePos(d) : notFound();
    }
    if (kind == "CHAIN") {
        // A board without a cell of that chain level: as for the other kinds.
        auto d = b ? b->getChainDim(tipWholeNumber(autoID[1])) : nullptr;
        if (!d) return notFound();
        pomChain = createSimpleDim(truncOf(d->x), truncOf(d->y));
        return countProperPosition(d);
    }
    if (kind == "BONUS-TYPE") {
        auto d = b ? b->getBonusTypeDim(autoID[1]) : nullptr;
        return d ? countProperPosition1(d) : notFound();
    }
    return nullptr;
}

std::shared_ptr<TDim> TTutorialTip::countToPuzzlePos(const std::shared_ptr<TDim>& d) {
    const int hw = (platform::imageWidth(back) + 60) / 2;
    const int hh = (platform::imageHeight(back) + 60) / 2;
    const int x = d->x <= 512 ? truncOf(d->x + hw + 20) : truncOf(d->x - hw - 20);
    return createSimpleDim(x, hh + 20);
}

std::shared_ptr<TDim> TTutorialTip::countProperPosition1(const std::shared_ptr<TDim>& d) {
    return d->x < 512 ? createSimpleDim(760, 300) : createSimpleDim(300, 300);
}

std::shared_ptr<TDim> TTutorialTip::countProperPosition(const std::shared_ptr<TDim>& d) {
    const int hw = (platform::imageWidth(back) + 60) / 2;
    const int hh = (platform::imageHeight(back) + 60) / 2;
    d->x -= static_cast<float>(hw);
    d->y -= static_cast<float>(hh);
    if (d->x - hw / 2 < 0) d->x += static_cast<float>(2 * hw);
    if (d->y - hh / 2 < 0) d->y += static_cast<float>(2 * hh);
    return d;
}
