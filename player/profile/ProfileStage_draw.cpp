// A stage's stars on the world map and the show of a newly unlocked stage.
#include <cmath>
#include <string>

#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "play/effects/ParticleFactories.h"
#include "player/profile/ProfileStage.h"

// The map's setup sets these two before any stage is drawn.
platform::ImagePtr TProfileStage::star;
platform::FontPtr TProfileStage::starFont;

namespace {

constexpr float kPi = 3.14159265358979f;

// Phases of the unlock show: each slot flies for 60 % of it, one after another.
float topPhase(float s) { return s > 0 && s < 0.6f ? s / 0.6f : 1.0f; }
// The left slot flies from 0.2 to 0.8: at s 0.5 it is (0.5 - 0.2) / 0.6 = 0.5 of the way.
float leftPhase(float s) {
    if (s < 0.2f) return 0;
    return s < 0.8f ? (s - 0.2f) / 0.6f : 1.0f;
}
// The right slot starts last, at 0.4, and lands exactly when the show ends at 1.
float rightPhase(float s) {
    if (s < 0.4f) return 0;
    return s < 1.0f ? (s - 0.4f) / 0.6f : 1.0f;
}
// The count grows over the second half of the show: at s 0.75 it is at 0.5.
float textPhase(float s) { return s > 0.5f ? (s - 0.5f) / 0.5f : 0.0f; }

}  // namespace

// Each slot covers a third of the share. Example: 0.5 gives top 1, left (0.5 - 0.33) / 0.33, about
// 0.52, and right 0.
TStarFill starFillOf(float starPer) {
    TStarFill f;
    if (starPer <= 0.33f) {
        f.top = starPer / 0.33f;
    } else if (starPer <= 0.66f) {
        f.top = 1;
        f.left = (starPer - 0.33f) / 0.33f;
    } else {
        f.top = 1;
        f.left = 1;
        // The last third is 0.34 wide, so a share of 1 fills the right slot exactly.
        f.right = (starPer - 0.66f) / 0.34f;
    }
    return f;
}

namespace {

// Where a flying slot stands: circling the anchor at its rest distance.
void flyingPoint(const TQuestStageInfo& st, float x, float y, float progress, float& px, float& py) {
    const float ax = static_cast<float>(st.posX), ay = static_cast<float>(st.posY);
    // d is the slot's rest distance from the anchor, kept while it circles.
    const float d = std::sqrt((x - ax) * (x - ax) + (y - ay) * (y - ay));
    // atan2 gives the direction from the slot to the anchor; adding 180 degrees turns it into the
    // slot's direction as seen from the anchor.
    const float a = std::atan2(ay - y, ax - x) * 180.0f / kPi + 180.0f;
    // Progress 0 and 1 both give a whole number of turns (0 and 360 degrees), so the slot ends at
    // its rest place. The sine slows the spin as it lands: at 0.5 it has turned about 255 degrees.
    const float spin = sinD(progress * 90) * 360;
    px = ax + cosD(a + spin) * d;
    py = ay + sinD(a + spin) * d;
}

}  // namespace

int TProfileStage::DrawStarFlying(float x, float y, float progress) {
    if (!stage) return 0;
    float px = 0, py = 0;
    flyingPoint(*stage, x, y, progress, px, py);
    // Alpha and size grow with progress, so a slot that has not started (progress 0) is invisible.
    platform::setAlpha(0.75f * progress);
    platform::setBlend(platform::Blend::Alpha);
    // Two full turns over the flight, easing out like the circling.
    platform::setRotation(sinD(progress * 90) * 720);
    platform::setScale(progress, progress);
    platform::drawImage(star, px, py);
    return 0;
}

int TProfileStage::DrawUnlockedText(float x, float y, float progress) {
    if (!stage) return 0;
    platform::setFont(starFont);
    platform::setColor(0, 0, 0);
    const float s = sinD(progress * 90);
    platform::setScale(s, s);
    platform::setAlpha(1);
    platform::setRotation(0);
    // Example: ile 6 with 10 stars counted shows "10/18".
    const int max = 3 * (additionalUnlocked ? stage->ileAdd : stage->ile);
    const std::string text = std::to_string(stars) + "/" + std::to_string(max);
    // The text's width is scaled by s, so it stays centred on x as it grows.
    const float tx = x - static_cast<float>(platform::textWidth(text)) * s / 2;
    const float ty = y;
    // Four black copies offset by one pixel diagonally give the white text drawn last an outline.
    platform::drawText(text, tx - 1, ty - 1);
    platform::drawText(text, tx - 1, ty + 1);
    platform::drawText(text, tx + 1, ty - 1);
    platform::drawText(text, tx + 1, ty + 1);
    platform::setColor(255, 255, 255);
    platform::drawText(text, tx, ty);
    return 0;
}

