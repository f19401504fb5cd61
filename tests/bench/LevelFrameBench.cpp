// The heaviest level frame: the level screen's own update and draw passes on
// the largest quest level (9 x 9, full board), in play, with a row of chips
// destroyed every 40 frames so that cascades, falls and refills run all along,
// 500 live particles kept up, the power-up's lightning run striking 18 chips
// (a new run as soon as one ends), a hint's arrows and flying captions on
// screen, on the SDL backend at 1024 x 768. Prints per frame (best of five rounds):
//   frame   update + draw pass, wall time (what the game spends per frame);
//   render  the same plus the queued draws turned into pixels (a 1-pixel
//           read-back makes the GPU finish);
//   cpu     CPU time of all the process's threads per rendered frame (the
//           software rasteriser's included): the work, less stretched by a
//           loaded machine than wall time.
// Target: frame under 4 ms.
//   cmake --build <dir> --target bench_level_frame
//   xvfb-run -a -s "-screen 0 1280x1024x24" <dir>/tests/bench/bench_level_frame [still.png]
// With a path, a heavy frame is also written there as a picture to look at.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchClock.h"
#include "support/TestPng.h"

#include "board/Level.h"
#include "board/LevelFile.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "platform/SdlBackend.h"
#include "play/FlyingNapis.h"
#include "play/MainGame.h"
#include "play/effects/BoardEffects.h"
#include "play/effects/FireWork.h"
#include "play/effects/FlyingCash.h"
#include "play/effects/Lightning.h"
#include "play/effects/Particle.h"
#include "play/effects/ParticleFactories.h"

using namespace platform;

namespace {

constexpr int kLive = 500, kFrames = 300;

void topUp() {
    while (particlesList->count() < kLive) {
        const int x = 290 + 60 * Rand(0, 8), y = 150 + 60 * Rand(0, 8);
        const TRGBPtr colour = createRGB(Rand(100, 255), Rand(100, 255), 60);
        for (int i = 0; i < 12; ++i) createChipDestroyParticle(x, y, colour, 10 * i);
    }
}

struct Timing {
    double frame = 1e9, render = 1e9, cpu = 1e9;
};

}  // namespace

int main(int argc, char** argv) {
    if (!useSdlBackend() || !openGraphics(1024, 768, 0)) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    setVirtualResolution(1024, 768);
    bdir = EMBERWICK_DATA_DIR;
    lang = "en";
    deltaTime.SetFPS(60);
    delta = 1;
    setupParticles();
    TParticle::setup();
    setupFireWorks();
    setupFlyingCash();
    setupNapisy();
    linkBoardEffects();
    TMouse pointer;
    mouse = &pointer;
    TMainGame screen;
    mainGame = &screen;
    screen.setup();

    auto level = loadLevel(bdir + "data/levels/quest/s3-l3.lvl", screen.m3Game.get(), "SWAP");
    if (!level) {
        std::fprintf(stderr, "no level\n");
        return 1;
    }
    screen.setLevel(level);
    screen._prepareSelf();
    screen.state = "NORMAL";
    screen.alpha = 1;
    screen.fade = 0;
    level->setGlobalAlpha(1);
    level->setFrameAlpha(1);
    screen.m3Game->rAlpha = screen.m3Game->dRAlpha = 1;
    screen.createHintArrows(400, 300, 460, 300);

    int frameNo = 0;
    // mode 0: an empty frame (cleared only); 1: the level without particles;
    // 2: the level with its particles and lightning.
    auto oneRound = [&](int mode) {
        Timing t{0, 0, 0};
        for (int f = 0; f < kFrames; ++f) {
            ++frameNo;
            // Play goes on: no hint timer or win test ends the round.
            screen.state = "NORMAL";
            screen.hintTime = millisecs() + 100000;
            if (frameNo % 40 == 0) {
                const int r = frameNo / 40 % level->rows;
                for (int c = 0; c < level->cols; ++c)
                    if (auto cell = level->getTile(r, c); cell && cell->chip) cell->chip->destroy(0);
            }
            if (frameNo % 150 == 1) screen._prepareNapisy();
            if (mode == 2) {
                topUp();
                if (!screen.lightning) screen.FireLightning(465, 720, 18);
            } else {
                clearParticles(nullptr);
                screen.lightning = nullptr;
            }
            const double c0 = cpuMs();
            const double t0 = nowMs();
            cls();
            if (mode != 0) {
                screen.update();
                screen.draw();
            }
            const double t1 = nowMs();
            grabImage(0, 0, 1, 1);
            const double t2 = nowMs();
            t.cpu += cpuMs() - c0;
            t.frame += t1 - t0;
            t.render += t2 - t0;
            present();
        }
        t.frame /= kFrames;
        t.render /= kFrames;
        t.cpu /= kFrames;
        return t;
    };
    oneRound(2);  // warm-up: pictures uploaded, lists grown
    if (argc > 1) {
        cls();
        screen.update();
        screen.draw();
        if (ImagePtr shot = grabImage(0, 0, 1024, 768); shot && !shot->cells.empty()) {
            const Pixmap& pm = shot->cells[0];
            testpng::writeRgbaPng(argv[1], pm.w, pm.h, [&](int x, int y) { return pm.pixel(x, y); });
        }
        present();
    }
    const int rounds = std::getenv("BENCH_QUICK") ? 1 : 5;
    Timing best[3];
    for (int k = 0; k < rounds; ++k)
        for (int mode = 0; mode < 3; ++mode) {
            const Timing t = oneRound(mode);
            best[mode].frame = std::min(best[mode].frame, t.frame);
            best[mode].render = std::min(best[mode].render, t.render);
            best[mode].cpu = std::min(best[mode].cpu, t.cpu);
        }
    std::printf("level frame, 9x9 board with cascades, %d particles and lightning, ms per frame (best of %d rounds of %d)\n", kLive,
                rounds, kFrames);
    std::printf("                         update+draw   + rendered   cpu\n");
    std::printf("empty frame                 %6.3f      %7.3f   %7.3f\n", best[0].frame, best[0].render, best[0].cpu);
    std::printf("level, no particles         %6.3f      %7.3f   %7.3f\n", best[1].frame, best[1].render, best[1].cpu);
    std::printf("level, %d part. + lightning %6.3f      %7.3f   %7.3f   (target: < 4)\n", kLive, best[2].frame,
                best[2].render, best[2].cpu);
    std::printf("score reached %d, particles live %d\n", level->score, particlesList->count());
    mainGame = nullptr;
    mouse = nullptr;
    return 0;
}
