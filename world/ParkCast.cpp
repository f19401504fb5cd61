/*
 * Builds the park's characters and adds them to a character list: walkers on closed looping
 * routes, children at fixed points, and birds that start just beyond a screen edge, singly or in
 * flocks. prepareChars rebuilds the whole list for a visit from the profile's phase count.
 * phaseWalkers appends the characters of a single phase. For phase k both add the same walkers,
 * and prepareChars adds them once parkEtap exceeds k. drawCharacters then updates and draws the
 * characters in list order, so later entries overlap earlier ones.
 */
#include "world/ParkCast.h"

#include "platform/App.h"
#include "platform/Random.h"

namespace {

// One route segment, passed field by field in this order to TRoutePart::CreateRoutePart. In every
// table below, each row starts where the previous row ends, and the last row ends at the first
// row's start, so each route is a closed loop. Each row's s1 also equals the previous row's s2.
struct PartRow {
    int x1, y1, x2, y2, mx, my, side;
    float s1, s2, speed;
};

// Segments are appended in table order. Each walker starts at move 0 with a frame time of 100.
TManCharPtr makeWalker(int set1, int set2, std::initializer_list<PartRow> parts) {
    auto m = std::make_shared<TManChar>();
    m->ad1 = TCharAnimData::geTCharAnimDataById(set1);
    m->ad2 = TCharAnimData::geTCharAnimDataById(set2);
    for (const PartRow& p : parts)
        m->route.addLast(TRoutePart::CreateRoutePart(p.x1, p.y1, p.x2, p.y2, p.mx, p.my, p.side, p.s1, p.s2, p.speed));
    m->frameTime = 100;
    m->actMove = 0;
    return m;
}

// Example: signOf(-3) is -1 and signOf(0) is 0. Any positive dir counts as 1.
int signOf(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

int birdFrames() {
    auto set = TCharAnimData::geTCharAnimDataById(CharAnim::Bird);
    return set ? static_cast<int>(set->img.size()) : 0;
}

void addBird(platform::TList<TChar>& list, int dir, float speed, float x, float y, int startTime) {
    // The y given here only seeds the bird; its x and y are then overwritten with the formation
    // position.
    auto bird = CreateBirdChar(0.1f, signOf(dir), speed, static_cast<int>(y));
    bird->x = x;
    bird->y = y;
    bird->startTime = startTime;
    bird->actFrame = platform::Rand(0, birdFrames() - 1);
    list.addLast(bird);
}

}  // namespace

TCharPtr CreateChildChar(int x, int y, float scale) {
    auto c = std::make_shared<TChildChar>();
    c->ad = TCharAnimData::geTCharAnimDataById(CharAnim::Child);
    c->x = static_cast<float>(x);
    c->y = static_cast<float>(y);
    // The requested scale is cut by a fifth, so the distant child made with 0.2 draws at 0.16.
    c->scale = scale * 0.8f;
    c->frameTime = 100;
    return c;
}

TCharPtr CreateBoyChar() {
    auto c = std::make_shared<TChildChar>();
    c->ad = TCharAnimData::geTCharAnimDataById(CharAnim::Boy);
    c->x = 750;
    c->y = 610;
    c->scale = 0.8f;
    c->frameTime = 100;
    return c;
}

TManCharPtr CreateManChar() {
    return makeWalker(CharAnim::ManA, CharAnim::ManB,
                      {{291, 508, 379, 429, 260, 460, 3, 0.8f, 0.7f, 0.0025f},
                       {379, 429, 200, 452, 283, 462, 2, 0.7f, 0.6f, 0.003f},
                       {200, 452, 291, 508, 232, 475, 1, 0.6f, 0.8f, 0.005f}});
}

TManCharPtr CreateManChar2() {
    return makeWalker(CharAnim::ManA, CharAnim::ManB,
                      {{1080, 400, 925, 420, 976, 416, 0, 0.7f, 0.7f, 0.0025f},
                       {925, 420, 930, 470, 937, 446, 1, 0.7f, 0.7f, 0.003f},
                       {930, 470, 1080, 400, 963, 420, 3, 0.7f, 0.7f, 0.005f}});
}

TManCharPtr CreateWomanDogChar() {
    auto m = makeWalker(CharAnim::WomanDogA, CharAnim::WomanDogB,
                        {{400, 661, 661, 650, 516, 660, 3, 0.9f, 1.0f, 0.005f},
                         {661, 650, 500, 610, 590, 630, 2, 1.0f, 1.0f, 0.005f},
                         {500, 610, 400, 661, 493, 626, 0, 1.0f, 0.9f, 0.01f}});
    m->dog = 1;
    return m;
}

TManCharPtr CreateWomanChar2() {
    return makeWalker(CharAnim::WomanA, CharAnim::WomanB,
                      {{180, 540, 293, 515, 226, 540, 3, 0.7f, 0.8f, 0.005f},
                       {293, 515, 337, 600, 308, 572, 1, 0.8f, 0.7f, 0.005f},
                       {337, 600, 180, 540, 240, 600, 2, 0.7f, 0.7f, 0.005f}});
}

TManCharPtr CreateWomanChar() {
    return makeWalker(CharAnim::WomanA, CharAnim::WomanB,
                      {{582, 384, 643, 412, 604, 391, 1, 0.5f, 0.6f, 0.005f},
                       {643, 412, 694, 334, 658, 375, 3, 0.6f, 0.5f, 0.005f},
                       {694, 334, 624, 337, 667, 337, 2, 0.5f, 0.5f, 0.005f},
                       {624, 337, 582, 384, 598, 363, 0, 0.5f, 0.5f, 0.005f}});
}

// Only dir == 1 starts left of the screen, at x -80 to -10; any other dir starts right of x =
// 1024. All birds share one speed and one start time.
int prepareBirdPack(platform::TList<TChar>& list, int dir, int delay) {
    const float speed = platform::Rnd(0.2f, 0.5f);
    const int count = platform::Rand(3, 4);
    const float leaderY = static_cast<float>(platform::Rand(-40, 40) + 100);
    float leaderX = static_cast<float>(platform::Rand(0, 60) + 1024);
    if (dir == 1) leaderX = static_cast<float>(-10 - platform::Rand(0, 70));
    const int start = platform::millisecs() + delay;
    // Each follower steps back against the flight direction. For dir 1, back is 15, so each
    // follower is 15 pixels further left.
    const float back = 15.0f * static_cast<float>(signOf(dir));
    float x = leaderX, y = leaderY;
    // The upper arm includes the leader: count + 1 birds, each 7 pixels higher. Example with count
    // 3, dir 1 and leader (-40, 100): (-40,100), (-55,93), (-70,86), (-85,79).
    for (int i = 0; i <= count; i++) {
        addBird(list, dir, speed, x, y, start);
        x -= back;
        y -= 7;
    }
    // The lower arm has count birds going down; for the same example (-55,107), (-70,114),
    // (-85,121), which makes seven birds in all.
    x = leaderX - back;
    y = leaderY + 7;
    for (int i = 1; i <= count; i++) {
        addBird(list, dir, speed, x, y, start);
        x -= back;
        y += 7;
    }
    return 0;
}

int prepareBirdPackRandom(platform::TList<TChar>& list, int dir) {
    const float speed = platform::Rnd(0.2f, 0.5f);
    const int count = platform::Rand(5, 8);
    const int start = platform::millisecs() + platform::Rand(1, 3) * 1000;
    const int baseY = platform::Rand(-40, 40) + 100;
    int baseX = platform::Rand(0, 60) + 1024;
    if (dir == 1) baseX = -10 - platform::Rand(0, 70);
    // The loop runs from 0 to count inclusive, so this gives 6 to 9 birds. Each lands 30 to 80
    // pixels right of baseX and between 30 above and 50 below baseY.
    for (int i = 0; i <= count; i++) {
        const float x = static_cast<float>(baseX + platform::Rand(30, 80));
        const float y = static_cast<float>(baseY + platform::Rand(-30, 50));
        addBird(list, dir, speed, x, y, start);
    }
    return 0;
}

int phaseWalkers(platform::TList<TChar>& list, int etap) {
    // Phases 2 and 8, and any other value, add nobody.
    switch (etap) {
    case 1: list.addLast(CreateManChar()); break;
    case 3: list.addLast(CreateWomanChar()); break;
    case 4: list.addLast(CreateWomanDogChar()); break;
    case 5:
        list.addLast(CreateBoyChar());
        list.addLast(CreateManChar2());
        break;
    case 6:
        list.addLast(CreateChildChar(570, 510, 1.0f));
        list.addLast(CreateWomanChar2());
        break;
    case 7: list.addLast(CreateChildChar(500, 246, 0.2f)); break;
    default: break;
    }
    return 0;
}

int prepareChars(platform::TList<TChar>& list, int parkEtap) {
    list.clear();
    list.addLast(CreateBirdChar(0.5f, 1, 2.0f, 80));
    list.addLast(CreateBirdChar(0.3f, -1, 1.0f, 130));
    // There are seven equally likely outcomes. Cases 0 to 3 each pair a V with a loose group
    // flying the other way, and values 4 to 6 give two loose groups.
    switch (platform::Rand(0, 6)) {
    case 0:
        prepareBirdPack(list, -1, 3000);
        prepareBirdPackRandom(list, 1);
        break;
    case 1:
        prepareBirdPackRandom(list, -1);
        prepareBirdPack(list, 1, 4000);
        break;
    case 2:
        prepareBirdPack(list, 1, 0);
        prepareBirdPackRandom(list, -1);
        break;
    case 3:
        prepareBirdPack(list, -1, 0);
        prepareBirdPackRandom(list, 1);
        break;
    default:
        prepareBirdPackRandom(list, -1);
        prepareBirdPackRandom(list, 1);
        break;
    }
    // Example: parkEtap 5 adds the first man, the four-point woman and the woman with the dog. She
    // is appended after the phase 5 and 6 walkers, so she draws over them.
    if (parkEtap <= 1) return 0;
    list.addLast(CreateManChar());
    if (parkEtap > 3) list.addLast(CreateWomanChar());
    if (parkEtap > 5) {
        list.addLast(CreateBoyChar());
        list.addLast(CreateManChar2());
    }
    if (parkEtap > 6) {
        list.addLast(CreateChildChar(570, 510, 1.0f));
        list.addLast(CreateWomanChar2());
    }
    if (parkEtap > 4) list.addLast(CreateWomanDogChar());
    if (parkEtap > 7) list.addLast(CreateChildChar(500, 246, 0.2f));
    return 0;
}

int drawCharacters(platform::TList<TChar>& list) {
    list.forEach([](const TCharPtr& c) {
        c->update();
        c->draw();
    });
    return 0;
}