int TProfileStage::drawUnlocked() {
    if (!stage) return 0;
    const float x = static_cast<float>(stage->posX), y = static_cast<float>(stage->posY);
    platform::setColor(0, 0, 0);
    // Each slot gets its own phase of the same showPer, so the three fly in one after another.
    DrawStarFlying(x, y - starAdy, topPhase(showPer));
    DrawStarFlying(x - starAdx, y, leftPhase(showPer));
    DrawStarFlying(x + starAdx, y, rightPhase(showPer));
    const float t = textPhase(showPer);
    // The count is not drawn during the first half of the show.
    if (t != 0) DrawUnlockedText(x, y, t);
    // The drawing state goes back to plain defaults, so later drawing on the map is not tinted,
    // rotated or scaled.
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setRotation(0);
    platform::setScale(1, 1);
    return 0;
}

int TProfileStage::drawStar(int x, int y) {
    platform::drawImage(star, static_cast<float>(x), static_cast<float>(y));
    return 0;
}

int TProfileStage::DrawStarPart(int x, int y, float fill) {
    platform::setScale(1, 1);
    platform::setAlpha(1);
    platform::setRotation(0);
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(255, 255, 255);
    const int w = platform::imageWidth(star), h = platform::imageHeight(star);
    const float fh = static_cast<float>(h);
    // Example: a 40-pixel-high picture with fill 0.5 draws its lower 20 rows.
    const float part = fh * fill;
    // Drawn unscaled with its top-left at the point, so the fill rises from the
    // bottom edge of the slot drawn centred at (x, y).
    platform::drawImageRect(star, static_cast<float>(x - w / 2), static_cast<float>(y + h / 2) - part, 0, fh - part,
                            static_cast<float>(w), part, 0, 0, 0);
    return 0;
}

int TProfileStage::draw() {
    if (!stage) return 0;
    // While the unlock show runs, only the show is drawn.
    if (showPer < 1) return drawUnlocked();
    const int x = stage->posX, y = stage->posY;
    const int ady = static_cast<int>(starAdy), adx = static_cast<int>(starAdx);
    // The empty slots are drawn dark and partly transparent, and DrawStarPart then draws their
    // filled parts over them in full colour.
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.75f);
    platform::setBlend(platform::Blend::Alpha);
    platform::setRotation(0);
    platform::setScale(1, 1);
    drawStar(x, y - ady);
    drawStar(x - adx, y);
    drawStar(x + adx, y);
    const TStarFill f = starFillOf(starPer);
    DrawStarPart(x, y - ady, f.top);
    DrawStarPart(x - adx, y, f.left);
    DrawStarPart(x + adx, y, f.right);
    // Progress 1 draws the count at full size.
    DrawUnlockedText(static_cast<float>(x), static_cast<float>(y), 1);
    return 0;
}

int TProfileStage::update() {
    if (showPer >= 1) return 0;
    // At a delta of 1 the show takes about 143 updates.
    showPer += 0.007f * delta;
    // Clamped to 1, so draw switches to the resting stars on the next frame.
    if (showPer > 1) showPer = 1;
    generate();
    return 0;
}

int TProfileStage::generate() {
    if (!stage) return 0;
    const int now = platform::millisecs();
    // Sparkles come in batches at least 25 ms apart, whatever the frame rate.
    if (now <= partTime) return 0;
    partTime = now + 25;
    const float x = static_cast<float>(stage->posX), y = static_cast<float>(stage->posY);
    GenerateParticle(x, y - starAdy, topPhase(showPer));
    GenerateParticle(x - starAdx, y, leftPhase(showPer));
    GenerateParticle(x + starAdx, y, rightPhase(showPer));
    return 0;
}

int TProfileStage::GenerateParticle(float x, float y, float progress) {
    // A slot gives no sparkles before it starts or after it lands.
    if (!stage || progress == 0 || progress == 1) return 0;
    float px = 0, py = 0;
    flyingPoint(*stage, x, y, progress, px, py);
    createGoldParticle3(px, py);
    return 0;
}

int TProfileStage::FinishUnlock() {
    // Ends the show at once: draw and update treat the stage as shown.
    showPer = 1;
    return 0;
}

int TProfileStage::isOver() { return 0; }
