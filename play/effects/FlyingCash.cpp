/*
 * Cash and coin objects fly on a quadratic curve from where they were earned, through a side
 * control point, to the coin counter at (337, 22), and then fade out. Each object lives in the
 * shared flyingCash list from creation until its destroy removes it, and _updateFlyingCash and
 * _drawFlyingCash walk that list every frame. While it moves, cash lays a yellow spark trail; a
 * coin draws no trail but animates through ten coin frames. Landing raises the level's cash or
 * coin tally and plays a coin sound. setupFlyingCash must load the cash image before anything is
 * drawn.
 */
#include "play/effects/FlyingCash.h"

#include <string>

#include "board/Chip.h"
#include "board/Level.h"
#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "framework/SystemFolders.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Random.h"
#include "play/MainGame.h"
#include "play/effects/ParticleFactories.h"

platform::ImagePtr TFlyingCash::img;
std::shared_ptr<TFlyingCashList> flyingCash = std::make_shared<TFlyingCashList>();

TFlyingCashPtr CreateFlyingCash(int x, int y) {
    TFlyingCashPtr c = std::make_shared<TFlyingCash>();
    c->x1 = static_cast<float>(x);
    c->y1 = static_cast<float>(y);
    c->lastX = c->x1;
    c->lastY = c->y1;
    c->x2 = 337;
    c->y2 = 22;
    c->startTime = platform::millisecs() + platform::Rand(1, 500);
    // Swing outward, away from the screen's middle, then up to the counter.
    if (x > 512) {
        // For example, x 600 gives a control x of 850, and x 900 gives 1150, which is clamped to
        // 1024. An x of exactly 512 takes the left branch.
        c->mx = c->x1 + 250;
        if (c->mx > 1024) c->mx = 1024;
    } else {
        c->mx = c->x1 - 250;
        if (c->mx < 0) c->mx = 0;
    }
    c->my = 190;
    flyingCash->addLast(c);
    return c;
}

TFlyingCashPtr CreateFlyingCoin(int x, int y) {
    TFlyingCashPtr c = CreateFlyingCash(x, y);
    c->isCoin = 1;
    c->startTime = 0;
    return c;
}

void _updateFlyingCash() {
    // The local copy keeps the walked list alive even if the global is replaced while objects
    // update and remove themselves.
    auto list = flyingCash;
    list->forEach([](const TFlyingCashPtr& c) { c->update(); });
}

void _drawFlyingCash() {
    auto list = flyingCash;
    list->forEach([](const TFlyingCashPtr& c) { c->draw(); });
}

void setupFlyingCash() {
    TFlyingCash::img = platform::loadImage(bdir + "gfx/cash.png");
    platform::midHandle(TFlyingCash::img);
}

int TFlyingCash::update() {
    if (platform::millisecs() < startTime) return 0;
    per += 0.025f * delta;
    if (per > 1) per = 1;
    // This is eased time: the sine rises from 0 at per 0 to 1 at per 0.7, so the object reaches
    // the counter at 70% and spends the rest fading. At delta 1, per grows by 0.025 a frame, which
    // gives 28 frames to arrive and 12 to fade.
    const float t = per <= 0.7f ? sinD(90.0f * per / 0.7f) : 1.0f;
    x = x1 + 2 * t * (mx - x1) + t * t * (x2 - 2 * mx + x1);
    y = y1 + 2 * t * (my - y1) + t * t * (y2 - 2 * my + y1);
    if (per <= 0.7f) {
        alpha = 1;
        generate();
    } else {
        // For example, per 0.85 gives alpha 0.5.
        alpha = 1 - (per - 0.7f) / 0.3f;
    }
    // This is reached only because per is clamped to exactly 1 above.
    if (per == 1.0f) destroy();
    lastX = x;
    lastY = y;
    return 0;
}

int TFlyingCash::generate() {
    if (isCoin != 0) return 0;
    const int now = platform::millisecs();
    // There is at most one batch per 20 ms. Its 5 particles fill the segment from this frame's
    // position back to the last one, so fast motion leaves no gaps.
    if (now <= partTime) return 0;
    partTime = now + 20;
    auto at = [&](float f, float& px, float& py) {
        px = x + (lastX - x) * f;
        py = y + (lastY - y) * f;
    };
    for (int i = 1; i <= 5; ++i) {
        float ax, ay, bx, by;
        at(static_cast<float>(i - 1) / 5, ax, ay);
        at(static_cast<float>(i) / 5, bx, by);
        const int n = platform::Rand(0, 3);
        createParticle(n, ax, ay, bx, by, bx, ay, createRGB(200, 200, 0), 1, 0, 1, 1, 0, 360, 4, 0, 100, nullptr);
    }
    return 0;
}

int TFlyingCash::drawCoin() {
    const int frame = coinFrame;
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.4f * alpha);
    // The shadow is black at 40% of the current fade, offset 2 px down and right. Frames 0 to 9
    // cycle every 50 ms.
    platform::drawImage(TChip::coinImg[frame], x + 2, y + 2);
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::drawImage(TChip::coinImg[frame], x, y);
    const int now = platform::millisecs();
    if (now > coinTime) {
        coinTime = now + 50;
        coinFrame = coinFrame >= 9 ? 0 : coinFrame + 1;
    }
    return 0;
}

int TFlyingCash::draw() {
    if (platform::millisecs() < startTime) return 0;
    if (isCoin != 0) drawCoin();
    platform::setAlpha(alpha);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(255, 255, 255);
    platform::drawImage(img, x, y);
    return 0;
}

int TFlyingCash::destroy() {
    // The counters change only while a game with a level is bound; the object is removed from the
    // list either way.
    if (mainGame && mainGame->level) {
        if (isCoin != 0)
            mainGame->level->coinsCollected += 1;
        else
            mainGame->level->cashCollected += 1;
    }
    flyingCash->remove(this);
    globalSnd.playMySound("Coin " + std::to_string(platform::Rand(1, 5)), 1.0f);
    return 0;
}
