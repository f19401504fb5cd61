/*
 * Lightning runs hop from chip to chip, drawing two coloured bolts to each chip and destroying the
 * chip once its bolts have died away. A bolt is a chain of line segments between sorted random
 * positions along the straight line, each pushed sideways by a smoothed random displacement. A
 * bolt's draw rebuilds the chain every 40 ms so it flickers, reveals segments from the start, and
 * after its life ends hides them from the start as well. Bolt construction works in static scratch
 * fields shared by all bolts. TLightning::draw calls update, which launches the next chip's bolts
 * at most every 50 ms.
 */
#include "play/effects/Lightning.h"

#include <algorithm>
#include <cmath>

#include "board/Tile.h"
#include "framework/DeltaTime.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

float TLightningBolt::sway = 80;
float TLightningBolt::jaggedness = 1.0f / 80.0f;
std::vector<float> TLightningBolt::list;
std::vector<TLGLinePtr> TLightningBolt::tab;
int TLightningBolt::i = 0;
TLGVectorPtr TLightningBolt::lastPoint;
TLGVectorPtr TLightningBolt::point;
float TLightningBolt::lastPos = 0;
float TLightningBolt::displacement = 0;
float TLightningBolt::prevDisplacement = 0;
float TLightningBolt::scale = 0;
float TLightningBolt::envelope = 0;
float TLightningBolt::movePer = 0;
int TLightningBolt::colMove = 0;

namespace {

float atan2Deg(float y, float x) { return std::atan2(y, x) * (180.0f / 3.14159265358979f); }

// Positions closer than a thousandth compare as equal.
int LGSort(float a, float b) { return truncToInt(a * 1000 - b * 1000); }

int cellX(const TChipPtr& chip) { return chip && chip->tile && chip->tile->dim ? truncToInt(chip->tile->dim->x) : 0; }
int cellY(const TChipPtr& chip) { return chip && chip->tile && chip->tile->dim ? truncToInt(chip->tile->dim->y) : 0; }

}  // namespace

// n is the front of the reveal and e the front of the erase. For example, e 3.5 and n 8 show only
// segments 4 to 8.
float TLightningBolt::CountAlpha(int index) {
    const float k = static_cast<float>(index);
    if (k <= e) return 0;
    if (k <= n) return 1;
    return 0;
}

int TLightningBolt::CreateBasicInfo(float ax1, float ay1, float ax2, float ay2, int r, int g, int b) {
    x1 = ax1;
    y1 = ay1;
    x2 = ax2;
    y2 = ay2;
    red = r;
    green = g;
    blue = b;
    odx = x2 - x1;
    ody = y2 - y1;
    // A bolt of length 0 is fine: one unlit segment from the point to itself.
    length = std::sqrt(odx * odx + ody * ody);
    // This is the line's angle in degrees. sideRot is perpendicular to it and gives the direction
    // of the sideways pushes.
    rot = atan2Deg(y2 - y1, x2 - x1);
    sideRot = rot + 90;
    firstPoint = CreateLGVector(truncToInt(x1), truncToInt(y1));
    return 0;
}

int TLightningBolt::CreateInitialization(float thickness, int r, int g, int b) {
    _r = r;
    _g = g;
    _b = b;
    _thick = thickness;
    list.clear();
    // There is one break per 10 px: length 95 gives 9 positions and 10 segments, the last of which
    // runs to the end point.
    const int count = truncToInt(length / 10);
    for (int k = 1; k <= count; ++k) list.push_back(platform::Rnd(0, 1));
    tab.assign(list.size() + 1, nullptr);
    // Positions within a thousandth of each other count as equal and keep their order. Sorting
    // makes the segments run from start to end.
    std::stable_sort(list.begin(), list.end(), [](float a, float b) { return LGSort(a, b) < 0; });
    i = 0;
    lastPoint = firstPoint ? firstPoint : CreateLGVector(0, 0);
    prevDisplacement = 0;
    lastPos = 0;
    return 0;
}

int TLightningBolt::CreateBasicLine(float thickness, int r, int g, int b) {
    CreateInitialization(thickness, r, g, b);
    for (const float pos : list) {
        // A small gap lets the displacement move only a little from the previous one. For example,
        // length 200 and gap 0.1 give scale 0.25, a quarter of the way toward a fresh random sway
        // within ±80.
        scale = length * jaggedness * (pos - lastPos);
        // Past 95% of the way along, the push tapers to 0 at the end; pos 0.975 halves it.
        envelope = pos > 0.95f ? 20 * (1 - pos) : 1;
        const int s = truncToInt(sway);
        displacement = static_cast<float>(platform::Rand(-s, s));
        displacement = prevDisplacement + (displacement - prevDisplacement) * scale;
        displacement *= envelope;
        movePer = displacement;
        point = CreateLGVector(truncToInt(x1 + (x2 - x1) * pos), truncToInt(y1 + (y2 - y1) * pos));
        point->Move(sideRot, movePer);
        const int d3 = platform::Rand(-25, 25);
        const int d2 = platform::Rand(-25, 25);
        const int d1 = platform::Rand(-25, 25);
        // Each segment gets its own colour jitter of up to ±25 per channel and ±50% thickness.
        const float t = thickness * (1 + platform::Rnd(-0.5f, 0.5f));
        tab[static_cast<size_t>(i)] = CreateLGLine(lastPoint, point, t, _r + d1, _g + d2, _b + d3);
        lastPoint = point;
        lastPos = pos;
        prevDisplacement = displacement;
        i += 1;
    }
    colMove = platform::Rand(-15, 15);
    tab[list.size()] = CreateLGLine(lastPoint, CreateLGVector(truncToInt(x2), truncToInt(y2)), thickness,
                                    _r + colMove, _g + colMove, _b + colMove);
    lines = tab;
    return 0;
}

