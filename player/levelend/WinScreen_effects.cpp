// The win screen's effects: the bolts that frame the opening panel, the three
// stars with their bursts, and the black cover that ends the screen.
#include <cmath>

#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/Ekran.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"
#include "play/effects/FireWork.h"
#include "player/levelend/WinScreen.h"

namespace {

// Written out rather than taken from a header; atan2D needs it to turn radians into degrees.
constexpr float kPi = 3.14159265358979f;
// Returns degrees: atan2D(-1, 1) is −45, which is upper right because screen y grows downward.
float atan2D(float y, float x) { return std::atan2(y, x) * 180.0f / kPi; }
// The corners wrap around: the previous corner of 0 is 3, and the next corner of 3 is 0.
int previousCorner(int k) { return k == 0 ? 3 : k - 1; }
int nextCorner(int k) { return k == 3 ? 0 : k + 1; }

}  // namespace

int TWinScreen::_prepareEfekty() {
    // ImgOdl is the panel's half-diagonal. For a 400×300 panel, hw 200 and hh 150 give 250, and
    // pRot[0] = atan2D(−150, 200) ≈ −36.9.
    const int hw = platform::imageWidth(img) / 2, hh = platform::imageHeight(img) / 2;
    const float fw = static_cast<float>(hw), fh = static_cast<float>(hh);
    ImgOdl = std::sqrt(fw * fw + fh * fh);
    // Corners: 0 upper right, 1 upper left, 2 lower left, 3 lower right.
    pRot[0] = atan2D(-fh, fw);
    pRot[1] = atan2D(-fh, -fw);
    pRot[2] = atan2D(fh, -fw);
    pRot[3] = atan2D(fh, fw);
    const float cy = static_cast<float>(400 + addY);
    // With panelShowTime 1500 the bolts live 2250 ms, outlasting the opening's fade.
    const int life = truncToInt(panelShowTime * 1.5f);
    for (int k = 0; k < 4; ++k) {
        midDim[0][k].x = 512;
        midDim[0][k].y = cy;
        // These corner ends set the bolts' first shape; _updateEfekt rewrites them every frame
        // from fade.
        midDim[1][k].x = static_cast<float>(truncToInt(512 + cosD(pRot[k]) * ImgOdl));
        midDim[1][k].y = static_cast<float>(truncToInt(cy + sinD(pRot[k]) * ImgOdl));
        midLight[k] = CreateLightningBolt(truncToInt(midDim[0][k].x), truncToInt(midDim[0][k].y),
                                      truncToInt(midDim[1][k].x), truncToInt(midDim[1][k].y), 0.1f, 0, 255, 255, life, nullptr);
    }
    for (int k = 0; k < 4; ++k) {
        const TDim& from = midDim[1][k];
        const TDim& prev = midDim[1][previousCorner(k)];
        const TDim& next = midDim[1][nextCorner(k)];
        sideLight[0][k] = CreateLightningBolt(truncToInt(from.x), truncToInt(from.y), truncToInt(prev.x), truncToInt(prev.y),
                                          0.1f, 0, 255, 255, life, nullptr);
        sideLight[1][k] = CreateLightningBolt(truncToInt(from.x), truncToInt(from.y), truncToInt(next.x), truncToInt(next.y),
                                          0.1f, 0, 255, 255, life, nullptr);
    }
    // update measures fade from this moment, so fade reaches 1 panelShowTime ms after preparing.
    showTime = static_cast<float>(platform::millisecs()) + panelShowTime;
    return 0;
}

int TWinScreen::_updateEfekt() {
    lightPer = fade;
    // The centre bolts reach the corners over the first 40% of the opening: at fade 0.2, k is 0.5
    // and they are half length.
    const float k = lightPer <= 0.4f ? lightPer / 0.4f : 1.0f;
    for (int j = 0; j < 4; ++j) {
        midDim[1][j].x = midDim[0][j].x + cosD(pRot[j]) * ImgOdl * k;
        midDim[1][j].y = midDim[0][j].y + sinD(pRot[j]) * ImgOdl * k;
        if (midLight[j]) {
            midLight[j]->x2 = midDim[1][j].x;
            midLight[j]->y2 = midDim[1][j].y;
        }
    }
    // The edge bolts stay unmoved until the corners are reached.
    if (lightPer < 0.4f) return 0;
    // The edge bolts grow from every corner toward both neighbours.
    const float l = (lightPer - 0.4f) / 0.6f;
    for (int j = 0; j < 4; ++j) {
        const TDim& c = midDim[1][j];
        const TDim* to[2] = {&midDim[1][previousCorner(j)], &midDim[1][nextCorner(j)]};
        for (int side = 0; side < 2; ++side) {
            TLightningBolt* b = sideLight[side][j].get();
            if (!b) continue;
            // Resetting the start to the corner each frame keeps the edge bolts attached as the
            // corners move.
            b->x1 = b->x2 = c.x;
            b->y1 = b->y2 = c.y;
            b->x2 = b->x1 + (to[side]->x - b->x1) * l;
            b->y2 = b->y1 + (to[side]->y - b->y1) * l;
        }
    }
    return 0;
}

int TWinScreen::_drawLights() {
    // The bolts fade out over the second half of the opening, as the panel fades in.
    const float master = fade < 0.5f ? 1.0f : 1.0f - (fade - 0.5f) / 0.5f;
    for (int j = 0; j < 4; ++j) {
        platform::setAlpha(master);
        if (midLight[j]) midLight[j]->draw();
        // The edge bolts are drawn only once _updateEfekt has started moving them.
        if (lightPer >= 0.4f) {
            for (int side = 0; side < 2; ++side) {
                platform::setAlpha(master);
                if (sideLight[side][j]) sideLight[side][j]->draw();
            }
        }
    }
    return 0;
}

int TWinScreen::_drawStars() {
    platform::setColor(255, 255, 255);
    const int now = platform::millisecs();
    for (int i = 0; i < 3; ++i) {
        if (now < starTime[i]) continue;
        starPer[i] = approachValue(starPer[i], dStarPer[i], 0.05f, delta);
        // s eases starPer, and the rotation goes from −90 to 0 as s rises. scale = s + sinD(180·s)
        // overshoots on the way in: at s 0.5 it is 1.5, and it settles back to about 1 at s 1.
        const float s = sinD(90 * starPer[i]);
        platform::setRotation(-90 + 90 * s);
        const float scale = s + sinD(180 * s);
        platform::setScale(scale, scale);
        platform::setAlpha(s);
        const float x = starDim[i].x, y = starDim[i].y + static_cast<float>(addY);
        // The second index picks the earned image for an earned place.
        platform::drawImage(starImg[i][starType[i] ? 1 : 0], x, y);
        // An earned star bursts once, in the first frame it has settled.
        if (s == 1.0f && starBylo[i] == 0 && starType[i] == 1) {
            createFireWorksBlast_Gold(x, y);
            starBylo[i] = 1;
        }
    }
    return 0;
}

int TWinScreen::_updateFade2() {
    // fade2 stays at 0 until _update_STATE_Hide sets dFade2.
    fade2 = approachValue(fade2, dFade2, 0.05f, delta);
    return 0;
}

int TWinScreen::_drawFade2() {
    platform::setColor(0, 0, 0);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(fade2);
    // The 1024×768 cover is drawn only once fade2 has begun to rise.
    if (fade2 > 0) platform::drawRect(0, 0, 1024, 768);
    return 0;
}
