// The world map's sky: the pulsing rainbow, the birds, the clouds, and the
// flames the F key lights. The sky moves inside the map's drawing, so that it
// goes on behind the level picker, which draws the map without updating it;
// the flames come from the map's own update only.
#include "framework/DeltaTime.h"
#include "platform/App.h"
#include "platform/Random.h"
#include "play/effects/ParticleFactories.h"
#include "world/Mapa.h"

int TMapa::_drawRainbow() {
    if (rainbowA < dRainbowA) {
        rainbowA += 0.01f * delta;
        if (rainbowA > dRainbowA) rainbowA = dRainbowA;
    } else if (rainbowA > dRainbowA) {
        rainbowA -= 0.01f * delta;
        if (rainbowA < dRainbowA) rainbowA = dRainbowA;
    }
    // Swells and fades for ever: the target flips whenever it is reached.
    if (rainbowA == dRainbowA) dRainbowA = dRainbowA == 0 ? 1.0f : 0.0f;
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(0.3f + 0.2f * rainbowA);
    platform::drawImage(tecza, 672, 48);
    platform::setBlend(platform::Blend::Light);
    platform::setAlpha(0.1f * rainbowA);
    platform::drawImage(tecza, 672, 48);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(1);
    return 0;
}

int TMapa::_drawBirds() {
    for (const auto& bird : {bird1, bird2, bird3, bird4}) {
        if (!bird) continue;
        bird->update();
        bird->draw();
    }
    return 0;
}

int TMapa::_drawClouds() {
    myClouds.forEach([](const TMapCloudPtr& cloud) { cloud->draw(); });
    return 0;
}

int TMapa::_updateFire() {
    if (!showFire) return 0;
    const int now = platform::millisecs();
    if (now <= nextPart) return 0;
    nextPart = now + 15;
    for (int pass = 0; pass < 4; pass++) {
        for (size_t i = 0; i < _xx.size(); i++) {
            const int x = _xx[i] + platform::Rand(-5, 5);
            const int top = _yy[i] - platform::Rand(30, 50);
            const int start = _yy[i] + platform::Rand(-15, 15);
            createChipFireParticle(x, start, x, top, 100);
        }
    }
    return 0;
}
