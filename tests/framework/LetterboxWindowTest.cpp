// The letterbox in a real SDL window of another shape than the area: the
// bands must come out black on both sides and the area's own pixels must land
// exactly inside them. With EMBERWICK_SHOW_MS set the window keeps presenting
// that long afterwards, so a screenshot can be taken of it (under Xvfb with
// SDL_VIDEODRIVER=x11).
#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/Display.h"
#include "framework/System.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/SdlBackend.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb pixelAt(const platform::ImagePtr& shot, int x, int y) {
    uint32_t p = shot->cells[0].pixel(x, y);
    return {int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)};
}

bool openRealWindow(int w, int h) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    std::string first = chosen ? chosen : "";
    for (const std::string& driver : {first, std::string("offscreen")}) {
        if (!driver.empty()) setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (platform::useSdlBackend() && platform::openGraphics(w, h, 0)) return true;
    }
    return false;
}

void drawArea() {
    AspectCls();
    platform::setOrigin(aspectState().originX, aspectState().originY);
    platform::setBlend(platform::Blend::Solid);
    platform::setAlpha(1);
    platform::setScale(1, 1);
    platform::setColor(98, 178, 74);  // the area
    platform::drawRect(0, 0, 1024, 768);
    platform::setColor(196, 72, 52);  // corner markers inside the area
    platform::drawRect(0, 0, 16, 16);
    platform::drawRect(1008, 752, 16, 16);
    platform::setColor(250, 200, 60);  // drawn past the area: must be cut by the viewport and the mask
    platform::drawRect(-150, 300, 1324, 40);
    MyCls();
}

// Runs in a child process (the parent stays on the headless backend, and the
// GL driver's own allocations never reach the parent's leak check). Exits 0
// when every probe matched, 1 with the mismatches on standard error, 77 when
// no video driver can open a window.
[[noreturn]] void checkWideWindow() {
    if (!openRealWindow(1280, 720)) {
        std::fprintf(stderr, "letterbox skipped: no SDL video driver could open a window\n");
        std::_Exit(77);
    }
    SetAspectResolution(1024, 768, ASPECT_BANDS | ASPECT_KEEP);
    const float ox = aspectState().originX;  // 170.67 virtual units: 160 real pixels
    int bad = 0;
    if (std::fabs(ox - 170.667f) > 0.01f || aspectState().originY != 0) {
        std::fprintf(stderr, "origin %.3f, %.3f\n", ox, aspectState().originY);
        ++bad;
    }
    drawArea();
    platform::ImagePtr shot = platform::grabImage(0, 0, 1366, 768);
    if (!shot) {
        std::fprintf(stderr, "no snapshot of the window\n");
        std::_Exit(1);
    }
    struct Probe {
        int x, y;  // virtual pixels of the whole window
        Rgb want;
    };
    const int left = static_cast<int>(ox);
    const Probe probes[] = {
        {20, 100, {0, 0, 0}},                  // left band
        {left - 4, 320, {0, 0, 0}},            // left band, beside the over-wide stripe
        {1345, 320, {0, 0, 0}},                // right band
        {1340, 100, {0, 0, 0}},
        {left + 512, 100, {98, 178, 74}},      // the area
        {left + 512, 320, {250, 200, 60}},     // the stripe inside the area
        {left + 6, 6, {196, 72, 52}},          // top-left marker, flush with the band
        {left + 1018, 762, {196, 72, 52}},     // bottom-right marker
    };
    for (const auto& p : probes) {
        Rgb got = pixelAt(shot, p.x, p.y);
        if (std::abs(got.r - p.want.r) > 4 || std::abs(got.g - p.want.g) > 4 || std::abs(got.b - p.want.b) > 4) {
            std::fprintf(stderr, "at %d,%d: %d %d %d, expected %d %d %d\n", p.x, p.y, got.r, got.g, got.b, p.want.r,
                         p.want.g, p.want.b);
            ++bad;
        }
    }
    myFlip(1, 0);
    if (const char* show = std::getenv("EMBERWICK_SHOW_MS")) {
        int32_t until = platform::millisecs() + std::atoi(show);
        while (platform::millisecs() < until) {
            drawArea();
            myFlip(1, 0);
        }
    }
    std::fprintf(stderr, bad ? "letterbox wrong\n" : "letterbox ok\n");
    std::fflush(stderr);
    std::_Exit(bad ? 1 : 0);
}

TEST(LetterboxWindowTest, WideWindowShowsBlackBandsBesideTheArea) {
    int status = -1;
    auto passedOrNoVideo = [&status](int exitStatus) {
        status = exitStatus;
        return WIFEXITED(exitStatus) && (WEXITSTATUS(exitStatus) == 0 || WEXITSTATUS(exitStatus) == 77);
    };
    EXPECT_EXIT(checkWideWindow(), passedOrNoVideo, "letterbox (ok|skipped)");
    // No window, nothing checked: say so instead of passing.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no SDL video driver could open a window";
}

}  // namespace
