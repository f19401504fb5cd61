// A screen standing still in a 1024 x 768 window at 60 frames a second, run
// through the game's own frame: system step, a full-screen picture, the black
// overlay, the pointer, and the present step with its mask and bands. Runs
// for about five seconds and prints the share of one core it used and how
// much the time between frames varied (targets: under 25 %, under 2 ms).
//
// Built with EMBERWICK_BENCH=ON (see tests/bench/CMakeLists.txt); run from a build folder B:
//   xvfb-run -a -s "-screen 0 1280x1024x24" $B/tests/bench/bench_standing_screen $B/Emberwick.app/Contents/Resources/
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Ekran.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "platform/Graphics.h"
#include "platform/SdlBackend.h"

namespace {

double cpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

class StandingScreen : public TEkran {
public:
    platform::ImagePtr back;
    int update() override {
        _updateSystem(0);
        _updateFade();
        return 0;
    }
    int draw() override {
        platform::setColor(255, 255, 255);
        platform::setAlpha(1);
        platform::drawImage(back, 0, 0);
        _drawFade();
        return 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string data = argc > 1 ? argv[1] : "";
    if (!platform::useSdlBackend()) return 1;
    aspectInit();
    deltaTime.SetFPS(60);
    _START_DESCTOP_HEIGHT = platform::desktopHeight();
    if (!openScreenModes(0, 0)) return 1;
    TMouse pointer;
    mouse = &pointer;
    loadGameCursors(pointer, data);
    StandingScreen screen;
    screen.back = platform::loadImage(data + "gfx/branding/partnerscreen-1.jpg");
    if (!screen.back) std::fprintf(stderr, "no picture under %s; drawing the overlay only\n", data.c_str());
    screen.fade = 1;
    screen._prepareDelta();

    using Clock = std::chrono::steady_clock;
    auto frame = [&] {
        platform::cls();
        screen.update();
        screen.draw();
        myFlip(1, 1);
    };
    for (int i = 0; i < 60; ++i) frame();  // settle (and finish the fade-in)

    std::vector<double> gaps;
    const auto w0 = Clock::now();
    const double c0 = cpuSeconds();
    auto last = w0;
    while (Clock::now() - w0 < std::chrono::seconds(5)) {
        frame();
        auto now = Clock::now();
        gaps.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - w0).count();
    const double cpu = cpuSeconds() - c0;
    double mean = 0;
    for (double g : gaps) mean += g;
    mean /= double(gaps.size());
    double var = 0;
    for (double g : gaps) var += (g - mean) * (g - mean);
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    auto pct = [&](double p) { return sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size())))]; };
    std::printf("%zu frames in %.2f s = %.1f fps; CPU %.2f s = %.1f%% of one core (target < 25%%)\n", gaps.size(), wall,
                double(gaps.size()) / wall, cpu, 100 * cpu / wall);
    std::printf("frame time: mean %.2f ms, std dev %.3f ms, p1 %.2f ms, p99 %.2f ms, max %.2f ms (target: varies < 2 ms)\n",
                mean, std::sqrt(var / double(gaps.size())), pct(0.01), pct(0.99), sorted.back());
    return 0;
}
