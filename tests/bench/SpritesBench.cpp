// 2,000 rotated, tinted, alpha-blended sprites a frame at 1024 x 768, drawn
// and presented through the drawing layer (which records the frame and renders
// it at its present), then with SDL's renderer directly on the same window and
// renderer. Pacing is off, so both run as fast as they draw. Prints
// milliseconds per frame for each and their ratio.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/Graphics.h"
#include "platform/SdlBackend.h"

using namespace platform;

namespace {

constexpr int kSprites = 2000, kFrames = 300, kSide = 32;

struct Sprite {
    float x, y, angle;
    int r, g, b;
    float alpha;
};

Sprite spriteAt(int i, int frame) {
    Sprite s;
    s.x = float((i * 37) % 1024);
    s.y = float((i * 91) % 768);
    s.angle = float((i * 13 + frame * 3) % 360);
    s.r = 128 + (i * 7) % 128;
    s.g = 128 + (i * 11) % 128;
    s.b = 128 + (i * 5) % 128;
    s.alpha = 0.3f + float(i % 7) / 10.0f;
    return s;
}

Pixmap spritePixels() {
    Pixmap p;
    p.w = p.h = kSide;
    p.rgba.resize(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* px = &p.rgba[size_t(y * kSide + x) * 4];
            const float d = std::hypot(x - kSide / 2.0f, y - kSide / 2.0f) / (kSide / 2.0f);
            px[0] = 255;
            px[1] = uint8_t(255 * x / kSide);
            px[2] = uint8_t(255 * y / kSide);
            px[3] = uint8_t(d < 1 ? 255 * (1 - d) : 0);
        }
    return p;
}

double now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Milliseconds of CPU used by every thread of the process (Mesa's software
// rasteriser draws on threads of its own).
double cpuMs() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return 1e3 * double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

}  // namespace

int main() {
    if (!useSdlBackend() || !openGraphics(1024, 768, 0)) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    setVirtualResolution(1024, 768);
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "no renderer\n");
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);

    const Pixmap pixels = spritePixels();
    ImagePtr img = imageFromPixmap(pixels, IMG_FILTERED);
    midHandle(img);

    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(tex, nullptr, pixels.rgba.data(), kSide * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);

    // Without pacing the layer's present renders and shows the frame at once,
    // so the 60 Hz pacer does not hide the drawing cost.
    setSdlFramePacing(false);
    auto layerFrame = [&](int f) {
        setClearColor(0, 0, 0);
        cls();
        setBlend(Blend::Alpha);
        for (int i = 0; i < kSprites; ++i) {
            const Sprite s = spriteAt(i, f);
            setColor(s.r, s.g, s.b);
            setAlpha(s.alpha);
            setRotation(s.angle);
            drawImage(img, s.x, s.y);
        }
        present();
    };
    auto directFrame = [&](int f) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            const Sprite s = spriteAt(i, f);
            SDL_SetTextureColorMod(tex, Uint8(s.r), Uint8(s.g), Uint8(s.b));
            SDL_SetTextureAlphaMod(tex, Uint8(s.alpha * 255));
            const SDL_FRect dst{s.x - kSide / 2.0f, s.y - kSide / 2.0f, float(kSide), float(kSide)};
            SDL_RenderCopyExF(renderer, tex, nullptr, &dst, s.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
    };

    constexpr int kRounds = 5;
    double wall[2] = {1e9, 1e9}, cpu[2] = {1e9, 1e9};
    for (int round = 0; round < kRounds; ++round) {  // alternate, keep each one's best
        for (int which = 0; which < 2; ++which) {
            for (int f = 0; f < 20; ++f) which ? directFrame(f) : layerFrame(f);  // warm up
            const double t0 = now(), c0 = cpuMs();
            for (int f = 0; f < kFrames; ++f) which ? directFrame(f) : layerFrame(f);
            wall[which] = std::min(wall[which], (now() - t0) / kFrames);
            cpu[which] = std::min(cpu[which], (cpuMs() - c0) / kFrames);
        }
    }
    const int shown = sdlFramesRendered();
    std::printf("renderer %s, %d sprites of %dx%d at 1024x768, %d frames x %d rounds (best round)\n", info.name,
                kSprites, kSide, kSide, kFrames, kRounds);
    std::printf("          wall ms/frame   cpu ms/frame\n");
    std::printf("layer     %8.3f        %8.3f\n", wall[0], cpu[0]);
    std::printf("direct    %8.3f        %8.3f\n", wall[1], cpu[1]);
    std::printf("ratio     %8.2f        %8.2f   (target <= 1.2)\n", wall[0] / wall[1], cpu[0] / cpu[1]);
    // Every layer frame differs from the one before (the sprites turn), so
    // each was rendered and shown, none left out.
    std::printf("layer frames shown: %d of %d\n", shown, kRounds * (kFrames + 20));
    SDL_DestroyTexture(tex);
    return 0;
}
