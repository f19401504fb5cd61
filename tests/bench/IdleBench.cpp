// A 1024 x 768 window that only clears and presents through the layer at its
// 60 Hz pace for about five seconds; prints the share of one core it used.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "platform/Graphics.h"
#include "platform/SdlBackend.h"

using namespace platform;

namespace {

double cpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main() {
    if (!useSdlBackend() || !openGraphics(1024, 768, 0)) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    setVirtualResolution(1024, 768);
    setClearColor(20, 30, 40);
    for (int i = 0; i < 30; ++i) {  // settle
        cls();
        present();
    }
    const auto w0 = std::chrono::steady_clock::now();
    const double c0 = cpuSeconds();
    int frames = 0;
    while (std::chrono::steady_clock::now() - w0 < std::chrono::seconds(5)) {
        cls();
        present();
        ++frames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    const double cpu = cpuSeconds() - c0;
    std::printf("%d frames in %.2f s = %.1f fps; CPU %.2f s = %.1f%% of one core (target < 25%%)\n", frames, wall,
                frames / wall, cpu, 100 * cpu / wall);
    return 0;
}
