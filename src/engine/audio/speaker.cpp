/*
 * Opens the default output through SDL as mono float samples at the mixer's rate, and SDL's
 * callback then draws each buffer from Mixer::Render. A device_ of 0 means closed, which the
 * destructor goes by.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/console.h"

namespace engine {
namespace {

/// About a hundredth of a second: a click is heard as the finger lands.
constexpr Uint16 kBufferSamples = 512;

void Fill(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

Speaker::Speaker(Mixer& mixer) {
    const SDL_AudioSpec format{.freq = Mixer::kSamplesPerSecond,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBufferSamples,
                               .callback = Fill,
                               .userdata = &mixer};
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (IsOpen()) {
        // SDL opens a device paused; this starts the callbacks.
        SDL_PauseAudioDevice(device_, 0);
        return;
    }
    LogInfo(fmt::format("Playing without sound: {}", SDL_GetError()));
    // The destructor does nothing for a closed speaker, so the subsystem is given back here.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speaker::~Speaker() {
    if (!IsOpen()) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
