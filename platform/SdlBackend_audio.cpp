/*
 * Opens a stereo 16-bit output device whose callback fills each buffer from the mixer; lock and
 * unlock bracket changes the mixer shares with that callback thread, and do nothing without a
 * device.
 */
#include "platform/SdlBackendImpl.h"

#include "platform/Mixer.h"

namespace platform::sdl {

void SdlBackend::openAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // silent, not an error
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = [](void*, Uint8* stream, int len) {
        // Each stereo 16-bit frame is 4 bytes, so 4096 bytes become 1024 frames.
        mixer::render(reinterpret_cast<int16_t*>(stream), len / 4);
    };
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!audio_) return;
    // Only the rate may differ from the request, so the mixer gets the device's rate.
    mixer::setDeviceRate(have.freq);
    SDL_PauseAudioDevice(audio_, 0);
}

void SdlBackend::closeAudio() {
    if (audio_) {
        SDL_CloseAudioDevice(audio_);
        audio_ = 0;
        mixer::setDeviceRate(0);
    }
}

void SdlBackend::lockAudio() {
    if (audio_) SDL_LockAudioDevice(audio_);
}

void SdlBackend::unlockAudio() {
    if (audio_) SDL_UnlockAudioDevice(audio_);
}

}  // namespace platform::sdl
