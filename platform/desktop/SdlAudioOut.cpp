/*
 * Opens an SDL playback device whose callback pulls samples from the mixer.
 */
#include "platform/desktop/SdlAudioOut.h"

#include <SDL2/SDL.h>

namespace plat {

// The stream must stop before mixer_ is destroyed, because the callback reads it from SDL's
// thread.
SdlAudioOut::~SdlAudioOut() { Close(); }

void SdlAudioOut::Close() {
    if (device_) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

bool SdlAudioOut::Open(std::string& error) {
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;  // about 23 ms: short enough for taps, long enough not to starve
    want.callback = &SdlAudioOut::Callback;
    want.userdata = this;
    // The last 0 allows no changes to the format: SDL converts if the hardware differs, so
    // Callback can count on mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        error = SDL_GetError();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOut::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* out = static_cast<SdlAudioOut*>(self);
    out->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace plat
