/*
 * Moves and draws the summary rows held in winTexts. Each item waits for its start time, then
 * steps per toward dPer, eases it into p with a sine, and places itself on a quadratic curve from
 * start through control to rest. draw takes its font by code, and the vertical shift addY, from
 * the global winScreen. It outlines the text with four black copies, draws it in colour, then its
 * icon. updateAll and drawAll are called by the win screen every frame.
 */
#include "player/levelend/WinText.h"

#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "player/levelend/WinScreen.h"

int TWinText::ImgWid = 0;
std::shared_ptr<platform::TList<TWinText>> winTexts = std::make_shared<platform::TList<TWinText>>();

int TWinText::_updateStandard() {
    // per moves 0.02·delta per update, so with delta 1 a full flight takes 50 updates.
    if (per > dPer) {
        per -= 0.02f * delta;
        if (per < dPer) per = dPer;
    }
    if (per < dPer) {
        per += 0.02f * delta;
        if (per > dPer) per = dPer;
    }
    alpha = per;
    p = sinD(90 * per);
    // The quadratic curve from the start through the control point to the rest.
    x = x1 + 2 * p * (mx - x1) + p * p * (x2 - 2 * mx + x1);
    y = y1 + 2 * p * (my - y1) + p * p * (y2 - 2 * my + y1);
    return 0;
}

int TWinText::_updateGold() { return _updateStandard(); }

int TWinText::update() {
    // typ 1 moves exactly like typ 0.
    if (platform::millisecs() < time) return 0;
    if (typ == 0) _updateStandard();
    else if (typ == 1) _updateGold();
    return 0;
}

int TWinText::draw() {
    if (platform::millisecs() < time) return 0;
    TWinScreen* ws = winScreen;
    const float addY = ws ? static_cast<float>(ws->addY) : 0.0f;
    if (ws) {
        const platform::FontPtr fonts[5] = {ws->titlefont, ws->dataFont, ws->totalFont, ws->smallFont, ws->goldFont};
        // A code outside 0 to 4 keeps whatever font was set last.
        if (tf >= 0 && tf <= 4) platform::setFont(fonts[tf]);
    }
    // Labels with an icon are drawn 50 pixels left of x.
    ImgWid = myImg ? -50 : 0;
    const float w = static_cast<float>(ImgWid);
    platform::setAlpha(alpha);
    platform::setColor(0, 0, 0);
    // Four black copies offset by one pixel diagonally make the outline.
    platform::drawText(txt, x - 1 + w, y - 1 + addY);
    platform::drawText(txt, x + 1 + w, y - 1 + addY);
    platform::drawText(txt, x - 1 + w, y + 1 + addY);
    platform::drawText(txt, x + 1 + w, y + 1 + addY);
    platform::setColor(r, g, b);
    platform::setAlpha(alpha);
    platform::setScale(1, 1);
    platform::drawText(txt, x + w, y + addY);
    if (myImg) {
        platform::setColor(255, 255, 255);
        // The icon is centre-handled, so its right edge falls at x + textWidth, the unshifted
        // text's end. With the text moved 50 left, the icon fills the gap after it. The total's
        // coinsImg sits 8 pixels further right.
        float ix = x + static_cast<float>(platform::textWidth(txt) - platform::imageWidth(myImg) / 2);
        if (ws && myImg == ws->coinsImg) ix += 8;
        const float iy = y + static_cast<float>(platform::textHeight(txt) / 2) + addY;
        platform::drawImage(myImg, ix, iy);
    }
    return 0;
}

namespace {

// Empty entries in the list are skipped.
template <typename F>
int eachWinText(F&& step) {
    if (!winTexts) return 0;
    winTexts->forEach([&](const TWinTextPtr& t) {
        if (t) step(*t);
        return true;
    });
    return 0;
}

}  // namespace

int TWinText::drawAll() { return eachWinText([](TWinText& t) { t.draw(); }); }

int TWinText::updateAll() { return eachWinText([](TWinText& t) { t.update(); }); }

namespace {

TWinTextPtr makeWinText(const std::string& text, int fontCode, int x, int y, int delay) {
    auto t = std::make_shared<TWinText>();
    t->txt = text;
    t->tf = fontCode;
    t->x2 = static_cast<float>(x);
    t->y2 = static_cast<float>(y);
    // The delay counts from creation, so each row's offsets are measured from prepare.
    t->time = platform::millisecs() + delay;
    t->per = 0;
    t->dPer = 1;
    t->typ = 0;
    return t;
}

}  // namespace

TWinTextPtr CreateWinText(const std::string& text, int fontCode, int x, int y, int delay,
                          const platform::ImagePtr& image) {
    auto t = makeWinText(text, fontCode, x, y, delay);
    t->myImg = image;
    t->x1 = t->mx = static_cast<float>(x);
    t->y1 = static_cast<float>(y - 300);
    t->my = static_cast<float>(y + 100);
    return t;
}

TWinTextPtr CreateWinText2(const std::string& text, int fontCode, int x, int y, int delay) {
    auto t = makeWinText(text, fontCode, x, y, delay);
    t->r = 255;
    t->g = 255;
    t->b = 0;
    // This mirrors the label's curve: it rises, overshoots 20 pixels above rest, and settles back.
    t->x1 = t->mx = static_cast<float>(x);
    t->y1 = static_cast<float>(y + 300);
    t->my = static_cast<float>(y - 100);
    return t;
}
