#include "engine/audio/audio_clip.h"

#include <cstring>
#include <memory>

#include <SDL.h>

#include "engine/core/errors.h"

namespace engine {

AudioClip AudioClip::FromWav(std::string_view bytes) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data,
                        &size)) {
        throw FormatError("Not a WAV file: {}", SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1 || size < sizeof(int16_t)) {
        throw FormatError("A sound must hold 16-bit mono samples");
    }

    AudioClip clip{std::vector<int16_t>(size / sizeof(int16_t)), format.freq};
    std::memcpy(clip.samples.data(), data, clip.samples.size() * sizeof(int16_t));
    return clip;
}

}  // namespace engine