int TLightningBolt::RandomizeMe() {
    length = std::sqrt(odx * odx + ody * ody);
    rot = atan2Deg(ody, odx);
    colMove = platform::Rand(-25, 25);
    // The shift is taken from the base colour stored by CreateBasicInfo, so shifts do not add up
    // across rebuilds.
    CreateBasicLine(_thick, red + colMove, green + colMove, blue + colMove);
    return 0;
}

int TLightningBolt::draw() {
    const int now = platform::millisecs();
    if (now > stepTime) {
        stepTime = now + 40;
        RandomizeMe();
    }
    const float count = static_cast<float>(lines.size());
    // Both fronts move 10 segments per delta unit and stop at the segment count. The erase starts
    // only after lifeTime.
    if (now > lifeTime) e = std::min(e + 10 * delta, count);
    n = std::min(n + 10 * delta, count);
    platform::setColor(_r, _g, _b);
    platform::setBlend(4);
    for (size_t k = 0; k < lines.size(); ++k) {
        i = static_cast<int>(k);
        if (!lines[k]) continue;
        lines[k]->a = lines[k]->da = CountAlpha(i);
        lines[k]->draw();
    }
    return 0;
}

TLightningBoltPtr CreateLightningBolt(int x1, int y1, int x2, int y2, float thickness, int r, int g, int b,
                                      int lifeTime, const TChipPtr& chip) {
    auto bolt = std::make_shared<TLightningBolt>();
    bolt->chip = chip;
    // lifeTime becomes an absolute clock time here.
    bolt->lifeTime = platform::millisecs() + lifeTime;
    bolt->CreateBasicInfo(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                          static_cast<float>(y2), r, g, b);
    bolt->CreateBasicLine(thickness, r, g, b);
    return bolt;
}

int TLightning::update() {
    const int now = platform::millisecs();
    if (now < timeToNext) return 0;
    if (chips.empty()) return 0;
    // Each chip's bolts start at the previous chip's position, so the run chains across the chips
    // in list order.
    actChip = chips.removeFirst();
    const int x = cellX(actChip), y = cellY(actChip);
    const TProfile* p = profileManager && profileManager->profile ? profileManager->profile.get() : nullptr;
    // Profile hero 0 gets green and yellow bolts; any other hero, or no profile, gets cyan and
    // magenta.
    const bool girl = p && p->hero == 0;
    if (girl) {
        lightnings.addLast(CreateLightningBolt(startX, startY, x, y, 0.125f, 0, 255, 0, life, actChip));
        lightnings.addLast(CreateLightningBolt(startX, startY, x, y, 0.125f, 255, 255, 0, life, actChip));
    } else {
        lightnings.addLast(CreateLightningBolt(startX, startY, x, y, 0.125f, 0, 255, 255, life, actChip));
        lightnings.addLast(CreateLightningBolt(startX, startY, x, y, 0.125f, 255, 0, 255, life, actChip));
    }
    timeToNext = now + 50;
    startX = x;
    startY = y;
    return 0;
}

int TLightning::draw() {
    wyn = update();
    lightnings.forEach([this](const TLightningBoltPtr& bolt) {
        bolt->draw();
        // A bolt that has erased every segment destroys its chip and hits the cell the chip sat
        // on. The cell is read before the chip is destroyed.
        if (bolt->e == static_cast<float>(bolt->lines.size()) && bolt->chip) {
            TChipPtr chip = bolt->chip;
            std::shared_ptr<TTile> cell = chip->tile;
            chip->destroy(0);
            if (cell) cell->matchHere(1);
            lightnings.remove(bolt);
        }
    });
    // This returns 1 once no bolts remain.
    return lightnings.empty() ? 1 : 0;
}

TLightningPtr CreateLightning(int startX, int startY, const platform::TList<TChip>& chips) {
    auto run = std::make_shared<TLightning>();
    run->chips = chips;
    run->startX = startX;
    run->startY = startY;
    run->timeToNext = 150;
    // Longer chains keep each bolt alive longer; for example, 5 chips give 250 ms.
    run->life = 150 + 20 * chips.count();
    return run;
}
