// The sparks a cell sends out while its destruction burst lasts (the burst's
// timing is the cell's update): the bomb's gold and red sparks, the two
// intertwined strands of the vertical fire, their horizontal twin, and fire
// scattered along a line.
#include <cmath>

#include "board/BoardLinks.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "framework/Degrees.h"
#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "platform/Random.h"

namespace {

float jitter() { return static_cast<float>(platform::Rand(-4, 4)); }

// One spark spinning and growing almost in place at (x, y): each of its six
// coordinates moved by its own draw (control, end, start; y before x).
void strandSpark(int n, float x, float y, const TRGBPtr& rgb, float startA, int blend, int delay) {
    const float my = y + jitter(), mx = x + jitter();
    const float ey = y + jitter(), ex = x + jitter();
    const float sy = y + jitter(), sx = x + jitter();
    boardParticle(n, sx, sy, ex, ey, mx, my, rgb, startA, 0, 0.2f, 0.7f, 0, 360, blend, delay, 300);
}

// Two strands, gold and green, each a half sine wave of 24 steps across the
// cell; `along` runs the steps, `across` bulges them; mirrored by `side`.
template <class At>
void strands(int side, At at) {
    const TRGBPtr gold = createRGB(147, 105, 5);
    const TRGBPtr green = createRGB(28, 147, 5);
    for (int i = 1; i <= 24; ++i) {
        const float p = static_cast<float>(i) / 24.0f;
        const float bulge = 20 * sinD(180 * p) * static_cast<float>(side);
        const int delay = truncToInt(p * 300);
        float x = 0, y = 0;
        at(p, bulge, x, y);
        strandSpark(4, x, y, gold, 1, 3, delay);
        strandSpark(1, x, y, gold, 0.5f, 4, delay);
        at(p, -bulge, x, y);
        strandSpark(2, x, y, green, 1, 3, delay);
        strandSpark(2, x, y, green, 1, 4, delay);
    }
}

}  // namespace

int TTile::generateDestroyParticlesBomb() {
    const float x = dim ? dim->x : 0.0f;
    const float y = dim ? dim->y : 0.0f;
    for (int k = 0; k < 10; ++k) {
        const int v = platform::Rand(200, 255);
        const TRGBPtr colour = k < 5 ? createRGB(v, v, 0) : createRGB(v, 0, 0);
        const int jy = platform::Rand(-3, 3);
        const int jx = platform::Rand(-3, 3);
        const int px = truncToInt(x + static_cast<float>(jx));
        const int py = truncToInt(y + static_cast<float>(jy));
        if (boardLinks.bombSpark) boardLinks.bombSpark(px, py, colour, -500, k >= 5);
    }
    return 0;
}

int TTile::generateDestroyParticlesCrossVert() {
    if (!dim) return 0;
    const float x = dim->x, y = dim->y;
    const float dir = partDirUp != 0 ? -1.0f : 1.0f;
    strands(r % 2 != 0 ? 1 : -1, [&](float p, float bulge, float& px, float& py) {
        px = x + bulge;
        py = y + dir * (-20 + 40 * p);
    });
    return 0;
}

// The vertical fire turned on its side: the strands run left to right and
// neighbouring columns mirror them.
int TTile::generateDestroyParticlesCrossHoriz() {
    if (!dim) return 0;
    const float x = dim->x, y = dim->y;
    strands(c % 2 != 0 ? 1 : -1, [&](float p, float bulge, float& px, float& py) {
        px = x - 20 + 40 * p;
        py = y + bulge;
    });
    return 0;
}

int TTile::generateDestroyParticlesCross(float angle) {
    const float x = dim ? dim->x : 0.0f;
    const float y = dim ? dim->y : 0.0f;
    for (int k = 0; k < 15; ++k) {
        const float d = static_cast<float>(platform::Rand(-25, 25));
        const float px = x + d * cosD(angle);
        const float py = y + d * sinD(angle);
        const float s = platform::Rand(0, 1) == 0 ? -1.0f : 1.0f;
        const float qx = px + 25 * cosD(angle + 90 * s);
        const float qy = py + 25 * sinD(angle + 90 * s);
        if (boardLinks.fireSpark)
            boardLinks.fireSpark(truncToInt(px), truncToInt(py), truncToInt(qx), truncToInt(qy), -1000);
    }
    return 0;
}
