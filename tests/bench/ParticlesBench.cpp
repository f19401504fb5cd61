// 2,000 live particles of the game's own kinds and pictures, advanced and drawn
// through the drawing layer on the SDL backend at 1024 x 768, kept at 2,000 by
// making new ones as old ones die. Prints per frame:
//   walk    the one walk of the lists (update + draw calls), wall time;
//   render  the whole frame turned into pixels (the layer's queued draws sent
//           to the renderer, then a 1-pixel read-back that makes the GPU
//           finish), wall time, with the same for an empty frame beside it;
//   cpu     CPU time of every thread of the process (Mesa's software
//           rasteriser draws on threads of its own), per frame.
// BENCH_QUICK=1 in the environment runs one round instead of five.
// Then draws a still of bursts, fireworks and captions and writes it as a PNG
// (the path is the first argument; /tmp/emberwick-particles.png by default).
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/DeltaTime.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "platform/SdlBackend.h"
#include "play/effects/FireWork.h"
#include "play/effects/ParticleFactories.h"
#include "bench/BenchClock.h"
#include "support/TestPng.h"

using namespace platform;

namespace {

constexpr int kLive = 2000, kFrames = 300;

double cpuMs() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return 1e3 * double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

// A cell of the board area, where most effects happen.
void cellCentre(int& x, int& y) {
    x = 240 + 56 * Rand(0, 9);
    y = 140 + 56 * Rand(0, 8);
}

// One effect as the game makes them, a batch of particles of one kind at one
// place: a chip's burst, a spray of sparks, sparkles, a cloud, a blast ring, a
// score number, the shards of a broken plate.
void spawn() {
    int x, y;
    cellCentre(x, y);
    switch (Rand(0, 9)) {
        case 0: case 1: case 2: {
            const TRGBPtr colour = createRGB(Rand(100, 255), Rand(100, 255), 60);
            for (int i = 0; i < 12; ++i) createChipDestroyParticle(x, y, colour, 10 * i);
            break;
        }
        case 3:
            for (int i = 0; i < 8; ++i) createChipDestroyParticleNOLIGHT(x, y, createRGB(255, 200, 80), 0);
            break;
        case 4:
            for (int i = 0; i < 12; ++i) createChipFireParticle(x, y, x + Rand(-40, 40), y + Rand(-40, 40), 10 * i);
            break;
        case 5:
            for (int i = 0; i < 12; ++i) createChipWaterFireParticle(x, y, x + Rand(-40, 40), y + Rand(-40, 40), 10 * i);
            break;
        case 6:
            for (int i = 0; i < 6; ++i) createGoldParticle3(float(x + Rand(-20, 20)), float(y + Rand(-20, 20)));
            break;
        case 7:
            for (int i = 0; i < 3; ++i) createCloudParticle2(float(x), float(y), nullptr);
            break;
        case 8: createReverseBlastParticle(float(x), float(y), 0, nullptr, nullptr); break;
        default:
            if (Rand(0, 3) == 0)
                createPlateParticles(Rand(1, 4), float(x), float(y), 56, 56);
            else
                createScoreParticle(Rand(1, 50) * 10, float(x), float(y), nullptr, 0);
            break;
    }
}

int liveCount() { return particlesList->count() + tilesParticles->count(); }

void topUp() {
    while (liveCount() < kLive) spawn();
}

// Pixels the live particles cover (their pictures' rectangles at their
// scale), which a software rasteriser shades one by one.
double coveredPixels() {
    double area = 0;
    auto add = [&](const TParticleListPtr& list) {
        for (const TParticlePtr& p : list->toVector()) {
            if (auto score = std::dynamic_pointer_cast<TScoreParticle>(p)) {
                const float k = score->s * TScoreParticle::mn;
                for (int g : score->tab)
                    if (const ImagePtr& img = TScoreParticle::textImg[size_t(g)])
                        area += double(img->width() * img->height()) * k * k;
            } else if (std::dynamic_pointer_cast<TPlateParticle>(p)) {
                area += 144.0 * p->s * p->s;
            } else if (p->n >= 0 && size_t(p->n) < TParticle::img.size() && TParticle::img[size_t(p->n)]) {
                const ImagePtr& img = TParticle::img[size_t(p->n)];
                area += double(img->width() * img->height()) * p->s * p->s;
            }
        }
    };
    add(particlesList);
    add(tilesParticles);
    return area;
}

struct Timing {
    double walk = 1e9, render = 1e9, cpu = 1e9;
};

// Best of five rounds of kFrames frames each; withParticles false draws the
// background alone.
Timing measure(bool withParticles) {
    Timing best;
    const int rounds = std::getenv("BENCH_QUICK") ? 1 : 5;  // one round for a quick look
    for (int round = 0; round < rounds; ++round) {
        double walk = 0, render = 0;
        const double c0 = cpuMs();
        for (int f = 0; f < kFrames; ++f) {
            if (withParticles) topUp();
            const double t0 = nowMs();
            setClearColor(30, 34, 52);
            cls();
            if (withParticles) {
                _drawParticles(tilesParticles);
                _drawParticles(nullptr);
            }
            const double t1 = nowMs();
            grabImage(0, 0, 1, 1);  // sends the queued draws and waits for the pixels
            const double t2 = nowMs();
            walk += t1 - t0;
            render += t2 - t0;
            present();  // paced to 60 Hz; not timed
        }
        // CPU of the frames less the pacer's sleeps, which use none.
        best.cpu = std::min(best.cpu, (cpuMs() - c0) / kFrames);
        best.walk = std::min(best.walk, walk / kFrames);
        best.render = std::min(best.render, render / kFrames);
    }
    return best;
}

void still(const std::string& path) {
    clearParticles(nullptr);
    clearParticles(tilesParticles);
    TFireWork::fireworksList().clear();
    for (int k = 0; k < 6; ++k) {
        const int x = 200 + 120 * k, y = 300 + 60 * (k % 2);
        for (int i = 0; i < 24; ++i) createChipDestroyParticle(x, y, createRGB(255, 120 + 20 * k, 40), 0);
        createBigBlastParticle(float(x), float(y), 0, createRGB(255, 220, 120), nullptr, 0.5f + 0.25f * (k % 3));
        createScoreParticle(10 * (k + 1), float(x), float(y - 30), nullptr, 0);
    }
    for (int i = 0; i < 30; ++i) createChipFireParticle(150, 560, 450, 520 + Rand(-30, 30), 8 * i);
    createPlateParticles(2, 620, 560, 56, 56);
    createPlateParticles(3, 760, 560, 56, 56);
    createChainParticles(880, 520);
    createNumberAndTextParticle2(7, 9, 440, 680, nullptr);
    createFireWorksBlast_Gold(750, 120);
    createFireWorksBlast_Gold(823, 140);
    createTextParticle(6, 512, 200, nullptr);
    // About a third of a second in: the caption up, the sparks spread.
    const double until = nowMs() + 380;
    ImagePtr shot;
    while (nowMs() < until) {
        setClearColor(30, 34, 52);
        cls();
        _drawParticles(tilesParticles);
        _drawParticles(nullptr);
        _updateFireWorks();
        _drawFireWorks();
        if (nowMs() >= until - 20) shot = grabImage(0, 0, 1024, 768);
        present();
    }
    if (!shot || shot->cells.empty()) {
        std::fprintf(stderr, "no still\n");
        return;
    }
    const Pixmap& pm = shot->cells[0];
    testpng::writeRgbaPng(path, pm.w, pm.h, [&](int x, int y) { return pm.pixel(x, y); });
    std::printf("still: %s (%dx%d)\n", path.c_str(), pm.w, pm.h);
}

}  // namespace

int main(int argc, char** argv) {
    if (!useSdlBackend() || !openGraphics(1024, 768, 0)) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    setVirtualResolution(1024, 768);
    bdir = EMBERWICK_DATA_DIR;
    lang = "en";
    delta = 1;
    setupParticles();
    setupFireWorks();

    const Timing empty = measure(false);
    const Timing full = measure(true);
    std::printf("%d live particles at 1024x768, %d frames a round (best round), ms per frame\n", kLive, kFrames);
    std::printf("                 walk    render     cpu\n");
    std::printf("background     %6.3f   %7.3f  %6.3f\n", empty.walk, empty.render, empty.cpu);
    std::printf("+ particles    %6.3f   %7.3f  %6.3f\n", full.walk, full.render, full.cpu);
    std::printf("particles only %6.3f   %7.3f  %6.3f   (target < 2)\n", full.walk - empty.walk,
                full.render - empty.render, full.cpu - empty.cpu);
    std::printf("the particles cover about %.2f million pixels a frame\n", coveredPixels() / 1e6);
    still(argc > 1 ? argv[1] : "/tmp/emberwick-particles.png");
    return 0;
}
